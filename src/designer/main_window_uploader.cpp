// The "Page uploader" tab: the "Set COM" and "Set page" menus, "Start" and "Abort". Finding,
// identifying and writing to the instrument is the upload session's; the tab only binds its
// controls, the guards and the settings to it.

#include "designer/button_panel.h"
#include "designer/main_window.h"
#include "link/destination_pages.h"
#include "link/port_discovery.h"
#include "link/upload_session.h"
#include "model/page_image.h"

#include <QAction>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSettings>

namespace zel {

namespace {

const QString kDeviceFolderKey = QStringLiteral("Application/DeviceFolder");

// Exactly one item of a menu carries the check mark.
void MarkOnly(QMenu* menu, const QAction* chosen) {
    for (QAction* action : menu->actions())
        action->setChecked(action == chosen);
}

} // namespace

void TSMain::CreateUploaderMenus() {
    mPortMenu = new QMenu(this);
    mPortMenu->setObjectName(QStringLiteral("PopupMenuCom"));
    mPageMenu = new QMenu(this);
    mPageMenu->setObjectName(QStringLiteral("PopupMenuPage"));
    for (const TPages& page : DestinationPages) {
        QAction* item = mPageMenu->addAction(QString::fromLatin1(page.caption));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this,
                [this, item] { RunHandler([this, item] { PageMenuItemClick(item); }); });
    }

    mUploadSession = new UploadSession(nullptr, this);
    mUploadSession->setObjectName(QStringLiteral("UploadSession"));
    // Until the tab moves onto the link worker, the upload runs on this thread and keeps the
    // window painted and "Abort" clickable while the port waits.
    mUploadSession->SetEventPump([](bool userInput) {
        QCoreApplication::processEvents(userInput ? QEventLoop::AllEvents
                                                  : QEventLoop::ExcludeUserInputEvents);
    });
    mUploadSession->SetDeviceFolder(
        mSettings->value(kDeviceFolderKey, QString::fromLatin1(kDefaultDeviceFolder)).toString());

    connect(mUploadSession, &UploadSession::LogAppended, this, &TSMain::AppendLog);
    connect(mUploadSession, &UploadSession::LogCleared, this, &TSMain::ClearLog);
    connect(mUploadSession, &UploadSession::ProgressChanged, mProgressBar1,
            &QProgressBar::setValue);
    connect(mUploadSession, &UploadSession::ProgressTextChanged, mLbprogress, &QLabel::setText);
    connect(mUploadSession, &UploadSession::AbortShown, mLbabort, &QWidget::setVisible);
    connect(mUploadSession, &UploadSession::FirmwareNoticeShown, mLbnewfirmware, &QWidget::show);
    connect(mUploadSession, &UploadSession::ConnectionActiveChanged, this, [this](bool active) {
        if (active)
            mAbortRequested = false;
        // While the link is open nothing may start a second operation or close the window.
        mCloseGuard = !active;
        mTabGuard = !active;
        mPncom->setEnabled(!active);
        mPnpage->setEnabled(!active);
        mPnupdate->setEnabled(!active);
        mProgressBar1->setVisible(active);
    });
    connect(mUploadSession, &UploadSession::PortListChanged, this,
            [this](const QStringList& devices, const QString& chosen) {
                mPortMenu->clear();
                QStringList captions{QString::fromLatin1(kAutosearch)};
                captions += devices;
                for (const QString& caption : captions) {
                    QAction* item = mPortMenu->addAction(caption);
                    item->setData(caption); // the text of an item may gain shortcut marks
                    item->setCheckable(true);
                    item->setChecked(caption == chosen);
                    connect(item, &QAction::triggered, this, [this, item] {
                        RunHandler([this, item] { PortMenuItemClick(item); });
                    });
                }
                mChosenPort = chosen;
            });
    connect(mUploadSession, &UploadSession::PortChosen, this, [this](const QString& port) {
        for (QAction* item : mPortMenu->actions())
            item->setChecked(item->data().toString() == port);
        // A settings file that cannot be written must not stop a search or an upload.
        const QString failure = SaveChosenPort(port);
        if (!failure.isEmpty())
            AppendLog(failure);
    });

    ListSerialPorts();
}

void TSMain::ListSerialPorts() {
    mUploadSession->SetChosenPort(mChosenPort);
    mUploadSession->ListSerialPorts();
}

void TSMain::pncomClick(QPoint globalPos) {
    mPortMenu->popup(globalPos);
}

void TSMain::PortMenuItemClick(QAction* item) {
    MarkOnly(mPortMenu, item);
    mUploadSession->SelectPort(item->data().toString());
}

void TSMain::pnpageClick(QPoint globalPos) {
    mPageMenu->popup(globalPos);
}

void TSMain::PageMenuItemClick(QAction* item) {
    MarkOnly(mPageMenu, item);
    mChosenPage = item->text();
    mUploadSession->SelectPage(static_cast<int>(mPageMenu->actions().indexOf(item)));
}

void TSMain::pnupdateClick() {
    mPageBuffer = EncodePage(*mPage);
    mUploadSession->SetChosenPort(mChosenPort);
    mUploadSession->SetFirmwareVersion(mFirmwareVersion);
    if (mUploadSession->Upload(mPageBuffer) == UploadOutcome::NoPageChosen)
        Warn(QStringLiteral("You must select the destination page. Please use set page button to "
                            "select the destination page ID"));
}

void TSMain::lbabortClick() {
    mAbortRequested = true;
    mUploadSession->RequestAbort();
}

} // namespace zel
