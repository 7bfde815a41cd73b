#include "designer/property_panel.h"

#include "designer/handler_guard.h"
#include "designer/radio_group.h"
#include "editing/page_document.h"
#include "editing/selection_edits.h"
#include "model/page.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>
#include <QToolTip>

namespace zel {

namespace {

bool ReverseOffered(const PanelState& state) {
    return state.reverse.enabled;
}
bool BorderOffered(const PanelState& state) {
    return state.border.enabled;
}
bool LabelOffered(const PanelState& state) {
    return state.label.enabled;
}
bool SizeOffered(const PanelState& state) {
    return state.size.enabled;
}

const QString kFixed = QStringLiteral("Fixed");
// How long the limits of a refused number stay in sight.
constexpr int kLimitTipMs = 5000;

// Sets a box without running its handler.
void SetQuietly(QSpinBox* box, int value) {
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

void ShowNumber(QSpinBox* box, QLabel* fixedLabel, const NumberEditorState& state) {
    const QSignalBlocker blocker(box);
    box->setRange(state.minimum, state.maximum);
    box->setValue(state.value);
    box->setEnabled(state.enabled);
    fixedLabel->setText(state.fixed ? kFixed : QString());
}

} // namespace

PropertyPanel::PropertyPanel(PageDocument& document, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), GuardedHandlers(dialogs, *this), mDocument(document), mDialogs(dialogs) {
    setObjectName(QStringLiteral("propertyPanel"));
    setGeometry(kOrigin.x(), kOrigin.y(), 446 - kOrigin.x() - 4, 268);
    Build();
    ConnectEditors();

    connect(&mDocument.Selected(), &Selection::Changed, this, [this] { ShowSelected(); });
    connect(&mDocument.CurrentPage(), &Page::ElementChanged, this, [this](const QString& name) {
        // The panel follows every change of the current element, wherever it came from.
        if (name == mDocument.Selected().Current())
            ShowSelected();
    });
    connect(&mDocument, &PageDocument::PendingEditsRequested, this,
            &PropertyPanel::CommitTypedValues);
}

void PropertyPanel::Build() {
    // Places on the designer tab, as the panel's own coordinates.
    const auto at = [](int left, int top) { return QPoint(left, top) - kOrigin; };
    const auto place = [&at](int left, int top, int width, int height) {
        return QRect(at(left, top), QSize(width, height));
    };
    const auto caption = [this, &at](const QString& text, int left, int top) {
        auto* label = new QLabel(text, this);
        label->move(at(left, top));
        label->adjustSize();
    };
    const auto valueLabel = [this, &place](const char* name, int left, int top, int width) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(place(left, top, width, 14));
        return label;
    };
    const auto numberBox = [this, &place](const char* name, QRect where, int maximum,
                                          const QString& accessibleName) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(place(where.x(), where.y(), where.width(), where.height()));
        box->setRange(0, maximum);
        box->setAccessibleName(accessibleName);
        // The handlers run when a value is committed (Enter, arrows, leaving the box), not for
        // every digit typed on the way to it.
        box->setKeyboardTracking(false);
        box->setEnabled(false);
        box->installEventFilter(this);
        return box;
    };

    caption(QStringLiteral("Field name:"), 250, 0);
    mNameLabel = valueLabel("elementNameLabel", 320, 0, 100);

    caption(QStringLiteral("Position X"), 251, 29);
    mXSpin = numberBox("xSpin", {309, 24, 51, 20}, kPageWidth, QStringLiteral("Position X"));
    mXFixedLabel = valueLabel("xFixedLabel", 368, 29, 40);
    caption(QStringLiteral("Position Y"), 251, 51);
    mYSpin = numberBox("ySpin", {309, 48, 51, 20}, kPageHeight, QStringLiteral("Position Y"));
    mYFixedLabel = valueLabel("yFixedLabel", 368, 51, 40);
    caption(QStringLiteral("Width"), 272, 77);
    mWidthSpin = numberBox("widthSpin", {309, 72, 51, 20}, 240, QStringLiteral("Width"));
    mWidthSpin->setRange(120, 240);
    mWidthSpin->setValue(120);
    mWidthFixedLabel = valueLabel("widthFixedLabel", 368, 77, 40);
    caption(QStringLiteral("Height"), 269, 99);
    mHeightSpin = numberBox("heightSpin", {309, 96, 51, 20}, 240, QStringLiteral("Height"));
    mHeightSpin->setRange(120, 240);
    mHeightSpin->setValue(120);
    mHeightFixedLabel = valueLabel("heightFixedLabel", 368, 99, 40);

    mReverseCheck = new QCheckBox(QStringLiteral("Reverse color"), this);
    mReverseCheck->setObjectName(QStringLiteral("reverseCheck"));
    mReverseCheck->setGeometry(place(253, 120, 90, 18));
    mReverseCheck->setEnabled(false);

    mBorderGroup = new RadioGroup(
        QStringLiteral("Border"),
        {QStringLiteral("None"), QStringLiteral("Squared"), QStringLiteral("Rounded")}, 1, this);
    mBorderGroup->setObjectName(QStringLiteral("borderGroup"));
    mBorderGroup->setGeometry(place(250, 143, 89, 80));
    mBorderGroup->SetItemIndex(kBorderRounded);
    mBorderGroup->setEnabled(false);

