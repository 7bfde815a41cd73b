/*
 * Lets the user choose a port and a destination page, starts uploads and shows how they go. Start
 * and StartSet each complete a job from NewJob and pass it to StartJob, which hands it to the link
 * worker. From then on the worker's signals drive the log, the progress parts and, through
 * OnBusyChanged, the buttons. The constructor builds the widgets before it connects the worker to
 * them, and "Start", "Abort" and "Upload set" do nothing until BindCommands has tied them to their
 * actions. The chosen port is shared by the menu, the settings and the jobs.
 */
#include "designer/uploader_tab.h"

#include "base/program_settings.h"
#include "base/settings_file.h"
#include "designer/command_registry.h"
#include "designer/dialogs.h"
#include "designer/handler_guard.h"
#include "designer/layout_parts.h"
#include "designer/log_pane.h"
#include "designer/panel_button.h"
#include "editing/page_document.h"
#include "link/destination_pages.h"
#include "link/port_choice.h"
#include "link/port_discovery.h"
#include "model/page_image.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QSettings>

namespace zel {

namespace {

// Exactly one item of a menu carries the check mark.
void MarkOnly(QMenu* menu, const QAction* chosen) {
    // A click on a checkable item toggles it first, so choosing the marked item again would clear
    // its mark; this pass sets it back. An item that is not in the menu leaves no mark at all.
    for (QAction* action : menu->actions())
        action->setChecked(action == chosen);
}

PanelButton* MakeButton(const char* name, const QString& caption, QSize size, QWidget* parent) {
    auto* button = new PanelButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    SetDesignSize(button, size);
    return button;
}

// Shown and hidden during a connection; the parts around it stay where they are.
void KeepPlaceWhenHidden(QWidget* part) {
    QSizePolicy policy = part->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    part->setSizePolicy(policy);
}

} // namespace

UploaderTab::UploaderTab(PageDocument& document, Dialogs& dialogs, QSettings& settings,
                         QWidget* parent)
    : QWidget(parent), GuardedHandlers(dialogs, *this), mDocument(&document), mDialogs(dialogs),
      mSettings(settings) {
    setObjectName(QStringLiteral("uploaderTab"));
    // A missing or empty setting counts as "Autosearch". The saved port may be gone by now; that
    // is settled when ListPortsOnce compares it with the devices found.
    mChosenPort = mSettings.value(QLatin1String(kComPortKey)).toString();
    if (mChosenPort.isEmpty())
        mChosenPort = QString::fromLatin1(kAutosearch);
    // The order matters: BindWorker connects signals to the log, bar, label and button that Build
    // creates.
    Build();
    BindWorker();
}

UploaderTab::~UploaderTab() = default;

void UploaderTab::Build() {
    mPortButton = MakeButton("setComButton", tr("Set COM"), {72, 21}, this);
    mPageButton = MakeButton("setPageButton", tr("Set page"), {73, 21}, this);
    mUploadSetButton = MakeButton("uploadSetButton", tr("Upload set"), {72, 21}, this);
    mStartButton = MakeButton("startButton", tr("Start"), {72, 21}, this);

    mLog = new LogPane(mDialogs, this);
    mLog->setMinimumSize(419, 288);

    mProgressLabel = new QLabel(this);
    mProgressLabel->setObjectName(QStringLiteral("progressLabel"));
    // A long progress text is cut at the log's width; it does not widen the window.
    mProgressLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    mProgressLabel->setMinimumHeight(15);

    // A bare word as before, but a button: the keyboard reaches it too.
    mAbortButton = new PanelButton(tr("Abort"), this, PanelButton::Look::Caption);
    mAbortButton->setObjectName(QStringLiteral("abortButton"));
    SetDesignSize(mAbortButton, {27, 14});
    KeepPlaceWhenHidden(mAbortButton);
    mAbortButton->setToolTip(tr("Click here to abort current operation"));
    mAbortButton->hide();

    mProgressBar = new QProgressBar(this);
    mProgressBar->setObjectName(QStringLiteral("progressBar"));
    mProgressBar->setFixedHeight(14);
    KeepPlaceWhenHidden(mProgressBar);
    mProgressBar->setRange(0, kProgressMaximum);
    mProgressBar->setValue(0);
    mProgressBar->setTextVisible(false);
    mProgressBar->setAccessibleName(tr("Progress"));
    mProgressBar->hide();

    // The buttons in a row over the log; under it the progress line, and the bar with "Abort"
    // at its right. The log takes what a larger window gives the tab. At the window's smallest
    // the tab's page has room to spare at the right and the bottom.
    QVBoxLayout* column = NewColumn(this);
    // The right and bottom margins are what the tab page has left over. Across, 8 + 419 for the
    // log makes 427. Down, 8 + 21 for the buttons + 11 + 288 for the log + 16 + 15 for the label +
    // 1 + 16 for the bar with its inset makes 376. A change to one of these sizes or spacings has
    // to be carried into the two sums.
    column->setContentsMargins(8, 8, kTabPageSize.width() - 427, kTabPageSize.height() - 376);
    QHBoxLayout* buttons = NewRow();
    buttons->addWidget(mPortButton);
    buttons->addSpacing(88);
    buttons->addWidget(mPageButton);
    buttons->addSpacing(7);
    buttons->addWidget(mUploadSetButton);
    buttons->addSpacing(8);
    buttons->addWidget(mStartButton);
    // The buttons and gaps take 392 of the log's smallest width of 419; the stretch takes the
    // rest, so the buttons keep to the left.
    buttons->addStretch(1);
    column->addLayout(buttons);
    column->addSpacing(11);
    column->addWidget(mLog, 1);
    column->addSpacing(16);
    column->addWidget(mProgressLabel);
    column->addSpacing(1);
    QHBoxLayout* progress = NewRow();
    QVBoxLayout* barRoom = NewColumn();
    barRoom->setContentsMargins(0, 2, 0, 0);
    barRoom->addWidget(mProgressBar);
    progress->addLayout(barRoom, 1);
    progress->addSpacing(8);
    progress->addWidget(mAbortButton, 0, Qt::AlignTop);
    column->addLayout(progress);

    mPortMenu = new QMenu(this);
    mPortMenu->setObjectName(QStringLiteral("portMenu"));
    mPageMenu = new QMenu(this);
    mPageMenu->setObjectName(QStringLiteral("pageMenu"));
    // The items are later found by position: item 0 stands for page 1. DestinationPages therefore
    // has to list the pages in order from 1 without gaps, or FollowDestination and OnPageChosen
    // would pick the wrong page.
    for (const DestinationPage& page : DestinationPages) {
        QAction* item = mPageMenu->addAction(DestinationCaption(page.number));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this,
                [this, item] { Guarded([this, item] { OnPageChosen(item); }); });
    }

