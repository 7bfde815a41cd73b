/*
 * Draws the pictures of the instrument's graphic fields, most of them with fixed sample readings.
 * Each picture starts as a PixelArt canvas of its final size, is painted in the shared grey
 * constants and is returned as a QImage, so the drawing functions share no changing state. Later
 * strokes cover earlier ones, which is why scales come before the value boxes and pointers that
 * sit on them. Small helpers supply heading tapes, badge letters and digit boxes, and a seeded
 * height field feeds the relief map. DrawGraphicFieldPictures collects the results under their
 * palette names, while the Draw functions with parameters can also be called alone for other
 * states.
 */
#include "graphic_field_art.h"

#include "pixel_art.h"
#include "segment_digits.h"

#include <QTransform>
#include <cmath>

namespace zel::art {

namespace {

// Cell heights of the small texts of the pictures.
constexpr int kScaleText = 10;
constexpr int kLetterText = 13;

// Labels of a heading tape at the 45-degree points, or the heading in tens where none.
QString HeadingLabel(int degrees) {
    static const char* const kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // The second remainder is needed because C++ keeps the sign of a negative dividend. On a tape
    // centred on north, -15 becomes 345 and is printed as that number, while -45 becomes 315 and
    // picks entry 7, NW.
    const int d = ((degrees % 360) + 360) % 360;
    if (d % 45 == 0)
        return QString::fromLatin1(kPoints[d / 45]);
    return QString::number(d);
}

// A heading tape: a baseline along the bottom, ticks rising from it, labels above the long
// ticks and the lubber mark at `centreX`. pixelsPerTick apart, one tick every tickDegrees.
QImage HeadingTape(int width, int centreX, int centreHeading, double pixelsPerDegree,
                   int tickDegrees, int labelDegrees) {
    PixelArt art(width, 25);
    const int bottom = 24;
    art.HLine(0, width - 1, bottom, kInk);
    // Half the visible degrees plus one tick interval, so the loop reaches past both edges and the
    // x test below does the exact cut. The wide tape gives 240 / 2.0 / 2 + 5 = 65 degrees to each
    // side.
    const int span = static_cast<int>(width / pixelsPerDegree) / 2 + tickDegrees;
    for (int d = centreHeading - span; d <= centreHeading + span; ++d) {
        // Stepping by single degrees and filtering here keeps ticks on true multiples of
        // tickDegrees, whatever the centre heading is. A zero remainder has no sign, so negative
        // headings pass the test correctly.
        if (d % tickDegrees != 0)
            continue;
        // The offset from the centre heading is scaled and then rounded. On the narrow tape, 315
        // with centre 270 lands at 80 + 45 * 0.8 = 116.
        const int x =
            centreX + static_cast<int>(std::lround((d - centreHeading) * pixelsPerDegree));
        if (x < 0 || x >= width)
            continue;
        const bool labelled = d % labelDegrees == 0;
        const bool cardinal = ((d % 90) + 90) % 90 == 0;
        // Ticks stop one row above the baseline: a labelled one covers rows 17 to 23, a plain one
        // rows 21 to 23.
        art.VLine(x, bottom - (labelled ? 7 : 3), bottom - 1, labelled ? kInk : kGreyLevel);
        if (labelled) {
            const QString label = HeadingLabel(d);
            const int cell = cardinal ? kLetterText : kScaleText;
            // The tick is already drawn at this point, so a label dropped for lack of room near an
            // edge still leaves its tick standing.
            const int w = PixelArt::TextWidth(cell, label);
            if (x - w / 2 >= 0 && x - w / 2 + w <= width)
                art.TextCentred(x + 1, cardinal ? 1 : 4, cell, label, kInk);
        }
    }
    // Lubber mark: a black wedge standing on the baseline.
    art.Polygon(QPolygon({QPoint(centreX - 4, bottom), QPoint(centreX, bottom - 5),
                          QPoint(centreX + 4, bottom)}),
                kInk);
    art.HLine(centreX - 4, centreX + 4, bottom, kInk);
    return art.Image();
}

// Letters of the recorder badge, 4 x 6 pixels each: too small for any font.
void BadgeLetter(PixelArt& art, int x, int y, char letter, QRgb colour) {
    static const char* const kR[] = {"###.", "#..#", "#..#", "###.", "#.#.", "#..#"};
    static const char* const kE[] = {"####", "#...", "###.", "#...", "#...", "####"};
    static const char* const kC[] = {".###", "#...", "#...", "#...", "#...", ".###"};
    // Any letter other than R and E is drawn as C, so a new letter needs both its own table and a
    // branch here.
    const char* const* rows = letter == 'R' ? kR : letter == 'E' ? kE : kC;
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col)
            if (rows[row][col] == '#')
                art.Set(x + col, y + row, colour);
}

// The recording dot: a 4 x 4 disc.
void BadgeDot(PixelArt& art, int x, int y, QRgb colour) {
    // The top and bottom rows leave out their end pixels, which rounds the 4 x 4 square into a
    // disc.
    art.HLine(x + 1, x + 2, y, colour);
    art.Fill(QRect(x, y + 1, 4, 2), colour);
    art.HLine(x + 1, x + 2, y + 3, colour);
}

// A black box with white digits inside, centred in rect.
void ValueBox(PixelArt& art, const QRect& rect, const QString& text, int digitWidth,
              int digitHeight, int thickness, int gap) {
    art.Fill(rect, kInk);
    // Measure with a dry run into a scratch picture of the same size.
    PixelArt scratch(rect.width() * 2, digitHeight);
    // The width returned by this dry run is needed before the left edge can be chosen. The scratch
    // canvas is twice as wide as the box, and PixelArt drops pixels outside it, so long text does
    // no harm here.
    const int w =
        DrawSegmentText(scratch, 0, 0, digitWidth, digitHeight, thickness, gap, text, kInk);
    // Spare space is halved in whole pixels, so an odd remainder leaves the extra column on the
    // right when the text fits.
    const int left = rect.left() + (rect.width() - w) / 2;
    const int top = rect.top() + (rect.height() - digitHeight) / 2;
    DrawSegmentText(art, left, top, digitWidth, digitHeight, thickness, gap, text, kPaper);
}

// Both bars and the scale share row 91 as zero, and nine pixels stand for 0.5 m/s. The value box
// goes on last because it covers the middle of the scale.
QImage Variometer() {
    PixelArt art(46, 183);
    const int centre = 91;
    // The climb bar at the left, the average bar at the right, each a column of cells.
    for (const int x : {0, 39}) {
        art.Frame(QRect(x, 0, 7, 183), kInk);
        // Starting at 91 % 9 = 1 makes one of the cell lines fall exactly on the centre row, since
        // 1 + 10 * 9 = 91.
        for (int y = centre % 9; y < 183; y += 9)
            art.HLine(x + 1, x + 5, y, kLight);
    }
    // A little climb already shows in both bars.
    art.Fill(QRect(1, centre - 27, 5, 27), kMid);
    art.Fill(QRect(40, centre - 18, 5, 18), kLight);
    // Scale: a tick every 0.5 m/s, a long one with its number every 1 m/s.
    for (int step = -10; step <= 10; ++step) {
        // Rows grow downwards, so climb is subtracted from the centre: step 2, which is 1 m/s,
        // gives row 73. The end steps 10 and -10 give rows 1 and 181.
        const int y = centre - step * 9;
        if (y < 0 || y > 182)
            continue;
        const int length = step % 2 == 0 ? 5 : 2;
        art.HLine(7, 6 + length, y, kInk);
        art.HLine(39 - length, 38, y, kInk);
        // Even steps are whole metres per second, so halving gives the number. Zero gets none
        // because the value box lies over it, and the limit of 8 ends the numbers at 4.
        if (step % 2 == 0 && step != 0 && std::abs(step) <= 8) {
            const QString label = QString::number(std::abs(step / 2));
            art.TextCentred(23, y - 5, kScaleText, label, step > 0 ? kInk : kGreyLevel);
        }
    }
    ValueBox(art, QRect(3, centre - 11, 40, 23), QStringLiteral("0.0"), 9, 15, 2, 3);
    // Pointers from the box to both bars.
    art.VLine(2, centre - 2, centre + 2, kInk);
    art.VLine(43, centre - 2, centre + 2, kInk);
    return art.Image();
}

// Row 88 stands for 1000 m. The scale is painted first, then the ground and the trend bar, and
// finally the value box over the middle of the scale.
QImage GraphicAltimeter() {
    PixelArt art(72, 177);
    const int centre = 88;
    const int scaleX = 22;
    art.VLine(scaleX, 0, 176, kInk);
    // One pixel is 2 m; a tick every 20 m, a number every 100 m around 1000 m.
    for (int metres = 800; metres <= 1200; metres += 20) {
        // 1100 m gives 88 - 50 = row 38. The loop runs further than the canvas reaches, so 800,
        // 820, 1180 and 1200 m fall outside and are skipped by the next test.
        const int y = centre - (metres - 1000) / 2;
        if (y < 0 || y > 176)
            continue;
        const bool major = metres % 100 == 0;
        art.HLine(scaleX + 1, scaleX + (major ? 8 : 4), y, kInk);
        // No number is printed at 1000 m, where the value box goes. The row limits keep the
        // ten-pixel text cell, which starts five rows above the tick, inside the picture.
        if (major && std::abs(metres - 1000) >= 100 && y > 5 && y < 171)
            art.Text(scaleX + 11, y - 5, kScaleText, QString::number(metres), kInk);
    }
    // The ground below the pilot, hatched, and the trend bar at the left.
    art.Hatch(QRect(scaleX + 1, 158, 49, 19), 3, kGreyLevel);
    art.HLine(scaleX + 1, 71, 157, kInk);
    art.Fill(QRect(scaleX - 6, centre - 30, 4, 30), kMid);
    art.VLine(scaleX - 7, centre - 40, centre + 40, kLight);
    // Value box with its pointer to the scale.
    ValueBox(art, QRect(scaleX + 6, centre - 10, 44, 21), QStringLiteral("1000"), 8, 13, 2, 2);
    art.Polygon(QPolygon({QPoint(scaleX + 1, centre), QPoint(scaleX + 6, centre - 5),
                          QPoint(scaleX + 6, centre + 5)}),
                kInk);
    return art.Image();
}

QImage Speed() {
    PixelArt art(50, 183);
    // 10 to 40 km/h, 5 pixels per km/h.
    const auto yOf = [](int kmh) { return 160 - (kmh - 10) * 5; };
    const int scaleX = 17;
    art.VLine(scaleX, yOf(40) - 4, yOf(10) + 4, kInk);
    for (int kmh = 10; kmh <= 40; kmh += 5) {
        const int y = yOf(kmh);
        const bool major = kmh % 10 == 0;
        art.HLine(scaleX - (major ? 4 : 2), scaleX - 1, y, kInk);
        if (major)
            art.Text(0, y - 5, kScaleText, QString::number(kmh), kInk);
    }
    // The speed bar from 10 km/h up to the current speed, hatched.
    const int value = 25;
    // The extra row makes the bar include the 10 km/h row itself: it runs from row 85 to row 160,
    // which is 76 rows.
    const QRect bar(scaleX + 3, yOf(value), 10, yOf(10) - yOf(value) + 1);
    art.Frame(bar, kInk);
    // Shrinking the rectangle by one pixel on each side keeps the hatching inside the frame.
    art.Hatch(bar.adjusted(1, 1, -1, -1), 3, kInk);
    // Best glide speed band beside the scale.
    art.Fill(QRect(scaleX + 1, yOf(36), 2, yOf(30) - yOf(36)), kLight);
    ValueBox(art, QRect(scaleX + 15, yOf(value) - 9, 18, 19), QStringLiteral("25"), 6, 11, 1, 2);
    art.Polygon(QPolygon({QPoint(scaleX + 13, yOf(value)), QPoint(scaleX + 15, yOf(value) - 2),
                          QPoint(scaleX + 15, yOf(value) + 2)}),
                kInk);
    // The small box below: the speed to fly.
    art.Frame(QRect(scaleX + 3, 167, 28, 15), kInk);
    DrawSegmentText(art, scaleX + 9, 170, 6, 9, 1, 2, QStringLiteral("32"), kInk);
    return art.Image();
}

// The rings and the cross are drawn before the letters, because each letter first clears a box of
// its own and would otherwise be crossed by the outer ring.
QImage Compass() {
    PixelArt art(151, 137);
    const int cx = 75;
    const int cy = 68;
    art.Circle(cx, cy, 66, kInk);
    art.Circle(cx, cy, 44, kGreyLevel);
    art.Circle(cx, cy, 22, kGreyLevel);
    art.HLine(cx - 66, cx + 66, cy, kLight);
    art.VLine(cx, cy - 66, cy + 66, kLight);
    // Ticks every 30 degrees on the outer ring.
    for (int d = 0; d < 360; d += 30) {
        // Sine drives x and cosine is subtracted from y, so 0 degrees points up and angles run
        // clockwise. For 90 degrees the tick runs from x = 135 to x = 141 on row 68.
        const double a = d * M_PI / 180.0;
        const int x0 = cx + static_cast<int>(std::lround(60 * std::sin(a)));
        const int y0 = cy - static_cast<int>(std::lround(60 * std::cos(a)));
        const int x1 = cx + static_cast<int>(std::lround(66 * std::sin(a)));
        const int y1 = cy - static_cast<int>(std::lround(66 * std::cos(a)));
        art.Line(x0, y0, x1, y1, kInk);
    }
    // The letters sit on the ring in white boxes.
    const auto letter = [&](int x, int y, const QString& text) {
        const int w = PixelArt::TextWidth(kLetterText, text);
        // The cleared box is one pixel wider than the text on either side, so the ring does not
        // touch the letter.
        art.Fill(QRect(x - w / 2 - 1, y, w + 2, kLetterText), kPaper);
        art.Text(x - w / 2, y, kLetterText, text, kInk);
    };
    letter(cx + 1, cy - 66 - 2, QStringLiteral("N"));
    letter(cx + 66, cy - 6, QStringLiteral("E"));
    letter(cx - 66 + 1, cy - 6, QStringLiteral("W"));
    // The heading pointer in the middle.
    art.Polygon(QPolygon({QPoint(cx, cy - 14), QPoint(cx - 5, cy + 6), QPoint(cx, cy + 2),
                          QPoint(cx + 5, cy + 6)}),
                kInk);
    return art.Image();
}

QImage GMeter() {
    PixelArt art(6, 82);
    art.Frame(QRect(0, 0, 6, 82), kInk);
    // 1 g in the middle; the bar fills from the bottom up to it.
    art.Fill(QRect(1, 41, 4, 40), kMid);
    for (int y = 11; y < 81; y += 10)
        art.HLine(1, 4, y, y == 41 ? kInk : kLight);
    art.HLine(0, 5, 41, kInk);
    return art.Image();
}

QImage Hsi() {
    PixelArt art(142, 84);
    const int cx = 71;
    const int cy = 42;
    // Each dash is four pixels long in a period of seven, leaving gaps of three.
    for (int x = 0; x < 142; x += 7)
        art.HLine(x, x + 3, cy, kGreyLevel);
    for (int y = 0; y < 84; y += 7)
        art.VLine(cx, y, y + 3, kGreyLevel);
    // Course deviation dots.
    for (const int dx : {-44, -22, 22, 44})
        art.Circle(cx + dx, cy, 3, kInk);
    for (const int dy : {-30, 30})
        art.Circle(cx, cy + dy, 3, kInk);
    // The aircraft seen from above.
    art.Fill(QRect(cx - 1, cy - 16, 3, 34), kInk);
    art.Fill(QRect(cx - 2, cy - 17, 5, 3), kInk);
    art.Polygon(QPolygon({QPoint(cx - 26, cy - 3), QPoint(cx + 26, cy - 3), QPoint(cx + 26, cy),
                          QPoint(cx + 4, cy + 3), QPoint(cx - 4, cy + 3), QPoint(cx - 26, cy)}),
                kInk);
    art.Fill(QRect(cx - 9, cy + 14, 19, 3), kInk);
    return art.Image();
}

QImage Plotter() {
    PixelArt art(213, 149);
    // A ground grid in perspective, seen from behind the glider.
    const double vx = 100;
    const double vy = -70;
    const int bottom = 148;
    for (int k = -9; k <= 9; ++k) {
        const int x1 = static_cast<int>(std::lround(vx + k * 34));
        // The top end is scaled towards the vanishing point by 84 / 218. The line that starts at x
        // = 134 on the bottom row reaches row 14 at x = 113. Ends beyond the sides are allowed, as
        // PixelArt ignores pixels outside the canvas.
        art.Line(static_cast<int>(vx + (x1 - vx) * (14 - vy) / (bottom - vy)), 14, x1, bottom,
                 kLight);
    }
    for (int row = 0; row < 12; ++row) {
        // Equal steps in depth give rows that crowd together with distance: 148, 98, 66, 45, 29
        // and 17. Later rows would lie above the cut at row 14 and are left out.
        const double depth = 1.0 + row * 0.3;
        const int y = static_cast<int>(std::lround(vy + (bottom - vy) / depth));
        if (y >= 14)
            art.HLine(0, 212, y, kLight);
    }
    art.HLine(0, 212, 14, kGreyLevel);
    // The track flown, a thermal circle and the next turnpoint.
    const QPoint glider(100, 128);
    art.Circle(68, 78, 9, kGreyLevel);
    for (int i = 0; i < 40; i += 2) {
        const double t = i / 40.0;
        // Each dot lies two rows above the one before, which makes the track dotted. The squared
        // term bends it to the left, so it ends near (70, 90), just below the circle.
        art.Set(static_cast<int>(glider.x() - 22 * t - 10 * t * t),
                static_cast<int>(glider.y() - 40 * t), kInk);
    }
    art.Circle(150, 48, 9, kInk);
    art.Disc(150, 48, 1, kInk);
    art.Line(glider.x(), glider.y() - 6, 148, 56, kGreyLevel);
    art.Polygon(
        QPolygon({QPoint(glider.x(), glider.y() - 7), QPoint(glider.x() - 7, glider.y() + 6),
                  QPoint(glider.x(), glider.y() + 2), QPoint(glider.x() + 7, glider.y() + 6)}),
        kInk);
    // Wind at the right: the arrow and the letters WIN.
    const int textX = 213 - PixelArt::TextWidth(kLetterText, QStringLiteral("WIN")) - 2;
    art.Text(textX, 20, kLetterText, QStringLiteral("WIN"), kInk);
    art.ThickLine(textX + 12, 48, textX + 12, 36, 2, kInk);
    art.Polygon(QPolygon({QPoint(textX + 12, 54), QPoint(textX + 7, 46), QPoint(textX + 17, 46)}),
                kInk);
    // Scale bar.
    art.HLine(4, 38, 143, kInk);
    art.VLine(4, 140, 143, kInk);
    art.VLine(38, 140, 143, kInk);
    art.Text(10, 130, kScaleText, QStringLiteral("1km"), kInk);
    return art.Image();
}

// The shape is laid out around the origin for a size of 21 and scaled from there, with its tip at
// (0, -10).
QImage Arrow(int size, int degrees) {
    PixelArt art(size, size);
    const double c = (size - 1) / 2.0;
    const double s = size / 21.0;
    const QPolygonF shape({QPointF(0, -10 * s), QPointF(9 * s, -1 * s), QPointF(3.5 * s, -1 * s),
                           QPointF(3.5 * s, 10 * s), QPointF(-3.5 * s, 10 * s),
                           QPointF(-3.5 * s, -1 * s), QPointF(-9 * s, -1 * s)});
    QTransform turn;
    // QTransform applies the call made last to the points first, so the shape turns about the
    // origin and is then moved to the middle. In the other order it would swing around the
    // picture's corner.
    turn.translate(c, c);
    turn.rotate(degrees);
    art.Polygon(turn.map(shape).toPolygon(), kInk);
    return art.Image();
}

QImage ThermalAssistant() {
    PixelArt art(42, 42);
    const int c = 20;
    for (int x = 0; x < 42; x += 3)
        art.Set(x, c, kGreyLevel);
    for (int y = 0; y < 42; y += 3)
        art.Set(c, y, kGreyLevel);
    // With centre 20 and radius 20 the ring touches row and column 0 and ends at 40.
    art.Circle(c, c, 20, kInk);
    art.Circle(c, c, 13, kGreyLevel);
    art.Circle(c, c, 6, kGreyLevel);
    // The strongest lift found so far.
    art.Disc(c + 8, c - 9, 2, kInk);
    return art.Image();
}

QImage WaypointInfo() {
    PixelArt art(69, 15);
    art.Text(1, 0, 15, QStringLiteral("A01024"), kInk);
    return art.Image();
}

// Smooth value noise over a lattice of `cell` pixels, from a fixed seed.
double LatticeValue(int x, int y, unsigned seed) {
    // Unsigned arithmetic wraps by definition, also for negative coordinates, so the same point
    // and seed give the same value on each run and the map does not change between builds.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 16 bits are scaled to the range 0 to 1, both ends included.
    return (h & 0xFFFF) / 65535.0;
}

double Noise(double x, double y, unsigned seed) {
    // Floor rather than a plain cast keeps the fraction between 0 and 1 for negative coordinates
    // as well.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0;
    const double fy = y - y0;
    // Eases the blend so that its slope is zero at both ends: 0.25 becomes about 0.156. With a
    // straight blend, creases would show along the lattice lines.
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double sx = smooth(fx);
    const double sy = smooth(fy);
    const double top = LatticeValue(x0, y0, seed) * (1 - sx) + LatticeValue(x0 + 1, y0, seed) * sx;
    const double low =
        LatticeValue(x0, y0 + 1, seed) * (1 - sx) + LatticeValue(x0 + 1, y0 + 1, seed) * sx;
    return top * (1 - sy) + low * sy;
}

double Terrain(double x, double y) {
    double height = 0;
    double amplitude = 1;
    double frequency = 1.0 / 64;
    for (int octave = 0; octave < 4; ++octave) {
        // Each octave has its own seed, so the finer layers do not repeat the coarse one. The four
        // amplitudes add up to about 1.67, which limits this part of the height to roughly 1500 m.
        height += amplitude * Noise(x * frequency, y * frequency, 7 + octave);
        amplitude *= 0.42;
        frequency *= 2;
    }
    // A ridge running from the north-west to the south-east.
    const double ridge = 1.0 - std::abs((x - y) / 168.0 * 2.2);
    return height * 900 + std::max(0.0, ridge) * 700;
}

// Works in passes over one stored height grid: shading, contours, shore, lake hatching and the
// position mark. The order matters, since contours and shore must overwrite the shading.
QImage ReliefMap() {
    constexpr int size = 168;
    PixelArt art(size, size);
    std::vector<double> height(size * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            height[y * size + x] = Terrain(x, y);
    const auto at = [&](int x, int y) {
        // Clamping lets the passes ask for neighbours beyond the border; they get the nearest edge
        // point instead.
        return height[std::clamp(y, 0, size - 1) * size + std::clamp(x, 0, size - 1)];
    };
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    static const QRgb kShades[] = {kPaper, kPale, kLight, kGreyLevel, kMid};
    const double lake = 520;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double h = at(x, y);
            if (h < lake)
                continue;
            // Light from the north-west: slopes facing it stay white.
            const double dx = at(x + 1, y) - at(x - 1, y);
            const double dy = at(x, y + 1) - at(x, y - 1);
            // Level ground gives 1.2, so most of its pixels take shade 1 and some shade 2. The
            // clamp keeps the result within the five shades.
            const double shade = std::clamp((dx + dy) / 28.0 + 1.2, 0.0, 4.0);
            const int base = static_cast<int>(shade);
            const double rest = shade - base;
            // Ordered dithering: the fraction is compared with a 4 x 4 threshold tile. For 0.2 the
            // test value is 3.2, which exceeds the thresholds 0 to 3, so four of sixteen pixels
            // take the next shade.
            const int level = std::min(4, base + (rest * 16 > kBayer[y % 4][x % 4] ? 1 : 0));
            art.Set(x, y, kShades[level]);
        }
    }
    // Contour lines every 150 m, black every 600 m; the lake's shore in black.
    for (int y = 0; y < size - 1; ++y) {
        for (int x = 0; x < size - 1; ++x) {
            // Heights become 150 m bands, and a contour runs where the band differs from the right
            // or lower neighbour. The loops stop one short of the border, where those neighbours
            // end.
            const int here = static_cast<int>(at(x, y) / 150);
            const int right = static_cast<int>(at(x + 1, y) / 150);
            const int below = static_cast<int>(at(x, y + 1) / 150);
            if (at(x, y) < lake)
                continue;
            // The highest band names the line crossed: 590 m beside 610 m gives bands 3 and 4, and
            // 4 is a multiple of 600 m, so it is black.
            if (here != right || here != below)
                art.Set(x, y, std::max({here, right, below}) % 4 == 0 ? kInk : kDark);
        }
    }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (at(x, y) < lake && (at(x + 1, y) >= lake || at(x - 1, y) >= lake ||
                                    at(x, y + 1) >= lake || at(x, y - 1) >= lake))
                art.Set(x, y, kInk);
    // Lake hatching and the pilot's position.
    for (int y = 0; y < size; y += 3)
        for (int x = (y / 3) % 2 * 3; x < size; x += 6)
            if (at(x, y) < lake - 15)
                art.HLine(x, x + 1, y, kLight);
    art.Polygon(QPolygon({QPoint(84, 76), QPoint(78, 90), QPoint(84, 86), QPoint(90, 90)}), kInk);
    return art.Image();
}

} // namespace

