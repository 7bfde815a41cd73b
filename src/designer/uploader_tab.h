#pragma once

// The "Page uploader" tab: "Set COM" and "Set page" with their menus, "Start" and "Abort", the log
// pane, the progress line and bar. Finding, identifying and writing to the instrument is the
// upload session's; the tab binds its controls and the chosen port setting to it, and uploads the
// document's page.

#include <QByteArray>
#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QSettings;

namespace zel {

class Dialogs;
class LogPane;
class PageDocument;
class PanelButton;
class UploadSession;

class UploaderTab : public QWidget {
    Q_OBJECT
public:
    UploaderTab(PageDocument& document, Dialogs& dialogs, QSettings& settings, QWidget* parent);
    ~UploaderTab() override;

    LogPane* Log() const { return mLog; }
    const QString& ChosenPort() const { return mChosenPort; }
    // The newest firmware named by the versions file, compared when the instrument is found.
    void SetFirmwareVersion(const QString& version) { mFirmwareVersion = version; }
    // A line of the versions check for the progress line; the connection's own text has the line
    // while a connection runs.
    void ShowCheckProgress(const QString& text);
    bool ConnectionActive() const { return mConnectionActive; }

    // The chosen serial port, written to the settings file at once. Returns an empty text, or
    // why the settings file could not be written.
    QString SaveChosenPort(const QString& port);

    // "Start": encodes the page and uploads it to the chosen destination page.
    void Start();
    // "Abort": asks the running connection to stop before its next chunk.
    void RequestAbort();

signals:
    // A connection starts (true) or ends (false): the window may neither close nor change tabs
    // while one runs.
    void ConnectionActiveChanged(bool active);
    // The instrument's firmware is older than the newest release.
    void NewerFirmwareFound();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void BindSession();
    void OnPortChosen(QAction* item);
    void OnPageChosen(QAction* item);
    template <typename Handler> void Guarded(Handler&& handler);

    PageDocument& mDocument;
    Dialogs& mDialogs;
    QSettings& mSettings;
    QString mChosenPort;
    QString mFirmwareVersion;
    bool mConnectionActive = false;

    PanelButton* mPortButton = nullptr;
    PanelButton* mPageButton = nullptr;
    PanelButton* mStartButton = nullptr;
    LogPane* mLog = nullptr;
    QLabel* mProgressLabel = nullptr;
    QLabel* mAbortLabel = nullptr;
    QProgressBar* mProgressBar = nullptr;
    QMenu* mPortMenu = nullptr;
    QMenu* mPageMenu = nullptr;
    UploadSession* mSession = nullptr;
};

} // namespace zel
