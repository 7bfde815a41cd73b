// The property panel: what selecting shows, and the eight handlers with their refusals and the
// border rule.

#include "designer/radio_group.h"
#include "model/catalogue.h"
#include "model/placement.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace zel::test {
namespace {

// Drives the property panel's editors through simulated typing and clicks, then checks both the
// element on the page and what the panel shows. SetUp opens the window and looks up the editors
// once; each test usually puts an element on the page, selects it through the document so the
// panel fills itself, then edits it. Elements go straight into the page model without the palette
// widgets, and the unsaved flag is cleared after placing, so a later check of that flag concerns
// the edit alone. Numbers are worked out against a page of 240 by 320 pixels.
class PropertyPanelTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Open();
        // The lookups go by object name and come after the base SetUp() and Open(), so they find
        // the widgets of the window this test uses.
        x = Child<QSpinBox>("xSpin");
        y = Child<QSpinBox>("ySpin");
        w = Child<QSpinBox>("widthSpin");
        h = Child<QSpinBox>("heightSpin");
        xFixed = Child<QLabel>("xFixedLabel");
        yFixed = Child<QLabel>("yFixedLabel");
        wFixed = Child<QLabel>("widthFixedLabel");
        hFixed = Child<QLabel>("heightFixedLabel");
        reverse = Child<QCheckBox>("reverseCheck");
        border = Child<RadioGroup>("borderGroup");
        label = Child<RadioGroup>("labelGroup");
        size = Child<RadioGroup>("sizeGroup");
    }

    // Places an item by double-click (through the model, as the palette does) and moves it.
    QString Place(const char* item, int left = 0, int top = 0) {
        // The empty last argument is where text labels pass their measuring function, so this
        // helper is for data and graphic fields; tests that need a label call CreateFromPalette
        // themselves. With left and top both 0 the element stays where creation put it, which for
        // gra010 is 48, 0 and not the corner.
        const PlacementResult result = CreateFromPalette(ThePage(), DoubleClickOf(item), {});
        EXPECT_TRUE(result.Placed()) << item;
        if (left || top)
            ThePage().MoveTo(result.name, left, top);
        // Selecting is what fills the panel, so it comes after the move and the boxes show the
        // final position.
        window->Document().Select(result.name);
        MarkSaved();
        return result.name;
    }

    // Types a value into a spin box and commits it with Enter, as the user does.
    static void Type(QSpinBox* edit, int value) {
        // A spin box keeps its text in an inner line edit, and the keys go there. Selecting all
        // first makes the digits replace the old number instead of joining it, and Return commits
        // the value. The assertion ends only this helper, not the calling test.
        QLineEdit* text = edit->findChild<QLineEdit*>();
        ASSERT_NE(text, nullptr);
        edit->setFocus();
        text->selectAll();
        QTest::keyClicks(text, QString::number(value));
        QTest::keyClick(text, Qt::Key_Return);
    }

    // Clicks the radio button with this caption in a group.
    static void Choose(RadioGroup* group, const char* caption) {
        for (QRadioButton* button : group->findChildren<QRadioButton*>())
            if (button->text() == caption) {
                // Clicks near the left edge, where the button's indicator is, because a radio
                // button ignores clicks outside its indicator and caption even when the widget is
                // wider. The helper returns without checking that the choice took effect; that is
                // left to the caller.
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
                return;
            }
        ADD_FAILURE() << "no item " << caption;
    }

    // The name must be on the page, since the result of Find is dereferenced unchecked. The
    // reference shows the live element, so later edits are visible through it; copy it to keep old
    // values.
    const Element& Get(const QString& name) { return *ThePage().Find(name); }

    // Borrowed from the window and set again in SetUp for every test; nothing here deletes them.
    QSpinBox *x, *y, *w, *h;
    QLabel *xFixed, *yFixed, *wFixed, *hFixed;
    QCheckBox* reverse;
    RadioGroup *border, *label, *size;
};

TEST_F(PropertyPanelTest, EverythingDisabledAtStart) {
    // The list type is spelled out because the controls have different classes, and a plain braced
    // list of them would have no common type to deduce.
    for (QWidget* control :
         std::initializer_list<QWidget*>{x, y, w, h, reverse, border, label, size})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_EQ(border->ItemIndex(), 2);
    EXPECT_EQ(label->ItemIndex(), 2);
    EXPECT_EQ(size->ItemIndex(), 0);
    // The size boxes start at 120, unlike a panel emptied after a deletion, which shows 0.
    EXPECT_EQ(w->value(), 120);
    EXPECT_EQ(h->value(), 120);
    EXPECT_FALSE(reverse->isChecked());
    EXPECT_EQ(Child<QLabel>("elementNameLabel")->text(), "");
}