QImage DrawWideCompass() {
    // Shows 120 degrees around north, with a tick every 10 pixels and a label every 30.
    return HeadingTape(240, 120, 0, 2.0, 5, 15);
}

QImage DrawNarrowCompass() {
    // Shows 200 degrees around west. At 0.8 pixels per degree the ticks still fall on whole
    // pixels, 12 apart.
    return HeadingTape(160, 80, 270, 0.8, 15, 45);
}

QImage DrawBattery(bool vertical, int level) {
    PixelArt art(38, 10);
    art.RoundFrame(QRect(0, 0, 36, 10), kInk);
    art.Fill(QRect(36, 3, 2, 4), kInk);
    for (int bar = 0; bar < 4; ++bar) {
        const QRect cell(2 + bar * 8, 2, 7, 6);
        // Levels of 0 or less leave all four cells hatched, and 4 or more fill them all.
        if (bar < level)
            art.Fill(cell, kInk);
        else
            art.Hatch(cell, 4, kLight);
    }
    if (!vertical)
        return art.Image();
    // Standing up, the contact points upwards and the bars fill from the bottom.
    return art.Image().transformed(QTransform().rotate(-90));
}

QImage DrawGpsBars(bool vertical, int level) {
    if (!vertical) {
        PixelArt art(23, 9);
        static const int kHeights[] = {2, 4, 5, 7, 9};
        for (int bar = 0; bar < 5; ++bar) {
            const QRect cell(bar * 5, 9 - kHeights[bar], 3, kHeights[bar]);
            if (bar < level)
                art.Fill(cell, kInk);
            else
                art.Frame(cell, kGreyLevel);
        }
        return art.Image();
    }
    // Drawn separately instead of rotated: a quarter turn like the battery's would fix the bars to
    // the right edge, while here they start at the left with the shortest at the bottom.
    PixelArt art(9, 23);
    static const int kLengths[] = {2, 4, 5, 7, 9};
    for (int bar = 0; bar < 5; ++bar) {
        const QRect cell(0, 20 - bar * 5, kLengths[bar], 3);
        if (bar < level)
            art.Fill(cell, kInk);
        else
            art.Frame(cell, kGreyLevel);
    }
    return art.Image();
}

