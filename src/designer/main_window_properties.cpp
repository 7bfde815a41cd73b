// The property panel: selecting an element fills it, and its eight handlers edit the selected
// element through the page's operations.

#include "designer/main_window.h"
#include "designer/radio_group.h"
#include "model/catalogue.h"
#include "model/page.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace zel {

namespace {

const QString kFixed = QStringLiteral("Fixed");

// Sets a box without running its change handler.
void SetQuietly(QSpinBox* edit, int value) {
    const QSignalBlocker blocker(edit);
    edit->setValue(value);
}

// Narrowing a range can clamp the current value, which emits a value change just as setValue does,
// so the signals are blocked here too.
void SetRangeQuietly(QSpinBox* edit, int minimum, int maximum) {
    const QSignalBlocker blocker(edit);
    edit->setRange(minimum, maximum);
}

// Enables the editor of one axis or size when it is free, and says "Fixed" beside it otherwise.
void ShowFreedom(QSpinBox* edit, QLabel* fixedLabel, bool free) {
    edit->setEnabled(free);
    fixedLabel->setText(free ? QString() : kFixed);
}

// The numbers are positions in the size radio group and must stay the inverse of kSizes in
// rgsizeSelectionChanged: Px48 gives item 1, and kSizes[1] is Px48.
int RadioItemForSize(int sizeCode) {
    switch (DigitSizeOf(sizeCode)) {
    case DigitSize::Px48:
        return 1;
    case DigitSize::Px72:
        return 2;
    case DigitSize::Normal:
        break;
    }
    return 0;
}

} // namespace

void TSMain::SelectElement(const QString& name) {
    // The page moves the selection mark and tells the panel, which fills itself.
    mPage->Select(name);
}

// Receives the messages of the definition lookups made while the panel is filled. IsResizableSide
// looks up without it, so an edit in a size box does not report the same problem again.
void TSMain::ShowLookupMessage(const QString& message) {
    Refuse(message);
}

