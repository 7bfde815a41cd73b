#pragma once

// A window button with a small menu beside its own command, for the commands that have no room of
// their own at the window's smallest: a click runs the button's command as before; a press on the
// arrow at its right end, a press held for a moment anywhere on it, or Alt+Down or F4 while it has
// the keyboard opens the menu under it.

#include "designer/panel_button.h"

#include <QTimer>

class QMenu;

namespace zel {

class MenuButton : public PanelButton {
    Q_OBJECT
public:
    // The menu is the button's; it is filled by whoever gives the button its command.
    MenuButton(const QString& caption, QWidget* parent);

    QMenu* Menu() const { return mMenu; }
    // Opens the menu under the button.
    void ShowMenu();
    // Where a press opens the menu at once.
    QRect ArrowRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QMenu* mMenu;
    QTimer mHold;
};

} // namespace zel
