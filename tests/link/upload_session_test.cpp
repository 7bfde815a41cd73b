/*
 * Runs UploadSession::Upload from start to finish against a scripted serial port and checks what
 * the session logged, signalled, opened and sent. In a Fixture the session owns the port, a
 * responder function plays the instrument and a recorder collects what the session signals. A test
 * sets the settings, page and responder first, then calls Upload(), and reads the recorder, port
 * and report afterwards. Tables of upload cases build a new Fixture per case, so logs and counters
 * start empty. The search tests add a temporary folder whose files stand in for serial devices.
 */
#include "link/commands.h"
#include "link/destination_pages.h"
#include "link/port_choice.h"
#include "link/sentence.h"
#include "link/upload_session.h"
#include "scripted_port.h"
#include "session_recorder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::ScriptedPort;
using test::SessionRecorder;

QByteArray Reply(const QByteArray& body) {
    return AddFrame(body) + "\r\n";
}

// An instrument behind the scripted port: identifies as idField and acknowledges every write.
QByteArray Instrument(const QByteArray& request, const QByteArray& idField = "00000000ZEL BT",
                      const QByteArray& version = "1.05") {
    // Any request that is not an identification is taken for a memory write and gets the OK, so a
    // test that wants silence or a damaged reply has to replace the responder.
    if (request.startsWith("$PBRVVID"))
        return Reply("PBRVVID," + idField + ',' + version + ",4242,0");
    return Reply("PBRVWMM,OK");
}

// 4112 bytes whose values follow their position: byte 250 holds 250, byte 251 starts again at 0.
// The period shares no factor with the 110-byte writes, so successive chunks begin with different
// values (0, 110, 220, 79).
QByteArray PageBlock() {
    QByteArray block(4112, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i % 251);
    return block;
}

struct Fixture {
    Fixture() : Fixture(std::make_unique<ScriptedPort>()) {}
    // Depends on the member order: `port` is bound to *scripted before `session` moves the pointer
    // away. With `session` declared first, the reference would be taken from an empty pointer.
    explicit Fixture(std::unique_ptr<ScriptedPort> scripted)
        : port(*scripted), session(std::move(scripted)), recorder(session) {
        // Default instrument: it answers on whatever path is opened. A test with other needs
        // overwrites it before Upload().
        port.responder = [](const QString&, const QByteArray& request) {
            return Instrument(request);
        };
        settings.timings = {50, 0};
    }
    // The "Start" click with destination page `page` (0: none chosen).
    UploadOutcome Upload() {
        // Settings are handed over at the click, so a test may change them up to this point. The
        // whole report is kept because some tests also read its page lists.
        session.SetSettings(settings);
        report = session.Upload({page, {}, PageBlock()});
        return report.outcome;
    }
    ScriptedPort& port;
    UploadSession session;
    SessionRecorder recorder;
    LinkSettings settings;
    int page = 0;
    UploadReport report;
};

TEST(UploadSession, StartWithoutAPageOpensNothing) {
    Fixture f;
    f.settings.chosenPort = "/dev/ttyUSB0";
    EXPECT_EQ(f.Upload(), UploadOutcome::NoPageChosen);
    // The port line is logged before the page check, and the session turns back before it becomes
    // active, so no activity change is recorded either.
    EXPECT_EQ(f.recorder.log, QStringList{"Selected com port: /dev/ttyUSB0"});
    EXPECT_TRUE(f.port.opened.isEmpty());
    EXPECT_TRUE(f.recorder.activeChanges.isEmpty());
}

