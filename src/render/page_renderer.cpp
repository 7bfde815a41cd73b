#include "render/page_renderer.h"

#include "model/catalogue.h"
#include "model/page.h"
#include "render/display_colours.h"
#include "render/element_picture.h"

#include <QPainter>

namespace zel {

QImage RenderPage(const Page& page, bool withMarks) {
    QImage canvas(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    canvas.fill(kCanvasFrameColour);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect pageRect(0, 0, kPageWidth, kPageHeight);
    painter.fillRect(pageRect, QColor::fromRgb(kWhite));
    // Elements live inside the page: one dropped across an edge is cut off there.
    painter.setClipRect(pageRect);
    const QString selected = page.Selected();
    for (const Element& element : page.Elements()) {
        const QImage picture = ElementPicture(element, element.name == selected, withMarks);
        if (!picture.isNull())
            painter.drawImage(QPoint(element.left, element.top), picture);
    }
    return canvas;
}

} // namespace zel
