#include "designer/page_canvas.h"

#include "designer/command_registry.h"
#include "designer/dialogs.h"
#include "designer/dropped_links.h"
#include "designer/handler_guard.h"
#include "designer/palette_drag.h"
#include "designer/pictures.h"
#include "designer/placing.h"
#include "editing/clipboard_edits.h"
#include "editing/label_edits.h"
#include "editing/page_document.h"
#include "editing/palette_rules.h"
#include "editing/selection_edits.h"
#include "editing/selection_outline.h"
#include "model/page.h"
#include "render/display_colours.h"
#include "render/page_renderer.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>
#include <QUndoStack>
#include <cmath>
#include <utility>

namespace zel {

namespace {

// The widget pixel the pointer is on, not the nearest pixel corner: at 4x a point at 3.6 is in
// page pixel 0.
QPoint WidgetPixel(QPointF widget) {
    return {static_cast<int>(std::floor(widget.x())), static_cast<int>(std::floor(widget.y()))};
}

} // namespace

PageCanvas::PageCanvas(PageDocument& document, Dialogs& dialogs, const CanvasView& view,
                       QWidget* parent)
    : QWidget(parent), GuardedHandlers(dialogs, *this), mDocument(&document), mDialogs(dialogs),
      mView(view) {
    setObjectName(QStringLiteral("pageCanvas"));
    setAccessibleName(tr("Page"));
    setFixedSize(kWidth, kHeight);
    setAcceptDrops(true);
    setMouseTracking(true);
    // Tab comes to the canvas too, and an empty page takes the keyboard (to paste, say).
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FollowDocument();
}

void PageCanvas::SetDocument(PageDocument& document) {
    if (&document == mDocument)
        return;
    DropLinks(mDocumentLinks);
    mDocument = &document;
    FollowDocument();
    emit DocumentChanged();
}

void PageCanvas::FollowDocument() {
    const Page& page = mDocument->CurrentPage();
    const auto link = [this](auto&&... arguments) {
        mDocumentLinks.append(connect(std::forward<decltype(arguments)>(arguments)...));
    };
    // A drag step changes each dragged element alone: only that one is looked at again.
    link(&page, &Page::ElementChanged, this, &PageCanvas::FollowElement);
    for (auto signal : {&Page::ElementAdded, &Page::ElementRemoved})
        link(&page, signal, this, &PageCanvas::FollowPage);
    link(&page, &Page::OrderChanged, this, &PageCanvas::FollowPage);
    link(&page, &Page::Cleared, this, &PageCanvas::FollowPage);
    link(&mDocument->Selected(), &Selection::Changed, this, &PageCanvas::FollowPage);
    FollowPage();
    link(&mDocument->Selected(), &Selection::Changed, this, &PageCanvas::FollowSelection);
    for (auto signal : {&Page::ElementAdded, &Page::ElementRemoved})
        link(&page, signal, this, &PageCanvas::FollowSelection);
    link(&page, &Page::Cleared, this, &PageCanvas::FollowSelection);
    FollowSelection();
    // After placing, the Delete and arrow keys act on the new element at once.
    link(mDocument, &PageDocument::ElementPlaced, this, [this] { setFocus(); });

    // The tool's gesture state belongs to one page: another page gets a new, idle tool.
    mTool = std::make_unique<SelectMoveTool>(*mDocument, mView);
    connect(mTool.get(), &SelectMoveTool::PointerPositionChanged, this,
            &PageCanvas::PointerPositionChanged);
    connect(mTool.get(), &SelectMoveTool::ResizeCornerHovered, this, [this](bool hovered) {
        if (hovered)
            setCursor(Qt::SizeAllCursor);
        else
            unsetCursor();
    });
    connect(mTool.get(), &SelectMoveTool::GesturePointerChanged, this,
            [this](PointerShape shape) { mAppPointer.Show(shape); });
    connect(mTool.get(), &SelectMoveTool::GuidesChanged, this, &PageCanvas::InvalidateGuides);
    connect(mTool.get(), &SelectMoveTool::BandChanged, this,
            [this](const QRect& previous, const QRect& current) {
                update(BandRect(previous) | BandRect(current));
            });
}

QRect PageCanvas::BandRect(const QRect& band) const {
    // The band's outline runs along the outside of its pixels; a pixel of margin covers it.
    return band.isEmpty() ? QRect() : ToWidget(Mapping().ToWidget(band).adjusted(-2, -2, 2, 2));
}

CanvasMapping PageCanvas::Mapping() const {
    return CanvasMapping(DeviceScale(mView.Zoom(), devicePixelRatioF()));
}

QRect PageCanvas::ToWidget(const QRect& device) const {
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1 || device.isEmpty())
        return device;
    // A pixel more each side: the canvas' device pixels need not start on a whole widget pixel.
    return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio)
        .toAlignedRect()
        .adjusted(-1, -1, 1, 1);
}

