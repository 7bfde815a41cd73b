#include "render/page_sheet.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

namespace zel {

namespace {

constexpr int kScale = 2;    // dots per display pixel
constexpr int kMargin = 118; // 10 mm
constexpr int kFrame = 3;    // grey line around each page
constexpr int kColumnGap = 190;
constexpr int kCaptionGap = 14; // between the page and its caption
constexpr int kRowGap = 40;
constexpr QRgb kFrameColour = 0xFF909090;

// Text is sized in the sheet's own dots, not in points: a point is converted with the resolution
// of the painter's device, which on a printer is not the sheet's, and would make captions grow
// out of their place at any resolution but kSheetDpi.
QFont SheetFont(int pointSize, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(qRound(pointSize * kSheetDpi / 72.0));
    font.setBold(bold);
    return font;
}

} // namespace

void DrawPageSheet(QPainter& painter, const QString& title, const QList<SheetPage>& pages) {
    painter.save();
    // Pixels stay hard: no smoothing when the page pictures are drawn.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    const QFont titleFont = SheetFont(14, true);
    const QFont captionFont = SheetFont(9, true);
    const QFont nameFont = SheetFont(9, false);
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    const int titleHeight = QFontMetrics(titleFont).height();
    painter.drawText(QRect(kMargin, kMargin, kSheetWidth - 2 * kMargin, titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, title);

    const int lineHeight = QFontMetrics(captionFont).height();
    const int pageWidth = 240 * kScale;
    const int pageHeight = 320 * kScale;
    const int cellHeight = pageHeight + 2 * kFrame + kCaptionGap + 2 * lineHeight + kRowGap;
    const int gridWidth =
        kSheetColumns * (pageWidth + 2 * kFrame) + (kSheetColumns - 1) * kColumnGap;
    const int left = (kSheetWidth - gridWidth) / 2;
    const int top = kMargin + titleHeight + 2 * kRowGap;

    const int count = std::min<int>(static_cast<int>(pages.size()), kSheetPages);
    for (int i = 0; i < count; ++i) {
        const SheetPage& page = pages[i];
        const int x = left + (i % kSheetColumns) * (pageWidth + 2 * kFrame + kColumnGap);
        const int y = top + (i / kSheetColumns) * cellHeight;
        painter.fillRect(x, y, pageWidth + 2 * kFrame, pageHeight + 2 * kFrame,
                         QColor::fromRgb(kFrameColour));
        const QImage picture = page.picture.scaled(pageWidth, pageHeight, Qt::IgnoreAspectRatio,
                                                   Qt::FastTransformation);
        painter.drawImage(QPoint(x + kFrame, y + kFrame), picture);

        // Captions may reach into the gap beside their page, not into the next page.
        const QRect caption(x, y + pageHeight + 2 * kFrame + kCaptionGap,
                            pageWidth + 2 * kFrame + kColumnGap - kCaptionGap, lineHeight);
        painter.setFont(captionFont);
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(captionFont)
                             .elidedText(page.destination, Qt::ElideRight, caption.width()));
        painter.setFont(nameFont);
        painter.drawText(
            caption.translated(0, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetrics(nameFont).elidedText(page.fileName, Qt::ElideMiddle, caption.width()));
    }
    painter.restore();
}

void DrawPageSheetOn(QPainter& painter, const QRectF& paper, const QString& title,
                     const QList<SheetPage>& pages) {
    const double scale = std::min(paper.width() / kSheetWidth, paper.height() / kSheetHeight);
    painter.save();
    painter.translate(paper.center());
    painter.scale(scale, scale);
    painter.translate(-kSheetWidth / 2.0, -kSheetHeight / 2.0);
    DrawPageSheet(painter, title, pages);
    painter.restore();
}

QImage RenderPageSheet(const QString& title, const QList<SheetPage>& pages) {
    // The instrument shows greys only, and the sheet adds black, white and grey: such a sheet is
    // drawn in 8-bit grey, a quarter of the pixels to fill and to write, with the same look.
    const bool grey = std::all_of(pages.begin(), pages.end(),
                                  [](const SheetPage& page) { return page.picture.allGray(); });
    QImage sheet(kSheetWidth, kSheetHeight,
                 grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    const int dotsPerMeter = qRound(kSheetDpi / 0.0254);
    sheet.setDotsPerMeterX(dotsPerMeter);
    sheet.setDotsPerMeterY(dotsPerMeter);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    DrawPageSheet(painter, title, pages);
    return sheet;
}

namespace {

// A one-page PDF document of `layout` at `resolution`, drawn by `draw`.
template <typename Draw>
QByteArray OnePagePdf(const QString& title, const QPageLayout& layout, int resolution, Draw draw) {
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(resolution);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("ZelPages"));
        QPainter painter(&writer);
        draw(painter, writer);
    }
    return document;
}

} // namespace

QByteArray PageSheetPdf(const QString& title, const QList<SheetPage>& pages) {
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    return OnePagePdf(title, a4, kSheetDpi, [&](QPainter& painter, QPdfWriter&) {
        DrawPageSheet(painter, title, pages);
    });
}

QByteArray PageSheetPdf(const QString& title, const QList<SheetPage>& pages,
                        const QPageLayout& paper, int resolution) {
    QPageLayout full = paper;
    full.setMinimumMargins(QMarginsF(0, 0, 0, 0));
    full.setMargins(QMarginsF(0, 0, 0, 0));
    return OnePagePdf(title, full, resolution, [&](QPainter& painter, QPdfWriter& writer) {
        const QRect whole = writer.pageLayout().fullRectPixels(writer.resolution());
        DrawPageSheetOn(painter, QRectF(QPointF(0, 0), QSizeF(whole.size())), title, pages);
    });
}

} // namespace zel
