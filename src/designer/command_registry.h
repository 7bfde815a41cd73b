#pragma once

// The designer's actions: one QAction per command of the command table, made once with its name,
// text, keys and their context. Menus, buttons, the canvas and the palette's search box run
// commands through these actions, and the keys window lists their keys.

#include "editing/command_table.h"

#include <QKeyCombination>
#include <QObject>
#include <initializer_list>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace zel {

class CommandRegistry : public QObject {
    Q_OBJECT
public:
    explicit CommandRegistry(QObject* parent);

    QAction* Action(Command command) const;
    // The action a key pressed where `scope`'s keys work runs, or null.
    QAction* ActionForKey(KeyScope scope, QKeyCombination key) const;

    // The keys of `scope` work where the focus is in `widget` (the window, the designer tab) or
    // on it (the log), as the row's shortcut context says. The canvas and the search box hand
    // their keys to the actions themselves.
    void Attach(KeyScope scope, QWidget* widget) const;

    // Adds the commands' actions to the menu, in this order.
    void AddToMenu(QMenu* menu, std::initializer_list<Command> commands) const;

private:
    std::vector<QAction*> mActions; // in the command table's order
};

} // namespace zel
