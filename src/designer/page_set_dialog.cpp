#include "designer/page_set_dialog.h"

#include "designer/dialogs.h"
#include "designer/handler_guard.h"
#include "designer/page_files.h"
#include "designer/pictures.h"
#include "link/destination_pages.h"
#include "model/catalogue.h"
#include "model/data_folder.h"
#include "model/messages.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/whole_file.h"
#include "render/page_renderer.h"
#include "render/page_sheet.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace zel {

namespace {

constexpr char kSetFileType[] = "Page set (*.zelset)";
constexpr char kSetSuffix[] = "zelset";
constexpr QSize kThumbnail{96, 128};

QStringList SetFileTypes() {
    return {QString::fromLatin1(kSetFileType)};
}

} // namespace

PageSetDialog::PageSetDialog(Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), GuardedHandlers(dialogs, *this), mDialogs(dialogs) {
    setObjectName(QStringLiteral("pageSetDialog"));
    setWindowTitle(QStringLiteral("Page set"));
    Build();
    RefreshAll();
}

void PageSetDialog::Build() {
    auto* layout = new QVBoxLayout(this);
    mSetName = new QLabel(this);
    mSetName->setObjectName(QStringLiteral("setName"));
    layout->addWidget(mSetName);

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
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
        mThumbnails[i]->setObjectName(QStringLiteral("thumbnail"));
        mThumbnails[i]->setFixedSize(kThumbnail + QSize(2, 2));
        mThumbnails[i]->setAlignment(Qt::AlignCenter);
        mThumbnails[i]->setWordWrap(true);
        mThumbnails[i]->setFrameShape(QFrame::Box);
        column->addWidget(mThumbnails[i]);

        mFileNames[i] = new QLabel(cell);
        mFileNames[i]->setObjectName(QStringLiteral("fileName"));
        mFileNames[i]->setFixedWidth(kThumbnail.width() + 60);
        column->addWidget(mFileNames[i]);

        auto* buttons = new QHBoxLayout;
        auto* assign = new QPushButton(QStringLiteral("Assign…"), cell);
        assign->setObjectName(QStringLiteral("assignButton"));
        mClearButtons[i] = new QPushButton(QStringLiteral("Clear"), cell);
        mClearButtons[i]->setObjectName(QStringLiteral("clearButton"));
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
    layout->addLayout(grid);

    auto* bottom = new QHBoxLayout;
    const auto add = [this, bottom](const char* name, const QString& text, auto command) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this,
                [this, command] { Guarded([this, command] { (this->*command)(); }); });
        bottom->addWidget(button);
        return button;
    };
    add("openSetButton", QStringLiteral("Open set…"), &PageSetDialog::OpenSet);
    add("saveSetButton", QStringLiteral("Save set…"), &PageSetDialog::SaveSet);
    add("starterSetButton", QStringLiteral("Starter set"), &PageSetDialog::StartFromStarterSet);
    mPrintButton =
        add("printSheetButton", QStringLiteral("Print sheet…"), &PageSetDialog::PrintSheet);
    mSaveSheetButton =
        add("saveSheetButton", QStringLiteral("Save sheet…"), &PageSetDialog::SaveSheet);
    bottom->addStretch();
    mUploadButton = add("uploadSetButton", QStringLiteral("Upload set"), &PageSetDialog::UploadSet);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

void PageSetDialog::SetUploadAllowed(bool allowed) {
    mUploadButton->setEnabled(allowed);
}

