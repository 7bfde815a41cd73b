#pragma once

// The commands of a page set in the window: making a set (new, or from the starter pages),
// adding a page to the shown destination (new, from a page file, its starter page), moving,
// copying and removing the shown page, the sheet of the set (printed or saved) and the set's
// pages for "Upload set". Each runs through its action (menus of the destinations and of the
// "Page set" button); each refusal is a box, and the set stays as it was.

#include "designer/handler_guard.h"
#include "link/upload_session.h"
#include "render/page_sheet.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace zel {

class CommandRegistry;
class Dialogs;
class SetDocument;

class SetCommands : public QObject {
    Q_OBJECT
public:
    SetCommands(Dialogs& dialogs, QWidget* window);

    void BindCommands(const CommandRegistry& commands);
    // The set the commands act on (null: none open); the window replaces it.
    void ShowSet(SetDocument* set);
    // Where the file dialogs start.
    void SetPagesFolder(const QString& folder) { mPagesFolder = folder; }

    // The menu of the shown destination (or, with no set open, of the "Page set" button).
    void ShowMenu(QPoint globalPos);
    QMenu* Menu() const { return mMenu; }

    // Each acts on the shown destination; false after a refusal or a cancelled dialog.
    bool AddPageFromFile();
    bool AddStarterPage();
    void PrintSheet();
    void SaveSheet();
    // The pages to send for "Upload set", named for the log; empty after a refusal box.
    QList<PageWrite> PagesToSend();
    // The line the log shows before the set's pages are sent: each destination and its page.
    QString SendingLine(const QList<PageWrite>& pages) const;

signals:
    // "New page set" and "Starter set": a new set for the window to open, after its question.
    void NewSetRequested();
    void StarterSetRequested();
    // "Upload set": the window shows the uploader tab and hands the pages to it.
    void UploadRequested();

private:
    // The name the sheet, its file and the upload's log give the set.
    QString SetName() const;
    bool SheetPages(QList<SheetPage>& pages) const;
    QString StartFolder() const;
    void BuildMenu();
    void FillDestinationsMenu(QMenu* menu, bool copy);

    Dialogs& mDialogs;
    QWidget* mWindow;
    const CommandRegistry* mCommands = nullptr;
    SetDocument* mSet = nullptr;
    QString mPagesFolder;
    QMenu* mMenu = nullptr;
};

} // namespace zel
