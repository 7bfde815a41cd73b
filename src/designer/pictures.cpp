#include "designer/pictures.h"

#include "editing/page_document.h"
#include "render/artwork.h"
#include "render/element_picture.h"
#include "render/field_renderer.h"
#include "render/page_renderer.h"

#include <QIcon>

namespace zel {

PageMarks MarksOf(const Selection& selection) {
    const QStringList names = selection.Names();
    return {QSet<QString>(names.begin(), names.end()), selection.Outlined()};
}

QImage CanvasPicture(const PageDocument& document) {
    return RenderPage(document.CurrentPage(), MarksOf(document.Selected()));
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
