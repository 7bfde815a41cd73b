#pragma once

// Pictures written as whole files. Apart from the file rules because encoding needs Qt's
// graphics library, which programs that write no pictures should not have to load.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zel {

// `image` encoded in `format` ("BMP", "PNG"); empty when it cannot be.
QByteArray EncodeImage(const QImage& image, const char* format);

// Encodes `image` in `format` ("BMP", "PNG") and writes it as WriteWholeFile does.
QString WriteWholeImage(const QString& path, const QImage& image, const char* format);

} // namespace zel
