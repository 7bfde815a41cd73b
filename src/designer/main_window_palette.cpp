// The palette and placing fields from it, by double-click and by drag and drop.

#include "designer/main_window.h"
#include "designer/page_canvas.h"
#include "designer/palette_item_widget.h"
#include "designer/palette_layout.h"
#include "designer/pictures.h"
#include "designer/roll_out_group.h"
#include "model/catalogue.h"
#include "model/page.h"
#include "model/placement.h"

#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace zel {

namespace {

// Expanded heights of the eleven groups, header included, in palette order.
constexpr int kExpandedHeights[TSMain::kPaletteGroupCount] = {360, 237, 120, 495, 292, 283,
                                                              241, 246, 232, 469, 460};
constexpr int kPaletteWidth = 260;
// At this height only the fourth group, 495 when open, is taller than the box and takes the
// header-first branch of the scroll handler; the next tallest, 469, still fits with two pixels
// over.
constexpr int kPaletteHeight = 471;

} // namespace

// Each group takes two passes, because the layout needs the sizes and captions of all its items
// before it can place them. Items are appended to mPaletteItems without clearing it, so this must
// run once only: a second call would list each item twice.
void TSMain::BuildPalette() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnpalette"));
    panel->setGeometry(kWindowWidth - kPaletteWidth, 0, kPaletteWidth, kPaletteHeight);
    // A plain child widget does not paint its Window colour by itself; without this the white set
    // below would not show.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    mPaletteBox = new QScrollArea(panel);
    mPaletteBox->setObjectName(QStringLiteral("ScrollBox1"));
    mPaletteBox->setGeometry(0, 0, kPaletteWidth, kPaletteHeight);
    mPaletteBox->setFrameStyle(QFrame::NoFrame);
    mPaletteBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mPaletteBox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The scroll area has to resize the content itself: an opening group then raises the content's
    // height through its layout, which changes the scroll range, and that change is what triggers
    // the scrolling at the end of this method.
    mPaletteBox->setWidgetResizable(true);
    mPaletteBox->setPalette(white);
    mPaletteBox->setBackgroundRole(QPalette::Window);

    auto* content = new QWidget;
    content->setPalette(white);
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    // Items keep their places whether or not the scroll bar shows, so they are laid out for
    // the narrower body.
    const int bodyWidth =
        kPaletteWidth - mPaletteBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent);

    for (int g = 0; g < kPaletteGroupCount; ++g) {
        const PaletteGroup& group = kPaletteGroups[g];
        auto* rollOut = new RollOutGroup(QString::fromLatin1(group.caption), kExpandedHeights[g],
                                         content);
        rollOut->setObjectName(QStringLiteral("MyRollOut%1").arg(g + 1));
        mRollOuts[g] = rollOut;
        stack->addWidget(rollOut);
        // An opened group scrolls into view once the stack has made room for it, which is when
        // the scroll range grows.
        connect(rollOut, &RollOutGroup::ExpandedChanged, this, [this, rollOut](bool expanded) {
            mScrollTarget = expanded ? rollOut : nullptr;
        });

        std::vector<PaletteSlot> itemSlots;
        std::vector<PaletteItemWidget*> items;
        QString previousCaption;
        // Both "previous" values start afresh in each group, so the first item of a group cannot
        // pair with the last one of the group before.
        bool previousGraphic = false;
        for (const PaletteItem& entry : ItemsOf(group)) {
            const QString name = QString::fromLatin1(entry.name);
            // The variant is passed as a digit character, 1 becoming '1', which holds only for
            // variants 0 to 9.
            auto* item = new PaletteItemWidget(name, entry.kind, static_cast<char>('0' + entry.variant),
                                               PaletteItemPicture(name), rollOut->Body());
            const QString caption = QString::fromLatin1(entry.caption);
            const bool graphic = entry.itemClass == PaletteClass::GraphicField;
            // The two variants of a graphic field stand together under one caption.
            const bool pairs = graphic && previousGraphic && !caption.isEmpty() &&
                               caption == previousCaption;
            itemSlots.push_back({item->size(), caption, pairs});
            items.push_back(item);
            previousCaption = caption;
            previousGraphic = graphic;

            connect(item, &PaletteItemWidget::DoubleClicked, this, [this](PaletteItemWidget* sender) {
                RunHandler([this, sender] { GenericOnDblClick(sender); });
            });
            connect(item, &PaletteItemWidget::DragStarted, this,
                    [this](PaletteItemWidget* sender, QPoint grab) {
                        // The order matters: ZelPageDragOver and ZelPageDragDrop read mDragObject
                        // while exec() runs, so it is set before and cleared after. The clearing
                        // follows exec() directly, so it also happens when the drag is cancelled
                        // or dropped elsewhere.
                        RunHandler([this, sender, grab] { StartDrag(sender, grab); });
                        // The drag runs its own event loop until the button is released.
                        auto* drag = new QDrag(sender);
                        auto* mime = new QMimeData;
                        mime->setData(QString::fromLatin1(PageCanvas::kPaletteMimeType),
                                      sender->PaletteName().toLatin1());
                        drag->setMimeData(mime);
                        drag->setPixmap(QPixmap::fromImage(sender->Picture()));
                        // The hot spot is the same point that ZelPageDragOver subtracts from the
                        // pointer position, so the picture the user sees lies exactly where the
                        // computed corner says.
                        drag->setHotSpot(grab);
                        drag->exec(Qt::CopyAction);
                        RunHandler([this] { EndDrag(); });
                    });
            mPaletteItems.push_back(item);
        }

        // itemSlots, items and layout.places share one index. The places are relative to the
        // roll-out's body, which is the parent of both the pictures and the captions.
        const PaletteLayout layout = LayOutPaletteGroup(itemSlots, bodyWidth);
        for (size_t i = 0; i < items.size(); ++i) {
            const PalettePlace& place = layout.places[i];
            items[i]->move(place.picture);
            if (place.hasCaption) {
                auto* caption = new QLabel(itemSlots[i].caption, rollOut->Body());
                caption->move(place.caption);
                caption->adjustSize();
            }
        }
    }
    stack->addStretch(1);
    mPaletteBox->setWidget(content);
    connect(mPaletteBox->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (!mScrollTarget)
            return;
        // A group taller than the box shows from its header down.
        if (mScrollTarget->height() > mPaletteBox->viewport()->height())
            mPaletteBox->verticalScrollBar()->setValue(mScrollTarget->y());
        else
            mPaletteBox->ensureWidgetVisible(mScrollTarget, 0, 0);
        // Each opening scrolls once; a target left set would pull the view back at the next change
        // of range.
        mScrollTarget = nullptr;
    });
}

