#pragma once

// Things a path can name other than a regular file, made in a test's temporary folder, and a
// snapshot of what a path names, to show that a refused write left it alone.

#include <QString>

namespace zel::test {

// Makes a named pipe at `path`. Returns false when it could not be made.
bool MakeNamedPipe(const QString& path);

// Makes a character device at `path` that acts as /dev/null does. Only root may: returns false
// (and the test skips its device cases, saying so) otherwise.
bool MakeNullDevice(const QString& path);

// Makes `path` a symbolic link to `target` (which need not exist).
bool MakeLink(const QString& target, const QString& path);

// What a path names, without following a link: its kind and permission bits, where a link
// points, and a regular file's size and (up to 64 KiB) content.
QString DescribeNode(const QString& path);

} // namespace zel::test
