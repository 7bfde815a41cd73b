#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

namespace zel {

// A captioned group of radio buttons laid out in a number of columns, with an item index like
// the property panel's groups have. SelectionChanged is emitted only when the user picks another
// item; SetItemIndex changes the choice without a signal, so filling the panel runs no handler.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

    // The chosen item, -1 for none.
    int ItemIndex() const;
    // Chooses an item; an index outside the items chooses none.
    void SetItemIndex(int index);
    int Count() const;

signals:
    void SelectionChanged(int index);

private:
    QButtonGroup* mButtons;
    bool mSetting = false;
};

} // namespace zel
