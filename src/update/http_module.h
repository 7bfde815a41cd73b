#pragma once

#include "update/http_client.h"

#include <functional>

namespace zel {

// What the HTTP module offers the program: a plain interface, so that no Qt meta-object of
// either side crosses between them. The module's client reports through the callbacks exactly
// what HttpClient's signals would report, at the same moments.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual void Send(HttpMethod method, const QUrl& url) = 0;
};

struct HttpTransportEvents {
    std::function<void(HttpStatusReason, const QString&)> status;
    std::function<void(const HttpResponse&)> finished;
};

// The module's entry point: a client with the time-out (ms) and body limit (bytes) given.
using MakeHttpTransport = HttpTransport* (*)(qint64 timeoutMs, qint64 bodyLimit,
                                             HttpTransportEvents events);
inline constexpr char kHttpModuleName[] = "libzelpages_http.so";
inline constexpr char kMakeHttpTransportEntry[] = "ZelMakeHttpTransport";

} // namespace zel
