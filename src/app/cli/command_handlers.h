#pragma once

// What each command of zelpage does once its command line is understood. The command table and
// the parsing are in cli_commands.cpp.

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace zel {

class Console;

// One command line as a handler gets it.
struct CommandCall {
    QString command;                     // "build"
    QStringList arguments;               // what is no option, in order
    QHash<QString, QStringList> options; // option name without dashes -> values in order given

    // The value of an option that takes one value, if it was given.
    std::optional<QString> Value(const QString& name) const;
    QStringList Values(const QString& name) const { return options.value(name); }
};

// A command line that could not be understood: one error line pointing at the command's help
// (at the tool's help when `command` is empty). Returns kExitUsage.
int UsageError(Console& console, const QString& command, const QString& problem);

// A command that failed or refused: its one error line, then kExitFailure.
int Failed(Console& console, const QString& problem);

// Why writing `output` would destroy the input `input` (both name one file, through links); ""
// when it would not, and always for standard input or output.
QString OverwritesInput(const QString& input, const QString& output);

int Check(const CommandCall& call, Console& console);
int Dump(const CommandCall& call, Console& console);
int Build(const CommandCall& call, Console& console);
int Export(const CommandCall& call, Console& console);
int Ports(const CommandCall& call, Console& console);
int Upload(const CommandCall& call, Console& console);
int Sheet(const CommandCall& call, Console& console);

} // namespace zel
