#pragma once

// The select/move tool of the canvas: it takes the canvas' pointer and key events in page pixels
// and selects, moves, resizes and nudges elements through the document. A whole drag is one undo
// step, consecutive arrow-key nudges of one element are one. It keeps the state of the gesture
// under way and says which pointer shape and position to show; the canvas does the showing.

#include "editing/canvas_view.h"
#include "editing/gesture_rules.h"
#include "editing/key_rules.h"
#include "editing/snapping.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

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

    // Pointer events, with the position in page pixels. Ctrl held during a move suspends
    // snapping.
    void Press(Qt::MouseButton button, QPoint page);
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
    // on), Escape selects none, an arrow nudges. Delete, the clipboard keys and Ctrl+D come back
    // in `forWindow` for the canvas (a question, the clipboard); Delete only when something is
    // selected. While a button is held every key of the canvas is taken and waits: a question
    // would take the pointer, and a nudge would fight it.
    struct KeyOutcome {
        bool taken = false;
        CanvasKey forWindow = CanvasKey::None;
    };
    KeyOutcome Key(QKeyCombination key);

    // An arrow key (one pixel; with Shift ten, or one grid spacing while the grid shows) moves the
    // selected element. Returns whether the key was one of the tool's.
    bool NudgeKey(int key, Qt::KeyboardModifiers modifiers);

    // Whether a button is held on the canvas or a gesture runs: editing keys and the element menu
    // wait until it ends.
    bool Busy() const { return mPointerHeld || mGesture != Gesture::None; }

    // The application-wide pointer shape of the gesture under way.
    PointerShape GesturePointer() const { return mGesturePointer; }

    // The guide lines of the snaps that hold for the gesture under way; none between gestures.
    const QList<SnapGuide>& Guides() const { return mGuides; }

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

private:
    void ShowGesturePointer(PointerShape shape);
    void ShowResizeCorner(bool hovered);
    void ShowGuides(const QList<SnapGuide>& guides);
    // One step of the gesture: the element goes where the pointer's travel since the press takes
    // it, then to where the snaps put it.
    void GestureStep(const QString& name, QPoint travel, bool suspended);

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
    bool mResizeCornerHovered = false;
};

} // namespace zel
