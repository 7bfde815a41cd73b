#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>
#include <functional>

class QTcpSocket;

namespace zel::test {

// What the server answers to one request. The body is left out for HEAD, as a real server does.
// Every answer ends with "Connection: close" and the connection is closed after it.
struct ScriptedReply {
    QByteArray statusLine = "HTTP/1.1 200 OK";
    QList<QByteArray> headerLines; // without line ends
    QByteArray body;
    qsizetype stopAfter = -1; // send only this many body bytes, then ...
    bool closeAtStop = false; // ... close the connection, or hold it until ReleaseHeld()
    bool silent = false;      // read the request and never answer
};

// A 200 answer carrying body, announced in a header of the given name (none when empty).
ScriptedReply OkReply(const QByteArray& body, const QByteArray& lengthHeader = "Content-Length");

// An HTTP server on 127.0.0.1 with a free port, answering every request as the script says.
class TestHttpServer : public QObject {
    Q_OBJECT

public:
    using Script = std::function<ScriptedReply(const QByteArray& method, const QByteArray& path)>;

    explicit TestHttpServer(Script script);

    // http://127.0.0.1:<port>/brevona.inf
    QUrl Url() const;
    // "METHOD /path" of every request so far, in order.
    QStringList Requests() const { return mRequests; }
    // Sends the rest of every held answer and closes its connection.
    void ReleaseHeld();

private:
    void Accept();
    void Read(QTcpSocket* socket);
    void Answer(QTcpSocket* socket, const QByteArray& method, const QByteArray& path);

    QTcpServer mServer;
    Script mScript;
    QStringList mRequests;
    QHash<QTcpSocket*, QByteArray> mPending; // request bytes read so far, per connection
    QList<QPair<QPointer<QTcpSocket>, QByteArray>> mHeld; // connection, body still to send
};

// An http URL on 127.0.0.1 where nothing listens.
QUrl UnusedLocalUrl();

} // namespace zel::test
