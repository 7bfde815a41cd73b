/*
 * Runs one request at a time on a network reply. Send checks the address, then starts the reply
 * and the timer; ReadBody gathers bytes as they come, and Finish builds the response and emits
 * Finished. A time-out, an oversized body and a new Send go through Cancel, which records a reason
 * and aborts, so that they too end in Finish. mReply is set only while a request runs, and
 * mCancelReason tells Finish whether the client itself stopped it.
 */
#include "update/network_http_client.h"

#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace zel {

namespace {

// Finish compares mCancelReason with this text to set bodyTooLarge, so the reason must be built
// here wherever the limit is passed.
QString BodyTooLarge(qint64 limit) {
    return NetworkHttpClient::tr("The body is larger than %1 bytes").arg(limit);
}

} // namespace

NetworkHttpClient::NetworkHttpClient(QObject* parent) : HttpClient(parent) {
    mManager.setProxy(QNetworkProxy::NoProxy);
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this,
            [this] { Cancel(tr("No answer within %1 s").arg(mTimeout.count() / 1000.0)); });
}

NetworkHttpClient::~NetworkHttpClient() {
    if (mReply) {
        // Nobody listens any more: end the request without reporting it.
        mReply->disconnect(this);
        // Must follow the disconnect: abort emits finished, which would otherwise call Finish.
        mReply->abort();
        delete mReply;
    }
}

void NetworkHttpClient::Send(HttpMethod method, const QUrl& url) {
    if (mReply)
        Cancel(tr("Replaced by a new request"));

    // Cleared only after Cancel, whose Finish still needs the old request's body and reason.
    mBody.clear();
    mCancelReason.clear();
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        FailLater(tr("Not an http or https address: \"%1\"").arg(url.toString()));
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("Accept-Encoding", "identity");

    mReply = method == HttpMethod::Head ? mManager.head(request) : mManager.get(request);
    connect(mReply, &QNetworkReply::requestSent, this,
            [this] { emit Status(HttpStatusReason::Connected, QString()); });
    connect(mReply, &QNetworkReply::readyRead, this, &NetworkHttpClient::ReadBody);
    connect(mReply, &QNetworkReply::finished, this, &NetworkHttpClient::Finish);
    mTimer.start(mTimeout);
}

void NetworkHttpClient::ReadBody() {
    if (!mReply || !mCancelReason.isEmpty())
        return;
    if (!TakeChunk(*mReply))
        Cancel(BodyTooLarge(mBodyLimit));
}

// The chunk that passes the limit is still kept and reported: with a limit of 10, 8 bytes and then
// 5 leave 13 in mBody and return false, while exactly 10 is allowed.
bool NetworkHttpClient::TakeChunk(QNetworkReply& reply) {
    const QByteArray chunk = reply.readAll();
    if (chunk.isEmpty())
        return true;
    mBody += chunk;
    emit Status(HttpStatusReason::BytesRead, QString::number(chunk.size()));
    return mBody.size() <= mBodyLimit;
}

void NetworkHttpClient::Finish() {
    QNetworkReply* reply = mReply;
    if (!reply)
        return;
    // Cleared before any signal goes out, so that a listener calling Send from Finished starts a
    // new request instead of cancelling this one.
    mReply = nullptr;
    mTimer.stop();
    // Bytes that arrived together with the end.
    if (mCancelReason.isEmpty() && !TakeChunk(*reply))
        mCancelReason = BodyTooLarge(mBodyLimit);

    HttpResponse response;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // No status attribute means that no response arrived; toInt then gives 0.
    response.received = status.isValid();
    response.statusCode = status.toInt();
    for (const QNetworkReply::RawHeaderPair& header : reply->rawHeaderPairs())
        response.headerLines.append(header.first + ": " + header.second);
    response.body = mBody;
    response.complete = mCancelReason.isEmpty() && reply->error() == QNetworkReply::NoError;
    response.bodyTooLarge = mCancelReason == BodyTooLarge(mBodyLimit);
    // The client's own reason wins, as the reply itself knows only that it was aborted.
    if (!response.complete)
        response.errorString = mCancelReason.isEmpty() ? reply->errorString() : mCancelReason;

    mBody.clear();
    reply->disconnect(this);
    // Deleted later, because this can run inside the reply's own finished signal.
    reply->deleteLater();
    emit Finished(response);
}

void NetworkHttpClient::FailLater(const QString& message) {
    // Reported from the event loop, so that Finished never arrives inside Send.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            HttpResponse response;
            response.errorString = message;
            emit Finished(response);
        },
        Qt::QueuedConnection);
}

void NetworkHttpClient::Cancel(const QString& reason) {
    if (!mReply)
        return;
    // Set first, because Finish runs inside abort and reads it.
    mCancelReason = reason;
    mReply->abort(); // emits finished, which reports the request as failed
}

} // namespace zel
