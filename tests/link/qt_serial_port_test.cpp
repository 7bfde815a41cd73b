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
    EXPECT_EQ(port.RecvLine(2000), "$A*41");
    EXPECT_EQ(port.RecvLine(2000), "$B*42");
    EXPECT_EQ(port.LastError(), 0);
    EXPECT_EQ(port.RecvLine(100), ""); // incomplete: time-out, the characters stay
    EXPECT_EQ(port.LastError(), kPortErrorTimeout);
    sim.SendRaw("*43\r\n");
    EXPECT_EQ(port.RecvLine(2000), "$C*43");
    EXPECT_EQ(port.LastError(), 0);
}

TEST(QtSerialPort, PurgeDiscardsWhatArrivedBefore) {
    InstrumentSim sim(Mute());
    QtSerialPort port;
    port.Open(sim.DevicePath());
    sim.SendRaw("$OLD*00\r\n");
    port.RecvLine(50); // let it arrive into the port's own store
    sim.SendRaw("$STALE");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    port.Purge();
    sim.SendRaw("$NEW*00\r\n");
    EXPECT_EQ(port.RecvLine(2000), "$NEW*00");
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
    EXPECT_EQ(port.RecvLine(150), line.chopped(2));
    EXPECT_EQ(port.LastError(), 0);
    slow.join();
}

TEST(QtSerialPort, EveryWriteAndWaitReportsItsStatus) {
    InstrumentConfig config;
    config.replyDelayMs = 60;
    InstrumentSim sim(config);
    QtSerialPort port;
    int written = 0;
    int waits = 0;
    port.SetStatusHandler([&](PortStatus reason, const QByteArray& value) {
        if (reason == PortStatus::Written) {
            ++written;
            EXPECT_EQ(value.size(), 1);
        } else {
            ++waits;
        }
    });
    port.Open(sim.DevicePath());
    QByteArray model, version, serial, extra;
    bool found = false;
    EXPECT_EQ(IdentifyInstrument(port, model, version, serial, extra, found), ResultOk);
    EXPECT_EQ(written, 13);
    EXPECT_GE(waits, 3); // 60 ms of waiting in slices of at most 10 ms
}

TEST(QtSerialPort, HangUpFailsTheReceiveAtOnce) {
    InstrumentSim sim(Mute());
    QtSerialPort port;
    port.Open(sim.DevicePath());
    ASSERT_TRUE(port.IsOpen());
    sim.HangUp();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(port.RecvLine(10'000), "");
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
    EXPECT_EQ(port.RecvLine(10), "");
    EXPECT_EQ(port.LastError(), kPortErrorNotOpen);
}

} // namespace
} // namespace zel
