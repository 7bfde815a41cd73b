#include "designer/pictures.h"

#include "render/artwork.h"
#include "render/element_picture.h"
#include "render/field_renderer.h"
#include "render/page_renderer.h"

#include <QIcon>

namespace zel {

QImage CanvasPicture(const Page& page) {
    return RenderPage(page, true);
}

QImage PaletteItemPicture(QStringView paletteName) {
    return PalettePicture(paletteName);
}

TextMeasure FreeTextMeasure() {
    return MeasureFreeText;
}

QPixmap LeftStripPicture() {
    return QPixmap::fromImage(LeftStripArtwork());
}

QPixmap LogoPicture() {
    return QPixmap::fromImage(LogoArtwork());
}

QIcon WindowIcon() {
    QIcon icon(QString::fromLatin1(kAppIconSvgResource));
    icon.addPixmap(QPixmap::fromImage(AppIconArtwork()));
    return icon;
}

} // namespace zel
