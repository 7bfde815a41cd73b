/*
 * Turns presses, drags and arrow keys into changes of the page passed in, keeping no state between
 * calls. A drag runs from ElementAt through GestureForPress to repeated MoveStep or ResizeStep
 * calls, which may leave the element outside its bounds until FinishMove or FinishResize settles
 * it. A key press instead gets its delta from NudgeStep or GridNudgeStep, and NudgeElement moves
 * and settles the element in one call.
 */
#include "editing/gesture_rules.h"

#include "model/catalogue.h"
#include "model/page.h"

namespace zel {

const Element* ElementAt(const Page& page, QPoint canvasPos) {
    if (canvasPos.x() < 0 || canvasPos.y() < 0 || canvasPos.x() >= kPageWidth ||
        canvasPos.y() >= kPageHeight) {
        return nullptr;
    }
    const QList<Element>& elements = page.Elements();
    // The last element is drawn on top, so it takes the pointer first.
    for (auto it = elements.crbegin(); it != elements.crend(); ++it) {
        const Element& element = *it;
        // The box is half-open: an element at left 10 with width 69 takes x from 10 to 78, so two
        // that touch never share a pixel.
        if (canvasPos.x() >= element.left && canvasPos.x() < element.left + element.width &&
            canvasPos.y() >= element.top && canvasPos.y() < element.top + element.height) {
            return &element;
        }
    }
    return nullptr;
}

bool IsMovable(const Element& element) {
    const FixedAxes fixed = FixedAxesOf(element);
    return fixed.left == kFreePosition || fixed.top == kFreePosition;
}

bool InResizeCorner(const Element& element, QPoint own) {
    return IsResizable(element) && element.width - own.x() < kResizeCornerSize &&
           element.height - own.y() < kResizeCornerSize;
}

Gesture GestureForPress(const Element& element, QPoint own) {
    // The corner is tested first, because a resizable element that can also move would otherwise
    // never start a resize.
    if (InResizeCorner(element, own)) {
        return Gesture::Resizing;
    }
    return IsMovable(element) ? Gesture::Moving : Gesture::None;
}

QString PointerPositionText(int value, int limit) {
    // The limit itself is still shown: with 240, a value of 240 reads "240" and 241 reads "0".
    return QString::number(value > limit ? 0 : value);
}

PointerShape MovingPointer(const Element& element) {
    const bool inside = element.left > 0 && element.top > 0 &&
                        element.left + element.width < kPageWidth &&
                        element.top + element.height < kPageHeight;
    return inside ? PointerShape::SizeAll : PointerShape::No;
}

PointerShape ResizingPointer(const Element& element) {
    const GraphicFieldDefinition* definition = GraphicDefinitionOf(element);
    if (!definition) {
        return PointerShape::No;
    }
    const int w = element.width;
    const int h = element.height;
    const bool withinLimits = definition->minWidth <= w && w <= definition->maxWidth &&
                              definition->minHeight <= h && h <= definition->maxHeight;
    // Only the right and bottom edges are tested, since a resize changes the width and height.
    const bool insidePage = element.left + w < kPageWidth && element.top + h < kPageHeight;
    return withinLimits && insidePage ? PointerShape::SizeAll : PointerShape::No;
}

PointerShape MoveStep(Page& page, const QString& name, QPoint delta) {
    if (!page.MoveBy(name, delta.x(), delta.y())) {
        return PointerShape::Default;
    }
    // A successful MoveBy means the name exists, so Find can be dereferenced; it is called after
    // the move to judge the new position.
    return MovingPointer(*page.Find(name));
}

PointerShape ResizeStep(Page& page, const QString& name, QPoint delta) {
    if (!page.ResizeBy(name, delta.x(), delta.y())) {
        return PointerShape::Default;
    }
    return ResizingPointer(*page.Find(name));
}

void FinishMove(Page& page, const QString& name) {
    page.KeepInside(name);
}

void FinishResize(Page& page, const QString& name) {
    page.FinishResize(name);
}

QPoint NudgeStep(int key, Qt::KeyboardModifiers modifiers, int shiftStep) {
    const int step = modifiers.testFlag(Qt::ShiftModifier) ? shiftStep : 1;
    switch (key) {
    case Qt::Key_Left:
        return {-step, 0};
    case Qt::Key_Right:
        return {step, 0};
    case Qt::Key_Up:
        return {0, -step};
    case Qt::Key_Down:
        return {0, step};
    default:
        return {0, 0};
    }
}

QPoint GridNudgeStep(int key, QPoint corner, int spacing) {
    // Grid lines lie at whole multiples of the spacing, also left of and above the page.
    const auto floorLine = [spacing](int at) {
        // Integer division rounds toward zero, so negative positions are rounded away from it by
        // hand: with spacing 10, -3 gives -10, and -10 stays. The spacing must be above zero.
        return (at >= 0 ? at / spacing : -((-at + spacing - 1) / spacing)) * spacing;
    };
    const auto next = [&](int at) { return floorLine(at) + spacing - at; };
    // Stepping back one pixel first makes an edge on a line leave it: with spacing 10, 20 gives
    // -10, while 23 gives -3.
    const auto previous = [&](int at) { return floorLine(at - 1) - at; };
    switch (key) {
    case Qt::Key_Left:
        return {previous(corner.x()), 0};
    case Qt::Key_Right:
        return {next(corner.x()), 0};
    case Qt::Key_Up:
        return {0, previous(corner.y())};
    case Qt::Key_Down:
        return {0, next(corner.y())};
    default:
        return {0, 0};
    }
}

bool NudgeElement(Page& page, const QString& name, QPoint delta) {
    const Element* element = page.Find(name);
    if (!element || !IsMovable(*element)) {
        return false;
    }
    // The position is copied because the element pointer holds only until the page changes, which
    // is also why Find runs again below.
    const QPoint before(element->left, element->top);
    page.MoveBy(name, delta.x(), delta.y());
    page.KeepInside(name);
    element = page.Find(name);
    // Comparing the settled position makes a push that KeepInside fully undoes count as no change.
    return QPoint(element->left, element->top) != before;
}

} // namespace zel
