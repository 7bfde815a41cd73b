#pragma once

// `zelpage upload`: pages written into the instrument from a script, with the designer's log
// lines on standard output.

#include "link/upload_session.h"

#include <QList>
#include <QString>

namespace zel {

class Console;

struct UploadInput {
    QString input;      // a page file (.dat) or a page in JSON (.json)
    int pageNumber = 0; // destination page 1..12 of DestinationPages
};

struct UploadOptions {
    QList<UploadInput> pages; // one: the designer's "Start"; several: a set in one connection
    QString setFile;          // a .zelset to write instead of `pages`
    QString port;             // a device path, "auto", or "" for the port the designer saved
    LinkTimings timings;      // waits of the connection
};

// Writes the pages and returns the exit status: kExitOk once every page was written,
// kExitFailure otherwise. Every page is read and checked before the port is opened; one that
// fails is named and nothing is sent. SIGINT and SIGTERM request an abort while it runs: it ends
// within a second whatever the device sends. The port is closed whatever happens. Runs the link's
// blocking core on the calling thread; a page in JSON with labels starts the graphical
// application to measure them (cli_start.h).
int RunUpload(const UploadOptions& options, Console& console);

} // namespace zel
