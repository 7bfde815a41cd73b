// The page as the canvas shows it, and the page bitmap written from it.

#include "model/catalogue.h"
#include "model/element.h"
#include "model/page.h"
#include "picture_checks.h"
#include "render/artwork.h"
#include "render/display_colours.h"
#include "render/element_picture.h"
#include "render/page_bitmap.h"
#include "render/page_renderer.h"
#include "temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::AllPixels;
using test::SamePixels;
using test::ShowsRegion;

Element Make(const char* name, int kind, QByteArray attributes, QRect geometry) {
    Element e;
    e.name = QString::fromLatin1(name);
    e.kind = kind;
    e.left = geometry.left();
    e.top = geometry.top();
    e.width = geometry.width();
    e.height = geometry.height();
    e.attributes = std::move(attributes);
    return e;
}

// A small page: a data field, the narrow compass over it, a free text label over both and a
// map that sticks out past the right edge; the compass selected.
void Fill(Page& page) {
    ASSERT_TRUE(page.Add(Make("AF01", 23, "64022", {10, 10, 69, 44})));
    ASSERT_TRUE(page.Add(Make("AF02", 3, "1", {42, 40, 160, 25})));
    ASSERT_TRUE(
        page.Add(Make("AT01", kFreeTextKind, FreeTextAttributes(2, 0, "Hi"), {20, 30, 30, 27})));
    ASSERT_TRUE(page.Add(Make("AF03", 15, "0", {120, 200, 168, 168})));
}

// The compass selected, as the designer shows it.
const PageMarks kMarks{{QStringLiteral("AF02")}, {QStringLiteral("AF02")}};

TEST(PagePicture, EmptyPageIsWhiteInsideItsFrame) {
    Page page;
    const QImage canvas = RenderPage(page, kMarks);
    ASSERT_EQ(canvas.size(), QSize(244, 324));
    EXPECT_TRUE(AllPixels(canvas, QRect(0, 0, 240, 320), kWhite));
    EXPECT_TRUE(AllPixels(canvas, QRect(240, 0, 4, 324), kCanvasFrameColour));
    EXPECT_TRUE(AllPixels(canvas, QRect(0, 320, 244, 4), kCanvasFrameColour));
}

TEST(PagePicture, ElementsInStackingOrderWithTheirMarks) {
    Page page;
    Fill(page);
    const QImage canvas = RenderPage(page, kMarks);
    const QImage field = ElementPicture(*page.Find(QStringLiteral("AF01")), ElementMark::None);
    const QImage compass =
        ElementPicture(*page.Find(QStringLiteral("AF02")), ElementMark::Selected);
    // The field shows where nothing lies over it; the label and the compass cover it from row
    // 30 on.
    EXPECT_TRUE(ShowsRegion(canvas, QPoint(10, 10), field, QRect(0, 0, 69, 20)));
    EXPECT_TRUE(ShowsRegion(canvas, QPoint(120, 40), compass, QRect(78, 0, 82, 25)));
    EXPECT_EQ(canvas.pixel(42, 40), kRed) << "the selected compass shows its mark";
    // The label's white is transparent: the field beneath shows through it.
    const QImage label = ElementPicture(*page.Find(QStringLiteral("AT01")), ElementMark::None);
    for (int y = 0; y < label.height(); ++y)
        for (int x = 0; x < label.width(); ++x) {
            const QRgb own = label.pixel(x, y);
            if (qAlpha(own) == 0)
                continue;
            ASSERT_EQ(canvas.pixel(20 + x, 30 + y), own) << x << "," << y;
        }
    EXPECT_EQ(canvas.pixel(20, 30), field.pixel(10, 20));
    // The map is cut off at the page edge.
    EXPECT_EQ(canvas.pixel(120, 200), kGrey);
    EXPECT_EQ(canvas.pixel(239, 200), kGrey);
    EXPECT_TRUE(AllPixels(canvas, QRect(240, 0, 4, 324), kCanvasFrameColour));

    // Without marks: the compass as the instrument shows it.
    const QImage bare = RenderPage(page);
    EXPECT_TRUE(ShowsRegion(bare, QPoint(42, 40), GraphicPicture(PaletteId::GraphicField(3, 1)),
                            QRect(0, 0, 160, 25)));
    // The page alone, without the frame.
    const QImage alone = PagePicture(page);
    ASSERT_EQ(alone.size(), QSize(240, 320));
    EXPECT_TRUE(ShowsRegion(alone, QPoint(42, 40), GraphicPicture(PaletteId::GraphicField(3, 1)),
                            QRect(0, 0, 160, 25)));
}

TEST(PageBitmap, WritesTheCanvasAsABmp) {
    test::TempHome home;
    Page page;
    Fill(page);
    const QString path = QDir(home.Path()).filePath(QStringLiteral("page.bmp"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file");
    }
    const BitmapExportResult result = ExportPageBitmap(page, kMarks, path);
    ASSERT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_TRUE(result.message.isEmpty());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(2), QByteArray("BM"));
    file.close();
    const QImage written(path, "BMP");
    ASSERT_EQ(written.size(), QSize(244, 324));
    EXPECT_TRUE(
        SamePixels(written.convertToFormat(QImage::Format_RGB32), RenderPage(page, kMarks)));
    EXPECT_EQ(written.pixel(42, 40), kRed);
    EXPECT_EQ(QDir(home.Path()).entryList(QDir::Files), QStringList{QStringLiteral("page.bmp")})
        << "no temporary file is left behind";
}

TEST(PageBitmap, FailureIsReportedAndChangesNothing) {
    test::TempHome home;
    Page page;
    Fill(page);
    const QString missingFolder = QDir(home.Path()).filePath(QStringLiteral("none/page.bmp"));
    const BitmapExportResult missing = ExportPageBitmap(page, kMarks, missingFolder);
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.message.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missingFolder));

    // A name that is a folder, or lies under a file, cannot be written; both stay as they were.
    const QString folder = QDir(home.Path()).filePath(QStringLiteral("pages"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(ExportPageBitmap(page, kMarks, folder).ok);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    const QString plain = QDir(home.Path()).filePath(QStringLiteral("notes.txt"));
    {
        QFile notes(plain);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("keep me");
    }
    EXPECT_FALSE(ExportPageBitmap(page, kMarks, plain + QStringLiteral("/page.bmp")).ok);
    QFile notes(plain);
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("keep me"));
}

} // namespace
} // namespace zel