TEST(UploadSession, SuccessfulUploadLogsAndCountsEveryCharacter) {
    Fixture f;
    f.settings.chosenPort = "/dev/ttyUSB0";
    f.settings.newestFirmware = "1.05";
    f.page = 4;
    EXPECT_EQ(f.Upload(), UploadOutcome::Finished);

    EXPECT_EQ(f.recorder.clears, 1);
    EXPECT_EQ(f.recorder.log, (QStringList{
                                  "Selected com port: /dev/ttyUSB0",
                                  "Selected page: Page 4 Tarvex start glide",
                                  "Try to connect to port /dev/ttyUSB0",
                                  "Connected on /dev/ttyUSB0",
                                  "Model found: ZEL BT        Serial number: 4242 Version: 1.05",
                                  "PLEASE WAIT. Do not disconnect the device.",
                                  " ",
                                  "Page upload finished.",
                              }));
    // One identification plus 38 writes: 4112 bytes make 37 writes of 110 bytes (4070) and a last
    // one of 42.
    EXPECT_EQ(f.port.requests.size(), 39);
    // Request 0 is the identification, so the first memory write has index 1.
    EXPECT_TRUE(f.port.requests[1].startsWith("$PBRVWMM,1,209,0,110,"));
    // Progress counts the characters of the write requests, not page bytes, which is how 4112
    // bytes reach 9313.
    EXPECT_EQ(f.recorder.maxProgress, 9313); // reset before the write: the request's 13 are gone
    EXPECT_LE(f.recorder.maxProgress, kProgressMaximum);
    EXPECT_EQ(f.recorder.progress, 0); // back at 0 once the link is closed
    EXPECT_EQ(f.recorder.activeChanges, (QList<bool>{true, false}));
    EXPECT_FALSE(f.recorder.abortShown);
    EXPECT_EQ(f.recorder.progressTexts.value(0), "Writing...");
    EXPECT_EQ(f.recorder.progressTexts.last(), "");
    EXPECT_FALSE(f.port.IsOpen());
    EXPECT_EQ(f.recorder.firmwareNotices, 0);
}

TEST(UploadSession, PageNumberDecidesThePageId) {
    Fixture f;
    f.settings.chosenPort = "/dev/ttyUSB0";
    f.page = 3;
    EXPECT_EQ(f.Upload(), UploadOutcome::Finished);
    EXPECT_EQ(f.recorder.log.value(1), "Selected page: Page 3 Tarvex start thermal");
    EXPECT_TRUE(f.port.requests[1].startsWith("$PBRVWMM,1,203,0,110,"));
    // The report names the page by its number, not by the id 203 used in the request.
    EXPECT_EQ(f.report.written, QList<int>{3});
}

TEST(UploadSession, FirmwareNoticeAgainstTheVersionsFile) {
    Fixture f;
    f.settings.chosenPort = "/dev/ttyUSB0";
    f.settings.newestFirmware = "1.06";
    f.page = 1;
    EXPECT_EQ(f.Upload(), UploadOutcome::Finished);
    EXPECT_EQ(f.recorder.firmwareNotices, 1);
    const qsizetype notice = f.recorder.log.indexOf(
        "NEW BREVONA ZEL FIRMWARE AVAILABLE. Please visit Brevona web site.");
    // indexOf gives -1 for a missing line. If both lines were absent, -1 would be compared with
    // -2, so the test would still fail.
    EXPECT_EQ(notice, f.recorder.log.indexOf("PLEASE WAIT. Do not disconnect the device.") - 1);
}

