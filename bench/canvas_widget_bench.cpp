// Times a drag step on the designer's real canvas as a pilot waits for it: one pointer move (the
// tool moves and snaps what is dragged) and the repaint that move asks for, handed to the display
// as the event loop would hand it. Four cases: one data field, and twenty selected elements (ten
// data fields and ten labels) dragged together, each at 1x and at 8x, in a 3840 x 2160 view of a
// page of 37 fields, labels and graphic fields with the grid shown. Times are the whole process's
// processor time (every thread) and the wall clock, median and 90th percentile of the steps; the
// resident memory after the 1x steps and after the 8x steps tells what the zoom costs. The
// repaint of the whole view with the page unchanged (what uncovering the window costs at most) is
// printed beside.
//
//   zel_bench_canvas_widget [steps] [view width] [view height]    (default 300 3840 2160)
//
// Run it in a release build under a display (bench/drag.sh starts Xvfb), so handing the pixels
// to the X server counts, or with QT_QPA_PLATFORM=offscreen for the drawing alone.

#include "crowded_page.h"
#include "designer/canvas_pane.h"
#include "designer/dialogs.h"
#include "designer/page_canvas.h"
#include "editing/page_document.h"
#include "widget_drag.h"

#include <QApplication>
#include <QElapsedTimer>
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
        group.append(CreateFromPalette(page, request, MeasureFreeText).name);
    }
    return group;
}

struct Figures {
    std::vector<qint64> wall, processor;
};

class Bench {
public:
    explicit Bench(QSize view) {
        mGroup = FillPage(mDocument.PageOutsideHistory());
        // A field of the lower rows, away from the group.
        mSingle = mDocument.CurrentPage().Elements()[16].name;
        mPane.resize(view.width(), view.height() + CanvasPane::kStatusHeight);
        mPane.SetGridShown(true);
        mPane.show();
        QApplication::processEvents();
    }

    PageCanvas* Canvas() const { return mPane.Canvas(); }

    // `steps` pointer moves dragging `names` (the first one grabbed) at `zoom`.
    Figures Drag(const QStringList& names, int zoom, int steps) {
        mDocument.SetSelection(names, names.front());
        mPane.SetZoom(zoom);
        const Element* grabbed = mDocument.CurrentPage().Find(names.front());
        const QPoint grab = (QPoint(grabbed->left, grabbed->top) + QPoint(5, 5)) * zoom;
        // The grabbed element in the middle of the view, as far as the canvas lets it be.
        QScrollArea* scroll = mPane.ScrollArea();
        scroll->horizontalScrollBar()->setValue(grab.x() - scroll->viewport()->width() / 2);
        scroll->verticalScrollBar()->setValue(grab.y() - scroll->viewport()->height() / 2);
        QApplication::processEvents();
        bench::SendDragEvent(Canvas(), QEvent::MouseMove, grab);
        bench::SendDragEvent(Canvas(), QEvent::MouseButtonPress, grab);
        bench::PaintWhatIsDue(Canvas());
        Figures figures;
        QElapsedTimer timer;
        for (int i = 0; i < steps; ++i) {
            // Back and forth over 40 page pixels, through snaps and out of them.
            const int step = i % 80 < 40 ? i % 40 : 40 - i % 40;
            const QPoint at = grab + QPoint(step, step / 2) * zoom;
            timer.start();
            const qint64 start = bench::ProcessNanos();
            bench::SendDragEvent(Canvas(), QEvent::MouseMove, at);
            bench::PaintWhatIsDue(Canvas());
            figures.processor.push_back(bench::ProcessNanos() - start);
            figures.wall.push_back(timer.nsecsElapsed());
        }
        bench::SendDragEvent(Canvas(), QEvent::MouseButtonRelease, grab);
        bench::PaintWhatIsDue(Canvas());
        if (mDocument.Selected().Count() != names.size())
            std::printf("warning: the drag changed the selection\n");
        mDocument.Undo();
        bench::PaintWhatIsDue(Canvas());
        return figures;
    }

    // The whole view painted again with the page unchanged, processor time.
    std::vector<qint64> RepaintView(int steps) {
        QScrollArea* scroll = mPane.ScrollArea();
        const QRect shown = scroll->viewport()->rect().translated(
            scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value());
        std::vector<qint64> nanos;
        for (int i = 0; i < steps; ++i) {
            const qint64 start = bench::ProcessNanos();
            Canvas()->repaint(shown);
            nanos.push_back(bench::ProcessNanos() - start);
        }
        return nanos;
    }

    QSize Shown() const {
        return mPane.ScrollArea()->viewport()->size().boundedTo(Canvas()->size());
    }
    QStringList Group() const { return mGroup; }
    QStringList Single() const { return {mSingle}; }

private:
    QTemporaryDir mFolder;
    QSettings mSettings{mFolder.filePath("bench.cfg"), QSettings::IniFormat};
    PageDocument mDocument;
    QtDialogs mDialogs;
    QStringList mGroup;
    QString mSingle;
    CanvasPane mPane{mDocument, mDialogs, mSettings, nullptr};
};

void PrintRow(const char* what, int zoom, QSize shown, const Figures& figures,
              const std::vector<qint64>& repaint) {
    std::printf("%-12s %dx  %4d x %-4d  %9.2f %8.2f  %9.2f %8.2f  | %8.2f\n", what, zoom,
                shown.width(), shown.height(), bench::Percentile(figures.processor, 0.5),
                bench::Percentile(figures.processor, 0.9), bench::Percentile(figures.wall, 0.5),
                bench::Percentile(figures.wall, 0.9), bench::Percentile(repaint, 0.5));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    const QSize view(argc > 2 ? std::atoi(argv[2]) : 3840, argc > 3 ? std::atoi(argv[3]) : 2160);

    Bench bench(view);
    std::printf("37 elements, grid shown; view %d x %d (%s); %d drag steps per case, ms\n",
                view.width(), view.height(), qPrintable(QGuiApplication::platformName()), steps);
    std::printf("dragged     zoom shown        processor median p90  wall median p90   "
                "| whole view repaint, processor median\n");
    double residentAt[2] = {0, 0};
    for (int zoom : {1, 8}) {
        const Figures one = bench.Drag(bench.Single(), zoom, steps);
        const Figures twenty = bench.Drag(bench.Group(), zoom, steps);
        const std::vector<qint64> repaint = bench.RepaintView(std::max(10, steps / 10));
        PrintRow("one field", zoom, bench.Shown(), one, repaint);
        PrintRow("20 selected", zoom, bench.Shown(), twenty, repaint);
        residentAt[zoom == 8] = bench::ResidentMegabytes();
    }
    std::printf("resident memory: %.1f MB after the 1x steps, %.1f MB after the 8x steps "
                "(growth %.1f MB)\n",
                residentAt[0], residentAt[1], residentAt[1] - residentAt[0]);
    return 0;
}
