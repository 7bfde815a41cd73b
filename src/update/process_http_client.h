#pragma once

#include "update/fetch_messages.h"
#include "update/http_client.h"

#include <QTimer>
#include <chrono>

class QProcess;

namespace zel {

// HttpClient on the fetch helper, started at the first Send and ended with the client: the
// network libraries are mapped in the helper, never in this program. When the helper is missing
// or cannot run, every request fails with the reason, reported from the event loop as any
// failure is. A helper that has not answered a while after the time-out is ended, and the
// request fails.
class ProcessHttpClient : public HttpClient {
    Q_OBJECT

public:
    ProcessHttpClient(std::chrono::milliseconds timeout, qint64 bodyLimit,
                      QObject* parent = nullptr);
    ~ProcessHttpClient() override;

    void Send(HttpMethod method, const QUrl& url) override;
    // Starts the helper now: the request that follows finds it up.
    void Prepare() override;

private:
    void Start();
    void Read();
    void Ended();
    void FailLater(quint32 number, const QString& message);

    std::chrono::milliseconds mTimeout;
    qint64 mBodyLimit;
    QProcess* mHelper = nullptr; // a child of the client, running or starting
    FetchMessages mReports;
    quint32 mRunning = 0; // the number of the request awaiting its answer, 0 when none
    quint32 mLastNumber = 0;
    QTimer mWatchdog;
};

} // namespace zel