QRect PageCanvas::WidgetBox(const QRect& pageBox) const {
    return ToWidget(Mapping().ToWidget(pageBox));
}

QRect PageCanvas::ToDevice(const QRect& widget) const {
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1)
        return widget;
    return QRectF(QPointF(widget.topLeft()) * ratio, QSizeF(widget.size()) * ratio).toAlignedRect();
}

QPoint PageCanvas::ToDevice(QPoint widget) const {
    return WidgetPixel(QPointF(widget) * devicePixelRatioF());
}

QSize PageCanvas::DeviceSize() const {
    return Mapping().ToWidget(QSize(kWidth, kHeight));
}

void PageCanvas::FollowView() {
    setFixedSize(CanvasSizeAt(QSize(kWidth, kHeight), mView.Zoom(), devicePixelRatioF()));
    update();
}

QList<SnapGuide> PageCanvas::Guides() const {
    return mDropGuides.isEmpty() ? mTool->Guides() : mDropGuides;
}

QPoint PageCanvas::PagePixel(QPointF widget) const {
    return Mapping().ToPage(WidgetPixel(widget * devicePixelRatioF()));
}

void PageCanvas::FollowPage() {
    Repaint(mKept.Follow(mDocument->CurrentPage(), MarksOf(mDocument->Selected())));
}

void PageCanvas::FollowElement(const QString& name) {
    const Element* element = mDocument->CurrentPage().Find(name);
    if (!element || !mKept.Keeps(name))
        return FollowPage();
    Repaint(mKept.FollowElement(*element, MarkOf(mDocument->Selected(), name)));
}

void PageCanvas::Repaint(const QList<QRect>& changed) {
    // A selected element's outline reaches a few screen pixels past its box.
    const int reach = kSelectionOutlineReach;
    for (const QRect& box : changed)
        update(ToWidget(Mapping().ToWidget(box).adjusted(-reach, -reach, reach, reach)));
}

QRect PageCanvas::GuideRect(const SnapGuide& guide) const {
    const int zoom = Mapping().Scale();
    const int at = static_cast<int>(std::floor(guide.at * zoom));
    // The line's place and the pixels next to it, whatever rounding puts it on.
    if (guide.orientation == Qt::Vertical)
        return QRect(at - 1, guide.from * zoom, 3, (guide.to - guide.from) * zoom + 1);
    return QRect(guide.from * zoom, at - 1, (guide.to - guide.from) * zoom + 1, 3);
}

void PageCanvas::InvalidateGuides() {
    QRegion changed;
    for (const SnapGuide& guide : mShownGuides)
        changed += GuideRect(guide);
    mShownGuides = Guides();
    for (const SnapGuide& guide : mShownGuides)
        changed += GuideRect(guide);
    for (const QRect& rect : changed)
        update(ToWidget(rect));
}

void PageCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Everything is drawn in device pixels, whole ones per page pixel.
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1)
        painter.scale(1 / ratio, 1 / ratio);
    EnlargedCanvas screen(mKept.Picture(), Mapping().Scale());
    // The grid lies on the white page, beneath the elements: laid over them it would run through
    // digits and across reversed fields. A mid blue that reads on the white page and in the gaps
    // of black fields.
    if (mView.GridOnScreen())
        screen.SetGrid(mKept.PictureOver(qRgb(40, 140, 230)),
                       mView.GridSpacing() * Mapping().Scale());
    // The guides, then the selected elements' outlines over them: over the page, never in its
    // picture, so the page bitmap and the marks inside pictures stay as they are.
    QList<ScreenFill> fills = GuideFills();
    fills += SelectionOutlineFills();
    screen.SetFills(std::move(fills));
    // One exposed rectangle at a time.
    for (const QRect& exposed : event->region())
        screen.Paint(painter, ToDevice(exposed), mBand);
    painter.setClipping(false);
    PaintBand(painter);
}

