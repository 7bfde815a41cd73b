#pragma once

// zelpage starts only what a command needs. It begins with no Qt application at all: reading and
// checking files, listing ports and writing JSON need none. Measuring a label's text and drawing
// need fonts, which need a graphical application and Qt's graphics library; both live in the
// drawing module (drawing_module.h), loaded the first time a command measures or draws, which
// then starts the application on the offscreen platform (a page without labels is read without
// either). A command that talks to the instrument needs the event machinery of a plain
// application, started unless a graphical one already runs.

#include "app/cli/drawing_module.h"

#include <QStringList>

namespace zel {

// Keeps the program's name for the application started later; main calls it first. The
// arguments are zelpage's own: Qt reads none of them.
void KeepProgramName(char* name);
// zelpage's arguments, without the program's name.
QStringList ArgumentsOf(int argc, char** argv);
// Ends the application started, if any; main calls it last.
void EndApplication();

// Loads the drawing module and starts a graphical application on the offscreen platform, unless
// one runs already. Returns "" or why the module could not be loaded.
QString StartGraphics();
// The drawing module's functions; only after StartGraphics succeeded.
const DrawingEntries& Drawing();
// At least a plain application: nothing happens when any application runs.
void StartCore();

// Measures a free text label as the renderer draws it, starting the graphical application first.
// A page reader cannot take a refusal from its measure, so when the drawing module cannot be
// loaded this says why on standard error and ends zelpage with a failure.
QSize MeasureStartingGraphics(int textSize, const QByteArray& text);

} // namespace zel
