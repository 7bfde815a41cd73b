#include "designer/uploader_tab.h"

#include "designer/dialogs.h"
#include "designer/handler_guard.h"
#include "designer/log_pane.h"
#include "designer/panel_button.h"
#include "editing/page_document.h"
#include "link/destination_pages.h"
#include "link/port_discovery.h"
#include "link/upload_session.h"
#include "model/page_image.h"
#include "model/program_settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSettings>

namespace zel {

namespace {

// Exactly one item of a menu carries the check mark.
void MarkOnly(QMenu* menu, const QAction* chosen) {
    for (QAction* action : menu->actions())
        action->setChecked(action == chosen);
}

PanelButton* MakeButton(const char* name, const QString& caption, QRect place, QWidget* parent) {
    auto* button = new PanelButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

} // namespace

UploaderTab::UploaderTab(PageDocument& document, Dialogs& dialogs, QSettings& settings,
                         QWidget* parent)
    : QWidget(parent), mDocument(document), mDialogs(dialogs), mSettings(settings) {
    setObjectName(QStringLiteral("uploaderTab"));
    mChosenPort = mSettings.value(QLatin1String(kComPortKey)).toString();
    if (mChosenPort.isEmpty())
        mChosenPort = QString::fromLatin1(kAutosearch);
    Build();
    BindSession();
}

UploaderTab::~UploaderTab() {
    // The children die after this body; their last events must not reach a half-gone tab.
    mAbortLabel->removeEventFilter(this);
}

template <typename Handler> void UploaderTab::Guarded(Handler&& handler) {
    RunGuarded(mDialogs, window(), std::forward<Handler>(handler));
}

void UploaderTab::Build() {
    mPortButton = MakeButton("setComButton", QStringLiteral("Set COM"), {8, 8, 72, 21}, this);
    mPageButton = MakeButton("setPageButton", QStringLiteral("Set page"), {168, 8, 73, 21}, this);
    mStartButton = MakeButton("startButton", QStringLiteral("Start"), {328, 8, 72, 21}, this);

    mLog = new LogPane(mDialogs, this);
    mLog->setGeometry(8, 40, 419, 288);

    mProgressLabel = new QLabel(this);
    mProgressLabel->setObjectName(QStringLiteral("progressLabel"));
    mProgressLabel->setGeometry(8, 344, 419, 15);

    mAbortLabel = new QLabel(QStringLiteral("Abort"), this);
    mAbortLabel->setObjectName(QStringLiteral("abortLabel"));
    mAbortLabel->setGeometry(400, 360, 27, 14);
    mAbortLabel->setToolTip(QStringLiteral("Click here to abort current operation"));
    mAbortLabel->setCursor(Qt::PointingHandCursor);
    mAbortLabel->installEventFilter(this);
    mAbortLabel->hide();

    mProgressBar = new QProgressBar(this);
    mProgressBar->setObjectName(QStringLiteral("progressBar"));
    mProgressBar->setGeometry(8, 362, 384, 14);
    mProgressBar->setRange(0, 9326);
    mProgressBar->setValue(0);
    mProgressBar->setTextVisible(false);
    mProgressBar->hide();

    mPortMenu = new QMenu(this);
    mPortMenu->setObjectName(QStringLiteral("portMenu"));
    mPageMenu = new QMenu(this);
    mPageMenu->setObjectName(QStringLiteral("pageMenu"));
    for (const TPages& page : DestinationPages) {
        QAction* item = mPageMenu->addAction(QString::fromLatin1(page.caption));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this,
                [this, item] { Guarded([this, item] { OnPageChosen(item); }); });
    }

