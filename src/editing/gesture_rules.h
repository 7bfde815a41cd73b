#pragma once

// The rules of editing the page with the mouse and the keyboard: which element is under the
// pointer, when a press starts a move or a resize, what one step of a gesture does to the element,
// the pointer shape it shows, and how the gesture ends. The select/move tool only reads the event
// and calls these. Coordinates are page pixels; an element's "own" pixels count from its top-left
// corner. None of them touches the unsaved state: the document derives it from its history.

#include "model/element.h"

#include <QPoint>
#include <QString>

namespace zel {

class Page;

// Pointer shapes of a gesture: the default arrow, the four-headed arrow (inside the page and the
// size limits) and the no-entry sign (at or past an edge, or outside the size limits).
enum class PointerShape { Default, SizeAll, No };

// The resize corner reaches this far in from the right and bottom edges (exclusive): a press at
// width - 14 resizes, at width - 15 moves.
constexpr int kResizeCornerSize = 15;

// The topmost element whose box holds the point (canvas pixels), or nullptr over free canvas and
// off the page. Valid until the page next changes.
const Element* ElementAt(const Page& page, QPoint canvasPos);

// Whether the element follows a drag at all: it has at least one axis its definition leaves
// free. Graphic fields fixed on both axes (the variometer, the graphic altimeter, the speed bar,
// the G-meter, the HSI) can be selected but never moved; they also take no pointer moves.
bool IsMovable(const Element& element);

// Whether a point in the element's own pixels lies in the resize corner of a resizable field
// (the map or the thermal assistant): width - x < 15 and height - y < 15.
bool InResizeCorner(const Element& element, QPoint own);

enum class Gesture { None, Moving, Resizing };

// The gesture a left press at `own` (the element's own pixels) starts: a resize in the corner of
// a resizable field, else a move when the element has a free axis, else none (select only).
Gesture GestureForPress(const Element& element, QPoint own);

// The text of one pointer position label: the value, negative ones too, or "0" beyond `limit`
// (240 for x, 320 for y).
QString PointerPositionText(int value, int limit);

// Pointer shape while moving: the four-headed arrow only while the element lies strictly inside
// the page (left > 0, top > 0, right edge < 240, bottom edge < 320); touching an edge shows the
// no-entry sign.
PointerShape MovingPointer(const Element& element);

// Pointer shape while resizing: the four-headed arrow while the size lies within the
// definition's limits and the field ends strictly inside the page; else the no-entry sign.
PointerShape ResizingPointer(const Element& element);

// One step of a move gesture: the element moves by `delta` page pixels along its free axes,
// without clamping. Returns the pointer shape to show, Default when there is no such element.
PointerShape MoveStep(Page& page, const QString& name, QPoint delta);

// One step of a resize gesture: the width grows by delta.x and the height by delta.y, or becomes
// the width again for a square field, without limits. Returns the pointer shape to show, Default
// when the element cannot be resized.
PointerShape ResizeStep(Page& page, const QString& name, QPoint delta);

// The end of a move gesture: the element is brought back inside the page.
void FinishMove(Page& page, const QString& name);

// The end of a resize gesture: the size is brought within the definition's limits and then cut
// at the right and bottom page edges.
void FinishResize(Page& page, const QString& name);

// The step of an arrow key in pixels: one, `shiftStep` with Shift (ten, or one grid spacing while
// the grid shows); (0, 0) for other keys.
inline constexpr int kShiftNudgeStep = 10;
QPoint NudgeStep(int key, Qt::KeyboardModifiers modifiers, int shiftStep = kShiftNudgeStep);

// Shift+arrow while the grid shows: the step that brings the element's left edge (left and right
// keys) or top edge (up and down) from `corner` onto the next grid line of `spacing` in the key's
// direction; an edge already on a line goes one whole spacing. (0, 0) for other keys.
QPoint GridNudgeStep(int key, QPoint corner, int spacing);

// Moves a movable element by `delta` along its free axes and keeps it inside the page. Returns
// whether its position changed; an element that cannot move, or that already stands against the
// edge it is pushed to, stays as it is.
bool NudgeElement(Page& page, const QString& name, QPoint delta);

} // namespace zel
