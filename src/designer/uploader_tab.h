#pragma once

// The "Page uploader" tab: "Set COM" and "Set page" with their menus, "Page set", "Start" and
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
class PageSetDialog;
class PanelButton;

class UploaderTab : public QWidget, private GuardedHandlers {
    Q_OBJECT
public:
    UploaderTab(PageDocument& document, Dialogs& dialogs, QSettings& settings, QWidget* parent);
    ~UploaderTab() override;

    LogPane* Log() const { return mLog; }
    LinkWorker* Worker() const { return mWorker; }
    const QString& ChosenPort() const { return mChosenPort; }
    // The newest firmware named by the versions file, compared when the instrument is found.
    void SetFirmwareVersion(const QString& version) { mFirmwareVersion = version; }
    // A line of the versions check for the progress line; the connection's own text has the line
    // while a connection runs.
    void ShowCheckProgress(const QString& text);
    // Waits of the connections to come (tests shorten them).
    void SetLinkTimings(const LinkTimings& timings) { mTimings = timings; }
    // "Page set", "Start" and "Abort" run the commands' actions, which run the commands.
    void BindCommands(const CommandRegistry& commands);
    // Where "Open set" and "Save set" start.
    void SetPagesFolder(const QString& folder) { mPagesFolder = folder; }

    // The chosen serial port, written to the settings file at once. Returns an empty text, or
    // why the settings file could not be written.
    QString SaveChosenPort(const QString& port);

    // Encodes another document for "Start" (the shown page of a set).
    void SetDocument(PageDocument& document) { mDocument = &document; }

    // "Start": encodes the page and uploads it to the chosen destination page.
    void Start();
    // "Upload set": writes the pages in one connection. False (and a log line) when a connection
    // still runs.
    bool StartSet(const QList<PageWrite>& pages);
    // "Abort": asks the running connection to stop; it ends within a second.
    void RequestAbort();
    // "Page set": shows the page set dialog (made at first use).
    PageSetDialog* ShowPageSets();
    // Closes the page set dialog if it is open, after its question about unsaved changes; false
    // when the pilot kept it.
    bool ClosePageSets();

signals:
    // The instrument's firmware is older than the newest release.
    void NewerFirmwareFound();
    // An upload has ended and its port is closed.
    void UploadFinished(const zel::UploadReport& report);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void BindWorker();
    void ListPorts();
    void RebuildPortMenu(const QStringList& devices, const QString& chosen);
    void OnPortChosen(QAction* item);
    void OnPageChosen(QAction* item);
    // The worker started (true) or finished (false) a connection.
    void OnBusyChanged(bool busy);
    LinkJob NewJob() const;
    // Hands the job to the worker, which is busy from then on; a refusal is logged.
    bool StartJob(const LinkJob& job);

    PageDocument* mDocument;
    Dialogs& mDialogs;
    QSettings& mSettings;
    QString mChosenPort;
    int mChosenPage = 0; // destination page number, 0 = none
    QString mFirmwareVersion;
    QString mPagesFolder;
    LinkTimings mTimings;

    PanelButton* mPortButton = nullptr;
    PanelButton* mPageButton = nullptr;
    PanelButton* mSetButton = nullptr;
    PanelButton* mStartButton = nullptr;
    LogPane* mLog = nullptr;
    QLabel* mProgressLabel = nullptr;
    QLabel* mAbortLabel = nullptr;
    QProgressBar* mProgressBar = nullptr;
    QMenu* mPortMenu = nullptr;
    QMenu* mPageMenu = nullptr;
    LinkWorker* mWorker = nullptr;
    PageSetDialog* mSetDialog = nullptr;
    QAction* mAbortAction = nullptr;
};

} // namespace zel
