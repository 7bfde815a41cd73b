#pragma once

// The --help texts of zelpage and of each of its commands.

#include <QByteArray>
#include <QString>

namespace zel {

// The overview of every command.
QByteArray ToolHelp();

// The help of one command ("check", "dump", "build", "export", "ports", "upload"); empty for a
// name that is no command.
QByteArray CommandHelp(const QString& command);

} // namespace zel
