/*
 * Exercises the byte messages exchanged with the fetch helper, and then the HTTP client that runs
 * this helper as a separate process. The message tests append raw bytes and take parsed reports or
 * requests out again, with no process involved. The client tests run the event loop against a
 * local server or a replaced module folder and read the outcome from signal spies. Their waits are
 * part of what is tested, because they separate answers given inside Send from those that arrive
 * later.
 */
#include "module_aside.h"
#include "qstring_printer.h"
#include "temp_home.h"
#include "test_http_server.h"
#include "update/fetch_messages.h"
#include "update/process_http_client.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace zel {
namespace {

using namespace std::chrono_literals;

// Fills the compared fields with values that careless encoding would damage: a tab in a header, a
// zero byte and 0xFF in the body, a non-ASCII error text. The flags need not make sense together,
// since the test only compares them.
HttpResponse FullResponse() {
    HttpResponse response;
    response.received = true;
    response.statusCode = 206;
    response.headerLines = {"Content-Length: 5", "X-Odd: a\tb"};
    // The explicit length of 5 keeps what follows the zero byte; without it the array would end
    // after "a".
    response.body = QByteArray("a\0b\xff\n", 5);
    response.complete = false;
    response.errorString = QString::fromUtf8("Zeitüberschreitung nach 15 s");
    response.bodyTooLarge = true;
    return response;
}

// The helper's output arrives in pieces of any size: every message comes out whole and in order.
TEST(FetchMessagesTest, MessagesComeOutWholeFromPiecesOfAnySize) {
    // The stream mixes both kinds of message and two request numbers. It ends with a default
    // response, so that one with nothing filled in is carried too.
    const QByteArray stream = StatusMessage(7, HttpStatusReason::Connected, QString()) +
                              StatusMessage(7, HttpStatusReason::BytesRead, "17") +
                              ResponseMessage(7, FullResponse()) +
                              ResponseMessage(8, HttpResponse());
    // Pieces of one byte split every field, pieces of three cut across field borders, and the full
    // size delivers all four messages in a single Append.
    for (const qsizetype piece : {qsizetype(1), qsizetype(3), stream.size()}) {
        FetchMessages messages;
        QList<FetchReport> reports;
        for (qsizetype at = 0; at < stream.size(); at += piece) {
            messages.Append(stream.mid(at, piece));
            // One Append can complete several messages, so reports are taken until none is left.
            // An unfinished message gives no report yet and must not mark the stream as broken.
            while (const std::optional<FetchReport> report = messages.NextReport())
                reports.append(*report);
        }
        EXPECT_FALSE(messages.Broken()) << piece;
        ASSERT_EQ(reports.size(), 4) << piece;
        EXPECT_EQ(reports[0].number, 7u);
        EXPECT_EQ(reports[0].reason, HttpStatusReason::Connected);
        EXPECT_FALSE(reports[0].response);
        EXPECT_EQ(reports[1].reason, HttpStatusReason::BytesRead);
        EXPECT_EQ(reports[1].value, "17");
        ASSERT_TRUE(reports[2].response);
        const HttpResponse& full = *reports[2].response;
        const HttpResponse expected = FullResponse();
        EXPECT_EQ(full.received, expected.received);
        EXPECT_EQ(full.statusCode, expected.statusCode);
        EXPECT_EQ(full.headerLines, expected.headerLines);
        EXPECT_EQ(full.body, expected.body);
        EXPECT_EQ(full.complete, expected.complete);
        EXPECT_EQ(full.errorString, expected.errorString);
        EXPECT_EQ(full.bodyTooLarge, expected.bodyTooLarge);
        EXPECT_EQ(reports[3].number, 8u);
        ASSERT_TRUE(reports[3].response);
        EXPECT_FALSE(reports[3].response->received);
    }

    // The same class also parses the other direction. The port in the address must survive the
    // trip.
    FetchMessages requests;
    requests.Append(RequestMessage({3, HttpMethod::Head, QUrl("https://example.org:8443/a")}));
    const std::optional<FetchRequest> request = requests.NextRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->number, 3u);
    EXPECT_EQ(request->method, HttpMethod::Head);
    EXPECT_EQ(request->url, QUrl("https://example.org:8443/a"));
}

TEST(FetchMessagesTest, BytesThatAreNoMessagesStopTheStream) {
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"a length beyond any message", QByteArray("\x7f\xff\xff\xff", 4) + "rest"},
        {"a request where a report belongs",
         RequestMessage({1, HttpMethod::Get, QUrl("http://h/")})},
        {"a message with bytes left over",
         [] {
             // The fourth byte is the lowest one of the length in front. Raising it by one and
             // adding an 'x' gives a message that is complete by its length but has one byte more
             // than its fields use.
             QByteArray message = StatusMessage(1, HttpStatusReason::Connected, QString());
             message[3] = char(message[3] + 1);
             return message + 'x';
         }()},
    };
    for (const auto& c : cases) {
        FetchMessages messages;
        // A valid message follows the bad bytes, so a reader that skipped ahead to the next good
        // one would be caught.
        messages.Append(c.bytes + StatusMessage(2, HttpStatusReason::Connected, QString()));
        EXPECT_FALSE(messages.NextReport()) << c.what;
        EXPECT_TRUE(messages.Broken()) << c.what;
        // Asking again must not bring out the valid message either: a broken stream stays broken.
        EXPECT_FALSE(messages.NextReport()) << c.what;
    }
}

