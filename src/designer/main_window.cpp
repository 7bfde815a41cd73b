#include "designer/main_window.h"

#include "base/data_folder.h"
#include "base/program_settings.h"
#include "designer/accessible_parts.h"
#include "designer/app_look.h"
#include "designer/canvas_pane.h"
#include "designer/command_registry.h"
#include "designer/destinations_view.h"
#include "designer/dialogs.h"
#include "designer/handler_guard.h"
#include "designer/history_commands.h"
#include "designer/keys_window.h"
#include "designer/layout_parts.h"
#include "designer/log_pane.h"
#include "designer/open_document.h"
#include "designer/page_canvas.h"
#include "designer/page_file_commands.h"
#include "designer/page_files.h"
#include "designer/palette_pane.h"
#include "designer/pictures.h"
#include "designer/property_panel.h"
#include "designer/set_commands.h"
#include "designer/uploader_tab.h"
#include "editing/key_rules.h"
#include "editing/page_document.h"
#include "editing/set_document.h"
#include "link/destination_pages.h"
#include "model/page_set.h"
#include "update/program_version.h"
#include "update/versions_check.h"
#include "update/versions_url.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace zel {

namespace {

// The window at its smallest: the left strip (190 wide), the middle column of the top bar
// (446 x 48) over the tabs, and the palette at the right edge, two pixels beyond the tabs. The
// strip and the middle column end three pixels above the window's bottom edge, the palette two.
// A larger window gives the extra width to the middle column and the extra height to every
// column: in the tabs, to the canvas area and the uploader's log.
constexpr int kLeftStripWidth = 190;
constexpr QSize kTopBar{446, 48};
constexpr int kPaletteGap = 2;
constexpr int kColumnsBottomGap = 3;
constexpr int kPaletteBottomGap = 2;
// On the designer tab at the window's smallest: the 1x canvas with its two status lines, a gap
// and the property panel.
constexpr QSize kDesignerParts{PageCanvas::kWidth + 4 + 194,
                               PageCanvas::kHeight + CanvasPane::kStatusHeight};

QString PlatformName() {
#if defined(Q_OS_MACOS)
    return QStringLiteral("Mac OSx");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QStringLiteral("Linux");
#endif
}

// The left strip's picture is drawn for the strip's height, so it fills the strip to the bottom
// however tall the window is.
class LeftStrip : public QLabel {
public:
    explicit LeftStrip(QWidget* parent) : QLabel(parent) {}

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        if (pixmap().height() != height())
            setPixmap(LeftStripPicture(height()));
    }
};

