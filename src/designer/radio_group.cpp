/*
 * Keeps an exclusive set of radio buttons whose ids are their item indexes, so the id of a button
 * switched on goes out as the chosen index, unless the group is setting the choice itself.
 */
#include "designer/radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace zel {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), mButtons(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(3, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        mButtons->addButton(button, i);
        // Items fill row by row, so columns must not be 0: with 2 columns, item 3 lands in row 1,
        // column 1.
        grid->addWidget(button, i / columns, i % columns);
    }
    connect(mButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A pick toggles the old button off and the new one on; only the second is reported.
        if (checked && !mSetting)
            emit SelectionChanged(id);
    });
}

int RadioGroup::ItemIndex() const {
    return mButtons->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    QAbstractButton* button = mButtons->button(index);
    mSetting = true;
    if (button) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = mButtons->checkedButton()) {
        // No item: an exclusive group lets go of its choice only while it is not exclusive.
        mButtons->setExclusive(false);
        checked->setChecked(false);
        mButtons->setExclusive(true);
    }
    mSetting = false;
}

int RadioGroup::Count() const {
    return static_cast<int>(mButtons->buttons().size());
}

} // namespace zel
