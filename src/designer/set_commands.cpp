/*
 * Wires the page set commands to the open set and fills the pop-up menu of the shown destination.
 * BindCommands has to run before ShowMenu: it keeps the registry the menu takes its actions from
 * and creates the menu itself. ShowSet swaps the set pointer that the handlers share, and those
 * that use it test it when they run, since it may be null. Printing and saving both collect their
 * pictures through SheetPages and part ways after that. Uploading is just requested by a signal;
 * PagesToSend and SendingLine supply the pages and the log line for it.
 */
#include "designer/set_commands.h"

#include "base/data_folder.h"
#include "base/private_module.h"
#include "base/whole_file.h"
#include "base/whole_image.h"
#include "designer/command_registry.h"
#include "designer/dialogs.h"
#include "designer/page_files.h"
#include "designer/pictures.h"
#include "designer/print_module.h"
#include "editing/set_document.h"
#include "link/destination_pages.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_set.h"
#include "render/page_renderer.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>

namespace zel {

SetCommands::SetCommands(Dialogs& dialogs, QWidget* window)
    : QObject(window), mDialogs(dialogs), mWindow(window) {}

void SetCommands::BindCommands(const CommandRegistry& commands) {
    mCommands = &commands;
    // The connection keeps its own copy of `run` and passes it to RunGuarded at each trigger. With
    // `this` as the context object, Qt drops the connection when this object is destroyed, so no
    // handler runs on a dead one.
    const auto bind = [this, &commands](Command command, auto run) {
        connect(commands.Action(command), &QAction::triggered, this,
                [this, run] { RunGuarded(mDialogs, mWindow, run); });
    };
    bind(Command::NewSet, [this] { emit NewSetRequested(); });
    bind(Command::StarterSet, [this] { emit StarterSetRequested(); });
    bind(Command::NewPage, [this] {
        if (mSet)
            mSet->AddNewPage(mSet->Current());
    });
    bind(Command::AddPageFromFile, [this] { AddPageFromFile(); });
    bind(Command::AddStarterPage, [this] { AddStarterPage(); });
    bind(Command::RemovePage, [this] {
        if (mSet)
            mSet->RemovePage(mSet->Current());
    });
    bind(Command::PreviousPage, [this] {
        // Steps back and wraps at the first destination: with 12 destinations, 7 goes to 6 and 1
        // goes to 12.
        if (mSet)
            mSet->SetCurrent(mSet->Current() > 1 ? mSet->Current() - 1
                                                 : SetDocument::kDestinations);
    });
    bind(Command::NextPage, [this] {
        // The remainder makes the wrap: with 12 destinations, 5 % 12 + 1 is 6 and 12 % 12 + 1 is
        // 1.
        if (mSet)
            mSet->SetCurrent(mSet->Current() % SetDocument::kDestinations + 1);
    });
    bind(Command::PrintSheet, [this] { PrintSheet(); });
    bind(Command::SaveSheet, [this] { SaveSheet(); });
    bind(Command::UploadSet, [this] { emit UploadRequested(); });
    BuildMenu();
    // Binding ends in the state without a set. A set given to ShowSet earlier is dropped here, so
    // it has to be given again afterwards.
    ShowSet(nullptr);
}

void SetCommands::ShowSet(SetDocument* set) {
    mSet = set;
    // Before BindCommands there are no actions to switch, but the pointer is kept all the same.
    if (!mCommands)
        return;
    // Without a set only the commands that make one are offered; the keys that step through the
    // destinations stay theirs and do nothing.
    for (Command command :
         {Command::NewPage, Command::AddPageFromFile, Command::AddStarterPage, Command::RemovePage,
          Command::PrintSheet, Command::SaveSheet, Command::UploadSet})
        mCommands->Action(command)->setEnabled(set != nullptr);
}

void SetCommands::BuildMenu() {
    mMenu = new QMenu(mWindow);
    mMenu->setObjectName(QStringLiteral("destinationMenu"));
    // The entries are built anew at each showing, so they fit the set and the destination of that
    // moment. Until the first showing the menu is empty.
    connect(mMenu, &QMenu::aboutToShow, this, [this] {
        mMenu->clear();
        if (!mSet) {
            mCommands->AddToMenu(mMenu, {Command::NewSet, Command::StarterSet});
            return;
        }
        const bool empty = !mSet->CurrentPage();
        if (empty) {
            mCommands->AddToMenu(
                mMenu, {Command::NewPage, Command::AddPageFromFile, Command::AddStarterPage});
        } else {
            FillDestinationsMenu(mMenu->addMenu(tr("Move to")), false);
            FillDestinationsMenu(mMenu->addMenu(tr("Copy to")), true);
            mCommands->AddToMenu(mMenu, {Command::RemovePage});
        }
        mMenu->addSeparator();
        mCommands->AddToMenu(mMenu, {Command::Undo, Command::Redo});
        mMenu->addSeparator();
        mCommands->AddToMenu(mMenu, {Command::PrintSheet, Command::SaveSheet, Command::UploadSet});
    });
}

void SetCommands::FillDestinationsMenu(QMenu* menu, bool copy) {
    // Every other destination; a copy goes only where there is no page, a move trades places.
    menu->setObjectName(copy ? QStringLiteral("copyToMenu") : QStringLiteral("moveToMenu"));
    // The source is fixed while the menu is filled and captured by value below. An item thus acts
    // on the destination it was offered for, even if another one is shown by the time it is
    // triggered.
    const int from = mSet->Current();
    for (int number = 1; number <= SetDocument::kDestinations; ++number) {
        QAction* item = menu->addAction(DestinationCaption(number));
        // With 3 shown and pages at 3 and 5, "Copy to" disables 3 and 5, while "Move to" disables
        // just 3.
        item->setEnabled(number != from && (!copy || !mSet->PageAt(number)));
        connect(item, &QAction::triggered, this, [this, from, number, copy] {
            RunGuarded(mDialogs, mWindow, [&] {
                // The pointer is read again at the click, because ShowSet may have cleared it
                // since the menu was filled.
                if (mSet)
                    copy ? mSet->CopyPage(from, number) : mSet->MovePage(from, number);
            });
        });
    }
}

void SetCommands::ShowMenu(QPoint globalPos) {
    mMenu->popup(globalPos);
}

// An unsaved set has an empty file name and so no folder of its own; it falls back to
// mPagesFolder, just as having no set does.
QString SetCommands::StartFolder() const {
    return !mSet || mSet->FileName().isEmpty() ? mPagesFolder
                                               : QFileInfo(mSet->FileName()).absolutePath();
}

bool SetCommands::AddPageFromFile() {
    // A destination that already holds a page is left alone, without a box.
    if (!mSet || mSet->CurrentPage())
        return false;
    // Taken before the dialog opens, so the page lands at the destination that the dialog's title
    // names.
    const int number = mSet->Current();
    const QString path =
        mDialogs.OpenFileName(mWindow, tr("Add a page file to %1").arg(DestinationCaption(number)),
                              StartFolder(), OpenPageFileTypes());
    if (path.isEmpty())
        return false;
    // The file is read into a local page first; a failed load returns before the set is touched.
    Page page;
    const QString problem = LoadPageForSet(path, page, FreeTextMeasure());
    if (!problem.isEmpty()) {
        mDialogs.Refuse(mWindow, problem);
        return false;
    }
    return mSet->AddPage(number, page.Elements(), tr("Add page from file"));
}

bool SetCommands::AddStarterPage() {
    if (!mSet || mSet->CurrentPage())
        return false;
    // An empty folder means there are no starter pages to read. It is tested before the path is
    // put together, which would otherwise become "/starter.zelset" in the root folder.
    const QString folder = StarterFolder();
    PageSet starter;
    const QString problem =
        folder.isEmpty()
            ? tr("The starter pages are not installed.")
            : ReadPageSet(folder + QStringLiteral("/starter.zelset"), starter, FreeTextMeasure());
    if (!problem.isEmpty()) {
        mDialogs.Refuse(mWindow, problem);
        return false;
    }
    const int number = mSet->Current();
    // The starter set need not have a page for this number, and AddPage below must not be reached
    // without one.
    if (!starter.HasPage(number)) {
        mDialogs.Refuse(mWindow,
                        tr("There is no starter page for %1.").arg(DestinationCaption(number)));
        return false;
    }
    return mSet->AddPage(number, starter.Elements(number), tr("Add starter page"));
}

// Only the last suffix is cut: "night.v2.zelset" gives "night.v2".
QString SetCommands::SetName() const {
    return !mSet || mSet->FileName().isEmpty() ? tr("(new)")
                                               : QFileInfo(mSet->FileName()).completeBaseName();
}

// Appends one entry per destination in use, so callers pass an empty list. False means there is
// nothing to draw: silently when no set is open, after a box when the set has no pages.
bool SetCommands::SheetPages(QList<SheetPage>& pages) const {
    if (!mSet)
        return false;
    // Unlike SetName, this keeps the suffix, and it stays empty for an unsaved set.
    const QString name =
        mSet->FileName().isEmpty() ? QString() : QFileInfo(mSet->FileName()).fileName();
    for (int number : mSet->Destinations())
        pages.append(
            {DestinationCaption(number), name, PagePicture(mSet->PageAt(number)->CurrentPage())});
    if (pages.isEmpty())
        mDialogs.Refuse(mWindow, tr("The set holds no page."));
    return !pages.isEmpty();
}

void SetCommands::PrintSheet() {
    QList<SheetPage> pages;
    if (!SheetPages(pages))
        return;
    const QString title = tr("Page set %1").arg(SetName());
    QString problem;
    // The print code is looked up by name at run time. The cast checks nothing, so PrintSheetEntry
    // has to match the signature of the function the module exports.
    const auto print = reinterpret_cast<PrintSheetEntry>(
        PrivateModuleEntry(QLatin1String(kPrintModuleName), kPrintSheetEntry, &problem));
    if (!print) {
        mDialogs.Refuse(mWindow,
                        tr("The sheet could not be printed.") + QLatin1Char('\n') + problem);
        return;
    }
    SheetPrintJob job;
    job.title = title;
    // Printed to a file, the sheet goes beside the set under the set's name.
    job.proposedFile = QDir(StartFolder())
                           .filePath((mSet->FileName().isEmpty()
                                          ? QStringLiteral("pages")
                                          : QFileInfo(mSet->FileName()).completeBaseName()) +
                                     QStringLiteral(".pdf"));
    // The module gets its printer dialog through this callback, so the dialog still opens through
    // mDialogs over the right window.
    job.choose = [this](QPrinter& printer) { return mDialogs.ChoosePrinter(mWindow, printer); };
    // Whatever the printer's resolution and paper, the sheet keeps its proportions and a display
    // pixel stays a hard square.
    job.draw = [&title, &pages](QPainter& painter, const QRectF& paper) {
        DrawPageSheetOn(painter, paper, title, pages);
    };
    SheetPrintOutcome outcome;
    // The job's callbacks refer to `title` and `pages` of this function, so the module must not
    // keep them beyond this call. The outcome is read right after it and has to be complete by
    // then.
    print(job, outcome);
    switch (outcome.result) {
    case SheetPrintOutcome::Result::ToFile:
        // The print engine never opens the target itself, so a pipe or a device is refused, not
        // waited on: the sheet's bytes are written as every file is.
        problem = WriteWholeFile(outcome.fileName,
                                 PageSheetPdf(title, pages, outcome.layout, outcome.resolution));
        if (!problem.isEmpty())
            mDialogs.Refuse(mWindow, problem);
        return;
    case SheetPrintOutcome::Result::Failed:
        mDialogs.Refuse(mWindow, tr("The sheet could not be printed."));
        return;
    // Neither needs a word to the user: the first was their own choice, the second is done.
    case SheetPrintOutcome::Result::Cancelled:
    case SheetPrintOutcome::Result::Printed:
        return;
    }
}

void SetCommands::SaveSheet() {
    QList<SheetPage> pages;
    if (!SheetPages(pages))
        return;
    const QString title = tr("Page set %1").arg(SetName());
    const QStringList types{tr("PDF document (*.pdf)"), tr("PNG picture (*.png)")};
    // "night.zelset" proposes "night-sheet.pdf", an unsaved set "pages-sheet.pdf".
    const QString proposed =
        (mSet->FileName().isEmpty() ? QStringLiteral("pages")
                                    : QFileInfo(mSet->FileName()).completeBaseName()) +
        QStringLiteral("-sheet.pdf");
    const Dialogs::SaveChoice choice = mDialogs.SaveFileName(
        mWindow, tr("Save sheet"), StartFolder(), proposed, types, QStringLiteral("pdf"));
    if (choice.fileName.isEmpty())
        return;
    // The suffix of the chosen name decides the format, not the type picked in the dialog. Case
    // does not matter: "a.PNG" becomes a picture, and a name with a suffix other than png gets the
    // PDF.
    const bool asPicture = QFileInfo(choice.fileName).suffix().toLower() == QLatin1String("png");
    const QString problem =
        asPicture ? WriteWholeImage(choice.fileName, RenderPageSheet(title, pages), "PNG")
                  : WriteWholeFile(choice.fileName, PageSheetPdf(title, pages));
    if (!problem.isEmpty())
        mDialogs.Refuse(mWindow, problem);
}

QList<PageWrite> SetCommands::PagesToSend() {
    QList<PageWrite> pages;
    if (!mSet)
        return pages;
    // Each page is sent as it is now, unsaved changes included, as "Start" sends the page shown.
    const QString name =
        mSet->FileName().isEmpty() ? tr("new set") : QFileInfo(mSet->FileName()).fileName();
    for (int number : mSet->Destinations()) {
        // The commit has to come before CurrentPage is encoded, or edits still pending would be
        // missing from what is sent.
        mSet->PageAt(number)->CommitPendingEdits();
        pages.append({number, name, EncodePage(mSet->PageAt(number)->CurrentPage())});
    }
    if (pages.isEmpty())
        mDialogs.Refuse(mWindow, tr("The set holds no page."));
    return pages;
}

QString SetCommands::SendingLine(const QList<PageWrite>& pages) const {
    QStringList sent;
    // Both values go into one arg call, which fills the two places in a single pass. With chained
    // calls, a "%2" inside the first text would be taken for a place to fill.
    for (const PageWrite& page : pages)
        sent.append(QStringLiteral("%1 (%2)").arg(DestinationCaption(page.number), page.name));
    return tr("Sending the page set: %1").arg(sent.join(QStringLiteral(", ")));
}

} // namespace zel
