#include "editing/select_move_tool.h"

#include "editing/page_change_command.h"
#include "editing/page_document.h"
#include "editing/selection_cycle.h"
#include "editing/selection_edits.h"
#include "model/catalogue.h"
#include "model/page.h"

#include <algorithm>
#include <utility>

namespace zel {

namespace {

// Where the pointer is, in the pixels of what it is on: an element's own pixels, or page pixels
// over free canvas (the element is then null).
struct PointerTarget {
    const Element* element = nullptr;
    QPoint own;
};

PointerTarget TargetAt(const Element* element, QPoint page) {
    if (!element) {
        return {nullptr, page};
    }
    return {element, page - QPoint(element->left, element->top)};
}

} // namespace

SelectMoveTool::SelectMoveTool(PageDocument& document, const CanvasView& view, QObject* parent)
    : QObject(parent), mDocument(document), mView(view) {}

void SelectMoveTool::Press(Qt::MouseButton button, QPoint page, Qt::KeyboardModifiers modifiers) {
    const Element* element = ElementAt(mDocument.CurrentPage(), page);
    if (mMode == Mode::Idle) {
        mMode = Mode::Holding;
        mPointerHolder = element ? element->name : QString();
    }
    // Presses of other buttons leave everything, the selection included.
    if (button != Qt::LeftButton || mMode != Mode::Holding) {
        return;
    }
    const Selection& selection = mDocument.Selected();
    const bool adding = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (!element) {
        // Free canvas: a rubber band once the pointer moves; a click alone keeps the selection.
        mMode = Mode::Banding;
        mBandStart = page;
        mBandBase = adding ? selection.Names() : QStringList();
        return;
    }
    const QString name = element->name;
    if (adding) {
        mDocument.ToggleSelected(name);
        return;
    }
    const Gesture gesture = GestureForPress(*element, TargetAt(element, page).own);
    // Every gesture steps from where it started, so a press that came without a pointer move
    // before it (a tap, a click into a window just raised) does not make the element jump.
    mPressPointer = page;
    mPressed = name;
    mDragged.clear();
    if (selection.Contains(name) && selection.Count() > 1 && gesture != Gesture::Resizing) {
        // A selected element takes the whole selection along; it becomes the current one.
        mMode = Mode::MovingGroup;
        for (const QString& member : selection.Names()) {
            const Element* box = mDocument.CurrentPage().Find(member);
            if (box && IsMovable(*box)) {
                mDragged.append({member, MovableBoxOf(*box)});
            }
        }
        mGroupMoved = false;
        mDocument.BeginGesture();
        mDocument.AddToSelection(name);
        return;
    }
    if (gesture != Gesture::None) {
        mMode = gesture == Gesture::Resizing ? Mode::Resizing : Mode::Moving;
        mDragged.append({name, MovableBoxOf(*element)});
        if (mMode == Mode::Resizing) {
            ShowGesturePointer(PointerShape::SizeAll);
        }
        mDocument.BeginGesture();
    }
    if (selection.Contains(name) && selection.Count() > 1) {
        // The resize corner of a selected map resizes it alone and keeps the selection.
        mDocument.AddToSelection(name);
    } else {
        mDocument.Select(name);
    }
}

void SelectMoveTool::Move(QPoint page, Qt::KeyboardModifiers modifiers) {
    const Page& current = mDocument.CurrentPage();
    const Element* under = ElementAt(current, page);
    const Element* selected = mDocument.Selected().CurrentElement();
    // The resize corner shows over the selected map or thermal assistant itself only.
    ShowResizeCorner(mMode != Mode::Banding && selected && under == selected &&
                     InResizeCorner(*selected, TargetAt(under, page).own));

    if (mMode == Mode::Banding) {
        emit PointerPositionChanged(PointerPositionText(page.x(), kPageWidth),
                                    PointerPositionText(page.y(), kPageHeight));
        BandStep(page);
        return;
    }
    // While a button is held the element that took the press keeps the pointer, even off it.
    PointerTarget target = TargetAt(under, page);
    if (mMode != Mode::Idle) {
        target = TargetAt(mPointerHolder.isEmpty() ? nullptr : current.Find(mPointerHolder), page);
    }
    // Fields that cannot move take no pointer moves at all, not even for the position display,
    // unless they are pressed to drag the selection they belong to.
    const bool draggingGroup = mMode == Mode::MovingGroup && !mDragged.isEmpty();
    if (target.element && !IsMovable(*target.element) && !draggingGroup) {
        return;
    }
    emit PointerPositionChanged(PointerPositionText(target.own.x(), kPageWidth),
                                PointerPositionText(target.own.y(), kPageHeight));

    const bool suspended = modifiers.testFlag(Qt::ControlModifier);
    switch (mMode) {
    case Mode::MovingGroup:
        GroupStep(page - mPressPointer, suspended);
        return;
    case Mode::Moving:
        GestureStep(page - mPressPointer, suspended);
        return;
    case Mode::Resizing:
        GestureStep(page - mPressPointer, suspended);
        mDocument.MarkUnsavedDuringGesture();
        return;
    case Mode::Idle:
    case Mode::Holding:
    case Mode::Banding:
        return;
    }
}

void SelectMoveTool::GroupStep(QPoint travel, bool suspended) {
    Page& page = mDocument.GesturePage();
    GroupMoveRequest request;
    for (const Dragged& dragged : std::as_const(mDragged)) {
        request.members.append(dragged.start);
    }
    request.travel = travel;
    for (const Element& element : page.Elements()) {
        const bool dragged = std::any_of(mDragged.cbegin(), mDragged.cend(),
                                         [&](const Dragged& d) { return d.name == element.name; });
        if (!dragged) {
            request.others.append(element.Box());
        }
    }
    request.view = mView.Settings();
    request.suspended = suspended;
    const GroupMoveResult result = GroupMoveStep(request);
    mGroupMoved = mGroupMoved || !travel.isNull();
    for (const Dragged& dragged : std::as_const(mDragged)) {
        const QPoint to = dragged.start.rect.topLeft() + result.travel;
        page.MoveTo(dragged.name, to.x(), to.y());
    }
    ShowGesturePointer(result.pointer);
    ShowGuides(result.guides);
}

void SelectMoveTool::BandStep(QPoint page) {
    if (mBand.isEmpty() && page == mBandStart) {
        return;
    }
    const QRect band = RubberBandRect(mBandStart, page);
    ShowBand(band);
    QStringList names = mBandBase;
    QString current = mDocument.Selected().Current();
    for (const QString& hit : RubberBandHits(mDocument.CurrentPage().Elements(), band)) {
        if (!names.contains(hit)) {
            names.append(hit);
            // The topmost element touched is the one the panel shows.
            current = hit;
        }
    }
    if (!names.contains(current)) {
        current = names.isEmpty() ? QString() : names.last();
    }
    mDocument.SetSelection(names, current);
}

void SelectMoveTool::ShowBand(const QRect& band) {
    if (band != mBand) {
        const QRect previous = mBand;
        mBand = band;
        emit BandChanged(previous, band);
    }
}

void SelectMoveTool::GestureStep(QPoint travel, bool suspended) {
    Page& page = mDocument.GesturePage();
    const QString& name = mDragged.front().name;
    const MovableBox& start = mDragged.front().start;
    const Element* element = page.Find(name);
    const bool resizing = mMode == Mode::Resizing;
    if (!element || (resizing && !IsResizable(*element))) {
        ShowGesturePointer(PointerShape::Default);
        return;
    }
    // From the box at the press, never from the last snapped step, so a snap lets go as soon as
    // the pointer leaves its reach and the grabbed pixel stays under the pointer. The page
    // changes once per step: the views follow one change, not three.
    const GraphicFieldDefinition* definition = GraphicDefinitionOf(*element);
    SnapRequest request;
    request.gesture = resizing ? SnapGesture::Resize : SnapGesture::Move;
    request.box = start;
    if (resizing) {
        // The corner follows the pointer; a square field takes its new width as its height.
        const int width = std::max(0, start.rect.width() + travel.x());
        const int height = definition && definition->square
                               ? width
                               : std::max(0, start.rect.height() + travel.y());
        request.box.rect.setSize(QSize(width, height));
    } else {
        // A fixed axis stays where the element always is.
        request.box.rect.translate(start.leftFixed ? 0 : travel.x(),
                                   start.topFixed ? 0 : travel.y());
    }
    request.others = SnapTargets(page.Elements(), name);
    request.square = resizing && definition && definition->square;
    request.view = mView.Settings();
    request.suspended = suspended;
    const SnapResult snapped = Snap(request);
    if (resizing) {
        page.Resize(name, snapped.rect.width(), snapped.rect.height());
        ShowGesturePointer(ResizingPointer(*page.Find(name)));
    } else {
        page.MoveTo(name, snapped.rect.left(), snapped.rect.top());
        ShowGesturePointer(MovingPointer(*page.Find(name)));
    }
    ShowGuides(snapped.guides);
}

void SelectMoveTool::Release(Qt::MouseButton, QPoint) {
    const Mode mode = mMode;
    mMode = Mode::Idle;
    mPointerHolder.clear();
    if (mode == Mode::Banding) {
        mBandBase.clear();
        ShowBand({});
        return;
    }
    if (mode == Mode::Idle || mode == Mode::Holding) {
        return;
    }
    ShowGesturePointer(PointerShape::Default);
    ShowGuides({});
    const QList<Dragged> dragged = std::exchange(mDragged, {});
    if (mode == Mode::MovingGroup) {
        // The group never leaves the page, so nothing is brought back here.
        mDocument.EndGesture(tr("Move"));
        if (!mGroupMoved) {
            // A click on one of several selected elements selects it alone, as any click does.
            mDocument.Select(mPressed);
        }
        return;
    }
    const QString& name = dragged.front().name;
    if (mode == Mode::Moving) {
        FinishMove(mDocument.GesturePage(), name);
    } else {
        FinishResize(mDocument.GesturePage(), name);
    }
    // A press and release that moved nothing is no step, and leaves the page as saved as it was.
    mDocument.EndGesture(mode == Mode::Moving ? tr("Move") : tr("Resize"));
}

void SelectMoveTool::Leave() {
    emit PointerPositionChanged(QStringLiteral("0"), QStringLiteral("0"));
}

SelectMoveTool::ContextMenu SelectMoveTool::ContextClick(QPoint page) {
    // During a gesture the menu would take the pointer and the gesture would never see its
    // release.
    if (Dragging()) {
        return ContextMenu::None;
    }
    // The menu takes the pointer, so the release of the press that opened it never reaches the
    // canvas: nothing is held any more once it is open (a rubber band ends with its own release).
    if (mMode == Mode::Holding) {
        mMode = Mode::Idle;
    }
    mPointerHolder.clear();
    const Element* element = ElementAt(mDocument.CurrentPage(), page);
    if (!element) {
        return ContextMenu::Canvas;
    }
    // The menu acts on what is under the pointer: an element of a selection of several keeps
    // the others (Arrange lines them up) and becomes current; any other element is selected alone.
    const Selection& selection = mDocument.Selected();
    if (selection.Contains(element->name))
        mDocument.SetSelection(selection.Names(), element->name);
    else
        mDocument.Select(element->name);
    return ContextMenu::Element;
}

SelectMoveTool::KeyOutcome SelectMoveTool::Key(QKeyCombination key) {
    const CanvasKey meaning = CanvasKeyOf(key);
    const Page& page = mDocument.CurrentPage();
    switch (meaning) {
    case CanvasKey::None:
        // The Alt keys line the selection up.
        if (const std::optional<Arrangement> arrangement = ArrangementKeyOf(key)) {
            if (!Busy()) {
                ArrangeSelected(mDocument, *arrangement);
            }
            return {true, CanvasKey::None};
        }
        return {};
    case CanvasKey::Nudge:
        NudgeKey(key.key(), key.keyboardModifiers());
        return {true, CanvasKey::None};
    case CanvasKey::SelectNext:
    case CanvasKey::SelectPrevious:
        if (page.IsEmpty()) {
            return {};
        }
        if (!Busy()) {
            mDocument.Select(NextInStackingOrder(page.Elements(), mDocument.Selected().Current(),
                                                 meaning == CanvasKey::SelectPrevious));
        }
        return {true, CanvasKey::None};
    case CanvasKey::SelectNone:
        if (Dragging()) {
            CancelDrag();
        } else if (!Busy()) {
            mDocument.SelectNone();
        }
        return {true, CanvasKey::None};
    case CanvasKey::SelectAll:
        if (!Busy()) {
            mDocument.SelectAll();
        }
        return {true, CanvasKey::None};
    case CanvasKey::Delete:
        if (Busy() || mDocument.Selected().IsEmpty()) {
            return {true, CanvasKey::None};
        }
        return {true, meaning};
    case CanvasKey::Copy:
    case CanvasKey::Cut:
    case CanvasKey::Paste:
    case CanvasKey::Duplicate:
    case CanvasKey::EditLabel:
        return {true, Busy() ? CanvasKey::None : meaning};
    }
    return {};
}

bool SelectMoveTool::NudgeKey(int key, Qt::KeyboardModifiers modifiers) {
    QPoint step = NudgeStep(key, modifiers);
    if (step.isNull()) {
        return false;
    }
    // A nudge would fight the pointer: while a button is held the key does nothing.
    if (mDocument.Selected().IsEmpty() || Busy()) {
        return true;
    }
    // With the grid in view, Shift+arrow puts the current element's edge on the next grid line;
    // the rest of the selection moves as far.
    const Element* current = mDocument.CurrentPage().Find(mDocument.Selected().Current());
    if (current && mView.GridShown() && modifiers.testFlag(Qt::ShiftModifier))
        step = GridNudgeStep(key, QPoint(current->left, current->top), mView.GridSpacing());
    NudgeSelected(mDocument, step, tr("Move"));
    return true;
}

void SelectMoveTool::CancelDrag() {
    Page& page = mDocument.GesturePage();
    for (const Dragged& dragged : std::as_const(mDragged)) {
        const QRect& start = dragged.start.rect;
        if (mMode == Mode::Resizing) {
            page.Resize(dragged.name, start.width(), start.height());
        } else {
            page.MoveTo(dragged.name, start.left(), start.top());
        }
    }
    // The page is as it was at the press: the gesture records no step and leaves it as saved as
    // it was.
    mDocument.EndGesture(QString());
    mMode = Mode::Holding;
    mDragged.clear();
    ShowGesturePointer(PointerShape::Default);
    ShowGuides({});
}

void SelectMoveTool::ShowGuides(const QList<SnapGuide>& guides) {
    if (guides != mGuides) {
        mGuides = guides;
        emit GuidesChanged();
    }
}

void SelectMoveTool::ShowResizeCorner(bool hovered) {
    // Only changes: a pointer shape set on every move would reach the window system each time.
    if (hovered != mResizeCornerHovered) {
        mResizeCornerHovered = hovered;
        emit ResizeCornerHovered(hovered);
    }
}

void SelectMoveTool::ShowGesturePointer(PointerShape shape) {
    if (shape != mGesturePointer) {
        mGesturePointer = shape;
        emit GesturePointerChanged(shape);
    }
}

} // namespace zel
