// The link worker on its own thread against instruments on pseudo-terminals: page sets in one
// connection, abort and failure in the middle of a set, and a damaged page refused up front.
#include "instrument_sim.h"
#include "link/link_worker.h"
#include "link/qt_serial_port.h"
#include "model/page_image.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::Fault;
using test::InstrumentConfig;
using test::InstrumentSim;

// 37 sentences of 110 bytes and one of 42 make up the 4112 bytes of a block.
constexpr int kChunks = 38; // memory-write sentences of one page block

// A sound page block whose image differs with `seed`.
QByteArray PageBlock(int seed) {
    // The image is followed by its digest, which the worker checks before it connects. Changing an
    // image byte without renewing the digest gets the page refused, as
    // DamagedPageIsNamedAndNothingIsSent relies on.
    QByteArray image(4096, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * (seed + 3)) ^ (i >> 7) ^ seed);
    return image + PageDigest(image);
}

// Pages 1, 4 and 9 of the instrument (page IDs 201, 209, 206).
QList<PageWrite> SetOfThree() {
    // Deliberately not in page order, so that the tests can see the worker sort them. The
    // damaged-page test also relies on page 4 being at index 2.
    return {{9, "compass.dat", PageBlock(9)},
            {1, "thermal.dat", PageBlock(1)},
            {4, "glide.dat", PageBlock(4)}};
}

// Everything the worker told the window thread, recorded in that thread.
struct WorkerRun {
    // The worker object is the context of each connection, so signals emitted on the link's thread
    // are queued and the lambdas run in the window thread. The recorded fields therefore need no
    // lock, but they change only while that thread runs its events or calls the worker.
    explicit WorkerRun(LinkWorker& worker) {
        QObject::connect(&worker, &LinkWorker::LogAppended, &worker, [this](const QString& line) {
            EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
            log.append(line);
        });
        QObject::connect(&worker, &LinkWorker::LogCleared, &worker, [this] { log.clear(); });
        QObject::connect(&worker, &LinkWorker::ProgressChanged, &worker,
                         [this](int value) { progress.append(value); });
        QObject::connect(&worker, &LinkWorker::ProgressRangeChanged, &worker,
                         [this](int maximum) { range = maximum; });
        QObject::connect(&worker, &LinkWorker::ConnectionActiveChanged, &worker,
                         [this](bool active) { activeChanges.append(active); });
        QObject::connect(&worker, &LinkWorker::BusyChanged, &worker,
                         [this](bool busy) { busyChanges.append(busy); });
        QObject::connect(&worker, &LinkWorker::Finished, &worker, [this](const UploadReport& r) {
            report = r;
            finished = true;
        });
    }

    // Runs the window thread's events until the worker reports the end.
    bool Wait(int timeoutMs = 30000) {
        // finished is never reset, so one WorkerRun can wait for one job; a second job needs a
        // recorder of its own.
        return QTest::qWaitFor([this] { return finished; }, timeoutMs);
    }

    // Holds the lines since the last LogCleared, not necessarily all that were ever sent.
    QStringList log;
    QList<int> progress;
    // The latest maximum of the progress bar; earlier ones are overwritten.
    int range = 0;
    QList<bool> activeChanges;
    QList<bool> busyChanges;
    UploadReport report;
    bool finished = false;
};

LinkJob SetJob(const QString& port, QList<PageWrite> pages) {
    LinkJob job;
    job.chosenPort = port;
    // Equal to the version the simulator reports by default.
    job.newestFirmware = "1.05";
    job.timings = {300, 10};
    // Makes the worker log the set and its closing "Pages written" line; a single-page job turns
    // this off.
    job.asSet = true;
    job.pages = std::move(pages);
    return job;
}

