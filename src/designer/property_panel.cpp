/*
 * Shows the selected element's position, size and options in editors, and turns what is typed or
 * clicked there into edits of the document. Data runs both ways: a change of the selection or of a
 * selected element refills the editors through ShowSelected, while an editor's signal runs a
 * handler that edits the page. mFilling keeps the two directions apart, since the handlers change
 * nothing while it is set. A refused number gives way to the value the page still holds, and a tip
 * names the accepted limits.
 */
#include "designer/property_panel.h"

#include "designer/dialogs.h"
#include "designer/dropped_links.h"
#include "designer/handler_guard.h"
#include "designer/layout_parts.h"
#include "designer/pictures.h"
#include "designer/radio_group.h"
#include "editing/label_edits.h"
#include "editing/page_document.h"
#include "editing/selection_edits.h"
#include "model/page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolTip>

namespace zel {

namespace {

// These four tests are handed to EditOption, so that it can ask an element's own state, not the
// state the panel shows, whether an option applies.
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

// A choice of the panel, at its design size, disabled until an element offers it.
RadioGroup* NewChoice(const QString& caption, const QStringList& items, int columns,
                      const char* name, QSize size, int item, QWidget* parent) {
    auto* group = new RadioGroup(caption, items, columns, parent);
    group->setObjectName(QString::fromLatin1(name));
    SetDesignSize(group, size);
    group->SetItemIndex(item);
    group->setEnabled(false);
    return group;
}

// No signal is blocked here. The callers set mFilling first, so a handler that SetItemIndex might
// run finds no target and edits nothing.
void ShowChoice(RadioGroup* group, const ChoiceEditorState& state) {
    group->SetItemIndex(state.item);
    group->setEnabled(state.enabled);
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
    // The blocker covers the range as well as the value, since a narrower range can move the value
    // and signal a change. The range comes first: a value of 30 set while the old range was still
    // 120 to 240 would be raised to 120.
    const QSignalBlocker blocker(box);
    box->setRange(state.minimum, state.maximum);
    box->setValue(state.value);
    box->setEnabled(state.enabled);
    fixedLabel->setText(state.fixed ? kFixed : QString());
}

} // namespace

PropertyPanel::PropertyPanel(PageDocument& document, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent), GuardedHandlers(dialogs, *this), mDocument(&document), mDialogs(dialogs) {
    setObjectName(QStringLiteral("propertyPanel"));
    // Building comes before connecting because Build already changes values, as when a box at 0
    // gets a range from 120, and a connected handler would run for each change.
    Build();
    ConnectEditors();

    FollowDocument();
}

void PropertyPanel::SetDocument(PageDocument& document) {
    if (&document == mDocument)
        return;
    // The old links go before the pointer moves, so a later change in the former document no
    // longer refills the panel. ShowSelected follows the new links because linking alone shows
    // nothing until the next signal.
    DropLinks(mDocumentLinks);
    mDocument = &document;
    FollowDocument();
    ShowSelected();
}

void PropertyPanel::FollowDocument() {
    // The links hold to the Selection and Page objects the document gives at this moment, while
    // the lambdas read mDocument when they run. Each connection is kept in mDocumentLinks so that
    // SetDocument can undo it.
    mDocumentLinks << connect(&mDocument->Selected(), &Selection::Changed, this,
                              [this] { ShowSelected(); });
    mDocumentLinks << connect(&mDocument->CurrentPage(), &Page::ElementChanged, this,
                              [this](const QString& name) {
                                  // The panel follows every change of a selected element,
                                  // wherever it came from: one of several changes their box.
                                  if (mDocument->Selected().Contains(name))
                                      ShowSelected();
                              });
    mDocumentLinks << connect(mDocument, &PageDocument::PendingEditsRequested, this,
                              &PropertyPanel::CommitTypedValues);
}

void PropertyPanel::Build() {
    const auto valueLabel = [this](const char* name, QSize size) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        SetDesignSize(label, size);
        return label;
    };
    const auto numberBox = [this](const char* name, int maximum, const QString& accessibleName) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFixedSize(51, 20);
        box->setRange(0, maximum);
        box->setAccessibleName(accessibleName);
        // The handlers run when a value is committed (Enter, arrows, leaving the box), not for
        // every digit typed on the way to it.
        box->setKeyboardTracking(false);
        box->setEnabled(false);
        // A filter sees the box's events before the box does. PropertyPanel::eventFilter depends
        // on this to read the typed text before the box puts it right.
        box->installEventFilter(this);
        return box;
    };

    // The element's name, its position and size in a table of caption, number box and "Fixed"
    // mark, the reverse check and the three option groups, one under the other.
    QVBoxLayout* column = NewColumn(this);
    auto* nameRow = new QGridLayout;
    nameRow->setContentsMargins(2, 0, 0, 0);
    nameRow->setSpacing(0);
    nameRow->setColumnMinimumWidth(0, 70);
    nameRow->setColumnStretch(2, 1);
    nameRow->addWidget(new QLabel(QStringLiteral("Field name:"), this), 0, 0,
                       Qt::AlignLeft | Qt::AlignTop);
    mNameLabel = valueLabel("elementNameLabel", {100, 14});
    nameRow->addWidget(mNameLabel, 0, 1, Qt::AlignLeft | Qt::AlignTop);
    column->addLayout(nameRow);
    column->addSpacing(10);

    mXSpin = numberBox("xSpin", kPageWidth, QStringLiteral("Position X"));
    mXFixedLabel = valueLabel("xFixedLabel", {40, 14});
    mYSpin = numberBox("ySpin", kPageHeight, QStringLiteral("Position Y"));
    mYFixedLabel = valueLabel("yFixedLabel", {40, 14});
    mWidthSpin = numberBox("widthSpin", 240, QStringLiteral("Width"));
    // numberBox starts its range at 0, while the two size boxes start at 120. ShowNumber later
    // gives each box the range of the state it shows.
    mWidthSpin->setRange(120, 240);
    mWidthSpin->setValue(120);
    mWidthFixedLabel = valueLabel("widthFixedLabel", {40, 14});
    mHeightSpin = numberBox("heightSpin", 240, QStringLiteral("Height"));
    mHeightSpin->setRange(120, 240);
    mHeightSpin->setValue(120);
    mHeightFixedLabel = valueLabel("heightFixedLabel", {40, 14});
    const struct {
        QString caption;
        QPoint captionAt; // in the caption's cell, as the design has it
        QSpinBox* box;
        QLabel* fixedLabel;
    } numbers[] = {
        {QStringLiteral("Position X"), {3, 5}, mXSpin, mXFixedLabel},
        {QStringLiteral("Position Y"), {3, 3}, mYSpin, mYFixedLabel},
        {QStringLiteral("Width"), {24, 5}, mWidthSpin, mWidthFixedLabel},
        {QStringLiteral("Height"), {21, 3}, mHeightSpin, mHeightFixedLabel},
    };
    auto* table = new QGridLayout;
    table->setContentsMargins(0, 0, 0, 0);
    table->setHorizontalSpacing(0);
    table->setVerticalSpacing(4);
    table->setColumnMinimumWidth(0, 61);
    table->setColumnStretch(3, 1);
    for (int row = 0; row < 4; ++row) {
        const auto& number = numbers[row];
        auto* caption = new QLabel(number.caption, this);
        table->addLayout(Inset(caption, number.captionAt.x(), number.captionAt.y()), row, 0);
        table->addWidget(number.box, row, 1);
        // The mark takes over the caption's vertical offset so that both line up in their row: 5
        // for Position X, 3 for Position Y.
        table->addLayout(Inset(number.fixedLabel, 8, number.captionAt.y()), row, 2);
    }
    column->addLayout(table);
    column->addSpacing(4);

    mReverseCheck = new QCheckBox(QStringLiteral("Reverse color"), this);
    mReverseCheck->setObjectName(QStringLiteral("reverseCheck"));
    // The style asks a few pixels more than the design gives; the caption fits as it is.
    mReverseCheck->setFixedSize(90, 18);
    mReverseCheck->setEnabled(false);

    mBorderGroup =
        NewChoice(QStringLiteral("Border"),
                  {QStringLiteral("None"), QStringLiteral("Squared"), QStringLiteral("Rounded")}, 1,
                  "borderGroup", {89, 80}, kBorderRounded, this);
    mLabelGroup = NewChoice(QStringLiteral("Label"),
                            {QStringLiteral("None"), QStringLiteral("Left"), QStringLiteral("Top")},
                            1, "labelGroup", {72, 78}, kLabelTop, this);
    mSizeGroup =
        NewChoice(QStringLiteral("Size"),
                  {QStringLiteral("Normal"), QStringLiteral("48 px"), QStringLiteral("72 px")}, 3,
                  "sizeGroup", {178, 40}, 0, this);

    // A data field's options, or in their place a free text label's editors.
    mOptions = new QStackedWidget(this);
    mOptions->setObjectName(QStringLiteral("panelOptions"));
    auto* fieldOptions = new QWidget(mOptions);
    QVBoxLayout* fieldColumn = NewColumn(fieldOptions);
    fieldColumn->addLayout(Inset(mReverseCheck, 5, 0));
    fieldColumn->addSpacing(5);
    QHBoxLayout* groups = NewRow();
    groups->setContentsMargins(2, 0, 0, 0);
    groups->addWidget(mBorderGroup);
    groups->addSpacing(7);
    groups->addWidget(mLabelGroup, 0, Qt::AlignTop);
    groups->addStretch(1);
    fieldColumn->addLayout(groups);
    fieldColumn->addLayout(Inset(mSizeGroup, 3, 0));
    fieldColumn->addStretch(1);
    // The order of these two pages matters: Show picks page 1 for a free text label and page 0
    // otherwise, and ShowNothing goes back to page 0.
    mOptions->addWidget(fieldOptions);
    mOptions->addWidget(BuildLabelEditors());
    column->addWidget(mOptions);
    column->addStretch(1);
    SetDesignSize(this, {194, 268});

    // The ToolTip flag makes the label a window of its own, outside the panel's layout and placed
    // in global coordinates. As the panel's child it is still deleted with the panel.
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

