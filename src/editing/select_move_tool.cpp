#include "editing/select_move_tool.h"

#include "editing/page_change_command.h"
#include "editing/page_document.h"
#include "model/page.h"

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

void SelectMoveTool::Press(Qt::MouseButton button, QPoint page) {
    const Element* element = ElementAt(mDocument.CurrentPage(), page);
    if (!mPointerHeld) {
        mPointerHeld = true;
        mPointerHolder = element ? element->name : QString();
    }
    // Presses on free canvas and of other buttons leave everything, the selection included.
    if (button != Qt::LeftButton || !element || mGesture != Gesture::None) {
        return;
    }
    const QString name = element->name;
    mGesture = GestureForPress(*element, TargetAt(element, page).own);
    if (mGesture == Gesture::Resizing) {
        ShowGesturePointer(PointerShape::SizeAll);
    }
    // Every gesture steps from where it started, so a press that came without a pointer move
    // before it (a tap, a click into a window just raised) does not make the element jump.
    mLastPointer = page;
    if (mGesture != Gesture::None) {
        mDocument.BeginGesture();
    }
    mDocument.Select(name);
}

void SelectMoveTool::Move(QPoint page) {
    const Page& current = mDocument.CurrentPage();
    const Element* under = ElementAt(current, page);
    const Element* selected = current.SelectedElement();
    // The resize corner shows over the selected map or thermal assistant itself only.
    emit ResizeCornerHovered(selected && under == selected &&
                             InResizeCorner(*selected, TargetAt(under, page).own));

    // While a button is held the element that took the press keeps the pointer, even off it.
    PointerTarget target = TargetAt(under, page);
    if (mPointerHeld) {
        target = TargetAt(mPointerHolder.isEmpty() ? nullptr : current.Find(mPointerHolder), page);
    }
    // Fields that cannot move take no pointer moves at all, not even for the position display.
    if (target.element && !IsMovable(*target.element)) {
        return;
    }
    emit PointerPositionChanged(PointerPositionText(target.own.x(), kPageWidth),
                                PointerPositionText(target.own.y(), kPageHeight));

    const QPoint delta = page - mLastPointer;
    mLastPointer = page;
    if (!selected || mGesture == Gesture::None) {
        return;
    }
    const QString name = selected->name;
    if (mGesture == Gesture::Resizing) {
        ShowGesturePointer(ResizeStep(mDocument.GesturePage(), name, delta));
        mDocument.MarkUnsavedDuringGesture();
    } else {
        ShowGesturePointer(MoveStep(mDocument.GesturePage(), name, delta));
    }
}

void SelectMoveTool::Release(Qt::MouseButton, QPoint) {
    mPointerHeld = false;
    mPointerHolder.clear();
    const Gesture gesture = mGesture;
    if (gesture == Gesture::None) {
        return;
    }
    mGesture = Gesture::None;
    ShowGesturePointer(PointerShape::Default);
    const QString selected = mDocument.CurrentPage().Selected();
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

bool SelectMoveTool::OpensElementMenu(QPoint page) {
    // Only elements carry the menu; the context click itself selects nothing. During a gesture
    // the menu would take the pointer and the gesture would never see its release.
    if (!ElementAt(mDocument.CurrentPage(), page) || mGesture != Gesture::None) {
        return false;
    }
    // The menu takes the pointer, so the release of the press that opened it never reaches the
    // canvas: nothing is held any more once it is open.
    mPointerHeld = false;
    mPointerHolder.clear();
    return true;
}

bool SelectMoveTool::NudgeKey(int key, Qt::KeyboardModifiers modifiers) {
    const QPoint step = NudgeStep(key, modifiers);
    if (step.isNull()) {
        return false;
    }
    const QString selected = mDocument.CurrentPage().Selected();
    // A nudge would fight the pointer; keys wait until the button is released.
    if (selected.isEmpty() || Busy()) {
        return true;
    }
    mDocument.Edit(
        tr("Move"), [&](Page& page) { return NudgeElement(page, selected, step); },
        PageChangeCommand::kNudgeMergeId, selected);
    return true;
}

void SelectMoveTool::ShowGesturePointer(PointerShape shape) {
    if (shape != mGesturePointer) {
        mGesturePointer = shape;
        emit GesturePointerChanged(shape);
    }
}

} // namespace zel