QImage DrawRecorder(bool vertical, bool recording) {
    const QRgb badge = recording ? kInk : kGreyLevel;
    if (!vertical) {
        PixelArt art(30, 10);
        // The frame leaves out its corner pixels and the fill covers only the inside, so together
        // they form a solid badge with rounded corners.
        art.RoundFrame(QRect(0, 0, 30, 10), badge);
        art.Fill(QRect(1, 1, 28, 8), badge);
        BadgeDot(art, 5, 3, kPaper);
        BadgeLetter(art, 12, 2, 'R', kPaper);
        BadgeLetter(art, 17, 2, 'E', kPaper);
        BadgeLetter(art, 22, 2, 'C', kPaper);
        return art.Image();
    }
    PixelArt art(10, 34);
    art.RoundFrame(QRect(0, 0, 10, 34), badge);
    art.Fill(QRect(1, 1, 8, 32), badge);
    BadgeDot(art, 3, 3, kPaper);
    // The letters stay upright and are stacked eight rows apart, which is why this form is not a
    // rotation of the other.
    BadgeLetter(art, 3, 10, 'R', kPaper);
    BadgeLetter(art, 3, 18, 'E', kPaper);
    BadgeLetter(art, 3, 26, 'C', kPaper);
    return art.Image();
}

QImage DrawVolume(int level) {
    PixelArt art(15, 17);
    art.Fill(QRect(0, 6, 3, 5), kInk);
    art.Polygon(QPolygon({QPoint(3, 6), QPoint(8, 1), QPoint(8, 15), QPoint(3, 10)}), kInk);
    // The polygon is painted without an outline, so this line makes sure that the cone's right
    // edge is complete.
    art.VLine(8, 1, 15, kInk);
    // Sound waves: arcs right of the cone.
    for (int wave = 0; wave < 3; ++wave) {
        const int r = 3 + wave * 3;
        const QRgb colour = wave < level ? kInk : kPale;
        for (int dy = -r; dy <= r; ++dy) {
            const double dx = std::sqrt(double(r * r - dy * dy));
            // Limits the arc to about 45 degrees above and below the middle: for radius 6 it stops
            // at four rows to either side.
            if (std::abs(dy) * 10 <= r * 7)
                art.Set(8 + static_cast<int>(std::lround(dx)), 8 + dy, colour);
        }
    }
    return art.Image();
}

