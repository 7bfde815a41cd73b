/*
 * Fills a dialog from the static tables of commands and pointer gestures, while the keys
 * themselves come from the registry's actions. The list is built once, in the constructor: a
 * heading for each group, then its commands, then its gestures. ShowKeysWindow reuses a dialog it
 * finds among the window's direct children.
 */
#include "designer/keys_window.h"

#include "designer/command_registry.h"
#include "editing/command_table.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <vector>

namespace zel {

namespace {

// Counts by the rule the constructor lists by: a command without a group gets no line, and
// headings are not counted. A gesture's group must also be the group of some command, or the
// gesture is counted here but never listed.
constexpr int CountDesignerKeys() {
    int lines = 0;
    for (const CommandEntry& entry : kCommands)
        lines += entry.group ? 1 : 0;
    for ([[maybe_unused]] const PointerLine& line : kPointerLines)
        ++lines;
    return lines;
}

// The command table names its groups in English, as they are also told apart by; these are the
// names the keys window shows, for the catalogues.
[[maybe_unused]] constexpr const char* kGroupNames[] = {
    QT_TRANSLATE_NOOP("zel", "Edit"),      QT_TRANSLATE_NOOP("zel", "Select"),
    QT_TRANSLATE_NOOP("zel", "Arrange"),   QT_TRANSLATE_NOOP("zel", "View"),
    QT_TRANSLATE_NOOP("zel", "Clipboard"), QT_TRANSLATE_NOOP("zel", "Palette"),
    QT_TRANSLATE_NOOP("zel", "File"),      QT_TRANSLATE_NOOP("zel", "Page set"),
    QT_TRANSLATE_NOOP("zel", "Log"),
};

// The context must be the one the text was marked with for translation; otherwise the English text
// comes back unchanged.
QString Translated(const char* text) {
    return QCoreApplication::translate(kCommandTextContext, text);
}

} // namespace

const int kDesignerKeyCount = CountDesignerKeys();

KeysWindow::KeysWindow(const CommandRegistry& commands, QWidget* parent)
    : QDialog(parent), mList(new QTreeWidget(this)) {
    // ShowKeysWindow finds the dialog by this name; with another name here, each call would make a
    // new dialog.
    setObjectName(QStringLiteral("keysWindow"));
    setWindowTitle(tr("Keys"));
    mList->setObjectName(QStringLiteral("keysList"));
    mList->setAccessibleName(tr("Keys"));
    mList->setColumnCount(2);
    mList->setHeaderLabels({tr("Keys"), tr("What they do")});
    mList->setRootIsDecorated(false);
    mList->setSelectionMode(QAbstractItemView::NoSelection);
    // It takes the keyboard (by Tab too), so the arrow and page keys scroll a long list.
    mList->setFocusPolicy(Qt::StrongFocus);
    // The groups in the order the commands first name them; in each, the keys, then the gestures.
    std::vector<const char*> groups;
    // Names are compared by content, since equal literals need not share an address. Commands in
    // the groups Edit, View, Edit give Edit, View.
    for (const CommandEntry& entry : kCommands) {
        if (entry.group && std::none_of(groups.begin(), groups.end(), [&](const char* group) {
                return std::strcmp(group, entry.group) == 0;
            }))
            groups.push_back(entry.group);
    }
    for (const char* name : groups) {
        auto* group = new QTreeWidgetItem(mList, {Translated(name)});
        QFont bold = group->font(0);
        bold.setBold(true);
        group->setFont(0, bold);
        group->setFirstColumnSpanned(true);
        // Enabled but not selectable: the line is drawn normally and cannot be picked.
        group->setFlags(Qt::ItemIsEnabled);
        for (const CommandEntry& entry : kCommands) {
            if (!entry.group || std::strcmp(entry.group, name) != 0)
                continue;
            const QAction* action = commands.Action(entry.command);
            // A command with two shortcuts shows both, separated by a comma; one without shortcuts
            // leaves the first column empty.
            QStringList keys;
            for (const QKeySequence& key : action->shortcuts())
                keys.append(key.toString(QKeySequence::NativeText));
            auto* line = new QTreeWidgetItem(
                group, {keys.join(QStringLiteral(", ")), Translated(entry.does)});
            line->setData(0, Qt::UserRole, action->objectName());
            line->setFlags(Qt::ItemIsEnabled);
        }
        for (const PointerLine& gesture : kPointerLines) {
            if (std::strcmp(gesture.group, name) != 0)
                continue;
            auto* line =
                new QTreeWidgetItem(group, {Translated(gesture.gesture), Translated(gesture.does)});
            line->setFlags(Qt::ItemIsEnabled);
        }
    }
    // Expanded before measuring, because the lines of a collapsed group would not count towards
    // the column's width.
    mList->expandAll();
    mList->resizeColumnToContents(0);
    mList->header()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(mList);
    // Wide enough for both columns: the platform's key names can be long.
    mList->resizeColumnToContents(1);
    // Column widths of 200 and 300 make 540, so the window stays at 560; 250 and 400 make 690,
    // which is used.
    const int wide = mList->columnWidth(0) + mList->columnWidth(1) + 40;
    resize(std::max(560, wide), 660);
}

KeysWindow* ShowKeysWindow(const CommandRegistry& commands, QWidget* window) {
    auto* keys =
        window->findChild<KeysWindow*>(QStringLiteral("keysWindow"), Qt::FindDirectChildrenOnly);
    if (!keys)
        keys = new KeysWindow(commands, window);
    // A dialog already open may lie behind another window, where show alone would change nothing.
    keys->show();
    keys->raise();
    keys->activateWindow();
    return keys;
}

} // namespace zel
