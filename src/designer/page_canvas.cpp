#include "designer/page_canvas.h"

#include "designer/dialogs.h"
#include "designer/handler_guard.h"
#include "designer/palette_drag.h"
#include "designer/pictures.h"
#include "designer/placing.h"
#include "editing/page_document.h"
#include "editing/palette_rules.h"
#include "model/page.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace zel {

PageCanvas::PageCanvas(PageDocument& document, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), mDocument(document), mDialogs(dialogs), mTool(document) {
    setObjectName(QStringLiteral("pageCanvas"));
    setAccessibleName(QStringLiteral("Page"));
    setFixedSize(kWidth, kHeight);
    setAcceptDrops(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);

    const Page& page = mDocument.CurrentPage();
    for (auto signal : {&Page::ElementAdded, &Page::ElementChanged, &Page::ElementRemoved})
        connect(&page, signal, this, &PageCanvas::Invalidate);
    connect(&page, &Page::OrderChanged, this, &PageCanvas::Invalidate);
    connect(&page, &Page::Cleared, this, &PageCanvas::Invalidate);
    connect(&page, &Page::SelectionChanged, this, &PageCanvas::Invalidate);
    // After placing, the Delete and arrow keys act on the new element at once.
    connect(&mDocument, &PageDocument::ElementPlaced, this, [this] { setFocus(); });

    connect(&mTool, &SelectMoveTool::PointerPositionChanged, this,
            &PageCanvas::PointerPositionChanged);
    connect(&mTool, &SelectMoveTool::ResizeCornerHovered, this, [this](bool hovered) {
        if (hovered)
            setCursor(Qt::SizeAllCursor);
        else
            unsetCursor();
    });
    connect(&mTool, &SelectMoveTool::GesturePointerChanged, this,
            [this](PointerShape shape) { mAppPointer.Show(shape); });
}

template <typename Handler> void PageCanvas::Guarded(Handler&& handler) {
    RunGuarded(mDialogs, window(), std::forward<Handler>(handler));
}

void PageCanvas::Invalidate() {
    mValid = false;
    update();
}

const QImage& PageCanvas::Picture() const {
    if (!mValid) {
        mPicture = CanvasPicture(mDocument.CurrentPage());
        mValid = true;
    }
    return mPicture;
}

void PageCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    const QImage& picture = Picture();
    if (!picture.isNull())
        painter.drawImage(QRect(QPoint(0, 0), mMapping.ToWidget(picture.size())), picture);
}

void PageCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint page = mMapping.ToPage(event->position().toPoint());
    Guarded([&] { mTool.Press(event->button(), page); });
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint page = mMapping.ToPage(event->position().toPoint());
    Guarded([&] { mTool.Move(page); });
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint page = mMapping.ToPage(event->position().toPoint());
    Guarded([&] { mTool.Release(event->button(), page); });
}

void PageCanvas::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    mTool.Leave();
}

void PageCanvas::contextMenuEvent(QContextMenuEvent* event) {
    if (!mTool.OpensElementMenu(mMapping.ToPage(event->pos())))
        return;
    if (!mElementMenu)
        BuildElementMenu();
    mElementMenu->popup(event->globalPos());
}

