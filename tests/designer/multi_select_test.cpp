// Many elements at once, driven by real pointer and key events on the canvas: the rubber band,
// Shift and Ctrl+click, Ctrl+A and Escape, dragging a selection, lining up with the Alt keys and
// the Arrange menu, deleting, copying and restacking several, and the panel's choices for all.

#include "designer/page_canvas.h"
#include "designer/pictures.h"
#include "designer/radio_group.h"
#include "editing/page_document.h"
#include "model/placement.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>

namespace zel::test {
namespace {

// Drives the canvas of an open designer window with synthetic pointer and key events, then checks
// where elements stand, which are selected and how many undo steps were made. Each test puts
// labels or pictures on the page, selects them by pointer or through SelectAll, acts through
// Mouse, Click or Key, and reads the outcome back from the same window's document. Pointer
// positions depend on the 40 by 20 pixel labels and the 240 pixel wide page. A drag needs a press,
// at least one move and a release in that order, because the checks between them look at the state
// in mid-drag.
class MultiSelectTest : public WindowTest {
protected:
    void SetUp() override {
        // The base SetUp has to come first, since the canvas pointer is taken from the window.
        WindowTest::SetUp();
        OpenActive();
        canvas = window->Canvas();
    }

    const Selection& Selected() { return window->Document().Selected(); }

    // Pointer events with the keys held; at 1x a canvas pixel is a page pixel.
    void Mouse(QEvent::Type type, QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        // A release reports no button held, while every other type reports the left one, so a move
        // sent after a press reads as a drag.
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        // Qt's convention is that a move names no button of its own and shows the held ones only
        // in buttons(), so the two arguments differ for moves.
        QMouseEvent event(type, QPointF(at), QPointF(canvas->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                          modifiers);
        // sendEvent returns only after the canvas has handled the event, so a test can check the
        // result on the next line without waiting.
        QApplication::sendEvent(canvas, &event);
    }
    // Moves to the point before pressing, as a real pointer would, and releases at the same point,
    // so the press never becomes a drag.
    void Click(QPoint at, Qt::KeyboardModifiers modifiers = {}) {
        Mouse(QEvent::MouseMove, at, modifiers);
        Mouse(QEvent::MouseButtonPress, at, modifiers);
        Mouse(QEvent::MouseButtonRelease, at, modifiers);
    }
    // Focus goes to the canvas first, so that Ctrl+Z and the like still reach it after a test has
    // worked in the panel.
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        canvas->setFocus();
        QTest::keyClick(canvas, static_cast<Qt::Key>(key), modifiers);
    }
    // Selects through the document, without pointer events. The first name replaces the old
    // selection and is then added once more by the loop, so the list must not be empty and adding
    // a selected element must be harmless.
    void SelectAll(const QStringList& names) {
        window->Document().Select(names.front());
        for (const QString& name : names)
            window->Document().AddToSelection(name);
    }
    // Placing with Label or Place adds nothing to this count: tests expect 0 after placing, so the
    // numbers they compare with are their own actions alone.
    int Steps() { return window->Document().History().count(); }

