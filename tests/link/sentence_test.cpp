/*
 * Checks the helpers around the serial link that need no open port: framing and checksums, field
 * splitting, hex conversion, model and firmware checks, the page table and the search for device
 * files. Where many inputs matter they stand in a table, and a loop prints the input that failed.
 * The device search runs in a temporary folder built by each test, so adapters plugged into the
 * machine do not change the result.
 */
#include "link/destination_pages.h"
#include "link/instrument_identity.h"
#include "link/port_discovery.h"
#include "link/sentence.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zel {
namespace {

// The checksum is the XOR of the body's bytes, written as two upper-case hex digits. For "abc", 61
// ^ 62 gives 03, and 03 ^ 63 gives 60; the "$" and "*" of the frame are not counted.
TEST(Sentence, FramesRequestsWithTheirChecksum) {
    EXPECT_EQ(Checksum("PBRVVID"), "4D");
    EXPECT_EQ(AddFrame("PBRVVID"), "$PBRVVID*4D");
    EXPECT_EQ(Checksum("abc"), "60");
    EXPECT_EQ(Checksum(""), "00");
    EXPECT_EQ(Checksum(QByteArray("\x0A\x01", 2)), "0B"); // single digits get their leading zero
}

// Positions start at 1 so that 0 can mean "not found". The last star in "a*b*c" has index 3 and
// gives 4; an empty search text counts as not found.
TEST(Sentence, LastPosIsOneBasedAndZeroWhenAbsent) {
    EXPECT_EQ(LastPos("*", "a*b*c"), 4);
    EXPECT_EQ(LastPos("*", "abc"), 0);
    EXPECT_EQ(LastPos("b*", "a*b*c"), 3);
    EXPECT_EQ(LastPos("", "abc"), 0);
}

TEST(Sentence, StripFrameKeepsTheBodyBetweenStartMarkAndLastStar) {
    const struct {
        QByteArray line;
        QByteArray body;
    } cases[] = {
        {"$PBRVVID*4D", "PBRVVID"},
        {"noise$A,B*12", "A,B"}, // noise before the start mark
        {"!A,B*12", "A,B"},      // "!" stands for "$"
        {"x!y$A*1", "A"},        // "$" wins over an earlier "!"
        {"$A*B*C7", "A*B"},      // cut at the last star only
        {"$A,B", "A,B"},         // no star: everything after the mark
        {"A,B*00", "A,B"},       // no mark: nothing removed in front
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StripFrame(c.line), c.body) << c.line.constData();
}

TEST(Sentence, ChecksumTestOfReplies) {
    // The XOR of this body is 0C, so the lower-case case below really differs by ending in 0c. A
    // body whose checksum had decimal digits only would make that case identical to the valid
    // line.
    const QByteArray good = AddFrame("PBRVVID,12345678ZEL BT,1.05,42,0");
    const QByteArray digits = good.right(2);
    ASSERT_NE(digits.toLower(), digits) << "the case below needs a letter among the digits";
    const struct {
        QByteArray line;
        bool valid;
    } cases[] = {
        {good, true},
        {"#!?" + good, true},                        // noise before "$"
        {'!' + good.mid(1), true},                   // "!" instead of "$"
        {good + "junk", true},                       // characters after the two digits
        {good.left(good.size() - 3), false},         // no star, no checksum
        {good.chopped(2) + digits.toLower(), false}, // lower-case digits
        {good.chopped(1), false},                    // one digit only
        {"", false},
        {"$*00", true}, // empty body, checksum 00
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChecksumOk(c.line), c.valid) << c.line.constData();
}

TEST(Sentence, SplitFieldsKeepsEmptyFields) {
    EXPECT_EQ(SplitFields("$PBRVVID,a,,c*00"), (QList<QByteArray>{"PBRVVID", "a", "", "c"}));
    EXPECT_EQ(SplitFields("$PBRVVID*4D"), (QList<QByteArray>{"PBRVVID"}));
    // Even an empty line yields one field, an empty one, not an empty list.
    EXPECT_EQ(SplitFields(""), (QList<QByteArray>{""}));
}

TEST(Sentence, StreamToHexReadsTheWholeStreamFromTheStart) {
    // The length is given because the first byte is zero; read as a C string, the data would be
    // empty.
    QByteArray bytes("\x00\xFF\x10", 3);
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    stream.seek(2); // a stream left in the middle is still read from position 0
    EXPECT_EQ(StreamToHex(stream), "00FF10");
    EXPECT_TRUE(stream.atEnd());

    QByteArray none;
    QBuffer empty(&none);
    empty.open(QIODevice::ReadOnly);
    EXPECT_EQ(StreamToHex(empty), "");
}

// Padding is part of the name: six characters and seven spaces make 13. The same name with no
// padding, or with one space more, is refused.
TEST(InstrumentIdentity, KnownModelsAreExactThirteenCharacterTexts) {
    EXPECT_TRUE(IsKnownModel("ZEL BT       "));
    EXPECT_TRUE(IsKnownModel("ZEL SE       "));
    EXPECT_FALSE(IsKnownModel("ZEL BT"));
    EXPECT_FALSE(IsKnownModel("ZEL BT        "));
    EXPECT_FALSE(IsKnownModel("zel bt       "));
    EXPECT_FALSE(IsKnownModel("ZEL XX       "));
}

// Only the instrument's text is cut to four characters; the newest version is compared whole. An
// empty newest version gives no notice, while an empty instrument version counts as older.
TEST(InstrumentIdentity, FirmwareNoticeComparesTheFirstFourCharacters) {
    const struct {
        QByteArray instrument;
        QByteArray newest;
        bool notice;
    } cases[] = {
        {"1.05", "1.06", true},   {"1.05", "1.05", false}, {"1.05", "", false},
        {"1.051", "1.051", true}, // compared as 1.05, a proper beginning of 1.051
        {"1.059", "1.05", false}, {"1.1", "1.05", false}, // byte-wise, not numeric
        {"", "1.05", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NewerFirmwareAvailable(c.instrument, c.newest), c.notice)
            << c.instrument.constData() << " vs " << c.newest.constData();
}

TEST(DestinationPages, CaptionsAndInstrumentIdsInMenuOrder) {
    // Must stop the test on a mismatch, because the loop below indexes the twelve ids by the size
    // of the table.
    ASSERT_EQ(DestinationPages.size(), 12u);
    const int ids[] = {201, 202, 203, 209, 210, 211, 204, 205, 206, 207, 208, 199};
    for (size_t i = 0; i < DestinationPages.size(); ++i) {
        EXPECT_EQ(DestinationPages[i].number, i + 1);
        EXPECT_EQ(DestinationPages[i].pageId, ids[i]);
        EXPECT_TRUE(QByteArray(DestinationPages[i].caption)
                        .startsWith("Page " + QByteArray::number(int(i + 1)) + ' '));
    }
    EXPECT_STREQ(DestinationPages[3].caption, "Page 4 Tarvex start glide");
    EXPECT_STREQ(DestinationPages[11].caption, "Page 12 Map");
}

// A failed ASSERT here leaves only this function; the calling test carries on without the file.
void Touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(PortDiscovery, FindsMatchingEntriesInSubfoldersSortedWithoutCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    ASSERT_TRUE(QDir(root).mkpath("cu/deeper"));
    Touch(root + "/tty.usbserial-B");
    Touch(root + "/tty.usbserial-a");
    Touch(root + "/cu/deeper/tty.usbserial-C");
    Touch(root + "/ttyS0");
    Touch(root + "/tty.usbmodem-1");

    // The whole path is compared, so "cu/deeper" comes before the entries of the root. Ignoring
    // case puts "-a" before "-B"; by byte value it would be the other way round.
    EXPECT_EQ(FindSerialDevices(root, {"tty.usbserial-*"}),
              (QStringList{root + "/cu/deeper/tty.usbserial-C", root + "/tty.usbserial-a",
                           root + "/tty.usbserial-B"}));
}

TEST(PortDiscovery, LinuxAdaptersAndLinksToThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    Touch(root + "/ttyUSB1");
    Touch(root + "/ttyS0");
    ASSERT_TRUE(QFile::link("/dev/null", root + "/ttyACM0"));    // a link to a device
    ASSERT_TRUE(QFile::link(root + "/gone", root + "/ttyUSB0")); // a link whose device is gone

    EXPECT_EQ(FindSerialDevices(root, {"ttyUSB*", "ttyACM*"}),
              (QStringList{root + "/ttyACM0", root + "/ttyUSB0", root + "/ttyUSB1"}));
    EXPECT_TRUE(FindSerialDevices(root + "/missing").isEmpty());
}

} // namespace
} // namespace zel
