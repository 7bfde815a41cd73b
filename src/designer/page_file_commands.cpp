#include "designer/page_file_commands.h"

#include "base/recent_files.h"
#include "base/whole_file.h"
#include "designer/command_registry.h"
#include "designer/dialogs.h"
#include "designer/handler_guard.h"
#include "designer/layout_parts.h"
#include "designer/menu_button.h"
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
#include <QFileInfo>
#include <QMenu>
#include <functional>

namespace zel {

PageFileCommands::PageFileCommands(PageDocument& document, Dialogs& dialogs, QSettings& settings,
                                   QWidget* parent)
    : QWidget(parent), GuardedHandlers(dialogs, *this), mDocument(document), mDialogs(dialogs),
      mSettings(settings) {
    setObjectName(QStringLiteral("pageFileCommands"));
    // "Clear" stands apart from the two file commands, whose menus hold what has no room of its
    // own at the window's smallest.
    QVBoxLayout* column = NewColumn(this);
    const auto add = [column](PanelButton* button, const char* name, int gapAbove) {
        button->setObjectName(QString::fromLatin1(name));
        SetDesignSize(button, {177, 21});
        column->addSpacing(gapAbove);
        column->addWidget(button);
    };
    mOpenButton = new MenuButton(QStringLiteral("Open"), this);
    mSaveButton = new MenuButton(QStringLiteral("Save"), this);
    mClearButton = new PanelButton(QStringLiteral("Clear"), this);
    add(mOpenButton, "openButton", 0);
    add(mSaveButton, "saveButton", 3);
    add(mClearButton, "clearButton", 11);
    mOpenButton->Menu()->setObjectName(QStringLiteral("recentFilesMenu"));
    mSaveButton->Menu()->setObjectName(QStringLiteral("saveMenu"));
    connect(mOpenButton->Menu(), &QMenu::aboutToShow, this, &PageFileCommands::FillRecentMenu);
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
    commands.AddToMenu(mSaveButton->Menu(), {Command::SaveAs});
    // The sheet of an open set, reachable where the window has no menu bar.
    mSaveButton->Menu()->addSeparator();
    commands.AddToMenu(mSaveButton->Menu(), {Command::PrintSheet, Command::SaveSheet});
    // Filled before it first opens, so that it opens at all.
    FillRecentMenu();
}

QString PageFileCommands::DialogFolder() const {
    return LastUsedFolder(mSettings, mPagesFolder);
}

void PageFileCommands::FillRecentMenu() {
    QMenu* menu = mOpenButton->Menu();
    qDeleteAll(menu->actions());
    const QStringList files = RecentFiles(mSettings);
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        // Numbered, so that a key picks one as in any list of recent files.
        auto* entry =
            new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()), menu);
        entry->setObjectName(QStringLiteral("recentFile%1").arg(i + 1));
        entry->setToolTip(path);
        connect(entry, &QAction::triggered, this,
                [this, path] { Guarded([this, &path] { OpenOther(path); }); });
        menu->addAction(entry);
    }
    if (files.isEmpty())
        menu->addAction(tr("No recent files"))->setEnabled(false);
    menu->setToolTipsVisible(true);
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
        mDialogs.OpenFileName(window(), QString::fromLatin1(kOpenPageTitle), DialogFolder(),
                              OpenPageFileTypes() << QString::fromLatin1(kPageSetFileType));
    if (!fileName.isEmpty())
        OpenFile(fileName);
}

void PageFileCommands::OpenOther(const QString& path) {
    if (!DocumentMayGo(QString::fromLatin1(kOpenUnsavedQuestion)))
        return;
    if (!OpenFile(path) && !QFileInfo::exists(path))
        ForgetFile(mSettings, path);
}

bool PageFileCommands::OpenFile(const QString& fileName) {
    if (mOpen && FormOfFile(fileName) == DocumentForm::PageSet) {
        // A set that cannot be read leaves the open document as it was.
        const QString problem = mOpen->OpenSetFile(fileName);
        if (!problem.isEmpty()) {
            mDialogs.Refuse(window(), problem);
            return false;
        }
        RememberFile(mSettings, fileName);
        return true;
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
        RememberFile(mSettings, fileName);
        return true;
    case PageFileRead::Outcome::Unreadable:
        ShowFileError(mDialogs, window(), outcome.reason);
        break;
    case PageFileRead::Outcome::Corrupted:
        // The page goes first, so a damaged file leaves an empty page rather than a mix.
        mDocument.StartNew();
        mDialogs.Refuse(window(), QString::fromLatin1(kCorruptedPageFileMessage));
        break;
    }
    return false;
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
            window(), tr("Save page set"), DialogFolder(),
            ProposedFileName(DocumentForm::PageSet, QDateTime::currentDateTime()),
            {QString::fromLatin1(kPageSetFileType)}, QStringLiteral("zelset"));
        if (choice.fileName.isEmpty())
            return false;
        return WriteDocument({choice.fileName, DocumentForm::PageSet});
    }
    mDocument.CommitPendingEdits();
    const Dialogs::SaveChoice choice = mDialogs.SaveFileName(
        window(), QString::fromLatin1(kSavePageTitle), DialogFolder(),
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
        RememberFile(mSettings, file.path);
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
    RememberFile(mSettings, file.path);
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
