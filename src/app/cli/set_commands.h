#pragma once

// `zelpage set make` and `zelpage set split`, and what check and dump do with a page set.

#include <QByteArray>
#include <QString>

namespace zel {

class Console;
struct CommandCall;

// "set make OUT.zelset N=PAGE..." and "set split SET.zelset FOLDER".
int SetCommand(const CommandCall& call, Console& console);

// check of a page set: every page read as a set keeps it; "OK". `bytes` holds standard input's
// set when `path` is "-".
int CheckSet(const QString& path, const QByteArray& bytes, Console& console);

// dump of a page set: the set as it is saved, pages kept inside, on standard output.
int DumpSet(const QString& path, const QByteArray& bytes, Console& console);

// The name `set split` gives the page file of destination `number`: the two-digit number and
// the destination's caption, "01-tarvex-flight-thermal.dat".
QString SplitFileName(int number);

} // namespace zel
