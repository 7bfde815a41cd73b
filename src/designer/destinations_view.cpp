/*
 * Shows the destinations of a SetDocument as auto-exclusive buttons and turns clicks and context
 * events on them into SetCurrent calls, which the set may refuse. State comes back through the
 * set's signals: ShowSet connects them, Refresh gives a button its page and unsaved flag, and
 * ShowCurrent marks the current one. A button renews its texts at once but renders its thumbnail
 * when the strip is painted. Buttons keep plain page pointers, so ShowSet clears them before it
 * fills in another set. Focus changes choose the undo history, and the parent's resizes choose
 * between row and strip.
 */
#include "designer/destinations_view.h"

#include "designer/dropped_links.h"
#include "designer/panel_button.h"
#include "editing/set_document.h"
#include "link/destination_pages.h"
#include "render/page_renderer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace zel {

namespace {

// Empty is tested first, so a button without a page reads "empty" even if its unsaved flag is set.
QString StateText(const DestinationButton& button) {
    if (button.IsEmpty())
        return DestinationButton::tr("empty");
    return button.IsUnsaved() ? DestinationButton::tr("unsaved") : DestinationButton::tr("page");
}

// What a screen reader says of a destination: its number, what the instrument shows there and
// what it holds, e.g. "Destination 3: Final glide, page, unsaved".
QString SpokenName(const DestinationButton& button) {
    // The caption without its "Page N " prefix, which the number already says.
    const QString shown = DestinationCaption(button.Number()).section(QLatin1Char(' '), 2);
    const QString holds = button.IsEmpty()     ? DestinationButton::tr("empty")
                          : button.IsUnsaved() ? DestinationButton::tr("page, unsaved")
                                               : DestinationButton::tr("page");
    // The last two texts go in with one arg call, so a percent sign and digit inside the caption
    // is not taken for the place of the text after it.
    return DestinationButton::tr("Destination %1: %2, %3").arg(button.Number()).arg(shown, holds);
}

} // namespace

DestinationButton::DestinationButton(int number, QWidget* parent)
    : QAbstractButton(parent), mNumber(number) {
    setObjectName(QStringLiteral("destination%1").arg(number));
    setCheckable(true);
    // Among the buttons of one parent only one stays checked, so marking a destination unmarks the
    // previous one without further code.
    setAutoExclusive(true);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleDescription(tr("Shows its page on the canvas; the menu key opens its menu."));
    // A new button starts empty and compact; these two calls also give it its first tip, spoken
    // name and fixed size.
    Show(nullptr, false);
    SetStrip(false);
}

// The fields are set before the texts, because StateText and SpokenName read them back from the
// button. The thumbnail is dropped even for an unchanged pointer, since the page's content may
// differ. The page is not copied, so it must live until the next Show.
void DestinationButton::Show(const PageDocument* page, bool unsaved) {
    mPage = page;
    mUnsaved = unsaved;
    mThumbnail = QImage();
    setToolTip(QStringLiteral("%1 (%2)").arg(DestinationCaption(mNumber), StateText(*this)));
    setAccessibleName(SpokenName(*this));
    update();
}

void DestinationButton::SetStrip(bool strip) {
    mStrip = strip;
    setFixedSize(strip ? kStripSize : kCompactSize);
    update();
}

QSize DestinationButton::sizeHint() const {
    return mStrip ? kStripSize : kCompactSize;
}

