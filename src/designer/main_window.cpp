#include "designer/main_window.h"

#include "designer/app_look.h"
#include "designer/file_error.h"
#include "designer/page_canvas.h"
#include "designer/pictures.h"
#include "designer/working_folders.h"
#include "model/page.h"
#include "model/whole_file.h"
#include "update/program_version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace zel {

namespace {

const QString kVersionLabelStart = QStringLiteral("Ver.:");

QString PlatformName() {
#if defined(Q_OS_MACOS)
    return QStringLiteral("Mac OSx");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QStringLiteral("Linux");
#endif
}

// The class name of an error without its namespaces: "FileError", "bad_alloc".
QString ClassNameOf(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : mangled);
    std::free(demangled);
    const qsizetype scope = name.lastIndexOf(QStringLiteral("::"));
    return scope < 0 ? name : name.mid(scope + 2);
}

} // namespace

QString ErrorBoxText(const std::exception& error) {
    return ClassNameOf(error) + QStringLiteral(" error raised, with message : ") +
           QString::fromUtf8(error.what());
}

TSMain::TSMain(std::unique_ptr<Dialogs> dialogs, QWidget* parent)
    : QWidget(parent), mDialogs(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()),
      mPage(std::make_unique<Page>()) {
    setObjectName(QStringLiteral("SMain"));
    FormCreate();
}

TSMain::~TSMain() {
    // The children die after this body; their last events must not reach a half-gone window.
    mPageControl1->tabBar()->removeEventFilter(this);
    mLbabort->removeEventFilter(this);
}

void TSMain::FormCreate() {
    // The serial port object is made by the uploader when it first needs one.
    ApplyLightLook();
    setFont(DefaultWindowFont());
    BuildWindow();
    mChosenPage.clear();
    mSettings = std::make_unique<QSettings>(SettingsFilePath(), QSettings::IniFormat);
    mChosenPort = mSettings->value(QStringLiteral("Application/ComPort")).toString();
    if (mChosenPort.isEmpty())
        mChosenPort = QStringLiteral("Autosearch");
    CreateUploaderMenus();
    // Qt shows a drag's image over every widget by itself.
    mPageBuffer.clear();
    ConnectHandlers();
    ConnectPage();
    RefreshCanvas();
}

void TSMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (mShown)
        return;
    mShown = true;
    RunHandler([this] { FormShow(); });
}

void TSMain::FormShow() {
    mVersionLabel->setText(kVersionLabelStart + QLatin1Char(' ') + QLatin1String(ProgramVersion) +
                           QLatin1Char(' ') + PlatformName());
    mTabGuard = true;
    mCloseGuard = true;
    mPage->SetUnsaved(false);
    mBaseFolder = BaseFolderPath();
    mPagesFolder = PagesFolderPath();
    mVersionsFilePath = mBaseFolder + QStringLiteral("/brevona.inf");
    const QString failure = CreateWorkingFolders();
    mMoving = false;
    mResizing = false;
    // A folder that cannot be made is reported, and start-up goes on.
    if (!failure.isEmpty())
        ShowException(FileError(failure));
    CheckVersions();
}

void TSMain::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    RunHandler([&] { mayClose = FormClose(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

bool TSMain::FormClose() {
    if (!mCloseGuard)
        return false;
    if (mPage->IsUnsaved() &&
        !Ask(QStringLiteral("The page was not saved. If you continue with application close you "
                            "will lose any change. Do you want continue?")))
        return false;
    mPage->Clear();
    mPageBuffer.clear();
    return true;
}

bool TSMain::PageControl1Changing() {
    return mTabGuard;
}

bool TSMain::eventFilter(QObject* watched, QEvent* event) {
    // A refused tab change leaves the current tab in front without a message.
    if (watched == mPageControl1->tabBar()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            if (!PageControl1Changing())
                return true;
            break;
        default:
            break;
        }
    }
    if (watched == mLbabort && event->type() == QEvent::MouseButtonRelease) {
        RunHandler([this] { lbabortClick(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TSMain::MenuItem5Click() {
    const Dialogs::SaveChoice choice = mDialogs->SaveFileName(
        this, QStringLiteral("Save ZelPagesConfigurator log file"), mPagesFolder, QString(),
        {QStringLiteral("Text file (*.txt)")}, QString());
    if (choice.fileName.isEmpty())
        return;
    QString text = mMemo1->toPlainText();
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    const QString problem = WriteWholeFile(choice.fileName, text.toUtf8());
    if (!problem.isEmpty())
        throw FileError(problem);
}

void TSMain::AppendLog(const QString& line) {
    mMemo1->appendPlainText(line);
}

void TSMain::ClearLog() {
    mMemo1->clear();
}

bool TSMain::Ask(const QString& question) {
    return mDialogs->Ask(this, question);
}

void TSMain::Refuse(const QString& text) {
    mDialogs->Refuse(this, text);
}

void TSMain::Warn(const QString& text) {
    mDialogs->Warn(this, text);
}

void TSMain::ShowException(const std::exception& error) {
    mDialogs->ShowError(this, ErrorBoxText(error));
}

QString TSMain::SaveChosenPort(const QString& port) {
    mChosenPort = port;
    const QString folder = QFileInfo(mSettings->fileName()).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Unable to create directory \"%1\"").arg(folder);
    mSettings->setValue(QStringLiteral("Application/ComPort"), port);
    mSettings->sync();
    if (mSettings->status() != QSettings::NoError)
        return QStringLiteral("Unable to write \"%1\"").arg(mSettings->fileName());
    return QString();
}

void TSMain::ConnectPage() {
    connect(mPage.get(), &Page::ElementAdded, this, [this] { RefreshCanvas(); });
    connect(mPage.get(), &Page::ElementRemoved, this, [this] { RefreshCanvas(); });
    connect(mPage.get(), &Page::OrderChanged, this, [this] { RefreshCanvas(); });
    connect(mPage.get(), &Page::Cleared, this, [this] { RefreshCanvas(); });
    connect(mPage.get(), &Page::ElementChanged, this, [this](const QString& name) {
        RefreshCanvas();
        // The panel follows every change of the selected element, wherever it came from.
        if (name == mPage->Selected())
            FillPropertyPanel();
    });
    connect(mPage.get(), &Page::SelectionChanged, this, [this] {
        RefreshCanvas();
        if (!mPage->Selected().isEmpty())
            FillPropertyPanel();
    });
}

void TSMain::RefreshCanvas() {
    mZelPage->Invalidate();
}

} // namespace zel
