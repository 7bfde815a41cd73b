#pragma once

// Reading and writing whole files, for page files, pictures and logs. Writes are atomic: the
// content goes to a file beside the target, which then replaces it, so a failure at any point
// leaves an earlier file of that name as it was and no partial file behind.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zel {

// Reads the whole file into `bytes`. Returns an empty text, or why the file could not be read
// (then `bytes` is left empty).
QString ReadWholeFile(const QString& path, QByteArray& bytes);

// Writes `bytes` as the whole content of the file. Returns an empty text, or why the file could
// not be written.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

// Encodes `image` in `format` ("BMP", "PNG") and writes it as WriteWholeFile does.
QString WriteWholeImage(const QString& path, const QImage& image, const char* format);

} // namespace zel
