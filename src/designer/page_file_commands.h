#pragma once

// "Open", "Save", "Save as…" and "Clear" under the property panel: reading a page file into the
// document, writing it over its file or under a new name (as a page file or a page bitmap), and
// emptying the page, with their questions. The buttons and the keys run the commands' actions.

#include "designer/handler_guard.h"

#include <QByteArray>
#include <QWidget>

namespace zel {

class CommandRegistry;
class Dialogs;
class OpenDocument;
class PageDocument;
class PanelButton;
class SetDocument;
struct DocumentFile;

class PageFileCommands : public QWidget, private GuardedHandlers {
    Q_OBJECT
public:
    PageFileCommands(PageDocument& document, Dialogs& dialogs, QWidget* parent);

    // The buttons run the commands' actions, which run the commands.
    void BindCommands(const CommandRegistry& commands);

    // Where the file dialogs start.
    void SetPagesFolder(const QString& folder) { mPagesFolder = folder; }
    // What the window has open: with a set, the commands act on the set (Open replaces it, Save
    // writes it, Clear empties its shown page only, as one step of that page).
    void SetOpenDocument(OpenDocument* open) { mOpen = open; }

    void Open();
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

    PageDocument& mDocument; // the lone page
    OpenDocument* mOpen = nullptr;
    Dialogs& mDialogs;
    QString mPagesFolder;
    PanelButton* mOpenButton = nullptr;
    PanelButton* mSaveButton = nullptr;
    PanelButton* mClearButton = nullptr;
};

} // namespace zel
