#include "editing/select_move_tool.h"

#include "editing/page_change_command.h"
#include "editing/page_document.h"
#include "editing/selection_cycle.h"
#include "editing/selection_edits.h"
#include "model/catalogue.h"
#include "model/page.h"

#include <algorithm>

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

SelectMoveTool::SelectMoveTool(PageDocument& document, QObject* parent)
    : QObject(parent), mDocument(document) {}

void SelectMoveTool::Press(Qt::MouseButton button, QPoint page, Qt::KeyboardModifiers modifiers) {
    const Element* element = ElementAt(mDocument.CurrentPage(), page);
    if (!mPointerHeld) {
        mPointerHeld = true;
        mPointerHolder = element ? element->name : QString();
    }
    // Presses of other buttons leave everything, the selection included.
    if (button != Qt::LeftButton || mGesture != Gesture::None || mBanding) {
        return;
    }
    const Selection& selection = mDocument.Selected();
    const bool adding = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (!element) {
        // Free canvas: a rubber band once the pointer moves; a click alone keeps the selection.
        mBanding = true;
        mBandStart = page;
        mBandBase = adding ? selection.Names() : QStringList();
        return;
    }
    const QString name = element->name;
    if (adding) {
        mDocument.ToggleSelected(name);
        return;
    }
    mGesture = GestureForPress(*element, TargetAt(element, page).own);
    // Every gesture steps from where it started, so a press that came without a pointer move
    // before it (a tap, a click into a window just raised) does not make the element jump.
    mPressPointer = page;
    mPressBox = QRect(element->left, element->top, element->width, element->height);
    if (selection.Contains(name) && selection.Count() > 1 && mGesture != Gesture::Resizing) {
        // A selected element takes the whole selection along; it becomes the current one.
        mGesture = Gesture::Moving;
        mGroupNames.clear();
        mGroupMembers.clear();
        for (const QString& member : selection.Names()) {
            const Element* box = mDocument.CurrentPage().Find(member);
            if (!box || !IsMovable(*box)) {
                continue;
            }
            const FixedAxes fixed = FixedAxesOf(*box);
            mGroupNames.append(member);
            mGroupMembers.append({QRect(box->left, box->top, box->width, box->height),
                                  fixed.left != kFreePosition, fixed.top != kFreePosition});
        }
        mGroupPressed = name;
        mGroupMoved = false;
        mDocument.BeginGesture();
        mDocument.AddToSelection(name);
        return;
    }
    if (mGesture == Gesture::Resizing) {
        ShowGesturePointer(PointerShape::SizeAll);
    }
    if (mGesture != Gesture::None) {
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
    ShowResizeCorner(!mBanding && selected && under == selected &&
                     InResizeCorner(*selected, TargetAt(under, page).own));

    if (mBanding) {
        emit PointerPositionChanged(PointerPositionText(page.x(), kPageWidth),
                                    PointerPositionText(page.y(), kPageHeight));
        BandStep(page);
        return;
    }
    // While a button is held the element that took the press keeps the pointer, even off it.
    PointerTarget target = TargetAt(under, page);
    if (mPointerHeld) {
        target = TargetAt(mPointerHolder.isEmpty() ? nullptr : current.Find(mPointerHolder), page);
    }
    // Fields that cannot move take no pointer moves at all, not even for the position display,
    // unless they are pressed to drag the selection they belong to.
    if (target.element && !IsMovable(*target.element) && mGroupNames.isEmpty()) {
        return;
    }
    emit PointerPositionChanged(PointerPositionText(target.own.x(), kPageWidth),
                                PointerPositionText(target.own.y(), kPageHeight));

    if (mGesture == Gesture::None) {
        return;
    }
    const bool suspended = modifiers.testFlag(Qt::ControlModifier);
    if (!mGroupPressed.isEmpty()) {
        GroupStep(page - mPressPointer, suspended);
        return;
    }
    if (!selected) {
        return;
    }
    const QString name = selected->name;
    GestureStep(name, page - mPressPointer, suspended);
    if (mGesture == Gesture::Resizing) {
        mDocument.MarkUnsavedDuringGesture();
    }
}

void SelectMoveTool::GroupStep(QPoint travel, bool suspended) {
    Page& page = mDocument.GesturePage();
    GroupMoveRequest request;
    request.members = mGroupMembers;
    request.travel = travel;
    for (const Element& element : page.Elements()) {
        if (!mGroupNames.contains(element.name)) {
            request.others.append(QRect(element.left, element.top, element.width, element.height));
        }
    }
    request.gridShown = mView.gridShown;
    request.gridSpacing = mView.gridSpacing;
    request.zoom = mView.zoom;
    request.suspended = suspended;
    const GroupMoveResult result = GroupMoveStep(request);
    mGroupMoved = mGroupMoved || !travel.isNull();
    for (int i = 0; i < mGroupNames.size(); ++i) {
        const QPoint to = mGroupMembers[i].box.topLeft() + result.travel;
        page.MoveTo(mGroupNames[i], to.x(), to.y());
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

void SelectMoveTool::GestureStep(const QString& name, QPoint travel, bool suspended) {
    Page& page = mDocument.GesturePage();
    const Element* element = page.Find(name);
    const bool resizing = mGesture == Gesture::Resizing;
    if (!element || (resizing && !IsResizable(*element))) {
        ShowGesturePointer(PointerShape::Default);
        return;
    }
    // From the box at the press, never from the last snapped step, so a snap lets go as soon as
    // the pointer leaves its reach and the grabbed pixel stays under the pointer. The page
    // changes once per step: the views follow one change, not three.
    const FixedAxes fixed = FixedAxesOf(*element);
    const GraphicFieldDefinition* definition = GraphicDefinitionOf(*element);
    SnapRequest request;
    request.gesture = resizing ? SnapGesture::Resize : SnapGesture::Move;
    if (resizing) {
        // The corner follows the pointer; a square field takes its new width as its height.
        const int width = std::max(0, mPressBox.width() + travel.x());
        const int height =
            definition && definition->square ? width : std::max(0, mPressBox.height() + travel.y());
        request.rect = QRect(mPressBox.topLeft(), QSize(width, height));
    } else {
        request.rect = mPressBox.translated(travel);
        if (fixed.left != kFreePosition) {
            request.rect.moveLeft(fixed.left);
        }
        if (fixed.top != kFreePosition) {
            request.rect.moveTop(fixed.top);
        }
    }
    request.others = SnapTargets(page.Elements(), name);
    request.leftFixed = fixed.left != kFreePosition;
    request.topFixed = fixed.top != kFreePosition;
    request.square = resizing && definition && definition->square;
    request.gridShown = mView.gridShown;
    request.gridSpacing = mView.gridSpacing;
    request.zoom = mView.zoom;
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
    mPointerHeld = false;
    mPointerHolder.clear();
    if (mBanding) {
        mBanding = false;
        mBandBase.clear();
        ShowBand({});
        return;
    }
    const Gesture gesture = mGesture;
    if (gesture == Gesture::None) {
        return;
    }
    mGesture = Gesture::None;
    ShowGesturePointer(PointerShape::Default);
    ShowGuides({});
    const QString pressed = mGroupPressed;
    const bool groupMoved = mGroupMoved;
    mGroupNames.clear();
    mGroupMembers.clear();
    mGroupPressed.clear();
    mGroupMoved = false;
    if (!pressed.isEmpty()) {
        // The group never leaves the page, so nothing is brought back here.
        const bool changed = mDocument.EndGesture(tr("Move"));
        if (!groupMoved) {
            // A click on one of several selected elements selects it alone, as any click does.
            mDocument.Select(pressed);
        }
        if (!changed) {
            mDocument.MarkUnsaved();
        }
        return;
    }
    const QString selected = mDocument.Selected().Current();
    if (!selected.isEmpty()) {
        if (gesture == Gesture::Moving) {
            FinishMove(mDocument.GesturePage(), selected);
        } else {
            FinishResize(mDocument.GesturePage(), selected);
        }
    }
    const bool changed =
        mDocument.EndGesture(gesture == Gesture::Moving ? tr("Move") : tr("Resize"));
    // A press and release on an element that can move counts as an edit even without movement.
    if (!changed) {
        mDocument.MarkUnsaved();
    }
}

void SelectMoveTool::Leave() {
    emit PointerPositionChanged(QStringLiteral("0"), QStringLiteral("0"));
}

SelectMoveTool::ContextMenu SelectMoveTool::ContextClick(QPoint page) {
    // During a gesture the menu would take the pointer and the gesture would never see its
    // release.
    if (mGesture != Gesture::None) {
        return ContextMenu::None;
    }
    // The menu takes the pointer, so the release of the press that opened it never reaches the
    // canvas: nothing is held any more once it is open.
    mPointerHeld = false;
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
        if (!Busy()) {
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
    case CanvasKey::DuplicateLabel:
        return {true, Busy() ? CanvasKey::None : meaning};
    }
    return {};
}

bool SelectMoveTool::NudgeKey(int key, Qt::KeyboardModifiers modifiers) {
    QPoint step = NudgeStep(key, modifiers);
    if (step.isNull()) {
        return false;
    }
    // A nudge would fight the pointer; keys wait until the button is released.
    if (mDocument.Selected().IsEmpty() || Busy()) {
        return true;
    }
    // With the grid in view, Shift+arrow puts the current element's edge on the next grid line;
    // the rest of the selection moves as far.
    const Element* current = mDocument.CurrentPage().Find(mDocument.Selected().Current());
    if (current && mView.gridShown && modifiers.testFlag(Qt::ShiftModifier))
        step = GridNudgeStep(key, QPoint(current->left, current->top), mView.gridSpacing);
    NudgeSelected(mDocument, step, tr("Move"));
    return true;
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
