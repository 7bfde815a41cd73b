// The upload session with the real serial port against instruments on pseudo-terminals.
#include "instrument_sim.h"
#include "link/upload_session.h"
#include "session_recorder.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::Fault;
using test::InstrumentConfig;
using test::InstrumentSim;
using test::SessionRecorder;

constexpr int kPage4 = 3; // row of "Page 4 Tarvex start glide", page ID 209
constexpr int kPage4Id = 209;

QByteArray PageBlock() {
    QByteArray block(4112, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char((i * 31) ^ (i >> 8));
    return block;
}

struct Upload {
    explicit Upload(const QString& port, LinkTimings timings = {300, 10}) : recorder(session) {
        session.SetTimings(timings);
        session.SetChosenPort(port);
        session.SetFirmwareVersion("1.05");
        session.SelectPage(kPage4);
    }
    UploadOutcome Run() { return session.Upload(PageBlock()); }
    UploadSession session;
    SessionRecorder recorder;
};

TEST(UploadOverPty, InstrumentReceivesThePageBlock) {
    InstrumentSim sim;
    ASSERT_FALSE(sim.DevicePath().isEmpty());
    Upload upload(sim.DevicePath());
    EXPECT_EQ(upload.Run(), UploadOutcome::Finished);

    EXPECT_EQ(sim.Memory(kPage4Id), PageBlock());
    EXPECT_EQ(sim.MemoryWrites(), 38);
    const QString path = sim.DevicePath();
    EXPECT_EQ(
        upload.recorder.log,
        (QStringList{"Selected com port: " + path, "Selected page: Page 4 Tarvex start glide",
                     "Try to connect to port " + path, "Connected on " + path,
                     "Model found: ZEL BT        Serial number: 4242 Version: 1.05",
                     "PLEASE WAIT. Do not disconnect the device.", " ", "Page upload finished."}));
    EXPECT_EQ(upload.recorder.maxProgress, 9313);
    EXPECT_FALSE(upload.session.Port().IsOpen());
    EXPECT_FALSE(upload.session.IsConnectionActive());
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
        EXPECT_EQ(sim.MemoryWrites(), c.writes);
        EXPECT_FALSE(upload.session.Port().IsOpen());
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
    EXPECT_LT(clock.elapsed(), 10'000);
    EXPECT_TRUE(sim.HungUp());
    EXPECT_EQ(upload.recorder.log.last(), "Failed to write device...");
    EXPECT_EQ(sim.Memory(kPage4Id), PageBlock().left(9 * 110)); // what was acknowledged stays
    EXPECT_FALSE(upload.session.Port().IsOpen());
    EXPECT_EQ(upload.recorder.activeChanges, (QList<bool>{true, false}));
}

TEST(UploadOverPty, AbortStopsBeforeTheNextChunk) {
    InstrumentSim sim;
    Upload upload(sim.DevicePath());
    // The click lands while the fifth sentence is being written (four take 990 characters).
    QObject::connect(&upload.session, &UploadSession::ProgressChanged, [&](int value) {
        if (value == 1000)
            upload.session.RequestAbort();
    });
    EXPECT_EQ(upload.Run(), UploadOutcome::Aborted);
    EXPECT_EQ(upload.recorder.log.last(), "Operation aborted...");
    EXPECT_EQ(sim.MemoryWrites(), 5);
    EXPECT_EQ(sim.Memory(kPage4Id), PageBlock().left(5 * 110));
    EXPECT_FALSE(upload.session.Port().IsOpen());
}

TEST(UploadOverPty, AutosearchFindsTheSecondDevice) {
    InstrumentSim silent({.identifyFault = Fault::Silent});
    InstrumentSim instrument({.idField = "00000000ZEL SE"});
    QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    const QString first = dev.path() + "/ttyUSB0";
    const QString second = dev.path() + "/ttyUSB1";
    ASSERT_TRUE(QFile::link(silent.DevicePath(), first));
    ASSERT_TRUE(QFile::link(instrument.DevicePath(), second));

    Upload upload("Autosearch");
    upload.session.SetDeviceFolder(dev.path());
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
    EXPECT_EQ(upload.recorder.savedPorts, QStringList{second});
    EXPECT_EQ(upload.session.ChosenPort(), second);
    EXPECT_EQ(silent.Requests(), QList<QByteArray>{"$PBRVVID*4D"});
    const QList<QByteArray> requests = instrument.Requests();
    EXPECT_EQ(std::count(requests.begin(), requests.end(), QByteArray("$PBRVVID*4D")), 2)
        << "identified by the search, then by the connection";
    EXPECT_EQ(instrument.Memory(kPage4Id), PageBlock());
}

TEST(UploadOverPty, BusyDeviceIsNamedWithItsReason) {
    InstrumentSim sim;
    UploadSession other;
    other.Port().Open(sim.DevicePath()); // another program holds the instrument
    ASSERT_TRUE(other.Port().IsOpen());
    Upload upload(sim.DevicePath());
    EXPECT_EQ(upload.Run(), UploadOutcome::NotConnected);
    EXPECT_EQ(
        upload.recorder.log.mid(2),
        (QStringList{"Try to connect to port " + sim.DevicePath(), "Not connected...",
                     "Please verify the connection cable and set instrument to ZelTools mode.",
                     "The device " + sim.DevicePath() +
                         " is busy: another program is using it. Close that program and "
                         "try again."}));
}

} // namespace
} // namespace zel
