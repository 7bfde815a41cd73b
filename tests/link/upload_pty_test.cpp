// The upload session with the real serial port against instruments on pseudo-terminals.
#include "instrument_sim.h"
#include "link/qt_serial_port.h"
#include "link/upload_session.h"
#include "session_recorder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace zel {
namespace {

using test::Fault;
using test::InstrumentConfig;
using test::InstrumentSim;
using test::SessionRecorder;

constexpr int kPage4 = 4; // "Page 4 Tarvex start glide", page ID 209
// Key of the page in the sim's memory; it has to be the ID that the page table gives for kPage4.
constexpr int kPage4Id = 209;

// The pattern keeps misplaced data from comparing equal. The low byte of i * 31 repeats every 256
// bytes, and i >> 8 breaks that repeat: byte 1 is 31, byte 257 is 30.
QByteArray PageBlock() {
    QByteArray block(4112, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 31) ^ (i >> 8));
    return block;
}

// One upload set up for a test: the session owns the port, the recorder listens from the start,
// and settings may still be changed until Run.
struct Upload {
    // The short times let an instrument that never answers fail the test in a fraction of a
    // second.
    explicit Upload(const QString& port, LinkTimings timings = {300, 10})
        : Upload(port, timings, std::make_unique<QtSerialPort>()) {}
    // The reference is taken before the pointer moves into the session. Members are initialised in
    // the order they are declared, so port has to stay declared above session, and session above
    // recorder.
    Upload(const QString& chosenPort, LinkTimings timings, std::unique_ptr<QtSerialPort> serial)
        : port(*serial), session(std::move(serial)), recorder(session) {
        settings.timings = timings;
        settings.chosenPort = chosenPort;
        settings.newestFirmware = "1.05";
    }
    // Hands over the settings only now, so that a test can still set deviceFolder after
    // construction. The call returns when the upload has ended, whatever the outcome.
    UploadOutcome Run() {
        session.SetSettings(settings);
        return session.Upload({kPage4, {}, PageBlock()}).outcome;
    }
    QtSerialPort& port;
    UploadSession session;
    SessionRecorder recorder;
    LinkSettings settings;
};

TEST(UploadOverPty, InstrumentReceivesThePageBlock) {
    InstrumentSim sim;
    ASSERT_FALSE(sim.DevicePath().isEmpty());
    Upload upload(sim.DevicePath());
    EXPECT_EQ(upload.Run(), UploadOutcome::Finished);

    EXPECT_EQ(sim.Memory(kPage4Id), PageBlock());
    // 4112 bytes go out in chunks of 110: 37 full ones carry 4070 and the last carries 42.
    EXPECT_EQ(sim.MemoryWrites(), 38);
    const QString path = sim.DevicePath();
    EXPECT_EQ(
        upload.recorder.log,
        (QStringList{"Selected com port: " + path, "Selected page: Page 4 Tarvex start glide",
                     "Try to connect to port " + path, "Connected on " + path,
                     "Model found: ZEL BT        Serial number: 4242 Version: 1.05",
                     "PLEASE WAIT. Do not disconnect the device.", " ", "Page upload finished."}));
    // Progress counts the characters written, not page bytes, so it ends well above 4112.
    EXPECT_EQ(upload.recorder.maxProgress, 9313);
    EXPECT_FALSE(upload.port.IsOpen());
    // Exactly one change to active and one back; the failure tests below expect the same pair.
    EXPECT_EQ(upload.recorder.activeChanges, (QList<bool>{true, false}));
}

