#include "render/artwork.h"

#include <QHash>
#include <QMutex>

namespace zel {

namespace {

QImage LoadOpaque(const QString& resource) {
    const QImage image(resource);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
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
    return LoadOpaque(QString::fromLatin1(kLeftStripResource));
}

QImage LogoArtwork() {
    return QImage(QString::fromLatin1(kLogoResource));
}

QImage AppIconArtwork() {
    return QImage(QString::fromLatin1(kAppIconResource));
}

} // namespace zel
