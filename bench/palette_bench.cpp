// Times opening a palette group for the first time, as a pilot meets it: the group's pictures
// are drawn then, its items and captions made and laid out, and the opened group painted and
// handed to the display. Every opening runs in a fresh process, once the palette has been shown
// and painted, so whatever a process loads once (a face of the display font, a picture) is paid
// by the group that needs it first. Prints, per group, the median and the 90th percentile of the
// whole process's processor time and of the wall clock.
//
//   zel_bench_palette [rounds]    (default 7: every group opened in 7 fresh processes)
//
// Run it in a release build under a display (bench/palette.sh starts Xvfb).

#include "crowded_page.h"
#include "designer/dialogs.h"
#include "designer/palette_pane.h"
#include "designer/roll_out_group.h"
#include "editing/canvas_view.h"
#include "editing/page_document.h"
#include "model/catalogue.h"
#include "widget_drag.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace zel;

// In a fresh process: shows the palette, then opens group `group` and prints what it took.
int OpenOnce(int group) {
    PageDocument document;
    QtDialogs dialogs;
    CanvasView view;
    PalettePane palette(document, dialogs, view, nullptr);
    palette.resize(PalettePane::kWidth, 900);
    palette.show();
    // The first frame, and a moment for the display to settle.
    QTimer::singleShot(300, qApp, &QCoreApplication::quit);
    QApplication::exec();

    QElapsedTimer wall;
    wall.start();
    const qint64 start = bench::ProcessNanos();
    palette.Group(group)->Header()->click();
    // The layout follows the opened group, then the repaint it asks for.
    QCoreApplication::sendPostedEvents();
    bench::PaintWhatIsDue(&palette);
    const qint64 processor = bench::ProcessNanos() - start;
    std::printf("opened cpu-ns=%lld wall-ns=%lld\n", processor, wall.nsecsElapsed());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() > 2 && args[1] == QLatin1String("--open"))
        return OpenOnce(args[2].toInt());
    const int rounds = args.size() > 1 ? std::max(1, args[1].toInt()) : 7;

    std::vector<qint64> processor[PalettePane::kGroupCount], wall[PalettePane::kGroupCount];
    // Round after round over all groups, so a slow spell of the machine falls on every group.
    for (int round = 0; round < rounds; ++round) {
        for (int group = 0; group < PalettePane::kGroupCount; ++group) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QApplication::applicationFilePath(),
                        {QStringLiteral("--open"), QString::number(group)});
            child.waitForFinished(30000);
            const QByteArray out = child.readAllStandardOutput();
            const int cpu = out.indexOf("cpu-ns=");
            const int clock = out.indexOf("wall-ns=");
            if (cpu < 0 || clock < 0) {
                std::fprintf(stderr, "group %d did not report: %s\n", group, out.constData());
                return 1;
            }
            processor[group].push_back(out.mid(cpu + 7).split(' ').value(0).toLongLong());
            wall[group].push_back(out.mid(clock + 8).trimmed().toLongLong());
        }
    }
    std::printf("Opening a palette group the first time, %d fresh processes per group, ms\n",
                rounds);
    std::printf("group            processor median   p90   wall median   p90\n");
    double worst = 0;
    for (int group = 0; group < PalettePane::kGroupCount; ++group) {
        const double median = bench::Percentile(processor[group], 0.5);
        worst = std::max(worst, median);
        std::printf("%-16s %16.2f %6.2f %12.2f %6.2f\n", kPaletteGroups[group].caption, median,
                    bench::Percentile(processor[group], 0.9), bench::Percentile(wall[group], 0.5),
                    bench::Percentile(wall[group], 0.9));
    }
    std::printf("slowest group: processor median %.2f ms (one frame is 16 ms)\n", worst);
    return 0;
}
