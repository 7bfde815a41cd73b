#pragma once

// Tab and Shift+Tab on the canvas: the selection walks through the elements in stacking order.

#include "model/element.h"

#include <QList>
#include <QString>

namespace zel {

// The element after `current` in stacking order (bottom first), or before it when `backwards`.
// With no element selected (or one not on the page) Tab starts at the bottom element and
// Shift+Tab at the top one. "" past the top element (Shift+Tab: the bottom one) and on an empty
// page: there the keyboard leaves the canvas.
QString NextInStackingOrder(const QList<Element>& elements, const QString& current, bool backwards);

} // namespace zel
