#include "update/process_http_client.h"

#include "base/private_module.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>

namespace zel {

namespace {

// How long after the time-out the helper may still answer (it starts its own clock once it has
// the request) before it counts as hung.
constexpr std::chrono::milliseconds kHelperGrace{3000};

} // namespace

ProcessHttpClient::ProcessHttpClient(std::chrono::milliseconds timeout, qint64 bodyLimit,
                                     QObject* parent)
    : HttpClient(parent), mTimeout(timeout), mBodyLimit(bodyLimit) {
    mWatchdog.setSingleShot(true);
    connect(&mWatchdog, &QTimer::timeout, this, [this] {
        if (mHelper)
            mHelper->kill(); // reported as ended without an answer
    });
}

ProcessHttpClient::~ProcessHttpClient() {
    if (mHelper) {
        // A request still running is dropped without a report.
        mHelper->disconnect(this);
        mHelper->kill();
        mHelper->waitForFinished();
    }
}

void ProcessHttpClient::Send(HttpMethod method, const QUrl& url) {
    if (mRunning != 0) {
        // The helper answers the request it cancels too; that answer is no longer awaited.
        mRunning = 0;
        HttpResponse replaced;
        replaced.errorString =
            QCoreApplication::translate("zel::NetworkHttpClient", "Replaced by a new request");
        emit Finished(replaced);
    }
    mRunning = ++mLastNumber;
    if (!mHelper)
        Start();
    if (mHelper) {
        mHelper->write(RequestMessage({mRunning, method, url}));
        mWatchdog.start(mTimeout + kHelperGrace);
    }
}

void ProcessHttpClient::Prepare() {
    if (!mHelper)
        Start();
}

void ProcessHttpClient::Start() {
    QString problem;
    const QString program = PrivateProgramPath(QLatin1String(kFetchProgramName), &problem);
    if (program.isEmpty()) {
        if (mRunning != 0)
            FailLater(mRunning, problem);
        return;
    }
    mHelper = new QProcess(this);
    // The helper's own warnings go where this program's go.
    mHelper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(mHelper, &QProcess::readyReadStandardOutput, this, &ProcessHttpClient::Read);
    connect(mHelper, &QProcess::finished, this, &ProcessHttpClient::Ended);
    connect(mHelper, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Ended();
    });
    mReports = {};
    mHelper->start(program, {QString::number(mTimeout.count()), QString::number(mBodyLimit)});
}

void ProcessHttpClient::Read() {
    const QPointer<ProcessHttpClient> alive(this);
    mReports.Append(mHelper->readAllStandardOutput());
    while (const std::optional<FetchReport> report = mReports.NextReport()) {
        if (report->number != mRunning)
            continue;
        if (!report->response) {
            emit Status(report->reason, report->value);
        } else {
            mRunning = 0;
            mWatchdog.stop();
            emit Finished(*report->response);
        }
        // A listener may have sent the next request, or ended the helper.
        if (!alive || !mHelper)
            return;
    }
    if (mReports.Broken())
        mHelper->kill(); // reported as ended without an answer
}

void ProcessHttpClient::Ended() {
    if (!mHelper)
        return;
    // What arrived with the end first.
    const QPointer<ProcessHttpClient> alive(this);
    Read();
    if (!alive || !mHelper)
        return;
    QProcess* helper = std::exchange(mHelper, nullptr);
    helper->disconnect(this);
    const QString reason =
        helper->exitStatus() == QProcess::CrashExit || helper->error() == QProcess::FailedToStart
            ? helper->errorString()
            : tr("exit code %1").arg(helper->exitCode());
    const QString message = tr("%1 ended without an answer (%2)").arg(helper->program(), reason);
    helper->deleteLater();
    if (mRunning != 0)
        FailLater(mRunning, message);
}

void ProcessHttpClient::FailLater(quint32 number, const QString& message) {
    // Reported from the event loop, so that Finished never arrives inside Send; and only if no
    // other request has been sent since.
    QMetaObject::invokeMethod(
        this,
        [this, number, message] {
            if (number == 0 || mRunning != number)
                return;
            mRunning = 0;
            HttpResponse response;
            response.errorString = message;
            emit Finished(response);
        },
        Qt::QueuedConnection);
}

} // namespace zel
