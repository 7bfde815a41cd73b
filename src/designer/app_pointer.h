#pragma once

// The application-wide pointer shape that a canvas gesture shows: it overrides the shape of
// every control while set, so the limits of a move or resize show wherever the pointer goes.

#include "editing/gesture_rules.h"

namespace zel {

class AppPointer {
public:
    AppPointer() = default;
    AppPointer(const AppPointer&) = delete;
    AppPointer& operator=(const AppPointer&) = delete;
    // A window closed in the middle of a gesture gives the pointer back.
    ~AppPointer();

    // Default removes the override; the other shapes set or change it.
    void Show(PointerShape shape);
    PointerShape Shown() const { return mShown; }

private:
    PointerShape mShown = PointerShape::Default;
};

} // namespace zel
