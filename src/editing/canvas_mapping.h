#pragma once

// The one mapping between the canvas widget's pixels and page pixels. The page's top-left corner
// sits at the widget's (0, 0) and every page pixel is `scale` widget pixels wide and high.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace zel {

class CanvasMapping {
public:
    explicit CanvasMapping(int scale = 1) : mScale(scale < 1 ? 1 : scale) {}

    int Scale() const { return mScale; }

    // The page pixel under a widget point; points left of or above the page give negative
    // pixels (rounded towards minus infinity, so -1 widget pixel is page pixel -1).
    QPoint ToPage(QPoint widget) const { return {Down(widget.x()), Down(widget.y())}; }
    // The widget point of a page pixel's top-left corner.
    QPoint ToWidget(QPoint page) const { return page * mScale; }
    QRect ToWidget(const QRect& page) const {
        return {ToWidget(page.topLeft()), page.size() * mScale};
    }
    QSize ToWidget(QSize page) const { return page * mScale; }

private:
    int Down(int value) const {
        return value >= 0 ? value / mScale : -((-value + mScale - 1) / mScale);
    }

    int mScale;
};

} // namespace zel
