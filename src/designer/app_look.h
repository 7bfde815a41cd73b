#pragma once

#include <QFont>
#include <QPalette>

namespace zel {

// The designer looks the same light way on every desktop, whatever its theme: the Fusion style
// with the program's own palette for the whole application and for every kind of control a
// desktop theme gives colours of its own. Safe to call more than once.
void ApplyLightLook();

// The program's own colours, every role of every state given, so nothing is left for a desktop
// theme to fill in. Each pair a text is drawn in reaches 4.5 : 1: Window with WindowText, Base
// with Text, Button with ButtonText, and Highlight with HighlightedText, the last being also the
// palette's group headers.
QPalette ProgramPalette();

// The window's default font: Arial at 11 pixels, or the metric-compatible Liberation Sans where
// Arial is not installed.
QFont DefaultWindowFont();

} // namespace zel
