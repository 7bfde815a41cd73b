#pragma once

// "Open", "Save", "Save as…" and "Clear" under the property panel: reading a page file into the
// document, writing it over its file or under a new name (as a page file or a page bitmap), and
// emptying the page, with their questions. The buttons and the keys run the commands' actions.

#include "designer/handler_guard.h"

#include <QByteArray>
#include <QWidget>

class QSettings;

namespace zel {

class CommandRegistry;
class Dialogs;
class MenuButton;
class OpenDocument;
class PageDocument;
class PanelButton;
class SetDocument;
struct DocumentFile;

class PageFileCommands : public QWidget, private GuardedHandlers {
    Q_OBJECT
public:
    // The recent files and the folder last used are kept in `settings`.
    PageFileCommands(PageDocument& document, Dialogs& dialogs, QSettings& settings,
                     QWidget* parent);

    // The buttons run the commands' actions, which run the commands; the Save button's menu
    // holds "Save as…" and the set's sheet, the Open button's the recent files.
    void BindCommands(const CommandRegistry& commands);

    // Where the file dialogs start the first time (later in the folder last used).
    void SetPagesFolder(const QString& folder) { mPagesFolder = folder; }
    // What the window has open: with a set, the commands act on the set (Open replaces it, Save
    // writes it, Clear empties its shown page only, as one step of that page).
    void SetOpenDocument(OpenDocument* open) { mOpen = open; }

    void Open();
    // Reads the file into the document, without a question: a file that cannot be read shows
    // Open's error box and leaves the page as it was; a damaged one Open's refusal and an empty
    // page. True when it was opened.
    bool OpenFile(const QString& path);
    // A file named outside the open dialog (a recent file, a drop): the unsaved question, then
    // the file. A recent file that is gone leaves the list.
    void OpenOther(const QString& path);
    // Over the open file, in its form; a document without a file asks for a name as "Save as…"
    // does. True when the document was saved.
    bool Save();
    // Asks for a name (and a type: a page file, or a page bitmap, which is exported and leaves the
    // document as it was). True when the document was saved.
    bool SaveAs();
    void Clear();

    // Whether the document may be let go (opened over, cleared, closed): a value typed and not
    // yet committed is part of it; while it is unsaved, `pageQuestion` (about the document) is
    // asked with Save, Yes and No, Save saving first.
    bool DocumentMayGo(const QString& pageQuestion);

    // Writes the page to `file` in its form. A failure shows the error box and returns false;
    // the page counts as saved, and kept in that file, only on success.
    bool WriteDocument(const DocumentFile& file);

private:
    // The set open in the window, or null.
    SetDocument* OpenedSet() const;
    // The folder the file dialogs start in.
    QString DialogFolder() const;
    // The Open button's menu, made afresh each time it opens.
    void FillRecentMenu();

    PageDocument& mDocument; // the lone page
    OpenDocument* mOpen = nullptr;
    Dialogs& mDialogs;
    QSettings& mSettings;
    QString mPagesFolder;
    MenuButton* mOpenButton = nullptr;
    MenuButton* mSaveButton = nullptr;
    PanelButton* mClearButton = nullptr;
};

} // namespace zel