TEST(LinkWorker, SetOfThreeInOneConnection) {
    InstrumentSim sim;
    ASSERT_FALSE(sim.DevicePath().isEmpty());
    // The serial port is made on the worker's thread, never on the window's.
    QThread* portThread = nullptr;
    LinkWorker worker([&portThread]() -> std::unique_ptr<SerialPort> {
        portThread = QThread::currentThread();
        return std::make_unique<QtSerialPort>();
    });
    // Read straight after construction without any waiting, so the test also requires that the
    // constructor returns only after the factory has run.
    ASSERT_NE(portThread, nullptr);
    EXPECT_NE(portThread, QThread::currentThread());
    WorkerRun run(worker);
    ASSERT_TRUE(worker.Start(SetJob(sim.DevicePath(), SetOfThree())));
    EXPECT_TRUE(worker.IsBusy());
    // No events have been run since Start, so the signal must have been emitted directly in this
    // thread and not queued.
    EXPECT_EQ(run.busyChanges, QList<bool>{true}) << "said inside Start";
    EXPECT_FALSE(worker.Start(SetJob(sim.DevicePath(), SetOfThree()))) << "one at a time";
    ASSERT_TRUE(run.Wait());
    EXPECT_FALSE(worker.IsBusy());
    // The refused second Start must not add a change of its own.
    EXPECT_EQ(run.busyChanges, (QList<bool>{true, false}));

    EXPECT_EQ(sim.Memory(201), PageBlock(1));
    EXPECT_EQ(sim.Memory(209), PageBlock(4));
    EXPECT_EQ(sim.Memory(206), PageBlock(9));
    const QList<QByteArray> requests = sim.Requests();
    EXPECT_EQ(requests.count("$PBRVVID*4D"), 1) << "identified once";
    // One identification and 38 sentences for each of three pages make 115 requests. The first
    // sentences of the pages are therefore at index 1, 39 and 77.
    EXPECT_EQ(requests.size(), 1 + 3 * kChunks);
    // Destination order, whatever the order given.
    EXPECT_TRUE(requests[1].startsWith("$PBRVWMM,1,201,0,110,"));
    EXPECT_TRUE(requests[1 + kChunks].startsWith("$PBRVWMM,1,209,0,110,"));
    EXPECT_TRUE(requests[1 + 2 * kChunks].startsWith("$PBRVWMM,1,206,0,110,"));

    const QString path = sim.DevicePath();
    // The wide gap after ZEL BT is the model's padding: 7 blanks to fill 13 characters, then the
    // separating one.
    EXPECT_EQ(run.log,
              (QStringList{"Selected com port: " + path, "Selected page set: pages 1, 4, 9",
                           "Try to connect to port " + path, "Connected on " + path,
                           "Model found: ZEL BT        Serial number: 4242 Version: 1.05",
                           "PLEASE WAIT. Do not disconnect the device.", " ",
                           "Writing page: Page 1 Tarvex flight thermal (thermal.dat)",
                           "Writing page: Page 4 Tarvex start glide (glide.dat)",
                           "Writing page: Page 9 Compass (compass.dat)", "Page upload finished.",
                           "Pages written: 1, 4, 9."}));
    EXPECT_EQ(run.report.outcome, UploadOutcome::Finished);
    EXPECT_EQ(run.report.written, (QList<int>{1, 4, 9}));

    // Progress over the whole set: it climbs to every character of the three writes, throttled
    // to far fewer updates than characters, and the bar is back at 0 at the end.
    EXPECT_EQ(run.range, 3 * 9313);
    ASSERT_FALSE(run.progress.isEmpty());
    // The last entry is the return to 0 and would break the order, so it is left out here and
    // checked on its own below.
    EXPECT_TRUE(std::is_sorted(run.progress.begin(), run.progress.end() - 1));
    EXPECT_EQ(run.progress[run.progress.size() - 2], 3 * 9313);
    EXPECT_EQ(run.progress.last(), 0);
    EXPECT_LT(run.progress.size(), 200);
    EXPECT_EQ(run.activeChanges, (QList<bool>{true, false}));
}

TEST(LinkWorker, AbortDuringTheSecondPage) {
    // 3 ms per reply stretches a page to at least 38 * 3 = 114 ms, which gives the queued progress
    // signal time to reach this thread before the second page is through.
    InstrumentSim sim({.replyDelayMs = 3});
    LinkWorker worker;
    WorkerRun run(worker);
    bool clicked = false;
    QObject::connect(&worker, &LinkWorker::ProgressChanged, &worker, [&](int value) {
        // Page 1 takes 9313 characters, so this fires more than 1000 characters into the second
        // page, after at least four complete sentences of it. The connection outlives the first
        // run; without clicked it would abort the second set as well.
        if (value > 9313 + 1000 && !clicked) {
            clicked = true;
            worker.RequestAbort();
        }
    });
    ASSERT_TRUE(worker.Start(SetJob(sim.DevicePath(), SetOfThree())));
    ASSERT_TRUE(run.Wait());

    EXPECT_EQ(run.report.outcome, UploadOutcome::Aborted);
    EXPECT_EQ(sim.Memory(201), PageBlock(1));
    const QByteArray second = sim.Memory(209);
    EXPECT_GT(second.size(), 0);
    EXPECT_LT(second.size(), PageBlock(4).size());
    // What arrived is an unbroken beginning of the block, as chunks go out in address order and
    // the abort falls between two of them.
    EXPECT_EQ(second, PageBlock(4).left(second.size()));
    EXPECT_TRUE(sim.Memory(206).isEmpty());
    EXPECT_EQ(run.log.mid(run.log.size() - 2),
              (QStringList{"Operation aborted...", "Pages written: 1. Aborted: 4. Not tried: 9."}));

    // The request ended with its connection: the next set runs whole.
    WorkerRun again(worker);
    // The first recorder is still connected and records this run too, so everything expected of
    // run has to be checked before this point.
    ASSERT_TRUE(worker.Start(SetJob(sim.DevicePath(), SetOfThree())));
    ASSERT_TRUE(again.Wait());
    EXPECT_EQ(again.report.outcome, UploadOutcome::Finished);
    // The half-written page is now complete, because the second set starts each page at address 0
    // again.
    EXPECT_EQ(sim.Memory(209), PageBlock(4));
}