TEST(UploadOverPty, FailuresOfTheInstrument) {
    const struct {
        const char* what;
        InstrumentConfig config;
        UploadOutcome outcome;
        QString lastLine;
        int writes; // memory-write sentences the instrument read
    } cases[] = {
        {"unknown model",
         {.idField = "00000000ZEL XX"},
         UploadOutcome::NotConnected,
         "Device connected but the response is not understood.",
         0},
        {"silent instrument",
         {.identifyFault = Fault::Silent},
         UploadOutcome::NotConnected,
         "Unable to connect to device...",
         0},
        {"corrupt identification",
         {.identifyFault = Fault::Corrupt},
         UploadOutcome::NotConnected,
         "Unable to connect to device...",
         0},
        {"corrupt write reply",
         {.writeFault = Fault::Corrupt, .writeFaultFrom = 4},
         UploadOutcome::Failed,
         "Failed to write device...",
         4},
        {"falls silent during the write",
         {.writeFault = Fault::Silent, .writeFaultFrom = 2},
         UploadOutcome::Failed,
         "Failed to write device...",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentSim sim(c.config);
        Upload upload(sim.DevicePath());
        EXPECT_EQ(upload.Run(), c.outcome);
        EXPECT_EQ(upload.recorder.log.last(), c.lastLine);
        // The sentence with the bad reply is counted, and a repeated one would be too. With the
        // fault from 4 on, three are answered properly and the fourth ends the upload without a
        // second try.
        EXPECT_EQ(sim.MemoryWrites(), c.writes);
        EXPECT_FALSE(upload.port.IsOpen());
        EXPECT_EQ(upload.recorder.activeChanges, (QList<bool>{true, false}));
    }
}

TEST(UploadOverPty, UnpluggedDuringTheTransferFailsWithoutWaiting) {
    InstrumentSim sim({.writeFault = Fault::HangUp, .writeFaultFrom = 10});
    // A long reply time-out: the failure must come from the vanished line, not from waiting.
    Upload upload(sim.DevicePath(), {20'000, 10});
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(upload.Run(), UploadOutcome::Failed);
    // Half of the reply time-out: enough room for a slow machine, yet out of reach for an upload
    // that waited the 20 s.
    EXPECT_LT(clock.elapsed(), 10'000);
    EXPECT_TRUE(sim.HungUp());
    EXPECT_EQ(upload.recorder.log.last(), "Failed to write device...");
    EXPECT_EQ(sim.Memory(kPage4Id), PageBlock().left(9 * 110)); // what was acknowledged stays
    EXPECT_FALSE(upload.port.IsOpen());
    EXPECT_EQ(upload.recorder.activeChanges, (QList<bool>{true, false}));
}

TEST(UploadOverPty, AbortStopsBeforeTheNextChunk) {
    InstrumentSim sim;
    Upload upload(sim.DevicePath());
    // The click lands while the fifth sentence is being written (four take 990 characters).
    QObject::connect(&upload.session, &UploadSession::ProgressChanged, [&](int value) {
        // Characters are written one at a time, so the value 1000 is met exactly, ten characters
        // into the fifth sentence. That sentence is still completed and stored, which makes five
        // writes and 550 bytes.
        if (value == 1000)
            upload.session.RequestAbort();
    });
    EXPECT_EQ(upload.Run(), UploadOutcome::Aborted);
    EXPECT_EQ(upload.recorder.log.last(), "Operation aborted...");
    EXPECT_EQ(sim.MemoryWrites(), 5);
    EXPECT_EQ(sim.Memory(kPage4Id), PageBlock().left(5 * 110));
    EXPECT_FALSE(upload.port.IsOpen());
}

TEST(UploadOverPty, AutosearchFindsTheSecondDevice) {
    InstrumentSim silent({.identifyFault = Fault::Silent});
    InstrumentSim instrument({.idField = "00000000ZEL SE"});
    QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    // The search goes through the names in sorted order, so the silent instrument has to get the
    // lower one to be tried first.
    const QString first = dev.path() + "/ttyUSB0";
    const QString second = dev.path() + "/ttyUSB1";
    // The links give the pseudo-terminals adapter names inside a private folder, where the search
    // can find them.
    ASSERT_TRUE(QFile::link(silent.DevicePath(), first));
    ASSERT_TRUE(QFile::link(instrument.DevicePath(), second));

    Upload upload("Autosearch");
    upload.settings.deviceFolder = dev.path();
    QStringList searched;
    QObject::connect(&upload.session, &UploadSession::ProgressTextChanged,
                     [&](const QString& text) {
                         if (text.startsWith("Connection search: "))
                             searched.append(text);
                     });
    EXPECT_EQ(upload.Run(), UploadOutcome::Finished);

    EXPECT_EQ(searched,
              (QStringList{"Connection search: " + first, "Connection search: " + second}));
    EXPECT_EQ(
        upload.recorder.log,
        (QStringList{"Selected com port: Autosearch", "Selected page: Page 4 Tarvex start glide",
                     "Device discovery...", "Communication error on " + first,
                     "Device found connected to " + second, "Try to connect to port " + second,
                     "Connected on " + second,
                     "Model found: ZEL SE        Serial number: 4242 Version: 1.05",
                     "PLEASE WAIT. Do not disconnect the device.", " ", "Page upload finished."}));
    // The port to remember is the link found by the search, not the pseudo-terminal behind it.
    EXPECT_EQ(upload.recorder.savedPorts, QStringList{second});
    // One identification and nothing more: the search does not ask a silent device twice.
    EXPECT_EQ(silent.Requests(), QList<QByteArray>{"$PBRVVID*4D"});
    const QList<QByteArray> requests = instrument.Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), QByteArray("$PBRVVID*4D")), 2)
        << "identified by the search, then by the connection";
    EXPECT_EQ(instrument.Memory(kPage4Id), PageBlock());
}

TEST(UploadOverPty, BusyDeviceIsNamedWithItsReason) {
    InstrumentSim sim;
    // Has to stay open until the upload has returned, as its hold on the device is what makes the
    // second open fail.
    QtSerialPort other;
    other.Open(sim.DevicePath()); // another program holds the instrument
    ASSERT_TRUE(other.IsOpen());
    Upload upload(sim.DevicePath());
    EXPECT_EQ(upload.Run(), UploadOutcome::NotConnected);
    // The first two lines, the selected port and page, are skipped. The outcome is the same as for
    // a silent instrument; only the log names the reason.
    EXPECT_EQ(
        upload.recorder.log.mid(2),
        (QStringList{"Try to connect to port " + sim.DevicePath(), "Not connected...",
                     "Please verify the connection cable and set instrument to ZelTools mode.",
                     "The device " + sim.DevicePath() +
                         " is busy: another program is using it. Close that program and "
                         "try again."}));
}

// Devices that are not the instrument: they never end their line, or end it too slowly. Each is
// given up by the reply rules (1024 characters, 1.5 s here for 10 s) whatever it keeps sending.
TEST(UploadOverPty, EndlessDevicesAreGivenUp) {
    const struct {
        const char* what;
        InstrumentConfig config;
        UploadOutcome outcome;
        QString lastLine;
        // A flood reaches the character limit quickly, so it has no lower bound. A trickle
        // restarts the 300 ms silence every 100 ms and must last until the 1500 ms limit.
        int minMs, maxMs;
    } cases[] = {
        {"floods when identified",
         {.identifyFault = Fault::Flood},
         UploadOutcome::NotConnected,
         "Unable to connect to device...",
         0,
         1000},
        {"trickles when identified",
         {.identifyFault = Fault::Trickle, .trickleMs = 100},
         UploadOutcome::NotConnected,
         "Unable to connect to device...",
         1500,
         3000},
        {"floods during the write",
         {.writeFault = Fault::Flood, .writeFaultFrom = 3},
         UploadOutcome::Failed,
         "Failed to write device...",
         0,
         1000},
        {"trickles during the write",
         {.writeFault = Fault::Trickle, .writeFaultFrom = 3, .trickleMs = 100},
         UploadOutcome::Failed,
         "Failed to write device...",
         1500,
         3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentSim sim(c.config);
        // Silence of 300 ms, then 1500 ms as the limit for a whole reply, which replaces the
        // default.
        Upload upload(sim.DevicePath(), {300, 10, 1500});
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(upload.Run(), c.outcome);
        const qint64 ms = clock.elapsed();
        // Without the lower bound, a trickle cut off by the silence time-out would pass as well.
        EXPECT_GE(ms, c.minMs);
        EXPECT_LT(ms, c.maxMs);
        EXPECT_EQ(upload.recorder.log.last(), c.lastLine);
        EXPECT_FALSE(upload.port.IsOpen());
    }
}

TEST(UploadOverPty, SearchMovesPastAFloodingDevice) {
    InstrumentSim flooding({.identifyFault = Fault::Flood});
    InstrumentSim instrument;
    QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    ASSERT_TRUE(QFile::link(flooding.DevicePath(), dev.path() + "/ttyUSB0"));
    ASSERT_TRUE(QFile::link(instrument.DevicePath(), dev.path() + "/ttyUSB1"));
    Upload upload("Autosearch");
    upload.settings.deviceFolder = dev.path();
    EXPECT_EQ(upload.Run(), UploadOutcome::Finished);
    // Only the three lines after the selected port and page are compared: the flooding device is
    // reported once and the search goes on to the next.
    EXPECT_EQ(
        upload.recorder.log.mid(2, 3),
        (QStringList{"Device discovery...", "Communication error on " + dev.path() + "/ttyUSB0",
                     "Device found connected to " + dev.path() + "/ttyUSB1"}));
    EXPECT_EQ(instrument.Memory(kPage4Id), PageBlock());
}

// Waits far longer than the test: only the abort can end them, and it must within a second.
TEST(UploadOverPty, AbortEndsEveryWaitWithinASecond) {
    const struct {
        const char* what;
        InstrumentConfig config;
        bool search;      // "Autosearch": the abort comes during the settle pause
        // The identification is request 1. In the write case the second write is request 3 and the
        // first to get no reply, so the abort meets a session waiting for it.
        int requestsSeen; // the abort comes once the instrument has read this many requests
        UploadOutcome outcome;
        QString lastLine;
    } cases[] = {
        {"silent at the identification",
         {.identifyFault = Fault::Silent},
         false,
         1,
         UploadOutcome::Aborted,
         "Operation aborted..."},
        {"trickling at the identification",
         {.identifyFault = Fault::Trickle, .trickleMs = 50},
         false,
         1,
         UploadOutcome::Aborted,
         "Operation aborted..."},
        {"silent during the write",
         {.writeFault = Fault::Silent, .writeFaultFrom = 2},
         false,
         3,
         UploadOutcome::Aborted,
         "Operation aborted..."},
        {"settle pause of the search",
         {},
         true,
         0,
         UploadOutcome::Aborted,
         "Device not found. Please verify the connection cable."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentSim sim(c.config);
        QTemporaryDir dev;
        ASSERT_TRUE(QFile::link(sim.DevicePath(), dev.path() + "/ttyUSB0"));
        // Each wait is 60 s, twice as long as the clicker thread keeps trying, so none can run out
        // before the abort.
        Upload upload(c.search ? QString("Autosearch") : sim.DevicePath(),
                      {60'000, 60'000, 60'000});
        upload.settings.deviceFolder = dev.path();

        // Holds -1 until the abort. It is atomic because the clicker thread may write it while
        // this thread is inside Run.
        std::atomic<qint64> abortedAt{-1};
        QElapsedTimer clock;
        clock.start();
        const auto abort = [&] {
            // Noted before the request, so that the whole reaction time is measured.
            abortedAt = clock.elapsed();
            upload.session.RequestAbort();
        };
        if (c.search) {
            // The session emits this from inside Run, so here the abort comes from the same thread
            // as the upload.
            QObject::connect(&upload.session, &UploadSession::ProgressTextChanged,
                             [&](const QString& text) {
                                 if (text.startsWith("Connection search: "))
                                     abort();
                             });
        }
        // Plays the user on a second thread, since Run blocks this one. It aborts once and ends;
        // in the search case it ends at once. The 30 s ceiling keeps join from waiting forever if
        // the requests never come.
        std::thread clicker([&] {
            while (!c.search && abortedAt < 0 && clock.elapsed() < 30'000) {
                if (sim.Requests().size() >= c.requestsSeen)
                    abort();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        EXPECT_EQ(upload.Run(), c.outcome);
        // Taken before join, so the clicker's last sleep is not counted.
        const qint64 ended = clock.elapsed();
        // Must come before the ASSERT, which may return: destroying a thread that was not joined
        // terminates the program, and the clicker still uses sim and upload.
        clicker.join();
        // Zero is a valid time, as the abort may fall in the first millisecond; -1 means it never
        // happened.
        ASSERT_GE(abortedAt, 0);
        EXPECT_LT(ended - abortedAt, 1000);
        // An aborted search ends with its own message, although the outcome is Aborted as in the
        // other cases.
        EXPECT_EQ(upload.recorder.log.last(), c.lastLine);
        EXPECT_FALSE(upload.port.IsOpen());
    }
}

} // namespace
} // namespace zel