    connect(mPortButton, &PanelButton::Activated, this,
            [this](QPoint at) { mPortMenu->popup(at); });
    connect(mPageButton, &PanelButton::Activated, this,
            [this](QPoint at) { mPageMenu->popup(at); });
    connect(mStartButton, &PanelButton::Activated, this, [this] { Guarded([this] { Start(); }); });
}

void UploaderTab::BindSession() {
    mSession = new UploadSession(nullptr, this);
    mSession->setObjectName(QStringLiteral("UploadSession"));
    // Until the tab moves onto the link worker, the upload runs on this thread and keeps the
    // window painted and "Abort" clickable while the port waits.
    mSession->SetEventPump([](bool userInput) {
        QCoreApplication::processEvents(userInput ? QEventLoop::AllEvents
                                                  : QEventLoop::ExcludeUserInputEvents);
    });
    mSession->SetDeviceFolder(DeviceFolderSetting(mSettings));

    connect(mSession, &UploadSession::LogAppended, mLog, &LogPane::Append);
    connect(mSession, &UploadSession::LogCleared, mLog, &LogPane::Clear);
    connect(mSession, &UploadSession::ProgressChanged, mProgressBar, &QProgressBar::setValue);
    connect(mSession, &UploadSession::ProgressTextChanged, mProgressLabel, &QLabel::setText);
    connect(mSession, &UploadSession::AbortShown, mAbortLabel, &QWidget::setVisible);
    connect(mSession, &UploadSession::FirmwareNoticeShown, this, &UploaderTab::NewerFirmwareFound);
    connect(mSession, &UploadSession::ConnectionActiveChanged, this, [this](bool active) {
        mConnectionActive = active;
        // While the link is open nothing may start a second operation.
        mPortButton->setEnabled(!active);
        mPageButton->setEnabled(!active);
        mStartButton->setEnabled(!active);
        mProgressBar->setVisible(active);
        emit ConnectionActiveChanged(active);
    });
    connect(mSession, &UploadSession::PortListChanged, this,
            [this](const QStringList& devices, const QString& chosen) {
                mPortMenu->clear();
                QStringList captions{QString::fromLatin1(kAutosearch)};
                captions += devices;
                for (const QString& caption : captions) {
                    QAction* item = mPortMenu->addAction(caption);
                    item->setData(caption); // the text of an item may gain shortcut marks
                    item->setCheckable(true);
                    item->setChecked(caption == chosen);
                    connect(item, &QAction::triggered, this,
                            [this, item] { Guarded([this, item] { OnPortChosen(item); }); });
                }
                mChosenPort = chosen;
            });
    connect(mSession, &UploadSession::PortChosen, this, [this](const QString& port) {
        for (QAction* item : mPortMenu->actions())
            item->setChecked(item->data().toString() == port);
        // A settings file that cannot be written must not stop a search or an upload.
        const QString failure = SaveChosenPort(port);
        if (!failure.isEmpty())
            mLog->Append(failure);
    });

    mSession->SetChosenPort(mChosenPort);
    mSession->ListSerialPorts();
}

QString UploaderTab::SaveChosenPort(const QString& port) {
    mChosenPort = port;
    const QString folder = QFileInfo(mSettings.fileName()).absolutePath();
    if (!QDir().mkpath(folder))
        return QStringLiteral("Unable to create directory \"%1\"").arg(folder);
    mSettings.setValue(QLatin1String(kComPortKey), port);
    mSettings.sync();
    if (mSettings.status() != QSettings::NoError)
        return QStringLiteral("Unable to write \"%1\"").arg(mSettings.fileName());
    return QString();
}

void UploaderTab::ShowCheckProgress(const QString& text) {
    if (!mConnectionActive)
        mProgressLabel->setText(text);
}

void UploaderTab::OnPortChosen(QAction* item) {
    MarkOnly(mPortMenu, item);
    mSession->SelectPort(item->data().toString());
}

void UploaderTab::OnPageChosen(QAction* item) {
    MarkOnly(mPageMenu, item);
    mSession->SelectPage(static_cast<int>(mPageMenu->actions().indexOf(item)));
}

void UploaderTab::Start() {
    const QByteArray pageBlock = EncodePage(mDocument.CurrentPage());
    mSession->SetChosenPort(mChosenPort);
    mSession->SetFirmwareVersion(mFirmwareVersion);
    if (mSession->Upload(pageBlock) == UploadOutcome::NoPageChosen)
        mDialogs.Warn(window(),
                      QStringLiteral("You must select the destination page. Please use set page "
                                     "button to select the destination page ID"));
}

void UploaderTab::RequestAbort() {
    mSession->RequestAbort();
}

bool UploaderTab::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mAbortLabel && event->type() == QEvent::MouseButtonRelease) {
        Guarded([this] { RequestAbort(); });
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zel
