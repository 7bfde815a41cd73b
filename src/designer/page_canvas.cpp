#include "designer/page_canvas.h"

#include "designer/command_registry.h"
#include "designer/dialogs.h"
#include "designer/handler_guard.h"
#include "designer/palette_drag.h"
#include "designer/pictures.h"
#include "designer/placing.h"
#include "editing/clipboard_edits.h"
#include "editing/page_document.h"
#include "editing/palette_rules.h"
#include "editing/selection_edits.h"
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
    setAccessibleName(QStringLiteral("Page"));
    setFixedSize(kWidth, kHeight);
    setAcceptDrops(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    FollowDocument();
}

void PageCanvas::SetDocument(PageDocument& document) {
    if (&document == mDocument)
        return;
    for (const QMetaObject::Connection& link : std::as_const(mDocumentLinks))
        disconnect(link);
    mDocumentLinks.clear();
    mDocument = &document;
    FollowDocument();
    Invalidate();
}

void PageCanvas::FollowDocument() {
    const Page& page = mDocument->CurrentPage();
    const auto link = [this](auto&&... arguments) {
        mDocumentLinks.append(connect(std::forward<decltype(arguments)>(arguments)...));
    };
    link(&page, &Page::ElementChanged, this, &PageCanvas::InvalidateElement);
    for (auto signal : {&Page::ElementAdded, &Page::ElementRemoved})
        link(&page, signal, this, &PageCanvas::Invalidate);
    link(&page, &Page::OrderChanged, this, &PageCanvas::Invalidate);
    link(&page, &Page::Cleared, this, &PageCanvas::Invalidate);
    link(&mDocument->Selected(), &Selection::Changed, this, &PageCanvas::Invalidate);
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
    return band.isEmpty() ? QRect() : Mapping().ToWidget(band).adjusted(-2, -2, 2, 2);
}

void PageCanvas::FollowView() {
    setFixedSize(Mapping().ToWidget(QSize(kWidth, kHeight)));
    mScreen = QImage();
    update();
}

QList<SnapGuide> PageCanvas::Guides() const {
    return mDropGuides.isEmpty() ? mTool->Guides() : mDropGuides;
}

QPoint PageCanvas::PagePixel(QPointF widget) const {
    return Mapping().ToPage(WidgetPixel(widget));
}

void PageCanvas::Invalidate() {
    mValid = false;
    mElementsValid = false;
    mShownBoxes.clear();
    mScreenStale = rect();
    update();
}

QRect PageCanvas::ShownBox(const Element& element) const {
    // An element draws within its box only; a page pixel of margin keeps that true whatever the
    // marks do.
    return Mapping().ToWidget(element.Box().adjusted(-1, -1, 1, 1));
}

void PageCanvas::InvalidateElement(const QString& name) {
    mValid = false;
    mElementsValid = false;
    const Element* element = mDocument->CurrentPage().Find(name);
    const auto shown = mShownBoxes.constFind(name);
    // Boxes not known yet (nothing painted since the last full redraw): draw everything.
    if (!element || mShownBoxes.isEmpty() || shown == mShownBoxes.constEnd()) {
        Invalidate();
        return;
    }
    const QRect now = ShownBox(*element);
    const QRect changed = *shown | now;
    mScreenStale += changed;
    update(changed);
    mShownBoxes[name] = now;
}

QRect PageCanvas::GuideRect(const SnapGuide& guide) const {
    const int zoom = mView.Zoom();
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
    update(changed);
}

const QImage& PageCanvas::Picture() const {
    if (!mValid) {
        mPicture = CanvasPicture(*mDocument);
        mValid = true;
    }
    return mPicture;
}

const QImage& PageCanvas::ElementsPicture() const {
    if (!mElementsValid) {
        mElements = CanvasElementsPicture(*mDocument);
        mElementsValid = true;
    }
    return mElements;
}

const QImage& PageCanvas::Screen(const QRegion& exposed) {
    // In screen pixels, so a fractional scale of the screen still enlarges straight from the page.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (mScreen.size() != pixels || mScreen.devicePixelRatio() != ratio) {
        mScreen = QImage(pixels, QImage::Format_RGB32);
        mScreen.setDevicePixelRatio(ratio);
        mScreenStale = rect();
    }
    const QRegion due = mScreenStale & exposed;
    if (due.isEmpty())
        return mScreen;
    QPainter painter(&mScreen);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRegion(due);
    if (mView.GridOnScreen()) {
        // The grid lies on the white page, beneath the elements: laid over them it would run
        // through digits and across reversed fields. The frame and the white page are plain
        // fills, so the elements are drawn once, in their own layer, not again in the picture.
        painter.fillRect(Mapping().ToWidget(QRect(0, 0, kCanvasWidth, kCanvasHeight)),
                         QColor::fromRgb(kCanvasFrameColour));
        painter.fillRect(Mapping().ToWidget(QRect(0, 0, kPageWidth, kPageHeight)),
                         QColor::fromRgb(kWhite));
        PaintGrid(painter, due.boundingRect());
        const QImage& elements = ElementsPicture();
        painter.drawImage(QRect(QPoint(0, 0), Mapping().ToWidget(elements.size())), elements);
    } else {
        const QImage& picture = Picture();
        // The whole picture, enlarged pixel for pixel; the painter only works on the due part.
        painter.drawImage(QRect(QPoint(0, 0), Mapping().ToWidget(picture.size())), picture);
    }
    mScreenStale -= due;
    return mScreen;
}

void PageCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool drawable = mView.GridOnScreen() ? !ElementsPicture().isNull() : !Picture().isNull();
    if (drawable) {
        const QImage& screen = Screen(event->region());
        const qreal ratio = screen.devicePixelRatio();
        const QRectF exposed(event->rect());
        painter.drawImage(exposed, screen,
                          QRectF(exposed.topLeft() * ratio, exposed.size() * ratio));
    } else {
        painter.fillRect(rect(), palette().color(QPalette::Mid));
        PaintGrid(painter, event->rect());
    }
    PaintGuides(painter);
    PaintBand(painter);
    if (mShownBoxes.isEmpty()) {
        for (const Element& element : mDocument->CurrentPage().Elements())
            mShownBoxes.insert(element.name, ShownBox(element));
    }
}

bool PageCanvas::PaintGrid(QPainter& painter, const QRect& exposed) const {
    // One-pixel filled rectangles, not stroked lines: the same hard lines at a third of the cost.
    const QRect page = Mapping().ToWidget(QRect(0, 0, kPageWidth, kPageHeight));
    const int step = mView.GridSpacing() * mView.Zoom();
    if (!mView.GridOnScreen())
        return false;
    // A mid blue that reads on the white page and in the gaps of black fields.
    const QColor grid(40, 140, 230);
    const QRect area = exposed & page;
    for (int x = (area.left() / step) * step; x <= area.right(); x += step)
        painter.fillRect(x, area.top(), 1, area.height(), grid);
    for (int y = (area.top() / step) * step; y <= area.bottom(); y += step)
        painter.fillRect(area.left(), y, area.width(), 1, grid);
    return true;
}

void PageCanvas::PaintGuides(QPainter& painter) const {
    const int zoom = mView.Zoom();
    const QRect page = Mapping().ToWidget(QRect(0, 0, kPageWidth, kPageHeight));
    const QColor guide(255, 0, 160);
    for (const SnapGuide& line : Guides()) {
        // A centre line between two pixels lands on the screen pixel at its left (top).
        const int at = static_cast<int>(std::floor(line.at * zoom));
        const int from = line.from * zoom;
        const int length = std::max(1, (line.to - line.from) * zoom);
        if (line.orientation == Qt::Vertical)
            painter.fillRect(std::min(at, page.right()), from, 1, length, guide);
        else
            painter.fillRect(from, std::min(at, page.bottom()), length, 1, guide);
    }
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

void PageCanvas::contextMenuEvent(QContextMenuEvent* event) {
    switch (mTool->ContextClick(Mapping().ToPage(event->pos()))) {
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
    mCommands->AddToMenu(mElementMenu, {Command::Undo, Command::Redo});
    mElementMenu->addSeparator();
    mCommands->AddToMenu(mElementMenu, {Command::Delete});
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
    // Every key of the canvas runs its command's action, Tab included, which would otherwise move
    // the focus on; the action hands the key to the tool.
    if (event->type() == QEvent::KeyPress && mCommands) {
        const QKeyCombination key = static_cast<QKeyEvent*>(event)->keyCombination();
        if (QAction* action = mCommands->ActionForKey(KeyScope::Canvas, key)) {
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
    SelectMoveTool::KeyOutcome outcome;
    Guarded([&] { outcome = mTool->Key(key); });
    CarryOut(outcome.forWindow);
    return outcome.taken;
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
    case CanvasKey::DuplicateLabel:
        return Guarded([this] { DuplicateSelectedLabel(); });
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
        QToolTip::showText(mapToGlobal(at), QString::fromLatin1(kNoElementsToPaste), this);
    }
}

void PageCanvas::DuplicateSelectedLabel() {
    const QString refusal = zel::DuplicateSelectedLabel(*mDocument, tr("Duplicate"));
    if (!refusal.isEmpty())
        mDialogs.Refuse(window(), refusal);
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
    request.box.rect = QRect(Mapping().ToPage(pos) - drag.grab, drag.size);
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