// A second request while the first runs: the first is answered as replaced from inside Send,
// the helper's own late answer to it is not passed on, and the second gets the server's answer.
TEST(ProcessHttpClientTest, ASecondSendReplacesTheRunningRequest) {
    // Counted in the server's script, so that it both picks the silent reply for the first request
    // and tells the test that this request has arrived.
    int requests = 0;
    test::TestHttpServer server([&requests](const QByteArray&, const QByteArray&) {
        test::ScriptedReply reply = test::OkReply("second");
        reply.silent = ++requests == 1;
        return reply;
    });
    ProcessHttpClient client(5s, 1024);
    QSignalSpy finished(&client, &HttpClient::Finished);
    QSignalSpy status(&client, &HttpClient::Status);
    client.Send(HttpMethod::Get, server.Url());
    // The first request has to reach the server before the second is sent. Otherwise the second
    // could be counted as number one and meet the silence.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests == 1; }, 5000));
    client.Send(HttpMethod::Get, server.Url());
    // The event loop has not run since Send, so this answer can only have been emitted from inside
    // it.
    ASSERT_EQ(finished.size(), 1);
    const auto replaced = finished.at(0).at(0).value<HttpResponse>();
    EXPECT_FALSE(replaced.received);
    EXPECT_EQ(replaced.errorString, "Replaced by a new request");

    ASSERT_TRUE(finished.wait(5000));
    const auto answer = finished.at(1).at(0).value<HttpResponse>();
    EXPECT_TRUE(answer.complete) << answer.errorString.toStdString();
    EXPECT_EQ(answer.statusCode, 200);
    EXPECT_EQ(answer.body, "second");
    EXPECT_FALSE(status.isEmpty());
    // Gives a late answer to the first request time to show up as a third signal.
    QTest::qWait(200);
    EXPECT_EQ(finished.size(), 2);
}

// Readying the client starts the helper ahead of the request. Without a helper that says nothing
// by itself; the request that follows fails once, naming the helper.
TEST(ProcessHttpClientTest, WithoutItsHelperReadyingSaysNothingAndTheRequestFails) {
    const test::TempHome home;
    // With broken false the folder is created but stays empty, so no helper is found in it. The
    // home is declared first and therefore outlives the redirection.
    const test::ModuleAside aside(home.Path() + "/missing", kFetchProgramName, false);
    ProcessHttpClient client(5s, 1024);
    QSignalSpy finished(&client, &HttpClient::Finished);
    client.Prepare();
    QTest::qWait(50);
    EXPECT_TRUE(finished.isEmpty());
    client.Send(HttpMethod::Get, test::UnusedLocalUrl());
    EXPECT_TRUE(finished.isEmpty()); // never from inside Send
    ASSERT_TRUE(finished.wait(5000));
    // A second report of the same failure would arrive during this wait and spoil the count of
    // one.
    QTest::qWait(50);
    ASSERT_EQ(finished.size(), 1);
    const auto failed = finished.at(0).at(0).value<HttpResponse>();
    EXPECT_FALSE(failed.received);
    EXPECT_TRUE(failed.errorString.contains(kFetchProgramName)) << failed.errorString.toStdString();
}

// A helper that never answers is ended a while after the time-out, and the request fails.
TEST(ProcessHttpClientTest, AHelperThatNeverAnswersIsEndedAndTheRequestFails) {
    const test::TempHome home;
    const QString folder = home.Path() + "/hung";
    const test::ModuleAside aside(folder, kFetchProgramName, false);
    // The folder exists by now because ModuleAside made it. The script takes the helper's name and
    // is started in its place.
    QFile hung(folder + '/' + kFetchProgramName);
    ASSERT_TRUE(hung.open(QIODevice::WriteOnly));
    // With exec the shell becomes the sleep itself, so ending the started process leaves no child
    // behind.
    hung.write("#!/bin/sh\nexec sleep 60\n");
    // Closing writes the script out before the client can start it; the execute permission set
    // next is needed to start it at all.
    hung.close();
    hung.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ProcessHttpClient client(100ms, 1024);
    QSignalSpy finished(&client, &HttpClient::Finished);
    client.Send(HttpMethod::Get, test::UnusedLocalUrl());
    // Ten seconds cover the 100 ms time-out, the further delay before the helper is ended, and a
    // slow machine.
    ASSERT_TRUE(finished.wait(10000));
    const auto failed = finished.at(0).at(0).value<HttpResponse>();
    EXPECT_FALSE(failed.received);
    EXPECT_TRUE(failed.errorString.contains("ended without an answer"))
        << failed.errorString.toStdString();
}

} // namespace
} // namespace zel