// Works in a fixed order: lock every control, open those the element's class and definition
// permit, put in the values, then apply the border rule. If a lookup fails, the element's position
// and size are still shown but their boxes stay locked.
void TSMain::FillPropertyPanel() {
    const Element* selected = mPage->SelectedElement();
    if (!selected)
        return;
    const Element element = *selected;
    // The flag makes the change handlers return at once, which the check box and radio groups need
    // as they have no signal blocker here. It is cleared only on the last line, so a return added
    // in between would leave all the handlers dead.
    mFillingPanel = true;
    const QSignalBlocker blockX(mSEXPos), blockY(mSEYPos), blockW(mSEwdt), blockH(mSEhgt);

    ShowFreedom(mSEwdt, mLBWFixed, false);
    ShowFreedom(mSEhgt, mLBHFixed, false);
    ShowFreedom(mSEXPos, mLBXFixed, false);
    ShowFreedom(mSEYPos, mLBYFixed, false);
    mChkreverse->setEnabled(false);
    mRgborder->setEnabled(false);
    mRglabel->setEnabled(false);
    mRgsize->setEnabled(false);
    // The previous selection may have left a narrower range, which would clamp the size of this
    // element.
    mSEwdt->setRange(0, kPageWidth);
    mSEhgt->setRange(0, kPageHeight);

    const Report report = [this](const QString& message) { ShowLookupMessage(message); };
    bool labelAllowed = false;
    bool reverseAllowed = false;
    switch (ClassOf(element)) {
    case ElementClass::FreeText:
        ShowFreedom(mSEXPos, mLBXFixed, true);
        ShowFreedom(mSEYPos, mLBYFixed, true);
        break;
    case ElementClass::GraphicField:
        if (const auto index = FindGraphicDefinition(element.kind, element.attributes.left(1), report)) {
            const TInstrugraph& definition = kInstrugraph[*index];
            // A fixed-size definition has no range (0 to 0); its boxes keep the page's range so
            // that they can show the field's own size.
            if (definition.maxWidth > 0)
                mSEwdt->setRange(definition.minWidth, definition.maxWidth);
            if (definition.maxHeight > 0)
                mSEhgt->setRange(definition.minHeight, definition.maxHeight);
            ShowFreedom(mSEXPos, mLBXFixed, definition.fixedLeft == kFreePosition);
            ShowFreedom(mSEYPos, mLBYFixed, definition.fixedTop == kFreePosition);
            // A default size other than 0 is what makes a side resizable. IsResizableSide applies
            // the same test, and the two must agree, or an enabled box would ignore what is typed
            // into it.
            if (definition.defaultWidth != 0)
                ShowFreedom(mSEwdt, mLBWFixed, true);
            if (definition.defaultHeight != 0)
                ShowFreedom(mSEhgt, mLBHFixed, true);
        }
        break;
    case ElementClass::DataField:
        if (const auto index = FindDataDefinition(element.kind, report)) {
            const TInstruments& definition = kInstruments[*index];
            const DataFieldDigits digits = DataDigitsOf(element);
            ShowFreedom(mSEXPos, mLBXFixed, definition.fixedLeft == kFreePosition);
            ShowFreedom(mSEYPos, mLBYFixed, definition.fixedTop == kFreePosition);
            // Both permissions are kept beyond this branch, because the border rule at the end
            // needs them again.
            reverseAllowed = definition.reverseAllowed != 0;
            labelAllowed = definition.labelAllowed != 0;
            if (reverseAllowed) {
                mChkreverse->setEnabled(true);
                mChkreverse->setChecked(digits.reverse != 0);
            }
            if (definition.borderAllowed) {
                mRgborder->setEnabled(true);
                mRgborder->SetItemIndex(digits.border);
            }
            if (labelAllowed) {
                mRglabel->setEnabled(true);
                mRglabel->SetItemIndex(digits.label);
            }
            if (definition.sizeAllowed) {
                mRgsize->setEnabled(true);
                mRgsize->SetItemIndex(RadioItemForSize(digits.sizeCode));
            }
        }
        break;
    }

    // The values follow the ranges because a spin box clamps to the range it has at that moment: a
    // width of 200 put into a box still limited to 100 would show as 100.
    mSEXPos->setValue(element.left);
    mSEYPos->setValue(element.top);
    mSEwdt->setValue(element.width);
    mSEhgt->setValue(element.height);
    mLbname->setText(element.name);

    // Border rule: without a border a data field has neither legend nor reversed colours. With
    // one, the two controls open up where the field's definition allows them at all (the wind
    // field has no side legend or reversed glyphs, a reversed time field shows no value).
    if (ClassOf(element) == ElementClass::DataField) {
        if (mRgborder->ItemIndex() != kBorderNone) {
            mRglabel->setEnabled(labelAllowed);
            mChkreverse->setEnabled(reverseAllowed);
        } else {
            // This changes only what the panel shows. mFillingPanel is still set, so neither
            // handler writes to the page.
            mRglabel->SetItemIndex(kLabelNone);
            mChkreverse->setChecked(false);
            mRglabel->setEnabled(false);
            mChkreverse->setEnabled(false);
        }
    }
    mFillingPanel = false;
}

void TSMain::ClearPropertyPanel() {
    mLbname->clear();
    for (QSpinBox* edit : {mSEXPos, mSEYPos, mSEwdt, mSEhgt}) {
        // The minimum has to drop to 0 before the value does: with a minimum of 50 left by a
        // graphic field, setting 0 would show 50.
        SetRangeQuietly(edit, 0, edit->maximum());
        SetQuietly(edit, 0);
    }
    for (QLabel* label : {mLBXFixed, mLBYFixed, mLBWFixed, mLBHFixed})
        label->clear();
    mChkreverse->setEnabled(false);
    mRgborder->setEnabled(false);
    mSEXPos->setEnabled(false);
    mSEYPos->setEnabled(false);
}

void TSMain::SEXPosChange() {
    const Element* element = mPage->SelectedElement();
    if (mFillingPanel || !element)
        return;
    // The name is copied first, so nothing below depends on the element pointer once the page has
    // been changed.
    const QString name = element->name;
    // When the page refuses the position, the box returns to the element's actual left, quietly so
    // that this handler is not entered again.
    if (!mPage->SetLeftWithinPage(name, mSEXPos->value()))
        SetQuietly(mSEXPos, mPage->Find(name)->left);
    mPage->SetUnsaved(true);
}

