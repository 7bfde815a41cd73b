#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

namespace zel {

enum class HttpMethod { Head, Get };

// What the client reports about its connection while a request runs.
enum class HttpStatusReason {
    Connected, // the request has gone out over an open connection; value is empty
    BytesRead, // body bytes have arrived; value is their count in decimal
};

// The outcome of one request.
struct HttpResponse {
    bool received = false;         // a response (any status) arrived
    int statusCode = 0;            // its status code, 0 when none arrived
    QList<QByteArray> headerLines; // "Name: value" as received, in order
    QByteArray body;               // the body as far as it arrived
    bool complete = false;         // ended without any error: for a status of 400 and above
                                   // the client reports an error, so this is false then too
    QString errorString;           // why it failed, empty when complete
    bool bodyTooLarge = false;     // failed because the body passed the client's size limit
};

// A client that sends one HTTP request at a time. Redirects are not followed: a 3xx response is
// reported as it is. Send returns at once and exactly one Finished follows for every Send, from
// the event loop. A Send while a request runs cancels that request first, whose Finished (as
// failed) then comes from inside this Send. Destroying the client cancels a running request
// without a Finished.
class HttpClient : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~HttpClient() override = default;

    virtual void Send(HttpMethod method, const QUrl& url) = 0;
    // Readies the client for a request that follows soon, so that it is answered sooner.
    virtual void Prepare() {}

signals:
    void Status(zel::HttpStatusReason reason, const QString& value);
    void Finished(const zel::HttpResponse& response);
};

} // namespace zel
