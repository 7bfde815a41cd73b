#pragma once

#include <QFont>

namespace zel {

// The designer looks the same light way on every desktop, whatever its theme: the Fusion style
// with its light palette for the whole application. Safe to call more than once.
void ApplyLightLook();

// The window's default font: Arial at 11 pixels, or the metric-compatible Liberation Sans where
// Arial is not installed.
QFont DefaultWindowFont();

} // namespace zel
