// Canvas editing: selecting, moving and resizing elements with the mouse, the pointer position
// under the canvas, and the element context menu.

#include "designer/main_window.h"

namespace zel {

void TSMain::ZelPageMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, QPoint, QPoint) {}

void TSMain::ZelPageMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, QPoint, QPoint) {}

void TSMain::ZelPageMouseUp(Qt::MouseButton, Qt::KeyboardModifiers, QPoint, QPoint) {}

void TSMain::ZelPageMouseLeave() {}

void TSMain::ZelPageContextMenu(QPoint, QPoint) {}

void TSMain::ZelPageKeyPress(int, Qt::KeyboardModifiers) {}

} // namespace zel
