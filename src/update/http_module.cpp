// The HTTP module: the network client, in a shared module of its own so that the network
// libraries are mapped only when the versions check first sends a request.
#include "update/http_module.h"

#include "update/network_http_client.h"

namespace zel {
namespace {

class NetworkTransport final : public HttpTransport {
public:
    NetworkTransport(qint64 timeoutMs, qint64 bodyLimit, HttpTransportEvents events)
        : mEvents(std::move(events)) {
        mClient.SetTimeout(std::chrono::milliseconds(timeoutMs));
        mClient.SetBodyLimit(bodyLimit);
        QObject::connect(&mClient, &HttpClient::Status, &mClient,
                         [this](HttpStatusReason reason, const QString& value) {
                             mEvents.status(reason, value);
                         });
        QObject::connect(&mClient, &HttpClient::Finished, &mClient,
                         [this](const HttpResponse& response) { mEvents.finished(response); });
    }

    void Send(HttpMethod method, const QUrl& url) override { mClient.Send(method, url); }

private:
    HttpTransportEvents mEvents;
    NetworkHttpClient mClient; // last: it goes first, silently, while the callbacks still exist
};

} // namespace
} // namespace zel

extern "C" Q_DECL_EXPORT zel::HttpTransport*
ZelMakeHttpTransport(qint64 timeoutMs, qint64 bodyLimit, zel::HttpTransportEvents events) {
    return new zel::NetworkTransport(timeoutMs, bodyLimit, std::move(events));
}