// The vertical twin of SEXPosChange. Neither reselects the element, so moving it does not refill
// the panel.
void TSMain::SEYPosChange() {
    const Element* element = mPage->SelectedElement();
    if (mFillingPanel || !element)
        return;
    const QString name = element->name;
    if (!mPage->SetTopWithinPage(name, mSEYPos->value()))
        SetQuietly(mSEYPos, mPage->Find(name)->top);
    mPage->SetUnsaved(true);
}

namespace {

// The size boxes act only on a graphic field whose definition gives it a default size on that
// side: the map and the thermal assistant.
bool IsResizableSide(const Element& element, bool width) {
    if (ClassOf(element) != ElementClass::GraphicField)
        return false;
    const auto index = FindGraphicDefinition(element.kind, element.attributes.left(1));
    if (!index)
        return false;
    return (width ? kInstrugraph[*index].defaultWidth : kInstrugraph[*index].defaultHeight) != 0;
}

} // namespace

void TSMain::SEwdtChange() {
    const Element* element = mPage->SelectedElement();
    if (mFillingPanel || !element || !IsResizableSide(*element, true))
        return;
    const QString name = element->name;
    // A refused width restores the box and leaves before the page is marked as unsaved; an
    // accepted one reselects the element, so that the panel is filled again from what the page now
    // holds.
    if (!mPage->SetWidthWithinPage(name, mSEwdt->value())) {
        SetQuietly(mSEwdt, mPage->Find(name)->width);
        return;
    }
    mPage->SetUnsaved(true);
    SelectElement(name);
}

// Passing false makes IsResizableSide test the default height, so a field may be resizable on one
// side only.
void TSMain::SEhgtChange() {
    const Element* element = mPage->SelectedElement();
    if (mFillingPanel || !element || !IsResizableSide(*element, false))
        return;
    const QString name = element->name;
    if (!mPage->SetHeightWithinPage(name, mSEhgt->value())) {
        SetQuietly(mSEhgt, mPage->Find(name)->height);
        return;
    }
    mPage->SetUnsaved(true);
    SelectElement(name);
}

void TSMain::chkreverseClick() {
    const Element* element = mPage->SelectedElement();
    if (mFillingPanel || !element || ClassOf(*element) != ElementClass::DataField)
        return;
    const QString name = element->name;
    mPage->SetReverse(name, mChkreverse->isChecked());
    mPage->SetUnsaved(true);
    // Reselecting refills the panel, which runs the border rule over the new state.
    SelectElement(name);
}

void TSMain::rgborderSelectionChanged() {
    const Element* element = mPage->SelectedElement();
    if (mFillingPanel || !element || ClassOf(*element) != ElementClass::DataField)
        return;
    const QString name = element->name;
    // The item index is itself the border code, just as FillPropertyPanel uses the border digit as
    // an index, so the order of the radio items must not change.
    mPage->SetBorder(name, mRgborder->ItemIndex());
    mPage->SetUnsaved(true);
    // The refill matters most here: removing the border locks the label and reverse controls, and
    // adding one opens them where the definition permits.
    SelectElement(name);
}

void TSMain::rglabelSelectionChanged() {
    const Element* element = mPage->SelectedElement();
    if (mFillingPanel || !element || ClassOf(*element) != ElementClass::DataField)
        return;
    const QString name = element->name;
    // As with the border, the item index goes to the page unconverted.
    mPage->SetLabelPosition(name, mRglabel->ItemIndex());
    mPage->SetUnsaved(true);
    SelectElement(name);
}

void TSMain::rgsizeSelectionChanged() {
    const Element* element = mPage->SelectedElement();
    if (mFillingPanel || !element || ClassOf(*element) != ElementClass::DataField)
        return;
    const QString name = element->name;
    static constexpr DigitSize kSizes[] = {DigitSize::Normal, DigitSize::Px48, DigitSize::Px72};
    const int item = mRgsize->ItemIndex();
    // Guards the table: an index outside 0 to 2, such as -1 for no choice, would read beyond
    // kSizes.
    if (item < 0 || item > 2)
        return;
    mPage->SetDigitSize(name, kSizes[item]);
    mPage->SetUnsaved(true);
    SelectElement(name);
}

} // namespace zel
