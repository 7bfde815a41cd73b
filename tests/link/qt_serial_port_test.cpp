#include "instrument_sim.h"
#include "link/commands.h"
#include "link/qt_serial_port.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <thread>

namespace zel {
namespace {

using test::InstrumentConfig;
using test::InstrumentSim;

// The sim answers nothing on its own in these tests: they put bytes on the line by hand.
InstrumentConfig Mute() {
    InstrumentConfig config;
    config.identifyFault = test::Fault::Silent;
    return config;
}

TEST(QtSerialPort, OpensAPseudoTerminalAlthoughItRefusesTheModemLines) {
    InstrumentSim sim(Mute());
    ASSERT_FALSE(sim.DevicePath().isEmpty());
    QtSerialPort port;
    port.Open(sim.DevicePath());
    EXPECT_TRUE(port.IsOpen());
    EXPECT_EQ(port.LastOpenFailure(), OpenFailure::None);
    EXPECT_EQ(port.LastError(), 0);
    port.Close();
    EXPECT_FALSE(port.IsOpen());
    port.Open(sim.DevicePath()); // and again after closing
    EXPECT_TRUE(port.IsOpen());
}

TEST(QtSerialPort, MissingDeviceDoesNotOpen) {
    QtSerialPort port;
    port.Open("/dev/ttyUSB-not-there");
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.LastOpenFailure(), OpenFailure::NotFound);
    EXPECT_NE(port.LastError(), 0);
}

TEST(QtSerialPort, DeviceHeldByAnotherPortIsBusy) {
    InstrumentSim sim(Mute());
    QtSerialPort holder;
    holder.Open(sim.DevicePath());
    ASSERT_TRUE(holder.IsOpen());
    QtSerialPort port;
    port.Open(sim.DevicePath());
    EXPECT_FALSE(port.IsOpen());
    EXPECT_EQ(port.LastOpenFailure(), OpenFailure::Busy);
}

TEST(QtSerialPort, LinesAfterTheTerminatorWaitForTheNextReceive) {
    InstrumentSim sim(Mute());
    QtSerialPort port;
    port.Open(sim.DevicePath());
    ASSERT_TRUE(port.IsOpen());
    sim.SendRaw("$A*41\r\n$B*42\r\n$C");
    EXPECT_EQ(port.RecvLine(2000, ReplyLimit), "$A*41");
    EXPECT_EQ(port.RecvLine(2000, ReplyLimit), "$B*42");
    EXPECT_EQ(port.LastError(), 0);
    EXPECT_EQ(port.RecvLine(100, ReplyLimit), ""); // incomplete: time-out, the characters stay
    EXPECT_EQ(port.LastError(), kPortErrorTimeout);
    sim.SendRaw("*43\r\n");
    EXPECT_EQ(port.RecvLine(2000, ReplyLimit), "$C*43");
    EXPECT_EQ(port.LastError(), 0);
}

TEST(QtSerialPort, PurgeDiscardsWhatArrivedBefore) {
    InstrumentSim sim(Mute());
    QtSerialPort port;
    port.Open(sim.DevicePath());
    sim.SendRaw("$OLD*00\r\n");
    port.RecvLine(50, ReplyLimit); // let it arrive into the port's own store
    sim.SendRaw("$STALE");
    ASSERT_TRUE(sim.WaitForUnread(6, 5000));
    port.Purge();
    sim.SendRaw("$NEW*00\r\n");
    EXPECT_EQ(port.RecvLine(2000, ReplyLimit), "$NEW*00");
}

TEST(QtSerialPort, TimeOutStartsAgainWhenCharactersArrive) {
    // Each character arrives 40 ms after the previous one: the whole line takes far longer than
    // the 150 ms time-out, which only counts silence.
    InstrumentSim sim(Mute());
    QtSerialPort port;
    port.Open(sim.DevicePath());
    ASSERT_TRUE(port.IsOpen());
    const QByteArray line = "$PBRVVID,00000000ZEL BT*00\r\n";
    std::thread slow([&] {
        for (const char c : line) {
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
            sim.SendRaw(QByteArray(1, c));
        }
    });
    EXPECT_EQ(port.RecvLine(150, ReplyLimit), line.chopped(2));
    EXPECT_EQ(port.LastError(), 0);
    slow.join();
}

TEST(QtSerialPort, EveryWriteIsReported) {
    InstrumentSim sim;
    QtSerialPort port;
    int written = 0;
    port.SetWriteHandler([&](const QByteArray& text) {
        ++written;
        EXPECT_EQ(text.size(), 1);
    });
    port.Open(sim.DevicePath());
    EXPECT_TRUE(IdentifyInstrument(port));
    EXPECT_EQ(written, 13);
}

// A device that is not the instrument: the receive gives up on it in bounded time and memory.
TEST(QtSerialPort, ReceiveEndsOnAFloodATrickleAndAStopRequest) {
    const struct {
        const char* what;
        QByteArray sent; // put on the line before the receive
        int silenceMs, limitMs;
        bool stop; // the stop request is already set
        int error;
        QByteArray then, next; // sent afterwards, and what a following receive gives
    } cases[] = {
        {"1024 characters and their end are a line", QByteArray(1024, 'A') + "\r\n", 2000, 2000,
         false, 0, "$OK*00\r\n", "$OK*00"},
        {"1025 without an end are none", QByteArray(1025, 'A'), 2000, 2000, false,
         kPortErrorLineTooLong, "$OK*00\r\n", "$OK*00"},
        {"1024 and a CR wait for the LF", QByteArray(1024, 'A') + "\r", 300, 300, false,
         kPortErrorTimeout, "\n", QByteArray(1024, 'A')},
        {"stop request", "", 10'000, 10'000, true, kPortErrorStopped, "$OK*00\r\n", "$OK*00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentSim sim(Mute());
        QtSerialPort port;
        std::atomic_bool stop = c.stop;
        port.SetStopRequest(&stop);
        port.Open(sim.DevicePath());
        ASSERT_TRUE(port.IsOpen());
        sim.SendRaw(c.sent);
        QElapsedTimer clock;
        clock.start();
        const QByteArray line = port.RecvLine(c.silenceMs, c.limitMs);
        EXPECT_EQ(port.LastError(), c.error);
        EXPECT_EQ(line, c.error == 0 ? c.sent.chopped(2) : QByteArray());
        EXPECT_LT(clock.elapsed(), c.stop ? 1000 : c.limitMs + 1000);
        stop = false;
        sim.SendRaw(c.then);
        EXPECT_EQ(port.RecvLine(2000, 2000), c.next);
    }
}

TEST(QtSerialPort, EndlessDevicesAreGivenUpInTime) {
    const struct {
        const char* what;
        test::Fault fault;
        int error;
        int maxMs;
    } cases[] = {
        // The silence never comes; the line limit ends it at once.
        {"flood", test::Fault::Flood, kPortErrorLineTooLong, 1000},
        // A character every 100 ms restarts the 300 ms silence; the 1.5 s limit ends it.
        {"trickle", test::Fault::Trickle, kPortErrorTimeout, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentSim sim({.identifyFault = c.fault, .trickleMs = 100});
        QtSerialPort port;
        port.Open(sim.DevicePath());
        port.SendString("$PBRVVID*4D\r\n");
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(port.RecvLine(300, 1500), "");
        EXPECT_EQ(port.LastError(), c.error);
        EXPECT_LT(clock.elapsed(), c.maxMs);
        if (c.fault == test::Fault::Trickle) {
            EXPECT_GE(clock.elapsed(), 1500);
        }
    }
}

TEST(QtSerialPort, HangUpFailsTheReceiveAtOnce) {
    InstrumentSim sim(Mute());
    QtSerialPort port;
    port.Open(sim.DevicePath());
    ASSERT_TRUE(port.IsOpen());
    sim.HangUp();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(port.RecvLine(10'000, ReplyLimit), "");
    EXPECT_EQ(port.LastError(), kPortErrorRead);
    // Not the time-out: the line is gone, so waiting for it would only hold the window.
    EXPECT_LT(clock.elapsed(), 5'000);
    port.SendString("x");
    EXPECT_NE(port.LastError(), 0);
    port.Close();
    EXPECT_FALSE(port.IsOpen());
}

TEST(QtSerialPort, OperationsOnAClosedPortFail) {
    QtSerialPort port;
    port.SendString("x");
    EXPECT_EQ(port.LastError(), kPortErrorNotOpen);
    port.Drain();
    EXPECT_EQ(port.LastError(), kPortErrorNotOpen);
    EXPECT_EQ(port.RecvLine(10, ReplyLimit), "");
    EXPECT_EQ(port.LastError(), kPortErrorNotOpen);
}

} // namespace
} // namespace zel
