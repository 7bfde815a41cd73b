/*
 * Paints a page back to front: frame colour over the whole canvas, the white page over that, then
 * the elements. A marks pointer that may be null carries the choice between designer and
 * instrument look down to each element's picture.
 */
#include "render/page_renderer.h"

#include "model/catalogue.h"
#include "model/page.h"
#include "render/display_colours.h"
#include "render/element_picture.h"

#include <QPainter>

namespace zel {

namespace {

void DrawElements(QPainter& painter, const Page& page, const PageMarks* marks) {
    // Elements live inside the page: one dropped across an edge is cut off there.
    painter.setClipRect(QRect(0, 0, kPageWidth, kPageHeight));
    for (const Element& element : page.Elements()) {
        ElementMark mark = ElementMark::None;
        if (marks && marks->selected.contains(element.name))
            mark = ElementMark::Selected;
        else if (marks && marks->outlined.contains(element.name))
            mark = ElementMark::Outlined;
        // Null marks differ from empty ones: empty marks still pass true here, so only null gives
        // the instrument's look.
        const QImage picture = ElementPicture(element, mark, marks != nullptr);
        if (!picture.isNull())
            painter.drawImage(QPoint(element.left, element.top), picture);
    }
}

QImage Render(const Page& page, const PageMarks* marks) {
    QImage canvas(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    // The white page later covers all but 244 - 240 = 4 columns and 324 - 320 = 4 rows of this
    // fill.
    canvas.fill(kCanvasFrameColour);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(QRect(0, 0, kPageWidth, kPageHeight), QColor::fromRgb(kWhite));
    DrawElements(painter, page, marks);
    return canvas;
}

} // namespace

QImage RenderPage(const Page& page, const PageMarks& marks) {
    return Render(page, &marks);
}

QImage RenderPage(const Page& page) {
    return Render(page, nullptr);
}

QImage PagePicture(const Page& page) {
    return Render(page, nullptr).copy(0, 0, kPageWidth, kPageHeight);
}

} // namespace zel