    mLabelGroup = new RadioGroup(
        QStringLiteral("Label"),
        {QStringLiteral("None"), QStringLiteral("Left"), QStringLiteral("Top")}, 1, this);
    mLabelGroup->setObjectName(QStringLiteral("labelGroup"));
    mLabelGroup->setGeometry(place(346, 143, 72, 78));
    mLabelGroup->SetItemIndex(kLabelTop);
    mLabelGroup->setEnabled(false);

    mSizeGroup = new RadioGroup(
        QStringLiteral("Size"),
        {QStringLiteral("Normal"), QStringLiteral("48 px"), QStringLiteral("72 px")}, 3, this);
    mSizeGroup->setObjectName(QStringLiteral("sizeGroup"));
    mSizeGroup->setGeometry(place(251, 223, 178, 40));
    mSizeGroup->SetItemIndex(0);
    mSizeGroup->setEnabled(false);

    mLimitTip = new QLabel(this, Qt::ToolTip);
    mLimitTip->setObjectName(QStringLiteral("limitTip"));
    mLimitTip->setPalette(QToolTip::palette());
    mLimitTip->setFont(QToolTip::font());
    mLimitTip->setAutoFillBackground(true);
    mLimitTip->setFrameStyle(QFrame::Box | QFrame::Plain);
    mLimitTip->setMargin(3);
    mLimitTipTime = new QTimer(this);
    mLimitTipTime->setSingleShot(true);
    mLimitTipTime->setInterval(kLimitTipMs);
    connect(mLimitTipTime, &QTimer::timeout, mLimitTip, &QWidget::hide);
}

