#pragma once

#include <QColor>
#include <QImage>
#include <QMap>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace zel::test {

// The contrast ratio of two colours as readers of text judge it: from 1 (the same) to 21 (black
// on white), through the relative luminance of each.
inline double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a piece of a picture shows: its commonest colour (the background) and the colour that
// stands out most from it (the ink of a text).
struct Ink {
    QColor background;
    QColor ink;
    double contrast = 1;
};

inline Ink InkIn(const QImage& picture, const QRect& area) {
    QMap<QRgb, int> counts;
    const QRect within = area & picture.rect();
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    Ink result;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            result.background = QColor(it.key());
        }
    result.ink = result.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double contrast = ContrastRatio(QColor(it.key()), result.background);
        if (contrast > result.contrast) {
            result.contrast = contrast;
            result.ink = QColor(it.key());
        }
    }
    return result;
}

} // namespace zel::test
