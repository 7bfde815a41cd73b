#pragma once

// Pixel comparisons for the renderer's tests. Each check returns a gtest assertion result that
// names the first pixel that differs, so that a failure shows where a glyph or mark moved.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>

namespace zel::test {

inline QString Hex(QRgb colour) {
    return QString::number(colour & 0xFFFFFF, 16).rightJustified(6, QLatin1Char('0'));
}

// The rectangle `source` of `sheet` appears unchanged in `picture` with its top left at `at`.
// The whole region must lie inside the picture.
inline ::testing::AssertionResult ShowsRegion(const QImage& picture, QPoint at, const QImage& sheet,
                                              const QRect& source) {
    if (!QRect(QPoint(0, 0), picture.size()).contains(QRect(at, source.size())))
        return ::testing::AssertionFailure()
               << "region at (" << at.x() << "," << at.y() << ") of size " << source.width() << "x"
               << source.height() << " lies outside the " << picture.width() << "x"
               << picture.height() << " picture";
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb want = sheet.pixel(source.left() + x, source.top() + y);
            const QRgb got = picture.pixel(at.x() + x, at.y() + y);
            if ((want & 0xFFFFFF) != (got & 0xFFFFFF))
                return ::testing::AssertionFailure()
                       << "pixel (" << at.x() + x << "," << at.y() + y << ") is "
                       << Hex(got).toStdString() << ", the glyph has " << Hex(want).toStdString();
        }
    }
    return ::testing::AssertionSuccess();
}

// Every pixel of `rect` in `picture` has `colour`.
inline ::testing::AssertionResult AllPixels(const QImage& picture, const QRect& rect, QRgb colour) {
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF))
                return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is "
                                                     << Hex(picture.pixel(x, y)).toStdString()
                                                     << ", not " << Hex(colour).toStdString();
    return ::testing::AssertionSuccess();
}

// Two pictures of the same size with the same pixels.
inline ::testing::AssertionResult SamePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure()
               << a.width() << "x" << a.height() << " against " << b.width() << "x" << b.height();
    return ShowsRegion(a, QPoint(0, 0), b, b.rect());
}

inline int CountPixels(const QImage& picture, const QRect& rect, QRgb colour) {
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += (picture.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return count;
}

} // namespace zel::test