void PageCanvas::BuildElementMenu() {
    mElementMenu = new QMenu(this);
    mElementMenu->setObjectName(QStringLiteral("elementMenu"));
    QUndoStack& history = mDocument.History();
    // "Undo Move", "Redo Border": the step's name follows the history. A value typed in the
    // panel is committed first, as for the keys.
    QAction* undo = history.createUndoAction(mElementMenu, tr("Undo"));
    undo->setObjectName(QStringLiteral("undoAction"));
    disconnect(undo, &QAction::triggered, nullptr, nullptr);
    connect(undo, &QAction::triggered, this, [this] { mDocument.Undo(); });
    QAction* redo = history.createRedoAction(mElementMenu, tr("Redo"));
    redo->setObjectName(QStringLiteral("redoAction"));
    disconnect(redo, &QAction::triggered, nullptr, nullptr);
    connect(redo, &QAction::triggered, this, [this] { mDocument.Redo(); });
    mElementMenu->addAction(undo);
    mElementMenu->addAction(redo);
    mElementMenu->addSeparator();

    const auto add = [this](const char* objectName, const QString& caption,
                            void (PageCanvas::*command)()) {
        QAction* item = mElementMenu->addAction(caption);
        item->setObjectName(QString::fromLatin1(objectName));
        connect(item, &QAction::triggered, this,
                [this, command] { Guarded([this, command] { (this->*command)(); }); });
    };
    add("deleteAction", QStringLiteral("Delete"), &PageCanvas::DeleteSelected);
    mElementMenu->addSeparator()->setObjectName(QStringLiteral("elementMenuSeparator"));
    add("bringToFrontAction", QStringLiteral("Bring to front"), &PageCanvas::BringSelectedToFront);
    add("sendToBackAction", QStringLiteral("Send to back"), &PageCanvas::SendSelectedToBack);
}

void PageCanvas::keyPressEvent(QKeyEvent* event) {
    // The delete question would take the pointer from a held button (its release would never
    // reach the canvas); keys wait until the release.
    if (event->key() == Qt::Key_Delete) {
        if (!mDocument.CurrentPage().Selected().isEmpty() && !mTool.Busy())
            Guarded([this] { DeleteSelected(); });
        return;
    }
    bool taken = false;
    Guarded([&] { taken = mTool.NudgeKey(event->key(), event->modifiers()); });
    if (!taken)
        QWidget::keyPressEvent(event);
}

void PageCanvas::DeleteSelected() {
    if (!mDialogs.Ask(window(), QStringLiteral("Do you confirm this object deletion?")))
        return;
    const QString selected = mDocument.CurrentPage().Selected();
    if (!selected.isEmpty())
        mDocument.Edit(tr("Delete"), [&](Page& page) { return page.Remove(selected); });
}

void PageCanvas::BringSelectedToFront() {
    const QString selected = mDocument.CurrentPage().Selected();
    if (!selected.isEmpty())
        mDocument.Edit(tr("Bring to front"),
                       [&](Page& page) { return page.BringToFront(selected); });
}

void PageCanvas::SendSelectedToBack() {
    const QString selected = mDocument.CurrentPage().Selected();
    if (!selected.isEmpty())
        mDocument.Edit(tr("Send to back"), [&](Page& page) { return page.SendToBack(selected); });
}

bool PageCanvas::DragOver(const PaletteDrag& drag, QPoint pos) {
    const QPoint corner = mMapping.ToPage(pos) - drag.grab;
    // Where the element's top-left corner would land, even off the page.
    emit PointerPositionChanged(QString::number(corner.x()), QString::number(corner.y()));
    return AcceptsDrop(drag.kind, drag.size, corner);
}

void PageCanvas::Drop(const PaletteDrag& drag, QPoint pos) {
    PlacementRequest request;
    request.paletteName = drag.paletteName.toLatin1();
    request.path = PlacementPath::Drop;
    const QPoint corner = mMapping.ToPage(pos) - drag.grab;
    request.left = corner.x();
    request.top = corner.y();
    Guarded([&] { PlaceFromPalette(mDocument, mDialogs, window(), request); });
}

void PageCanvas::dragEnterEvent(QDragEnterEvent* event) {
    // Only palette items of this program are taken; the first answer comes with the first move.
    if (PaletteDrag::Decode(*event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PageCanvas::dragMoveEvent(QDragMoveEvent* event) {
    const std::optional<PaletteDrag> drag = PaletteDrag::Decode(*event->mimeData());
    bool accept = false;
    if (drag)
        Guarded([&] { accept = DragOver(*drag, event->position().toPoint()); });
    // No answer rectangle: every move is asked again, since the answer depends on the point.
    if (accept)
        event->acceptProposedAction();
    else
        event->ignore();
}

void PageCanvas::dropEvent(QDropEvent* event) {
    const std::optional<PaletteDrag> drag = PaletteDrag::Decode(*event->mimeData());
    if (!drag) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    Drop(*drag, event->position().toPoint());
}

} // namespace zel
