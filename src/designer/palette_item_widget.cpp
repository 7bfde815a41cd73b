/*
 * Shows one palette picture and turns mouse and keyboard input into two signals. A left press arms
 * the widget and records the position; a long enough move with the button still down disarms it
 * and reports a drag, so one press starts at most one. Release and double-click disarm it as well.
 */
#include "designer/palette_item_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace zel {

PaletteItemWidget::PaletteItemWidget(const QString& paletteName, int kind, char variant,
                                     const QImage& picture, QWidget* parent)
    : QWidget(parent), mPaletteName(paletteName), mKind(kind), mVariant(variant),
      mPicture(picture) {
    setObjectName(paletteName);
    // A null picture has no size, so the widget falls back to 16 x 16 to stay reachable.
    setFixedSize(picture.isNull() ? QSize(16, 16) : picture.size());
    setCursor(Qt::OpenHandCursor);
    // By Tab only: a click keeps the keyboard where it was (on the canvas, say).
    setFocusPolicy(Qt::TabFocus);
}

void PaletteItemWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QPoint(0, 0), mPicture);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PaletteItemWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter on the number pad arrives with KeypadModifier set; with Ctrl, Shift or Alt the key
        // goes on to the base class.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            // A held key activates the item once; its repeats are still swallowed.
            if (!event->isAutoRepeat())
                Activate();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void PaletteItemWidget::mousePressEvent(QMouseEvent* event) {
    mPressed = event->button() == Qt::LeftButton;
    mPressPos = event->position().toPoint();
    event->accept();
}

void PaletteItemWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!mPressed || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint pos = event->position().toPoint();
    // The distance is the sum of both axes: 6 right and 4 down count as 10.
    if ((pos - mPressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    // Cleared before the signal, because its receiver may run the whole drag before returning and
    // the release may never arrive here.
    mPressed = false;
    // The item hangs from the pointer where the user took hold of it.
    emit DragStarted(this, mPressPos);
}

void PaletteItemWidget::mouseReleaseEvent(QMouseEvent* event) {
    mPressed = false;
    event->accept();
}

void PaletteItemWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    mPressed = false;
    if (event->button() == Qt::LeftButton)
        emit DoubleClicked(this);
}

} // namespace zel
