/*
 * Turns a framed label into a push button: a left press sinks the frame and arms the panel, and
 * the release raises it again and emits Clicked if it lands inside.
 */
#include "designer/button_panel.h"

#include <QMouseEvent>

namespace zel {

ButtonPanel::ButtonPanel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette look = palette();
    look.setColor(QPalette::Window, Qt::white);
    setPalette(look);
    setCursor(Qt::PointingHandCursor);
}

void ButtonPanel::mousePressEvent(QMouseEvent* event) {
    mPressed = event->button() == Qt::LeftButton;
    if (mPressed)
        setFrameShadow(QFrame::Sunken);
    event->accept();
}

void ButtonPanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        mPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    mPressed = false;
    setFrameShadow(QFrame::Raised);
    event->accept();
    // The signal goes out last, when the panel is already raised and disarmed, so a slot that
    // opens a menu finds it reset.
    if (click && isEnabled())
        emit Clicked(event->globalPosition().toPoint());
}

} // namespace zel
