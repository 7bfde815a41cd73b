#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QMimeData;

namespace zel {

// The page canvas `ZelPage`: a 244 x 324 widget that shows the page picture 1:1 with the page's
// 240 x 320 pixels at its top left, so widget pixels are page pixels. It holds no page of its own:
// the window tells it when the page changed, and it asks for a new picture when it next paints. Pictures stay crisp at any device pixel
// ratio because they are drawn without smoothing.
//
// Mouse, key and context-menu events are passed on as signals (positions in canvas pixels), so
// canvas editing lives in the window's handlers. Palette drags are passed on through the two
// hooks, because the answer to a drag-over decides whether a drop may happen.
class PageCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 244;
    static constexpr int kHeight = 324;
    // The MIME type of a palette item being dragged; its data is the palette name.
    static const char* const kPaletteMimeType;

    explicit PageCanvas(QWidget* parent);

    // Where the picture comes from; asked again after Invalidate, at the next paint or Picture().
    void SetPictureSource(std::function<QImage()> source);
    void Invalidate();
    // The picture as shown, drawn first when it is out of date.
    const QImage& Picture() const;

    // Called on every drag-over of a palette item with the pointer in canvas pixels; returns
    // whether the item may be dropped there.
    std::function<bool(QPoint pos)> dragOverHook;
    // Called when an accepted palette item is dropped, with the pointer in canvas pixels.
    std::function<void(QPoint pos)> dropHook;

signals:
    void MousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos,
                      QPoint globalPos);
    void MouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos,
                    QPoint globalPos);
    void MouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos,
                       QPoint globalPos);
    void MouseLeft();
    void ContextMenuRequested(QPoint pos, QPoint globalPos);
    void KeyPressed(int key, Qt::KeyboardModifiers modifiers);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::function<QImage()> mSource;
    mutable QImage mPicture;
    mutable bool mValid = false;
};

} // namespace zel
