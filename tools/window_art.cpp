/*
 * Paints the window's pictures in code, from the back layer to the front. Each public function
 * creates an image, turns antialiasing on and hands its painter to the helpers, which draw at the
 * place and size they are given. The helpers leave their last pen, brush and font on the painter,
 * so a step that follows one has to set what it needs. The logo and the icon share one mark, while
 * the strip layers sky, sun, cloud, ridges, wing and instrument.
 */
#include "window_art.h"

#include "render/render_font.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace zel::art {

namespace {

const QColor kNightBlue(0x0B, 0x2E, 0x55);
const QColor kSkyBlue(0x2C, 0x78, 0xBB);
const QColor kHaze(0xD7, 0xEA, 0xF6);
// The wing colours are shared by the strip's paraglider, the mark and the second half of the
// logo's word, so a change here shows in all of them.
const QColor kWingOrange(0xF0, 0x6A, 0x24);
const QColor kWingYellow(0xF7, 0xB3, 0x33);

// Changes only the style strategy of the render font, for lettering that is to look smooth. The
// text on the instrument's display uses RenderFont directly.
QFont SmoothFont(int cellHeight) {
    QFont font = RenderFont(cellHeight);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// A ridge line across `width`: a sum of a few sines, so that it repeats nowhere in view.
QPainterPath Ridge(double width, double height, double baseY, double amplitude, double phase) {
    // The path starts and ends on the bottom edge, so filling it gives a solid silhouette below
    // the ridge line and not just a stroke.
    QPainterPath path;
    path.moveTo(0, height);
    for (int x = 0; x <= width; x += 2) {
        // The weights add up to 1, so the line stays within amplitude of baseY: 318 with amplitude
        // 26 keeps it between 292 and 344. The three wavelengths and phase factors differ so that
        // the waves do not line up.
        const double y = baseY - amplitude * (0.55 * std::sin(x / 23.0 + phase) +
                                              0.30 * std::sin(x / 9.0 + phase * 2.1) +
                                              0.15 * std::sin(x / 4.3 + phase * 0.7));
        path.lineTo(x, y);
    }
    path.lineTo(width, height);
    path.closeSubpath();
    return path;
}

// The paraglider wing seen from behind and below: a curved band with its cells, its lines down
// to the pilot. Drawn around the wing's centre (cx, cy) with a span of `span`.
void Paraglider(QPainter& painter, double cx, double cy, double span) {
    const double half = span / 2;
    const double depth = span * 0.16;
    QPainterPath wing;
    wing.moveTo(cx - half, cy + span * 0.22);
    wing.quadTo(cx, cy - span * 0.20, cx + half, cy + span * 0.22);
    // A quadratic curve gets only halfway to its control point, so the control is moved by twice
    // the depth to make the band depth thick in the middle. At span 128 the control moves 40.96
    // and the curve 20.48.
    wing.quadTo(cx, cy - span * 0.20 + depth * 2, cx - half, cy + span * 0.22);
    QLinearGradient fill(cx - half, cy, cx + half, cy);
    fill.setColorAt(0, kWingOrange);
    fill.setColorAt(0.5, kWingYellow);
    fill.setColorAt(1, kWingOrange);
    painter.setPen(QPen(QColor(0x7A, 0x2A, 0x08), span / 110.0));
    painter.setBrush(fill);
    painter.drawPath(wing);
    // Cell seams, from the upper surface down to the leading edge below it.
    const double lift = span * 0.21;
    // These give the same two curves as the quadTo calls, with u from -1 at the left tip to 1 at
    // the right. The lift of 0.21 is half of the 0.42 between tips and control point. Change the
    // path and these together, or the seams and lines will leave the wing.
    const auto upper = [&](double u) { return cy + span * 0.22 - lift * (1 - u * u); };
    const auto lower = [&](double u) { return upper(u) + depth * (1 - u * u); };
    painter.setPen(QPen(QColor(0xA8, 0x3A, 0x10, 170), span / 160.0));
    // Eleven seams make twelve cells. The tips, at i = 0 and 12, are left out because the band has
    // no depth there.
    for (int i = 1; i < 12; ++i) {
        const double u = 2 * (i / 12.0) - 1;
        const double x = cx + half * u;
        // The small offsets at both ends keep the seam off the dark outline.
        painter.drawLine(QPointF(x, upper(u) + 1.2), QPointF(x, lower(u) - 0.6));
    }
    // Lines to the pilot.
    const QPointF pilot(cx + span * 0.03, cy + span * 0.62);
    painter.setPen(QPen(QColor(255, 255, 255, 150), span / 300.0));
    for (int i = 0; i <= 8; ++i) {
        // The factor 0.94 makes the outermost lines start a little inside the tips.
        const double u = (2 * (i / 8.0) - 1) * 0.94;
        painter.drawLine(QPointF(cx + half * u, lower(u)), pilot);
    }
    // The pilot is painted after the lines, and the ellipse reaches above the point where they
    // meet, so it covers their ends.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1B, 0x22, 0x2B));
    painter.drawEllipse(pilot + QPointF(0, span * 0.03), span * 0.035, span * 0.05);
}

// The handheld instrument: a dark body with a light display showing a page.
void Instrument(QPainter& painter, const QRectF& body) {
    painter.setPen(QPen(QColor(0x0E, 0x11, 0x14), 1.5));
    QLinearGradient shell(body.topLeft(), body.bottomRight());
    shell.setColorAt(0, QColor(0x4A, 0x52, 0x5A));
    shell.setColorAt(1, QColor(0x1D, 0x22, 0x27));
    painter.setBrush(shell);
    painter.drawRoundedRect(body, 9, 9);
    // The deeper bottom margin leaves room for the name and the keys. A body of 86 x 108 gets a
    // display of 70 x 68.
    const QRectF screen = body.adjusted(8, 10, -8, -30);
    painter.setPen(QPen(QColor(0x10, 0x12, 0x14), 1));
    painter.setBrush(QColor(0xE9, 0xEE, 0xE6));
    painter.drawRect(screen);
    // A page on the display: two value fields and a vario bar.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(Qt::NoBrush);
    const double w = screen.width();
    // Starting at 22 percent of the width keeps the fields clear of the bar on the left: with a
    // display 70 wide they begin 15.4 in, and the bar ends at 10.
    const QRectF upper(screen.left() + w * 0.22, screen.top() + 4, w * 0.72, 22);
    const QRectF lower = upper.translated(0, 27);
    painter.drawRoundedRect(upper, 2, 2);
    painter.drawRoundedRect(lower, 2, 2);
    painter.setPen(Qt::black);
    QFont digits = RenderFont(19);
    painter.setFont(digits);
    // The top is lowered by 5 to make room for the small caption in the field's upper left corner.
    painter.drawText(upper.adjusted(2, 5, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("1024"));
    painter.drawText(lower.adjusted(2, 5, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("+2.4"));
    painter.setFont(RenderFont(9));
    painter.setPen(QColor(0x90, 0x90, 0x90));
    // drawText at a point takes it as the baseline, so the 8 puts the caption's letters just under
    // the frame's top edge.
    painter.drawText(upper.topLeft() + QPointF(3, 8), QStringLiteral("ALT 1"));
    painter.drawText(lower.topLeft() + QPointF(3, 8), QStringLiteral("VARIO"));
    painter.setPen(Qt::black);
    const QRectF bar(screen.left() + 4, screen.top() + 4, 6, screen.height() - 8);
    painter.drawRect(bar);
    // The fill rises 14 pixels from the bar's middle, in keeping with the positive value shown
    // beside it. It starts one pixel in, beside the left outline.
    painter.fillRect(QRectF(bar.left() + 1, bar.center().y() - 14, bar.width() - 1, 14), Qt::black);
    painter.drawLine(QPointF(screen.left() + w * 0.22, screen.bottom() - 16),
                     QPointF(screen.right() - 4, screen.bottom() - 16));
    painter.setFont(RenderFont(11));
    painter.drawText(QPointF(screen.left() + w * 0.22, screen.bottom() - 4),
                     QStringLiteral("TRK 245"));
    // Antialiasing was off for hard-edged lines on the display; the round keys need it again, and
    // so does whatever the caller draws next.
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Three keys below the display.
    painter.setPen(QPen(QColor(0x0E, 0x11, 0x14), 1));
    painter.setBrush(QColor(0x62, 0x6B, 0x74));
    for (int i = 0; i < 3; ++i) {
        const double kx = body.left() + body.width() * (0.25 + 0.25 * i);
        painter.drawEllipse(QPointF(kx, body.bottom() - 15), 6, 6);
    }
    painter.setPen(QColor(0xD0, 0xD6, 0xDC));
    painter.setFont(SmoothFont(10));
    painter.drawText(QRectF(body.left(), screen.bottom() + 1, body.width(), 10), Qt::AlignCenter,
                     QStringLiteral("ZEL"));
}

// The mark of the logo and the icon: a wing over a ridge in a rounded square of sky.
void Mark(QPainter& painter, const QRectF& box) {
    // Every measure in the mark is a fraction of the width, heights included, so the box has to be
    // square for the drawing to fit it.
    const double s = box.width();
    QPainterPath square;
    square.addRoundedRect(box, s * 0.22, s * 0.22);
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0, QColor(0x13, 0x5B, 0xA3));
    sky.setColorAt(1, QColor(0x76, 0xBD, 0xE8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawPath(square);
    // The clip cuts the ridges to the rounded corners; without it their square lower corners would
    // stick out of the mark.
    painter.save();
    painter.setClipPath(square);
    QPainterPath far;
    far.moveTo(box.left(), box.top() + s * 0.80);
    far.lineTo(box.left() + s * 0.30, box.top() + s * 0.58);
    far.lineTo(box.left() + s * 0.48, box.top() + s * 0.70);
    far.lineTo(box.left() + s * 0.72, box.top() + s * 0.50);
    far.lineTo(box.right(), box.top() + s * 0.72);
    far.lineTo(box.right(), box.bottom());
    far.lineTo(box.left(), box.bottom());
    far.closeSubpath();
    painter.setBrush(QColor(0xC9, 0xDD, 0xEC));
    painter.drawPath(far);
    // The near ridge is painted over the far one and hides its lower part.
    QPainterPath near;
    near.moveTo(box.left(), box.top() + s * 0.92);
    near.lineTo(box.left() + s * 0.38, box.top() + s * 0.74);
    near.lineTo(box.left() + s * 0.62, box.top() + s * 0.86);
    near.lineTo(box.right(), box.top() + s * 0.78);
    near.lineTo(box.right(), box.bottom());
    near.lineTo(box.left(), box.bottom());
    near.closeSubpath();
    painter.setBrush(QColor(0xF4, 0xF8, 0xFB));
    painter.drawPath(near);
    // Besides lifting the clip, this brings back the pen from before the save, which was none, so
    // the wing is filled without an outline.
    painter.restore();
    // The wing.
    QPainterPath wing;
    wing.moveTo(box.left() + s * 0.16, box.top() + s * 0.44);
    // Two arches share their end points. A cubic with both controls level gets three quarters of
    // the way to them, so the middles lie at 0.215 and 0.32 of the size, and the wing is about a
    // tenth of it thick.
    wing.cubicTo(box.left() + s * 0.30, box.top() + s * 0.14, box.left() + s * 0.70,
                 box.top() + s * 0.14, box.left() + s * 0.84, box.top() + s * 0.44);
    wing.cubicTo(box.left() + s * 0.68, box.top() + s * 0.28, box.left() + s * 0.32,
                 box.top() + s * 0.28, box.left() + s * 0.16, box.top() + s * 0.44);
    QLinearGradient fill(box.left() + s * 0.16, 0, box.left() + s * 0.84, 0);
    fill.setColorAt(0, kWingOrange);
    fill.setColorAt(0.5, kWingYellow);
    fill.setColorAt(1, kWingOrange);
    painter.setBrush(fill);
    painter.drawPath(wing);
    // The lower limit of one pixel keeps the lines visible in small marks: 37 wide would give
    // 0.44, while 240 gives 2.88.
    painter.setPen(QPen(QColor(255, 255, 255, 200), qMax(1.0, s * 0.012)));
    const QPointF pilot(box.left() + s * 0.50, box.top() + s * 0.56);
    painter.drawLine(QPointF(box.left() + s * 0.19, box.top() + s * 0.42), pilot);
    painter.drawLine(QPointF(box.left() + s * 0.81, box.top() + s * 0.42), pilot);
    painter.drawLine(QPointF(box.left() + s * 0.50, box.top() + s * 0.28), pilot);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x10, 0x2A, 0x45));
    painter.drawEllipse(pilot, s * 0.035, s * 0.035);
}

} // namespace

QImage DrawLeftStrip() {
    const int width = 190;
    const int height = 470;
    // A new QImage holds undefined pixels; no fill is needed here because the opaque sky covers
    // the whole picture first.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0.0, kNightBlue);
    sky.setColorAt(0.42, kSkyBlue);
    sky.setColorAt(0.72, kHaze);
    sky.setColorAt(1.0, kHaze);
    painter.fillRect(image.rect(), sky);
    // Low sun behind the ridges.
    QRadialGradient sun(150, 300, 150);
    // Both stops have the same colour and differ only in opacity, so the glow fades out without a
    // tint or a visible rim at its radius.
    sun.setColorAt(0, QColor(255, 240, 205, 170));
    sun.setColorAt(1, QColor(255, 240, 205, 0));
    painter.fillRect(image.rect(), sun);
    // A cumulus building over the ridge: the thermal the pilot is heading for.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    // The lowest puff ends at y 292, which is also the highest the farthest ridge can reach, so
    // the cloud stays above the ridges.
    for (const QRectF& puff : {QRectF(-10, 246, 64, 38), QRectF(22, 228, 70, 54),
                               QRectF(64, 240, 60, 40), QRectF(0, 262, 120, 30)})
        painter.drawEllipse(puff);
    // Three ranges of ridges, the farthest palest.
    painter.setBrush(QColor(0x9C, 0xB8, 0xCF));
    // The order matters, as each nearer range covers the foot of the one behind it. Different
    // phases give the three ranges different outlines, and the missing pen set for the cloud still
    // holds.
    painter.drawPath(Ridge(width, height, 318, 26, 0.4));
    painter.setBrush(QColor(0x5E, 0x80, 0x9C));
    painter.drawPath(Ridge(width, height, 352, 30, 2.2));
    painter.setBrush(QColor(0x2A, 0x44, 0x58));
    painter.drawPath(Ridge(width, height, 396, 22, 4.1));
    Paraglider(painter, 96, 108, 128);
    Instrument(painter, QRectF(52, 352, 86, 108));
    // A soft shade along the right edge keeps the strip apart from the tabs.
    QLinearGradient edge(width - 8, 0, width, 0);
    // The shade is painted last so that it lies over everything, growing from nothing to its
    // darkest across the last 8 columns.
    edge.setColorAt(0, QColor(0, 0, 0, 0));
    edge.setColorAt(1, QColor(0, 0, 0, 70));
    painter.fillRect(QRect(width - 8, 0, 8, height), edge);
    return image;
}

QImage DrawLogo() {
    QImage image(200, 43, QImage::Format_ARGB32_Premultiplied);
    // Without this fill the pixels around the mark and the letters would be undefined instead of
    // transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    Mark(painter, QRectF(2, 3, 37, 37));
    QFont word = SmoothFont(30);
    painter.setFont(word);
    const QFontMetricsF metrics(word);
    const double baseline = 27;
    painter.setPen(QColor(0x0B, 0x2E, 0x55));
    painter.drawText(QPointF(46, baseline), QStringLiteral("Zel"));
    painter.setPen(kWingOrange);
    // The second half starts where the first one ends, measured in the same font, so the two
    // colours read as one word. The measured text has to stay the same as the text drawn before
    // it.
    painter.drawText(QPointF(46 + metrics.horizontalAdvance(QStringLiteral("Zel")), baseline),
                     QStringLiteral("Pages"));
    QFont maker = SmoothFont(11);
    // The spacing is set before the font goes to the painter, which keeps its own copy. The
    // baseline of 40 below lines up with the bottom of the mark, 3 + 37.
    maker.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    painter.setFont(maker);
    painter.setPen(QColor(0x5A, 0x6B, 0x7B));
    painter.drawText(QPointF(48, 40), QStringLiteral("BREVONA"));
    return image;
}

QImage DrawAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Rounding gives whole pixels at sizes that 32 does not divide: 48 gives 1.5, rounded to 2,
    // and a mark 44 wide. Below 16 the margin becomes 0 and the mark fills the picture.
    const int margin = qRound(size / 32.0); // 8 at 256, as in zelpages.svg
    Mark(painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin));
    return image;
}

} // namespace zel::art
