#pragma once

// Where zelpage's commands read and write: a named file, or "-" for standard input or output,
// as Unix tools do. A named file keeps every rule of base/whole_file.h (read only when it is a
// regular file within its bound, written beside and then renamed, only over a regular file);
// standard input is read within the same bounds, and what it holds is told by its content.

#include <QByteArray>
#include <QString>

namespace zel {

class Console;
class Page;
class PageSet;

// "-": standard input where a command reads, standard output where it writes.
bool IsStandardStream(const QString& path);

// How messages name an input: its path, or "standard input".
QString InputName(const QString& path);

// What a command's input holds.
enum class InputForm {
    PageFile, // a page file (.dat)
    Set,      // a page set (.zelset)
};

// A page file or a page in JSON, by its extension; from standard input a sound page block is a
// page file and text starting with "{" a page in JSON. Each returns "" or the message.
QString LoadInputPage(const QString& path, Page& page, Console& console);
// The 4112-byte page block of that page: a page file as it is, a page in JSON built.
QString LoadInputBlock(const QString& path, QByteArray& block, Console& console);
// A page set (a set of the earlier form from standard input finds its page files from the
// working folder).
QString ReadInputSet(const QString& path, PageSet& set, Console& console);
// The text of a page in JSON, at most kMaxPageJsonSize bytes.
QString ReadInputJson(const QString& path, QByteArray& json, Console& console);

// An input that is a page file or a page set, as check and dump take it: a set when the name
// ends in .zelset, or standard input holds JSON. Standard input is read here, into `bytes`;
// a named file is left for the reader of its form.
QString ReadPageFileOrSet(const QString& path, InputForm& form, QByteArray& bytes,
                          Console& console);

// Writes `data` as the whole content of the file, atomically, or on standard output for "-".
// Returns "" or why it could not be written.
QString WriteOutput(const QString& path, const QByteArray& data, Console& console);

} // namespace zel
