/*
 * Supplies the window's pictures from the renderer, converting them to Qt's pixmaps and icon where
 * a widget needs those. MarksOf and MarkOf translate a selection into the renderer's marks, and
 * CanvasPicture hands those marks on together with the current page. No function here keeps its
 * result for the next call.
 */
#include "designer/pictures.h"

#include "editing/page_document.h"
#include "render/artwork.h"
#include "render/element_picture.h"
#include "render/field_renderer.h"
#include "render/page_renderer.h"

#include <QIcon>
#include <QPainter>

namespace zel {

PageMarks MarksOf(const Selection& selection) {
    const QStringList names = selection.Names();
    return {QSet<QString>(names.begin(), names.end()), selection.Outlined()};
}

ElementMark MarkOf(const Selection& selection, const QString& name) {
    // Selected is tested first, so an element that is both selected and outlined gets the Selected
    // mark.
    if (selection.Contains(name))
        return ElementMark::Selected;
    return selection.IsOutlined(name) ? ElementMark::Outlined : ElementMark::None;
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

QPixmap LeftStripPicture(int height) {
    const QImage art = LeftStripArtwork();
    if (height <= art.height())
        return QPixmap::fromImage(art);
    // The rows above the paraglider are a smooth sky: stretched, they fill a taller strip without
    // a band, while the glider, the ridges and the instrument keep their shape.
    constexpr int kSky = 80;
    // With artwork 470 high and a height of 600, extra is 130: the top 80 rows are drawn 210 high,
    // and the other 390 start at row 210 and end at 600.
    const int extra = height - art.height();
    QImage tall(art.width(), height, art.format());
    QPainter painter(&tall);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRect(0, 0, art.width(), kSky + extra), art, QRect(0, 0, art.width(), kSky));
    painter.drawImage(QPoint(0, kSky + extra), art,
                      QRect(0, kSky, art.width(), art.height() - kSky));
    painter.end();
    return QPixmap::fromImage(tall);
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