QList<ScreenFill> PageCanvas::GuideFills() const {
    const int zoom = Mapping().Scale();
    const QRect page = Mapping().ToWidget(QRect(0, 0, kPageWidth, kPageHeight));
    const QRgb guide = qRgb(255, 0, 160);
    QList<ScreenFill> fills;
    for (const SnapGuide& line : Guides()) {
        // A centre line between two pixels lands on the screen pixel at its left (top).
        const int at = static_cast<int>(std::floor(line.at * zoom));
        const int from = line.from * zoom;
        const int length = std::max(1, (line.to - line.from) * zoom);
        if (line.orientation == Qt::Vertical)
            fills.append({QRect(std::min(at, page.right()), from, 1, length), guide});
        else
            fills.append({QRect(from, std::min(at, page.bottom()), length, 1), guide});
    }
    return fills;
}

QList<ScreenFill> PageCanvas::SelectionOutlineFills() const {
    QList<ScreenFill> fills;
    for (const SelectionOutline& outline : SelectionOutlines(
             mDocument->CurrentPage(), mDocument->Selected(), Mapping(), DeviceSize())) {
        for (const QRect& piece : OutlinePieces(outline))
            fills.append({piece, kSelectionOutlineColour});
    }
    return fills;
}

void PageCanvas::PaintBand(QPainter& painter) const {
    const QRect band = mTool->Band();
    if (band.isEmpty())
        return;
    // A dashed outline just outside the band's pixels, over a faint fill, readable on white and
    // on black fields alike.
    const QRect shown = Mapping().ToWidget(band);
    painter.fillRect(shown, QColor(0, 120, 215, 40));
    QPen pen(QColor(0, 90, 200));
    pen.setStyle(Qt::DashLine);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(shown.adjusted(-1, -1, 0, 0));
}

void PageCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint page = PagePixel(event->position());
    Guarded([&] { mTool->Press(event->button(), page, event->modifiers()); });
}

void PageCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint page = PagePixel(event->position());
    Guarded([&] { mTool->Move(page, event->modifiers()); });
}

void PageCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint page = PagePixel(event->position());
    Guarded([&] { mTool->Release(event->button(), page); });
}

void PageCanvas::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    mTool->Leave();
}

void PageCanvas::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        Guarded([&] {
            mTool->EnterByKey(event->reason() == Qt::BacktabFocusReason);
            ShowKeyboardPlace();
        });
}

void PageCanvas::ShowMenuByKey() {
    // The selected element's menu beside it, else the page's at the top left of what shows.
    const Element* element = mDocument->CurrentPage().Find(mDocument->Selected().Current());
    const QRect shown = visibleRegion().boundingRect();
    if (!element) {
        if (!mCanvasMenu)
            BuildCanvasMenu();
        mCanvasMenu->popup(mapToGlobal(shown.topLeft() + QPoint(8, 8)));
        return;
    }
    const QRect box = WidgetBox(element->Box()) & shown;
    if (!mElementMenu)
        BuildElementMenu();
    mElementMenu->popup(mapToGlobal(box.isEmpty() ? shown.topLeft() : box.center()));
}

void PageCanvas::contextMenuEvent(QContextMenuEvent* event) {
    // The keyboard's menu is the selected element's, wherever the pointer is.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        if (!mTool->Busy())
            Guarded([this] { ShowMenuByKey(); });
        return;
    }
    switch (mTool->ContextClick(Mapping().ToPage(ToDevice(event->pos())))) {
    case SelectMoveTool::ContextMenu::Element:
        if (!mElementMenu)
            BuildElementMenu();
        mElementMenu->popup(event->globalPos());
        break;
    case SelectMoveTool::ContextMenu::Canvas:
        if (!mCanvasMenu)
            BuildCanvasMenu();
        mCanvasMenu->popup(event->globalPos());
        break;
    case SelectMoveTool::ContextMenu::None:
        break;
    }
}

