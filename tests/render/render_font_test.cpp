// The display face: a bold proportional face whose cell is exactly the font height asked for.

#include "render/render_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zel {
namespace {

TEST(RenderFont, CellOfEveryFontHeight) {
    // Every height a page or a window may ask for, the ones in use (10, 13, 15, 19, 27, 48, 72)
    // among them.
    for (int height = 1; height <= 96; ++height) {
        const TextCell cell(height);
        EXPECT_EQ(cell.Height(), height);
        EXPECT_EQ(cell.Size(QStringLiteral("A")).height(), height);
        // The largest pixel size whose ascent + descent fits the cell.
        const QFontMetrics metrics(cell.Font());
        EXPECT_LE(metrics.ascent() + metrics.descent(), height) << height;
        EXPECT_EQ(cell.Ascent(), metrics.ascent()) << height;
        QFont larger = cell.Font();
        larger.setPixelSize(cell.PixelSize() + 1);
        const QFontMetrics next(larger);
        EXPECT_GT(next.ascent() + next.descent(), height) << height;
    }
}

TEST(RenderFont, BoldProportionalAndNeverBlended) {
    const TextCell cell(15);
    const QFontInfo info(cell.Font());
    EXPECT_TRUE(info.bold());
    EXPECT_FALSE(info.fixedPitch()) << info.family().toStdString();
    EXPECT_NE(cell.Width(QStringLiteral("iiii")), cell.Width(QStringLiteral("WWWW")));

    QImage picture(80, 15, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    cell.Draw(painter, QPoint(0, 0), QStringLiteral("Abcd 0"), Qt::black, Qt::white);
    painter.end();
    int black = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            ASSERT_TRUE(p == 0xFF000000 || p == 0xFFFFFFFF) << x << "," << y;
            black += p == 0xFF000000;
        }
    EXPECT_GT(black, 40);
}

TEST(RenderFont, CellIsPaintedOpaque) {
    const TextCell cell(13);
    QImage picture(60, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    cell.Draw(painter, QPoint(5, 2), QStringLiteral("ALT"), Qt::white, Qt::black);
    painter.end();
    const int width = cell.Width(QStringLiteral("ALT"));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inside = x >= 5 && x < 5 + width && y >= 2 && y < 15;
            EXPECT_EQ(picture.pixel(x, y) == 0xFFFF0000, !inside) << x << "," << y;
        }
}

} // namespace
} // namespace zel
