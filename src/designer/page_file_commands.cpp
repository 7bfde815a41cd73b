#include "designer/page_file_commands.h"

#include "base/whole_file.h"
#include "designer/command_registry.h"
#include "designer/dialogs.h"
#include "designer/handler_guard.h"
#include "designer/layout_parts.h"
#include "designer/page_files.h"
#include "designer/panel_button.h"
#include "designer/pictures.h"
#include "editing/page_document.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_input.h"
#include "render/page_bitmap.h"

#include <QAction>
#include <QDateTime>

namespace zel {

PageFileCommands::PageFileCommands(PageDocument& document, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), GuardedHandlers(dialogs, *this), mDocument(document), mDialogs(dialogs) {
    setObjectName(QStringLiteral("pageFileCommands"));
    // "Clear" stands apart from the two file commands.
    QVBoxLayout* column = NewColumn(this);
    const auto add = [this, column](const char* name, const QString& caption, int gapAbove) {
        auto* button = new PanelButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        SetDesignSize(button, {177, 21});
        column->addSpacing(gapAbove);
        column->addWidget(button);
        return button;
    };
    mOpenButton = add("openButton", QStringLiteral("Open"), 0);
    mSaveButton = add("saveButton", QStringLiteral("Save"), 3);
    mClearButton = add("clearButton", QStringLiteral("Clear"), 11);
}

void PageFileCommands::BindCommands(const CommandRegistry& commands) {
    const auto bind = [this, &commands](Command command, PanelButton* button,
                                        void (PageFileCommands::*run)()) {
        QAction* action = commands.Action(command);
        connect(button, &PanelButton::Activated, action, &QAction::trigger);
        connect(action, &QAction::triggered, this,
                [this, run] { Guarded([this, run] { (this->*run)(); }); });
    };
    bind(Command::Open, mOpenButton, &PageFileCommands::Open);
    bind(Command::Save, mSaveButton, &PageFileCommands::Save);
    bind(Command::Clear, mClearButton, &PageFileCommands::Clear);
}

bool PageMayGo(PageDocument& document, Dialogs& dialogs, QWidget* parent, const QString& question) {
    // A value typed and not yet committed is part of the page the question is about.
    document.CommitPendingEdits();
    return UnsavedWorkMayGo(dialogs, parent, document.IsUnsaved(), question);
}

void PageFileCommands::Open() {
    if (!PageMayGo(mDocument, mDialogs, window(), QString::fromLatin1(kOpenUnsavedQuestion)))
        return;
    const QString fileName = mDialogs.OpenFileName(window(), QString::fromLatin1(kOpenPageTitle),
                                                   mPagesFolder, OpenPageFileTypes());
    if (fileName.isEmpty())
        return;

    // A file that cannot be read leaves the page as it was; one of the wrong kind or size is
    // refused as corrupted without being read.
    Page read;
    const PageFileRead outcome =
        OpenPageFile(fileName, read, FreeTextMeasure(),
                     [this](const QString& message) { mDialogs.Refuse(window(), message); });
    switch (outcome.outcome) {
    case PageFileRead::Outcome::Sound:
        mDocument.Open(read, fileName);
        break;
    case PageFileRead::Outcome::Unreadable:
        ShowFileError(mDialogs, window(), outcome.reason);
        break;
    case PageFileRead::Outcome::Corrupted:
        // The page goes first, so a damaged file leaves an empty page rather than a mix.
        mDocument.StartNew();
        mDialogs.Refuse(window(), QString::fromLatin1(kCorruptedPageFileMessage));
        break;
    }
}

void PageFileCommands::Save() {
    mDocument.CommitPendingEdits();
    const Dialogs::SaveChoice choice =
        mDialogs.SaveFileName(window(), QString::fromLatin1(kSavePageTitle), mPagesFolder,
                              ProposedPageFileName(QDateTime::currentDateTime()),
                              SavePageFileTypes(), QString::fromLatin1(kPageFileSuffix));
    if (choice.fileName.isEmpty())
        return;
    // The chosen file type decides what is written, whatever the name's extension.
    if (choice.filterIndex == kPageBitmapTypeIndex) {
        const BitmapExportResult result = ExportPageBitmap(
            mDocument.CurrentPage(), MarksOf(mDocument.Selected()), choice.fileName);
        if (!result.ok)
            ShowFileError(mDialogs, window(), result.message);
        return;
    }
    SavePageFile(choice.fileName);
}

bool PageFileCommands::SavePageFile(const QString& fileName) {
    const QString failure = WriteWholeFile(fileName, EncodePage(mDocument.CurrentPage()));
    if (!failure.isEmpty()) {
        ShowFileError(mDialogs, window(), failure);
        return false;
    }
    mDocument.MarkSaved(fileName);
    return true;
}

void PageFileCommands::Clear() {
    if (!PageMayGo(mDocument, mDialogs, window(), QString::fromLatin1(kClearUnsavedQuestion)))
        return;
    mDocument.Clear();
}

} // namespace zel
