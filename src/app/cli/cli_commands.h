#pragma once

// The command line of zelpage: a table of commands (check, dump, build, export, ports, upload,
// sheet), each with --help, parsed with QCommandLineParser.

#include <QStringList>

namespace zel {

class Console;

// Exit statuses of zelpage.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1; // the command failed or refused
inline constexpr int kExitUsage = 2;   // the command line could not be understood

// Runs one command line (the arguments after the program name) and returns the exit status.
// Results go to the console's standard output, each error as one line on its standard error.
// Starts what a command needs (cli_start.h): a graphical application only to measure or draw.
int RunZelPage(const QStringList& arguments, Console& console);

} // namespace zel
