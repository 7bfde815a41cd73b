#pragma once

#include <QImage>
#include <QWidget>

namespace zel {

// One item of the palette: its picture shown 1:1 without smoothing, the palette name that says
// what it places ("img26", "gra031", "txt130"), its field kind (-1 for a free text sample) and,
// for a graphic field, its variant digit. A double-click and the start of a drag (a left press
// followed by a move beyond the platform's drag distance) are passed on as signals; Tab reaches
// the item, and Enter, Return or Space act as a double-click.
class PaletteItemWidget : public QWidget {
    Q_OBJECT
public:
    PaletteItemWidget(const QString& paletteName, int kind, char variant, const QImage& picture,
                      QWidget* parent);

    const QString& PaletteName() const { return mPaletteName; }
    int Kind() const { return mKind; }
    char Variant() const { return mVariant; }
    const QImage& Picture() const { return mPicture; }
    // What a double-click does.
    void Activate() { emit DoubleClicked(this); }

signals:
    void DoubleClicked(zel::PaletteItemWidget* item);
    // grab: where the left button took hold of the item, in the item's pixels.
    void DragStarted(zel::PaletteItemWidget* item, QPoint grab);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString mPaletteName;
    int mKind;
    char mVariant;
    QImage mPicture;
    QPoint mPressPos;
    bool mPressed = false;
};

} // namespace zel