// Renders on the first call after Show and keeps the result for later paints; without a page it
// returns the null image. The proportions are kept, so a square page picture becomes 60 by 60, not
// 60 by 80.
const QImage& DestinationButton::Thumbnail() {
    if (mThumbnail.isNull() && mPage)
        mThumbnail = PagePicture(mPage->CurrentPage())
                         .scaled(kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return mThumbnail;
}

void DestinationButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (mStrip)
        PaintStrip(painter);
    else
        PaintCompact(painter);
    // Painted last, so the fill of a checked button does not cover it.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void DestinationButton::PaintCompact(QPainter& painter) {
    // Shown: filled; a page: framed; empty: a dotted frame and a faint number; unsaved: a dot in
    // the top right corner, as the title marks an unsaved document.
    const QRect box = rect().adjusted(1, 1, -2, -2);
    const QPalette& colours = palette();
    painter.fillRect(box, isChecked() ? colours.color(QPalette::Highlight)
                                      : colours.color(QPalette::Base));
    painter.setPen(
        QPen(colours.color(QPalette::WindowText), 1, IsEmpty() ? Qt::DotLine : Qt::SolidLine));
    // A one-pixel pen reaches one pixel past the rectangle's size: in a 20 by 20 button the box
    // starts at 1 and is 17 wide, so the frame covers pixels 1 to 18.
    painter.drawRect(box);
    painter.setPen(isChecked() ? colours.color(QPalette::HighlightedText)
                   : IsEmpty() ? colours.color(QPalette::Disabled, QPalette::WindowText)
                               : colours.color(QPalette::WindowText));
    painter.drawText(box, Qt::AlignCenter, QString::number(mNumber));
    if (mUnsaved) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(isChecked() ? colours.color(QPalette::HighlightedText)
                                     : colours.color(QPalette::WindowText));
        // In a 20 by 20 button box.right() is 17 and box.top() is 1, so the dot fills a 4 by 4
        // square from (12, 3), inside the frame.
        painter.drawEllipse(QRect(box.right() - 5, box.top() + 2, 4, 4));
    }
}

void DestinationButton::PaintStrip(QPainter& painter) {
    const QPalette& colours = palette();
    if (isChecked())
        painter.fillRect(rect(), colours.color(QPalette::Highlight));
    const QColor text = isChecked() ? colours.color(QPalette::HighlightedText)
                                    : colours.color(QPalette::WindowText);
    painter.setPen(text);
    const QString caption = DestinationCaption(mNumber);
    const QRect captionBox(2, 1, width() - 4, 26);
    // The caption may wrap, so it is shortened to twice the box's width: 2 * 68 = 136 pixels in a
    // button 72 wide.
    painter.drawText(captionBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     fontMetrics().elidedText(caption, Qt::ElideRight, 2 * captionBox.width()));
    // In the 72 by 122 button the picture starts at (6, 28) and its last row is 107, so the state
    // text below starts at 109 and has 13 pixels.
    const QRect picture(QPoint((width() - kThumbnail.width()) / 2, 28), kThumbnail);
    painter.fillRect(picture, colours.color(QPalette::Base));
    if (!IsEmpty())
        painter.drawImage(picture.topLeft(), Thumbnail());
    painter.setPen(QPen(text, 1, IsEmpty() ? Qt::DotLine : Qt::SolidLine));
    // The frame starts one pixel up and left and ends one past the picture, so it surrounds the
    // thumbnail without covering it.
    painter.drawRect(picture.adjusted(-1, -1, 0, 0));
    painter.setPen(text);
    painter.drawText(QRect(0, picture.bottom() + 2, width(), height() - picture.bottom() - 2),
                     Qt::AlignHCenter | Qt::AlignTop, StateText(*this));
}

DestinationsView::DestinationsView(Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), GuardedHandlers(dialogs, *this) {
    setObjectName(QStringLiteral("destinationsView"));
    setAccessibleName(tr("Destination pages"));
    setFixedHeight(kRowHeight);
    mRow = new QHBoxLayout(this);
    mRow->setContentsMargins(0, 0, 0, 0);
    mRow->setSpacing(0);
    for (int number = 1; number <= SetDocument::kDestinations; ++number) {
        auto* button = new DestinationButton(number, this);
        mButtons[size_t(number - 1)] = button;
        mRow->addWidget(button);
        button->installEventFilter(this);
        // The button is already checked when clicked arrives, so after a refusal ShowCurrent has
        // to check the old destination again, which unchecks this one.
        connect(button, &QAbstractButton::clicked, this, [this, number] {
            Guarded([this, number] {
                // Refused while a drag runs on the page: the shown destination stays marked.
                if (mSet && !mSet->SetCurrent(number))
                    ShowCurrent(mSet->Current());
            });
        });
    }
    // Without a set the room holds the button that makes one.
    auto* makeSet = new PanelButton(tr("Page set"), this);
    makeSet->setObjectName(QStringLiteral("makeSetButton"));
    makeSet->setFixedSize(72, kRowHeight - 2);
    mMakeSet = makeSet;
    mRow->addWidget(makeSet);
    connect(makeSet, &PanelButton::Activated, this, &DestinationsView::MenuRequested);
    mRow->addStretch(1);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
    ShowSet(nullptr);
}