    // Borrowed from the window and fetched anew for each test; never deleted here.
    PageCanvas* canvas = nullptr;
};

TEST_F(MultiSelectTest, RubberBandShiftAndCtrlClickCtrlAAndEscape) {
    const QString a = Label(10, 10);
    const QString b = Label(10, 60);
    const QString c = Label(150, 200);

    // From free canvas up and left over a and b, touching b's last row only.
    Mouse(QEvent::MouseMove, {100, 79});
    // The press must land on free canvas to start a band: the labels end at x 49, well left of
    // 100.
    Mouse(QEvent::MouseButtonPress, {100, 79});
    Mouse(QEvent::MouseMove, {60, 40});
    // QRect built from two points includes both corners, so the band is normalised although it was
    // drawn up and to the left.
    EXPECT_EQ(canvas->Tool().Band(), QRect(QPoint(60, 40), QPoint(100, 79)));
    EXPECT_TRUE(Selected().IsEmpty()) << "nothing touched yet";
    // The band now covers x 5 to 100 and y 5 to 79. Label b fills rows 60 to 79, so a single
    // shared row is enough to select it, and this happens before the release.
    Mouse(QEvent::MouseMove, {5, 5});
    EXPECT_EQ(Selected().Names(), QStringList({a, b}));
    Mouse(QEvent::MouseButtonRelease, {5, 5});
    EXPECT_TRUE(canvas->Tool().Band().isEmpty());
    EXPECT_EQ(Selected().Names(), QStringList({a, b}));

    Click({155, 205}, Qt::ShiftModifier);
    EXPECT_EQ(Selected().Names(), QStringList({a, b, c}));
    EXPECT_EQ(Selected().Current(), c) << "the last clicked is the one the panel shows";
    EXPECT_EQ(Child<QLabel>("elementNameLabel")->text(), QStringLiteral("3 elements (%1)").arg(c));
    // Ctrl+click on a selected element takes it out and leaves the others alone.
    Click({15, 15}, Qt::ControlModifier);
    EXPECT_EQ(Selected().Names(), QStringList({b, c}));

    // A band with Shift adds to what is selected.
    Mouse(QEvent::MouseMove, {5, 5}, Qt::ShiftModifier);
    Mouse(QEvent::MouseButtonPress, {5, 5}, Qt::ShiftModifier);
    Mouse(QEvent::MouseMove, {20, 20}, Qt::ShiftModifier);
    Mouse(QEvent::MouseButtonRelease, {20, 20}, Qt::ShiftModifier);
    // a joined last but is listed first, so Names() does not follow the order of selecting.
    EXPECT_EQ(Selected().Names(), QStringList({a, b, c}));

    Click({200, 20}); // free canvas, no drag: the selection stays
    EXPECT_EQ(Selected().Count(), 3);
    Click({15, 65}); // a plain click on one of them selects it alone
    EXPECT_EQ(Selected().Names(), QStringList({b}));

    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Selected().Count(), 3);
    Key(Qt::Key_Escape);
    EXPECT_TRUE(Selected().IsEmpty());
    EXPECT_EQ(Steps(), 0) << "selecting is never a step";
}

// Covers a group holding an element with a fixed axis: it must neither block the others nor leave
// its own line.
TEST_F(MultiSelectTest, DraggingTheSelectionMovesAllAsOneStepAndStopsAtTheEdge) {
    const QString a = Label(30, 100);
    const QString b = Label(100, 150);
    const QString compass = Place("gra030", 0, 250); // its left is fixed at 0
    const QString other = Label(200, 20);
    SelectAll({a, b, compass});

    Mouse(QEvent::MouseMove, {105, 155});
    // Pressed without Ctrl, which on a selected element would take it out of the selection.
    Mouse(QEvent::MouseButtonPress, {105, 155});
    // The pointer goes 20 left and 20 down, and with Ctrl held the elements follow by exactly that
    // offset.
    Mouse(QEvent::MouseMove, {85, 175}, Qt::ControlModifier);
    EXPECT_EQ(Where(a), QPoint(10, 120));
    EXPECT_EQ(Where(b), QPoint(80, 170));
    EXPECT_EQ(Where(compass), QPoint(0, 270)) << "the fixed axis stays, the free one follows";
    // Now 50 left of the press, which would put a at -20. The whole group is held to 30 left, so b
    // stands at 70 and the distance between the two stays 70.
    Mouse(QEvent::MouseMove, {55, 175}, Qt::ControlModifier);
    EXPECT_EQ(Where(a), QPoint(0, 120)) << "the group stops where a meets the edge";
    EXPECT_EQ(Where(b), QPoint(70, 170));
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    Mouse(QEvent::MouseButtonRelease, {55, 175});
    EXPECT_EQ(Where(other), QPoint(200, 20));
    EXPECT_EQ(Selected().Count(), 3) << "a drag keeps the selection";
    // compass was added last, so it is the press on b that makes b the current element.
    EXPECT_EQ(Selected().Current(), b);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(window->Document().IsUnsaved());

    // A single undo has to restore all three, including compass, which moved on one axis only.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Where(a), QPoint(30, 100));
    EXPECT_EQ(Where(b), QPoint(100, 150));
    EXPECT_EQ(Where(compass), QPoint(0, 250));
}

TEST_F(MultiSelectTest, EscapeWhileDraggingPutsTheSelectionBackAsIfNothingHappened) {
    const QString a = Label(30, 100);
    const QString b = Label(100, 150);
    Click({35, 105});
    Click({105, 155}, Qt::ShiftModifier);
    ASSERT_EQ(Selected().Count(), 2);
    MarkSaved(); // a click on a label counts as a change by itself

    Mouse(QEvent::MouseMove, {105, 155});
    Mouse(QEvent::MouseButtonPress, {105, 155});
    Mouse(QEvent::MouseMove, {145, 195});
    ASSERT_EQ(Where(b), QPoint(140, 190));
    // Checked before Escape so that the missing override cursor afterwards proves that Escape
    // removed it.
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    Key(Qt::Key_Escape);
    EXPECT_EQ(Where(a), QPoint(30, 100));
    EXPECT_EQ(Where(b), QPoint(100, 150));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The button still counts as held here, so this shows that the cancelled drag does not resume
    // with the next move, nor drop anything on release.
    Mouse(QEvent::MouseMove, {165, 215});
    Mouse(QEvent::MouseButtonRelease, {165, 215});
    EXPECT_EQ(Where(b), QPoint(100, 150));
    EXPECT_EQ(Selected().Count(), 2);
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(window->Document().IsUnsaved());
}

TEST_F(MultiSelectTest, TheGroupSnapsByItsBoundingBox) {
    const QString a = Label(30, 100);
    const QString b = Label(100, 100); // the group spans 30..139
    SelectAll({a, b});
    Mouse(QEvent::MouseMove, {105, 105});
    Mouse(QEvent::MouseButtonPress, {105, 105});
    // 97 to the right puts b at 197 and the group's last column at 236. The page's last column is
    // 239, so snapping adds 3 and both labels move by 100.
    Mouse(QEvent::MouseMove, {202, 105}); // the group's right edge 3 short of the page's
    EXPECT_EQ(Where(a), QPoint(130, 100));
    EXPECT_EQ(Where(b), QPoint(200, 100));
    EXPECT_FALSE(canvas->Guides().isEmpty());
    Mouse(QEvent::MouseButtonRelease, {202, 105});
    // Guides belong to the drag and must be gone once it ends.
    EXPECT_TRUE(canvas->Guides().isEmpty());
}

TEST_F(MultiSelectTest, AltKeysLineUpTheSelectionAndOneUndoPutsItBack) {
    const QString a = Label(12, 10);
    const QString b = Label(30, 52);
    const QString c = Label(21, 130);
    const QString d = Label(5, 170);
    SelectAll({a, b, c, d});

    // The leftmost element sets the line: d stands at 5, so the other three move to it.
    Key(Qt::Key_A, Qt::AltModifier);
    for (const QString& name : {a, b, c, d})
        EXPECT_EQ(Where(name).x(), 5) << qPrintable(name);
    EXPECT_EQ(Steps(), 1);
    Key(Qt::Key_V, Qt::AltModifier | Qt::ShiftModifier);
    // From 10 to 190, four labels 20 high: 100 pixels in three gaps, the first one wider.
    EXPECT_EQ(Where(b).y(), 64);
    // The gaps are 34, 33 and 33: b at 10+20+34 = 64, c at 64+20+33 = 117, and 117+20+33 = 170
    // leaves d where it was.
    EXPECT_EQ(Where(c).y(), 117);
    EXPECT_EQ(Steps(), 2);

    // One undo for the distribution and one for the alignment.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Where(a), QPoint(12, 10));
    EXPECT_EQ(Where(b), QPoint(30, 52));
    EXPECT_EQ(Where(c), QPoint(21, 130));

    // One element lines up with the page.
    window->Document().Select(b);
    // The page is 240 wide and the label 40, so the centred left edge is (240-40)/2 = 100; the top
    // stays at 52.
    Key(Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(Where(b), QPoint(100, 52));
}

TEST_F(MultiSelectTest, ArrowsMoveAllAndDeleteAsksOnce) {
    const QString a = Label(1, 100);
    const QString b = Label(100, 150);
    SelectAll({a, b});
    Key(Qt::Key_Left);
    Key(Qt::Key_Left); // a already stands at the edge: the group stays
    // Shift makes the arrow step 10 pixels instead of 1.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Where(a), QPoint(0, 110));
    EXPECT_EQ(Where(b), QPoint(99, 160));
    EXPECT_EQ(Steps(), 1) << "nudges of one selection join";

    // The answer is queued before the key, because the question is asked while the key is being
    // handled.
    dialogs->answers.push_back(true);
    Key(Qt::Key_Delete);
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown[0].text,
              QStringLiteral("Do you confirm the deletion of these 2 objects?"));
    EXPECT_TRUE(ThePage().IsEmpty());
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ThePage().Elements().size(), 2) << "one step brings both back";
}