PaletteItemWidget* TSMain::PaletteItemNamed(const QString& paletteName) const {
    for (PaletteItemWidget* item : mPaletteItems)
        if (item->PaletteName() == paletteName)
            return item;
    return nullptr;
}

void TSMain::GenericOnDblClick(PaletteItemWidget* sender) {
    AddElement(sender, std::nullopt);
}

void TSMain::StartDrag(PaletteItemWidget* sender, QPoint grab) {
    mDragObject = TControlDragObject{sender, grab};
}

void TSMain::EndDrag() {
    mDragObject.reset();
}

// Returns whether a drop here would be accepted, and shows the prospective position as a side
// effect. With the pointer at (100, 80) and a grab point of (10, 5) the corner is (90, 75).
bool TSMain::ZelPageDragOver(QPoint pos) {
    if (!mDragObject)
        return false;
    const PaletteItemWidget* item = mDragObject->item;
    const int left = pos.x() - mDragObject->grab.x();
    const int top = pos.y() - mDragObject->grab.y();
    // Where the element's top-left corner would land, even off the page.
    mLbxpos->setText(QString::number(left));
    mLbypos->setText(QString::number(top));
    const QSize size = item->Picture().size();
    // Touching the right or bottom edge still counts as on the page, since left + width may equal
    // kPageWidth.
    const bool onPage = left >= 0 && top >= 0 && left + size.width() <= kPageWidth &&
                        top + size.height() <= kPageHeight;
    // Graphic kinds are accepted even when they stick out, so their drop still reaches AddElement
    // and CreateFromPalette decides what becomes of it.
    return onPage || IsGraphicKind(item->Kind());
}

void TSMain::ZelPageDragDrop(QPoint pos) {
    if (!mDragObject)
        return;
    AddElement(mDragObject->item, pos - mDragObject->grab);
}

// Common end of both ways of placing. Without a drop corner the request keeps its default left and
// top and is marked as a double-click, so the position is up to CreateFromPalette.
void TSMain::AddElement(PaletteItemWidget* item, std::optional<QPoint> dropCorner) {
    PlacementRequest request;
    request.paletteName = item->PaletteName().toLatin1();
    request.path = dropCorner ? PlacementPath::Drop : PlacementPath::DoubleClick;
    if (dropCorner) {
        request.left = dropCorner->x();
        request.top = dropCorner->y();
    }
    const TextMeasure measure = FreeTextMeasure();
    PlacementResult result = CreateFromPalette(*mPage, request, measure);
    // A free text sample passes the page limits first, and only then asks for its text.
    if (result.outcome == PlacementResult::Outcome::Ignored &&
        request.paletteName.startsWith("txt")) {
        const QString text = mDialogs->InputText(this, QStringLiteral("Free text label"),
                                                 QStringLiteral("Please input here the text caption"));
        if (text.isEmpty())
            return;
        // The second attempt differs from the first only in carrying the text, so it goes through
        // the same placement checks again.
        request.text = text.toUtf8();
        result = CreateFromPalette(*mPage, request, measure);
    }
    // An outcome that is still Ignored falls through both branches: no message, and the selection
    // stays as it was.
    if (result.outcome == PlacementResult::Outcome::Refused)
        Refuse(result.message);
    else if (result.Placed())
        SelectElement(result.name);
}

} // namespace zel
