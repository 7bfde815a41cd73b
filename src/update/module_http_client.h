#pragma once

#include "update/http_client.h"

#include <chrono>
#include <memory>

namespace zel {

class HttpTransport;

// HttpClient on the HTTP module, loaded at the first Send (the network libraries stay out of the
// program's start). When the module is missing or broken, every request fails with the loader's
// message, reported from the event loop as any failure is.
class ModuleHttpClient : public HttpClient {
    Q_OBJECT

public:
    ModuleHttpClient(std::chrono::milliseconds timeout, qint64 bodyLimit,
                     QObject* parent = nullptr);
    ~ModuleHttpClient() override;

    void Send(HttpMethod method, const QUrl& url) override;

private:
    bool Load();

    std::chrono::milliseconds mTimeout;
    qint64 mBodyLimit;
    QString mProblem; // why the module could not be loaded
    std::unique_ptr<HttpTransport> mTransport;
};

} // namespace zel