void PageCanvas::BindCommands(const CommandRegistry& commands) {
    mCommands = &commands;
    // The canvas' keys reach their actions through the canvas (see event()); each hands its key
    // to the tool, as a menu entry of the same command hands the command's first key.
    for (const CommandEntry& entry : kCommands) {
        if (entry.scope != KeyScope::Canvas)
            continue;
        QAction* action = commands.Action(entry.command);
        connect(action, &QAction::triggered, this, [this, action] {
            const QKeyCombination key = mKeyInHand.value_or(action->shortcut()[0]);
            mKeyTaken = TakeKey(key);
        });
    }
    const auto bind = [this, &commands](Command command, void (PageCanvas::*run)()) {
        connect(commands.Action(command), &QAction::triggered, this,
                [this, run] { Guarded([this, run] { (this->*run)(); }); });
    };
    bind(Command::BringToFront, &PageCanvas::BringSelectedToFront);
    FollowSelection();
    bind(Command::SendToBack, &PageCanvas::SendSelectedToBack);
}

void PageCanvas::BuildCanvasMenu() {
    mCanvasMenu = new QMenu(this);
    mCanvasMenu->setObjectName(QStringLiteral("canvasMenu"));
    mCommands->AddToMenu(mCanvasMenu, {Command::Paste, Command::Undo, Command::Redo});
    mCanvasMenu->addSeparator();
    mCommands->AddToMenu(mCanvasMenu, {Command::Grid});
    mCanvasMenu->addSeparator();
    mCommands->AddToMenu(mCanvasMenu,
                         {Command::ZoomIn, Command::ZoomOut, Command::ZoomReset, Command::ZoomFit});
    mCanvasMenu->addSeparator();
    mCommands->AddToMenu(mCanvasMenu, {Command::ShowKeys});
}

void PageCanvas::BuildElementMenu() {
    mElementMenu = new QMenu(this);
    mElementMenu->setObjectName(QStringLiteral("elementMenu"));
    // A disabled entry tells why in its tip.
    mElementMenu->setToolTipsVisible(true);
    mCommands->AddToMenu(mElementMenu, {Command::Undo, Command::Redo});
    mElementMenu->addSeparator();
    mCommands->AddToMenu(mElementMenu,
                         {Command::Cut, Command::Copy, Command::Paste, Command::Duplicate});
    mElementMenu->addSeparator();
    mCommands->AddToMenu(mElementMenu, {Command::EditLabel, Command::Delete});
    mElementMenu->addSeparator()->setObjectName(QStringLiteral("elementMenuSeparator"));
    mCommands->AddToMenu(mElementMenu, {Command::BringToFront, Command::SendToBack});
    mElementMenu->addSeparator();
    QMenu* arrange = mElementMenu->addMenu(tr("Arrange"));
    arrange->setObjectName(QStringLiteral("arrangeMenu"));
    mCommands->AddToMenu(arrange, {Command::AlignLeft, Command::AlignRight, Command::AlignTop,
                                   Command::AlignBottom, Command::AlignHorizontalCentres,
                                   Command::AlignVerticalCentres});
    // Aligning and distributing apart.
    arrange->addSeparator();
    mCommands->AddToMenu(arrange, {Command::DistributeHorizontally, Command::DistributeVertically});
    mCommands->AddToMenu(mElementMenu, {Command::ShowKeys});
}

bool PageCanvas::event(QEvent* event) {
    // On a screen of another scale the page pixels take another number of device pixels.
    if (event->type() == QEvent::ScreenChangeInternal)
        FollowView();
    // Every key of the canvas runs its command's action, Tab included, which would otherwise move
    // the focus on; the action hands the key to the tool.
    if (event->type() == QEvent::KeyPress && mCommands) {
        const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
        if (QAction* action = mCommands->ActionForKey(KeyScope::Canvas, key)) {
            // A command not offered now says why, where the pointer position is shown.
            if (!action->isEnabled()) {
                if (!action->statusTip().isEmpty() && !mTool->Busy())
                    emit Note(action->statusTip());
                return true;
            }
            mKeyInHand = key;
            mKeyTaken = false;
            action->trigger();
            mKeyInHand.reset();
            if (mKeyTaken)
                return true;
        }
    }
    return QWidget::event(event);
}

