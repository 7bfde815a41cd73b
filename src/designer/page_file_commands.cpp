#include "designer/page_file_commands.h"

#include "base/whole_file.h"
#include "designer/command_registry.h"
#include "designer/dialogs.h"
#include "designer/handler_guard.h"
#include "designer/layout_parts.h"
#include "designer/open_document.h"
#include "designer/page_files.h"
#include "designer/panel_button.h"
#include "designer/pictures.h"
#include "editing/document_file.h"
#include "editing/page_document.h"
#include "editing/set_document.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_input.h"
#include "model/page_json.h"
#include "model/page_set.h"
#include "render/page_bitmap.h"

#include <QAction>
#include <QDateTime>
#include <functional>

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
    const auto run = [this, &commands](Command command, std::function<void()> handler) {
        connect(commands.Action(command), &QAction::triggered, this,
                [this, handler = std::move(handler)] { Guarded(handler); });
    };
    run(Command::Open, [this] { Open(); });
    run(Command::Save, [this] { Save(); });
    run(Command::SaveAs, [this] { SaveAs(); });
    run(Command::Clear, [this] { Clear(); });
    const auto press = [&commands](PanelButton* button, Command command) {
        connect(button, &PanelButton::Activated, commands.Action(command), &QAction::trigger);
    };
    press(mOpenButton, Command::Open);
    press(mSaveButton, Command::Save);
    press(mClearButton, Command::Clear);
}

SetDocument* PageFileCommands::OpenedSet() const {
    return mOpen ? mOpen->Set() : nullptr;
}

bool PageFileCommands::DocumentMayGo(const QString& pageQuestion) {
    if (SetDocument* set = OpenedSet()) {
        // A value typed and not yet committed is part of the set the question is about.
        mOpen->Shown().CommitPendingEdits();
        return zel::DocumentMayGo(mDialogs, window(), set->IsUnsaved(),
                                  UnsavedQuestionAbout(DocumentForm::PageSet, pageQuestion),
                                  [this] { return Save(); });
    }
    // A value typed and not yet committed is part of the page the question is about.
    mDocument.CommitPendingEdits();
    return zel::DocumentMayGo(mDialogs, window(), mDocument.IsUnsaved(),
                              UnsavedQuestionAbout(mDocument.File().form, pageQuestion),
                              [this] { return Save(); });
}

void PageFileCommands::Open() {
    if (!DocumentMayGo(QString::fromLatin1(kOpenUnsavedQuestion)))
        return;
    const QString fileName =
        mDialogs.OpenFileName(window(), QString::fromLatin1(kOpenPageTitle), mPagesFolder,
                              OpenPageFileTypes() << QString::fromLatin1(kPageSetFileType));
    if (fileName.isEmpty())
        return;
    if (mOpen && FormOfFile(fileName) == DocumentForm::PageSet) {
        // A set that cannot be read leaves the open document as it was.
        const QString problem = mOpen->OpenSetFile(fileName);
        if (!problem.isEmpty())
            mDialogs.Refuse(window(), problem);
        return;
    }

    // A file that cannot be read leaves the page as it was; one of the wrong kind or size is
    // refused as corrupted without being read.
    Page read;
    const PageFileRead outcome =
        OpenPageFile(fileName, read, FreeTextMeasure(),
                     [this](const QString& message) { mDialogs.Refuse(window(), message); });
    // A page opened in place of a set: the set goes, its question was asked.
    if (mOpen && outcome.outcome != PageFileRead::Outcome::Unreadable)
        mOpen->CloseSet();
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

bool PageFileCommands::Save() {
    if (SetDocument* set = OpenedSet()) {
        mOpen->Shown().CommitPendingEdits();
        if (set->FileName().isEmpty())
            return SaveAs();
        return WriteDocument({set->FileName(), DocumentForm::PageSet});
    }
    mDocument.CommitPendingEdits();
    if (!mDocument.File().IsNamed())
        return SaveAs();
    return WriteDocument(mDocument.File());
}

bool PageFileCommands::SaveAs() {
    if (OpenedSet()) {
        mOpen->Shown().CommitPendingEdits();
        const Dialogs::SaveChoice choice = mDialogs.SaveFileName(
            window(), tr("Save page set"), mPagesFolder,
            ProposedFileName(DocumentForm::PageSet, QDateTime::currentDateTime()),
            {QString::fromLatin1(kPageSetFileType)}, QStringLiteral("zelset"));
        if (choice.fileName.isEmpty())
            return false;
        return WriteDocument({choice.fileName, DocumentForm::PageSet});
    }
    mDocument.CommitPendingEdits();
    const Dialogs::SaveChoice choice = mDialogs.SaveFileName(
        window(), QString::fromLatin1(kSavePageTitle), mPagesFolder,
        ProposedFileName(DocumentForm::PageBlock, QDateTime::currentDateTime()),
        SavePageFileTypes(), QString::fromLatin1(kPageFileSuffix));
    if (choice.fileName.isEmpty())
        return false;
    // The chosen file type decides what is written, whatever the name's extension.
    if (choice.filterIndex == kPageBitmapTypeIndex) {
        const BitmapExportResult result = ExportPageBitmap(
            mDocument.CurrentPage(), MarksOf(mDocument.Selected()), choice.fileName);
        if (!result.ok)
            ShowFileError(mDialogs, window(), result.message);
        // A picture is no copy of the page to go back to: the document is as saved as it was.
        return false;
    }
    return WriteDocument({choice.fileName, DocumentForm::PageBlock});
}

bool PageFileCommands::WriteDocument(const DocumentFile& file) {
    if (SetDocument* set = OpenedSet(); set && file.IsSet()) {
        const QString failure = WritePageSet(file.path, set->ToPageSet());
        if (!failure.isEmpty()) {
            ShowFileError(mDialogs, window(), failure);
            return false;
        }
        set->MarkSaved(file.path);
        return true;
    }
    const Page& page = mDocument.CurrentPage();
    const QByteArray bytes =
        file.form == DocumentForm::PageJson ? PageToJson(page) : EncodePage(page);
    const QString failure = WriteWholeFile(file.path, bytes);
    if (!failure.isEmpty()) {
        ShowFileError(mDialogs, window(), failure);
        return false;
    }
    mDocument.MarkSaved(file);
    return true;
}

void PageFileCommands::Clear() {
    // In a set, Clear empties the shown page alone, as one step that undo gives back.
    if (SetDocument* set = OpenedSet()) {
        set->ClearPage(set->Current());
        return;
    }
    if (!DocumentMayGo(QString::fromLatin1(kClearUnsavedQuestion)))
        return;
    mDocument.Clear();
}

} // namespace zel