    connect(mPortButton, &PanelButton::Activated, this,
            [this](QPoint at) { mPortMenu->popup(at); });
    connect(mPageButton, &PanelButton::Activated, this,
            [this](QPoint at) { mPageMenu->popup(at); });
}

void UploaderTab::BindCommands(const CommandRegistry& commands) {
    mLog->BindCommands(commands);
    // Menu entries and buttons meet in the action: a button triggers it, and its handler runs here
    // inside Guarded.
    const auto bind = [this, &commands](Command command, auto run) {
        connect(commands.Action(command), &QAction::triggered, this, [this, run] { Guarded(run); });
    };
    bind(Command::StartUpload, [this] { Start(); });
    bind(Command::AbortUpload, [this] { RequestAbort(); });
    // "Upload set" is the window's, which knows the open set; the button is there while one is.
    mUploadSetAction = commands.Action(Command::UploadSet);
    connect(mUploadSetButton, &PanelButton::Activated, mUploadSetAction, &QAction::trigger);
    // QAction reports a change of its enabled state through `changed`, so the button follows when
    // a set is opened or closed. The worker's state is asked afresh, because the button depends on
    // both.
    connect(mUploadSetAction, &QAction::changed, this,
            [this] { OnBusyChanged(mWorker->IsBusy()); });
    // Brings the button in line at once with the state the action already has.
    OnBusyChanged(mWorker->IsBusy());
    connect(mStartButton, &PanelButton::Activated, commands.Action(Command::StartUpload),
            &QAction::trigger);
    connect(mAbortButton, &PanelButton::Activated, commands.Action(Command::AbortUpload),
            &QAction::trigger);
}

