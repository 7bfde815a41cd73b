#pragma once

#include <QAbstractButton>

namespace zel {

// The window's buttons: a white panel with a single border and a raised frame (sunken while
// pressed), captioned in the middle, or only their caption where the window shows a bare word.
// A real button either way: it takes the keyboard focus, acts on a left click, Space, Enter and
// Return, and carries its caption as its accessible name.
class PanelButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Look { Panel, Caption };

    PanelButton(const QString& caption, QWidget* parent, Look look = Look::Panel);

    QSize sizeHint() const override;

signals:
    // The button acted; globalPos is where a menu it opens should appear: at the pointer for a
    // click, below the button for a key.
    void Activated(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Look mLook;
    bool mByPointer = false;
};

} // namespace zel
