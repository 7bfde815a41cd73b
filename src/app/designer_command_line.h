#pragma once

// The designer's command line: "zelpages [FILE]" opens the window, with FILE when one is given;
// "--help" and "--version" print and end. Read before the application is made, so both answer on
// a machine without a display.

#include <QString>
#include <QStringList>

namespace zel {

struct DesignerCommandLine {
    enum class Outcome {
        Run,   // open the window, with `files` (the first is opened)
        Print, // print `text` on standard output and end with success
        Usage, // print `text` on standard error and end with exit code 2
    };
    Outcome outcome = Outcome::Run;
    QString text;
    QStringList files;
};

inline constexpr int kDesignerExitUsage = 2;

// `arguments` without the program's name.
DesignerCommandLine ParseDesignerCommandLine(const QStringList& arguments);

} // namespace zel
