/*
 * Turns one press into either a click or a menu. A left press on the arrow goes straight to
 * ShowMenu; a left press elsewhere goes to the base class first and then starts a one-shot timer.
 * If the timer runs out while the button is still down, the menu opens; a release before that
 * stops the timer and leaves an ordinary click.
 */
#include "designer/menu_button.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace zel {

namespace {

constexpr int kArrowWidth = 15;

} // namespace

MenuButton::MenuButton(const QString& caption, QWidget* parent)
    : PanelButton(caption, parent), mMenu(new QMenu(this)) {
    setAccessibleDescription(tr("Alt+Down opens its menu"));
    mHold.setSingleShot(true);
    // Read once here, so a style set later does not change the delay.
    mHold.setInterval(style()->styleHint(QStyle::SH_ToolButton_PopupDelay, nullptr, this));
    connect(&mHold, &QTimer::timeout, this, [this] {
        if (!isDown())
            return;
        // The menu takes the press: its release is no click of the button.
        setDown(false);
        ShowMenu();
    });
}

QRect MenuButton::ArrowRect() const {
    // In the button's own coordinates: a width of 100 gives x from 85 to 99.
    return QRect(width() - kArrowWidth, 0, kArrowWidth, height());
}

void MenuButton::ShowMenu() {
    mHold.stop();
    if (mMenu->isEmpty())
        return;
    mMenu->popup(mapToGlobal(rect().bottomLeft()));
}

void MenuButton::paintEvent(QPaintEvent* event) {
    PanelButton::paintEvent(event);
    QPainter painter(this);
    const QRect arrow = ArrowRect();
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(arrow.left(), arrow.top() + 4, arrow.left(), arrow.bottom() - 4);
    QStyleOption option;
    option.initFrom(this);
    option.rect = arrow.adjusted(4, 6, -3, -6);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, &painter, this);
}

void MenuButton::keyPressEvent(QKeyEvent* event) {
    const bool altDown =
        event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier);
    // F4 counts only without modifiers, so Alt+F4 still goes to the base class.
    if (altDown || (event->key() == Qt::Key_F4 && event->modifiers() == Qt::NoModifier)) {
        ShowMenu();
        return;
    }
    PanelButton::keyPressEvent(event);
}

void MenuButton::mousePressEvent(QMouseEvent* event) {
    // The base class does not see this press, so the button stays up and no click follows.
    if (event->button() == Qt::LeftButton && ArrowRect().contains(event->position().toPoint())) {
        ShowMenu();
        return;
    }
    PanelButton::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && isDown())
        mHold.start();
}

void MenuButton::mouseReleaseEvent(QMouseEvent* event) {
    mHold.stop();
    PanelButton::mouseReleaseEvent(event);
}

} // namespace zel
