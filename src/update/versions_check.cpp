/*
 * Runs the check as a chain of client signals: a HEAD response triggers the GET, and the GET
 * response ends the check. mStage tells OnResponse which of the two it has been handed. On success
 * and failure alike, DownloadDone reads the saved copy again before it reports, so the verdict on
 * a newer release rests on the file then on disk.
 */
#include "update/versions_check.h"

#include "base/whole_file.h"
#include "update/download_progress.h"
#include "update/process_http_client.h"
#include "update/program_version.h"
#include "update/version_compare.h"
#include "update/versions_file.h"
#include "update/versions_url.h"

#include <QDir>

namespace zel {

namespace {

std::unique_ptr<HttpClient> MakeNetworkClient(std::chrono::milliseconds timeout) {
    // The body limit is the one ReadVersionsCopy applies, so the size accepted for a download
    // matches the size that can be read back.
    return std::make_unique<ProcessHttpClient>(timeout, kMaxVersionsFileSize);
}

} // namespace

VersionsCheck::VersionsCheck(const QString& baseFolder, std::chrono::milliseconds requestTimeout,
                             QObject* parent)
    : VersionsCheck(baseFolder, MakeNetworkClient(requestTimeout), parent) {}

VersionsCheck::VersionsCheck(const QString& baseFolder, std::unique_ptr<HttpClient> client,
                             QObject* parent)
    : QObject(parent), mClient(std::move(client)),
      mLocalCopyPath(QDir(baseFolder).filePath(QLatin1String(kVersionsFileName))) {
    connect(mClient.get(), &HttpClient::Status, this, &VersionsCheck::DownloadStatus);
    connect(mClient.get(), &HttpClient::Finished, this, &VersionsCheck::OnResponse);
    ReadLocalCopy();
}

VersionsCheck::~VersionsCheck() {
    // The client may still be busy: silence it before it goes.
    mClient->disconnect(this);
}

bool VersionsCheck::CheckVersions(const QUrl& url) {
    // A second start would overwrite the address, path and counters that the running requests
    // still rely on.
    if (IsRunning())
        return false;
    DownloadFile(url, mLocalCopyPath);
    return true;
}

void VersionsCheck::DownloadFile(const QUrl& url, const QString& path) {
    mUrl = url;
    mDownloadPath = path;
    mContentLength = 0;
    mBytesReceived = 0;
    // The stage is set before Send, so even an answer given from within Send would be taken for
    // the HEAD response. The step to the GET keeps the same order.
    mStage = Stage::Head;
    mClient->Send(HttpMethod::Head, url);
}

void VersionsCheck::DownloadStatus(HttpStatusReason reason, const QString& value) {
    // The length is 0 during the HEAD request, and stays so when no size was announced; neither
    // case shows progress.
    if (mContentLength == 0)
        return;
    if (reason == HttpStatusReason::Connected) {
        mBytesReceived = 0;
        return;
    }
    // Values are increments, not totals: with 1000 bytes announced, reports of "300" and "200"
    // give 500 received.
    mBytesReceived += value.toLongLong(); // 0 when not a number
    emit ProgressText(DownloadProgressText(mBytesReceived, mContentLength));
}

void VersionsCheck::OnResponse(const HttpResponse& response) {
    if (mStage == Stage::Head) {
        // Only a HEAD without any response ends the check. An error status still leads to the GET,
        // whose own status decides.
        if (!response.received) {
            DownloadDone(false, {});
            return;
        }
        mContentLength = ContentLengthFromHeaders(response.headerLines);
        mStage = Stage::Get;
        mClient->Send(HttpMethod::Get, mUrl);
        return;
    }
    if (mStage != Stage::Get)
        return;

    // Only a whole body under a success status replaces the saved copy; anything else (errors,
    // redirects, a cut-off or oversized body) leaves the earlier copy as it was.
    const bool accepted = response.received && response.statusCode >= 100 &&
                          response.statusCode <= 299 && response.complete;
    // An empty message means the save worked, but it is also empty when nothing was accepted, so
    // the next line needs both tests.
    const QString notSaved = accepted ? SaveDownload(response.body) : QString();
    const bool saved = accepted && notSaved.isEmpty();
    if (saved)
        emit ProgressText(QString());
    // The progress line may stand at 100% by then: say why the file was not taken.
    const QString why = response.bodyTooLarge
                            ? tr("The versions file is larger than %1 bytes and was "
                                 "refused.")
                                  .arg(kMaxVersionsFileSize)
                            : notSaved;
    DownloadDone(saved, why);
}

QString VersionsCheck::SaveDownload(const QByteArray& body) const {
    return WriteWholeFile(mDownloadPath, body);
}

void VersionsCheck::DownloadDone(bool downloaded, const QString& why) {
    // Idle is set before Finished is emitted, so a slot on that signal can start the next check at
    // once.
    mStage = Stage::Idle;
    QStringList lines;
    lines << (downloaded ? tr("Versions file successfully update.")
                         : tr("Problem to update versions info file. To update this "
                              "file you must be connected to internet."));
    if (!why.isEmpty())
        lines << why;
    // This must precede the comparison below, which uses the program version read here. After a
    // failed download an earlier copy can still announce a newer release; with no value at all,
    // the empty text ranks lowest and the program counts as up to date.
    ReadLocalCopy();
    lines << (IsNewerVersion(mNewestProgramVersion, QString::fromLatin1(ProgramVersion))
                  ? tr("New ZelPages version available. Please download it form "
                       "Brevona web site.")
                  : tr("ZelPages is updated."));
    emit Finished(lines);
}

void VersionsCheck::ReadLocalCopy() {
    const VersionsFileValues values = ReadVersionsCopy(mLocalCopyPath);
    mFirmwareVersion = values.firmware;
    mNewestProgramVersion = values.program;
}

} // namespace zel
