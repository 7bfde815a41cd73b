#include "render/artwork.h"

#include <QHash>
#include <QMutex>
#include <QResource>
#include <cstdint>
#include <cstring>

namespace zel {

namespace {

QImage LoadOpaque(const QString& resource) {
    const QImage image(resource);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

// A picture of prepared pixels: a header ("ZPX1", width, height, format) and the rows. The image
// reads the resource's bytes where they lie, uncompressed in the program's file.
QImage PreparedPixels(const char* resource) {
    const QResource pixels(QString::fromLatin1(resource));
    std::uint32_t header[4] = {};
    if (!pixels.isValid() || pixels.compressionAlgorithm() != QResource::NoCompression ||
        pixels.size() < qint64(sizeof header))
        return {};
    std::memcpy(header, pixels.data(), sizeof header);
    const auto format = static_cast<QImage::Format>(header[3]);
    const qint64 width = header[1];
    const qint64 height = header[2];
    if (header[0] != 0x3158505A || pixels.size() != qint64(sizeof header) + width * height * 4 ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return {};
    const uchar* rows = pixels.data() + sizeof header;
    const QImage shared(rows, int(width), int(height), int(width * 4), format);
    // Rows must start on four-byte boundaries; elsewhere they are copied once.
    return reinterpret_cast<quintptr>(rows) % 4 == 0 ? shared : shared.copy();
}

} // namespace

QString GraphicPictureResource(const PaletteId& paletteName) {
    return QStringLiteral(":/zel/%1.png").arg(QLatin1String(paletteName.Text()));
}

QImage GraphicPicture(const PaletteId& paletteName) {
    // Only graphic fields' ids are looked up, so the cache stays as small as the palette.
    if (paletteName.ItemSort() != PaletteId::Sort::GraphicField)
        return {};
    static QMutex mutex;
    static QHash<QByteArray, QImage> loaded;
    const QMutexLocker lock(&mutex);
    const QByteArray& name = paletteName.Text();
    if (const auto it = loaded.constFind(name); it != loaded.constEnd())
        return *it;
    const QImage picture = LoadOpaque(GraphicPictureResource(paletteName));
    if (!picture.isNull())
        loaded.insert(name, picture);
    return picture;
}

QImage LeftStripArtwork() {
    return PreparedPixels(kLeftStripResource);
}

QImage LogoArtwork() {
    return PreparedPixels(kLogoResource);
}

QImage AppIconArtwork() {
    return PreparedPixels(kAppIconResource);
}

} // namespace zel
