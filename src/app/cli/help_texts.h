#pragma once

// The --help texts of zelpage and of each of its commands.

#include <QByteArray>

namespace zel {

// The overview: how to call zelpage, `commandList` (one line or two per command, made from the
// command table), the options and the exit statuses.
QByteArray ToolHelp(const QByteArray& commandList);

// The help of each command, starting "Usage: zelpage COMMAND".
QByteArray CheckHelp();
QByteArray DumpHelp();
QByteArray BuildHelp();
QByteArray ExportHelp();
QByteArray PortsHelp();
QByteArray UploadHelp();
QByteArray SheetHelp();
QByteArray SetHelp();

} // namespace zel
