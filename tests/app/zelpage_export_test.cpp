// zelpage export: the page picture from a page file or a page in JSON.
#include "model/messages.h"
#include "model/page.h"
#include "model/page_image.h"
#include "render/field_renderer.h"
#include "render/page_renderer.h"
#include "temp_home.h"
#include "zelpage_process.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::ReadTestFile;
using test::RunZelPage;
using test::ZelPageRun;

// Elements apart from each other, so that the stacking order (JSON order, or kind order when
// read from a page file) does not change the picture.
constexpr char kPage[] = R"({"elements": [
  {"kind": 26, "left": 10, "top": 10, "size": "48px"},
  {"kind": 10, "variant": 1, "left": 225, "top": 5},
  {"kind": 60, "left": 120, "top": 200, "width": 60, "height": 60},
  {"text": "Hello", "colour": "grey", "left": 0, "top": 300}
]})";

QImage Picture(const QByteArray& bytes) {
    return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
}

// The page of a page file as the program draws it, cut to the page; with marks as the designer
// shows it just opened (every element outlined, the top one selected).
QImage Expected(const QByteArray& block, bool withMarks) {
    Page page;
    DecodePage(block, page, MeasureFreeText);
    if (!withMarks)
        return PagePicture(page).convertToFormat(QImage::Format_RGB32);
    PageMarks marks;
    for (const Element& element : page.Elements())
        marks.outlined.insert(element.name);
    marks.selected.insert(page.Elements().last().name);
    return RenderPage(page, marks).copy(0, 0, 240, 320).convertToFormat(QImage::Format_RGB32);
}

class ZelPageExport : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return mDir.filePath(name); }

    test::TempHome mHome;
    QTemporaryDir mDir;
};

TEST_F(ZelPageExport, BothFormatsFromBothInputsShowThePageWithoutMarks) {
    test::WriteTestFile(Path("page.json"), kPage);
    ASSERT_EQ(RunZelPage({"build", Path("page.json"), Path("page.dat")}).exitCode, 0);
    const QByteArray block = ReadTestFile(Path("page.dat"));

    const ZelPageRun png = RunZelPage({"export", Path("page.json"), Path("page.png")});
    ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
    const ZelPageRun bmp = RunZelPage({"export", Path("page.dat"), Path("page.BMP")});
    ASSERT_EQ(bmp.exitCode, 0) << bmp.err.toStdString();
    EXPECT_TRUE(png.out.isEmpty() && png.err.isEmpty() && bmp.out.isEmpty() && bmp.err.isEmpty());

    const QByteArray pngBytes = ReadTestFile(Path("page.png"));
    const QByteArray bmpBytes = ReadTestFile(Path("page.BMP"));
    EXPECT_TRUE(pngBytes.startsWith("\x89PNG"));
    EXPECT_TRUE(bmpBytes.startsWith("BM"));
    const QImage fromJson = Picture(pngBytes);
    const QImage fromFile = Picture(bmpBytes);
    EXPECT_EQ(fromJson.size(), QSize(240, 320));
    EXPECT_EQ(fromFile.size(), QSize(240, 320));

    const QImage expected = Expected(block, false);
    EXPECT_TRUE(fromFile == expected);
    EXPECT_TRUE(fromJson == expected);
    // The designer's marks are never part of the picture.
    EXPECT_FALSE(fromFile == Expected(block, true));
}

TEST_F(ZelPageExport, RefusesUnknownPictureTypesAndDamagedPages) {
    test::WriteTestFile(Path("empty.json"), R"({"elements": []})");
    const ZelPageRun gif = RunZelPage({"export", Path("empty.json"), Path("page.gif")});
    EXPECT_EQ(gif.exitCode, 2);
    EXPECT_TRUE(gif.OneErrorLineWith({".bmp or .png"})) << gif.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("page.gif")));

    test::WriteTestFile(Path("damaged.dat"), QByteArray(kBlockSize, char(0xFF)));
    const ZelPageRun damaged = RunZelPage({"export", Path("damaged.dat"), Path("page.png")});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.OneErrorLineWith({QString::fromUtf8(kCorruptedPageFileMessage)}))
        << damaged.err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("page.png")));

    // An empty page is white all over.
    ASSERT_EQ(RunZelPage({"export", Path("empty.json"), Path("empty.png")}).exitCode, 0);
    QImage white(240, 320, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_TRUE(Picture(ReadTestFile(Path("empty.png"))) == white);
}

} // namespace
} // namespace zel
