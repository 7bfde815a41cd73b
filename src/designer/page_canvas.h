#pragma once

// The page canvas of the designer tab: a 244 x 324 widget that shows the page picture with the
// page's 240 x 320 pixels at its top left, drawn without smoothing so it stays crisp at any device
// pixel ratio. It holds no page of its own: it draws the document's page and forwards pointer and
// key events, in page pixels, to its select/move tool. It takes palette items dropped on it, and
// carries the element menu.

#include "designer/app_pointer.h"
#include "editing/canvas_mapping.h"
#include "editing/select_move_tool.h"

#include <QImage>
#include <QWidget>

class QMenu;

namespace zel {

class Dialogs;
class PageDocument;
struct PaletteDrag;

class PageCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 244;
    static constexpr int kHeight = 324;

    PageCanvas(PageDocument& document, Dialogs& dialogs, QWidget* parent);

    // The picture as shown, drawn first when the page changed since.
    const QImage& Picture() const;
    const CanvasMapping& Mapping() const { return mMapping; }
    SelectMoveTool& Tool() { return mTool; }

    // A palette item dragged over the canvas at `pos` (widget pixels): shows where its corner
    // would land and returns whether it may be dropped there.
    bool DragOver(const PaletteDrag& drag, QPoint pos);
    // A palette item dropped at `pos` (widget pixels) is placed with its corner at pos - grab.
    void Drop(const PaletteDrag& drag, QPoint pos);

    // The element menu's commands, acting on the selected element.
    void DeleteSelected();
    void BringSelectedToFront();
    void SendSelectedToBack();

signals:
    // The pointer position line under the canvas.
    void PointerPositionChanged(const QString& x, const QString& y);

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
    void Invalidate();
    void BuildElementMenu();
    template <typename Handler> void Guarded(Handler&& handler);

    PageDocument& mDocument;
    Dialogs& mDialogs;
    CanvasMapping mMapping;
    SelectMoveTool mTool;
    AppPointer mAppPointer;
    QMenu* mElementMenu = nullptr;
    mutable QImage mPicture;
    mutable bool mValid = false;
};

} // namespace zel
