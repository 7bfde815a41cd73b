// The fetch helper (see fetch_messages.h): the network client in a short-lived program of its
// own, which the versions check runs for its requests.
//   zelpages-fetch TIMEOUT_MS BODY_LIMIT

#include "update/fetch_messages.h"
#include "update/network_http_client.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// Writes the whole message to standard output; false once nobody reads it any more.
bool WriteAll(const QByteArray& message) {
    const char* at = message.constData();
    qsizetype left = message.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Ends with the program that started it, even if that one could not say goodbye.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool timeoutOk = false;
    bool limitOk = false;
    const qint64 timeoutMs = arguments.value(1).toLongLong(&timeoutOk);
    const qint64 bodyLimit = arguments.value(2).toLongLong(&limitOk);
    if (arguments.size() != 3 || !timeoutOk || !limitOk) {
        std::fprintf(stderr, "usage: %s TIMEOUT_MS BODY_LIMIT\n", zel::kFetchProgramName);
        return 2;
    }

    zel::NetworkHttpClient client;
    client.SetTimeout(std::chrono::milliseconds(timeoutMs));
    client.SetBodyLimit(bodyLimit);
    quint32 running = 0;
    QObject::connect(&client, &zel::HttpClient::Status,
                     [&running](zel::HttpStatusReason reason, const QString& value) {
                         if (!WriteAll(zel::StatusMessage(running, reason, value)))
                             QCoreApplication::exit(1);
                     });
    QObject::connect(&client, &zel::HttpClient::Finished,
                     [&running](const zel::HttpResponse& response) {
                         if (!WriteAll(zel::ResponseMessage(running, response)))
                             QCoreApplication::exit(1);
                     });

    zel::FetchMessages requests;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char bytes[4096];
        const ssize_t got = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (got < 0 && errno == EINTR)
            return;
        if (got <= 0) {
            // The program closed its end: nobody waits for an answer any more.
            QCoreApplication::exit(0);
            return;
        }
        requests.Append(QByteArray(bytes, got));
        while (const std::optional<zel::FetchRequest> request = requests.NextRequest()) {
            // A request still running is cancelled by the next one, and answered as failed
            // under its own number.
            client.Send(request->method, request->url);
            running = request->number;
        }
        if (requests.Broken())
            QCoreApplication::exit(2);
    });
    return QCoreApplication::exec();
}
