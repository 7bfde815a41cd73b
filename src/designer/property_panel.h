#pragma once

// The property panel of the designer tab: the selected element's name, position and size, and
// its options (a data field's, or a free text label's text, text size and colour). It shows what
// the panel rules say for the selection and turns every committed value into one undo step on the
// document. With several elements selected it shows their number and their box; a typed X or Y
// moves them all, and a choice goes to every one that offers it.

#include "designer/handler_guard.h"
#include "editing/panel_rules.h"

#include <QList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTimer;

namespace zel {

class Dialogs;
class Page;
class PageDocument;
class RadioGroup;
struct LabelChange;

class PropertyPanel : public QWidget, private GuardedHandlers {
    Q_OBJECT
public:
    PropertyPanel(PageDocument& document, Dialogs& dialogs, QWidget* parent);

    // Commits a value typed into a position or size box and not yet committed.
    void CommitTypedValues();
    // Shows and edits the selection of another document (another page of a set).
    void SetDocument(PageDocument& document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    QWidget* BuildLabelEditors();
    void ConnectEditors();
    void FollowDocument();
    void ShowSelected();
    // Empties the panel when nothing is selected.
    void ShowNothing();
    void Show(const PanelState& state);

    void OnXChanged();
    void OnYChanged();
    void OnWidthChanged();
    void OnHeightChanged();
    void OnReverseClicked();
    void OnBorderChosen();
    void OnLabelChosen();
    void OnSizeChosen();
    void OnTextCommitted();
    // A change of the selected free text labels: one step, or the refusal's box.
    void ChangeLabels(const QString& text, const LabelChange& change);
    // A typed X or Y with several elements selected: they move together, or the box shows where
    // they stand.
    void MoveSelection(QSpinBox* box, const QString& text, PanelNumber number);

    // A committed number: one step, or the element's value back in the box when refused.
    void EditNumber(QSpinBox* box, const QString& text, bool (Page::*set)(const QString&, int),
                    int Element::*shown);
    // Says at the box which values the current element accepts there, after a refusal.
    void ShowLimits(QSpinBox* box);
    // A chosen option of the selected element: one step.
    // Whether the panel offers a choice for an element (its editor would be enabled).
    using ChoiceOf = bool (*)(const PanelState& state);
    // A choice of the panel goes to every selected element the panel offers it for.
    void EditOption(const QString& text, ChoiceOf choice,
                    const std::function<bool(Page&, const QString&)>& change);

    // The selected element's name when an editor may act on it now, else "".
    QString Target() const;
    // Runs an editor's handler guarded.

    PageDocument* mDocument;
    QList<QMetaObject::Connection> mDocumentLinks;
    Dialogs& mDialogs;
    // Set while the panel is being filled: its handlers then do nothing.
    bool mFilling = false;

    QLabel* mNameLabel = nullptr;
    QSpinBox* mXSpin = nullptr;
    QSpinBox* mYSpin = nullptr;
    QSpinBox* mWidthSpin = nullptr;
    QSpinBox* mHeightSpin = nullptr;
    QLabel* mXFixedLabel = nullptr;
    QLabel* mYFixedLabel = nullptr;
    QLabel* mWidthFixedLabel = nullptr;
    QLabel* mHeightFixedLabel = nullptr;
    QCheckBox* mReverseCheck = nullptr;
    RadioGroup* mBorderGroup = nullptr;
    RadioGroup* mLabelGroup = nullptr;
    RadioGroup* mSizeGroup = nullptr;
    // A data field's options (page 0) or a free text label's editors (page 1).
    QStackedWidget* mOptions = nullptr;
    QLineEdit* mTextEdit = nullptr;
    RadioGroup* mTextSizeGroup = nullptr;
    RadioGroup* mTextColourGroup = nullptr;
    // The limits after a refused number, in a tip under its box until the next choice or a while.
    QLabel* mLimitTip = nullptr;
    QTimer* mLimitTipTime = nullptr;
};

} // namespace zel
