// Times one step of dragging many selected elements on the designer's real canvas: the pointer
// move (the tool snaps the group's box, stops it at the page edges and moves every member) and
// the synchronous repaint of the visible canvas that follows, measured as
// zel_bench_canvas_widget measures the drag of one element. Twenty elements are selected (ten
// data fields and ten labels) on a page crowded with other fields, at 8x in a 2560 x 1440 view.
//
//   zel_bench_group_drag [repeats] [view width] [view height] [zoom]    (300 2560 1440 8)
//
// Run it in a release build, with QT_QPA_PLATFORM=offscreen for the drawing alone or under Xvfb.
// Prints the median and the 90th percentile, wall-clock and processor time of the window thread.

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

// The crowded page, then twenty of its elements laid out in the upper left where a group drag
// has room: two columns of five data fields and a column of ten labels. Returns their names.
QStringList FillPage(Page& page) {
    bench::PlaceDataFields(page);
    bench::PlaceStackedGraphicFields(page);
    QStringList group;
    for (int i = 0; i < 10; ++i) {
        const Element& field = page.Elements()[i];
        group.append(field.name);
        page.MoveTo(field.name, 4 + (i % 2) * 76, 4 + (i / 2) * 48);
    }
    for (int i = 0; i < 10; ++i) {
        PlacementRequest request;
        request.paletteName = PaletteId::FreeText(0, 0);
        request.text = "Lbl " + QByteArray::number(i);
        request.path = PlacementPath::Drop;
        request.left = 160;
        request.top = 4 + i * 22;
        const PlacementResult placed = CreateFromPalette(page, request, MeasureFreeText);
        group.append(placed.name);
    }
    return group;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const QSize view(argc > 2 ? std::atoi(argv[2]) : 2560, argc > 3 ? std::atoi(argv[3]) : 1440);
    const int zoom = argc > 4 ? std::clamp(std::atoi(argv[4]), 1, 8) : 8;

    QTemporaryDir folder;
    QSettings settings(folder.filePath("bench.cfg"), QSettings::IniFormat);
    PageDocument document;
    const QStringList group = FillPage(document.PageOutsideHistory());
    for (const QString& name : group)
        document.AddToSelection(name);
    QtDialogs dialogs;
    CanvasPane pane(document, dialogs, settings, nullptr);
    pane.resize(view.width(), view.height() + CanvasPane::kStatusHeight);
    pane.SetGridShown(true);
    pane.show();
    pane.SetZoom(zoom);
    QApplication::processEvents();
    PageCanvas* canvas = pane.Canvas();
    pane.ScrollArea()->horizontalScrollBar()->setValue(0);
    pane.ScrollArea()->verticalScrollBar()->setValue(0);
    QApplication::processEvents();

    const Element* grabbed = document.CurrentPage().Find(group.front());
    const QPoint grab = (QPoint(grabbed->left, grabbed->top) + QPoint(20, 20)) * zoom;
    const QSize shown = pane.ScrollArea()->viewport()->size().boundedTo(canvas->size());
    std::printf("page: %d elements, %d selected; view %d x %d (%s), canvas shown %d x %d at %dx; "
                "%d pointer moves with a repaint each\n",
                int(document.CurrentPage().Elements().size()), int(document.Selected().Count()),
                view.width(), view.height(), qPrintable(QGuiApplication::platformName()),
                shown.width(), shown.height(), zoom, repeats);

    bench::SendDragEvent(canvas, QEvent::MouseMove, grab);
    bench::SendDragEvent(canvas, QEvent::MouseButtonPress, grab);
    std::vector<qint64> wall, processor;
    QElapsedTimer timer;
    const QRect visible = pane.ScrollArea()->viewport()->rect();
    for (int i = 0; i < repeats; ++i) {
        // Back and forth over 40 page pixels, through snaps and out of them, into the edge.
        const int step = i % 80 < 40 ? i % 40 : 40 - i % 40;
        const QPoint at = grab + QPoint(step, step / 2) * zoom;
        timer.start();
        const qint64 start = bench::ThreadNanos();
        bench::SendDragEvent(canvas, QEvent::MouseMove, at);
        canvas->repaint(visible);
        processor.push_back(bench::ThreadNanos() - start);
        wall.push_back(timer.nsecsElapsed());
    }
    bench::SendDragEvent(canvas, QEvent::MouseButtonRelease, grab);
    if (document.Selected().Count() != group.size())
        std::printf("warning: the drag changed the selection\n");
    std::printf("drag step of %d selected: wall median %.2f ms, p90 %.2f ms; processor median "
                "%.2f ms, p90 %.2f ms\n",
                int(group.size()), bench::Percentile(wall, 0.5), bench::Percentile(wall, 0.9),
                bench::Percentile(processor, 0.5), bench::Percentile(processor, 0.9));
    return 0;
}
