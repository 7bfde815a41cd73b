#pragma once

#include "update/http_client.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <memory>

namespace zel {

// The start-up check of the versions file: fetches it (HEAD, then GET), keeps it as
// "brevona.inf" in the base folder, and tells whether the download worked and whether a newer
// program release exists. It never blocks: CheckVersions returns at once and Finished follows
// from the event loop. A failed download is no error of the program: the copy saved by an
// earlier run (if any) is read instead.
//
// The versions file is INI text; section "Brevona" holds "ZelFirmware" (the newest instrument
// firmware) and "ZelPages" (the newest release of this program). Missing values read as "".
class VersionsCheck : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultRequestTimeout{15000};

    // baseFolder: the folder that holds the saved copy; it should exist before the check runs,
    // or the download cannot be saved and counts as failed. requestTimeout applies to the HEAD
    // and the GET request each.
    explicit VersionsCheck(const QString& baseFolder,
                           std::chrono::milliseconds requestTimeout = kDefaultRequestTimeout,
                           QObject* parent = nullptr);
    // The same with a client of the caller's choosing (owned from now on; must not be null).
    VersionsCheck(const QString& baseFolder, std::unique_ptr<HttpClient> client,
                  QObject* parent = nullptr);
    ~VersionsCheck() override;

    // Starts the check against url (see VersionsFileUrl). Returns false, and does nothing, while
    // a check is running.
    bool CheckVersions(const QUrl& url);
    // Readies the client for a check that follows soon (see HttpClient::Prepare).
    void PrepareCheck() { mClient->Prepare(); }
    bool IsRunning() const { return mStage != Stage::Idle; }

    QString LocalCopyPath() const { return mLocalCopyPath; }

    // "ZelFirmware" of the saved copy: the copy of an earlier run until the check ends, the
    // copy read at the end of the check afterwards. Empty when there is none.
    QString FirmwareVersion() const { return mFirmwareVersion; }
    // "ZelPages" of the saved copy, with the same timing.
    QString NewestProgramVersion() const { return mNewestProgramVersion; }

signals:
    // The progress line of the download: "Download in progress 50%" while the body arrives (only
    // when the server announced its size), "" once the file is saved. After a failure the last
    // text stays: nothing is sent.
    void ProgressText(const QString& text);
    // The check has ended; logLines are the lines for the log pane, in order: the outcome of the
    // download, why it was refused where that is known (a file over the size limit), then whether
    // a newer program release exists.
    void Finished(const QStringList& logLines);

private:
    enum class Stage { Idle, Head, Get };

    void DownloadFile(const QUrl& url, const QString& path);
    void DownloadStatus(HttpStatusReason reason, const QString& value);
    void OnResponse(const HttpResponse& response);
    // Atomically; returns "" or the message saying why the copy was not saved.
    QString SaveDownload(const QByteArray& body) const;
    // why: a line saying why the download was refused, "" when there is nothing to add.
    void DownloadDone(bool downloaded, const QString& why);
    void ReadLocalCopy();

    std::unique_ptr<HttpClient> mClient;
    QString mLocalCopyPath;
    Stage mStage = Stage::Idle;
    QUrl mUrl;
    QString mDownloadPath;
    qint32 mContentLength = 0; // announced by the HEAD response, 0 when none
    qint64 mBytesReceived = 0; // body bytes of the GET response so far
    QString mFirmwareVersion;
    QString mNewestProgramVersion;
};

} // namespace zel
