// Times what a pilot waits for while dragging on the designer's real canvas: one pointer move
// (the tool moves the element and snaps it) and the synchronous repaint of the visible canvas
// that follows (the page picture drawn anew, the changed boxes enlarged with hard pixels under
// the grid, the visible canvas copied out with the guides over it), at 1x and at 8x, on a page
// crowded with fields, labels and graphic fields. The whole visible canvas is repainted on every
// move: the upper bound, since the canvas itself redraws only the boxes a drag step changed.
// "repaint alone" repaints with the page unchanged.
//
//   zel_bench_canvas_widget [repeats] [view width] [view height]    (default 300 1600 1000)
//
// Run it in a release build, under a display (Xvfb) to include handing the pixels to the X
// server, or with QT_QPA_PLATFORM=offscreen for the drawing alone. Prints the median and the
// 90th percentile, in wall-clock time and in processor time of the window thread.

#include "crowded_page.h"
#include "designer/canvas_pane.h"
#include "designer/dialogs.h"
#include "designer/page_canvas.h"
#include "editing/page_document.h"
#include "widget_drag.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace zel;

// The data fields, the graphic fields stacked in the middle and labels in two rows.
void FillPage(Page& page) {
    bench::PlaceDataFields(page);
    bench::PlaceStackedGraphicFields(page);
    for (int i = 0; i < 10; ++i) {
        PlacementRequest request;
        request.paletteName = PaletteId::FreeText(0, 0);
        request.text = "Label " + QByteArray::number(i);
        request.path = PlacementPath::Drop;
        request.left = 10 + (i % 5) * 45;
        request.top = 10 + (i / 5) * 150;
        CreateFromPalette(page, request, MeasureFreeText);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const QSize view(argc > 2 ? std::atoi(argv[2]) : 1600, argc > 3 ? std::atoi(argv[3]) : 1000);

    QTemporaryDir folder;
    QSettings settings(folder.filePath("bench.cfg"), QSettings::IniFormat);
    PageDocument document;
    FillPage(document.PageOutsideHistory());
    QtDialogs dialogs;
    CanvasPane pane(document, dialogs, settings, nullptr);
    pane.resize(view.width(), view.height() + CanvasPane::kStatusHeight);
    pane.SetGridShown(true);
    pane.show();
    QApplication::processEvents();
    PageCanvas* canvas = pane.Canvas();

    const Element& first = document.CurrentPage().Elements().first();
    const QString dragged = first.name;
    std::printf("page: %d elements; view %d x %d (%s); %d pointer moves with a repaint each\n",
                int(document.CurrentPage().Elements().size()), view.width(), view.height(),
                qPrintable(QGuiApplication::platformName()), repeats);
    std::printf("zoom  canvas shown   wall median  wall p90  processor median  processor p90"
                "  | repaint alone, processor median (ms)\n");
    for (int zoom : {1, 2, 4, 8}) {
        pane.SetZoom(zoom);
        // The dragged field in the middle of the visible part.
        document.PageOutsideHistory().MoveTo(dragged, 100, 100);
        pane.ScrollArea()->horizontalScrollBar()->setValue(100 * zoom - view.width() / 2);
        pane.ScrollArea()->verticalScrollBar()->setValue(100 * zoom - view.height() / 2);
        QApplication::processEvents();
        const QPoint grab = QPoint(105, 105) * zoom;
        bench::SendDragEvent(canvas, QEvent::MouseMove, grab);
        bench::SendDragEvent(canvas, QEvent::MouseButtonPress, grab);
        std::vector<qint64> wall, processor;
        QElapsedTimer timer;
        for (int i = 0; i < repeats; ++i) {
            // Back and forth over 40 page pixels, through snaps and out of them.
            const int step = i % 80 < 40 ? i % 40 : 40 - i % 40;
            const QPoint at = grab + QPoint(step, step / 2) * zoom;
            timer.start();
            const qint64 start = bench::ThreadNanos();
            bench::SendDragEvent(canvas, QEvent::MouseMove, at);
            canvas->repaint(pane.ScrollArea()->viewport()->rect().translated(
                pane.ScrollArea()->horizontalScrollBar()->value(),
                pane.ScrollArea()->verticalScrollBar()->value()));
            processor.push_back(bench::ThreadNanos() - start);
            wall.push_back(timer.nsecsElapsed());
        }
        bench::SendDragEvent(canvas, QEvent::MouseButtonRelease, grab);
        // The repaint alone, the page unchanged: enlarging, overlay and handing over the pixels.
        std::vector<qint64> paintOnly;
        for (int i = 0; i < repeats; ++i) {
            const qint64 start = bench::ThreadNanos();
            canvas->repaint(pane.ScrollArea()->viewport()->rect().translated(
                pane.ScrollArea()->horizontalScrollBar()->value(),
                pane.ScrollArea()->verticalScrollBar()->value()));
            paintOnly.push_back(bench::ThreadNanos() - start);
        }
        const QSize shown = pane.ScrollArea()->viewport()->size().boundedTo(canvas->size());
        std::printf("%dx    %4d x %-4d    %8.2f  %8.2f  %16.2f  %13.2f  | %8.2f\n", zoom,
                    shown.width(), shown.height(), bench::Percentile(wall, 0.5),
                    bench::Percentile(wall, 0.9), bench::Percentile(processor, 0.5),
                    bench::Percentile(processor, 0.9), bench::Percentile(paintOnly, 0.5));
    }
    return 0;
}