// The connections below name this tab or one of its widgets as the receiver. Qt therefore runs the
// slots on the thread those live in, even when the worker emits from another thread, and they may
// touch widgets.
void UploaderTab::BindWorker() {
    mWorker = new LinkWorker({}, this);
    mWorker->setObjectName(QStringLiteral("linkWorker"));

    connect(mWorker, &LinkWorker::LogAppended, mLog, &LogPane::Append);
    // The announcement has to wait for this signal, since a line appended earlier would be cleared
    // away. The exchange empties the member as it hands the text over, so a second clearing does
    // not repeat it.
    connect(mWorker, &LinkWorker::LogCleared, this, [this] {
        mLog->Clear();
        if (!mAnnouncement.isEmpty())
            mLog->Append(std::exchange(mAnnouncement, QString()));
    });
    connect(mWorker, &LinkWorker::ProgressChanged, mProgressBar, &QProgressBar::setValue);
    connect(mWorker, &LinkWorker::ProgressRangeChanged, mProgressBar,
            [this](int maximum) { mProgressBar->setRange(0, maximum); });
    connect(mWorker, &LinkWorker::ProgressTextChanged, mProgressLabel, &QLabel::setText);
    connect(mWorker, &LinkWorker::AbortShown, mAbortButton, &QWidget::setVisible);
    connect(mWorker, &LinkWorker::FirmwareNoticeShown, this, &UploaderTab::NewerFirmwareFound);
    connect(mWorker, &LinkWorker::ConnectionActiveChanged, mProgressBar, &QWidget::setVisible);
    connect(mWorker, &LinkWorker::PortListChanged, this, &UploaderTab::RebuildPortMenu);
    // The port arrives as text here, so the item is found by its data, which holds the
    // untranslated name. A port that is not in the menu leaves no item marked.
    connect(mWorker, &LinkWorker::PortChosen, this, [this](const QString& port) {
        for (QAction* item : mPortMenu->actions())
            item->setChecked(item->data().toString() == port);
        // A settings file that cannot be written must not stop a search or an upload.
        const QString failure = SaveChosenPort(port);
        if (!failure.isEmpty())
            mLog->Append(failure);
    });
    connect(mWorker, &LinkWorker::BusyChanged, this, &UploaderTab::OnBusyChanged);
    connect(mWorker, &LinkWorker::Finished, this, [this](const UploadReport& report) {
        // Start lets a job without pages through when no destination is chosen; the warning comes
        // from the worker's report.
        if (report.outcome == UploadOutcome::NoPageChosen)
            Guarded([this] {
                mDialogs.Warn(window(), tr("You must select the destination page. Please use "
                                           "set page button to select the destination page ID"));
            });
        // A set refused before its connection emptied the log has nothing left to announce.
        mAnnouncement.clear();
        emit UploadFinished(report);
    });
}

void UploaderTab::OnBusyChanged(bool busy) {
    // From the click until the worker has finished nothing may change what is being sent or
    // start a second operation.
    mPortButton->setEnabled(!busy);
    mPageButton->setEnabled(!busy);
    mStartButton->setEnabled(!busy);
    // The action is null until BindCommands, and the button is disabled for that time. Idle
    // without an open set, "Start" is enabled and this button is not.
    mUploadSetButton->setEnabled(!busy && mUploadSetAction && mUploadSetAction->isEnabled());
}

void UploaderTab::ListPortsOnce() {
    // The flag is set in RebuildPortMenu, so a list reported by the worker counts as well and the
    // devices are not searched again here.
    if (mPortsListed)
        return;
    const QStringList devices = FindSerialDevices(DeviceFolderSetting(mSettings));
    RebuildPortMenu(devices, ChoosePort(mChosenPort, devices));
}

// The reference is to the member itself, so it shows later choices too; take a copy to keep the
// present one.
const QString& UploaderTab::ChosenPort() {
    ListPortsOnce();
    return mChosenPort;
}

void UploaderTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ListPortsOnce();
}

void UploaderTab::RebuildPortMenu(const QStringList& devices, const QString& chosen) {
    mPortsListed = true;
    mPortMenu->clear();
    // "Autosearch" comes first, then the devices: two devices make three items, and with no device
    // the menu still has one.
    QStringList captions{QString::fromLatin1(kAutosearch)};
    captions += devices;
    for (const QString& caption : captions) {
        // The settings keep "Autosearch" whatever language the menu shows it in.
        QAction* item = mPortMenu->addAction(
            caption == QLatin1String(kAutosearch) ? tr("Autosearch") : caption);
        item->setData(caption); // the text of an item may gain shortcut marks
        item->setCheckable(true);
        item->setChecked(caption == chosen);
        connect(item, &QAction::triggered, this,
                [this, item] { Guarded([this, item] { OnPortChosen(item); }); });
    }
    // This changes the choice in memory only. The settings file keeps its port until
    // SaveChosenPort runs, so listing the ports does not overwrite what was saved.
    mChosenPort = chosen;
}