QWidget* PropertyPanel::BuildLabelEditors() {
    // mOptions is the parent here, so Build must have created it before this call.
    auto* editors = new QWidget(mOptions);
    editors->setObjectName(QStringLiteral("labelEditors"));
    mTextEdit = new QLineEdit(editors);
    mTextEdit->setObjectName(QStringLiteral("labelTextEdit"));
    mTextEdit->setAccessibleName(QStringLiteral("Label text"));
    mTextEdit->setFixedHeight(20);
    mTextEdit->setEnabled(false);
    mTextSizeGroup =
        NewChoice(QStringLiteral("Text size"),
                  {QStringLiteral("15 px"), QStringLiteral("19 px"), QStringLiteral("27 px")}, 3,
                  "textSizeGroup", {178, 40}, -1, editors);
    mTextColourGroup =
        NewChoice(QStringLiteral("Text colour"), {QStringLiteral("Black"), QStringLiteral("Grey")},
                  3, "textColourGroup", {178, 40}, -1, editors);

    QVBoxLayout* column = NewColumn(editors);
    QHBoxLayout* textRow = NewRow();
    textRow->setContentsMargins(3, 0, 0, 0);
    textRow->addWidget(new QLabel(QStringLiteral("Text"), editors));
    textRow->addSpacing(8);
    textRow->addWidget(mTextEdit, 1);
    textRow->addSpacing(12);
    column->addLayout(textRow);
    column->addSpacing(6);
    column->addLayout(Inset(mTextSizeGroup, 3, 0));
    column->addSpacing(4);
    column->addLayout(Inset(mTextColourGroup, 3, 0));
    column->addStretch(1);
    return editors;
}

