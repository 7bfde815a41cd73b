#pragma once

#include "update/http_client.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>
#include <chrono>

class QNetworkReply;

namespace zel {

// HttpClient on QNetworkAccessManager: http and https, no proxy, no redirects followed, the
// body asked for unencoded (so its byte count matches the announced size). A request that has
// not ended after the time-out is cancelled and reported as failed. A body larger than the limit
// is cut off and reported as failed (complete = false, the body holds what arrived up to then).
class NetworkHttpClient : public HttpClient {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDefaultTimeout{15000};
    static constexpr qint64 kDefaultBodyLimit = 64 * 1024; // bytes

    explicit NetworkHttpClient(QObject* parent = nullptr);
    ~NetworkHttpClient() override;

    // Both apply to requests sent afterwards. The time-out covers the whole request, from Send
    // to the last byte.
    void SetTimeout(std::chrono::milliseconds timeout) { mTimeout = timeout; }
    void SetBodyLimit(qint64 bytes) { mBodyLimit = bytes; }

    void Send(HttpMethod method, const QUrl& url) override;

private:
    void ReadBody();
    bool TakeChunk(QNetworkReply& reply); // false once the body passes the limit
    void Finish();
    void FailLater(const QString& message);
    void Cancel(const QString& reason);

    QNetworkAccessManager mManager;
    QPointer<QNetworkReply> mReply;
    QTimer mTimer;
    std::chrono::milliseconds mTimeout = kDefaultTimeout;
    qint64 mBodyLimit = kDefaultBodyLimit;
    QByteArray mBody;
    QString mCancelReason; // set when the client itself ended the request
};

} // namespace zel
