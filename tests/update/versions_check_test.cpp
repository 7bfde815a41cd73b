/*
 * Runs whole version checks against a scripted local server and compares the reported lines, the
 * versions read and the file on disk. A check reads its saved copy when constructed, asks the
 * server with HEAD and then GET, saves an acceptable body and ends with Finished; after a failure
 * the earlier copy and its values must still be there. The fixture supplies a temporary folder and
 * Run(), which drives the event loop to the end of a check. Tests that look at a check midway
 * start it themselves.
 */
#include "module_aside.h"
#include "odd_paths.h"
#include "qstring_printer.h"
#include "temp_home.h"
#include "test_http_server.h"
#include "update/versions_check.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zel {
namespace {

using namespace std::chrono_literals;
using test::OkReply;
using test::ScriptedReply;
using test::TestHttpServer;

// These texts are compared whole, so a change of wording in the program, spelling included, has to
// be repeated here.
const QString kSuccessLine = "Versions file successfully update.";
const QString kProblemLine =
    "Problem to update versions info file. To update this file you must be connected to internet.";
const QString kNewProgramLine =
    "New ZelPages version available. Please download it form Brevona web site.";
const QString kUpdatedLine = "ZelPages is updated.";

// The expected lines need a program version of at least 1.2.0 and below 1.3.1: the new file then
// announces a newer program and the old one does not. The firmware numbers differ too, which shows
// whose content was read.
const QByteArray kNewFile = "[Brevona]\nZelFirmware=1.06\nZelPages=1.3.1\n";
const QByteArray kOldFile = "[Brevona]\nZelFirmware=1.05\nZelPages=1.2.0\n";

// A body of exactly size bytes that is still a versions file.
QByteArray VersionsFileOfSize(qsizetype size) {
    // The semicolon turns the padding into a comment line of the INI text, so the versions stay
    // readable at any size. The size must be at least kNewFile.size() + 1; below that the result
    // is longer than asked for.
    QByteArray text = kNewFile + ';';
    text += QByteArray(size - text.size(), 'x');
    return text;
}

// Gives each test a fresh home whose base folder exists but holds no saved copy until WriteCopy()
// or a successful check makes one.
class VersionsCheckTest : public ::testing::Test {
protected:
    VersionsCheckTest() { QDir().mkpath(mBaseFolder); }

    QString CopyPath() const { return mBaseFolder + "/brevona.inf"; }

