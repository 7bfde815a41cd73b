#include "designer/command_registry.h"

#include "editing/key_rules.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>
#include <iterator>

namespace zel {

namespace {

int RowOf(Command command) {
    for (int row = 0; row < static_cast<int>(std::size(kCommands)); ++row) {
        if (kCommands[row].command == command)
            return row;
    }
    return -1;
}

} // namespace

CommandRegistry::CommandRegistry(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("commands"));
    for (const CommandEntry& entry : kCommands) {
        auto* action =
            new QAction(QCoreApplication::translate(kCommandTextContext, entry.text), this);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setCheckable(entry.checkable);
        // The one place a key is given to a command. A key of the canvas or the search box is
        // its action's too, so menus show it; the action is never attached where the key would
        // act by itself, so the key reaches the part that hands it over.
        action->setShortcuts(CommandKeys(entry));
        action->setShortcutContext(entry.context);
        action->setShortcutVisibleInContextMenu(true);
        mActions.push_back(action);
    }
}

QAction* CommandRegistry::Action(Command command) const {
    const int row = RowOf(command);
    return row < 0 ? nullptr : mActions[static_cast<size_t>(row)];
}

QAction* CommandRegistry::ActionForKey(KeyScope scope, QKeyCombination key) const {
    return Action(CommandOfKey(scope, key));
}

void CommandRegistry::Attach(KeyScope scope, QWidget* widget) const {
    for (size_t row = 0; row < mActions.size(); ++row) {
        if (kCommands[row].scope == scope)
            widget->addAction(mActions[row]);
    }
}

void CommandRegistry::AddToMenu(QMenu* menu, std::initializer_list<Command> commands) const {
    for (Command command : commands)
        menu->addAction(Action(command));
}

} // namespace zel