TEST_F(MultiSelectTest, CopyPasteDuplicateAndRestackKeepTheSelectionTogether) {
    // Labels as placing makes them, so that a pasted copy is the same element as its original.
    const auto label = [this](int left, int top) {
        const PlacementResult placed =
            CreateFromPalette(ThePage(), DoubleClickOf("txt000", "Hi"), FreeTextMeasure());
        ThePage().MoveTo(placed.name, left, top);
        MarkSaved();
        return placed.name;
    };
    const QString a = label(20, 100);
    const QString b = label(100, 150);
    const QString c = label(60, 120);
    SelectAll({a, b});
    Key(Qt::Key_C, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    // An ASSERT, like the one on the pasted names, because the indexing below needs both copies to
    // exist.
    ASSERT_EQ(ThePage().Elements().size(), 5);
    const QStringList pasted = Selected().Names();
    ASSERT_EQ(pasted.size(), 2) << "the pasted elements are selected";
    // Each copy lands 10 right and 10 down of its original, which keeps the pair's spacing.
    EXPECT_EQ(Where(pasted[0]), QPoint(30, 110));
    EXPECT_EQ(Where(pasted[1]), QPoint(110, 160));
    EXPECT_EQ(Steps(), 1);

    // Duplicates the two pasted elements, which are the selection now, so 5 become 7.
    Key(Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(ThePage().Elements().size(), 7);
    EXPECT_EQ(Selected().Count(), 2);

    // Restacking: a and b go to the top keeping a under b, then to the bottom the same way.
    SelectAll({b, a});
    // Elements() runs from bottom to top. With a and b taken out, five elements remain, so the
    // pair must fill places 5 and 6. Selecting b before a shows that their page order counts, not
    // the order of selecting.
    canvas->BringSelectedToFront();
    QStringList order;
    for (const Element& element : ThePage().Elements())
        order.append(element.name);
    EXPECT_EQ(order.mid(5), QStringList({a, b}));
    canvas->SendSelectedToBack();
    order.clear();
    for (const Element& element : ThePage().Elements())
        order.append(element.name);
    // c was third from the start and is the lowest of those not selected, so it follows directly
    // after the pair.
    EXPECT_EQ(order.mid(0, 3), QStringList({a, b, c}));
}

TEST_F(MultiSelectTest, ElementMenuHasArrangeAndKeys) {
    const QString a = Label(12, 10);
    const QString b = Label(30, 52);
    SelectAll({a, b});
    // The point lies inside b, which is already selected, so opening the menu there must keep both
    // selected for the alignment below.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(35, 55),
                            canvas->mapToGlobal(QPoint(35, 55)));
    QApplication::sendEvent(canvas, &event);
    auto* menu = window->findChild<QMenu*>(QStringLiteral("elementMenu"));
    ASSERT_NE(menu, nullptr);
    auto* arrange = menu->findChild<QMenu*>(QStringLiteral("arrangeMenu"));
    ASSERT_NE(arrange, nullptr);
    QStringList entries;
    // Separators are left out of the comparison; the portable text form keeps the shortcuts the
    // same on each platform.
    for (QAction* action : arrange->actions())
        if (!action->isSeparator())
            entries.append(action->text() + QLatin1Char('\t') +
                           action->shortcut().toString(QKeySequence::PortableText));
    EXPECT_EQ(entries,
              QStringList({"Align left edges\tAlt+A", "Align right edges\tAlt+D",
                           "Align top edges\tAlt+W", "Align bottom edges\tAlt+S",
                           "Align horizontal centres\tAlt+H", "Align vertical centres\tAlt+V",
                           "Distribute horizontally\tAlt+Shift+H",
                           "Distribute vertically\tAlt+Shift+V"}));
    menu->hide();
    // The index counts separators too; the third action aligns top edges and lifts b from 52 to
    // a's 10.
    arrange->actions().at(2)->trigger();
    EXPECT_EQ(Where(b).y(), 10);
    auto* keys = MenuEntry(menu, QStringLiteral("keysAction"));
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->text(), QStringLiteral("Keys…"));
}