    void WriteCopy(const QByteArray& text) {
        QFile file(CopyPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QByteArray ReadCopy() const {
        QFile file(CopyPath());
        // The marker tells a missing or unreadable copy from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // Runs one check to its end and keeps what it reported.
    void Run(VersionsCheck& check, const QUrl& url) {
        // Connected before the start so that no text is missed. The list grows over several runs,
        // so a test that loops has to clear it itself.
        QObject::connect(&check, &VersionsCheck::ProgressText,
                         [this](const QString& text) { mProgress << text; });
        QSignalSpy finished(&check, &VersionsCheck::Finished);
        ASSERT_TRUE(check.CheckVersions(url));
        EXPECT_TRUE(check.IsRunning());
        // wait() notices only signals emitted while it waits, so this also requires that Finished
        // does not come from inside CheckVersions().
        ASSERT_TRUE(finished.wait(10000));
        mLines = finished.at(0).at(0).toStringList();
    }

    // Must stay above mBaseFolder, whose initialiser asks it for the path.
    test::TempHome mHome;
    QString mBaseFolder = mHome.Path() + "/Documents/Brevona";
    QStringList mLines;
    QStringList mProgress;
};

TEST_F(VersionsCheckTest, NewFileIsSavedAndBothLinesLogged) {
    WriteCopy(kOldFile);
    // The script ignores the method: HEAD and GET get the same reply, and the server drops the
    // body for HEAD.
    TestHttpServer server([](const QByteArray&, const QByteArray&) { return OkReply(kNewFile); });
    VersionsCheck check(mBaseFolder);
    EXPECT_EQ(check.FirmwareVersion(), "1.05"); // the earlier copy until the check ends

    Run(check, server.Url());

    // The second line follows from ZelPages=1.3.1 in the downloaded file.
    EXPECT_EQ(mLines, QStringList({kSuccessLine, kNewProgramLine}));
    EXPECT_EQ(check.FirmwareVersion(), "1.06");
    EXPECT_EQ(check.NewestProgramVersion(), "1.3.1");
    EXPECT_EQ(ReadCopy(), kNewFile);
    EXPECT_EQ(server.Requests(), QStringList({"HEAD /brevona.inf", "GET /brevona.inf"}));
    ASSERT_FALSE(mProgress.isEmpty());
    EXPECT_TRUE(mProgress.contains("Download in progress 100%"))
        << mProgress.join('|').toStdString();
    EXPECT_EQ(mProgress.last(), ""); // emptied once saved
}

TEST_F(VersionsCheckTest, FileWithoutAnnouncedSizeArrivesWithoutPercentage) {
    TestHttpServer server([](const QByteArray&, const QByteArray&) {
        return OkReply(kNewFile, /*lengthHeader=*/"");
    });
    VersionsCheck check(mBaseFolder);
    Run(check, server.Url());

    EXPECT_EQ(mLines.value(0), kSuccessLine);
    EXPECT_EQ(ReadCopy(), kNewFile);
    // The single text is the empty one that clears the progress line after saving; without a size
    // there is no percentage to show before it.
    EXPECT_EQ(mProgress, QStringList({""}));
}

TEST_F(VersionsCheckTest, LowerCaseSizeHeaderDrivesThePercentage) {
    WriteCopy(kOldFile);
    // 2048 bytes with a stop after 1024 make the held state exactly 50%.
    const QByteArray body = VersionsFileOfSize(2048);
    TestHttpServer server([&](const QByteArray&, const QByteArray&) {
        ScriptedReply reply = OkReply(body, "content-length");
        reply.stopAfter = 1024; // hold the second half until released
        return reply;
    });
    VersionsCheck check(mBaseFolder);
    // Run() would wait for the end, which cannot come before the held half is released, so the
    // steps are done by hand here.
    QObject::connect(&check, &VersionsCheck::ProgressText,
                     [this](const QString& text) { mProgress << text; });
    QSignalSpy finished(&check, &VersionsCheck::Finished);
    ASSERT_TRUE(check.CheckVersions(server.Url()));

    EXPECT_TRUE(QTest::qWaitFor([&] { return mProgress.contains("Download in progress 50%"); }))
        << mProgress.join('|').toStdString();
    // With half of the body still to come, neither the version in use nor the file on disk may
    // have changed.
    EXPECT_TRUE(check.IsRunning());
    EXPECT_EQ(check.FirmwareVersion(), "1.05");
    EXPECT_EQ(ReadCopy(), kOldFile);

    server.ReleaseHeld();
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.at(0).at(0).toStringList().value(0), kSuccessLine);
    EXPECT_EQ(ReadCopy(), body);
    EXPECT_EQ(check.FirmwareVersion(), "1.06");
    EXPECT_EQ(mProgress.last(), "");
}

TEST_F(VersionsCheckTest, RefusedAnswersKeepTheEarlierCopy) {
    struct Case {
        const char* name;
        ScriptedReply reply;
        QString why; // the line after the problem line, "" for none
    };
    ScriptedReply notFound = OkReply("<html>gone</html>");
    notFound.statusLine = "HTTP/1.1 404 Not Found";
    // This body is a readable versions file, so accepting it despite the status would show up as
    // firmware 9.99.
    ScriptedReply moved = OkReply("[Brevona]\nZelFirmware=9.99\n");
    moved.statusLine = "HTTP/1.1 302 Found";
    moved.headerLines << "Location: /moved.inf";
    // The content is good here as well; the status line alone must lead to the refusal.
    ScriptedReply serverError = OkReply(kNewFile);
    serverError.statusLine = "HTTP/1.1 500 Internal Server Error";
    ScriptedReply cutOff = OkReply(kNewFile); // the connection ends halfway through the body
    // Sends 21 of the 42 announced bytes, which ends the text right after the word ZelFirmware.
    cutOff.stopAfter = kNewFile.size() / 2;
    cutOff.closeAtStop = true;
    // One byte above the limit of 65536; the test of the exact limit covers the other side.
    ScriptedReply tooLarge = OkReply(VersionsFileOfSize(64 * 1024 + 1));
    const Case cases[] = {
        {"404", notFound, ""},
        {"302", moved, ""},
        {"500", serverError, ""},
        {"cut off", cutOff, ""},
        // The progress line stands at 100% here, so the log says why.
        {"64 KiB + 1", tooLarge, "The versions file is larger than 65536 bytes and was refused."}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, so that a copy wrongly replaced in one case cannot affect
        // the next.
        WriteCopy(kOldFile);
        mProgress.clear();
        TestHttpServer server([&](const QByteArray&, const QByteArray&) { return c.reply; });
        VersionsCheck check(mBaseFolder);
        Run(check, server.Url());

        // kUpdatedLine also shows that a refused body was not evaluated: the 1.3.1 in the 500 and
        // oversized replies would have given kNewProgramLine.
        QStringList expected = {kProblemLine, kUpdatedLine};
        // The reason stands between the problem line and the line about the program.
        if (!c.why.isEmpty())
            expected.insert(1, c.why);
        EXPECT_EQ(mLines, expected);
        EXPECT_EQ(ReadCopy(), kOldFile);
        EXPECT_EQ(check.FirmwareVersion(), "1.05");
        EXPECT_FALSE(mProgress.contains("")) << "the progress line is not emptied on failure";
        // Redirects are not followed.
        EXPECT_EQ(server.Requests(), QStringList({"HEAD /brevona.inf", "GET /brevona.inf"}));
    }
}

TEST_F(VersionsCheckTest, BodyOfExactlyTheLimitIsAccepted) {
    // 65536 bytes, the largest body that is still taken.
    const QByteArray body = VersionsFileOfSize(64 * 1024);
    TestHttpServer server([&](const QByteArray&, const QByteArray&) { return OkReply(body); });
    VersionsCheck check(mBaseFolder);
    Run(check, server.Url());

    EXPECT_EQ(mLines.value(0), kSuccessLine);
    EXPECT_EQ(ReadCopy(), body);
}

TEST_F(VersionsCheckTest, SavedCopyIsReadOnlyWhenItIsAFileWithinTheLimit) {
    // The sizes differ by one byte around the limit. The unreadable cases must give an empty
    // version, not an error or a hang.
    const struct {
        const char* what;
        std::function<void()> make; // puts something at the copy's path
        QString firmware;
    } cases[] = {
        {"the largest copy", [this] { WriteCopy(VersionsFileOfSize(64 * 1024)); }, "1.06"},
        {"one byte more", [this] { WriteCopy(VersionsFileOfSize(64 * 1024 + 1)); }, ""},
        // Would wait for a writer forever if it were opened for reading.
        {"a named pipe",
         [this] { ASSERT_EQ(mkfifo(QFile::encodeName(CopyPath()).constData(), 0600), 0); }, ""},
        {"a folder", [this] { QDir().mkpath(CopyPath()); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left. remove() deletes a file or pipe and rmdir() an empty
        // folder; the call that does not fit simply fails.
        QFile::remove(CopyPath());
        QDir().rmdir(CopyPath());
        c.make();
        // Constructing the object is enough, as the saved copy is read without starting a check.
        const VersionsCheck check(mBaseFolder);
        EXPECT_EQ(check.FirmwareVersion(), c.firmware);
    }
}

TEST_F(VersionsCheckTest, SilentServerTimesOutWhileTheEventLoopRuns) {
    WriteCopy(kOldFile);
    TestHttpServer server([](const QByteArray&, const QByteArray&) {
        ScriptedReply reply;
        reply.silent = true;
        return reply;
    });
    // A short time-out keeps the test quick; the wait of ten seconds below is only an upper bound.
    VersionsCheck check(mBaseFolder, 300ms);
    QSignalSpy finished(&check, &VersionsCheck::Finished);
    // A 10 ms timer fires about 30 times in 300 ms. Asking for 5 leaves room for a slow machine,
    // while a blocking download would leave it near zero.
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);

    ASSERT_TRUE(check.CheckVersions(server.Url()));
    EXPECT_EQ(finished.count(), 0); // returned at once, without an answer
    ASSERT_TRUE(finished.wait(10000));

    EXPECT_GE(ticks, 5) << "the event loop was held up during the download";
    EXPECT_EQ(finished.at(0).at(0).toStringList(), QStringList({kProblemLine, kUpdatedLine}));
    EXPECT_EQ(check.FirmwareVersion(), "1.05");
    // The unanswered HEAD ends the check, so no GET follows and the time-out is not spent twice.
    EXPECT_EQ(server.Requests(), QStringList({"HEAD /brevona.inf"}));
}

TEST_F(VersionsCheckTest, NoServerAndNoCopyLeavesBothValuesEmpty) {
    VersionsCheck check(mBaseFolder);
    Run(check, test::UnusedLocalUrl());

    // Without any copy there is no program version to compare, and an empty one does not count as
    // newer.
    EXPECT_EQ(mLines, QStringList({kProblemLine, kUpdatedLine}));
    EXPECT_EQ(check.FirmwareVersion(), "");
    EXPECT_EQ(check.NewestProgramVersion(), "");
    // A failed check must not leave an empty or partial file behind.
    EXPECT_FALSE(QFile::exists(CopyPath()));
}

TEST_F(VersionsCheckTest, UnusableAddressIsAFailedDownload) {
    VersionsCheck check(mBaseFolder);
    // Run() asserts that the start succeeds even for an empty address, so the failure has to
    // arrive through Finished like a network error.
    Run(check, QUrl());
    EXPECT_EQ(mLines, QStringList({kProblemLine, kUpdatedLine}));
}

// The network client runs in a helper program started at the first request: without it, or with
// a file that is no program in its place, the download fails as any other and the saved copy is
// read.
TEST_F(VersionsCheckTest, AMissingOrBrokenFetchHelperIsAFailedDownload) {
    // This server would give a good answer, so the failure can only come from the helper. The
    // empty request list at the end confirms that it was never contacted.
    TestHttpServer server([](const QByteArray&, const QByteArray&) { return OkReply(kNewFile); });
    for (const bool broken : {false, true}) {
        // Made before the check and destroyed after it, so the redirected lookup holds for the
        // check's whole life. Each round uses its own folder, which keeps the junk file out of the
        // missing case.
        const test::ModuleAside aside(mHome.Path() + (broken ? "/broken" : "/missing"),
                                      "zelpages-fetch", broken);
        WriteCopy(kOldFile);
        VersionsCheck check(mBaseFolder);
        Run(check, server.Url());
        EXPECT_EQ(mLines, QStringList({kProblemLine, kUpdatedLine})) << broken;
        EXPECT_EQ(check.FirmwareVersion(), "1.05") << broken;
        EXPECT_EQ(ReadCopy(), kOldFile) << broken;
    }
    EXPECT_TRUE(server.Requests().isEmpty());
}

TEST_F(VersionsCheckTest, FileThatCannotBeSavedIsAFailedDownload) {
    TestHttpServer server([](const QByteArray&, const QByteArray&) { return OkReply(kNewFile); });
    // This folder is never created: the download itself succeeds and only the saving fails.
    VersionsCheck check(mBaseFolder + "/missing");
    Run(check, server.Url());

    // Stops the test here on a wrong count, because the lines are then read by index.
    ASSERT_EQ(mLines.size(), 3);
    EXPECT_EQ(mLines[0], kProblemLine);
    // Only the start is compared; what follows the colon is left open.
    EXPECT_TRUE(
        mLines[1].startsWith("Unable to write \"" + mBaseFolder + "/missing/brevona.inf\": "))
        << mLines[1].toStdString();
    EXPECT_EQ(mLines[2], kUpdatedLine);
    // The body with 1.06 did arrive, but its values are not taken over when it could not be saved.
    EXPECT_EQ(check.FirmwareVersion(), "");
}

TEST_F(VersionsCheckTest, ACopyPathThatIsNotARegularFileIsLeftAloneAndSaidSo) {
    TestHttpServer server([](const QByteArray&, const QByteArray&) { return OkReply(kNewFile); });
    const QString elsewhere = mHome.Path() + "/elsewhere";
    // Making a device node needs root. Otherwise a pipe takes its place as the link's target, and
    // the expected text names whichever was made.
    const bool devices = test::MakeNullDevice(elsewhere);
    if (!devices) {
        std::printf("[ SKIPPED  ] device nodes: only root may make them here; a pipe instead\n");
        ASSERT_TRUE(test::MakeNamedPipe(elsewhere));
    }
    // The last case links the copy's name to itself: the relative target "brevona.inf" is looked
    // up in the link's own folder.
    const struct {
        const char* what;
        std::function<void()> make;
        QString detail;
    } cases[] = {
        {"a link to a device", [&] { test::MakeLink(elsewhere, CopyPath()); },
         QString("(it links to a %1, \"%2\")").arg(devices ? "device" : "named pipe", elsewhere)},
        {"a named pipe", [&] { test::MakeNamedPipe(CopyPath()); }, "(it is a named pipe)"},
        {"a loop of links", [&] { test::MakeLink("brevona.inf", CopyPath()); },
         "(its links go round in a loop)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the link itself and not what it points to, so the node elsewhere serves every
        // case.
        QFile::remove(CopyPath());
        c.make();
        // Both ends are recorded, since a write through the link would change the target while the
        // link looked the same.
        const QString before = test::DescribeNode(CopyPath());
        const QString target = test::DescribeNode(elsewhere);
        VersionsCheck check(mBaseFolder);
        Run(check, server.Url());
        EXPECT_EQ(mLines, QStringList({kProblemLine,
                                       '"' + CopyPath() + "\" is not a regular file " + c.detail,
                                       kUpdatedLine}));
        EXPECT_EQ(test::DescribeNode(CopyPath()), before);
        EXPECT_EQ(test::DescribeNode(elsewhere), target);
    }
}

TEST_F(VersionsCheckTest, SecondStartWhileRunningIsRefused) {
    TestHttpServer server([](const QByteArray&, const QByteArray&) { return OkReply(kNewFile); });
    VersionsCheck check(mBaseFolder);
    QSignalSpy finished(&check, &VersionsCheck::Finished);
    ASSERT_TRUE(check.CheckVersions(server.Url()));
    // The refusal is given by the return value alone; the running check goes on undisturbed.
    EXPECT_FALSE(check.CheckVersions(server.Url()));
    ASSERT_TRUE(finished.wait(10000));
    // Leaves time for a second Finished, which would mean that the refused start had run after
    // all.
    QTest::qWait(50);
    EXPECT_EQ(finished.count(), 1);
    // One HEAD and one GET, both from the first start.
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(VersionsCheckTest, DestroyedWhileRunningReportsNothing) {
    TestHttpServer server([](const QByteArray&, const QByteArray&) {
        ScriptedReply reply;
        reply.silent = true;
        return reply;
    });
    auto check = std::make_unique<VersionsCheck>(mBaseFolder);
    int reports = 0;
    QObject::connect(check.get(), &VersionsCheck::Finished, [&] { ++reports; });
    check->CheckVersions(server.Url());
    // Waits until the request has reached the silent server, so that the object is destroyed with
    // an answer outstanding and not before anything was sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.Requests().isEmpty(); }));
    check.reset();
    // Runs the event loop once more, so that a report queued during destruction would still be
    // counted.
    QTest::qWait(50);
    EXPECT_EQ(reports, 0);
}

} // namespace
} // namespace zel