TEST_F(PropertyPanelTest, FixedGraphicFieldShowsFixedEverywhere) {
    Place("gra010");
    for (QSpinBox* edit : {x, y, w, h})
        EXPECT_FALSE(edit->isEnabled());
    for (QLabel* fixed : {xFixed, yFixed, wFixed, hFixed})
        EXPECT_EQ(fixed->text(), "Fixed");
    // The boxes still show where the field is and how big it is.
    EXPECT_EQ(QList<int>({x->value(), y->value(), w->value(), h->value()}),
              QList<int>({48, 0, 72, 177}));
    EXPECT_FALSE(border->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    EXPECT_FALSE(reverse->isEnabled());
    EXPECT_EQ(Child<QLabel>("elementNameLabel")->text(), "AF01");
}

TEST_F(PropertyPanelTest, WideCompassMovesOnlyVertically) {
    Place("gra030");
    EXPECT_FALSE(x->isEnabled());
    EXPECT_EQ(xFixed->text(), "Fixed");
    EXPECT_TRUE(y->isEnabled());
    EXPECT_EQ(yFixed->text(), "");
}

TEST_F(PropertyPanelTest, MapWidthWithinItsRangeAndThePage) {
    const QString map = Place("gra150", 100, 0);
    for (QSpinBox* edit : {x, y, w, h})
        EXPECT_TRUE(edit->isEnabled());
    for (QLabel* fixed : {xFixed, yFixed, wFixed, hFixed})
        EXPECT_EQ(fixed->text(), "");
    // These are the kind's own limits. At left 100 only 140 pixels remain to the page edge, yet
    // the box still allows 240, so the page edge is enforced when a value is committed.
    EXPECT_EQ(w->minimum(), 120);
    EXPECT_EQ(w->maximum(), 240);
    EXPECT_EQ(h->minimum(), 120);
    EXPECT_EQ(h->maximum(), 240);

    // 100 + 140 ends exactly at 240, the last width that fits. The height keeps its 168, because
    // the map's two sides are independent.
    Type(w, 140);
    EXPECT_EQ(Get(map).width, 140);
    EXPECT_EQ(Get(map).height, 168);
    EXPECT_TRUE(Unsaved());
    MarkSaved();
    Type(w, 141); // 100 + 141 passes the right edge
    EXPECT_EQ(Get(map).width, 140);
    EXPECT_EQ(w->value(), 140);
    EXPECT_FALSE(Unsaved());
}

TEST_F(PropertyPanelTest, ThermalAssistantStaysSquare) {
    const QString tas = Place("gra600", 150, 0);
    EXPECT_EQ(w->minimum(), 40);
    EXPECT_EQ(w->maximum(), 128);
    // One edit sets both sides, and the width box must follow although only the height was typed.
    Type(h, 50);
    EXPECT_EQ(QSize(Get(tas).width, Get(tas).height), QSize(50, 50));
    EXPECT_EQ(w->value(), 50);
    EXPECT_EQ(h->value(), 50);
    EXPECT_TRUE(Unsaved());
    Type(w, 91); // 150 + 91 passes the right edge: the box goes back
    EXPECT_EQ(w->value(), 50);
    EXPECT_EQ(Get(tas).width, 50);
}

TEST_F(PropertyPanelTest, PositionEditsStayInsideThePage) {
    // 171 + 69 = 240, so the field already touches the right edge and one more pixel is refused.
    const QString field = Place("img23", 171, 0); // 69 wide
    Type(x, 172);
    EXPECT_EQ(Get(field).left, 171);
    EXPECT_EQ(x->value(), 171);
    EXPECT_FALSE(Unsaved()); // a refused edit changes nothing
    MarkSaved();
    Type(x, 20);
    EXPECT_EQ(Get(field).left, 20);
    EXPECT_TRUE(Unsaved());
    Type(y, 277); // 44 high: 276 is the last top that fits
    EXPECT_EQ(Get(field).top, 0);
    EXPECT_EQ(y->value(), 0);
    Type(y, 276);
    EXPECT_EQ(Get(field).top, 276);
}

// A refused number goes back, and a tip under its box says which values the element takes there;
// the next value that is taken puts the tip away.
TEST_F(PropertyPanelTest, RefusedNumbersSayTheirLimitsAtTheBox) {
    auto* tip = Child<QLabel>("limitTip");
    ASSERT_NE(tip, nullptr);
    // Each row holds the typed value that is refused, the value the box returns to, and one that
    // is then taken. The upper limits come from the room left: 240 - 69 = 171, 320 - 44 = 276, 240
    // - 100 = 140, 240 - 150 = 90 and 320 - 250 = 70. The kept value may lie outside the stated
    // range: the map at left 100 keeps its 168 although it reaches 268.
    const struct {
        const char* item;
        int left, top;
        const char* box;
        int typed, kept, taken;
        const char* said;
    } cases[] = {
        {"img23", 171, 0, "xSpin", 172, 171, 20, "Position X must be from 0 to 171."},
        {"img23", 171, 0, "ySpin", 277, 0, 276, "Position Y must be from 0 to 276."},
        {"gra150", 100, 0, "widthSpin", 141, 168, 130, "Width must be from 120 to 140."},
        // Below the box's own range: the box refuses it before the page is asked.
        {"gra150", 100, 0, "widthSpin", 100, 168, 130, "Width must be from 120 to 140."},
        {"gra600", 150, 0, "widthSpin", 91, 84, 60, "Width must be from 40 to 90."},
        {"gra600", 150, 250, "heightSpin", 71, 84, 60, "Height must be from 40 to 70."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.box << " " << c.typed);
        // A page takes one field per kind, and rows repeat the same item, so without clearing, the
        // next Place would be refused.
        ThePage().Clear();
        const QString name = Place(c.item, c.left, c.top);
        auto* box = Child<QSpinBox>(c.box);
        Type(box, c.typed);
        EXPECT_EQ(box->value(), c.kept);
        EXPECT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->text(), c.said);
        Type(box, c.taken);
        EXPECT_EQ(box->value(), c.taken);
        EXPECT_FALSE(tip->isVisible());
    }
    // Refusals in the panel are told by the tip alone, with no message box.
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(PropertyPanelTest, LargerDigitsMoveTheFieldBackInside) {
    const QString field = Place("img23", 100, 0);
    Choose(size, "72 px");
    // At left 100 the wider field would end at 303, so it moves to 240 - 203 = 37, and the
    // position box follows.
    EXPECT_EQ(Get(field).width, 203);
    EXPECT_EQ(Get(field).left, 37);
    EXPECT_EQ(Get(field).attributes, "44022");
    EXPECT_EQ(x->value(), 37);
    EXPECT_EQ(w->value(), 203);
    EXPECT_TRUE(Unsaved());
}

TEST_F(PropertyPanelTest, NormalRestoresTheKindsOwnSizeCode) {
    const QString field = Place("img26");
    EXPECT_EQ(size->ItemIndex(), 0);
    Choose(size, "48 px");
    // The first digit of the attributes is the size code. It goes from 7 to 3 here and back to 7
    // with Normal; img23 has 6 as its own, so Normal must look the code up by kind.
    EXPECT_EQ(Get(field).attributes, "34022");
    EXPECT_EQ(size->ItemIndex(), 1);
    Choose(size, "Normal");
    EXPECT_EQ(Get(field).attributes, "74022");
}

TEST_F(PropertyPanelTest, BorderNoneTurnsLegendAndReverseOff) {
    const QString field = Place("img23");
    reverse->click();
    // The last three digits are reverse, border and legend, in that order. The click turns 64022
    // into 64122, and None then clears all three to 64000.
    EXPECT_EQ(Get(field).attributes, "64122");
    EXPECT_TRUE(reverse->isChecked());
    Choose(border, "None");
    EXPECT_EQ(Get(field).attributes, "64000");
    EXPECT_EQ(label->ItemIndex(), 0);
    EXPECT_FALSE(reverse->isChecked());
    EXPECT_FALSE(label->isEnabled());
    EXPECT_FALSE(reverse->isEnabled());
    EXPECT_TRUE(border->isEnabled());
    // A border again opens both up.
    Choose(border, "Squared");
    // Only the border digit comes back: the legend and reverse values lost with None are not
    // restored, merely editable again.
    EXPECT_EQ(Get(field).attributes, "64010");
    EXPECT_TRUE(label->isEnabled());
    EXPECT_TRUE(reverse->isEnabled());
    Choose(label, "Left");
    EXPECT_EQ(Get(field).attributes, "64011");
    EXPECT_TRUE(Unsaved());
}

TEST_F(PropertyPanelTest, BorderRuleOpensOnlyWhatTheKindAllows) {
    // Wind: only the border may change; a time field has no reversed colours.
    struct Case {
        const char* item;
        bool label;
        bool reverse;
        bool size;
    };
    const Case cases[] = {
        {"img08", false, false, false}, {"img43", true, false, false}, {"img23", true, true, true}};
    // The three items are of different kinds, so they can share the page without clearing it
    // between rounds.
    for (const Case& c : cases) {
        Place(c.item);
        EXPECT_TRUE(border->isEnabled()) << c.item;
        EXPECT_EQ(label->isEnabled(), c.label) << c.item;
        EXPECT_EQ(reverse->isEnabled(), c.reverse) << c.item;
        EXPECT_EQ(size->isEnabled(), c.size) << c.item;
    }
}

// A disabled editor never shows what another element left in it.
TEST_F(PropertyPanelTest, DisabledEditorsShowTheSelectedElementsOwnValues) {
    const QString field = Place("img23");
    // Gives the field a left legend and reversed colours, values that would stand out if they
    // lingered for the next element.
    Choose(label, "Left");
    reverse->click();
    ASSERT_EQ(label->ItemIndex(), kLabelLeft);
    ASSERT_TRUE(reverse->isChecked());

    Place("img08", 100, 0); // wind: a top legend in its digits, which it may not change
    EXPECT_FALSE(label->isEnabled());
    EXPECT_EQ(label->ItemIndex(), kLabelTop);
    EXPECT_FALSE(reverse->isChecked());

    const PlacementResult text =
        CreateFromPalette(ThePage(), DoubleClickOf("txt000", "Hi"),
                          [](int, const QByteArray&) { return QSize(12, 15); });
    ASSERT_TRUE(text.Placed());
    // Going back to the field first loads its left legend and reversed colours again. Coming
    // straight from the wind field, reverse would already be off and the check below would prove
    // little.
    window->Document().Select(field);
    window->Document().Select(text.name);
    EXPECT_FALSE(reverse->isChecked());
    EXPECT_FALSE(reverse->isEnabled());
    for (RadioGroup* group : {border, label, size}) {
        // -1 means no button is chosen; index 0 would be a real choice, such as Normal in the size
        // group.
        EXPECT_EQ(group->ItemIndex(), -1) << group->objectName().toStdString();
        EXPECT_FALSE(group->isEnabled());
    }
}

TEST_F(PropertyPanelTest, SelectingFillsWithoutRunningHandlersOrMarkingUnsaved) {
    const QString map = Place("gra150", 50, 60);
    const QString field = Place("img23", 10, 20);
    const QString text = [&] {
        const PlacementResult r =
            CreateFromPalette(ThePage(), DoubleClickOf("txt000", "Hi"),
                              [](int, const QByteArray&) { return QSize(12, 15); });
        return r.name;
    }();
    // Needed again because the label was created after the last Place had cleared the flag.
    MarkSaved();
    // A copy, not a reference, or the comparison at the end would set the element against itself.
    const Element before = Get(map);
    // Each round starts and ends with the map, so the second round also covers selecting the
    // element that is already selected. The elements differ in position and size, so filling
    // changes the boxes' values, which would alter an element if the handlers ran.
    for (int round = 0; round < 2; ++round)
        for (const QString& name : {map, field, text, field, map}) {
            window->Document().Select(name);
            EXPECT_EQ(x->value(), Get(name).left);
            EXPECT_EQ(y->value(), Get(name).top);
            EXPECT_EQ(Child<QLabel>("elementNameLabel")->text(), name);
        }
    EXPECT_FALSE(Unsaved());
    EXPECT_EQ(Get(map).left, before.left);
    EXPECT_EQ(Get(map).width, before.width);
    // A free text label moves on both axes and keeps its size.
    window->Document().Select(text);
    EXPECT_TRUE(x->isEnabled());
    EXPECT_TRUE(y->isEnabled());
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(wFixed->text(), "Fixed");
}

TEST_F(PropertyPanelTest, ClearedPanelAndNoSelectionChangeNothing) {
    const QString field = Place("img23", 30, 40);
    // Deleting the selected element leaves nothing selected, and the panel empties itself.
    ASSERT_TRUE(ThePage().Remove(field));
    // No call to the panel is made here: removing the element from the page is enough to empty it.
    EXPECT_EQ(Child<QLabel>("elementNameLabel")->text(), "");
    EXPECT_EQ(QList<int>({x->value(), y->value(), w->value(), h->value()}),
              QList<int>({0, 0, 0, 0}));
    for (QLabel* fixed : {xFixed, yFixed, wFixed, hFixed})
        EXPECT_EQ(fixed->text(), "");
    EXPECT_FALSE(x->isEnabled());
    EXPECT_FALSE(border->isEnabled());
    EXPECT_FALSE(reverse->isEnabled());
    // The size and label groups may still be enabled; choosing in them does nothing.
    ASSERT_TRUE(size->isEnabled());
    Choose(size, "72 px");
    Choose(label, "Left");
    EXPECT_FALSE(Unsaved());
    EXPECT_TRUE(ThePage().IsEmpty());
}

} // namespace
} // namespace zel::test
