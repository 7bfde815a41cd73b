#include "render/render_font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <algorithm>

namespace zel {

namespace {

// Families in the order they are tried. Liberation Sans has Arial's widths glyph for glyph, so
// labels measure the same on machines that have only it.
const QStringList kFamilies = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                               QStringLiteral("Arimo")};

QFont FaceAtPixelSize(int pixelSize) {
    QFont font;
    font.setFamilies(kFamilies);
    font.setStyleHint(QFont::SansSerif, QFont::NoAntialias);
    font.setBold(true);
    font.setPixelSize(pixelSize);
    font.setKerning(false);
    // Unhinted outlines keep the bold strokes bold at legend sizes, and leave the advances (and
    // so every text width) as the face's metrics give them.
    font.setHintingPreference(QFont::PreferNoHinting);
    if (QFontInfo(font).fixedPitch()) {
        // A matcher that fell back on a monospaced face would make every label too wide; the
        // metric-compatible face is the one to insist on.
        font.setFamilies({QStringLiteral("Liberation Sans")});
    }
    return font;
}

int CellOf(const QFont& font) {
    const QFontMetrics metrics(font);
    return metrics.ascent() + metrics.descent();
}

// A size large enough that its cell gives the face's proportion of cell to pixel size.
constexpr int kReferenceSize = 100;

struct FaceChoice {
    int pixelSize;
    int ascent;
};

FaceChoice ChooseFace(int cellHeight) {
    static QMutex mutex;
    static QHash<int, FaceChoice> chosen;
    const QMutexLocker lock(&mutex);
    if (const auto it = chosen.constFind(cellHeight); it != chosen.constEnd())
        return *it;
    // The cell grows with the pixel size, in steps of one or two pixels, nearly in proportion.
    // Every size tried loads a face, which is slow, so the search starts where the proportion of
    // a reference size points and walks from there to the largest size whose cell fits.
    static const int referenceCell = CellOf(FaceAtPixelSize(kReferenceSize));
    const int largest = cellHeight * 2;
    const auto fits = [cellHeight](int size) {
        return CellOf(FaceAtPixelSize(size)) <= cellHeight;
    };
    int best = std::clamp(cellHeight * kReferenceSize / qMax(1, referenceCell), 1, largest);
    if (fits(best)) {
        while (best < largest && fits(best + 1))
            ++best;
    } else {
        // The smallest size counts as fitting, as the face can go no smaller.
        do
            --best;
        while (best > 1 && !fits(best));
        best = qMax(1, best);
    }
    const FaceChoice choice{best, QFontMetrics(FaceAtPixelSize(best)).ascent()};
    chosen.insert(cellHeight, choice);
    return choice;
}

} // namespace

QFont RenderFont(int cellHeight) {
    return FaceAtPixelSize(ChooseFace(qMax(1, cellHeight)).pixelSize);
}

TextCell::TextCell(int cellHeight) : mHeight(qMax(1, cellHeight)) {
    const FaceChoice choice = ChooseFace(mHeight);
    mFont = FaceAtPixelSize(choice.pixelSize);
    mAscent = choice.ascent;
}

int TextCell::Width(const QString& text) const {
    return QFontMetrics(mFont).horizontalAdvance(text);
}

void TextCell::Draw(QPainter& painter, QPoint topLeft, const QString& text, QColor ink,
                    QColor background) const {
    painter.fillRect(QRect(topLeft, Size(text)), background);
    DrawGlyphs(painter, topLeft, text, ink);
}

void TextCell::DrawGlyphs(QPainter& painter, QPoint topLeft, const QString& text,
                          QColor ink) const {
    painter.save();
    painter.setFont(mFont);
    painter.setPen(ink);
    painter.setBrush(Qt::NoBrush);
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + mAscent), text);
    painter.restore();
}

} // namespace zel