bool PageCanvas::TakeKey(QKeyCombination key) {
    const auto place = [this] {
        const Element* element = mDocument->CurrentPage().Find(mDocument->Selected().Current());
        return element ? std::pair(element->name, element->Box()) : std::pair(QString(), QRect());
    };
    const auto before = place();
    SelectMoveTool::KeyOutcome outcome;
    Guarded([&] { outcome = mTool->Key(key); });
    CarryOut(outcome.forWindow);
    if (outcome.taken && place() != before)
        ShowKeyboardPlace();
    return outcome.taken;
}

void PageCanvas::ShowKeyboardPlace() {
    if (const Element* element = mDocument->CurrentPage().Find(mDocument->Selected().Current()))
        emit KeyboardPlaceChanged(WidgetBox(element->Box()));
}

void PageCanvas::CarryOut(CanvasKey command) {
    switch (command) {
    case CanvasKey::Delete:
        return Guarded([this] { DeleteSelected(); });
    case CanvasKey::Copy:
        return Guarded([this] { CopySelected(); });
    case CanvasKey::Cut:
        return Guarded([this] { CutSelected(); });
    case CanvasKey::Paste:
        return Guarded([this] { Paste(); });
    case CanvasKey::Duplicate:
        return Guarded([this] { DuplicateSelected(); });
    case CanvasKey::EditLabel:
        return Guarded([this] { EditSelectedLabel(); });
    case CanvasKey::Menu:
        return Guarded([this] { ShowMenuByKey(); });
    default:
        return;
    }
}

void PageCanvas::CopySelected() {
    const QByteArray json = SelectedElementJson(*mDocument);
    if (!json.isEmpty())
        QGuiApplication::clipboard()->setText(QString::fromUtf8(json));
}

void PageCanvas::CutSelected() {
    if (mDocument->Selected().IsEmpty())
        return;
    CopySelected();
    // No question as for "Delete": a cut is kept on the clipboard and can be undone.
    RemoveSelected(*mDocument, tr("Cut"));
}

void PageCanvas::Paste() {
    const QByteArray text = QGuiApplication::clipboard()->text().toUtf8();
    const PasteOutcome outcome = PasteElementJson(*mDocument, text, FreeTextMeasure(), tr("Paste"));
    if (outcome.result == PasteOutcome::Result::Refused)
        mDialogs.Refuse(window(), outcome.message);
    // Other text is no mistake worth a box: a note at the pointer, or at the page in view.
    if (outcome.result == PasteOutcome::Result::NotElements) {
        const QPoint pointer = mapFromGlobal(QCursor::pos());
        const QRect shown = visibleRegion().boundingRect();
        const QPoint at = shown.contains(pointer) ? pointer : shown.topLeft() + QPoint(8, 8);
        QToolTip::showText(mapToGlobal(at), tr(kNoElementsToPaste), this);
    }
}

void PageCanvas::DuplicateSelected() {
    // Offered only when it can run (see FollowSelection); a refusal is said where the key's is.
    const QString refusal = zel::DuplicateSelected(*mDocument, tr("Duplicate"));
    if (!refusal.isEmpty())
        emit Note(refusal);
}

void PageCanvas::EditSelectedLabel() {
    const QString name = LabelToEdit(*mDocument);
    if (name.isEmpty())
        return;
    const QString text = mDialogs.InputText(
        window(), tr("Free text label"), tr("Please input here the text caption"),
        QString::fromUtf8(TextOf(*mDocument->CurrentPage().Find(name))));
    // Cancelled, or the same text: nothing changes.
    if (text.isEmpty() || !mDocument->CurrentPage().Find(name))
        return;
    LabelChange change;
    change.text = text.toUtf8();
    const QString refusal = ChangeSelectedLabels(*mDocument, change, FreeTextMeasure(), tr("Text"));
    if (!refusal.isEmpty())
        mDialogs.Refuse(window(), refusal);
}

