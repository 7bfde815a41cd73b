#include "designer/main_window.h"

#include "base/program_settings.h"
#include "designer/app_look.h"
#include "designer/canvas_pane.h"
#include "designer/command_registry.h"
#include "designer/dialogs.h"
#include "designer/file_error.h"
#include "designer/handler_guard.h"
#include "designer/keys_window.h"
#include "designer/log_pane.h"
#include "designer/page_canvas.h"
#include "designer/page_file_commands.h"
#include "designer/palette_pane.h"
#include "designer/pictures.h"
#include "designer/property_panel.h"
#include "designer/uploader_tab.h"
#include "editing/key_rules.h"
#include "editing/page_document.h"
#include "update/program_version.h"
#include "update/versions_check.h"
#include "update/versions_url.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <utility>

namespace zel {

namespace {

// Regions of the window at its smallest: the left strip, the middle column (top bar over the
// tabs) and the palette at the right edge. A larger window gives the extra room to the tabs,
// and there to the canvas.
constexpr QRect kLeftStrip{0, 0, 190, 470};
constexpr QRect kTopBar{190, 0, 446, 48};
constexpr QRect kTabControl{190, 48, 446, 422};

QString PlatformName() {
#if defined(Q_OS_MACOS)
    return QStringLiteral("Mac OSx");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QStringLiteral("Linux");
#endif
}

QLabel* MakeLabel(const QString& text, int left, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->move(left, top);
    label->adjustSize();
    return label;
}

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
    ApplyLightLook();
    setFont(DefaultWindowFont());
    BuildWindow();
    if (!mSettings->Warning().isEmpty())
        Log()->Append(mSettings->Warning());
    connect(mSettings.get(), &SettingsFile::SaveFailed, Log(), &LogPane::Append);
}

MainWindow::~MainWindow() {
    // Their last events must not reach a half-gone window.
    mTabs->tabBar()->removeEventFilter(this);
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
    mCanvasPane = nullptr;
    mCanvas = nullptr;
    mPanel = nullptr;
    mFileCommands = nullptr;
    // The actions last, once nothing that runs them is left.
    delete std::exchange(mCommands, nullptr);
}

LogPane* MainWindow::Log() const {
    return mUploader->Log();
}

void MainWindow::BuildWindow() {
    setWindowTitle(QStringLiteral("Brevona ZelPages"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(kWidth, kHeight);
    resize(kWidth, kHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }

    mLeftStrip = new QLabel(this);
    mLeftStrip->setObjectName(QStringLiteral("leftStrip"));
    mLeftStrip->setGeometry(kLeftStrip);
    mLeftStrip->setPixmap(LeftStripPicture());
    mFirmwareNotice = new QLabel(QStringLiteral("New Zel firmware available!"), mLeftStrip);
    mFirmwareNotice->setObjectName(QStringLiteral("firmwareNotice"));
    QFont bold = DefaultWindowFont();
    bold.setBold(true);
    mFirmwareNotice->setFont(bold);
    mFirmwareNotice->setStyleSheet(QStringLiteral("color: white;"));
    mFirmwareNotice->move(19, 10);
    mFirmwareNotice->adjustSize();
    mFirmwareNotice->hide();

    auto* topBar = new QWidget(this);
    topBar->setObjectName(QStringLiteral("topBar"));
    topBar->setGeometry(kTopBar);
    auto* logo = new QLabel(topBar);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setGeometry(4, 3, 200, 43);
    logo->setPixmap(LogoPicture());
    mVersionLabel = MakeLabel(QStringLiteral("Ver.:"), 200, 32, topBar);
    mVersionLabel->setObjectName(QStringLiteral("versionLabel"));
    mVersionLabel->setFixedWidth(240);

    mCommands = new CommandRegistry(this);
    mCommands->Attach(KeyScope::Window, this);
    connect(mCommands->Action(Command::ShowKeys), &QAction::triggered, this,
            [this] { ShowKeysWindow(*mCommands, this); });

    mTabs = new QTabWidget(this);
    mTabs->setObjectName(QStringLiteral("tabs"));
    mTabs->setGeometry(kTabControl);
    mDesignerTab = new QWidget;
    mDesignerTab->setObjectName(QStringLiteral("designerTab"));
    mUploader = new UploaderTab(*mDocument, *mDialogs, mSettings->Values(), nullptr);
    mTabs->addTab(mDesignerTab, QStringLiteral("Page designer"));
    mTabs->addTab(mUploader, QStringLiteral("Page uploader"));
    mTabs->tabBar()->installEventFilter(this);
    BuildDesignerTab(mDesignerTab);

    mPalette = new PalettePane(*mDocument, *mDialogs, this);
    mPalette->SetDragZoom(mCanvasPane->View().zoom);
    connect(mCanvasPane, &CanvasPane::ViewChanged, mPalette,
            [this](const CanvasViewSettings& view) { mPalette->SetDragZoom(view.zoom); });
    mPalette->BindCommands(*mCommands);
    connect(mPalette, &PalettePane::KeyboardReturned, mCanvas,
            [this] { mCanvas->setFocus(Qt::OtherFocusReason); });
    mUploader->BindCommands(*mCommands);
    resizeEvent(nullptr);

    connect(mUploader, &UploaderTab::ConnectionActiveChanged, this, [this](bool active) {
        // While the link is open the window may neither close nor change tabs.
        mClosingAllowed = !active;
        mTabChangesAllowed = !active;
        // Lines of the versions check that came during the connection follow its log.
        if (!active) {
            for (const QString& line : std::as_const(mHeldLogLines))
                Log()->Append(line);
            mHeldLogLines.clear();
        }
    });
    connect(mUploader, &UploaderTab::NewerFirmwareFound, mFirmwareNotice, &QWidget::show);
    connect(mTabs, &QTabWidget::currentChanged, this, [this](int index) {
        // Changes that do not come from the tab bar (keyboard shortcuts) are undone the same way.
        if (index != mCurrentTab && !mTabChangesAllowed) {
            const QSignalBlocker blocker(mTabs);
            mTabs->setCurrentIndex(mCurrentTab);
            return;
        }
        mCurrentTab = index;
    });
}

void MainWindow::BuildDesignerTab(QWidget* tab) {
    mCanvasPane = new CanvasPane(*mDocument, *mDialogs, mSettings->Values(), tab);
    mCanvasPane->move(0, 0);
    mCanvas = mCanvasPane->Canvas();
    mPanel = new PropertyPanel(*mDocument, *mDialogs, tab);
    mFileCommands = new PageFileCommands(*mDocument, *mDialogs, tab);
    mCanvasPane->BindCommands(*mCommands);
    mFileCommands->BindCommands(*mCommands);
    AddUndoKeys(tab);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    if (event)
        QWidget::resizeEvent(event);
    // The top bar, the property panel and the file commands keep their size and place (the
    // panel at the right of the canvas); the left strip and the palette grow in height, the
    // palette at the right edge; the canvas area and the uploader's log take the rest.
    const QSize extra = size().expandedTo(QSize(kWidth, kHeight)) - QSize(kWidth, kHeight);
    mTabs->setGeometry(kTabControl.adjusted(0, 0, extra.width(), extra.height()));
    mPalette->setGeometry(width() - PalettePane::kWidth, 0, PalettePane::kWidth,
                          PalettePane::kHeight + extra.height());
    mCanvasPane->resize(QSize(CanvasPane::kWidth, CanvasPane::kHeight) + extra);
    mUploader->Grow(extra);
    // The left strip's picture is drawn for its height, so it fills the strip to the bottom.
    const int stripHeight = kLeftStrip.height() + extra.height();
    if (mLeftStrip->height() != stripHeight) {
        mLeftStrip->resize(kLeftStrip.width(), stripHeight);
        mLeftStrip->setPixmap(LeftStripPicture(stripHeight));
    }
    mPanel->move(PropertyPanel::kOrigin + QPoint(extra.width(), 0));
    mFileCommands->move(PageFileCommands::kOrigin + QPoint(extra.width(), 0));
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
    mVersionLabel->setText(QStringLiteral("Ver.: ") + QLatin1String(ProgramVersion) +
                           QLatin1Char(' ') + PlatformName());
    mTabChangesAllowed = true;
    mClosingAllowed = true;
    mBaseFolder = BaseFolderPath();
    mPagesFolder = PagesFolderPath();
    mFileCommands->SetPagesFolder(mPagesFolder);
    Log()->SetSaveFolder(mPagesFolder);
    mUploader->SetPagesFolder(mPagesFolder);
    const QString failure = CreateWorkingFolders();
    // A folder that cannot be made is reported, and start-up goes on.
    if (!failure.isEmpty())
        mDialogs->ShowError(this, ErrorBoxText(FileError(failure)));
    StartVersionsCheck();
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (mFirstFramePainted)
        return;
    mFirstFramePainted = true;
    // The icon's pictures are not part of the first screen; they are made once it is up.
    QTimer::singleShot(0, this, [this] { setWindowIcon(WindowIcon()); });
}

void MainWindow::StartVersionsCheck() {
    // A child of the window: closing the window ends a check still running, without a report.
    auto* check = new VersionsCheck(mBaseFolder, VersionsCheck::kDefaultRequestTimeout, this);
    // Until the check ends, the connection step compares with the copy saved by an earlier run.
    mUploader->SetFirmwareVersion(check->FirmwareVersion());
    connect(check, &VersionsCheck::ProgressText, mUploader, &UploaderTab::ShowCheckProgress);
    connect(check, &VersionsCheck::Finished, this, [this, check](const QStringList& lines) {
        for (const QString& line : lines) {
            if (mUploader->ConnectionActive())
                mHeldLogLines.append(line);
            else
                Log()->Append(line);
        }
        mUploader->SetFirmwareVersion(check->FirmwareVersion());
        check->deleteLater();
    });
    const QString key =
        QLatin1String(kVersionsUrlSection) + QLatin1Char('/') + QLatin1String(kVersionsUrlKey);
    check->CheckVersions(VersionsFileUrl(mSettings->Values().value(key).toString()));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    RunGuarded(*mDialogs, this, [&] { mayClose = RequestClose(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

bool MainWindow::RequestClose() {
    if (!mClosingAllowed)
        return false;
    // A value typed and not yet committed is part of the page the question is about.
    mDocument->CommitPendingEdits();
    if (mDocument->IsUnsaved() &&
        !mDialogs->Ask(this, QStringLiteral("The page was not saved. If you continue with "
                                            "application close you will lose any change. Do you "
                                            "want continue?")))
        return false;
    mDocument->StartNew();
    return true;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // A refused tab change leaves the current tab in front without a message.
    if (watched == mTabs->tabBar()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            if (!mTabChangesAllowed)
                return true;
            break;
        default:
            break;
        }
    }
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
