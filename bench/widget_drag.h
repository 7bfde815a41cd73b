// What the two benchmarks on the designer's real canvas share: the mouse events of a drag and
// the percentiles they print.

#pragma once

#include <QApplication>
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

// One event of a left-button drag on the canvas, delivered at once.
inline void SendDragEvent(QWidget* canvas, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(type, QPointF(at), QPointF(canvas->mapToGlobal(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
}

} // namespace zel::bench
