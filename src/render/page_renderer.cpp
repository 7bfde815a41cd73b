#include "render/page_renderer.h"

#include "model/catalogue.h"
#include "model/page.h"
#include "render/display_colours.h"
#include "render/element_picture.h"

#include <QPainter>

namespace zel {

namespace {

void DrawElements(QPainter& painter, const Page& page, bool withMarks) {
    // Elements live inside the page: one dropped across an edge is cut off there.
    painter.setClipRect(QRect(0, 0, kPageWidth, kPageHeight));
    const QString selected = page.Selected();
    for (const Element& element : page.Elements()) {
        const QImage picture = ElementPicture(element, element.name == selected, withMarks);
        if (!picture.isNull())
            painter.drawImage(QPoint(element.left, element.top), picture);
    }
}

} // namespace

QImage RenderPage(const Page& page, bool withMarks) {
    QImage canvas(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    canvas.fill(kCanvasFrameColour);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(QRect(0, 0, kPageWidth, kPageHeight), QColor::fromRgb(kWhite));
    DrawElements(painter, page, withMarks);
    return canvas;
}

QImage RenderPageElements(const Page& page, bool withMarks) {
    QImage layer(kPageWidth, kPageHeight, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    DrawElements(painter, page, withMarks);
    return layer;
}

} // namespace zel
