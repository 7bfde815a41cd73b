#include "designer/roll_out_group.h"

#include "designer/accessible_parts.h"
#include "designer/app_look.h"
#include "designer/layout_parts.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>

namespace zel {

namespace {

// The group header paints itself, the same in every state and style: the palette's highlight
// pair, a white line beneath, the caption 8 pixels in. Painted rather than styled, so no header
// needs a style sheet of its own (each would be parsed and polished apart at start).
class GroupHeader : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect whole = rect();
        painter.fillRect(whole, palette().color(QPalette::Highlight));
        painter.fillRect(whole.left(), whole.bottom(), whole.width(), 1, Qt::white);
        const QRect caption = whole.adjusted(kCaptionInset, 0, 0, -1);
        painter.setPen(palette().color(QPalette::HighlightedText));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = caption.adjusted(-kCaptionInset / 2, 2, -2, -2);
            focus.backgroundColor = palette().color(QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    static constexpr int kCaptionInset = 8;
};

} // namespace

RollOutGroup::RollOutGroup(const QString& caption, int expandedHeight, QWidget* parent)
    : QWidget(parent), mHeader(new GroupHeader(caption, this)), mBody(new QWidget(this)),
      mExpandedHeight(expandedHeight) {
    QFont headerFont = DefaultWindowFont();
    headerFont.setBold(true);
    mHeader->setFont(headerFont);
    mHeader->setFlat(true);
    mHeader->setCursor(Qt::PointingHandCursor);
    // By Tab only: a click keeps the keyboard where it was.
    mHeader->setFocusPolicy(Qt::TabFocus);
    mHeader->setFixedHeight(kHeaderHeight);
    mBody->setAutoFillBackground(false);
    mBody->hide();
    QVBoxLayout* column = NewColumn(this);
    column->addWidget(mHeader);
    column->addWidget(mBody, 1);
    connect(mHeader, &QPushButton::clicked, this, [this] { SetExpanded(!mExpanded); });
    setFixedHeight(kHeaderHeight);
}

void RollOutGroup::SetExpanded(bool expanded) {
    if (expanded == mExpanded)
        return;
    mExpanded = expanded;
    mBody->setVisible(expanded);
    setFixedHeight(expanded ? mExpandedHeight : kHeaderHeight);
    AnnounceExpanded(mHeader);
    emit ExpandedChanged(expanded);
}

} // namespace zel
