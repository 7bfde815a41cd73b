#include "designer/roll_out_group.h"

#include "designer/app_look.h"
#include "designer/layout_parts.h"

#include <QPushButton>

namespace zel {

RollOutGroup::RollOutGroup(const QString& caption, int expandedHeight, QWidget* parent)
    : QWidget(parent), mHeader(new QPushButton(caption, this)), mBody(new QWidget(this)),
      mExpandedHeight(expandedHeight) {
    QFont headerFont = DefaultWindowFont();
    headerFont.setBold(true);
    mHeader->setFont(headerFont);
    mHeader->setFlat(true);
    mHeader->setCursor(Qt::PointingHandCursor);
    mHeader->setFocusPolicy(Qt::NoFocus);
    // A style sheet keeps the header's colour the same in every state and style; its colours are
    // the palette's highlight pair.
    mHeader->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: palette(highlight); color: palette(highlighted-text);"
        " border: none;"
        " border-bottom: 1px solid white; text-align: left; padding-left: 8px; }"));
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
    emit ExpandedChanged(expanded);
}

} // namespace zel
