// Canvas editing: selecting, moving and resizing elements with the mouse, the pointer position
// under the canvas, the element context menu and the editing keys. The rules live in
// canvas_editing.h; these handlers find the element the pointer is on and call them.

#include "designer/canvas_editing.h"
#include "designer/main_window.h"
#include "designer/page_canvas.h"
#include "model/page.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace zel {

namespace {

// Where the pointer is, in the pixels of what it is on: an element's own pixels, or canvas
// pixels over free canvas (the element is then null).
struct PointerTarget {
    const Element* element = nullptr;
    QPoint own;
};

PointerTarget TargetAt(const Element* element, QPoint canvasPos) {
    if (!element)
        return {nullptr, canvasPos};
    return {element, canvasPos - QPoint(element->left, element->top)};
}

} // namespace

void TSMain::ZelPageMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, QPoint pos,
                              QPoint globalPos) {
    const Element* element = ElementAt(*mPage, pos);
    if (!mPointerHeld) {
        mPointerHeld = true;
        mPointerHolder = element ? element->name : QString();
    }
    // Presses on free canvas and of other buttons leave everything, the selection included.
    if (button != Qt::LeftButton || !element)
        return;
    const QString name = element->name;
    const PointerTarget target = TargetAt(element, pos);
    switch (GestureForPress(*element, target.own)) {
    case Gesture::Resizing:
        mResizing = true;
        mMoving = false;
        mAppPointer.Show(PointerShape::SizeAll);
        break;
    case Gesture::Moving:
        mMoving = true;
        mResizing = false;
        break;
    case Gesture::None:
        break;
    }
    // Every gesture steps from where it started, so a press that came without a pointer move
    // before it (a tap, a click into a window just raised) does not make the element jump.
    mLastPointer = globalPos;
    SelectElement(name);
}

void TSMain::ZelPageMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, QPoint pos,
                              QPoint globalPos) {
    const Element* under = ElementAt(*mPage, pos);
    const Element* selected = mPage->SelectedElement();
    // The resize corner shows over the selected map or thermal assistant itself only.
    const bool overCorner =
        selected && under == selected && InResizeCorner(*selected, TargetAt(under, pos).own);
    if (overCorner)
        mZelPage->setCursor(Qt::SizeAllCursor);
    else
        mZelPage->unsetCursor();

    // While a button is held the element that took the press keeps the pointer, even off it.
    PointerTarget target = TargetAt(under, pos);
    if (mPointerHeld)
        target = TargetAt(mPointerHolder.isEmpty() ? nullptr : mPage->Find(mPointerHolder), pos);
    // Fields that cannot move take no pointer moves at all, not even for the position display.
    if (target.element && !IsMovable(*target.element))
        return;

    mLbxpos->setText(PointerPositionText(target.own.x(), kPageWidth));
    mLbypos->setText(PointerPositionText(target.own.y(), kPageHeight));

    const QPoint delta = globalPos - mLastPointer;
    mLastPointer = globalPos;
    if (!selected || (!mMoving && !mResizing))
        return;
    const QString name = selected->name;
    if (mResizing) {
        mAppPointer.Show(ResizeStep(*mPage, name, delta));
        SelectElement(name);
    } else {
        mAppPointer.Show(MoveStep(*mPage, name, delta));
    }
}

void TSMain::ZelPageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint, QPoint) {
    const Element* holder = mPointerHolder.isEmpty() ? nullptr : mPage->Find(mPointerHolder);
    mPointerHeld = false;
    mPointerHolder.clear();
    // A field that cannot move has no release handler; it never starts a gesture either.
    if (holder && !IsMovable(*holder))
        return;
    const QString selected = mPage->Selected();
    if (mMoving) {
        mAppPointer.Show(PointerShape::Default);
        mMoving = false;
        if (!selected.isEmpty())
            FinishMove(*mPage, selected);
    } else if (mResizing) {
        mAppPointer.Show(PointerShape::Default);
        mResizing = false;
        if (!selected.isEmpty()) {
            FinishResize(*mPage, selected);
            SelectElement(selected);
        }
    }
}

void TSMain::ZelPageMouseLeave() {
    mLbxpos->setText(QStringLiteral("0"));
    mLbypos->setText(QStringLiteral("0"));
}

void TSMain::ZelPageContextMenu(QPoint pos, QPoint globalPos) {
    // Only elements carry the menu; the context click itself selects nothing. During a gesture
    // the menu would take the pointer and the gesture would never see its release.
    if (!ElementAt(*mPage, pos) || mMoving || mResizing)
        return;
    if (!mPopupMenu1) {
        mPopupMenu1 = new QMenu(this);
        mPopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
        const auto addItem = [this](const char* objectName, const QString& caption,
                                    void (TSMain::*handler)()) {
            QAction* item = mPopupMenu1->addAction(caption);
            item->setObjectName(QString::fromLatin1(objectName));
            connect(item, &QAction::triggered, this,
                    [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
        };
        addItem("MenuItem1", QStringLiteral("Delete"), &TSMain::MenuItem1Click);
        mPopupMenu1->addSeparator()->setObjectName(QStringLiteral("MenuItem4"));
        addItem("MenuItem2", QStringLiteral("Bring to front"), &TSMain::MenuItem2Click);
        addItem("MenuItem3", QStringLiteral("Send to back"), &TSMain::MenuItem3Click);
    }
    // The menu takes the pointer, so the release of the press that opened it never reaches
    // the canvas: nothing is held any more once it is open.
    mPointerHeld = false;
    mPointerHolder.clear();
    mPopupMenu1->popup(globalPos);
}

void TSMain::MenuItem1Click() {
    if (!Ask(QStringLiteral("Do you confirm this object deletion?")))
        return;
    const QString selected = mPage->Selected();
    // A deletion is a change no page file holds yet: without the flag, closing or opening after
    // a delete would drop it without a question.
    if (!selected.isEmpty() && mPage->Remove(selected))
        mPage->SetUnsaved(true);
    ClearPropertyPanel();
}

void TSMain::MenuItem2Click() {
    const QString selected = mPage->Selected();
    if (!selected.isEmpty())
        mPage->BringToFront(selected);
}

void TSMain::MenuItem3Click() {
    const QString selected = mPage->Selected();
    if (!selected.isEmpty())
        mPage->SendToBack(selected);
}

void TSMain::ZelPageKeyPress(int key, Qt::KeyboardModifiers shift) {
    const QString selected = mPage->Selected();
    // The delete question would take the pointer from a held button (its release would never
    // reach the canvas), and a nudge would fight the pointer; keys wait until the release.
    if (selected.isEmpty() || mPointerHeld || mMoving || mResizing)
        return;
    if (key == Qt::Key_Delete) {
        MenuItem1Click();
        return;
    }
    const QPoint step = NudgeStep(key, shift);
    if (!step.isNull())
        NudgeElement(*mPage, selected, step);
}

} // namespace zel
