/*
 * Serves scripted HTTP replies from the test's own event loop, so nothing is accepted or answered
 * unless the test lets that loop run. Bytes of a connection are gathered until the blank line
 * after the headers; then the script decides whether the reply goes out whole, in part or not at
 * all. The unsent rest of a held reply is kept with its socket until ReleaseHeld().
 */
#include "test_http_server.h"

#include <QTcpSocket>

namespace zel::test {

ScriptedReply OkReply(const QByteArray& body, const QByteArray& lengthHeader) {
    ScriptedReply reply;
    reply.body = body;
    // The full size is announced even when the reply later stops early, which lets a client notice
    // that bytes are missing.
    if (!lengthHeader.isEmpty())
        reply.headerLines << lengthHeader + ": " + QByteArray::number(body.size());
    return reply;
}

TestHttpServer::TestHttpServer(Script script) : mScript(std::move(script)) {
    // Port 0 makes the system pick a free port, which Url() reads back.
    mServer.listen(QHostAddress::LocalHost, 0);
    connect(&mServer, &QTcpServer::newConnection, this, &TestHttpServer::Accept);
}

QUrl TestHttpServer::Url() const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1/brevona.inf").arg(mServer.serverPort()));
}

void TestHttpServer::Accept() {
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = mServer.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The entry goes before its key is deleted. The socket is still emitting this signal,
            // hence deleteLater().
            mPending.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::Read(QTcpSocket* socket) {
    QByteArray& pending = mPending[socket];
    pending += socket->readAll();
    const qsizetype end = pending.indexOf("\r\n\r\n");
    if (end < 0)
        return;
    // "GET /a HTTP/1.1" gives the method "GET" and the path "/a"; value() yields an empty array
    // for a part that is absent.
    const QList<QByteArray> requestLine = pending.first(pending.indexOf("\r\n")).split(' ');
    // Done before answering, because closing the connection can remove the entry that the
    // reference points to.
    pending.remove(0, end + 4);
    Answer(socket, requestLine.value(0), requestLine.value(1));
}

void TestHttpServer::Answer(QTcpSocket* socket, const QByteArray& method, const QByteArray& path) {
    // Recorded before the script runs, so requests left unanswered are listed too.
    mRequests << QString::fromLatin1(method + ' ' + path);
    const ScriptedReply reply = mScript(method, path);
    if (reply.silent)
        return;

    QByteArray head = reply.statusLine + "\r\n";
    for (const QByteArray& line : reply.headerLines)
        head += line + "\r\n";
    head += "Connection: close\r\n\r\n";
    const QByteArray body = method == "HEAD" ? QByteArray() : reply.body;
    // A HEAD reply has an empty body and is therefore always complete here. With 2048 bytes and
    // stopAfter 1024, only the GET is held halfway.
    if (reply.stopAfter < 0 || reply.stopAfter >= body.size()) {
        socket->write(head + body);
        socket->disconnectFromHost();
        return;
    }
    socket->write(head + body.first(reply.stopAfter));
    if (reply.closeAtStop)
        socket->disconnectFromHost();
    else
        mHeld.append({socket, body.sliced(reply.stopAfter)});
}

void TestHttpServer::ReleaseHeld() {
    for (const auto& [socket, rest] : std::as_const(mHeld)) {
        // The pointer is null once the client has disconnected and the socket was deleted.
        if (!socket)
            continue;
        socket->write(rest);
        socket->disconnectFromHost();
    }
    mHeld.clear();
}

QUrl UnusedLocalUrl() {
    // Borrows a free port and gives it back, so a connection there is refused unless another
    // program takes the port meanwhile.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/brevona.inf").arg(port));
}

} // namespace zel::test
