#pragma once

// "Open", "Save" and "Clear" under the property panel: reading a page file into the document,
// writing it as a page file or a page bitmap, and emptying the page, with their questions. The
// buttons and the keys run the commands' actions.

#include "designer/handler_guard.h"

#include <QByteArray>
#include <QWidget>

namespace zel {

class CommandRegistry;
class Dialogs;
class PageDocument;
class PanelButton;

class PageFileCommands : public QWidget, private GuardedHandlers {
    Q_OBJECT
public:
    // Where the three buttons' area starts on the designer tab.
    static constexpr QPoint kOrigin{251, 272};

    PageFileCommands(PageDocument& document, Dialogs& dialogs, QWidget* parent);

    // The buttons run the commands' actions, which run the commands.
    void BindCommands(const CommandRegistry& commands);

    // Where the file dialogs start.
    void SetPagesFolder(const QString& folder) { mPagesFolder = folder; }

    void Open();
    void Save();
    void Clear();
    // Encodes the page and writes it to the file. A failure shows the error box and returns
    // false; the page counts as saved only on success.
    bool SavePageFile(const QString& fileName);

private:
    PageDocument& mDocument;
    Dialogs& mDialogs;
    QString mPagesFolder;
    PanelButton* mOpenButton = nullptr;
    PanelButton* mSaveButton = nullptr;
    PanelButton* mClearButton = nullptr;
};

} // namespace zel
