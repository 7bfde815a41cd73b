#include "designer/app_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace zel {

AppPointer::~AppPointer() {
    Show(PointerShape::Default);
}

void AppPointer::Show(PointerShape shape) {
    if (shape == mShown) {
        return;
    }
    if (shape == PointerShape::Default) {
        QGuiApplication::restoreOverrideCursor();
    } else {
        const QCursor cursor(shape == PointerShape::SizeAll ? Qt::SizeAllCursor
                                                            : Qt::ForbiddenCursor);
        // Only one override of ours is ever on the stack: later shapes replace it.
        if (mShown == PointerShape::Default) {
            QGuiApplication::setOverrideCursor(cursor);
        } else {
            QGuiApplication::changeOverrideCursor(cursor);
        }
    }
    mShown = shape;
}

} // namespace zel
