/*
 * Edits a set that assigns a page to each numbered destination, and saves, prints or uploads it.
 * The working copy is mSet; mSavedSet keeps what was last loaded or saved, and closing goes back
 * to it. Commands change mSet, mSetFile or mFromStarter first and then call RefreshAll, which
 * redraws the cells, names and buttons from them. Refresh also keeps the full page pictures that
 * the printed and saved sheets are drawn from. Uploading only emits the encoded pages; the link
 * worker's busy signal then locks what would change the set.
 */
#include "designer/page_set_dialog.h"

#include "base/data_folder.h"
#include "base/whole_file.h"
#include "designer/dialogs.h"
#include "designer/handler_guard.h"
#include "designer/page_files.h"
#include "designer/pictures.h"
#include "link/destination_pages.h"
#include "link/link_worker.h"
#include "model/catalogue.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_input.h"
#include "render/page_renderer.h"
#include "render/page_sheet.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace zel {

namespace {

constexpr char kSetFileType[] = QT_TRANSLATE_NOOP("zel::PageSetDialog", "Page set (*.zelset)");
constexpr char kSetSuffix[] = "zelset";
// In the 3:4 proportion of a 240 x 320 page: 240 x 0.4 = 96 and 320 x 0.4 = 128.
constexpr QSize kThumbnail{96, 128};

// Translated at each call rather than once, since kSetFileType holds only the marked source text.
QStringList SetFileTypes() {
    return {PageSetDialog::tr(kSetFileType)};
}

} // namespace

// Build must come before OnLinkBusy, which writes to the labels and buttons it makes. The direct
// call also does the first RefreshAll and catches an upload already running, for which no
// BusyChanged would come.
PageSetDialog::PageSetDialog(Dialogs& dialogs, const LinkWorker& link, QWidget* parent)
    : QDialog(parent), GuardedHandlers(dialogs, *this), mDialogs(dialogs), mLink(link) {
    setObjectName(QStringLiteral("pageSetDialog"));
    setSizeGripEnabled(true);
    Build();
    connect(&mLink, &LinkWorker::BusyChanged, this, &PageSetDialog::OnLinkBusy);
    OnLinkBusy(mLink.IsBusy());
}

