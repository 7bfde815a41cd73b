#include "designer/pictures.h"

#include "model/catalogue.h"
#include "model/page.h"

#include <QIcon>
#include <QPainter>

namespace zel {

QImage CanvasPicture(const Page& page) {
    QImage picture(244, 324, QImage::Format_RGB32);
    picture.fill(QColor(0x80, 0x80, 0x80));
    QPainter painter(&picture);
    painter.fillRect(0, 0, kPageWidth, kPageHeight, Qt::white);
    for (const Element& element : page.Elements()) {
        painter.setPen(element.name == page.Selected() ? Qt::red : Qt::gray);
        painter.drawRect(element.left, element.top, element.width - 1, element.height - 1);
        painter.drawText(element.left + 2, element.top + 12, element.name);
    }
    return picture;
}

QImage PaletteItemPicture(QStringView paletteName) {
    const PaletteItem* item = FindPaletteItem(paletteName.toLatin1());
    QSize size(69, 44);
    if (item && item->itemClass == PaletteClass::GraphicField) {
        if (auto index = FindGraphicDefinition(item->kind, QByteArray::number(item->variant)))
            size = QSize(kInstrugraph[*index].pictureWidth, kInstrugraph[*index].pictureHeight);
    } else if (item && item->itemClass == PaletteClass::FreeText) {
        size = QSize(40, 15 + 4 * item->textSize);
    }
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::gray);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return picture;
}

TextMeasure FreeTextMeasure() {
    return [](int textSize, const QByteArray& text) {
        return QSize(static_cast<int>(text.size()) * (8 + 4 * textSize), 15 + 4 * textSize);
    };
}

QPixmap LeftStripPicture() {
    QPixmap picture(190, 470);
    picture.fill(QColor(57, 135, 165));
    return picture;
}

QPixmap LogoPicture() {
    QPixmap picture(200, 43);
    picture.fill(Qt::white);
    return picture;
}

QIcon WindowIcon() {
    return QIcon();
}

} // namespace zel
