#pragma once

#include <QLabel>

namespace zel {

// The window's buttons: a white panel with a single border and a raised frame, captioned in the
// middle, that acts on a click (press and release inside it with the left button). Disabled
// panels ignore clicks.
class ButtonPanel : public QLabel {
    Q_OBJECT
public:
    ButtonPanel(const QString& caption, QWidget* parent);

signals:
    // A left click; globalPos is where the pointer was, for menus that open there.
    void Clicked(QPoint globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool mPressed = false;
};

} // namespace zel