void PageSetDialog::Build() {
    auto* layout = new QVBoxLayout(this);
    mSetName = new QLabel(this);
    mSetName->setObjectName(QStringLiteral("setName"));
    layout->addWidget(mSetName);

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    // Destinations count from 1 and the arrays from 0, so destination 6 uses index 5 and lands in
    // row 5 / 4 = 1, column 5 % 4 = 1.
    for (int number = 1; number <= PageSet::kDestinations; ++number) {
        const int i = number - 1;
        auto* cell = new QWidget(this);
        cell->setObjectName(QStringLiteral("destination%1").arg(number));
        auto* column = new QVBoxLayout(cell);
        column->setContentsMargins(2, 2, 2, 2);
        column->setSpacing(2);

        auto* caption = new QLabel(DestinationCaption(number), cell);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        caption->setFixedWidth(kThumbnail.width() + 60);
        caption->setWordWrap(true);
        column->addWidget(caption);

        mThumbnails[i] = new QLabel(cell);
        // The same object name recurs in each cell; the cell's own name, such as "destination3",
        // tells them apart.
        mThumbnails[i]->setObjectName(QStringLiteral("thumbnail"));
        // One pixel more on each side for the box frame, so a 96 x 128 picture is not cut.
        mThumbnails[i]->setFixedSize(kThumbnail + QSize(2, 2));
        mThumbnails[i]->setAlignment(Qt::AlignCenter);
        mThumbnails[i]->setWordWrap(true);
        mThumbnails[i]->setFrameShape(QFrame::Box);
        column->addWidget(mThumbnails[i]);

        mFileNames[i] = new QLabel(cell);
        mFileNames[i]->setObjectName(QStringLiteral("fileName"));
        // Fixed at 96 + 60 = 156 pixels, so that Refresh can shorten a long name to the label's
        // width even before the dialog is laid out.
        mFileNames[i]->setFixedWidth(kThumbnail.width() + 60);
        column->addWidget(mFileNames[i]);

        auto* buttons = new QHBoxLayout;
        auto* assign = new QPushButton(tr("Assign…"), cell);
        assign->setObjectName(QStringLiteral("assignButton"));
        mClearButtons[i] = new QPushButton(tr("Clear"), cell);
        mClearButtons[i]->setObjectName(QStringLiteral("clearButton"));
        // mEditors gathers the buttons that are disabled during an upload. The clear button stays
        // out of it, because it also depends on whether its destination has a page, which Refresh
        // checks.
        mEditors.append(assign);
        buttons->addWidget(assign);
        buttons->addWidget(mClearButtons[i]);
        buttons->addStretch();
        column->addLayout(buttons);
        connect(assign, &QPushButton::clicked, this,
                [this, number] { Guarded([this, number] { AssignPage(number); }); });
        connect(mClearButtons[i], &QPushButton::clicked, this,
                [this, number] { Guarded([this, number] { ClearPage(number); }); });
        grid->addWidget(cell, i / 4, i % 4);
    }
    // Equal stretch shares extra width evenly among the four columns; the stretch below the grid
    // takes the extra height.
    for (int column = 0; column < 4; ++column)
        grid->setColumnStretch(column, 1);
    layout->addLayout(grid);
    layout->addStretch();
    mSendingLabel = new QLabel(this);
    mSendingLabel->setObjectName(QStringLiteral("sendingLabel"));
    mSendingLabel->setWordWrap(true);
    mSendingLabel->hide();
    layout->addWidget(mSendingLabel);

    auto* bottom = new QHBoxLayout;
    // Makes one button of the bottom row and returns it, so that the caller can keep it for
    // enabling later. `command` may be a member function or a callable taking the dialog:
    // std::invoke runs both with `this`.
    const auto add = [this, bottom](const char* name, const QString& text, auto command) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press this one.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, command] { Guarded([this, command] { std::invoke(command, this); }); });
        bottom->addWidget(button);
        return button;
    };
    mEditors.append(add("openSetButton", tr("Open set…"), &PageSetDialog::OpenSet));
    // Not among mEditors: saving changes no page of the set, so it stays available while an upload
    // runs.
    add("saveSetButton", tr("Save set…"), [](PageSetDialog* dialog) { dialog->SaveSet(); });
    mEditors.append(
        add("starterSetButton", tr("Starter set"), &PageSetDialog::StartFromStarterSet));
    mPrintButton = add("printSheetButton", tr("Print sheet…"), &PageSetDialog::PrintSheet);
    mSaveSheetButton = add("saveSheetButton", tr("Save sheet…"), &PageSetDialog::SaveSheet);
    bottom->addStretch();
    mUploadButton = add("uploadSetButton", tr("Upload set"), &PageSetDialog::UploadSet);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &PageSetDialog::reject);
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

// Runs when an upload starts or ends, whoever asked for it. An empty mSending means that the
// upload did not come from this dialog's UploadSet, so the general text is shown.
void PageSetDialog::OnLinkBusy(bool busy) {
    if (busy) {
        // A page cleared or a set opened now would not be what the instrument gets.
        mSendingLabel->setText(mSending.isEmpty() ? tr("An upload is running: the set cannot be "
                                                       "changed until it ends.")
                                                  : tr("Sending: %1").arg(mSending));
        // Used up once shown, so that a later upload started elsewhere is not announced with this
        // set's pages.
        mSending.clear();
    }
    mSendingLabel->setVisible(busy);
    // The buttons' enabled state depends on the link, so it is worked out again both when an
    // upload starts and when it ends.
    RefreshAll();
}

