#include "glyph_sheet_art.h"

#include "graphic_field_art.h"
#include "pixel_art.h"
#include "render/glyph_sheet.h"
#include "segment_digits.h"

#include <QTransform>
#include <cmath>

namespace zel::art {

namespace {

// The legend icons are grey on white, also in a reversed field.
constexpr QRgb kIconGrey = GreyLevel(7);

// A row of the figures 0..9 starting at `zero`, each glyph cell as large as the zero's
// rectangle, as many as fit before the sheet's right edge. The figure stands in a box
// glyphWidth wide, one row below the cell's top and one row above its bottom.
void DigitRow(PixelArt& art, const QRect& zero, int glyphWidth, int thickness, bool onBlack) {
    const QRgb paper = onBlack ? kInk : kPaper;
    const QRgb ink = onBlack ? kPaper : kInk;
    for (int digit = 0; digit <= 9; ++digit) {
        const QRect cell = zero.translated(digit * zero.width(), 0);
        if (cell.right() >= art.Width())
            break;
        art.Fill(cell, paper);
        DrawSegmentDigit(art, cell.left(), cell.top(), glyphWidth, cell.height() - 2, thickness,
                         digit, ink);
    }
}

void Colon(PixelArt& art, const QRect& cell) {
    // Two dots placed on the middle of the narrow figures beside them.
    art.Fill(QRect(cell.left() + 1, cell.top() + 2, 2, 2), kInk);
    art.Fill(QRect(cell.left() + 1, cell.top() + 9, 2, 2), kInk);
}

void WindArrow(PixelArt& art, const QRect& cell, QRgb colour) {
    // A thick shaft from the lower left, the head filling the upper right corner.
    const int x = cell.left();
    const int y = cell.top();
    art.ThickLine(x + 1, y + 19, x + 13, y + 7, 3, colour);
    art.Polygon(QPolygon({QPoint(x + 20, y), QPoint(x + 20, y + 12), QPoint(x + 8, y)}), colour);
}

void Glider(PixelArt& art, const QRect& cell) {
    // Seen from the front: the fin, the fuselage and gull wings with a little dihedral.
    const int x = cell.left();
    const int y = cell.top();
    art.VLine(x + 8, y, y + 4, kIconGrey);
    art.VLine(x + 9, y, y + 4, kIconGrey);
    art.Fill(QRect(x + 7, y + 5, 4, 4), kIconGrey);
    art.HLine(x + 8, x + 9, y + 9, kIconGrey);
    art.Line(x + 0, y + 3, x + 3, y + 5, kIconGrey);
    art.Line(x + 3, y + 5, x + 6, y + 6, kIconGrey);
    art.Line(x + 17, y + 3, x + 14, y + 5, kIconGrey);
    art.Line(x + 14, y + 5, x + 11, y + 6, kIconGrey);
    art.Line(x + 0, y + 4, x + 3, y + 6, kIconGrey);
    art.Line(x + 17, y + 4, x + 14, y + 6, kIconGrey);
}

void Waypoint(PixelArt& art, const QRect& cell) {
    // A flag on its pole.
    const int x = cell.left();
    const int y = cell.top();
    art.VLine(x + 1, y, y + 10, kIconGrey);
    art.VLine(x + 2, y, y + 10, kIconGrey);
    art.Polygon(QPolygon({QPoint(x + 3, y), QPoint(x + 10, y + 3), QPoint(x + 3, y + 6)}),
                kIconGrey);
    art.HLine(x, x + 4, y + 10, kIconGrey);
}

void Goal(PixelArt& art, const QRect& cell) {
    const int cx = cell.left() + 5;
    const int cy = cell.top() + 5;
    art.Circle(cx, cy, 5, kIconGrey);
    art.Circle(cx, cy, 3, kIconGrey);
    art.Disc(cx, cy, 1, kIconGrey);
}

void GlideSlope(PixelArt& art, const QRect& cell) {
    // The glide path falling from the upper left to the ground at the lower right, the space
    // below it shaded.
    const int x = cell.left();
    const int y = cell.top();
    for (int col = 0; col < cell.width(); ++col) {
        const int path = (col * (cell.height() - 1) + (cell.width() - 1) / 2) / (cell.width() - 1);
        art.VLine(x + col, y + path, y + cell.height() - 1, GreyLevel(11));
        art.Set(x + col, y + path, kIconGrey);
    }
    art.HLine(x, x + cell.width() - 1, y + cell.height() - 1, kIconGrey);
    art.VLine(x, y, y + cell.height() - 1, kIconGrey);
}

void Compasses(PixelArt& art) {
    art.Paste(0, 0, DrawWideCompass());
    art.Paste(0, 27, DrawNarrowCompass());
    // The cardinal letters in their reversed boxes, and plain.
    int x = 164;
    for (const char* letter : {"N", "E", "S", "W"}) {
        art.Fill(QRect(x, 28, 17, 13), kInk);
        art.TextCentred(x + 9, 28, 13, QString::fromLatin1(letter), kPaper);
        art.TextCentred(x + 9, 41, 10, QString::fromLatin1(letter), kInk);
        x += 19;
    }
}

void StatusIcons(PixelArt& art) {
    for (int level = 0; level <= 4; ++level) {
        art.Paste(0, 54 + level * 13, DrawBattery(false, level));
        art.Paste(42, 54 + level * 13, DrawGpsBars(false, level + 1));
    }
    art.Paste(68, 54, DrawRecorder(false, true));
    art.Paste(68, 67, DrawRecorder(false, false));
    for (int level = 0; level <= 3; ++level)
        art.Paste(68 + level % 2 * 16, 81 + level / 2 * 19, DrawVolume(level));
    art.Paste(101, 54, DrawBattery(true, 4));
    art.Paste(114, 54, DrawRecorder(true, true));
    art.Paste(101, 95, DrawGpsBars(true, 5));
    art.Paste(114, 95, DrawBluetooth(true));
    // The follow-me arrow in its eight directions.
    for (int i = 0; i < 4; ++i) {
        art.Paste(130 + i * 27, 54, DrawFollowMeArrow(i * 45));
        art.Paste(130 + i * 27, 79, DrawFollowMeArrow(180 + i * 45));
    }
    art.Paste(130, 104, DrawBluetooth(false));
}

void SmallFigures(PixelArt& art) {
    // Small and tiny figures for scales and status lines, each plain and reversed.
    art.Fill(QRect(0, 138, 91, 15), kInk);
    art.Fill(QRect(0, 170, 71, 11), kInk);
    for (int digit = 0; digit <= 9; ++digit) {
        DrawSegmentDigit(art, 1 + digit * 9, 124, 7, 13, 2, digit, kInk);
        DrawSegmentDigit(art, 1 + digit * 9, 139, 7, 13, 2, digit, kPaper);
        DrawSegmentDigit(art, 1 + digit * 7, 159, 5, 9, 1, digit, kInk);
        DrawSegmentDigit(art, 1 + digit * 7, 171, 5, 9, 1, digit, kPaper);
    }
    DrawSegmentDigit(art, 92, 124, 7, 13, 2, -1, kInk);
    art.Fill(QRect(94, 148, 3, 3), kInk);
    // Units and signs of the value fields.
    int x = 1;
    for (const char* unit : {"m", "ft", "km", "mi", "kt"}) {
        x += art.Text(x, 184, 10, QString::fromLatin1(unit), kInk) + 5;
    }
    x = 1;
    for (const char* unit : {"km/h", "m/s", "mph", "hPa"}) {
        x += art.Text(x, 198, 10, QString::fromLatin1(unit), kInk) + 4;
    }
}

// The wind arrow pointing towards `degrees` (0 up, clockwise, multiples of 45).
QImage WindArrowTurned(int degrees) {
    if (degrees % 90 == 45) {
        PixelArt upRight(21, 21);
        WindArrow(upRight, QRect(0, 0, 21, 21), kInk);
        return upRight.Image().transformed(QTransform().rotate(degrees - 45));
    }
    PixelArt art(21, 21);
    art.Fill(QRect(9, 6, 3, 15), kInk);
    art.Polygon(QPolygon({QPoint(10, 0), QPoint(17, 8), QPoint(3, 8)}), kInk);
    return art.Image().transformed(QTransform().rotate(degrees));
}

void Arrows(PixelArt& art) {
    // The wind arrow in eight directions, and the climb and sink markers.
    for (int i = 0; i < 8; ++i)
        art.Paste(2 + i * 24, 220, WindArrowTurned(i * 45));
    art.Polygon(QPolygon({QPoint(204, 221), QPoint(194, 240), QPoint(214, 240)}), kInk);
    art.Polygon(QPolygon({QPoint(217, 221), QPoint(237, 221), QPoint(227, 240)}), kGreyLevel);
    // A vario scale strip from -5 to +5 m/s.
    art.HLine(0, 239, 268, kInk);
    for (int v = -10; v <= 10; ++v) {
        const int x = 120 + v * 11;
        art.VLine(x, 268 - (v % 2 == 0 ? 6 : 3), 267, kInk);
        if (v % 2 == 0 && v != 0)
            art.TextCentred(x + 1, 250, 10, QString::number(v / 2), v > 0 ? kInk : kGreyLevel);
    }
    art.TextCentred(121, 250, 10, QStringLiteral("0"), kInk);
}

void SmallIcons(PixelArt& art) {
    // Thermal, take-off, clock and satellite marks of the status line.
    art.Circle(7, 285, 6, kIconGrey);
    art.Line(7, 285, 11, 281, kIconGrey);
    art.Polygon(QPolygon({QPoint(11, 279), QPoint(13, 283), QPoint(9, 281)}), kIconGrey);
    art.HLine(15, 27, 291, kInk);
    art.Line(16, 290, 26, 280, kInk);
    art.Circle(37, 285, 6, kInk);
    art.VLine(37, 281, 285, kInk);
    art.HLine(37, 40, 285, kInk);
    art.Disc(56, 285, 3, kInk);
    art.Line(50, 279, 62, 291, kInk);
    art.Line(51, 279, 63, 291, kInk);
    // A point and a minus sign of the time rows, beside the colon.
    art.Fill(QRect(2, 305, 2, 2), kInk);
    art.Fill(QRect(7, 301, 5, 2), kInk);
    // The start cylinder and its gate.
    art.Circle(120, 289, 10, kInk);
    art.Circle(120, 289, 9, kInk);
    art.Fill(QRect(118, 287, 5, 5), kInk);
    // The glider from above, the pilot's own mark in the plotter.
    art.Polygon(QPolygon({QPoint(166, 279), QPoint(159, 296), QPoint(166, 291), QPoint(173, 296)}),
                kInk);
    // A hollow wind arrow for a wind that is only estimated.
    PixelArt hollow(21, 21);
    WindArrow(hollow, QRect(0, 0, 21, 21), kInk);
    PixelArt inner(21, 21);
    WindArrow(inner, QRect(0, 0, 21, 21), kInk);
    for (int y = 1; y < 20; ++y)
        for (int x = 1; x < 20; ++x)
            if (inner.At(x - 1, y) == kInk && inner.At(x + 1, y) == kInk &&
                inner.At(x, y - 1) == kInk && inner.At(x, y + 1) == kInk)
                hollow.Set(x, y, kPaper);
    art.Paste(210, 278, hollow.Image());
    art.Text(44, 306, 10, QStringLiteral("ZEL G1"), GreyLevel(9));
}

} // namespace

QImage DrawGlyphSheet() {
    PixelArt art(kGlyphSheetWidth, kGlyphSheetHeight);
    Compasses(art);
    StatusIcons(art);
    SmallFigures(art);
    DigitRow(art, kWideZeroOnBlack, 12, 3, true);
    DigitRow(art, kWideZeroOnWhite, 12, 3, false);
    DigitRow(art, kNarrowZeroOnBlack, 9, 2, true);
    DigitRow(art, kNarrowZeroOnWhite, 9, 2, false);
    Arrows(art);
    SmallIcons(art);
    Colon(art, kColonGlyph);
    WindArrow(art, kWindArrowGlyph, kInk);
    Glider(art, kGliderGlyph);
    Waypoint(art, kWaypointGlyph);
    Goal(art, kGoalGlyph);
    GlideSlope(art, kGlideSlopeGlyph);
    // Sixteen grey levels: every pixel is snapped to the nearest one.
    QImage sheet = ToGreyscale(art.Image());
    for (int y = 0; y < sheet.height(); ++y) {
        uchar* line = sheet.scanLine(y);
        for (int x = 0; x < sheet.width(); ++x)
            line[x] = static_cast<uchar>((line[x] + 8) / 17 * 17);
    }
    return sheet;
}

} // namespace zel::art