void PageCanvas::FollowSelection() {
    if (!mCommands)
        return;
    // Duplicate and "Edit text…" are offered only when they can run; their keys say why not.
    const auto offer = [](QAction* action, const QString& refusal) {
        action->setEnabled(refusal.isEmpty());
        action->setStatusTip(refusal);
        action->setToolTip(refusal.isEmpty() ? action->text() : refusal);
    };
    offer(mCommands->Action(Command::Duplicate), DuplicateRefusal(*mDocument));
    offer(mCommands->Action(Command::EditLabel),
          LabelToEdit(*mDocument).isEmpty() ? tr("Select one free text label to change its text.")
                                            : QString());
}

void PageCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double-click on the free text label the first click selected changes its text; anywhere
    // else it is a press like any other.
    const QString label = LabelToEdit(*mDocument);
    const Element* element = label.isEmpty() ? nullptr : mDocument->CurrentPage().Find(label);
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && element &&
        element->Box().contains(PagePixel(event->position())) && !mTool->Busy()) {
        Guarded([this] { EditSelectedLabel(); });
        return;
    }
    mousePressEvent(event);
}

void PageCanvas::DeleteSelected() {
    // One question for all of them, and one step.
    if (!mDialogs.Ask(window(), DeleteQuestion(int(mDocument->Selected().Count()))))
        return;
    RemoveSelected(*mDocument, tr("Delete"));
}

void PageCanvas::BringSelectedToFront() {
    zel::BringSelectedToFront(*mDocument, tr("Bring to front"));
}

void PageCanvas::SendSelectedToBack() {
    zel::SendSelectedToBack(*mDocument, tr("Send to back"));
}

QPoint PageCanvas::DropCorner(const PaletteDrag& drag, QPoint pos, Qt::KeyboardModifiers modifiers,
                              QList<SnapGuide>* guides) const {
    SnapRequest request;
    request.box.rect = QRect(Mapping().ToPage(ToDevice(pos)) - drag.grab, drag.size);
    request.others = SnapTargets(mDocument->CurrentPage().Elements());
    request.view = mView.Settings();
    request.suspended = modifiers.testFlag(Qt::ControlModifier);
    SnapResult snapped = Snap(request);
    if (guides)
        *guides = std::move(snapped.guides);
    return snapped.rect.topLeft();
}

bool PageCanvas::DragOver(const PaletteDrag& drag, QPoint pos, Qt::KeyboardModifiers modifiers) {
    QList<SnapGuide> guides;
    const QPoint corner = DropCorner(drag, pos, modifiers, &guides);
    if (guides != mDropGuides) {
        mDropGuides = guides;
        InvalidateGuides();
    }
    // Where the element's top-left corner would land, even off the page.
    emit PointerPositionChanged(QString::number(corner.x()), QString::number(corner.y()));
    return AcceptsDrop(drag.kind, drag.size, corner);
}

void PageCanvas::DragLeft() {
    if (!mDropGuides.isEmpty()) {
        mDropGuides.clear();
        InvalidateGuides();
    }
}

void PageCanvas::Drop(const PaletteDrag& drag, QPoint pos, Qt::KeyboardModifiers modifiers) {
    DragLeft();
    PlacementRequest request;
    request.paletteName = drag.paletteName;
    request.path = PlacementPath::Drop;
    const QPoint corner = DropCorner(drag, pos, modifiers, nullptr);
    request.left = corner.x();
    request.top = corner.y();
    Guarded([&] { PlaceFromPalette(*mDocument, mDialogs, window(), request); });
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
        Guarded(
            [&] { accept = DragOver(*drag, WidgetPixel(event->position()), event->modifiers()); });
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
    Drop(*drag, WidgetPixel(event->position()), event->modifiers());
}

void PageCanvas::dragLeaveEvent(QDragLeaveEvent* event) {
    QWidget::dragLeaveEvent(event);
    DragLeft();
}

} // namespace zel