QImage DrawBluetooth(bool connected) {
    // The rune in white on a rounded badge.
    PixelArt art(8, 15);
    const QRgb badge = connected ? kInk : kGreyLevel;
    art.Fill(QRect(1, 0, 6, 15), badge);
    // The side columns are shorter than the fill by two rows at each end, which rounds the badge.
    art.VLine(0, 2, 12, badge);
    art.VLine(7, 2, 12, badge);
    art.VLine(3, 2, 12, kPaper);
    art.Line(3, 2, 5, 4, kPaper);
    art.Line(5, 4, 1, 8, kPaper);
    art.Line(3, 12, 5, 10, kPaper);
    art.Line(5, 10, 1, 6, kPaper);
    return art.Image();
}

QImage DrawFollowMeArrow(int degrees) {
    return Arrow(21, degrees);
}

QList<NamedPicture> DrawGraphicFieldPictures() {
    // The parametrised pictures are shown here in one sample state each, such as three battery
    // bars. Nothing is cached, so each call draws all the pictures again.
    return {
        {QStringLiteral("gra000"), Variometer()},
        {QStringLiteral("gra010"), GraphicAltimeter()},
        {QStringLiteral("gra020"), Speed()},
        {QStringLiteral("gra030"), DrawWideCompass()},
        {QStringLiteral("gra031"), DrawNarrowCompass()},
        {QStringLiteral("gra040"), Compass()},
        {QStringLiteral("gra050"), GMeter()},
        {QStringLiteral("gra060"), Hsi()},
        {QStringLiteral("gra070"), Plotter()},
        {QStringLiteral("gra090"), DrawFollowMeArrow(0)},
        {QStringLiteral("gra100"), DrawBattery(false, 3)},
        {QStringLiteral("gra101"), DrawBattery(true, 3)},
        {QStringLiteral("gra110"), DrawGpsBars(false, 4)},
        {QStringLiteral("gra111"), DrawGpsBars(true, 4)},
        {QStringLiteral("gra120"), DrawRecorder(false, true)},
        {QStringLiteral("gra121"), DrawRecorder(true, true)},
        {QStringLiteral("gra130"), DrawVolume(2)},
        {QStringLiteral("gra140"), DrawBluetooth(true)},
        {QStringLiteral("gra150"), ReliefMap()},
        {QStringLiteral("gra180"), WaypointInfo()},
        {QStringLiteral("gra600"), ThermalAssistant()},
    };
}

} // namespace zel::art
