#pragma once

// The "Page uploader" tab: "Set COM" and "Set page" with their menus, "Upload set", "Start" and
// "Abort", the log pane, the progress line and bar. Finding, identifying and writing to the
// instrument runs on the link worker's thread; the tab hands it each upload, shows what it
// reports, binds the chosen port setting, and guards what would change the upload while a
// connection runs.

#include "designer/handler_guard.h"
#include "link/link_worker.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QSettings;

namespace zel {

class CommandRegistry;
class Dialogs;
class LogPane;
class PageDocument;
class PanelButton;

class UploaderTab : public QWidget, private GuardedHandlers {
    Q_OBJECT
public:
    UploaderTab(PageDocument& document, Dialogs& dialogs, QSettings& settings, QWidget* parent);
    ~UploaderTab() override;

    LogPane* Log() const { return mLog; }
    LinkWorker* Worker() const { return mWorker; }
    // The port the "Set COM" menu marks; the ports are listed first if they were not yet.
    const QString& ChosenPort();
    // The newest firmware named by the versions file, compared when the instrument is found.
    void SetFirmwareVersion(const QString& version) { mFirmwareVersion = version; }
    // A line of the versions check for the progress line; the connection's own text has the line
    // while a connection runs.
    void ShowCheckProgress(const QString& text);
    // Waits of the connections to come (tests shorten them).
    void SetLinkTimings(const LinkTimings& timings) { mTimings = timings; }
    // "Upload set", "Start" and "Abort" run the commands' actions, which run the commands.
    void BindCommands(const CommandRegistry& commands);

    // The chosen serial port, written to the settings file at once. Returns an empty text, or
    // why the settings file could not be written.
    QString SaveChosenPort(const QString& port);

    // The page "Start" sends: another page of a set, or none for an empty destination.
    void SetDocument(PageDocument* document) { mDocument = document; }
    // With a set open, "Set page" follows the destination of the page shown (1..12; 0 leaves the
    // choice as it is); the pilot can still choose another.
    void FollowDestination(int number);

    // "Start": encodes the page and uploads it to the chosen destination page.
    void Start();
    // "Upload set": writes the pages in one connection, `announcement` the log's first line.
    // False (and a log line) when a connection still runs.
    bool StartSet(const QList<PageWrite>& pages, const QString& announcement = {});
    // "Abort": asks the running connection to stop; it ends within a second.
    void RequestAbort();
signals:
    // An upload is about to start: its log, progress and "Abort" should be in sight.
    void UploadStarting();
    // The instrument's firmware is older than the newest release.
    void NewerFirmwareFound();
    // An upload has ended and its port is closed.
    void UploadFinished(const zel::UploadReport& report);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    void BindWorker();
    // The serial ports are listed when the tab is first shown or an upload starts, whichever
    // comes first, not while the window comes up; once listed, the menu follows the searches.
    void ListPortsOnce();
    void RebuildPortMenu(const QStringList& devices, const QString& chosen);
    void OnPortChosen(QAction* item);
    void OnPageChosen(QAction* item);
    // The worker started (true) or finished (false) a connection.
    void OnBusyChanged(bool busy);
    LinkJob NewJob() const;
    // Hands the job to the worker, which is busy from then on; a refusal is logged.
    bool StartJob(const LinkJob& job);

    PageDocument* mDocument; // null: nothing to send
    Dialogs& mDialogs;
    QSettings& mSettings;
    QString mChosenPort;
    bool mPortsListed = false;
    int mChosenPage = 0; // destination page number, 0 = none
    QString mFirmwareVersion;
    // The line the log starts with once the connection has emptied it.
    QString mAnnouncement;
    LinkTimings mTimings;

    PanelButton* mPortButton = nullptr;
    PanelButton* mPageButton = nullptr;
    PanelButton* mUploadSetButton = nullptr;
    QAction* mUploadSetAction = nullptr;
    PanelButton* mStartButton = nullptr;
    LogPane* mLog = nullptr;
    QLabel* mProgressLabel = nullptr;
    PanelButton* mAbortButton = nullptr;
    QProgressBar* mProgressBar = nullptr;
    QMenu* mPortMenu = nullptr;
    QMenu* mPageMenu = nullptr;
    LinkWorker* mWorker = nullptr;
};

} // namespace zel