TEST_F(MultiSelectTest, PanelChoicesGoToEverySelectedElementThatAllowsThemPositionsMoveAll) {
    const QString air = Place("img20", 10, 10);
    const QString ground = Place("img21", 10, 100);
    const QString wind = Place("img08", 10, 200); // no label, no reverse, no size
    const QString label = Label(150, 20);
    SelectAll({air, ground, wind, label});
    // ground is selected already; adding it again makes it the current element, the one the
    // panel's position refers to.
    window->Document().AddToSelection(ground);

    auto* size = Child<RadioGroup>("sizeGroup");
    // The click goes 5 pixels in from the left, onto the button's indicator, since the middle of a
    // wide radio button can lie outside the part that reacts.
    for (QRadioButton* button : size->findChildren<QRadioButton*>())
        if (button->text() == QStringLiteral("48 px"))
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
    EXPECT_EQ(AttributeDigit(*ThePage().Find(air), kSizeCodePosition), kSizeCode48);
    EXPECT_EQ(AttributeDigit(*ThePage().Find(ground), kSizeCodePosition), kSizeCode48);
    // 6 is the digit the pictures start with, as the undo at the end shows for the other two.
    EXPECT_EQ(AttributeDigit(*ThePage().Find(wind), kSizeCodePosition), 6) << "not allowed";
    EXPECT_EQ(ThePage().Find(label)->attributes, QByteArray("000020Hi"));
    EXPECT_EQ(Steps(), 1);

    auto* x = Child<QSpinBox>("xSpin");
    // ground goes from 10 to 40, and that difference of 30 is applied to the others: air to 40,
    // the label from 150 to 180.
    x->setValue(40);
    EXPECT_EQ(Where(ground).x(), 40);
    EXPECT_EQ(Where(air).x(), 40) << "a position moves the whole selection";
    EXPECT_EQ(Where(label).x(), 180);

    // The first undo takes back the position, the second the size for both pictures at once.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(AttributeDigit(*ThePage().Find(air), kSizeCodePosition), 6);
    EXPECT_EQ(AttributeDigit(*ThePage().Find(ground), kSizeCodePosition), 6);
}

} // namespace
} // namespace zel::test
