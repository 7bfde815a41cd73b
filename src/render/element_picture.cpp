/*
 * Turns a page element or a palette name into a finished image by choosing a renderer for its
 * class. Element pictures start from the element's own attributes, palette pictures from the
 * catalogue entry found by name. Data fields get their frame and selection as they are drawn,
 * while graphic fields and labels get a dotted ring at the end. Nothing is kept here between
 * calls, but graphic pictures come from GraphicPicture's cache.
 */
#include "render/element_picture.h"

#include "model/catalogue.h"
#include "render/artwork.h"
#include "render/display_colours.h"
#include "render/field_renderer.h"
#include "render/render_font.h"

#include <QPainter>

namespace zel {

namespace {

// A negative digit counts as missing; 0 is a real value and is kept, so DigitOr(0, 6) gives 0 and
// DigitOr(-1, 6) gives 6.
int DigitOr(int digit, int fallback) {
    return digit < 0 ? fallback : digit;
}

QImage DataFieldPicture(const Element& element, bool selected, bool withMarks) {
    const DataFieldDigits digits = DataDigitsOf(element);
    const int reverse = DigitOr(digits.reverse, 0);
    const int border = DigitOr(digits.border, kBorderNone);
    QImage picture;
    RenderDataField(picture, element.kind, DigitOr(digits.sizeCode, 6),
                    DigitOr(digits.digitCount, 4), reverse, border,
                    DigitOr(digits.label, kLabelNone), withMarks);
    // RenderDataField draws its frame unselected, so the red one goes over it; a reversed field
    // with a squared border has no frame until this call.
    if (withMarks && selected)
        DrawFrame(picture, border, reverse, true);
    return picture;
}

QImage GraphicFieldPicture(const Element& element) {
    const QByteArray variant = element.attributes.left(1);
    const auto index = FindGraphicDefinition(element.kind, variant);
    QImage picture;
    if (index && *kGraphicFields[*index].placeholderCaption) {
        RenderPlaceholder(picture, element.width, element.height,
                          QString::fromLatin1(kGraphicFields[*index].placeholderCaption));
        return picture;
    }
    if (index)
        picture =
            GraphicPicture(PaletteId::GraphicField(element.kind, kGraphicFields[*index].variant));
    // Reached with a null picture both when no definition matches and when the picture did not
    // load.
    if (picture.isNull())
        RenderPlaceholder(picture, element.width, element.height, QString());
    return picture;
}

QImage FreeTextSample(const PaletteItem& item) {
    static constexpr int kHeights[] = {15, 19, 27};
    const int height = item.textSize >= 0 && item.textSize <= 2 ? kHeights[item.textSize] : 15;
    const TextCell cell(height);
    const QString sample = QStringLiteral("Abcd");
    QImage picture(cell.Size(sample), QImage::Format_RGB32);
    picture.fill(kWhite);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    // The grey samples are shown in silver; placed labels in grey.
    cell.DrawGlyphs(painter, QPoint(0, 0), sample,
                    QColor::fromRgb(item.textColour == 3 ? kSilver : kBlack));
    return picture;
}

} // namespace

QImage ElementPicture(const Element& element, ElementMark mark, bool withMarks) {
    const bool selected = mark == ElementMark::Selected;
    QImage picture;
    switch (ClassOf(element)) {
    case ElementClass::DataField:
        return DataFieldPicture(element, selected, withMarks);
    case ElementClass::GraphicField:
        picture = GraphicFieldPicture(element);
        break;
    case ElementClass::FreeText:
        picture = RenderFreeText(TextOf(element), TextSizeOf(element), TextColourOf(element));
        break;
    }
    // Drawing detaches this image from the cached one it shares pixels with, so the mark stays out
    // of GraphicPicture's copy. A label without width is a null image, which DrawOutlineMark
    // leaves alone.
    if (withMarks && mark != ElementMark::None)
        DrawOutlineMark(picture, selected);
    return picture;
}

QImage PalettePicture(QStringView paletteName) {
    const PaletteItem* item = FindPaletteItem(paletteName.toLatin1());
    if (!item)
        return {};
    switch (item->itemClass) {
    case PaletteClass::DataField: {
        const auto index = FindDataDefinition(item->kind);
        if (!index)
            return {};
        const DataFieldDefinition& d = kDataFields[*index];
        QImage picture;
        RenderDataField(picture, d.kind, d.sizeCode, d.digitCount, d.reverse, d.border, d.label);
        return picture;
    }
    case PaletteClass::GraphicField:
        // No placeholder is drawn here: a graphic item without a picture gives a null image.
        return GraphicPicture(PaletteId::GraphicField(item->kind, item->variant));
    case PaletteClass::FreeText:
        return FreeTextSample(*item);
    }
    return {};
}

} // namespace zel
