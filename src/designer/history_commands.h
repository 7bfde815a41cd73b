#pragma once

// Undo and Redo of the open document: a lone page's history, or a set's active one (the shown
// page's, or the set's own while the destinations have the keyboard). The two actions run them
// and are enabled and named by the steps they would undo and redo.

#include <QList>
#include <QMetaObject>
#include <QObject>

class QAction;
class QWidget;

namespace zel {

class CommandRegistry;
class Dialogs;
class PageDocument;
class SetDocument;

class HistoryCommands : public QObject {
    Q_OBJECT
public:
    HistoryCommands(const CommandRegistry& commands, Dialogs& dialogs, QWidget* window);

    void Follow(PageDocument& page);
    void Follow(SetDocument& set);

private:
    // Shows the steps of `history` (a QUndoStack or a QUndoGroup) on the two actions.
    template <typename History> void Show(const History& history);
    void Run(bool undo);

    QAction* mUndo;
    QAction* mRedo;
    Dialogs& mDialogs;
    QWidget* mWindow;
    PageDocument* mPage = nullptr;
    SetDocument* mSet = nullptr;
    QList<QMetaObject::Connection> mLinks;
};

} // namespace zel
