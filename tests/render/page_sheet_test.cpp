#include "render/page_sheet.h"

#include <QImage>
#include <gtest/gtest.h>

namespace zel {
namespace {

// A page whose every pixel has its own colour, so any smoothing or shift shows.
QImage Pattern(int seed) {
    QImage picture(240, 320, QImage::Format_RGB32);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 240; ++x)
            picture.setPixel(x, y, qRgb(x, y % 256, (y / 256) * 100 + seed));
    }
    return picture;
}

// Where the pattern's first pixel landed on the sheet.
QPoint Find(const QImage& sheet, QRgb colour) {
    for (int y = 0; y < sheet.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(sheet.constScanLine(y));
        for (int x = 0; x < sheet.width(); ++x) {
            if ((line[x] | 0xFF000000) == colour)
                return {x, y};
        }
    }
    return {-1, -1};
}

TEST(PageSheet, PagesAtTwiceTheirSizeWithHardPixelsInRowsOfThree) {
    QList<SheetPage> pages;
    for (int i = 0; i < 4; ++i)
        pages.append({QStringLiteral("Page %1").arg(i + 1), "page.dat", Pattern(10 + i)});
    const QImage sheet =
        RenderPageSheet("Page set club.zelset", pages).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(sheet.size(), QSize(kSheetWidth, kSheetHeight));
    EXPECT_EQ(qRound(sheet.dotsPerMeterX() * 0.0254), kSheetDpi);

    QList<QPoint> origins;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QPoint origin = Find(sheet, qRgb(0, 0, 10 + i));
        ASSERT_GE(origin.x(), 0);
        origins.append(origin);
        const QImage expected = Pattern(10 + i);
        int wrong = 0;
        for (int y = 0; y < 640; ++y) {
            for (int x = 0; x < 480; ++x)
                wrong +=
                    sheet.pixel(origin.x() + x, origin.y() + y) != expected.pixel(x / 2, y / 2);
        }
        EXPECT_EQ(wrong, 0);
    }
    // Three to a row, left to right, then the next row; all inside the A4 page.
    EXPECT_EQ(origins[0].y(), origins[2].y());
    EXPECT_LT(origins[0].x(), origins[1].x());
    EXPECT_LT(origins[1].x(), origins[2].x());
    EXPECT_EQ(origins[3].x(), origins[0].x());
    EXPECT_GT(origins[3].y(), origins[0].y() + 640);

    // The caption sits under its page: dark pixels between the page and the next row.
    int dark = 0;
    for (int y = origins[0].y() + 645; y < origins[3].y() - 5; ++y) {
        for (int x = origins[0].x(); x < origins[0].x() + 480; ++x)
            dark += qGray(sheet.pixel(x, y)) < 100;
    }
    EXPECT_GT(dark, 100);
}

TEST(PageSheet, TwelvePagesFitOnOneA4Page) {
    QList<SheetPage> pages;
    for (int i = 0; i < kSheetPages; ++i)
        pages.append({"Page 12 Map", "a-rather-long-page-file-name-for-the-club.dat", Pattern(i)});
    const QImage sheet = RenderPageSheet("Page set", pages).convertToFormat(QImage::Format_RGB32);
    const QPoint last = Find(sheet, qRgb(0, 0, kSheetPages - 1));
    ASSERT_GE(last.x(), 0);
    EXPECT_LE(last.x() + 480 + 118, kSheetWidth);
    EXPECT_LE(last.y() + 640 + 118, kSheetHeight);

    const QByteArray pdf = PageSheetPdf("Page set", pages);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              1)
        << "one page";
}

// Pages in greys, as the instrument shows them, make a sheet in 8-bit grey that looks as the
// colour sheet does: the same pixels wherever the two show the same.
TEST(PageSheet, GreyPagesMakeAnEightBitGreySheetOfTheSameLook) {
    QImage grey(240, 320, QImage::Format_RGB32);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 240; ++x)
            grey.setPixel(x, y, qRgb((x + 3 * y) % 256, (x + 3 * y) % 256, (x + 3 * y) % 256));
    }
    QList<SheetPage> pages{{"Page 1 Glide", "glide.dat", grey}, {"Page 2", "b.dat", grey}};
    const QImage sheet = RenderPageSheet("Page set club.zelset", pages);
    EXPECT_EQ(sheet.format(), QImage::Format_Grayscale8);
    // A third page in colour beside them: the whole sheet is in colour, and left of the third
    // page and its frame it is the same.
    pages.append({"Page 3", "c.dat", Pattern(1)});
    const QImage colour = RenderPageSheet("Page set club.zelset", pages);
    EXPECT_EQ(colour.format(), QImage::Format_RGB32);
    const int third = Find(colour, qRgb(0, 0, 1)).x();
    ASSERT_GT(third, 1000);
    const QRect same(0, 0, third - 3, kSheetHeight);
    EXPECT_EQ(sheet.copy(same).convertToFormat(QImage::Format_RGB32),
              colour.copy(same).convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace zel
