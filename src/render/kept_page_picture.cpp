#include "render/kept_page_picture.h"

#include "model/catalogue.h"
#include "model/page.h"
#include "render/display_colours.h"

#include <QPainter>

namespace zel {

namespace {

constexpr QRect kCanvasRect(0, 0, kCanvasWidth, kCanvasHeight);
constexpr QRect kPageRect(0, 0, kPageWidth, kPageHeight);

ElementMark MarkOf(const Element& element, const PageMarks& marks) {
    if (marks.selected.contains(element.name))
        return ElementMark::Selected;
    if (marks.outlined.contains(element.name))
        return ElementMark::Outlined;
    return ElementMark::None;
}

} // namespace

QList<QRect> KeptPagePicture::Refresh(Kept& kept, const Element& element, ElementMark mark,
                                      bool moved) {
    const Look look{element.kind, element.attributes, element.width, element.height, mark};
    const QRect old = kept.place;
    const bool redrawn = kept.picture.isNull() || kept.look != look;
    if (redrawn) {
        kept.name = element.name;
        kept.look = look;
        kept.picture = ElementPicture(element, mark);
        ++mPicturesDrawn;
    }
    kept.place = QRect(QPoint(element.left, element.top), kept.picture.size());
    // Restacked (moved in the order), it covers or uncovers others where it lies.
    if (!redrawn && !moved && kept.place == old)
        return {};
    QList<QRect> changed;
    // A drag step's old and new places overlap: the one box around both adds two small corners
    // and leaves the canvas one rectangle to paint instead of the many its region would cut
    // them into.
    const QList<QRect> boxes =
        old.intersects(kept.place) ? QList<QRect>{old | kept.place} : QList<QRect>{old, kept.place};
    for (const QRect& box : boxes) {
        const QRect area = box & kCanvasRect;
        if (!area.isEmpty())
            changed.append(area);
    }
    mDue += changed;
    return changed;
}

QList<QRect> KeptPagePicture::Follow(const Page& page, const PageMarks& marks) {
    QList<QRect> changed;
    if (mPicture.isNull()) {
        mPicture = QImage(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
        changed.append(kCanvasRect);
        mDue.append(kCanvasRect);
    }
    QList<Kept> now;
    now.reserve(page.Elements().size());
    for (const Element& element : page.Elements()) {
        const qsizetype at = mIndex.value(element.name, -1);
        Kept kept;
        if (at >= 0)
            kept = std::move(mKept[at]);
        mIndex.remove(element.name);
        changed += Refresh(kept, element, MarkOf(element, marks), at != now.size());
        now.append(std::move(kept));
    }
    // What is left went from the page.
    for (const qsizetype gone : std::as_const(mIndex)) {
        const QRect area = mKept[gone].place & kCanvasRect;
        if (!area.isEmpty()) {
            changed.append(area);
            mDue.append(area);
        }
    }
    mKept = std::move(now);
    mIndex.clear();
    for (qsizetype i = 0; i < mKept.size(); ++i)
        mIndex.insert(mKept[i].name, i);
    return changed;
}

QList<QRect> KeptPagePicture::FollowElement(const Element& element, ElementMark mark) {
    const qsizetype at = mIndex.value(element.name, -1);
    return at < 0 ? QList<QRect>() : Refresh(mKept[at], element, mark, false);
}

const QImage& KeptPagePicture::Picture() {
    LayDue();
    return mPicture;
}

const QImage& KeptPagePicture::PictureOver(QRgb ground) {
    LayDue();
    if (mGround != ground || mOverGround.isNull()) {
        mGround = ground;
        mOverGround = QImage(kPageWidth, kPageHeight, QImage::Format_RGB32);
        LayOver(mOverGround, {kPageRect}, ground);
    }
    return mOverGround;
}

void KeptPagePicture::LayDue() {
    if (mDue.isEmpty())
        return;
    // All that is due as one rectangle: at one pixel per page pixel laying a little more costs
    // less than laying every element again for each of the many small boxes of a group's move.
    QRect due;
    for (const QRect& area : std::as_const(mDue))
        due |= area;
    LayOver(mPicture, {due}, kWhite);
    if (!mOverGround.isNull())
        LayOver(mOverGround, {due}, *mGround);
    mDue.clear();
}

void KeptPagePicture::LayOver(QImage& target, const QList<QRect>& areas, QRgb ground) const {
    const bool canvas = target.size() == kCanvasRect.size();
    QPainter painter(&target);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& area : areas) {
        // As RenderPage lays it: the frame beyond the page, the page, then every element in
        // stacking order cut off at the page's edges.
        painter.setClipRect(area);
        if (canvas)
            painter.fillRect(area, QColor::fromRgb(kCanvasFrameColour));
        const QRect page = area & kPageRect;
        if (page.isEmpty())
            continue;
        painter.fillRect(page, QColor::fromRgb(ground));
        painter.setClipRect(page);
        for (const Kept& kept : mKept) {
            if (!kept.picture.isNull() && kept.place.intersects(page))
                painter.drawImage(kept.place.topLeft(), kept.picture);
        }
    }
}

} // namespace zel
