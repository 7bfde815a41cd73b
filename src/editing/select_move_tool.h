#pragma once

// The select/move tool of the canvas: it takes the canvas' pointer and key events in page pixels
// and selects, moves, resizes and nudges elements through the document. A click selects one
// element, Shift or Ctrl+click adds or takes out one, a drag from free canvas draws a rubber band
// that selects what it touches, and dragging a selected element moves everything selected. A whole
// drag is one undo step, consecutive arrow-key nudges of one selection are one. It keeps the state
// of the gesture under way and says which pointer shape and position to show and where the rubber
// band is; the canvas does the showing.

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
    explicit SelectMoveTool(PageDocument& document, QObject* parent = nullptr);

    // The zoom and grid the pilot looks at: the reach of a snap is in screen pixels, the grid
    // snaps only while it is shown, and Shift+arrow steps one grid spacing then.
    void SetView(const CanvasViewSettings& view) { mView = view; }
    const CanvasViewSettings& View() const { return mView; }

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
    // Delete, the clipboard keys and Ctrl+D come back in `forWindow` for the canvas (a question,
    // the clipboard); Delete only when something is selected. While a button is held every key of
    // the canvas is taken and waits: a question would take the pointer, and a nudge would fight it.
    struct KeyOutcome {
        bool taken = false;
        CanvasKey forWindow = CanvasKey::None;
    };
    KeyOutcome Key(QKeyCombination key);

    // An arrow key (one pixel; with Shift ten, or one grid spacing while the grid shows) moves the
    // selected elements. Returns whether the key was one of the tool's.
    bool NudgeKey(int key, Qt::KeyboardModifiers modifiers);

    // Whether a button is held on the canvas or a gesture runs: editing keys and the element menu
    // wait until it ends.
    bool Busy() const { return mPointerHeld || mGesture != Gesture::None || mBanding; }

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
    void ShowGesturePointer(PointerShape shape);
    void ShowResizeCorner(bool hovered);
    void ShowGuides(const QList<SnapGuide>& guides);
    // One step of the gesture: the element goes where the pointer's travel since the press takes
    // it, then to where the snaps put it.
    void GestureStep(const QString& name, QPoint travel, bool suspended);
    // One step of dragging the selected elements together.
    void GroupStep(QPoint travel, bool suspended);
    // The rubber band now reaches `page`: the selection becomes what it touches.
    void BandStep(QPoint page);
    void ShowBand(const QRect& band);

    PageDocument& mDocument;
    Gesture mGesture = Gesture::None;
    // Where the gesture began: the pointer's page pixel and the element's box.
    QPoint mPressPointer;
    QRect mPressBox;
    CanvasViewSettings mView;
    QList<SnapGuide> mGuides;
    // While a button is held, the element that took the press keeps the pointer ("" for free
    // canvas), as a control holds the pointer while its button is down.
    bool mPointerHeld = false;
    QString mPointerHolder;
    PointerShape mGesturePointer = PointerShape::Default;
    // A group drag: the selected elements that follow it with their boxes at the press, and the
    // element pressed, which alone stays selected after a click that did not move.
    QStringList mGroupNames;
    QList<GroupMember> mGroupMembers;
    QString mGroupPressed;
    bool mGroupMoved = false;
    // A rubber band from free canvas: where it began, what was selected before when it adds to
    // the selection, and its rectangle once the pointer has moved.
    bool mBanding = false;
    QPoint mBandStart;
    QStringList mBandBase;
    QRect mBand;
    bool mResizeCornerHovered = false;
};

} // namespace zel
