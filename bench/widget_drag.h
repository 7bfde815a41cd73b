// What the drag benchmark on the designer's real canvas needs: the mouse events of a drag, the
// repaint they ask for, the percentiles and the memory it prints.

#pragma once

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace zel::bench {

// Milliseconds at `part` (0.5 the median) of the times measured, in nanoseconds.
inline double Percentile(std::vector<qint64> nanos, double part) {
    std::sort(nanos.begin(), nanos.end());
    return nanos[std::min(nanos.size() - 1, size_t(nanos.size() * part))] / 1e6;
}

// Resident memory of this process, in megabytes.
inline double ResidentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

// One event of a left-button drag on the canvas, delivered at once.
inline void SendDragEvent(QWidget* canvas, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(at), QPointF(canvas->mapToGlobal(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

// The repaint a change asked for, done now as the event loop would do it next: the window's
// pending update request, which paints what was marked and hands it to the display.
inline void PaintWhatIsDue(QWidget* canvas) {
    QCoreApplication::sendPostedEvents(canvas->window(), QEvent::UpdateRequest);
}

} // namespace zel::bench
