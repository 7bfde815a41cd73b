// Times one repaint of the page canvas while an element is dragged, at every zoom, on a page
// crowded with fields, labels and graphic fields. A drag changes the page on every pointer move,
// so each repaint draws the page picture anew (RenderPage), enlarges it with hard pixel edges
// into the visible part of the canvas, and draws the grid and a guide line over it.
//
// Ways of enlarging that are timed (each checked pixel for pixel against a plain enlargement),
// then the grid overlay alone (drawn as filled one-pixel rectangles, and with a pen), then the
// whole repaint:
//   clipped   QPainter::drawImage of the whole page into the zoomed canvas, smoothing off,
//             clipped to the visible part, as a paint event with its exposed region does
//   source    drawImage of only the page pixels under the visible part, into their screen rect
//   scaled    QImage::scaled(Qt::FastTransformation) of the whole page, then an unscaled blit
//
//   zel_bench_canvas [repeats] [view width] [view height]    (default 200 1600 1000)
//
// Build it in a release configuration for figures worth quoting; run with
// QT_QPA_PLATFORM=offscreen where there is no display. The median of the repeats is printed, in
// processor time of the whole process (the wall time on a busy shared machine is mostly waiting).

#include "crowded_page.h"
#include "render/page_renderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

using namespace zel;

constexpr int kGridSpacing = 10;
const QColor kGridColour(0, 120, 215, 60);
const QColor kGuideColour(230, 0, 140);

// The data fields, graphic fields in a row along the bottom and labels scattered over them;
// one element is selected so that the marks are drawn too.
void FillPage(Page& page) {
    const TextMeasure measure = MeasureFreeText;
    bench::PlaceDataFields(page);
    const char* graphics[] = {"gra100", "gra110", "gra120", "gra130", "gra140", "gra090"};
    int left = 4;
    for (const char* name : graphics) {
        CreateFromPalette(page, {PaletteId::Parse(name), PlacementPath::Drop, left, 290, {}},
                          measure);
        left += 36;
    }
    for (int label = 0; label < 10; ++label) {
        CreateFromPalette(page,
                          {PaletteId::FreeText(label % 3, label % 2 ? 3 : 0), PlacementPath::Drop,
                           8 + label * 11, 20 + label * 28, "Label 12"},
                          measure);
    }
}

// The visible part of the zoomed canvas: a view of the given size scrolled to the middle of the
// canvas, or the whole canvas when it is smaller.
QRect VisibleRect(int zoom, QSize view) {
    const QSize canvas(kCanvasWidth * zoom, kCanvasHeight * zoom);
    const QSize shown = canvas.boundedTo(view);
    const QPoint scroll((canvas.width() - shown.width()) / 2,
                        (canvas.height() - shown.height()) / 2);
    return QRect(scroll, shown);
}

// The plain enlargement, one page pixel to a zoom x zoom block: what every way must give.
QImage Reference(const QImage& picture, int zoom, const QRect& visible) {
    QImage out(visible.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const auto* source =
            reinterpret_cast<const QRgb*>(picture.constScanLine((visible.top() + y) / zoom));
        for (int x = 0; x < out.width(); ++x) {
            line[x] = source[(visible.left() + x) / zoom];
        }
    }
    return out;
}

using Enlarge = std::function<void(QPainter&, const QImage&, int zoom, const QRect& visible)>;

void Clipped(QPainter& painter, const QImage& picture, int zoom, const QRect& visible) {
    painter.setClipRect(visible);
    painter.drawImage(QRect(0, 0, picture.width() * zoom, picture.height() * zoom), picture);
}

void SourceOnly(QPainter& painter, const QImage& picture, int zoom, const QRect& visible) {
    // Whole page pixels around the visible part, drawn at their screen place; the clip trims
    // the partly visible ones.
    const QRect source(QPoint(visible.left() / zoom, visible.top() / zoom),
                       QPoint(visible.right() / zoom, visible.bottom() / zoom));
    painter.setClipRect(visible);
    painter.drawImage(QRect(source.topLeft() * zoom, source.size() * zoom), picture, source);
}

void ScaledCopy(QPainter& painter, const QImage& picture, int zoom, const QRect& visible) {
    const QImage big =
        picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    painter.drawImage(visible.topLeft(), big, visible);
}

// Grid lines every kGridSpacing page pixels and one guide line, over the visible part, as
// one-pixel rectangles: a filled rectangle is a plain span fill, where a line with a pen of width
// 1 goes through the stroker and costs many times more.
void Overlay(QPainter& painter, int zoom, const QRect& visible) {
    const int step = kGridSpacing * zoom;
    for (int x = (visible.left() / step + 1) * step; x <= visible.right(); x += step) {
        painter.fillRect(QRect(x, visible.top(), 1, visible.height()), kGridColour);
    }
    for (int y = (visible.top() / step + 1) * step; y <= visible.bottom(); y += step) {
        painter.fillRect(QRect(visible.left(), y, visible.width(), 1), kGridColour);
    }
    painter.fillRect(QRect(120 * zoom, visible.top(), 1, visible.height()), kGuideColour);
}

