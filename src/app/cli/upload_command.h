#pragma once

// `zelpage upload`: one page written into the instrument from a script, with the designer's log
// lines on standard output.

#include "link/upload_session.h"

#include <QString>

namespace zel {

class Console;

struct UploadOptions {
    QString input;       // a page file (.dat) or a page in JSON (.json)
    int pageNumber = 0;  // destination page 1..12 of DestinationPages
    QString port;        // a device path, "auto", or "" for the port the designer saved
    LinkTimings timings; // waits of the connection
};

// Writes the page and returns the exit status: 0 once "Page upload finished." was logged, 1
// otherwise. SIGINT and SIGTERM request an abort while it runs; the write honours it before its
// next chunk ("Operation aborted..."). The port is closed whatever happens. Needs a
// QCoreApplication (the session processes its events while it waits) and, for a page in JSON,
// a QGuiApplication (free text labels are measured in the display face).
int RunUpload(const UploadOptions& options, Console& console);

} // namespace zel
