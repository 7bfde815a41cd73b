#pragma once

// zelpage starts only what a command needs. It begins with no Qt application at all: reading and
// checking files, listing ports and writing JSON need none. Measuring a label's text and drawing
// need fonts, which need a graphical application; it is started on the offscreen platform the
// first time a command measures or draws (a page without labels is read without one). A command
// that talks to the instrument needs the event machinery of a plain application, started unless
// a graphical one already runs.

#include "model/element.h"

#include <QStringList>

namespace zel {

// Keeps the program's name for the application started later; main calls it first. The
// arguments are zelpage's own: Qt reads none of them.
void KeepProgramName(char* name);
// zelpage's arguments, without the program's name.
QStringList ArgumentsOf(int argc, char** argv);
// Ends the application started, if any; main calls it last.
void EndApplication();

// A graphical application on the offscreen platform, unless one runs already.
void StartGraphics();
// At least a plain application: nothing happens when any application runs.
void StartCore();

// Measures a free text label as the renderer draws it, starting the graphical application first.
QSize MeasureStartingGraphics(int textSize, const QByteArray& text);

} // namespace zel
