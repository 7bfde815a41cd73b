/*
 * Forwards requests to a transport made by the HTTP module and passes its callbacks on as this
 * object's signals. Send calls Load each time; once a transport exists, Load returns at once, and
 * without one the request is answered with a queued failure.
 */
#include "update/module_http_client.h"

#include "base/private_module.h"
#include "update/http_module.h"

namespace zel {

ModuleHttpClient::ModuleHttpClient(std::chrono::milliseconds timeout, qint64 bodyLimit,
                                   QObject* parent)
    : HttpClient(parent), mTimeout(timeout), mBodyLimit(bodyLimit) {}

// Defined here, where HttpTransport is a complete type, as unique_ptr needs to delete it.
ModuleHttpClient::~ModuleHttpClient() = default;

bool ModuleHttpClient::Load() {
    if (mTransport)
        return true;
    // An earlier failure is kept, and no second attempt is made.
    if (!mProblem.isEmpty())
        return false;
    const auto make = reinterpret_cast<MakeHttpTransport>(
        PrivateModuleEntry(QLatin1String(kHttpModuleName), kMakeHttpTransportEntry, &mProblem));
    if (!make)
        return false;
    HttpTransportEvents events;
    events.status = [this](HttpStatusReason reason, const QString& value) {
        emit Status(reason, value);
    };
    events.finished = [this](const HttpResponse& response) { emit Finished(response); };
    mTransport.reset(make(mTimeout.count(), mBodyLimit, std::move(events)));
    return true;
}

void ModuleHttpClient::Send(HttpMethod method, const QUrl& url) {
    if (Load()) {
        mTransport->Send(method, url);
        return;
    }
    // Reported from the event loop, so that Finished never arrives inside Send.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // received stays false and statusCode 0, since nothing was sent.
            HttpResponse response;
            response.errorString = mProblem;
            emit Finished(response);
        },
        Qt::QueuedConnection);
}

} // namespace zel