void PropertyPanel::ConnectEditors() {
    // The handlers take no value from the signal; each reads its own box, so one form of
    // connection serves all four numbers.
    const auto onValue = [this](QSpinBox* box, void (PropertyPanel::*handler)()) {
        connect(box, &QSpinBox::valueChanged, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    onValue(mXSpin, &PropertyPanel::OnXChanged);
    onValue(mYSpin, &PropertyPanel::OnYChanged);
    onValue(mWidthSpin, &PropertyPanel::OnWidthChanged);
    onValue(mHeightSpin, &PropertyPanel::OnHeightChanged);
    // setCheckState does not emit clicked, as it would toggled, so Show can set the check box
    // without running the handler.
    connect(mReverseCheck, &QCheckBox::clicked, this,
            [this] { Guarded([this] { OnReverseClicked(); }); });
    connect(mBorderGroup, &RadioGroup::SelectionChanged, this,
            [this] { Guarded([this] { OnBorderChosen(); }); });
    connect(mLabelGroup, &RadioGroup::SelectionChanged, this,
            [this] { Guarded([this] { OnLabelChosen(); }); });
    connect(mSizeGroup, &RadioGroup::SelectionChanged, this,
            [this] { Guarded([this] { OnSizeChosen(); }); });
    // editingFinished can come for Enter and again on leaving the box. OnTextCommitted drops the
    // repeat by comparing the text with the one the label already has.
    connect(mTextEdit, &QLineEdit::editingFinished, this,
            [this] { Guarded([this] { OnTextCommitted(); }); });
    // Each label editor fills just its own slot of the LabelChange: the text is the first, the
    // size the second and the colour the third.
    connect(mTextSizeGroup, &RadioGroup::SelectionChanged, this, [this](int item) {
        Guarded([this, item] {
            ChangeLabels(tr("Text size"), {std::nullopt, item, std::nullopt});
        });
    });
    connect(mTextColourGroup, &RadioGroup::SelectionChanged, this, [this](int item) {
        Guarded([this, item] {
            ChangeLabels(tr("Text colour"),
                         {std::nullopt, std::nullopt, TextColourForChoiceItem(item)});
        });
    });
}

bool PropertyPanel::eventFilter(QObject* watched, QEvent* event) {
    // A number typed beyond the box's own range never reaches the handlers: the box puts its
    // value back when the number is committed (Enter, leaving the box), and the limits are said.
    auto* box = qobject_cast<QSpinBox*>(watched);
    const bool commit = event->type() == QEvent::FocusOut ||
                        (event->type() == QEvent::KeyPress &&
                         (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                          static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
    // In a box ranged 120 to 240, a typed 50 is below the minimum and brings up the limits. A
    // disabled box, or text that is no number, brings up none. The event is passed on in either
    // case, so the box still does its own commit.
    if (box && commit && box->isEnabled()) {
        bool number = false;
        const int typed = box->locale().toInt(box->cleanText(), &number);
        if (number && (typed < box->minimum() || typed > box->maximum()))
            Guarded([this, box] { ShowLimits(box); });
    }
    return QWidget::eventFilter(watched, event);
}

// Brings in what is typed but not yet committed when the document asks for it. With keyboard
// tracking off, a typed number has not reached its handler; interpretText commits it, and a
// changed value runs the handler at once.
void PropertyPanel::CommitTypedValues() {
    // A box whose text is no number goes back to its value, in sight.
    for (QSpinBox* box : {mXSpin, mYSpin, mWidthSpin, mHeightSpin})
        if (box->isEnabled())
            box->interpretText();
    // Typing sets the modified mark and setText clears it, so a text that the panel itself filled
    // in is not committed here.
    if (mTextEdit->isEnabled() && mTextEdit->isModified())
        OnTextCommitted();
}

void PropertyPanel::ShowSelected() {
    const Selection& selection = mDocument->Selected();
    if (!selection.CurrentElement()) {
        ShowNothing();
        return;
    }
    // Copies: a refusal box shown by the report runs the event loop.
    const Page& page = mDocument->CurrentPage();
    const QStringList names = selection.Names();
    const QString current = selection.Current();
    // The state is worked out in full before Show is entered, so a message box opened by the
    // report does not run its event loop with mFilling set, which would silence the editors.
    Show(PanelStateForSelection(page, names, current, [this](const QString& message) {
        mDialogs.Refuse(window(), message);
    }));
}

void PropertyPanel::Show(const PanelState& state) {
    // This covers the editors that have no signal blocker of their own. It is a plain flag and not
    // a counter: a Show or ShowNothing nested inside this one would clear it too early.
    mFilling = true;
    mLimitTip->hide();
    ShowNumber(mXSpin, mXFixedLabel, state.x);
    ShowNumber(mYSpin, mYFixedLabel, state.y);
    ShowNumber(mWidthSpin, mWidthFixedLabel, state.width);
    ShowNumber(mHeightSpin, mHeightFixedLabel, state.height);
    // Several elements that differ show the check box partially checked; a click then checks it.
    mReverseCheck->setTristate(state.reverse.mixed);
    mReverseCheck->setCheckState(state.reverse.mixed     ? Qt::PartiallyChecked
                                 : state.reverse.checked ? Qt::Checked
                                                         : Qt::Unchecked);
    mReverseCheck->setEnabled(state.reverse.enabled);
    ShowChoice(mBorderGroup, state.border);
    ShowChoice(mLabelGroup, state.label);
    ShowChoice(mSizeGroup, state.size);
    mOptions->setCurrentIndex(state.freeText ? 1 : 0);
    // setText moves the cursor to the end and clears the undo history. A focused box that already
    // holds the right text is therefore left alone, so that a refill does not disturb the typing.
    if (!mTextEdit->hasFocus() || mTextEdit->text() != state.text.text)
        mTextEdit->setText(state.text.text);
    mTextEdit->setEnabled(state.text.enabled);
    ShowChoice(mTextSizeGroup, state.textSize);
    ShowChoice(mTextColourGroup, state.textColour);
    mNameLabel->setText(state.name);
    mFilling = false;
}

void PropertyPanel::ShowNothing() {
    mFilling = true;
    mLimitTip->hide();
    mNameLabel->clear();
    for (QSpinBox* box : {mXSpin, mYSpin, mWidthSpin, mHeightSpin}) {
        const QSignalBlocker blocker(box);
        // The minimum drops to 0 first, or a box ranged 120 to 240 would turn the 0 below into
        // 120. The maximum stays, as the next Show sets both ends.
        box->setRange(0, box->maximum());
        box->setValue(0);
    }
    for (QLabel* label : {mXFixedLabel, mYFixedLabel, mWidthFixedLabel, mHeightFixedLabel})
        label->clear();
    mReverseCheck->setEnabled(false);
    mBorderGroup->setEnabled(false);
    mXSpin->setEnabled(false);
    mYSpin->setEnabled(false);
    mOptions->setCurrentIndex(0);
    mTextEdit->clear();
    mTextEdit->setEnabled(false);
    mFilling = false;
}

// Gives the handlers one test for both reasons to do nothing: the panel is being filled, or no
// element is current. The number handlers for a single element also use the name; EditOption,
// ChangeLabels and MoveSelection need only to know whether it is empty.
QString PropertyPanel::Target() const {
    const Element* selected = mDocument->Selected().CurrentElement();
    return mFilling || !selected ? QString() : selected->name;
}

void PropertyPanel::EditNumber(QSpinBox* box, const QString& text,
                               bool (Page::*set)(const QString&, int), int Element::*shown) {
    // `set` and `shown` must belong to the same property, since one tries the new value and the
    // other restores the old: with SetLeftWithinPage and Element::left, an element at 10 whose
    // move to 230 is refused shows 10 again.
    const QString name = Target();
    if (name.isEmpty())
        return;
    // The value is read before the edit, because a change of the page can come back through
    // ElementChanged and refill this box.
    const int value = box->value();
    if (mDocument->Edit(text, [&](Page& page) { return (page.*set)(name, value); }))
        return;
    // Refused: the box shows the element's value again.
    SetQuietly(box, mDocument->CurrentPage().Find(name)->*shown);
    // The value was put back with signals blocked, so no second edit runs before the tip appears.
    ShowLimits(box);
}

void PropertyPanel::ShowLimits(QSpinBox* box) {
    const Selection& selection = mDocument->Selected();
    const Element* element = selection.CurrentElement();
    if (!element)
        return;
    // A box that is not the one for X, Y or width counts as height, so a further number box would
    // need its own case here.
    const PanelNumber number = box == mXSpin       ? PanelNumber::X
                               : box == mYSpin     ? PanelNumber::Y
                               : box == mWidthSpin ? PanelNumber::Width
                                                   : PanelNumber::Height;
    // A single element has its own limits, while several are judged together from all their names.
    const NumberLimits limits =
        selection.Count() > 1
            ? AcceptedSelectionValues(mDocument->CurrentPage(), selection.Names(), number)
            : AcceptedValues(*element, number);
    // A maximum below the minimum means that no value is accepted. That case gets its own
    // sentence, since a range such as 50 to 40 would tell the user nothing.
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
    // The tip is sized to its new text before it is shown, and stands 2 pixels below the box.
    mLimitTip->adjustSize();
    mLimitTip->move(box->mapToGlobal(QPoint(0, box->height() + 2)));
    mLimitTip->show();
    // Starting the timer again restarts its full time: a second refusal 3 seconds after the first
    // keeps the tip for 5 more seconds, not 2.
    mLimitTipTime->start();
}

void PropertyPanel::EditOption(const QString& text, ChoiceOf choice,
                               const std::function<bool(Page&, const QString&)>& change) {
    if (Target().isEmpty())
        return;
    // Every selected element whose panel would offer this choice takes it, in one step.
    EditSelected(*mDocument, text, [&](Page& page, const QString& name) {
        // The conditions stop at the first that fails, so `change` never meets a missing element
        // or one without the option. With three elements selected, two of which offer the choice,
        // it runs for those two.
        const Element* element = page.Find(name);
        return element && choice(PanelStateFor(*element)) && change(page, name);
    });
}

void PropertyPanel::OnXChanged() {
    // With several elements selected, the number stands for the edge of the box around them, so
    // the setter for the current element alone would not fit.
    if (mDocument->Selected().Count() > 1)
        MoveSelection(mXSpin, tr("Position X"), PanelNumber::X);
    else
        EditNumber(mXSpin, tr("Position X"), &Page::SetLeftWithinPage, &Element::left);
}

void PropertyPanel::OnYChanged() {
    if (mDocument->Selected().Count() > 1)
        MoveSelection(mYSpin, tr("Position Y"), PanelNumber::Y);
    else
        EditNumber(mYSpin, tr("Position Y"), &Page::SetTopWithinPage, &Element::top);
}

void PropertyPanel::MoveSelection(QSpinBox* box, const QString& text, PanelNumber number) {
    if (Target().isEmpty())
        return;
    // The number is the left or top wanted for the selection's box. If 230 is refused for a box
    // standing at 40, the editor goes back to 40, read from the page and not from an earlier
    // display.
    if (MoveSelectionTo(*mDocument, number, box->value(), text))
        return;
    // Refused: the box shows where the selection's box stands, and the limits are said.
    const QRect shown = SelectionBox(mDocument->CurrentPage(), mDocument->Selected().Names());
    SetQuietly(box, number == PanelNumber::X ? shown.left() : shown.top());
    ShowLimits(box);
}

void PropertyPanel::OnTextCommitted() {
    const QString name = LabelToEdit(*mDocument);
    // The name comes from LabelToEdit and not from Target, so mFilling has to be tested here
    // separately.
    if (mFilling || name.isEmpty())
        return;
    // The mark is cleared before the edit, so CommitTypedValues does not commit the same text
    // again, whatever becomes of it below.
    mTextEdit->setModified(false);
    const QByteArray text = mTextEdit->text().toUtf8();
    if (text == TextOf(*mDocument->CurrentPage().Find(name)))
        return;
    ChangeLabels(tr("Text"), {text, std::nullopt, std::nullopt});
    // Refused or empty: the box shows the label's own text again.
    ShowSelected();
}

void PropertyPanel::ChangeLabels(const QString& text, const LabelChange& change) {
    if (Target().isEmpty())
        return;
    const QString refusal = ChangeSelectedLabels(*mDocument, change, FreeTextMeasure(), text);
    // An empty string means there was no refusal. After one, the message comes first and the
    // refill then sets the size and colour choices back to what the labels have.
    if (!refusal.isEmpty()) {
        mDialogs.Refuse(window(), refusal);
        ShowSelected();
    }
}

void PropertyPanel::OnWidthChanged() {
    const QString name = Target();
    // The second argument tells the sides apart: true asks about the width, and false, in
    // OnHeightChanged, about the height. If that side is not editable, the number is dropped
    // without an edit or a tip.
    if (!name.isEmpty() && SizeEditable(*mDocument->CurrentPage().Find(name), true))
        EditNumber(mWidthSpin, tr("Width"), &Page::SetWidthWithinPage, &Element::width);
}

void PropertyPanel::OnHeightChanged() {
    const QString name = Target();
    if (!name.isEmpty() && SizeEditable(*mDocument->CurrentPage().Find(name), false))
        EditNumber(mHeightSpin, tr("Height"), &Page::SetHeightWithinPage, &Element::height);
}

void PropertyPanel::OnReverseClicked() {
    // The click has already changed the box when this reads it. With one of two elements reversed
    // the box is partly checked, the click checks it, and both elements are given true.
    const bool reverse = mReverseCheck->isChecked();
    EditOption(tr("Reverse color"), ReverseOffered, [reverse](Page& page, const QString& name) {
        return page.SetReverse(name, reverse);
    });
}

void PropertyPanel::OnBorderChosen() {
    // The index is copied before the edit, because the first element to change can refill the
    // panel while the others still wait for their turn.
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
        // An index below 0 stands for no choice, so it is turned away before SizeForChoiceItem has
        // to map it to a size.
        return item >= 0 && page.SetDigitSize(name, SizeForChoiceItem(item));
    });
}

} // namespace zel
