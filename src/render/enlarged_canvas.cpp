#include "render/enlarged_canvas.h"

#include <QPainter>
#include <algorithm>
#include <cstring>
#include <iterator>

namespace zel {

namespace {

// Rows laid and painted at a time: at 8x on a 4K screen a band is under half a megabyte, so it
// stays in the processor's cache between being laid and being copied to the screen.
constexpr int kBandRows = 32;

// Fills whole page pixels of `scale` device pixels each from `pixel` on, while they fit before
// `end`; returns where it stopped. A constant scale lets the compiler write each one at once.
template <int Scale>
QRgb* EnlargeWhole(const QRgb*& pixel, QRgb* row, const QRgb* end, int scale = Scale) {
    const int step = Scale > 0 ? Scale : scale;
    while (end - row >= step) {
        const QRgb value = *pixel++;
        for (int i = 0; i < step; ++i)
            row[i] = value;
        row += step;
    }
    return row;
}

// Fills `count` pixels of `row` from `source` enlarged `scale` times, starting at device column
// `left`.
void Enlarge(const QRgb* source, int scale, int left, int count, QRgb* row) {
    if (scale == 1) {
        std::memcpy(row, source + left, size_t(count) * sizeof(QRgb));
        return;
    }
    const QRgb* pixel = source + left / scale;
    // The part of the first page pixel the area starts in, whole page pixels, then a part.
    const int run = std::min(count, scale - left % scale);
    QRgb* const end = row + count;
    row = std::fill_n(row, run, *pixel++);
    // The zooms' own scales at once; a screen scale past 1 gives larger ones.
    using Whole = QRgb* (*)(const QRgb*&, QRgb*, const QRgb*, int);
    static constexpr Whole kWhole[] = {nullptr,         nullptr,         EnlargeWhole<2>,
                                       EnlargeWhole<3>, EnlargeWhole<4>, EnlargeWhole<5>,
                                       EnlargeWhole<6>, EnlargeWhole<7>, EnlargeWhole<8>};
    row = scale < int(std::size(kWhole)) ? kWhole[scale](pixel, row, end, scale)
                                         : EnlargeWhole<0>(pixel, row, end, scale);
    if (row != end)
        std::fill(row, end, *pixel);
}

} // namespace

EnlargedCanvas::EnlargedCanvas(const QImage& picture, int scale)
    : mPicture(picture), mScale(std::max(1, scale)) {}

void EnlargedCanvas::SetGrid(const QImage& overGrid, int step) {
    mOverGrid = step > 0 ? &overGrid : nullptr;
    mGridStep = step;
}

void EnlargedCanvas::SetFills(QList<ScreenFill> fills) {
    mFills = std::move(fills);
    // Each fill is listed under every band of rows it reaches, in painting order.
    const QRect whole = Rect();
    const int bands = (whole.height() + kBandRows - 1) / kBandRows;
    mBandStart.assign(bands + 1, 0);
    const auto reach = [&](const QRect& rect) {
        const QRect inside = rect & whole;
        return inside.isEmpty() ? std::pair(0, -1)
                                : std::pair(inside.top() / kBandRows, inside.bottom() / kBandRows);
    };
    for (const ScreenFill& fill : std::as_const(mFills)) {
        const auto [first, last] = reach(fill.rect);
        for (int band = first; band <= last; ++band)
            ++mBandStart[band + 1];
    }
    for (int band = 0; band < bands; ++band)
        mBandStart[band + 1] += mBandStart[band];
    mFillOrder.assign(mBandStart.back(), 0);
    std::vector<int> next(mBandStart.begin(), mBandStart.end() - 1);
    for (int i = 0; i < mFills.size(); ++i) {
        const auto [first, last] = reach(mFills[i].rect);
        for (int band = first; band <= last; ++band)
            mFillOrder[next[band]++] = i;
    }
}

QRect EnlargedCanvas::Rect() const {
    return QRect(QPoint(0, 0), mPicture.size() * mScale);
}

void EnlargedCanvas::LayRow(int y, const QRect& area, QRgb* row) const {
    const int pageRow = y / mScale;
    const auto* source = reinterpret_cast<const QRgb*>(mPicture.constScanLine(pageRow));
    Enlarge(source, mScale, area.left(), area.width(), row);
    if (!mOverGrid)
        return;
    const QRect page(QPoint(0, 0), mOverGrid->size() * mScale);
    const QRect onPage = area & page;
    if (y > page.bottom() || onPage.isEmpty())
        return;
    const auto* over = reinterpret_cast<const QRgb*>(mOverGrid->constScanLine(pageRow));
    if (y % mGridStep == 0) {
        // A grid row: all of it that lies on the page.
        Enlarge(over, mScale, onPage.left(), onPage.width(), row + (onPage.left() - area.left()));
        return;
    }
    const int first = (onPage.left() + mGridStep - 1) / mGridStep * mGridStep;
    for (int x = first; x <= onPage.right(); x += mGridStep)
        row[x - area.left()] = over[x / mScale];
}

void EnlargedCanvas::Lay(const QRect& area, QImage& target) const {
    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const auto row = [&](int i) { return reinterpret_cast<QRgb*>(bits + i * stride); };
    const size_t bytes = size_t(area.width()) * sizeof(QRgb);
    // The rows of one page row are alike, but for a grid row among them.
    int copyFrom = -1;
    int copyPageRow = -1;
    for (int i = 0; i < area.height(); ++i) {
        const int y = area.top() + i;
        const int pageRow = y / mScale;
        const bool gridRow = mOverGrid && y % mGridStep == 0;
        if (!gridRow && pageRow == copyPageRow) {
            std::memcpy(row(i), row(copyFrom), bytes);
            continue;
        }
        LayRow(y, area, row(i));
        if (!gridRow) {
            copyFrom = i;
            copyPageRow = pageRow;
        }
    }
    LayFills(area, target);
}

void EnlargedCanvas::LayFills(const QRect& area, QImage& target) const {
    if (mFillOrder.empty())
        return;
    uchar* const bits = target.bits();
    const qsizetype stride = target.bytesPerLine();
    const auto lay = [&](const ScreenFill& fill) {
        const QRect part = fill.rect & area;
        if (part.isEmpty())
            return;
        for (int y = part.top(); y <= part.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(bits + (y - area.top()) * stride);
            std::fill_n(row + (part.left() - area.left()), part.width(), fill.colour);
        }
    };
    const int firstBand = area.top() / kBandRows;
    const int lastBand = area.bottom() / kBandRows;
    const auto from = mFillOrder.begin() + mBandStart[firstBand];
    const auto to = mFillOrder.begin() + mBandStart[lastBand + 1];
    if (firstBand == lastBand) {
        for (auto i = from; i != to; ++i)
            lay(mFills[*i]);
        return;
    }
    // A fill listed under several of these bands is laid once, still in painting order.
    std::vector<int> order(from, to);
    std::sort(order.begin(), order.end());
    order.erase(std::unique(order.begin(), order.end()), order.end());
    for (const int i : order)
        lay(mFills[i]);
}

void EnlargedCanvas::Paint(QPainter& painter, const QRect& area, QImage& band) const {
    const QRect shown = area & Rect();
    if (shown.isEmpty())
        return;
    if (band.format() != QImage::Format_RGB32 || band.width() < shown.width() ||
        band.height() < kBandRows)
        band = QImage(std::max(band.width(), shown.width()), kBandRows, QImage::Format_RGB32);
    // Clipped to one rectangle, the painter copies an unscaled image row by row; under a clip of
    // many rectangles it would send every pixel through its general path.
    painter.setClipRect(shown);
    // Bands start on multiples of kBandRows, so each one reaches one list of fills.
    for (int top = shown.top(); top <= shown.bottom();) {
        const int bottom = std::min(shown.bottom(), (top / kBandRows + 1) * kBandRows - 1);
        const QRect part(shown.left(), top, shown.width(), bottom - top + 1);
        Lay(part, band);
        // The laid rows as an image of their own, without copying: drawn whole and unscaled,
        // the painter copies them row by row.
        const QImage rows(band.constBits(), part.width(), part.height(), band.bytesPerLine(),
                          QImage::Format_RGB32);
        painter.drawImage(part.topLeft(), rows);
        top = bottom + 1;
    }
}

} // namespace zel
