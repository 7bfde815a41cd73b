#pragma once

// Reading and writing whole files, for page files, pictures and logs. Writes are atomic: the
// content goes to a file beside the target, which then replaces it, so a failure at any point
// leaves an earlier file of that name as it was and no partial file behind.

#include <QByteArray>
#include <QString>

namespace zel {

// Why ReadFileWithin read nothing.
enum class FileReadFailure {
    None,
    Unreadable, // missing, not permitted, or the read failed
    NotAFile,   // a folder, a device, a named pipe or a socket
    TooLarge,   // holds more than the limit
};

struct FileRead {
    FileReadFailure failure = FileReadFailure::None;
    QString reason;  // why, without the file's name ("it is a folder, not a file")
    QString message; // the whole message, naming the file; empty when read
    bool Ok() const { return failure == FileReadFailure::None; }
};

// Reads the regular file at `path` into `bytes` when it holds at most `limit` bytes; otherwise
// `bytes` is left empty. What the path names is looked at before anything is opened or read, so
// a folder, a device (an endless one such as /dev/zero too) or a named pipe without a writer is
// refused at once, and a file found larger than the limit is refused unread. A file that grows
// meanwhile is read at most to one byte past the limit, and then refused.
FileRead ReadFileWithin(const QString& path, qint64 limit, QByteArray& bytes);

// Writes `bytes` as the whole content of the file. Links are followed: a link to a file stays a
// link and the file it leads to is replaced. What the path finally names must be nothing or a
// regular file; a device, a named pipe, a socket, a folder or a loop of links is refused with
// "\"PATH\" is not a regular file (…)" and left as it was. Returns an empty text, or why the file
// could not be written.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// The message of a write to `path` that failed for `reason`, as WriteWholeFile gives it.
QString WriteProblem(const QString& path, const QString& reason);

} // namespace zel