TEST(LinkWorker, FailureDuringTheSecondPageLeavesTheThirdUntried) {
    // Write 38 + 5 = 43 is the fifth sentence of the second page, so the first page is already
    // complete when the bad replies begin.
    InstrumentSim sim({.writeFault = Fault::Corrupt, .writeFaultFrom = kChunks + 5});
    LinkWorker worker;
    WorkerRun run(worker);
    ASSERT_TRUE(worker.Start(SetJob(sim.DevicePath(), SetOfThree())));
    ASSERT_TRUE(run.Wait());

    EXPECT_EQ(run.report.outcome, UploadOutcome::Failed);
    EXPECT_EQ(run.report.written, QList<int>{1});
    EXPECT_EQ(run.report.failed, 4);
    EXPECT_EQ(run.report.notTried, QList<int>{9});
    // The count stops at the failing sentence: it is not repeated and the third page is not begun.
    EXPECT_EQ(sim.MemoryWrites(), kChunks + 5);
    EXPECT_TRUE(sim.Memory(206).isEmpty());
    EXPECT_EQ(
        run.log.mid(run.log.size() - 3),
        (QStringList{"Writing page: Page 4 Tarvex start glide (glide.dat)",
                     "Failed to write device...", "Pages written: 1. Failed: 4. Not tried: 9."}));
    EXPECT_EQ(run.activeChanges, (QList<bool>{true, false}));
}

TEST(LinkWorker, DamagedPageIsNamedAndNothingIsSent) {
    InstrumentSim sim;
    QList<PageWrite> pages = SetOfThree();
    // Flips the lowest bit of one image byte and leaves the digest as it was, so the two no longer
    // match.
    pages[2].block[100] = char(pages[2].block[100] ^ 1); // glide.dat, for page 4
    LinkWorker worker;
    WorkerRun run(worker);
    ASSERT_TRUE(worker.Start(SetJob(sim.DevicePath(), pages)));
    ASSERT_TRUE(run.Wait());

    EXPECT_EQ(run.report.outcome, UploadOutcome::Refused);
    // Pages 1 and 9 are intact but stay unsent too, since the whole set is checked before the port
    // is opened.
    EXPECT_EQ(run.log,
              (QStringList{"Selected com port: " + sim.DevicePath(),
                           "Error on page file load. Page file corrupted: glide.dat (Page 4 "
                           "Tarvex start glide). Nothing was sent.",
                           "Pages written: none. Not tried: 1, 4, 9."}));
    EXPECT_TRUE(run.activeChanges.isEmpty()) << "the port was never opened";
    EXPECT_TRUE(sim.Requests().isEmpty());
}

TEST(LinkWorker, SinglePageKeepsTheStartLogAndEndsWhileAWindowIsBusy) {
    InstrumentSim sim;
    LinkWorker worker;
    WorkerRun run(worker);
    LinkJob job = SetJob(sim.DevicePath(), {{4, "glide.dat", PageBlock(4)}});
    job.asSet = false;
    ASSERT_TRUE(worker.Start(job));
    // The window thread is held up, as by a modal box that ignores the queued signals: the
    // transfer does not wait for it.
    QElapsedTimer clock;
    clock.start();
    // Sleeping here runs no events, so the worker's signals pile up while the instrument's counter
    // is read directly from its own thread's records.
    while (sim.MemoryWrites() < kChunks && !clock.hasExpired(20000))
        QThread::msleep(5);
    // The simulator counts a write and stores its bytes under one lock, so once the count has
    // reached 38 the last chunk is in memory as well.
    EXPECT_EQ(sim.Memory(209), PageBlock(4));
    ASSERT_TRUE(run.Wait());
    EXPECT_EQ(run.report.outcome, UploadOutcome::Finished);
    EXPECT_EQ(run.report.written, QList<int>{4});
    EXPECT_EQ(run.log.mid(1, 1), QStringList{"Selected page: Page 4 Tarvex start glide"});
    // A single page ends without the "Pages written" line of a set.
    EXPECT_EQ(run.log.mid(run.log.size() - 2), (QStringList{" ", "Page upload finished."}));
    // 13 characters of identification and 9313 of memory writes.
    EXPECT_EQ(run.range, 9326);
}

// What closing the window does: the worker goes while the instrument keeps the link waiting.
TEST(LinkWorker, DestroyedDuringTheIdentificationEndsWithinASecond) {
    // A character every 50 ms and never a line end, so the worker keeps receiving but never gets a
    // complete reply.
    InstrumentSim sim({.identifyFault = test::Fault::Trickle, .trickleMs = 50});
    auto worker = std::make_unique<LinkWorker>();
    LinkJob job = SetJob(sim.DevicePath(), {{4, "glide.dat", PageBlock(4)}});
    // The waits are far longer than the second allowed below, so running into a time-out could not
    // make the test pass.
    job.timings = {60'000, 10, 60'000};
    ASSERT_TRUE(worker->Start(job));
    // Makes sure the worker is already waiting for the identification reply when it is destroyed,
    // and not still opening the port.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sim.Requests().isEmpty(); }, 20'000));
    QElapsedTimer clock;
    clock.start();
    // The destructor runs here, so the clock measures how long it takes to end the link's thread.
    worker.reset();
    EXPECT_LT(clock.elapsed(), 1000);
}

} // namespace
} // namespace zel
