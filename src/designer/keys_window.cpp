#include "designer/keys_window.h"

#include <QAction>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <iterator>

namespace zel {

const DesignerKey kDesignerKeys[] = {
    {"Edit", "Ctrl+Z", "Undo the last change"},
    {"Edit", "Ctrl+Shift+Z, Ctrl+Y", "Redo"},
    {"Edit", "Delete", "Delete the selected elements"},
    {"Edit", "Arrow keys", "Move the selected elements one pixel"},
    {"Edit", "Shift+Arrow keys",
     "Move them ten pixels (to the next grid line while the grid shows)"},
    {"Edit", "Ctrl while dragging", "Move without snapping"},
    {"Edit", "Escape while dragging", "Put the dragged elements back where the drag began"},
    {"Select", "Click", "Select one element"},
    {"Select", "Shift+Click, Ctrl+Click", "Add an element to the selection or take it out"},
    {"Select", "Drag on empty canvas", "Select every element the rectangle touches"},
    {"Select", "Ctrl+A", "Select all elements"},
    {"Select", "Escape", "Select none"},
    {"Select", "Tab, Shift+Tab", "Select the next or the previous element"},
    {"Arrange", "Alt+A", "Align left edges"},
    {"Arrange", "Alt+D", "Align right edges"},
    {"Arrange", "Alt+W", "Align top edges"},
    {"Arrange", "Alt+S", "Align bottom edges"},
    {"Arrange", "Alt+H", "Align horizontal centres (one element: centre on the page)"},
    {"Arrange", "Alt+V", "Align vertical centres (one element: centre on the page)"},
    {"Arrange", "Alt+Shift+H", "Distribute horizontally with equal gaps"},
    {"Arrange", "Alt+Shift+V", "Distribute vertically with equal gaps"},
    {"View", "Ctrl+=, Ctrl++", "Zoom in"},
    {"View", "Ctrl+-", "Zoom out"},
    {"View", "Ctrl+0", "Zoom to 1x"},
    {"View", "Ctrl+9", "Fit: the largest whole zoom that shows the whole page"},
    {"View", "Ctrl+Wheel", "Zoom around the pointer"},
    {"View", "Ctrl+G", "Show or hide the grid"},
    {"View", "F1", "This list of keys"},
    {"Clipboard", "Ctrl+C", "Copy the selected elements"},
    {"Clipboard", "Ctrl+X", "Cut the selected elements"},
    {"Clipboard", "Ctrl+V", "Paste"},
    {"Clipboard", "Ctrl+D", "Duplicate the selected elements"},
    {"Palette", "Ctrl+F", "Search the palette by caption"},
    {"Palette", "Up, Down", "Choose among the items found"},
    {"Palette", "Enter", "Place the chosen item, as a double-click does"},
    {"Palette", "Escape", "Empty the search and return to the page"},
    {"Palette", "Double-click", "Place the item at the top left of the page"},
    {"Palette", "Drag onto the page", "Place the item where it is dropped"},
    {"File", "Ctrl+O", "Open a page file"},
    {"File", "Ctrl+S", "Save the page"},
};
const int kDesignerKeyCount = static_cast<int>(std::size(kDesignerKeys));

KeysWindow::KeysWindow(QWidget* parent) : QDialog(parent), mList(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("keysWindow"));
    setWindowTitle(QStringLiteral("Keys"));
    mList->setObjectName(QStringLiteral("keysList"));
    mList->setColumnCount(2);
    mList->setHeaderLabels({QStringLiteral("Keys"), QStringLiteral("What they do")});
    mList->setRootIsDecorated(false);
    mList->setSelectionMode(QAbstractItemView::NoSelection);
    mList->setFocusPolicy(Qt::NoFocus);
    QTreeWidgetItem* group = nullptr;
    for (const DesignerKey& key : kDesignerKeys) {
        const QString name = QString::fromUtf8(key.group);
        if (!group || group->text(0) != name) {
            group = new QTreeWidgetItem(mList, {name});
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            group->setFirstColumnSpanned(true);
            group->setFlags(Qt::ItemIsEnabled);
        }
        auto* line =
            new QTreeWidgetItem(group, {QString::fromUtf8(key.keys), QString::fromUtf8(key.does)});
        line->setFlags(Qt::ItemIsEnabled);
    }
    mList->expandAll();
    mList->resizeColumnToContents(0);
    mList->header()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(mList);
    resize(560, 660);
}

KeysWindow* ShowKeysWindow(QWidget* window) {
    auto* keys =
        window->findChild<KeysWindow*>(QStringLiteral("keysWindow"), Qt::FindDirectChildrenOnly);
    if (!keys)
        keys = new KeysWindow(window);
    keys->show();
    keys->raise();
    keys->activateWindow();
    return keys;
}

void AddKeysWindowKey(QWidget* window) {
    auto* action = new QAction(window);
    action->setObjectName(QStringLiteral("keysWindowKey"));
    action->setShortcut(QKeySequence(Qt::Key_F1));
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, [window] { ShowKeysWindow(window); });
    window->addAction(action);
}

} // namespace zel
