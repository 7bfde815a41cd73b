#pragma once

// The keys of the designer, findable: one small window that lists every key of the designer's
// commands, in the platform's own key names, and the pointer's gestures, grouped by what they
// work on. F1 opens it wherever the focus is in the main window; the canvas menus have a
// "Keys…" entry for it.

#include <QDialog>

class QTreeWidget;

namespace zel {

class CommandRegistry;

// The lines the window lists: one for each command with keys, and one for each pointer gesture.
extern const int kDesignerKeyCount;

class KeysWindow : public QDialog {
    Q_OBJECT
public:
    // A command's line carries its action's object name in the first column's Qt::UserRole.
    KeysWindow(const CommandRegistry& commands, QWidget* parent);

    QTreeWidget* List() const { return mList; }

private:
    QTreeWidget* mList;
};

// Shows the keys window of `window` (a top-level window), making it on first use, and brings it
// to the front.
KeysWindow* ShowKeysWindow(const CommandRegistry& commands, QWidget* window);

} // namespace zel