// Brings one cell in line with mSet. The picture is dropped first, so a destination without a page
// keeps none from before.
void PageSetDialog::Refresh(int number) {
    const int i = number - 1;
    mPictures[i] = QImage();
    if (mSet.HasPage(number)) {
        Page page;
        page.SetElements(mSet.Elements(number));
        // Kept at full size for the sheets; only the thumbnail gets a smoothed, smaller copy.
        mPictures[i] = PagePicture(page);
        mThumbnails[i]->setPixmap(QPixmap::fromImage(
            mPictures[i].scaled(kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    } else {
        // A QLabel holds either text or a pixmap, so this also removes the thumbnail of a page
        // just cleared.
        mThumbnails[i]->setText(tr("No page"));
    }
    const QString source = mSet.Source(number);
    mThumbnails[i]->setToolTip(source);
    const QString name = PageName(number);
    mFileNames[i]->setText(
        mFileNames[i]->fontMetrics().elidedText(name, Qt::ElideMiddle, mFileNames[i]->width()));
    mFileNames[i]->setToolTip(source);
    mClearButtons[i]->setEnabled(!mLink.IsBusy() && mSet.HasPage(number));
}

// The short name for the cell, the sheet and the upload: the source's file name without its
// folder, or the set's name when the page has no source.
QString PageSetDialog::PageName(int number) const {
    if (!mSet.HasPage(number))
        return tr("(none)");
    // A page kept in the set has the set's own file as its source.
    const QString source = mSet.Source(number);
    return source.isEmpty() ? SetName() : QFileInfo(source).fileName();
}

// Needed after each change of mSet, mSetFile or mFromStarter: the page names, the title and the
// sheets' pictures all follow from them.
void PageSetDialog::RefreshAll() {
    for (int number = 1; number <= PageSet::kDestinations; ++number)
        Refresh(number);
    mSetName->setText(mSetFile.isEmpty() ? tr("Set: (not saved)") : tr("Set: %1").arg(mSetFile));
    // Qt shows its modified mark where "[*]" stands, so the title is set before setWindowModified.
    // The marker is added outside tr, which keeps it out of the translated text.
    setWindowTitle(tr("Page set %1").arg(SetName()) + QStringLiteral("[*]"));
    setWindowModified(IsUnsaved());
    mPrintButton->setEnabled(!mSet.IsEmpty());
    mSaveSheetButton->setEnabled(!mSet.IsEmpty());
    const bool changesAllowed = !mLink.IsBusy();
    mUploadButton->setEnabled(changesAllowed);
    for (QWidget* editor : std::as_const(mEditors))
        editor->setEnabled(changesAllowed);
}

// A file name wins over the starter mark. Only the last extension goes: "north.v2.zelset" gives
// "north.v2".
QString PageSetDialog::SetName() const {
    if (!mSetFile.isEmpty())
        return QFileInfo(mSetFile).completeBaseName();
    return mFromStarter ? tr("starter") : tr("(new)");
}

// SaveSet serves as the way to save, and its result tells whether the set reached a file: leaving
// the save dialog or a failed write gives false.
bool PageSetDialog::ChangesMayGo() {
    return UnsavedWorkMayGo(
        mDialogs, this, IsUnsaved(),
        tr("The page set %1 has changes that were not saved. Save them?").arg(SetName()),
        [this] { return SaveSet(); });
}

// QDialog brings Escape and the window's close button here too, so they ask the same question as
// "Close".
void PageSetDialog::reject() {
    Guarded([this] { CloseAsking(); });
}

// Returns whether the dialog closed; when the changes may not go, the set and the dialog stay as
// they are.
bool PageSetDialog::CloseAsking() {
    if (!ChangesMayGo())
        return false;
    // Discarded changes are gone: the dialog shows the set as it was saved when it opens again.
    mSet = mSavedSet;
    RefreshAll();
    // Called by its qualified name: a plain reject() would come back to this method.
    QDialog::reject();
    return true;
}

// Beside the set's file once it has one, else in mFolder.
QString PageSetDialog::StartFolder() const {
    return mSetFile.isEmpty() ? mFolder : QFileInfo(mSetFile).absolutePath();
}

// Starts in the folder of the page assigned now, if it has a source, so that a replacement is
// looked for beside it. The page is read into a local one, and a refused file leaves the
// destination unchanged.
void PageSetDialog::AssignPage(int number) {
    const QString current = mSet.Source(number);
    const QString folder = current.isEmpty() ? StartFolder() : QFileInfo(current).absolutePath();
    const QString path =
        mDialogs.OpenFileName(this, tr("Assign a page file to %1").arg(DestinationCaption(number)),
                              folder, OpenPageFileTypes());
    if (path.isEmpty())
        return;
    // The set keeps the page itself: the file is read now, once.
    Page page;
    const QString problem = LoadPageForSet(path, page, FreeTextMeasure());
    if (!problem.isEmpty()) {
        mDialogs.Refuse(this, problem);
        return;
    }
    mSet.SetPage(number, page.Elements(), QFileInfo(path).absoluteFilePath());
    RefreshAll();
}

void PageSetDialog::ClearPage(int number) {
    mSet.Clear(number);
    RefreshAll();
}

// Reads into a local set, so a file that cannot be read leaves the open set untouched. The refusal
// is shown here; callers use the returned problem, empty on success, only to know how it went.
QString PageSetDialog::LoadSet(const QString& path) {
    PageSet set;
    const QString problem = ReadPageSet(path, set, FreeTextMeasure());
    if (!problem.isEmpty()) {
        mDialogs.Refuse(this, problem);
        return problem;
    }
    mSet = set;
    // Both copies start equal, so closing after discarded changes comes back to the set as read.
    mSavedSet = set;
    mSetFile = QFileInfo(path).absoluteFilePath();
    mFromStarter = false;
    RefreshAll();
    return {};
}

void PageSetDialog::OpenSet() {
    if (!ChangesMayGo())
        return;
    const QString path =
        mDialogs.OpenFileName(this, tr("Open page set"), StartFolder(), SetFileTypes());
    if (!path.isEmpty())
        LoadSet(path);
}

// Asks for a name every time, proposing the current file's own. Returns false when no name is
// chosen or the write fails, and mSetFile and mSavedSet then stay as they were.
bool PageSetDialog::SaveSet() {
    const QString proposed =
        mSetFile.isEmpty() ? QStringLiteral("pages.zelset") : QFileInfo(mSetFile).fileName();
    const Dialogs::SaveChoice choice =
        mDialogs.SaveFileName(this, tr("Save page set"), StartFolder(), proposed, SetFileTypes(),
                              QString::fromLatin1(kSetSuffix));
    if (choice.fileName.isEmpty())
        return false;
    const QString problem = WritePageSet(choice.fileName, mSet);
    if (!problem.isEmpty()) {
        mDialogs.Refuse(this, problem);
        return false;
    }
    mSetFile = QFileInfo(choice.fileName).absoluteFilePath();
    mSavedSet = mSet;
    mFromStarter = false;
    RefreshAll();
    return true;
}

void PageSetDialog::StartFromStarterSet() {
    if (!ChangesMayGo())
        return;
    const QString folder = StarterFolder();
    if (folder.isEmpty()) {
        mDialogs.Refuse(this, tr("The starter pages are not installed."));
        return;
    }
    // LoadSet has made the starter file the set's own file and refreshed. Forgetting the file
    // makes the next save propose "pages.zelset" in mFolder, and the second refresh shows the name
    // "starter".
    if (LoadSet(folder + QStringLiteral("/starter.zelset")).isEmpty()) {
        // The starter folder may not be writable: the set is saved where the pilot chooses.
        mSetFile.clear();
        mFromStarter = true;
        RefreshAll();
    }
}

// Appends the assigned pages with the pictures Refresh left in mPictures, so RefreshAll must have
// run since the last change. Returns false when there is nothing to draw.
bool PageSetDialog::SheetPages(QList<SheetPage>& pages) {
    for (int number : mSet.AssignedPages())
        pages.append({DestinationCaption(number), PageName(number), mPictures[number - 1]});
    return !pages.isEmpty();
}

QString PageSetDialog::SheetTitle() const {
    return tr("Page set %1").arg(SetName());
}

void PageSetDialog::PrintSheet() {
    QList<SheetPage> pages;
    if (!SheetPages(pages))
        return;

    QPrinter printer(QPrinter::HighResolution);
    // Only the starting choice: the layout and resolution are read back from the printer after
    // ChoosePrinter, which may have changed them.
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // Puts the painter's origin at the corner of the paper instead of its printable area, which
    // the rectangle from (0, 0) below counts on.
    printer.setFullPage(true);
    printer.setDocName(SheetTitle());
    // Printed to a file, the sheet goes beside the set under the set's name.
    printer.setOutputFileName(
        QDir(StartFolder())
            .filePath((mSetFile.isEmpty() ? QStringLiteral("pages")
                                          : QFileInfo(mSetFile).completeBaseName()) +
                      QStringLiteral(".pdf")));
    if (!mDialogs.ChoosePrinter(this, printer))
        return;
    // A printer that prints to a file gets the bytes of the sheet, written as every file is: the
    // print engine never opens the target itself, so a pipe or a device is refused, not waited on.
    if (!printer.outputFileName().isEmpty()) {
        const QString problem = WriteWholeFile(
            printer.outputFileName(),
            PageSheetPdf(SheetTitle(), pages, printer.pageLayout(), printer.resolution()));
        if (!problem.isEmpty())
            mDialogs.Refuse(this, problem);
        return;
    }
    // Declared after the printer, so it is destroyed first: a painter must not outlive the device
    // it paints on.
    QPainter painter;
    if (!painter.begin(&printer)) {
        mDialogs.Refuse(this, tr("The sheet could not be printed."));
        return;
    }
    // Whatever the printer's resolution and paper, the sheet keeps its proportions and a display
    // pixel stays a hard square.
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    DrawPageSheetOn(painter, QRectF(QPointF(0, 0), QSizeF(paper.size())), SheetTitle(), pages);
    painter.end();
}

void PageSetDialog::SaveSheet() {
    QList<SheetPage> pages;
    if (!SheetPages(pages))
        return;
    const QStringList types{tr("PDF document (*.pdf)"), tr("PNG picture (*.png)")};
    const QString proposed =
        (mSetFile.isEmpty() ? QStringLiteral("pages") : QFileInfo(mSetFile).completeBaseName()) +
        QStringLiteral("-sheet.pdf");
    const Dialogs::SaveChoice choice = mDialogs.SaveFileName(
        this, tr("Save sheet"), StartFolder(), proposed, types, QStringLiteral("pdf"));
    if (choice.fileName.isEmpty())
        return;
    // The extension of the name decides here, not the chosen file type: "sheet.PNG" is written as
    // a picture, and a name with any other ending as a PDF.
    const bool asPicture = QFileInfo(choice.fileName).suffix().toLower() == QLatin1String("png");
    const QString problem =
        asPicture ? WriteWholeImage(choice.fileName, RenderPageSheet(SheetTitle(), pages), "PNG")
                  : WriteWholeFile(choice.fileName, PageSheetPdf(SheetTitle(), pages));
    if (!problem.isEmpty())
        mDialogs.Refuse(this, problem);
}

// Encodes each assigned page from its elements in mSet, not from its source file, so what is sent
// is what the set holds even if that file has changed since.
void PageSetDialog::UploadSet() {
    QList<PageWrite> pages;
    for (int number : mSet.AssignedPages()) {
        Page page;
        page.SetElements(mSet.Elements(number));
        pages.append({number, PageName(number), EncodePage(page)});
    }
    if (pages.isEmpty()) {
        mDialogs.Refuse(this, tr("The set assigns no page."));
        return;
    }
    QStringList sent;
    for (const PageWrite& page : std::as_const(pages))
        sent.append(QStringLiteral("%1 (%2)").arg(DestinationCaption(page.number), page.name));
    // Set before the signal goes out, since the link may turn busy while it is being handled, and
    // OnLinkBusy then shows this text.
    mSending = sent.join(QStringLiteral(", "));
    emit UploadRequested(pages);
}

} // namespace zel
