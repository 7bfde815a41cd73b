#include "render/field_renderer.h"

#include "model/catalogue.h"
#include "model/element.h"
#include "render/display_colours.h"
#include "render/glyph_sheet.h"
#include "render/render_font.h"

#include <QPainter>

namespace zel {

namespace {

constexpr int kFreeTextHeights[] = {15, 19, 27};

bool IsTimeKind(int kind) {
    return kind >= 43 && kind <= 51;
}

bool IsEfficiencyKind(int kind) {
    return kind >= 36 && kind <= 38;
}

// Size codes other than 3, 4 and 7 draw as the normal narrow digits.
int NormalisedSizeCode(int sizeCode) {
    return sizeCode == 3 || sizeCode == 4 || sizeCode == 7 ? sizeCode : 6;
}

// A painter that never blends: every pixel it paints is exactly the colour asked for.
class CrispPainter : public QPainter {
public:
    explicit CrispPainter(QImage* picture) : QPainter(picture) {
        setRenderHint(QPainter::Antialiasing, false);
        setRenderHint(QPainter::TextAntialiasing, false);
        setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
};

void CopyGlyph(QPainter& painter, const QRect& glyph, int x, int y) {
    painter.drawImage(QPoint(x, y), GlyphSheet(), glyph);
}

void SetPixel(QImage& picture, int x, int y, QRgb colour) {
    if (x >= 0 && y >= 0 && x < picture.width() && y < picture.height())
        picture.setPixel(x, y, colour);
}

// The outermost ring of pixels, every pixel or every second one. The dots sit where x + y is
// even, so that a ring drawn again in another colour covers exactly the same pixels.
void Ring(QImage& picture, QRgb colour, bool dotted) {
    const int w = picture.width();
    const int h = picture.height();
    const auto mark = [&](int x, int y) {
        if (!dotted || (x + y) % 2 == 0)
            SetPixel(picture, x, y, colour);
    };
    for (int x = 0; x < w; ++x) {
        mark(x, 0);
        mark(x, h - 1);
    }
    for (int y = 1; y < h - 1; ++y) {
        mark(0, y);
        mark(w - 1, y);
    }
}

void DrawFrameImpl(QImage& picture, int borderStyle, bool reversed, bool selected) {
    if (picture.isNull())
        return;
    const int w = picture.width();
    const int h = picture.height();
    switch (borderStyle) {
    case kBorderRounded:
        if (reversed) {
            // The black field is its own border; its corners are cut in steps of 3, 2, 1.
            const QRgb colour = selected ? kRed : kWhite;
            for (int step = 0; step < 3; ++step) {
                for (int i = 0; i < 3 - step; ++i) {
                    SetPixel(picture, i, step, colour);
                    SetPixel(picture, w - 1 - i, step, colour);
                    SetPixel(picture, i, h - 1 - step, colour);
                    SetPixel(picture, w - 1 - i, h - 1 - step, colour);
                }
            }
        } else {
            const QRgb colour = selected ? kRed : kGrey;
            for (int x = 3; x <= w - 4; ++x) {
                SetPixel(picture, x, 0, colour);
                SetPixel(picture, x, h - 1, colour);
            }
            for (int y = 3; y <= h - 4; ++y) {
                SetPixel(picture, 0, y, colour);
                SetPixel(picture, w - 1, y, colour);
            }
            for (const QPoint p :
                 {QPoint(1, 2), QPoint(2, 1), QPoint(w - 3, 1), QPoint(w - 2, 2), QPoint(1, h - 3),
                  QPoint(2, h - 2), QPoint(w - 3, h - 2), QPoint(w - 2, h - 3)})
                SetPixel(picture, p.x(), p.y(), colour);
        }
        break;
    case kBorderSquared:
        if (reversed) {
            // The black field's edge is its square border and shows no frame. Selected, that
            // edge turns red like every other frame; unselected it is black again, so that
            // the selection refresh takes the mark away.
            Ring(picture, selected ? kRed : kBlack, false);
        } else {
            Ring(picture, selected ? kRed : kGrey, false);
        }
        break;
    default:
        // No border: a dotted outline shows the field's extent in the designer.
        Ring(picture, selected ? kRed : kSilver, true);
        break;
    }
}

} // namespace

void RenderDataField(QImage& picture, int kind, int sizeCode, int digitCount, int reverse,
                     int borderStyle, int labelPosition, bool designerOutline) {
    const FieldGeometry geometry =
        ComputeFieldGeometry(kind, sizeCode, digitCount, borderStyle, labelPosition);
    picture = QImage(qMax(1, geometry.width), qMax(1, geometry.height), QImage::Format_RGB32);
    picture.fill(reverse == 1 ? kBlack : kWhite);
    DrawSampleValue(picture, kind, reverse, sizeCode, digitCount, geometry.valueX, geometry.valueY);
    DrawLegend(picture, kind, reverse, labelPosition);
    // A reversed field with a squared border has no frame: the black fill is its edge, and a
    // glyph that reaches the edge (the wind field's) keeps its own pixels there.
    if (reverse == 1 && borderStyle == kBorderSquared)
        return;
    if (designerOutline || borderStyle == kBorderRounded || borderStyle == kBorderSquared)
        DrawFrame(picture, borderStyle, reverse, false);
}

void DrawSampleValue(QImage& picture, int kind, int reverse, int sizeCode, int digitCount,
                     int valueX, int valueY) {
    if (picture.isNull())
        return;
    const bool reversed = reverse == 1;
    const int size = NormalisedSizeCode(sizeCode);
    int x = valueX;
    int y = valueY;
    int textHeight = 0;
    if (size == 3) {
        textHeight = kValueTextHeight48;
        x += 18;
        y -= 6;
    } else if (size == 4) {
        textHeight = kValueTextHeight72;
        x += 25;
        y -= 12;
    }
    CrispPainter painter(&picture);
    if (kind == 8) {
        // The wind field shows its arrow and two black-on-white zeros, reversed or not.
        CopyGlyph(painter, kWindArrowGlyph, x, y);
        CopyGlyph(painter, kNarrowZeroOnWhite, x + 25, y);
        CopyGlyph(painter, kNarrowZeroOnWhite, x + 37, y);
        return;
    }
    if (IsTimeKind(kind)) {
        if (size != 6 || reversed)
            return;
        const bool clock = kind == 43;
        const int zeros[] = {2, 14, 32, 44, 62, 74};
        for (int i = 0; i < (clock ? 6 : 4); ++i)
            CopyGlyph(painter, kNarrowZeroOnWhite, x + zeros[i], y + 2);
        CopyGlyph(painter, kColonGlyph, x + 26, y + 7);
        if (clock)
            CopyGlyph(painter, kColonGlyph, x + 56, y + 7);
        return;
    }
    const int zeros = digitCount == 4 ? 4 : 3;
    if (size == 6) {
        const QRect& glyph = reversed ? kNarrowZeroOnBlack : kNarrowZeroOnWhite;
        for (int i = 0; i < zeros; ++i)
            CopyGlyph(painter, glyph, x + 2 + 12 * i, y + 2);
    } else if (size == 7) {
        const QRect& glyph = reversed ? kWideZeroOnBlack : kWideZeroOnWhite;
        for (int i = 0; i < zeros; ++i)
            CopyGlyph(painter, glyph, x + 2 + 14 * i, y + 2);
    } else {
        const TextCell cell(textHeight);
        cell.Draw(painter, QPoint(x, y), QString(zeros, QLatin1Char('0')),
                  QColor::fromRgb(reversed ? kWhite : kBlack),
                  QColor::fromRgb(reversed ? kBlack : kWhite));
    }
}

void DrawLegend(QImage& picture, int kind, int reverse, int labelPosition) {
    if (picture.isNull() || (labelPosition != kLabelLeft && labelPosition != kLabelTop))
        return;
    CrispPainter painter(&picture);
    if (IsEfficiencyKind(kind)) {
        // Two icons, copied as they are (grey on white), also into a reversed field.
        const QRect& first = kind == 36 ? kGliderGlyph : kind == 37 ? kWaypointGlyph : kGoalGlyph;
        if (labelPosition == kLabelLeft) {
            CopyGlyph(painter, first, 4, kind == 38 ? 3 : 4);
            CopyGlyph(painter, kGlideSlopeGlyph, 4, 17);
        } else {
            CopyGlyph(painter, first, kind == 36 ? 2 : 6, 2);
            CopyGlyph(painter, kGlideSlopeGlyph, 22, 2);
        }
        return;
    }
    const DataFieldLegends* text = FindDataFieldLegends(kind);
    if (!text)
        return;
    const bool reversed = reverse == 1;
    const QColor ink = QColor::fromRgb(reversed ? kWhite : kSilver);
    const QColor background = QColor::fromRgb(reversed ? kBlack : kWhite);
    const TextCell cell(kLegendTextHeight);
    if (labelPosition == kLabelTop) {
        if (text->topLegend && *text->topLegend)
            cell.Draw(painter, QPoint(2, 0), QString::fromLatin1(text->topLegend), ink, background);
    } else if (text->sideFirst != '\0') {
        cell.Draw(painter, QPoint(1, 0), QString(QLatin1Char(text->sideFirst)), ink, background);
        cell.Draw(painter, QPoint(1, 12), QString(QLatin1Char(text->sideSecond)), ink, background);
    }
}

void DrawFrame(QImage& picture, int borderStyle, int reverse, bool selected) {
    DrawFrameImpl(picture, borderStyle, reverse == 1, selected);
}

void RenderPlaceholder(QImage& picture, int width, int height, const QString& caption) {
    picture = QImage(qMax(1, width), qMax(1, height), QImage::Format_RGB32);
    picture.fill(kWhite);
    {
        CrispPainter painter(&picture);
        TextCell(kPlaceholderTextHeight)
            .Draw(painter, QPoint(3, 3), caption, QColor::fromRgb(kBlack), QColor::fromRgb(kWhite));
    }
    DrawFrameImpl(picture, kBorderSquared, false, false);
}

QSize MeasureFreeText(int textSize, const QByteArray& text) {
    const int height =
        textSize >= 0 && textSize <= 2 ? kFreeTextHeights[textSize] : kFreeTextHeights[0];
    return TextCell(height).Size(QString::fromUtf8(text));
}

QImage RenderFreeText(const QByteArray& text, int textSize, int textColour) {
    const QSize size = MeasureFreeText(textSize, text);
    if (size.width() <= 0)
        return {};
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(kWhite);
    {
        CrispPainter painter(&picture);
        TextCell(size.height())
            .DrawGlyphs(painter, QPoint(0, 0), QString::fromUtf8(text),
                        QColor::fromRgb(textColour == 3 ? kGrey : kBlack));
    }
    // White is the transparent colour: on the canvas the text shows over what lies beneath.
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == kWhite)
                line[x] = kWhite & 0x00FFFFFF;
    }
    return picture;
}

void DrawOutlineMark(QImage& picture, bool selected) {
    if (picture.isNull())
        return;
    Ring(picture, selected ? kRed : kGrey, true);
}

} // namespace zel
