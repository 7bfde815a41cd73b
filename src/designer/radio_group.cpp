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
        grid->addWidget(button, i / columns, i % columns);
    }
    connect(mButtons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !mSetting)
            emit SelectionChanged(id);
    });
}

int RadioGroup::ItemIndex() const {
    return mButtons->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    QAbstractButton* button = mButtons->button(index);
    if (!button)
        return;
    mSetting = true;
    button->setChecked(true);
    mSetting = false;
}

int RadioGroup::Count() const {
    return static_cast<int>(mButtons->buttons().size());
}

} // namespace zel