// The same with lines drawn by a pen, for comparison.
void OverlayWithPen(QPainter& painter, int zoom, const QRect& visible) {
    painter.setPen(kGridColour);
    const int step = kGridSpacing * zoom;
    for (int x = (visible.left() / step + 1) * step; x <= visible.right(); x += step) {
        painter.drawLine(x, visible.top(), x, visible.bottom());
    }
    for (int y = (visible.top() / step + 1) * step; y <= visible.bottom(); y += step) {
        painter.drawLine(visible.left(), y, visible.right(), y);
    }
    painter.setPen(kGuideColour);
    painter.drawLine(120 * zoom, visible.top(), 120 * zoom, visible.bottom());
}

// One repaint: the painter of a paint event on the visible part.
void Paint(QImage& target, const Enlarge& enlarge, const QImage& picture, int zoom,
           const QRect& visible, bool overlay) {
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.translate(-visible.topLeft());
    enlarge(painter, picture, zoom, visible);
    if (overlay) {
        painter.setClipping(false);
        Overlay(painter, zoom, visible);
    }
}

double MedianMs(std::vector<qint64>& nanos) {
    std::sort(nanos.begin(), nanos.end());
    return nanos[nanos.size() / 2] / 1e6;
}

template <typename Work> double Time(int repeats, Work work) {
    std::vector<qint64> nanos;
    for (int i = 0; i < repeats; ++i) {
        const qint64 start = bench::ProcessNanos();
        work(i);
        nanos.push_back(bench::ProcessNanos() - start);
    }
    return MedianMs(nanos);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const QSize view(argc > 2 ? std::atoi(argv[2]) : 1600, argc > 3 ? std::atoi(argv[3]) : 1000);

    Page page;
    FillPage(page);
    const QString dragged = page.Elements().first().name;
    const PageMarks marks{{dragged}, {dragged}};
    std::printf("page: %d elements; view %d x %d; median processor time of %d repaints, ms\n",
                int(page.Elements().size()), view.width(), view.height(), repeats);

    const double renderMs = Time(repeats, [&](int i) {
        page.MoveTo(dragged, i % 2, 0);
        (void)RenderPage(page, marks);
    });
    std::printf("RenderPage alone: %.2f ms\n\n", renderMs);

    const struct {
        const char* name;
        Enlarge enlarge;
    } ways[] = {{"clipped", Clipped}, {"source", SourceOnly}, {"scaled", ScaledCopy}};

    std::printf("zoom  visible      ");
    for (const auto& way : ways) {
        std::printf("%-9s", way.name);
    }
    std::printf("%-9s%-9s", "grid", "grid-pen");
    std::printf("  | whole repaint with 'source': RenderPage + enlarge + grid + guide\n");
    const QImage picture = RenderPage(page, marks);
    for (int zoom = 1; zoom <= 8; ++zoom) {
        const QRect visible = VisibleRect(zoom, view);
        QImage target(visible.size(), QImage::Format_ARGB32_Premultiplied);
        const QImage expected = Reference(picture, zoom, visible);
        std::printf("%dx    %4d x %-4d  ", zoom, visible.width(), visible.height());
        for (const auto& way : ways) {
            target.fill(Qt::black);
            Paint(target, way.enlarge, picture, zoom, visible, false);
            if (target != expected) {
                std::printf("%-9s", "WRONG");
                continue;
            }
            const double ms = Time(
                repeats, [&](int) { Paint(target, way.enlarge, picture, zoom, visible, false); });
            std::printf("%-9.2f", ms);
        }
        const double overlayMs = Time(repeats, [&](int) {
            QPainter painter(&target);
            painter.translate(-visible.topLeft());
            Overlay(painter, zoom, visible);
        });
        const double penMs = Time(repeats, [&](int) {
            QPainter painter(&target);
            painter.translate(-visible.topLeft());
            OverlayWithPen(painter, zoom, visible);
        });
        std::printf("%-9.2f%-9.2f", overlayMs, penMs);
        const double wholeMs = Time(repeats, [&](int i) {
            page.MoveTo(dragged, i % 2, 0);
            const QImage fresh = RenderPage(page, marks);
            Paint(target, SourceOnly, fresh, zoom, visible, true);
        });
        std::printf("  | %.2f ms\n", wholeMs);
    }
    return 0;
}