void PageSetDialog::Refresh(int number) {
    const int i = number - 1;
    const QString path = mSet.PageFile(number);
    Shown& shown = mShown[i];
    shown = {};
    if (!path.isEmpty()) {
        QByteArray block;
        const PageFileRead read = ReadPageFile(path, block);
        if (read.outcome == PageFileRead::Outcome::Sound) {
            Page page;
            // A record the catalogue does not know is left out of the picture; the upload sends
            // the file as it is.
            DecodePage(QByteArrayView(block).first(kImageSize), page, FreeTextMeasure());
            shown.picture = PagePicture(page);
        } else {
            shown.problem = read.outcome == PageFileRead::Outcome::Unreadable
                                ? QStringLiteral("Cannot be read")
                                : QStringLiteral("Page file corrupted");
        }
    }
    mThumbnails[i]->setToolTip(path);
    if (!shown.picture.isNull())
        mThumbnails[i]->setPixmap(QPixmap::fromImage(
            shown.picture.scaled(kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    else
        mThumbnails[i]->setText(path.isEmpty() ? QStringLiteral("No page") : shown.problem);
    const QString name = path.isEmpty() ? QStringLiteral("(none)") : QFileInfo(path).fileName();
    mFileNames[i]->setText(
        mFileNames[i]->fontMetrics().elidedText(name, Qt::ElideMiddle, mFileNames[i]->width()));
    mFileNames[i]->setToolTip(path);
    mClearButtons[i]->setEnabled(!path.isEmpty());
}

void PageSetDialog::RefreshAll() {
    for (int number = 1; number <= PageSet::kDestinations; ++number)
        Refresh(number);
    mSetName->setText(mSetFile.isEmpty() ? QStringLiteral("Set: (not saved)")
                                         : QStringLiteral("Set: ") + mSetFile);
    mPrintButton->setEnabled(!mSet.IsEmpty());
    mSaveSheetButton->setEnabled(!mSet.IsEmpty());
}

QString PageSetDialog::StartFolder() const {
    return mSetFile.isEmpty() ? mFolder : QFileInfo(mSetFile).absolutePath();
}

void PageSetDialog::AssignPage(int number) {
    const QString current = mSet.PageFile(number);
    const QString folder = current.isEmpty() ? StartFolder() : QFileInfo(current).absolutePath();
    const QString path = mDialogs.OpenFileName(
        this, QStringLiteral("Assign a page file to %1").arg(DestinationCaption(number)), folder,
        OpenPageFileTypes());
    if (path.isEmpty())
        return;
    mSet.Assign(number, QFileInfo(path).absoluteFilePath());
    RefreshAll();
}

void PageSetDialog::ClearPage(int number) {
    mSet.Clear(number);
    RefreshAll();
}

QString PageSetDialog::LoadSet(const QString& path) {
    PageSet set;
    const QString problem = ReadPageSet(path, set);
    if (!problem.isEmpty()) {
        mDialogs.Refuse(this, problem);
        return problem;
    }
    mSet = set;
    mSetFile = QFileInfo(path).absoluteFilePath();
    RefreshAll();
    return {};
}

void PageSetDialog::OpenSet() {
    const QString path =
        mDialogs.OpenFileName(this, QStringLiteral("Open page set"), StartFolder(), SetFileTypes());
    if (!path.isEmpty())
        LoadSet(path);
}

void PageSetDialog::SaveSet() {
    const QString proposed =
        mSetFile.isEmpty() ? QStringLiteral("pages.zelset") : QFileInfo(mSetFile).fileName();
    const Dialogs::SaveChoice choice =
        mDialogs.SaveFileName(this, QStringLiteral("Save page set"), StartFolder(), proposed,
                              SetFileTypes(), QString::fromLatin1(kSetSuffix));
    if (choice.fileName.isEmpty())
        return;
    const QString problem = WritePageSet(choice.fileName, mSet);
    if (!problem.isEmpty()) {
        mDialogs.Refuse(this, problem);
        return;
    }
    mSetFile = QFileInfo(choice.fileName).absoluteFilePath();
    RefreshAll();
}

void PageSetDialog::StartFromStarterSet() {
    const QString folder = StarterFolder();
    if (folder.isEmpty()) {
        mDialogs.Refuse(this, QStringLiteral("The starter pages are not installed."));
        return;
    }
    if (LoadSet(folder + QStringLiteral("/starter.zelset")).isEmpty()) {
        // The starter folder may not be writable: the set is saved where the pilot chooses.
        mSetFile.clear();
        RefreshAll();
    }
}

bool PageSetDialog::SheetPages(QList<SheetPage>& pages) {
    for (int number : mSet.AssignedPages()) {
        const Shown& shown = mShown[number - 1];
        const QString path = mSet.PageFile(number);
        if (shown.picture.isNull()) {
            mDialogs.Refuse(this, QStringLiteral("%1: %2").arg(path, shown.problem));
            return false;
        }
        pages.append({DestinationCaption(number), QFileInfo(path).fileName(), shown.picture});
    }
    return !pages.isEmpty();
}

QString PageSetDialog::SheetTitle() const {
    return mSetFile.isEmpty() ? QStringLiteral("Page set")
                              : QStringLiteral("Page set ") + QFileInfo(mSetFile).fileName();
}

void PageSetDialog::PrintSheet() {
    QList<SheetPage> pages;
    if (!SheetPages(pages))
        return;

    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("Page set"));
    if (!mDialogs.ChoosePrinter(this, printer))
        return;
    QPainter painter;
    if (!painter.begin(&printer)) {
        mDialogs.Refuse(this, QStringLiteral("The sheet could not be printed."));
        return;
    }
    // The sheet is laid out in dots of kSheetDpi; whatever the printer's resolution, a display
    // pixel stays a hard square.
    const double scale = printer.resolution() / double(kSheetDpi);
    painter.scale(scale, scale);
    DrawPageSheet(painter, SheetTitle(), pages);
    painter.end();
}

void PageSetDialog::SaveSheet() {
    QList<SheetPage> pages;
    if (!SheetPages(pages))
        return;
    const QStringList types{QStringLiteral("PDF document (*.pdf)"),
                            QStringLiteral("PNG picture (*.png)")};
    const QString proposed =
        (mSetFile.isEmpty() ? QStringLiteral("pages") : QFileInfo(mSetFile).completeBaseName()) +
        QStringLiteral("-sheet.pdf");
    const Dialogs::SaveChoice choice = mDialogs.SaveFileName(
        this, QStringLiteral("Save sheet"), StartFolder(), proposed, types, QStringLiteral("pdf"));
    if (choice.fileName.isEmpty())
        return;
    const bool asPicture = QFileInfo(choice.fileName).suffix().toLower() == QLatin1String("png");
    const QString problem =
        asPicture ? WriteWholeImage(choice.fileName, RenderPageSheet(SheetTitle(), pages), "PNG")
                  : WriteWholeFile(choice.fileName, PageSheetPdf(SheetTitle(), pages));
    if (!problem.isEmpty())
        mDialogs.Refuse(this, problem);
}

void PageSetDialog::UploadSet() {
    QList<PageWrite> pages;
    for (int number : mSet.AssignedPages()) {
        const QString path = mSet.PageFile(number);
        QByteArray block;
        // A file that is no page file comes empty or short, and the upload names it.
        const FileRead read = ReadFileWithin(path, kBlockSize, block);
        if (read.failure == FileReadFailure::Unreadable) {
            mDialogs.Refuse(this, read.message);
            return;
        }
        pages.append({number, QFileInfo(path).fileName(), block});
    }
    if (pages.isEmpty()) {
        mDialogs.Refuse(this, QStringLiteral("The set assigns no page."));
        return;
    }
    emit UploadRequested(pages);
}

} // namespace zel
