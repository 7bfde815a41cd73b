/*
 * Builds boxes without margins, holds parts to their design sizes and keeps the hidden pages of a
 * tab widget laid out. For the last, one event filter sits on each page and passes a new size on
 * to the pages that are not visible.
 */
#include "designer/layout_parts.h"

#include <QCheckBox>
#include <QEvent>
#include <QLayout>
#include <QStyle>
#include <QTabWidget>
#include <QWidget>
#include <algorithm>

namespace zel {

namespace {

// Follows the resizes of the page in front of a tab widget; the stack behind the tabs sizes only
// that page.
class PagesBehind : public QObject {
public:
    // As a child of the tab widget the filter goes with it, so the pointer does not outlive its
    // target.
    explicit PagesBehind(QTabWidget* tabs) : QObject(tabs), mTabs(tabs) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const QSize room = static_cast<QWidget*>(watched)->size();
            for (int i = 0; i < mTabs->count(); ++i) {
                QWidget* page = mTabs->widget(i);
                if (page == watched || page->isVisible() || page->size() == room)
                    continue;
                page->resize(room);
                // Qt holds back a hidden widget's resize event until it is shown, so its layout is
                // run here by hand.
                if (QLayout* layout = page->layout())
                    layout->setGeometry(page->rect());
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTabWidget* mTabs;
};

} // namespace

QHBoxLayout* NewRow(QWidget* owner) {
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

QVBoxLayout* NewColumn(QWidget* owner) {
    auto* column = new QVBoxLayout(owner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

// The returned layout has no owner until the caller adds it to another layout or a widget.
QBoxLayout* Inset(QWidget* part, int left, int top) {
    QVBoxLayout* room = NewColumn();
    room->setContentsMargins(left, top, 0, 0);
    room->addWidget(part, 0, Qt::AlignLeft | Qt::AlignTop);
    return room;
}

void SetDesignSize(QWidget* part, QSize size) {
    part->setMinimumSize(size);
    // Fixed: the layout gives the part its size hint, which is never below its minimum.
    part->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// With an indicator of 13, a spacing of 6 and a text of 50 the caption needs 69: a design width of
// 60 becomes 69, one of 80 stays. Text and font are measured now, so a later change of either
// needs another call.
void SetCheckBoxDesignSize(QCheckBox* box, QSize size) {
    const QStyle* style = box->style();
    const int caption = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                        style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box) +
                        box->fontMetrics().horizontalAdvance(box->text());
    box->setFixedSize(std::max(size.width(), caption), size.height());
}

// Only pages already added get the filter, so the tabs must be complete before this call.
void LayOutPagesBehind(QTabWidget* tabs) {
    auto* follower = new PagesBehind(tabs);
    for (int i = 0; i < tabs->count(); ++i)
        tabs->widget(i)->installEventFilter(follower);
}

} // namespace zel