DestinationsView::~DestinationsView() {
    // The focus can still change while the base class destroys the child buttons. Without this the
    // lambda would then run OnFocusChanged on a view whose own members are gone.
    disconnect(qApp, nullptr, this, nullptr);
}

void DestinationsView::ShowSet(SetDocument* set) {
    // The old set's connections go first, so that its signals cannot refresh buttons that now
    // stand for another set.
    DropLinks(mSetLinks);
    mSet = set;
    mMakeSet->setVisible(!set);
    for (DestinationButton* button : mButtons) {
        button->setVisible(set != nullptr);
        // Clears the pointer to the old set's page, also when no new set follows.
        button->Show(nullptr, false);
    }
    if (!set)
        return;
    mSetLinks << connect(set, &SetDocument::DestinationChanged, this, &DestinationsView::Refresh)
              << connect(set, &SetDocument::CurrentChanged, this, &DestinationsView::ShowCurrent);
    for (int number = 1; number <= SetDocument::kDestinations; ++number)
        Refresh(number);
    ShowCurrent(set->Current());
    // A change of set does not raise focusChanged, so the new set is told here whether a
    // destination has the keyboard.
    OnFocusChanged(QApplication::focusWidget());
}

// The view must have a parent by now. The size is compared at the parent's next resize, not here.
void DestinationsView::ShowStripFrom(QSize room) {
    mStripRoom = room;
    parentWidget()->installEventFilter(this);
}

void DestinationsView::SetStrip(bool strip) {
    // eventFilter calls this on each resize of the parent, so an unchanged mode returns before any
    // layout work.
    if (strip == mStrip)
        return;
    mStrip = strip;
    for (DestinationButton* button : mButtons)
        button->SetStrip(strip);
    mRow->setSpacing(strip ? 2 : 0);
    setFixedHeight(strip ? kStripHeight : kRowHeight);
}

void DestinationsView::Refresh(int number) {
    if (mSet && number >= 1 && number <= SetDocument::kDestinations)
        Button(number)->Show(mSet->PageAt(number),
                             mSet->StateOf(number) == SetDocument::State::Unsaved);
}

// The range test protects Button, which indexes the array with number - 1. setChecked does not
// emit clicked, so this does not lead back into SetCurrent.
void DestinationsView::ShowCurrent(int number) {
    if (number >= 1 && number <= SetDocument::kDestinations)
        Button(number)->setChecked(true);
}

// A null `now`, as when the application loses the focus, also ends the use of the set's history.
void DestinationsView::OnFocusChanged(QWidget* now) {
    // The set's own history has the keys while a destination has them.
    if (mSet)
        mSet->UseSetHistory(now && isAncestorOf(now));
}

bool DestinationsView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        const QSize room = parentWidget()->size();
        // Both sides must fit: with a room of 900 by 600, a parent of 1000 by 500 keeps the row.
        // The event is not consumed, so the parent still handles its own resize.
        SetStrip(room.width() >= mStripRoom.width() && room.height() >= mStripRoom.height());
    }
    auto* button = qobject_cast<DestinationButton*>(watched);
    if (button && event->type() == QEvent::ContextMenu && mSet) {
        const auto* menu = static_cast<QContextMenuEvent*>(event);
        // The menu acts on the destination it was asked on, which is shown first.
        Guarded([&] {
            if (mSet->SetCurrent(button->Number())) {
                // Taking the focus lets OnFocusChanged turn on the set's history before the menu
                // is asked for.
                button->setFocus(Qt::MouseFocusReason);
                emit MenuRequested(menu->reason() == QContextMenuEvent::Mouse
                                       ? menu->globalPos()
                                       : button->mapToGlobal(button->rect().bottomLeft()));
            }
        });
        // The event is used up even when the set refused the destination, so no parent widget
        // answers with a menu of its own.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zel
