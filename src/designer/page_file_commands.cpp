#include "designer/page_file_commands.h"

#include "base/whole_file.h"
#include "designer/command_registry.h"
#include "designer/dialogs.h"
#include "designer/file_error.h"
#include "designer/handler_guard.h"
#include "designer/page_files.h"
#include "designer/panel_button.h"
#include "designer/pictures.h"
#include "editing/page_document.h"
#include "model/messages.h"
#include "model/page_image.h"
#include "render/page_bitmap.h"

#include <QAction>
#include <QDateTime>

namespace zel {

PageFileCommands::PageFileCommands(PageDocument& document, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), GuardedHandlers(dialogs, *this), mDocument(document), mDialogs(dialogs) {
    setObjectName(QStringLiteral("pageFileCommands"));
    setGeometry(kOrigin.x(), kOrigin.y(), 177, 77);
    const auto add = [this](const char* name, const QString& caption, int top) {
        auto* button = new PanelButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(0, top - kOrigin.y(), 177, 21);
        return button;
    };
    mOpenButton = add("openButton", QStringLiteral("Open"), 272);
    mSaveButton = add("saveButton", QStringLiteral("Save"), 296);
    mClearButton = add("clearButton", QStringLiteral("Clear"), 328);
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

void PageFileCommands::Open() {
    // A value typed and not yet committed is part of the page the question is about.
    mDocument.CommitPendingEdits();
    if (mDocument.IsUnsaved() && !mDialogs.Ask(window(), QString::fromLatin1(kOpenUnsavedQuestion)))
        return;
    const QString fileName = mDialogs.OpenFileName(window(), QString::fromLatin1(kOpenPageTitle),
                                                   mPagesFolder, OpenPageFileTypes());
    if (fileName.isEmpty())
        return;

    // A file that cannot be read leaves the page as it was; one of the wrong kind or size is
    // refused as corrupted without being read.
    QByteArray block;
    const PageFileRead read = ReadPageFile(fileName, block);
    if (read.outcome == PageFileRead::Outcome::Unreadable)
        throw FileError(read.reason);

    // The page goes first, so a damaged file leaves an empty page rather than a mix.
    if (!mDocument.Open(block, fileName, FreeTextMeasure(),
                        [this](const QString& message) { mDialogs.Refuse(window(), message); }))
        mDialogs.Refuse(window(), QString::fromLatin1(kCorruptedPageFileMessage));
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
            throw FileError(result.message);
        return;
    }
    SavePageFile(choice.fileName);
}

bool PageFileCommands::SavePageFile(const QString& fileName) {
    const QString failure = WriteWholeFile(fileName, EncodePage(mDocument.CurrentPage()));
    if (!failure.isEmpty()) {
        mDialogs.ShowError(window(), ErrorBoxText(FileError(failure)));
        return false;
    }
    mDocument.MarkSaved(fileName);
    return true;
}

void PageFileCommands::Clear() {
    mDocument.CommitPendingEdits();
    if (mDocument.IsUnsaved() &&
        !mDialogs.Ask(window(), QString::fromLatin1(kClearUnsavedQuestion)))
        return;
    mDocument.Clear();
}

} // namespace zel
