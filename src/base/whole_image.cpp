/*
 * Encodes the picture wholly in memory before the file is touched, so a failed encoding leaves an
 * earlier file as it was.
 */
#include "base/whole_image.h"

#include "base/whole_file.h"

#include <QBuffer>
#include <QCoreApplication>

namespace zel {

QByteArray EncodeImage(const QImage& image, const char* format) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        return {};
    return encoded;
}

QString WriteWholeImage(const QString& path, const QImage& image, const char* format) {
    const QByteArray encoded = EncodeImage(image, format);
    // Empty bytes are how EncodeImage reports failure; written, they would replace the picture
    // with an empty file.
    if (encoded.isEmpty())
        return WriteProblem(
            path, QCoreApplication::translate("zel::Files", "the picture could not be encoded"));
    return WriteWholeFile(path, encoded);
}

} // namespace zel
