#pragma once

// The keys of the designer, findable: one small window that lists every shortcut, grouped by what
// it works on. F1 opens it wherever the focus is in the main window; the canvas menus have a
// "Keys…" entry for it.

#include <QDialog>

class QTreeWidget;

namespace zel {

// One line of the list: the keys as the pilot presses them and what they do.
struct DesignerKey {
    const char* group;
    const char* keys;
    const char* does;
};

// Every shortcut of the designer, in the order the window lists them; lines of one group follow
// each other.
extern const DesignerKey kDesignerKeys[];
extern const int kDesignerKeyCount;

class KeysWindow : public QDialog {
    Q_OBJECT
public:
    explicit KeysWindow(QWidget* parent);

    QTreeWidget* List() const { return mList; }

private:
    QTreeWidget* mList;
};

// Shows the keys window of `window` (a top-level window), making it on first use, and brings it
// to the front.
KeysWindow* ShowKeysWindow(QWidget* window);

// F1 in `window` shows its keys window.
void AddKeysWindowKey(QWidget* window);

} // namespace zel