TEST(UploadSession, ConnectionFailuresLogTheirLinesAndHandTheWindowBack) {
    // Two fields steer a case: `refusal` stops it at opening, `idField` decides what an opened
    // port answers. The three refusals share their first three lines; permission denied and busy
    // add one that explains the cause.
    const struct {
        const char* what;
        OpenFailure refusal; // None: the port opens
        QByteArray idField;  // empty: the instrument stays silent
        QStringList tail;    // log lines after "Selected page: ..."
    } cases[] = {
        {"port does not open",
         OpenFailure::NotFound,
         "",
         {"Try to connect to port /dev/ttyUSB0", "Not connected...",
          "Please verify the connection cable and set instrument to ZelTools mode."}},
        {"permission denied",
         OpenFailure::PermissionDenied,
         "",
         {"Try to connect to port /dev/ttyUSB0", "Not connected...",
          "Please verify the connection cable and set instrument to ZelTools mode.",
          "The system refused access to /dev/ttyUSB0 (permission denied). On Linux, add your "
          "user to the dialout group (sudo usermod -a -G dialout $USER), then log out and in "
          "again."}},
        {"busy",
         OpenFailure::Busy,
         "",
         {"Try to connect to port /dev/ttyUSB0", "Not connected...",
          "Please verify the connection cable and set instrument to ZelTools mode.",
          "The device /dev/ttyUSB0 is busy: another program is using it. Close that program "
          "and try again."}},
        {"silent instrument",
         OpenFailure::None,
         "",
         {"Try to connect to port /dev/ttyUSB0", "Connected on /dev/ttyUSB0",
          "Unable to connect to device..."}},
        {"unknown model",
         OpenFailure::None,
         "00000000ZEL XX",
         {"Try to connect to port /dev/ttyUSB0", "Connected on /dev/ttyUSB0",
          "Device connected but the response is not understood."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        if (c.refusal != OpenFailure::None)
            f.port.refusedPaths.insert("/dev/ttyUSB0", c.refusal);
        const QByteArray idField = c.idField;
        f.port.responder = [idField](const QString&, const QByteArray& request) {
            return idField.isEmpty() ? QByteArray() : Instrument(request, idField);
        };
        f.settings.chosenPort = "/dev/ttyUSB0";
        f.page = 1;
        EXPECT_EQ(f.Upload(), UploadOutcome::NotConnected);
        // Skips the selected port and page lines, which do not vary between the cases.
        EXPECT_EQ(f.recorder.log.mid(2), c.tail);
        EXPECT_EQ(f.recorder.activeChanges, (QList<bool>{true, false}));
        EXPECT_FALSE(f.port.IsOpen());
        // The identification request at most; no memory write.
        EXPECT_EQ(f.port.requests.size(), c.refusal == OpenFailure::None ? 1 : 0);
    }
}

TEST(UploadSession, TransferOutcomes) {
    // writeReply gets the number of the current write, counted from 1. With n < 5 four writes are
    // acknowledged and the fifth meets silence, hence 5 writes; with n < 2 the second one goes
    // wrong. The exact counts also show that a failed write is not sent again.
    const struct {
        const char* what;
        std::function<QByteArray(int writes)> writeReply; // writes: memory writes so far
        bool abortDuringThirdChunk;
        UploadOutcome outcome;
        QString lastLine;
        int writes;
    } cases[] = {
        {"instrument falls silent",
         [](int n) { return n < 5 ? Reply("PBRVWMM,OK") : QByteArray(); }, false,
         UploadOutcome::Failed, "Failed to write device...", 5},
        {"corrupt reply",
         [](int n) { return n < 2 ? Reply("PBRVWMM,OK") : QByteArray("$X*00\r\n"); }, false,
         UploadOutcome::Failed, "Failed to write device...", 2},
        {"abort", [](int) { return Reply("PBRVWMM,OK"); }, true, UploadOutcome::Aborted,
         "Operation aborted...", 3},
        // Silence, and the abort ends the wait for the reply (an empty reply stands for it).
        {"abort while waiting for a reply",
         [](int n) { return n < 2 ? Reply("PBRVWMM,OK") : QByteArray(); }, false,
         UploadOutcome::Aborted, "Operation aborted...", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        int writes = 0;
        f.port.responder = [&](const QString&, const QByteArray& request) {
            // Identification is answered normally and left out of the count, so `writes` covers
            // memory writes alone.
            if (request.startsWith("$PBRVVID"))
                return Instrument(request);
            const QByteArray reply = c.writeReply(++writes);
            // The expected outcome tells the two kinds of silence apart: a case that expects
            // Aborted gets its abort during the wait, one that expects Failed is left to wait
            // until the session gives up.
            if (reply.isEmpty() && c.outcome == UploadOutcome::Aborted)
                f.session.RequestAbort();
            return reply;
        };
        if (c.abortDuringThirdChunk) {
            QObject::connect(&f.session, &UploadSession::ProgressChanged, [&](int value) {
                // A request for 110 bytes has roughly 250 characters, so two end near 500 and the
                // third near 750: 600 falls inside the third. The comparison is exact, so the
                // session has to report 600 itself. The handler runs while Upload() is still on
                // the stack.
                if (value == 600)
                    f.session.RequestAbort();
            });
        }
        f.settings.chosenPort = "/dev/ttyUSB0";
        f.page = 1;
        EXPECT_EQ(f.Upload(), c.outcome);
        EXPECT_EQ(f.recorder.log.last(), c.lastLine);
        // The blank line logged before writing comes directly before the last line, so no other
        // message slipped in between.
        EXPECT_EQ(f.recorder.log.value(f.recorder.log.size() - 2), " ");
        EXPECT_EQ(writes, c.writes);
        EXPECT_FALSE(f.port.IsOpen());
        EXPECT_EQ(f.recorder.activeChanges, (QList<bool>{true, false}));
    }
}

TEST(UploadSession, AbortWhileTheInstrumentIsIdentified) {
    Fixture f;
    f.port.responder = [&](const QString&, const QByteArray&) {
        f.session.RequestAbort(); // and no reply: only the abort ends the wait
        return QByteArray();
    };
    f.settings.chosenPort = "/dev/ttyUSB0";
    f.page = 1;
    EXPECT_EQ(f.Upload(), UploadOutcome::Aborted);
    // The abort takes precedence over the silence: the log does not say "Unable to connect to
    // device...", as it does for an instrument that is merely silent.
    EXPECT_EQ(f.recorder.log.mid(2),
              (QStringList{"Try to connect to port /dev/ttyUSB0", "Connected on /dev/ttyUSB0",
                           "Operation aborted..."}));
    EXPECT_EQ(f.report.notTried, QList<int>{1});
    EXPECT_FALSE(f.port.IsOpen());
    EXPECT_EQ(f.recorder.activeChanges, (QList<bool>{true, false}));
}

// A folder of device entries for the search; the scripted port decides how each one behaves.
struct DeviceFolder {
    // Empty plain files are enough, since the scripted port does the opening. The checks use
    // EXPECT because the fatal ASSERT macros contain a return and cannot be used in a constructor.
    explicit DeviceFolder(const QStringList& names) {
        for (const QString& name : names) {
            QFile file(dir.path() + '/' + name);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QString Path(const QString& name) const { return dir.path() + '/' + name; }
    // Removes the folder and its files on destruction, so a DeviceFolder has to outlive the
    // Upload() that searches it.
    QTemporaryDir dir;
};

TEST(PortChoice, AVanishedOrMissingPortBecomesAutosearch) {
    const QStringList devices{"/dev/ttyACM0", "/dev/ttyUSB1"};
    // A saved port is kept if it is among the present devices. An empty name and a device that has
    // gone both fall back to Autosearch.
    const struct {
        QString saved, chosen;
    } cases[] = {
        {"/dev/ttyUSB1", "/dev/ttyUSB1"},
        {"/dev/ttyUSB7", "Autosearch"},
        {"", "Autosearch"},
        {"Autosearch", "Autosearch"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoosePort(c.saved, devices), c.chosen) << c.saved.toStdString();
    EXPECT_EQ(SelectedPortLine("/dev/ttyACM0"), "Selected com port: /dev/ttyACM0");
    EXPECT_EQ(SelectedPageLine(12), "Selected page: Page 12 Map");
}

TEST(UploadSession, SearchListsTheDevicesSorted) {
    DeviceFolder devices({"ttyUSB1", "ttyACM0", "ttyS0"});
    Fixture f;
    f.settings.deviceFolder = devices.dir.path();
    f.page = 1;
    f.Upload();
    // ttyS0 is left out, and the order is by name, not the order in which the files were made.
    EXPECT_EQ(f.recorder.listedDevices,
              (QStringList{devices.Path("ttyACM0"), devices.Path("ttyUSB1")}));
    // No port is chosen in this test, and the session marks Autosearch. The default instrument
    // answers on any path, so the search stops at the first device in sorted order and saves that
    // one.
    EXPECT_EQ(f.recorder.markedPort, "Autosearch");
    EXPECT_EQ(f.recorder.savedPorts, QStringList{devices.Path("ttyACM0")});
}

TEST(UploadSession, SearchWithoutDevices) {
    DeviceFolder devices({});
    Fixture f;
    f.settings.deviceFolder = devices.dir.path();
    f.settings.chosenPort = "Autosearch";
    f.page = 1;
    EXPECT_EQ(f.Upload(), UploadOutcome::NotConnected);
    EXPECT_EQ(f.recorder.log,
              (QStringList{"Selected com port: Autosearch",
                           "Selected page: Page 1 Tarvex flight thermal", "Device discovery...",
                           "Device not found. Please verify the connection cable."}));
    EXPECT_TRUE(f.port.opened.isEmpty());
}

TEST(UploadSession, SearchOutcomes) {
    // `opened` gives the ports in order of opening. A found device appears twice, once for the
    // search and once for the upload's own connection. An unsupported model or an abort ends the
    // search at the first device, even though the second would have answered.
    const struct {
        const char* what;
        QMap<QString, OpenFailure> refused;
        QMap<QString, QByteArray> idFields; // per device name; missing = silent
        bool abortAtFirstDevice;
        QStringList discovery; // log lines from "Device discovery..." on, <d> = folder
        QStringList opened;
    } cases[] = {
        {"second device answers",
         {},
         {{"ttyUSB1", "00000000ZEL SE"}},
         false,
         {"Device discovery...", "Communication error on <d>/ttyUSB0",
          "Device found connected to <d>/ttyUSB1", "Try to connect to port <d>/ttyUSB1",
          "Connected on <d>/ttyUSB1"},
         {"ttyUSB0", "ttyUSB1", "ttyUSB1"}},
        {"unsupported model ends the search",
         {},
         {{"ttyUSB0", "00000000ZEL XX"}, {"ttyUSB1", "00000000ZEL BT"}},
         false,
         {"Device discovery...", "Device connected but the response is not understood.",
          "Device not found. Please verify the connection cable."},
         {"ttyUSB0"}},
        // The abort ends the wait for the first device's reply: no verdict on that device.
        {"abort during the first identification",
         {},
         {{"ttyUSB1", "00000000ZEL BT"}},
         true,
         {"Device discovery...", "Device discovery cancelled.",
          "Device not found. Please verify the connection cable."},
         {"ttyUSB0"}},
        {"refused devices are named after the search",
         {{"ttyUSB0", OpenFailure::PermissionDenied}, {"ttyUSB1", OpenFailure::NotFound}},
         {},
         false,
         {"Device discovery...", "Device not found. Please verify the connection cable.",
          "The system refused access to <d>/ttyUSB0 (permission denied). On Linux, add your user "
          "to the dialout group (sudo usermod -a -G dialout $USER), then log out and in again."},
         {"ttyUSB0", "ttyUSB1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceFolder devices({"ttyUSB1", "ttyUSB0"});
        Fixture f;
        for (auto it = c.refused.begin(); it != c.refused.end(); ++it)
            f.port.refusedPaths.insert(devices.Path(it.key()), it.value());
        const auto idFields = c.idFields;
        const bool abort = c.abortAtFirstDevice;
        f.port.responder = [&, idFields, abort](const QString& path, const QByteArray& request) {
            if (abort)
                f.session.RequestAbort();
            // The scripts are keyed by device name, the last part of the path, because the
            // temporary folder's path differs from run to run.
            const QString name = path.section('/', -1);
            return idFields.contains(name) ? Instrument(request, idFields[name]) : QByteArray();
        };
        f.settings.deviceFolder = devices.dir.path();
        f.settings.chosenPort = "Autosearch";
        f.page = 1;
        f.Upload();

        QStringList expected;
        for (const QString& line : c.discovery)
            expected.append(QString(line).replace("<d>", devices.dir.path()));
        // Compares just as many lines as the case lists, since after a found device the log goes
        // on with the upload itself.
        EXPECT_EQ(f.recorder.log.mid(2, expected.size()), expected);
        QStringList opened;
        for (const QString& name : c.opened)
            opened.append(devices.Path(name));
        EXPECT_EQ(f.port.opened, opened);
        EXPECT_FALSE(f.port.IsOpen());
        EXPECT_FALSE(f.recorder.abortShown);
        // A port is saved when the search finds a device; a search that ends without one must not
        // store anything.
        const bool found = c.discovery.contains("Device found connected to <d>/ttyUSB1");
        EXPECT_EQ(f.recorder.savedPorts,
                  found ? QStringList{devices.Path("ttyUSB1")} : QStringList{});
    }
}

} // namespace
} // namespace zel
