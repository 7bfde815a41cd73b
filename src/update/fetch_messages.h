#pragma once

#include "update/http_client.h"

#include <QByteArray>
#include <QUrl>
#include <optional>

namespace zel {

// The fetch helper runs the network client in a process of its own, so that the network
// libraries, and what they keep, stay out of the program that asks: they are gone once the
// helper ends. The program writes its requests to the helper's standard input; the helper
// answers on its standard output with the client's status reports and the response, each
// carrying the number of its request. It ends when its standard input closes.
//   zelpages-fetch TIMEOUT_MS BODY_LIMIT
inline constexpr char kFetchProgramName[] = "zelpages-fetch";

struct FetchRequest {
    quint32 number = 0;
    HttpMethod method = HttpMethod::Get;
    QUrl url;
};

// A status report of a request, or its response when `response` is set.
struct FetchReport {
    quint32 number = 0;
    HttpStatusReason reason = HttpStatusReason::Connected;
    QString value;
    std::optional<HttpResponse> response;
};

QByteArray RequestMessage(const FetchRequest& request);
QByteArray StatusMessage(quint32 number, HttpStatusReason reason, const QString& value);
QByteArray ResponseMessage(quint32 number, const HttpResponse& response);

// Collects the bytes of the other side as they arrive, in pieces of any size, and hands out
// whole messages in order.
class FetchMessages {
public:
    void Append(const QByteArray& bytes) { mPending += bytes; }
    // The next message, once it has arrived whole; nothing while it has not, or when the bytes
    // are no such message (Broken() then says so, and stays so).
    std::optional<FetchRequest> NextRequest();
    std::optional<FetchReport> NextReport();
    bool Broken() const { return mBroken; }

private:
    std::optional<QByteArray> NextFrame();

    QByteArray mPending;
    bool mBroken = false;
};

} // namespace zel
