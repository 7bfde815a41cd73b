#pragma once

// Where pasted elements go, decided before the page changes, so that a paste of several elements
// is one step that either happens whole or not at all. The elements come from element JSON (a
// copied element, or a whole page dump) read into a scratch page; Ctrl+D plans the paste of the
// selected label. Each element is added under the page rule of placing (CanAdd), with its messages.

#include "model/element.h"

#include <QList>
#include <QString>

namespace zel {

// A pasted element whose place is taken by the same element lands this many pixels lower right.
inline constexpr int kPasteStep = 10;

struct PastePlan {
    // The elements to add, in the order given, on top of the page: each named with the next free
    // field or label number, at its place. Empty when refused.
    QList<Element> elements;
    // "" when the paste may go ahead; otherwise the placing message that refuses it, and nothing
    // is pasted.
    QString refusal;
    // The refused element: its place in `pasted`, from 1; 0 when nothing was refused.
    int refusedElement = 0;
};

// Plans pasting `pasted` (each already valid on its own: a known kind, wholly on the page, its
// size its own) into a page holding `page`. In order, each element must pass the rule of adding
// (CanAdd) on the page with the earlier pasted elements on it; the first refusal refuses the
// whole paste.
//
// Each element keeps its own position unless an element of the page that is the same element
// (kind, attributes and size) stands exactly there; then it moves 10 pixels right and down along
// its free axes, again while the new place is taken too, holding at the right and bottom page
// edges. Where it can go no further it stays on top of its twin. Elements pasted together do not
// push each other, so a page dump pasted into an empty page comes out as it was.
PastePlan PlanPaste(const QList<Element>& page, const QList<Element>& pasted);

} // namespace zel
