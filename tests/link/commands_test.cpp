/*
 * Checks the instrument commands against a scripted port that returns prepared replies and can
 * fail at a chosen write or drain. A test scripts the port, runs a command and compares its result
 * with what the port recorded: characters sent, complete requests, and the number of send and
 * drain calls. The identification tests deal with framing, checksum and the model field, the
 * memory-write tests with chunking, abort and failure. The scripting has to come before the
 * command, since a command runs to its end inside the call.
 */
#include "link/commands.h"
#include "link/sentence.h"
#include "scripted_port.h"

#include <gtest/gtest.h>

namespace zel {
namespace {

using test::ScriptedPort;

QByteArray Reply(const QByteArray& body) {
    return AddFrame(body) + "\r\n";
}

// A port that is open and answers every request with reply.
void Answer(ScriptedPort& port, const QByteArray& reply) {
    // The reply is captured by value, so a caller may pass a temporary that is gone by the time
    // the first request arrives.
    port.responder = [reply](const QString&, const QByteArray&) { return reply; };
    port.Open("/dev/ttyUSB0");
}

std::optional<Identification> Identify(ScriptedPort& port) {
    return IdentifyInstrument(port);
}

TEST(IdentifyInstrument, SendsTheRequestOneCharacterPerWrite) {
    ScriptedPort port;
    Answer(port, Reply("PBRVVID,12345678ZEL BT,1.05,0042,X"));
    const std::optional<Identification> id = Identify(port);
    EXPECT_EQ(port.sent, "$PBRVVID*4D\r\n");
    // One send call per character: $ and 7 letters, * and 2 digits, then CR LF, so 1 + 7 + 3 + 2 =
    // 13.
    EXPECT_EQ(port.sendCalls, 13);
    ASSERT_TRUE(id);
    // The model starts after the first 8 characters of field 1 and is padded with blanks to 13:
    // here 6 characters and 7 blanks.
    EXPECT_EQ(id->model, "ZEL BT       ");
    EXPECT_EQ(id->version, "1.05");
    EXPECT_EQ(id->serialNumber, "0042");
    EXPECT_EQ(id->extra, "X");
}

TEST(IdentifyInstrument, RepliesAndTheModelTheyYield) {
    const QByteArray body = "PBRVVID,12345678ZEL SE,1.05,0042,W";
    const QByteArray framed = AddFrame(body);
    ASSERT_EQ(Checksum(body), "6B") << "the lower-case case needs a letter among the digits";
    // Noise before the sentence, ! for $ and text after the checksum digits are tolerated; a
    // missing star, terminator or digit, lower-case digits and an empty field 1 are not. In the
    // 25-character row 8 characters are skipped, 13 form the model and the last 4 are dropped.
    const struct {
        const char* what;
        QByteArray reply;
        int result;
        QByteArray model;
    } cases[] = {
        {"plain", framed + "\r\n", ResultOk, "ZEL SE       "},
        {"noise before $", "\x01\xFFgarbage" + framed + "\r\n", ResultOk, "ZEL SE       "},
        {"! instead of $", '!' + framed.mid(1) + "\r\n", ResultOk, "ZEL SE       "},
        {"text after the digits", framed + ",more\r\n", ResultOk, "ZEL SE       "},
        {"no star", '$' + body + "\r\n", NoValidReply, ""},
        {"lower-case digits", '$' + body + '*' + Checksum(body).toLower() + "\r\n", NoValidReply,
         ""},
        {"one digit", framed.chopped(1) + "\r\n", NoValidReply, ""},
        {"wrong checksum", '$' + body + "*00\r\n", NoValidReply, ""},
        {"empty field 1", Reply("PBRVVID,,1.05,0042,X"), NoValidReply, ""},
        {"short model", Reply("PBRVVID,12345678ABC,1.05"), ResultOk, "ABC          "},
        {"25 characters", Reply("PBRVVID,12345678ZEL BT       XXXX,1"), ResultOk, "ZEL BT       "},
        {"field 1 only", Reply("PBRVVID,12345678ZEL BT"), ResultOk, "ZEL BT       "},
        {"no terminator", framed, NoValidReply, ""},
        {"silence", "", NoValidReply, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPort port;
        Answer(port, c.reply);
        const std::optional<Identification> id = Identify(port);
        // An empty optional carries no reason, so the result column counts here just as success or
        // failure.
        EXPECT_EQ(id.has_value(), c.result == ResultOk);
        EXPECT_EQ(id ? id->model : QByteArray(), c.model);
    }
}

TEST(IdentifyInstrument, ClosedPortSendsNothing) {
    ScriptedPort port;
    EXPECT_FALSE(Identify(port));
    EXPECT_EQ(port.sendCalls, 0);
    // The closed port is noticed before the first write, yet the command still drains once; a
    // write error returns without any drain.
    EXPECT_EQ(port.drainCalls, 1);
}

TEST(IdentifyInstrument, WriteErrorAtAnyCharacterEndsTheCommandAtOnce) {
    for (int at = 1; at <= 13; ++at) {
        SCOPED_TRACE(at);
        ScriptedPort port;
        Answer(port, Reply("PBRVVID,12345678ZEL BT,1.05,0042,X"));
        port.failWriteAt = at;
        EXPECT_FALSE(Identify(port));
        // failWriteAt counts from 1 and the refused call is counted too: with at = 5, four
        // characters were accepted and the fifth failed.
        EXPECT_EQ(port.sendCalls, at);
        // Zero drains even when the 13th character fails shows that none comes before or between
        // the characters of a request.
        EXPECT_EQ(port.drainCalls, 0);
        EXPECT_EQ(port.LastError(), test::kInjectedWriteError); // left for the caller
    }
}

TEST(IdentifyInstrument, DrainErrorAfterTheReplyIsPassedThroughAndCleared) {
    ScriptedPort port;
    Answer(port, Reply("PBRVVID,12345678ZEL BT,1.05,0042,X"));
    port.failDrainAt = 2; // the drain right after the receive
    EXPECT_FALSE(Identify(port));
    // Drain 2 fails and one more follows before the command returns, which leaves the port's error
    // at 0.
    EXPECT_EQ(port.drainCalls, 3);
    EXPECT_EQ(port.LastError(), 0);
}

// A page block of 4112 bytes with every byte distinct from its neighbours.
QByteArray PageHex() {
    // Neighbours differ by 7, or by 8 where i reaches a multiple of 256. The i / 256 term also
    // keeps the pattern from repeating every 256 bytes: byte 0 is 0 and byte 256 is 1, so data
    // shifted by 256 would be noticed.
    QByteArray block(4112, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 7 + i / 256);
    return block.toHex().toUpper();
}

// Shares its name with the function under test; the argument count tells them apart. This one
// fills in 1 as the first number and 0 as the start address.
int WriteMemory(ScriptedPort& port, const QByteArray& hex, const std::atomic_bool& abort,
                quint8 page = 209) {
    return WriteMemory(port, 1, page, 0, hex, abort);
}

TEST(WriteMemory, PageBlockGoesOutInThirtyEightAcknowledgedChunks) {
    ScriptedPort port;
    Answer(port, Reply("PBRVWMM,OK"));
    const QByteArray hex = PageHex();
    ASSERT_EQ(hex.size(), 8224);
    std::atomic_bool abort = false;
    EXPECT_EQ(WriteMemory(port, hex, abort), ResultOk);

    // A chunk carries 220 hex characters, or 110 bytes: 37 full chunks cover 4070 of the 4112
    // bytes and the last one takes the remaining 42.
    ASSERT_EQ(port.requests.size(), 38);
    EXPECT_EQ(port.requests[0], AddFrame("PBRVWMM,1,209,0,110," + hex.left(220)));
    QByteArray data;
    for (int i = 0; i < 38; ++i) {
        const QList<QByteArray> fields = SplitFields(port.requests[i]);
        ASSERT_EQ(fields.size(), 6);
        EXPECT_TRUE(ChecksumOk(port.requests[i]));
        EXPECT_EQ(fields[0] + ',' + fields[1] + ',' + fields[2], "PBRVWMM,1,209");
        EXPECT_EQ(fields[3].toInt(), 110 * i);
        EXPECT_EQ(fields[4].toInt(), i < 37 ? 110 : 42);
        EXPECT_EQ(fields[5].size(), 2 * fields[4].toInt());
        data += fields[5];
    }
    EXPECT_EQ(data, hex);
    // 8224 data characters, 140 address digits over all chunks, and 25 other characters per
    // sentence, less one because 42 is shorter than 110: 8224 + 140 + 38 * 25 - 1 = 9313.
    EXPECT_EQ(port.sent.size(), 9313);
    EXPECT_EQ(port.sendCalls, 9313);
}

TEST(WriteMemory, ByteCountOfTheLastChunkRoundsHalvesToEven) {
    // The count field is half the number of hex characters, so an odd length leaves a half to
    // round. With 221 characters the second chunk holds a single digit and announces 0 bytes, but
    // is still sent.
    const struct {
        int hexChars;
        QList<int> counts;
    } cases[] = {
        {2, {1}},          {5, {2}}, // 2.5 gives 2
        {7, {4}},                    // 3.5 gives 4
        {221, {110, 0}},             // 0.5 gives 0
        {440, {110, 110}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hexChars);
        ScriptedPort port;
        Answer(port, Reply("PBRVWMM,OK"));
        std::atomic_bool abort = false;
        EXPECT_EQ(WriteMemory(port, QByteArray(c.hexChars, 'A'), abort), ResultOk);
        QList<int> counts;
        for (const QByteArray& request : port.requests)
            counts.append(SplitFields(request)[4].toInt());
        EXPECT_EQ(counts, c.counts);
    }
}

TEST(WriteMemory, AbortBeforeTheFirstChunkSendsNothing) {
    ScriptedPort port;
    Answer(port, Reply("PBRVWMM,OK"));
    std::atomic_bool abort = true;
    EXPECT_EQ(WriteMemory(port, PageHex(), abort), ResultAborted);
    EXPECT_EQ(port.sendCalls, 0);
    // The flag is looked at before the port is touched at all, so not even a drain takes place.
    EXPECT_EQ(port.drainCalls, 0);
}

TEST(WriteMemory, AbortDuringAChunkStopsAfterItsReply) {
    ScriptedPort port;
    Answer(port, Reply("PBRVWMM,OK"));
    std::atomic_bool abort = false;
    // The click arrives while the third sentence is being written (246 + 248 characters
    // precede it).
    port.SetWriteHandler([&](const QByteArray&) {
        // The third sentence covers characters 495 to 742, so 600 falls well inside it.
        if (port.sendCalls == 600)
            abort = true;
    });
    EXPECT_EQ(WriteMemory(port, PageHex(), abort), ResultAborted);
    ASSERT_EQ(port.requests.size(), 3);
    // Address 220 is 2 * 110, the third chunk: it was completed, and the flag took effect before
    // the fourth.
    EXPECT_EQ(SplitFields(port.requests[2])[3], "220");
}

TEST(WriteMemory, FailuresEndTheTransferWithoutRetry) {
    const QByteArray ok = Reply("PBRVWMM,OK");
    const struct {
        const char* what;
        std::function<QByteArray(int chunk)> reply; // chunk is 1-based
        int failDrainAt;
        int result;
        int sentences;
    } cases[] = {
        {"silent from the start", [](int) { return QByteArray(); }, 0, NoValidReply, 1},
        {"corrupt third reply",
         [ok](int chunk) { return chunk == 3 ? QByteArray("$PBRVWMM,OK*00\r\n") : ok; }, 0,
         NoValidReply, 3},
        {"drain error after the second reply", [ok](int) { return ok; }, 4,
         test::kInjectedDrainError, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPort port;
        port.responder = [&](const QString&, const QByteArray&) {
            // The request being answered is already in the list, so the first chunk is seen as 1.
            return c.reply(port.requests.size());
        };
        // 0 injects no error. A chunk accounts for two drains, so the fourth is the one after the
        // second reply.
        port.failDrainAt = c.failDrainAt;
        port.Open("/dev/ttyUSB0");
        std::atomic_bool abort = false;
        EXPECT_EQ(WriteMemory(port, PageHex(), abort), c.result);
        EXPECT_EQ(port.requests.size(), c.sentences);
        EXPECT_EQ(port.LastError(), 0);
    }
}

TEST(WriteMemory, NothingToWrite) {
    ScriptedPort port;
    Answer(port, Reply("PBRVWMM,OK"));
    std::atomic_bool abort = false;
    // Empty data counts as a failure rather than as a transfer with nothing to do, even on an open
    // port.
    EXPECT_EQ(WriteMemory(port, "", abort), NoValidReply);
    EXPECT_EQ(port.sendCalls, 0);
}

TEST(WriteMemory, NumbersAreWrittenAsPlainDecimals) {
    ScriptedPort port;
    Answer(port, Reply("PBRVWMM,OK"));
    std::atomic_bool abort = false;
    EXPECT_EQ(WriteMemory(port, 0, 7, -5, "0A0B", abort), ResultOk);
    ASSERT_EQ(port.requests.size(), 1);
    // The byte count 2 comes from the 4 hex characters; the negative address keeps its sign.
    EXPECT_EQ(port.requests[0], AddFrame("PBRVWMM,0,7,-5,2,0A0B"));
}

} // namespace
} // namespace zel