QString UploaderTab::SaveChosenPort(const QString& port) {
    // Set before the file is written, so the choice holds for the next upload even if saving
    // fails.
    mChosenPort = port;
    mSettings.setValue(QLatin1String(kComPortKey), port);
    return SaveSettings(mSettings);
}

void UploaderTab::ShowCheckProgress(const QString& text) {
    // A text that comes during a connection is dropped, not kept for later.
    if (!mWorker->IsBusy())
        mProgressLabel->setText(text);
}

void UploaderTab::OnPortChosen(QAction* item) {
    MarkOnly(mPortMenu, item);
    const QString port = item->data().toString();
    const QString failure = SaveChosenPort(port);
    // The choice is logged first and a failed save after it, as the port is in use either way.
    mLog->Append(SelectedPortLine(port));
    if (!failure.isEmpty())
        mLog->Append(failure);
}

void UploaderTab::FollowDestination(int number) {
    // Numbers outside the destinations, 0 among them, have to stop here: `at` below requires a
    // valid index. Number 3 marks item 2.
    if (!IsDestinationPage(number))
        return;
    MarkOnly(mPageMenu, mPageMenu->actions().at(number - 1));
    // No log line here, unlike in OnPageChosen, because the choice only follows the page shown.
    mChosenPage = number;
}

void UploaderTab::OnPageChosen(QAction* item) {
    MarkOnly(mPageMenu, item);
    // The position gives the page number: item 0 is page 1.
    mChosenPage = static_cast<int>(mPageMenu->actions().indexOf(item)) + 1;
    mLog->Append(SelectedPageLine(mChosenPage));
}

// Fills in what both kinds of upload share; the callers add the pages. The ports have to be listed
// before, since that may still change mChosenPort. The device folder is read from the settings for
// each job, so a new value counts from the next upload.
LinkJob UploaderTab::NewJob() const {
    LinkJob job;
    job.chosenPort = mChosenPort;
    job.deviceFolder = DeviceFolderSetting(mSettings);
    job.newestFirmware = mFirmwareVersion;
    job.timings = mTimings;
    return job;
}

bool UploaderTab::StartJob(const LinkJob& job) {
    // Sent before the worker starts, so listeners can bring the tab into view ahead of its first
    // output. While a connection runs it is not sent, as the start is refused.
    if (!mWorker->IsBusy())
        emit UploadStarting();
    if (!mWorker->Start(job)) {
        mLog->Append(tr("An upload is still running: nothing new was started."));
        return false;
    }
    return true;
}

void UploaderTab::Start() {
    // SetDocument passes null for an empty destination, and CurrentPage below needs a document.
    if (!mDocument) {
        mDialogs.Warn(window(), tr("The destination shown holds no page: there is nothing to "
                                   "send. Add a page to it, or show another destination."));
        return;
    }
    ListPortsOnce();
    LinkJob job = NewJob();
    // With page 4 chosen the job gets one entry: number 4, no name, and the encoded page. With 0
    // the list stays empty and the job is started all the same.
    if (mChosenPage > 0)
        job.pages = {{mChosenPage, QString(), EncodePage(mDocument->CurrentPage())}};
    StartJob(job);
}

bool UploaderTab::StartSet(const QList<PageWrite>& pages, const QString& announcement) {
    ListPortsOnce();
    LinkJob job = NewJob();
    job.asSet = true;
    job.pages = pages;
    // Stored before the start, because the worker may clear the log as soon as it runs. While it
    // is busy the text is left alone, or a refused second upload would replace the line the
    // running one may still have to show.
    if (!mWorker->IsBusy())
        mAnnouncement = announcement;
    return StartJob(job);
}

void UploaderTab::RequestAbort() {
    // Only passes the request on. The buttons stay locked until the worker reports that it is no
    // longer busy.
    mWorker->RequestAbort();
}

} // namespace zel
