#pragma once

// The select/move tool of the canvas: it takes the canvas' pointer and key events in page pixels
// and selects, moves, resizes and nudges elements through the document. A click selects one
// element, Shift or Ctrl+click adds or takes out one, a drag from free canvas draws a rubber band
// that selects what it touches, and dragging a selected element moves everything selected. A whole
// drag is one undo step, consecutive arrow-key nudges of one selection are one; Escape during a
// drag puts the dragged elements back where it began, with no step. It keeps the state of the
// gesture under way (one mode, one list of what is dragged) and says which pointer shape and
// position to show and where the rubber band is; the canvas does the showing.

#include "editing/canvas_view.h"
#include "editing/gesture_rules.h"
#include "editing/group_move.h"
#include "editing/key_rules.h"
#include "editing/snapping.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

namespace zel {

class PageDocument;

class SelectMoveTool : public QObject {
    Q_OBJECT
public:
    // `view` is how the pilot looks at the page: the reach of a snap is in screen pixels, the
    // grid snaps only while it is shown, and Shift+arrow steps one grid spacing then.
    SelectMoveTool(PageDocument& document, const CanvasView& view, QObject* parent = nullptr);

    // Pointer events, with the position in page pixels. Shift or Ctrl held at a press adds or
    // takes out the element (or, on free canvas, makes the rubber band add to the selection);
    // Ctrl held during a move suspends snapping.
    void Press(Qt::MouseButton button, QPoint page, Qt::KeyboardModifiers modifiers = {});
    void Move(QPoint page, Qt::KeyboardModifiers modifiers = {});
    void Release(Qt::MouseButton button, QPoint page);
    void Leave();

    // Which menu a context click at this point opens: the element menu over an element, whose
    // click selects that element, so the menu acts on what is under the pointer; the canvas menu
    // elsewhere; none while a gesture runs. A menu takes the pointer, so any button held is let go.
    enum class ContextMenu { None, Element, Canvas };
    ContextMenu ContextClick(QPoint page);

    // The one entry point of the canvas keys. The tool does what needs no window: Tab and
    // Shift+Tab walk through the elements (on an empty page they are not taken, so the focus moves
    // on), Escape selects none, an arrow nudges, an Alt key of Arrange lines the selection up.
    // Delete, the clipboard keys, Ctrl+D and F2 come back in `forWindow` for the canvas (a
    // question, the clipboard, a text box); Delete only when something is selected. While a button
    // is held every key of the canvas is taken and dropped, not kept for later: a question would
    // take the pointer, and a nudge would fight it. Escape during a drag (a move or a resize) is
    // the one exception: it puts the dragged elements back where the drag began, as if it had never
    // happened (no undo step, nothing unsaved), and the rest of the drag does nothing until the
    // button is released.
    struct KeyOutcome {
        bool taken = false;
        CanvasKey forWindow = CanvasKey::None;
    };
    KeyOutcome Key(QKeyCombination key);

    // An arrow key (one pixel; with Shift ten, or one grid spacing while the grid shows) moves the
    // selected elements. Returns whether the key was one of the tool's.
    bool NudgeKey(int key, Qt::KeyboardModifiers modifiers);

    // Whether a button is held on the canvas or a gesture runs: editing keys and the element menu
    // do nothing until it ends.
    bool Busy() const { return mMode != Mode::Idle; }

    // The application-wide pointer shape of the gesture under way.
    PointerShape GesturePointer() const { return mGesturePointer; }

    // The guide lines of the snaps that hold for the gesture under way; none between gestures.
    const QList<SnapGuide>& Guides() const { return mGuides; }

    // The rubber band being drawn, in page pixels (both corners included); empty when none.
    QRect Band() const { return mBand; }

signals:
    // The pointer position line: the point in the pixels of what the pointer is on.
    void PointerPositionChanged(const QString& x, const QString& y);
    // The pointer shape over the canvas changed: the resize corner of the selected field, or the
    // default.
    void ResizeCornerHovered(bool hovered);
    // The application-wide pointer shape of a gesture.
    void GesturePointerChanged(zel::PointerShape shape);
    // The guide lines changed.
    void GuidesChanged();
    // The rubber band appeared, changed or went.
    void BandChanged(const QRect& previous, const QRect& current);

private:
    // What the tool is doing. A button is held in every mode but Idle.
    enum class Mode {
        Idle,
        // A button held without a gesture: a press with another button, on an element that cannot
        // move, with Shift or Ctrl, or after Escape gave a drag up.
        Holding,
        // A rubber band from free canvas.
        Banding,
        // The pressed element follows the pointer alone.
        Moving,
        // The selected elements follow the pointer together.
        MovingGroup,
        // The corner of the pressed map or thermal assistant follows the pointer.
        Resizing,
    };
    // An element a drag moves or resizes, with its box when the drag began.
    struct Dragged {
        QString name;
        MovableBox start;
    };

    bool Dragging() const {
        return mMode == Mode::Moving || mMode == Mode::MovingGroup || mMode == Mode::Resizing;
    }
    // Escape during a drag: the dragged elements go back to their boxes at the press, the gesture
    // ends without a step, and the button is only held until it is released.
    void CancelDrag();
    void ShowGesturePointer(PointerShape shape);
    void ShowResizeCorner(bool hovered);
    void ShowGuides(const QList<SnapGuide>& guides);
    // One step of moving or resizing one element: it goes where the pointer's travel since the
    // press takes it, then to where the snaps put it.
    void GestureStep(QPoint travel, bool suspended);
    // One step of dragging the selected elements together.
    void GroupStep(QPoint travel, bool suspended);
    // The rubber band now reaches `page`: the selection becomes what it touches.
    void BandStep(QPoint page);
    void ShowBand(const QRect& band);

    PageDocument& mDocument;
    const CanvasView& mView;
    Mode mMode = Mode::Idle;
    // While a button is held, the element that took the press keeps the pointer ("" for free
    // canvas), as a control holds the pointer while its button is down.
    QString mPointerHolder;
    // Where a drag began: the pointer's page pixel and the element pressed, which alone stays
    // selected after a click on a group that did not move.
    QPoint mPressPointer;
    QString mPressed;
    // What the drag moves or resizes: the pressed element, or the selected elements that can move.
    QList<Dragged> mDragged;
    bool mGroupMoved = false;
    QList<SnapGuide> mGuides;
    PointerShape mGesturePointer = PointerShape::Default;
    // A rubber band from free canvas: where it began, what was selected before when it adds to
    // the selection, and its rectangle once the pointer has moved.
    QPoint mBandStart;
    QStringList mBandBase;
    QRect mBand;
    bool mResizeCornerHovered = false;
};

} // namespace zel
