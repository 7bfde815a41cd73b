#include "designer/panel_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

namespace zel {

PanelButton::PanelButton(const QString& caption, QWidget* parent, Look look)
    : QAbstractButton(parent), mLook(look) {
    setText(caption);
    setAccessibleName(caption);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        const QPoint at = mByPointer ? QCursor::pos() : mapToGlobal(rect().bottomLeft());
        emit Activated(at);
    });
}

QSize PanelButton::sizeHint() const {
    const QSize textSize = fontMetrics().size(Qt::TextSingleLine, text());
    return mLook == Look::Panel ? textSize + QSize(16, 8) : textSize;
}

void PanelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    if (mLook == Look::Panel) {
        // The white face and its caption are a text pair of the program's palette, so the
        // caption stays readable whatever colours a desktop theme would give a button; a button
        // that is off keeps its white face.
        painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Base));
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.frameShape = QFrame::Panel;
        frame.lineWidth = 1;
        frame.midLineWidth = 0;
        frame.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    }
    painter.setPen(
        palette().color(group, mLook == Look::Panel ? QPalette::Text : QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = mLook == Look::Panel ? rect().adjusted(3, 3, -3, -3) : rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void PanelButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PanelButton::mouseReleaseEvent(QMouseEvent* event) {
    // A click made by this release opens its menu at the pointer.
    mByPointer = true;
    QAbstractButton::mouseReleaseEvent(event);
    mByPointer = false;
}

} // namespace zel