bool IsUndoOrRedo(const QKeyEvent& key) {
    const Command command = CommandOfKey(KeyScope::DesignerTab, key.keyCombination());
    return command == Command::Undo || command == Command::Redo;
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QWidget(parent), mDialogs(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()),
      mSettings(
          std::make_unique<SettingsFile>(SettingsFilePath(), SettingsFile::Access::ReadWrite)),
      mDocument(std::make_unique<PageDocument>()) {
    setObjectName(QStringLiteral("mainWindow"));
    // Before any part is made: naming a part already asks for its accessible interface.
    InstallAccessibleParts();
    ApplyLightLook();
    setFont(DefaultWindowFont());
    BuildWindow();
    if (!mSettings->Warning().isEmpty())
        Log()->Append(mSettings->Warning());
    connect(mSettings.get(), &SettingsFile::SaveFailed, Log(), &LogPane::Append);
}

MainWindow::~MainWindow() {
    // Their last events and signals must not reach a half-gone window.
    disconnect(mTabs, nullptr, this, nullptr);
    disconnect(mUploader->Worker(), nullptr, this, nullptr);
    // The parts let go of a set's pages before the set goes.
    mOpen->CloseSet();
    delete std::exchange(mOpen, nullptr);
    for (QWidget* box : mDesignerTab->findChildren<QAbstractSpinBox*>())
        box->removeEventFilter(this);
    for (QWidget* edit : mDesignerTab->findChildren<QLineEdit*>())
        edit->removeEventFilter(this);
    // The parts refer to the document, the settings and the dialogs, which as members would go
    // before the children QWidget deletes. So the parts go here, each before what it refers to:
    // a versions check still running (it reports to the uploader), the uploader (its link thread
    // ends), the palette, then the tabs with the designer's parts (the canvas pane, the property
    // panel and the file commands).
    qDeleteAll(findChildren<VersionsCheck*>(Qt::FindDirectChildrenOnly));
    delete std::exchange(mUploader, nullptr);
    delete std::exchange(mPalette, nullptr);
    delete std::exchange(mTabs, nullptr);
    mDesignerTab = nullptr;
    mDestinations = nullptr;
    mCanvasPane = nullptr;
    mCanvas = nullptr;
    mPanel = nullptr;
    mFileCommands = nullptr;
    // The actions last, once nothing that runs them is left.
    delete std::exchange(mHistory, nullptr);
    delete std::exchange(mCommands, nullptr);
}

PageDocument& MainWindow::Document() {
    return mOpen->Shown();
}

SetDocument* MainWindow::OpenedSet() const {
    return mOpen->Set();
}

LogPane* MainWindow::Log() const {
    return mUploader->Log();
}

void MainWindow::ShowDocumentInTitle() {
    if (const SetDocument* set = mOpen ? mOpen->Set() : nullptr) {
        // A set: its file, and the destination of the page being edited.
        const DocumentFile file{set->FileName(), DocumentForm::PageSet};
        setWindowTitle(WindowTitleOf(file, DestinationCaption(set->Current())));
        setWindowModified(file.IsNamed() && set->IsUnsaved());
        return;
    }
    const DocumentFile& file = mDocument->File();
    setWindowTitle(WindowTitleOf(file));
    // A document without a file has no name to mark.
    setWindowModified(file.IsNamed() && mDocument->IsUnsaved());
}

void MainWindow::BuildWindow() {
    setWindowTitle(WindowTitleOf(mDocument->File()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(kWidth, kHeight);
    setAcceptDrops(true);
    RestoreWindowState();

    mLeftStrip = new LeftStrip(this);
    mLeftStrip->setObjectName(QStringLiteral("leftStrip"));
    mLeftStrip->setFixedWidth(kLeftStripWidth);
    mLeftStrip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    mFirmwareNotice = new QLabel(tr("New Zel firmware available!"), mLeftStrip);
    mFirmwareNotice->setObjectName(QStringLiteral("firmwareNotice"));
    QFont bold = DefaultWindowFont();
    bold.setBold(true);
    mFirmwareNotice->setFont(bold);
    mFirmwareNotice->setStyleSheet(QStringLiteral("color: white;"));
    // It keeps its place while hidden, ready to be shown.
    QSizePolicy noticePolicy = mFirmwareNotice->sizePolicy();
    noticePolicy.setRetainSizeWhenHidden(true);
    mFirmwareNotice->setSizePolicy(noticePolicy);
    QVBoxLayout* onStrip = NewColumn(mLeftStrip);
    onStrip->addLayout(Inset(mFirmwareNotice, 19, 10));
    onStrip->addStretch(1);
    mFirmwareNotice->hide();

    auto* topBar = new QWidget(this);
    topBar->setObjectName(QStringLiteral("topBar"));
    SetDesignSize(topBar, kTopBar);
    auto* logo = new QLabel(topBar);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setPixmap(LogoPicture());
    SetDesignSize(logo, {200, 43});
    mVersionLabel = new QLabel(tr("Ver.:"), topBar);
    mVersionLabel->setObjectName(QStringLiteral("versionLabel"));
    mVersionLabel->setMinimumWidth(240);
    mVersionLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The version stands on the logo's free right part, near its bottom.
    auto* onTopBar = new QGridLayout(topBar);
    onTopBar->setContentsMargins(0, 0, 0, 0);
    onTopBar->addLayout(Inset(logo, 4, 3), 0, 0);
    onTopBar->addLayout(Inset(mVersionLabel, 200, 32), 0, 0);

    mCommands = new CommandRegistry(this);
    mCommands->Attach(KeyScope::Window, this);
    connect(mCommands->Action(Command::ShowKeys), &QAction::triggered, this,
            [this] { ShowKeysWindow(*mCommands, this); });

    mTabs = new QTabWidget(this);
    mTabs->setObjectName(QStringLiteral("tabs"));
    mDesignerTab = new QWidget;
    mDesignerTab->setObjectName(QStringLiteral("designerTab"));
    mUploader = new UploaderTab(*mDocument, *mDialogs, mSettings->Values(), nullptr);
    mTabs->addTab(mDesignerTab, tr("Page designer"));
    mTabs->addTab(mUploader, tr("Page uploader"));
    BuildDesignerTab(mDesignerTab);
    LayOutPagesBehind(mTabs);

    mPalette = new PalettePane(*mDocument, *mDialogs, mCanvas->View(), this);
    mPalette->BindCommands(*mCommands);
    mPalette->SetPageGate([this] {
        if (!ShowPageForPlacing())
            return false;
        mOpen->MakeShownEditable();
        return true;
    });
    connect(mPalette, &PalettePane::KeyboardReturned, mCanvas,
            [this] { mCanvas->setFocus(Qt::OtherFocusReason); });
    mUploader->BindCommands(*mCommands);

    mSetCommands = new SetCommands(*mDialogs, this);
    mSetCommands->BindCommands(*mCommands);
    mOpen = new OpenDocument(
        *mDocument,
        {mCanvasPane, mPanel, mPalette, mUploader, mHistory, mDestinations, mSetCommands}, this);
    connect(mDestinations, &DestinationsView::MenuRequested, mSetCommands, &SetCommands::ShowMenu);
    connect(mSetCommands, &SetCommands::NewSetRequested, this, [this] { MakeSet(false); });
    connect(mSetCommands, &SetCommands::StarterSetRequested, this, [this] { MakeSet(true); });
    connect(mSetCommands, &SetCommands::UploadRequested, this, &MainWindow::UploadSet);
    connect(mOpen, &OpenDocument::SetStateChanged, this, &MainWindow::ShowDocumentInTitle);
    mFileCommands->SetOpenDocument(mOpen);
    // Whatever starts an upload, its log, progress and "Abort" come in front first.
    connect(mUploader, &UploaderTab::UploadStarting, this,
            [this] { mTabs->setCurrentWidget(mUploader); });

    QHBoxLayout* columns = NewRow(this);
    QVBoxLayout* stripColumn = NewColumn();
    stripColumn->setContentsMargins(0, 0, 0, kColumnsBottomGap);
    stripColumn->addWidget(mLeftStrip);
    columns->addLayout(stripColumn);
    QVBoxLayout* middle = NewColumn();
    middle->setContentsMargins(0, 0, 0, kColumnsBottomGap);
    middle->addWidget(topBar, 0, Qt::AlignLeft);
    middle->addWidget(mTabs, 1);
    columns->addLayout(middle, 1);
    columns->addSpacing(kPaletteGap);
    QVBoxLayout* paletteColumn = NewColumn();
    paletteColumn->setContentsMargins(0, 0, 0, kPaletteBottomGap);
    paletteColumn->addWidget(mPalette);
    columns->addLayout(paletteColumn);

    connect(mDocument.get(), &PageDocument::FileChanged, this, &MainWindow::ShowDocumentInTitle);
    connect(mDocument.get(), &PageDocument::UnsavedChanged, this, &MainWindow::ShowDocumentInTitle);
    connect(mUploader->Worker(), &LinkWorker::BusyChanged, this, &MainWindow::OnLinkBusy);
    connect(mUploader, &UploaderTab::NewerFirmwareFound, mFirmwareNotice, &QWidget::show);
    connect(mTabs, &QTabWidget::currentChanged, this, &MainWindow::OnTabChanged);
}

bool MainWindow::GuardsOpen() const {
    return mShown && !mUploader->Worker()->IsBusy();
}

void MainWindow::OnTabChanged(int index) {
    // The tab bar, its keys and a program's own switch all end here; a refused change puts the
    // current tab back in front without a message.
    if (index != mCurrentTab && !TabChangesAllowed()) {
        const QSignalBlocker blocker(mTabs);
        mTabs->setCurrentIndex(mCurrentTab);
        return;
    }
    mCurrentTab = index;
}

bool MainWindow::ShowPageForPlacing() {
    if (mTabs->currentWidget() == mDesignerTab)
        return true;
    // A page changed behind the uploader would be sent unseen by the next "Start".
    if (!TabChangesAllowed()) {
        mDialogs->Refuse(this, tr("An upload is running: the page cannot change now."));
        return false;
    }
    mTabs->setCurrentWidget(mDesignerTab);
    return true;
}

void MainWindow::OnLinkBusy(bool busy) {
    // Lines of the versions check that came during the connection follow its log.
    if (busy)
        return;
    for (const QString& line : std::as_const(mHeldLogLines))
        Log()->Append(line);
    mHeldLogLines.clear();
}

void MainWindow::BuildDesignerTab(QWidget* tab) {
    mCanvasPane = new CanvasPane(*mDocument, *mDialogs, mSettings->Values(), tab);
    mCanvas = mCanvasPane->Canvas();
    mPanel = new PropertyPanel(*mDocument, *mDialogs, tab);
    mFileCommands = new PageFileCommands(*mDocument, *mDialogs, mSettings->Values(), tab);
    mCanvasPane->BindCommands(*mCommands);
    mHistory = new HistoryCommands(*mCommands, *mDialogs, this);
    mHistory->Follow(*mDocument);
    mFileCommands->BindCommands(*mCommands);
    MakeCanvasAccessible(mCanvas);
    mDestinations = new DestinationsView(*mDialogs, tab);

    // The canvas area takes the room; the property panel and the file commands keep their
    // size at its right. At the window's smallest the page of the tab has room to spare at the
    // panel's right, and below the canvas area the room of the set's destinations (or of the
    // button that makes a set); a taller window shows them as a strip of thumbnails.
    constexpr int kDestinationsGap = 2;
    QVBoxLayout* column = NewColumn(tab);
    column->setContentsMargins(0, 0, 0,
                               kTabPageSize.height() - kDesignerParts.height() -
                                   DestinationsView::kRowHeight - kDestinationsGap);
    QHBoxLayout* row = NewRow();
    row->setContentsMargins(0, 0, kTabPageSize.width() - kDesignerParts.width(), 0);
    column->addLayout(row, 1);
    column->addSpacing(kDestinationsGap);
    column->addWidget(mDestinations);
    mDestinations->ShowStripFrom(
        {12 * DestinationButton::kStripSize.width() + 11 * 2,
         kTabPageSize.height() + DestinationsView::kStripHeight - DestinationsView::kRowHeight});
    AddUndoKeys(tab);
    row->addWidget(mCanvasPane, 1);
    row->addSpacing(4);
    QVBoxLayout* right = NewColumn();
    right->addWidget(mPanel);
    right->addSpacing(4);
    right->addLayout(Inset(mFileCommands, 3, 0));
    right->addStretch(1);
    row->addLayout(right);
}

void MainWindow::AddUndoKeys(QWidget* tab) {
    // Wherever the focus is on the designer tab, its keys act: undo and redo, zoom and grid, open
    // and save.
    mCommands->Attach(KeyScope::DesignerTab, tab);
    // The number boxes would take the keys for their own text; the page's history goes first.
    for (QWidget* box : tab->findChildren<QAbstractSpinBox*>())
        box->installEventFilter(this);
    for (QWidget* edit : tab->findChildren<QLineEdit*>())
        edit->installEventFilter(this);
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (mShown)
        return;
    mShown = true;
    RunGuarded(*mDialogs, this, [this] { OnFirstShown(); });
}

void MainWindow::OnFirstShown() {
    mVersionLabel->setText(tr("Ver.: %1 %2").arg(QLatin1String(ProgramVersion), PlatformName()));
    mBaseFolder = BaseFolderPath();
    mPagesFolder = PagesFolderPath();
    mFileCommands->SetPagesFolder(mPagesFolder);
    mSetCommands->SetPagesFolder(mPagesFolder);
    Log()->SetSaveFolder(mPagesFolder);
    const QString failure = CreateWorkingFolders();
    // A folder that cannot be made is reported, and start-up goes on.
    if (!failure.isEmpty())
        ShowFileError(*mDialogs, this, failure);
    // The designer's keys work from the first frame: the canvas has the keyboard.
    mCanvas->setFocus(Qt::OtherFocusReason);
    StartVersionsCheck();
    if (!mFileAtStart.isEmpty())
        OpenWhenShown(std::exchange(mFileAtStart, {}));
}

void MainWindow::OpenWhenShown(const QString& path) {
    if (!mShown) {
        mFileAtStart = path;
        return;
    }
    // Once the window stands, so that a box about the file comes up over it.
    QTimer::singleShot(0, this, [this, path] {
        RunGuarded(*mDialogs, this, [this, &path] { mFileCommands->OpenFile(path); });
    });
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (mFirstFramePainted)
        return;
    mFirstFramePainted = true;
    // The versions check and the icon's pictures are not part of the first screen; they start
    // once it is up.
    QTimer::singleShot(0, this, [this] {
        if (mCheckAfterFirstFrame)
            std::exchange(mCheckAfterFirstFrame, {})();
        setWindowIcon(WindowIcon());
    });
}

void MainWindow::StartVersionsCheck() {
    // A child of the window: closing the window ends a check still running, without a report.
    auto* check = new VersionsCheck(mBaseFolder, VersionsCheck::kDefaultRequestTimeout, this);
    // Until the check ends, the connection step compares with the copy saved by an earlier run.
    mUploader->SetFirmwareVersion(check->FirmwareVersion());
    const QString section = QLatin1String(kVersionsUrlSection) + QLatin1Char('/');
    // Switched off, nothing is fetched: the saved copy alone tells the firmware.
    if (!VersionsCheckOn(mSettings->Values().value(section + QLatin1String(kVersionsCheckKey)))) {
        delete check;
        return;
    }
    connect(check, &VersionsCheck::ProgressText, mUploader, &UploaderTab::ShowCheckProgress);
    connect(check, &VersionsCheck::Finished, this, [this, check](const QStringList& lines) {
        for (const QString& line : lines) {
            if (mUploader->Worker()->IsBusy())
                mHeldLogLines.append(line);
            else
                Log()->Append(line);
        }
        mUploader->SetFirmwareVersion(check->FirmwareVersion());
        check->deleteLater();
    });
    const QUrl url = VersionsFileUrl(
        mSettings->Values().value(section + QLatin1String(kVersionsUrlKey)).toString());
    // The request waits for the first frame; the helper that sends it starts now, beside it.
    check->PrepareCheck();
    mCheckAfterFirstFrame = [check = QPointer<VersionsCheck>(check), url] {
        if (check)
            check->CheckVersions(url);
    };
    if (mFirstFramePainted)
        std::exchange(mCheckAfterFirstFrame, {})();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    RunGuarded(*mDialogs, this, [&] { mayClose = RequestClose(); });
    if (mayClose) {
        SaveWindowState();
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::RestoreWindowState() {
    // The size it was left at (never below the smallest, never beyond the screen), centred; then
    // maximised again if it was left so, keeping that size for when it is restored.
    QSettings& settings = mSettings->Values();
    QSize size = settings.value(QLatin1String(kWindowSizeKey)).toSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    if (!size.isValid())
        size = QSize(kWidth, kHeight);
    if (room.isValid())
        size = size.boundedTo(room.size());
    size = size.expandedTo(QSize(kWidth, kHeight));
    resize(size);
    if (room.isValid()) {
        QRect frame(QPoint(0, 0), size);
        frame.moveCenter(room.center());
        move(frame.topLeft());
    }
    if (settings.value(QLatin1String(kWindowMaximisedKey), false).toBool())
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::SaveWindowState() {
    QSettings& settings = mSettings->Values();
    const bool maximised = isMaximized();
    settings.setValue(QLatin1String(kWindowMaximisedKey), maximised);
    // Maximised, the size to keep is the one it returns to.
    const QSize size = maximised ? normalGeometry().size() : this->size();
    if (size.isValid())
        settings.setValue(QLatin1String(kWindowSizeKey), size);
}

bool MainWindow::RequestClose() {
    if (!ClosingAllowed())
        return false;
    if (!mFileCommands->DocumentMayGo(PageFilesText(kCloseUnsavedQuestion)))
        return false;
    mOpen->CloseSet();
    mDocument->StartNew();
    return true;
}

void MainWindow::MakeSet(bool fromStarter) {
    if (!mFileCommands->DocumentMayGo(PageFilesText(kOpenUnsavedQuestion)))
        return;
    PageSet pages;
    if (fromStarter) {
        const QString folder = StarterFolder();
        const QString problem =
            folder.isEmpty()
                ? tr("The starter pages are not installed.")
                : ReadPageSet(folder + QStringLiteral("/starter.zelset"), pages, FreeTextMeasure());
        if (!problem.isEmpty()) {
            mDialogs->Refuse(this, problem);
            return;
        }
    }
    // A new set, even of the starter pages: its first save asks where it goes.
    auto set = std::make_unique<SetDocument>();
    set->StartFrom(pages, QString());
    mOpen->OpenSet(std::move(set));
}

void MainWindow::UploadSet() {
    const QList<PageWrite> pages = mSetCommands->PagesToSend();
    if (!pages.isEmpty())
        mUploader->StartSet(pages, mSetCommands->SendingLine(pages));
}

namespace {

// The file a drag brings that the window opens: the first local file of the designer's kinds.
QString DroppedDocument(const QMimeData* data) {
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && IsDocumentFileName(url.toLocalFile()))
            return url.toLocalFile();
    }
    return {};
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedDocument(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = DroppedDocument(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop has ended: the question is modal and the dragging program waits meanwhile.
    QTimer::singleShot(0, this, [this, path] {
        RunGuarded(*mDialogs, this, [this, &path] { mFileCommands->OpenOther(path); });
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Left unanswered, the override lets the window's undo and redo keys act. With nothing to
    // undo or redo their actions are off and the key comes as a key press: the box must not undo
    // its own text with it either.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        (qobject_cast<QLineEdit*>(watched) || qobject_cast<QAbstractSpinBox*>(watched)) &&
        IsUndoOrRedo(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace zel
