// Reading page files and other files from disk: nothing but a regular file within its size is
// ever read, so a huge file, an endless device or a pipe without a writer is refused at once.
#include "base/whole_file.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_input.h"
#include "model_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zel {
namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST(PageFileReadingTest, OnlyARegularFileOfTheBlockSizeIsRead) {
    using Outcome = PageFileRead::Outcome;
    const QByteArray sound = EncodePage(Page());
    QByteArray wrongDigest = sound;
    wrongDigest[kBlockSize - 1] = char(wrongDigest[kBlockSize - 1] ^ 1);
    QTemporaryDir dir;
    const QString file = dir.filePath("page.dat");
    auto written = [&file](const QByteArray& bytes) {
        return [&file, bytes] {
            WriteFile(file, bytes);
            return file;
        };
    };
    struct Case {
        const char* what;
        std::function<QString()> make; // returns the path to read
        Outcome outcome;
        const char* reason; // a part of the reason
    };
    const Case cases[] = {
        {"sound", written(sound), Outcome::Sound, ""},
        {"a byte more", written(sound + 'x'), Outcome::Corrupted,
         "larger than 4112 bytes (4113 bytes)"},
        {"a byte less", written(sound.chopped(1)), Outcome::Corrupted, "4111 bytes, not 4112"},
        {"empty", written({}), Outcome::Corrupted, "0 bytes, not 4112"},
        {"wrong digest", written(wrongDigest), Outcome::Corrupted, "digest"},
        // Reading these whole would take 2 GB of memory, never end, or wait for a writer.
        {"2 GB, sparse",
         [&] {
             QFile big(file);
             EXPECT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(qint64(2) << 30));
             return file;
         },
         Outcome::Corrupted, "2147483648 bytes"},
        {"an endless device", [] { return QStringLiteral("/dev/zero"); }, Outcome::Corrupted,
         "not a file"},
        {"a named pipe without a writer",
         [&] {
             EXPECT_EQ(mkfifo(QFile::encodeName(dir.filePath("pipe.dat")).constData(), 0600), 0);
             return dir.filePath("pipe.dat");
         },
         Outcome::Corrupted, "not a file"},
        {"a folder", [&] { return dir.path(); }, Outcome::Corrupted, "a folder, not a file"},
        {"missing", [&] { return dir.filePath("missing.dat"); }, Outcome::Unreadable,
         "Unable to open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        const QString path = c.make();
        QByteArray block = "left over";
        const PageFileRead read = ReadPageFile(path, block);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_TRUE(read.reason.contains(QLatin1String(c.reason))) << read.reason.toStdString();
        EXPECT_EQ(block, c.outcome == Outcome::Sound ? sound : QByteArray());
    }
}

TEST(PageFileReadingTest, FileOfExactlyTheLimitIsReadAndOneByteMoreIsNot) {
    QTemporaryDir dir;
    const QString path = dir.filePath("page.json");
    WriteFile(path, QByteArray(100, 'x'));
    QByteArray bytes;
    EXPECT_TRUE(ReadFileWithin(path, 100, bytes).Ok());
    EXPECT_EQ(bytes.size(), 100);
    const FileRead read = ReadFileWithin(path, 99, bytes);
    EXPECT_EQ(read.failure, FileReadFailure::TooLarge);
    EXPECT_TRUE(read.message.contains(path)) << read.message.toStdString();
    EXPECT_TRUE(bytes.isEmpty());
}

// The designer, the set's pictures and the command line all open a page file this way; each words
// the outcome for its own user.
TEST(PageFileReadingTest, OpeningDecodesASoundFileAndWordsTheOthers) {
    QByteArray image(kImageSize, char(0xFF));
    const auto put = [&image](int offset, std::initializer_list<int> bytes) {
        for (int value : bytes) {
            image[offset++] = char(value);
        }
    };
    put(KindRecordOffset(16), {10, 20, 0, 6, 4, 0, 2, 2}); // no kind 16 in the catalogue
    put(KindRecordOffset(23), {10, 20, 0, 6, 4, 0, 2, 2});
    const QByteArray block = image + PageDigest(image);
    QTemporaryDir dir;
    const QString path = dir.filePath("page.dat");
    WriteFile(path, block);

    Page page;
    QStringList reported;
    const PageFileRead read = OpenPageFile(path, page, test::kFakeMeasure,
                                           [&reported](const QString& m) { reported << m; });
    EXPECT_EQ(read.outcome, PageFileRead::Outcome::Sound);
    EXPECT_EQ(reported, QStringList{"Definition: 16 not found in definition unit."});
    ASSERT_EQ(page.Elements().size(), 1);
    EXPECT_EQ(page.Elements().first().kind, 23);
    // A command refuses what the designer leaves out, naming the file.
    Page loaded;
    EXPECT_EQ(LoadPage(path, loaded, test::kFakeMeasure),
              path + ": Definition: 16 not found in definition unit.");

    QByteArray damaged = block;
    damaged[3] = char(damaged[3] ^ 0x40);
    WriteFile(path, damaged);
    Page untouched;
    const PageFileRead refused = OpenPageFile(path, untouched, test::kFakeMeasure);
    EXPECT_EQ(refused.outcome, PageFileRead::Outcome::Corrupted);
    EXPECT_TRUE(untouched.IsEmpty());
    EXPECT_EQ(PageFileProblem(path, refused),
              path + ": Error on page file load. Page file corrupted: its digest does not match "
                     "its content");
}

} // namespace
} // namespace zel