void PropertyPanel::ConnectEditors() {
    const auto onValue = [this](QSpinBox* box, void (PropertyPanel::*handler)()) {
        connect(box, &QSpinBox::valueChanged, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    onValue(mXSpin, &PropertyPanel::OnXChanged);
    onValue(mYSpin, &PropertyPanel::OnYChanged);
    onValue(mWidthSpin, &PropertyPanel::OnWidthChanged);
    onValue(mHeightSpin, &PropertyPanel::OnHeightChanged);
    connect(mReverseCheck, &QCheckBox::clicked, this,
            [this] { Guarded([this] { OnReverseClicked(); }); });
    connect(mBorderGroup, &RadioGroup::SelectionChanged, this,
            [this] { Guarded([this] { OnBorderChosen(); }); });
    connect(mLabelGroup, &RadioGroup::SelectionChanged, this,
            [this] { Guarded([this] { OnLabelChosen(); }); });
    connect(mSizeGroup, &RadioGroup::SelectionChanged, this,
            [this] { Guarded([this] { OnSizeChosen(); }); });
}

bool PropertyPanel::eventFilter(QObject* watched, QEvent* event) {
    // A number typed beyond the box's own range never reaches the handlers: the box puts its
    // value back when the number is committed (Enter, leaving the box), and the limits are said.
    auto* box = qobject_cast<QSpinBox*>(watched);
    const bool commit = event->type() == QEvent::FocusOut ||
                        (event->type() == QEvent::KeyPress &&
                         (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                          static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
    if (box && commit && box->isEnabled()) {
        bool number = false;
        const int typed = box->locale().toInt(box->cleanText(), &number);
        if (number && (typed < box->minimum() || typed > box->maximum()))
            Guarded([this, box] { ShowLimits(box); });
    }
    return QWidget::eventFilter(watched, event);
}

void PropertyPanel::CommitTypedValues() {
    // A box whose text is no number goes back to its value, in sight.
    for (QSpinBox* box : {mXSpin, mYSpin, mWidthSpin, mHeightSpin})
        if (box->isEnabled())
            box->interpretText();
}

void PropertyPanel::ShowSelected() {
    const Element* selected = mDocument.Selected().CurrentElement();
    if (!selected) {
        ShowNothing();
        return;
    }
    const Element element = *selected;
    Show(PanelStateFor(element,
                       [this](const QString& message) { mDialogs.Refuse(window(), message); }));
}

void PropertyPanel::Show(const PanelState& state) {
    mFilling = true;
    mLimitTip->hide();
    ShowNumber(mXSpin, mXFixedLabel, state.x);
    ShowNumber(mYSpin, mYFixedLabel, state.y);
    ShowNumber(mWidthSpin, mWidthFixedLabel, state.width);
    ShowNumber(mHeightSpin, mHeightFixedLabel, state.height);
    mReverseCheck->setChecked(state.reverse.checked);
    mReverseCheck->setEnabled(state.reverse.enabled);
    mBorderGroup->SetItemIndex(state.border.item);
    mBorderGroup->setEnabled(state.border.enabled);
    mLabelGroup->SetItemIndex(state.label.item);
    mLabelGroup->setEnabled(state.label.enabled);
    mSizeGroup->SetItemIndex(state.size.item);
    mSizeGroup->setEnabled(state.size.enabled);
    mNameLabel->setText(state.name);
    mFilling = false;
}

void PropertyPanel::ShowNothing() {
    mFilling = true;
    mLimitTip->hide();
    mNameLabel->clear();
    for (QSpinBox* box : {mXSpin, mYSpin, mWidthSpin, mHeightSpin}) {
        const QSignalBlocker blocker(box);
        box->setRange(0, box->maximum());
        box->setValue(0);
    }
    for (QLabel* label : {mXFixedLabel, mYFixedLabel, mWidthFixedLabel, mHeightFixedLabel})
        label->clear();
    mReverseCheck->setEnabled(false);
    mBorderGroup->setEnabled(false);
    mXSpin->setEnabled(false);
    mYSpin->setEnabled(false);
    mFilling = false;
}

QString PropertyPanel::Target() const {
    const Element* selected = mDocument.Selected().CurrentElement();
    return mFilling || !selected ? QString() : selected->name;
}

void PropertyPanel::EditNumber(QSpinBox* box, const QString& text,
                               bool (Page::*set)(const QString&, int), int Element::*shown,
                               bool refusalCounts) {
    const QString name = Target();
    if (name.isEmpty())
        return;
    const int value = box->value();
    if (mDocument.Edit(text, [&](Page& page) { return (page.*set)(name, value); }))
        return;
    // Refused: the box shows the element's value again.
    SetQuietly(box, mDocument.CurrentPage().Find(name)->*shown);
    ShowLimits(box);
    if (refusalCounts)
        mDocument.MarkUnsaved();
}

void PropertyPanel::ShowLimits(QSpinBox* box) {
    const Element* element = mDocument.Selected().CurrentElement();
    if (!element)
        return;
    const PanelNumber number = box == mXSpin       ? PanelNumber::X
                               : box == mYSpin     ? PanelNumber::Y
                               : box == mWidthSpin ? PanelNumber::Width
                                                   : PanelNumber::Height;
    const NumberLimits limits = AcceptedValues(*element, number);
    const QString text =
        limits.maximum < limits.minimum
            ? tr("%1 cannot change where the element stands now.").arg(box->accessibleName())
            : tr("%1 must be from %2 to %3.")
                  .arg(box->accessibleName())
                  .arg(limits.minimum)
                  .arg(limits.maximum);
    // A tip of the panel's own: the toolkit's tooltip goes with the release of the Enter key that
    // committed the number.
    mLimitTip->setText(text);
    mLimitTip->adjustSize();
    mLimitTip->move(box->mapToGlobal(QPoint(0, box->height() + 2)));
    mLimitTip->show();
    mLimitTipTime->start();
}

void PropertyPanel::EditOption(const QString& text, ChoiceOf choice,
                               const std::function<bool(Page&, const QString&)>& change) {
    if (Target().isEmpty())
        return;
    // Every selected element whose panel would offer this choice takes it, in one step.
    EditSelected(mDocument, text, [&](Page& page, const QString& name) {
        const Element* element = page.Find(name);
        return element && choice(PanelStateFor(*element)) && change(page, name);
    });
}

void PropertyPanel::OnXChanged() {
    // A refused position still counts as an edit of the page.
    EditNumber(mXSpin, tr("Position X"), &Page::SetLeftWithinPage, &Element::left, true);
}

void PropertyPanel::OnYChanged() {
    EditNumber(mYSpin, tr("Position Y"), &Page::SetTopWithinPage, &Element::top, true);
}

void PropertyPanel::OnWidthChanged() {
    const QString name = Target();
    if (!name.isEmpty() && SizeEditable(*mDocument.CurrentPage().Find(name), true))
        EditNumber(mWidthSpin, tr("Width"), &Page::SetWidthWithinPage, &Element::width, false);
}

void PropertyPanel::OnHeightChanged() {
    const QString name = Target();
    if (!name.isEmpty() && SizeEditable(*mDocument.CurrentPage().Find(name), false))
        EditNumber(mHeightSpin, tr("Height"), &Page::SetHeightWithinPage, &Element::height, false);
}

void PropertyPanel::OnReverseClicked() {
    const bool reverse = mReverseCheck->isChecked();
    EditOption(tr("Reverse color"), ReverseOffered, [reverse](Page& page, const QString& name) {
        return page.SetReverse(name, reverse);
    });
}

void PropertyPanel::OnBorderChosen() {
    const int border = mBorderGroup->ItemIndex();
    EditOption(tr("Border"), BorderOffered,
               [border](Page& page, const QString& name) { return page.SetBorder(name, border); });
}

void PropertyPanel::OnLabelChosen() {
    const int label = mLabelGroup->ItemIndex();
    EditOption(tr("Label"), LabelOffered, [label](Page& page, const QString& name) {
        return page.SetLabelPosition(name, label);
    });
}

void PropertyPanel::OnSizeChosen() {
    const int item = mSizeGroup->ItemIndex();
    EditOption(tr("Size"), SizeOffered, [item](Page& page, const QString& name) {
        return item >= 0 && page.SetDigitSize(name, SizeForChoiceItem(item));
    });
}

} // namespace zel
