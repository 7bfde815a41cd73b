#pragma once

// The canvas picture kept between changes of the page: each element's picture is drawn once per
// look and kept, and the canvas picture is laid again only where the page changed. A drag step
// then draws no element's picture, only the few small boxes the dragged elements left and took.

#include "render/element_picture.h"
#include "render/page_renderer.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QRect>
#include <optional>

namespace zel {

class Page;

class KeptPagePicture {
public:
    // Brings the kept pictures up to the page and its marks. Returns the canvas rectangles that
    // changed since the last call: the old and new place of each element that moved, changed its
    // look or its place in the stacking order, and of each element that came or went.
    QList<QRect> Follow(const Page& page, const PageMarks& marks);
    // The same for one element that changed, kept in its place in the stacking order, with its
    // mark: what a drag step changes, without looking at the others. An element not kept yet
    // needs Follow.
    QList<QRect> FollowElement(const Element& element, ElementMark mark);
    bool Keeps(const QString& name) const { return mIndex.contains(name); }

    // The 244 x 324 canvas picture, pixel for pixel RenderPage(page, marks) of the page followed;
    // what changed is laid again when it is asked for.
    const QImage& Picture();
    // The 240 x 320 page with the elements over `ground` instead of the white page: what a pixel
    // of the canvas' grid shows, the grid's colour where no element covers it. Kept from the
    // first call on and laid again with the canvas picture.
    const QImage& PictureOver(QRgb ground);

    // How many element pictures have been drawn so far.
    int PicturesDrawn() const { return mPicturesDrawn; }

private:
    // What an element's picture depends on.
    struct Look {
        int kind = 0;
        QByteArray attributes;
        int width = 0;
        int height = 0;
        ElementMark mark = ElementMark::None;
        bool operator==(const Look&) const = default;
    };
    struct Kept {
        QString name;
        Look look;
        QImage picture;
        // Where the picture lies on the canvas.
        QRect place;
    };

    // Brings `kept` to the element's look and place; returns the rectangles that changed.
    QList<QRect> Refresh(Kept& kept, const Element& element, ElementMark mark, bool moved);
    // Lays the canvas pictures again where they changed.
    void LayDue();
    void LayOver(QImage& target, const QList<QRect>& areas, QRgb ground) const;

    QList<Kept> mKept;                // in stacking order
    QHash<QString, qsizetype> mIndex; // of each element's name in mKept
    QList<QRect> mDue;                // canvas rectangles not laid again yet
    QImage mPicture;
    std::optional<QRgb> mGround;
    QImage mOverGround;
    int mPicturesDrawn = 0;
};

} // namespace zel
