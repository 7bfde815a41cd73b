// Placing from the keyboard: the palette's search box, and the keys window.

#include "designer/keys_window.h"
#include "designer/page_canvas.h"
#include "designer/palette_item_widget.h"
#include "designer/palette_pane.h"
#include "model/messages.h"
#include "window_fixture.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <optional>

namespace zel::test {
namespace {

// Places palette items through the search box and checks the page, the dialogs and the focus
// afterwards. Ctrl+F on the canvas moves to the box, typing fills the list of matches, and Enter
// places the current row and returns to the canvas. Other tests take results by drag or
// double-click, open the keys window, and place while another tab is in front. The box, the list
// and the page belong to one window, so text left by a refused placement stays until a test clears
// it.
class PaletteSearchTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenActive();
    }

    QLineEdit* Search() { return window->Palette()->SearchBox(); }
    QListWidget* Matches() { return window->Palette()->Matches(); }

    // Reads the item name stored under UserRole in each row, not the text shown, in the order of
    // the rows.
    QStringList Listed() {
        QStringList names;
        for (int row = 0; row < Matches()->count(); ++row)
            names.append(Matches()->item(row)->data(Qt::UserRole).toString());
        return names;
    }
};

TEST_F(PaletteSearchTest, CtrlFTypeEnterPlacesTheFieldAndArrowsMoveIt) {
    auto* scroll = Child<QScrollArea>("paletteScroll");
    QTest::keyClick(window->Canvas(), Qt::Key_F, Qt::ControlModifier);
    // Focus may change only once events are processed, so the test waits for it rather than
    // checking once.
    QTRY_VERIFY(Search()->hasFocus());

    // Typed in capitals on purpose: the match ignores case.
    QTest::keyClicks(Search(), QStringLiteral("GOAL"));
    EXPECT_EQ(Listed(), QStringList({"img48", "img51", "img31", "img34", "img38"}))
        << "matches across the groups";
    EXPECT_FALSE(scroll->isVisible()) << "the matches take the groups' place";
    EXPECT_EQ(Matches()->currentRow(), 0);

    // The arrows go to the search box yet move the list's row, from 0 to 1 to 2 and back to 1, so
    // typing and choosing need no change of focus. Row 1 is img51.
    QTest::keyClick(Search(), Qt::Key_Down);
    QTest::keyClick(Search(), Qt::Key_Down);
    QTest::keyClick(Search(), Qt::Key_Up);
    EXPECT_EQ(Matches()->currentRow(), 1);
    QTest::keyClick(Search(), Qt::Key_Return);

    ASSERT_EQ(ThePage().Elements().size(), 1);
    // A copy, so the name and the first position remain at hand while the arrow keys move the
    // element on the page.
    const Element placed = ThePage().Elements().front();
    EXPECT_EQ(placed.kind, 51) << "Arrival time goal";
    EXPECT_EQ(QPoint(placed.left, placed.top), QPoint(0, 0)) << "where a double-click puts it";
    EXPECT_EQ(window->Document().Selected().Current(), placed.name);
    // The arrow keys below move the element only if the canvas has the focus again.
    QTRY_VERIFY(window->Canvas()->hasFocus());
    EXPECT_TRUE(Search()->text().isEmpty());
    EXPECT_TRUE(scroll->isVisible()) << "the groups come back";

    // 10 pixels with Shift and 1 without, from (0, 0) to (10, 1).
    QTest::keyClick(window->Canvas(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(window->Canvas(), Qt::Key_Down);
    EXPECT_EQ(QPoint(ThePage().Find(placed.name)->left, ThePage().Find(placed.name)->top),
              QPoint(10, 1));
}

TEST_F(PaletteSearchTest, EnterRunsTheSameChecksAsADoubleClick) {
    QTest::keyClick(window->Canvas(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Search(), QStringLiteral("altimeter 1"));
    QTest::keyClick(Search(), Qt::Key_Return);
    ASSERT_EQ(ThePage().Elements().size(), 1);

    // The same item a second time; the first placement emptied the box, so the text is typed in
    // full again.
    QTest::keyClick(window->Canvas(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Search(), QStringLiteral("altimeter 1"));
    QTest::keyClick(Search(), Qt::Key_Return);
    EXPECT_EQ(ThePage().Elements().size(), 1);
    ASSERT_FALSE(dialogs->shown.isEmpty());
    EXPECT_EQ(dialogs->shown.back().text,
              QStringLiteral("Only one component for each type allowed per page."));
    EXPECT_EQ(Search()->text(), QStringLiteral("altimeter 1")) << "a refusal keeps the search";

    // A free text sample asks for its text as from the palette.
    Search()->clear();
    QTest::keyClicks(Search(), QStringLiteral("large, grey"));
    // Queued before Enter is pressed, because the text is asked for while the key is being
    // handled.
    dialogs->inputs.push_back(QStringLiteral("Hi"));
    // The keypad's Enter, where the other searches use Return, so both keys are covered.
    QTest::keyClick(Search(), Qt::Key_Enter);
    EXPECT_EQ(dialogs->shown.back().kind, QStringLiteral("input"));
    EXPECT_EQ(ThePage().Elements().size(), 2);
    EXPECT_EQ(ThePage().Elements().back().attributes.left(2), QByteArray("23"));
}

TEST_F(PaletteSearchTest, EscapeClearsAndReturnsToTheCanvasAndNothingFoundPlacesNothing) {
    QTest::keyClick(window->Canvas(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Search(), QStringLiteral("nothing like this"));
    EXPECT_EQ(Matches()->count(), 0);
    // With no rows there is no current match, so Return must do nothing; the last check also rules
    // out a message.
    QTest::keyClick(Search(), Qt::Key_Return);
    EXPECT_TRUE(ThePage().IsEmpty());
    QTest::keyClick(Search(), Qt::Key_Escape);
    EXPECT_TRUE(Search()->text().isEmpty());
    QTRY_VERIFY(window->Canvas()->hasFocus());
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(PaletteSearchTest, F1ListsEveryShortcutGrouped) {
    QTest::keyClick(window->Canvas(), Qt::Key_F1);
    auto* keys = window->findChild<KeysWindow*>(QStringLiteral("keysWindow"));
    ASSERT_NE(keys, nullptr);
    // The window is created by the key press but may become visible a little later.
    QTRY_VERIFY(keys->isVisible());
    QStringList groups;
    int lines = 0;
    for (int i = 0; i < keys->List()->topLevelItemCount(); ++i) {
        groups.append(keys->List()->topLevelItem(i)->text(0));
        // Adds up the lines below each group, so a shortcut left out or listed twice shows as a
        // wrong total.
        lines += keys->List()->topLevelItem(i)->childCount();
    }
    EXPECT_EQ(groups, QStringList({"Edit", "Select", "Arrange", "View", "Clipboard", "Palette",
                                   "File", "Page set", "Log"}));
    EXPECT_EQ(lines, kDesignerKeyCount) << "every line under its group, no group twice";
    keys->close();
    // Pressed again after closing: building a second window beside the first would make the count
    // 2.
    QTest::keyClick(window->Canvas(), Qt::Key_F1);
    EXPECT_EQ(window->findChildren<KeysWindow*>().size(), 1) << "one keys window, shown again";
}

// A search result is a palette item: dragged onto the page it lands where it is dropped, held at
// its middle; a double-click places it as a double-click in its group does, at its fixed place.
TEST_F(PaletteSearchTest, AResultDragsOntoThePageAndADoubleClickPlacesIt) {
    QTest::keyClick(window->Canvas(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Search(), QStringLiteral("Altimeter 1"));
    // value(0) gives an empty string for an empty list, so a search without results fails here
    // instead of reading past the end.
    ASSERT_EQ(Listed().value(0), "img26");
    // Optional, so that a drag that never started can be told from one that carried no data.
    std::optional<QByteArray> carried;
    // Takes the place of running the drag, which would otherwise wait for a real drop. It only
    // keeps the data and returns, which ends the drag at once.
    window->Palette()->SetDragRunner([&carried](QDrag& drag) {
        carried = drag.mimeData()->data(QString::fromLatin1(PaletteDrag::kMimeType));
    });
    // An item view receives its mouse events on the viewport, and visualItemRect gives positions
    // in the viewport's coordinates.
    QWidget* rows = Matches()->viewport();
    const QPoint on = Matches()->visualItemRect(Matches()->item(0)).center();
    QTest::mousePress(rows, Qt::LeftButton, {}, on);
    // Built by hand to state that the left button is held. 30 pixels is well beyond the 10 that Qt
    // by default asks for before a press becomes a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(on + QPoint(30, 0)),
                     QPointF(rows->mapToGlobal(on + QPoint(30, 0))), Qt::NoButton, Qt::LeftButton,
                     {});
    QApplication::sendEvent(rows, &move);
    QTest::mouseRelease(rows, Qt::LeftButton, {}, on + QPoint(30, 0));
    ASSERT_TRUE(carried.has_value()) << "a press and a move on a result start a drag";
    EXPECT_FALSE(window->Palette()->CurrentDrag().has_value()) << "the drag has ended";

    // The drag as the canvas receives it: dropped at (100, 100), its corner at (64, 78).
    QMimeData mime;
    mime.setData(QString::fromLatin1(PaletteDrag::kMimeType), *carried);
    const std::optional<PaletteDrag> drag = PaletteDrag::Decode(mime);
    ASSERT_TRUE(drag.has_value());
    EXPECT_EQ(drag->size, QSize(73, 45));
    // Half of 73 by 45, rounded down. The drop at (100, 100) less this grab point gives the corner
    // (64, 78).
    EXPECT_EQ(drag->grab, QPoint(36, 22));
    // Enter, move and drop are sent in the order Qt delivers them. All three only point to the
    // same mime data, which therefore has to outlive them.
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(window->Canvas(), &enter);
    QDragMoveEvent over(QPoint(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(window->Canvas(), &over);
    EXPECT_TRUE(over.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(window->Canvas(), &drop);
    ASSERT_EQ(ThePage().Elements().size(), 1);
    EXPECT_EQ(ThePage().Elements().front().kind, 26);
    EXPECT_EQ(Where(ThePage().Elements().front().name), QPoint(64, 78));

    Search()->clear();
    QTest::keyClicks(Search(), QStringLiteral("Graphic alt"));
    ASSERT_EQ(Listed(), QStringList{"gra010"});
    // Worked out afresh, since the new search has replaced the rows.
    const QPoint row = Matches()->visualItemRect(Matches()->item(0)).center();
    // The single click must place nothing: after it and the double-click the page has gained
    // exactly one element.
    QTest::mouseClick(rows, Qt::LeftButton, {}, row);
    QTest::mouseDClick(rows, Qt::LeftButton, {}, row);
    ASSERT_EQ(ThePage().Elements().size(), 2);
    EXPECT_EQ(Where(ThePage().Elements().back().name), QPoint(48, 0)) << "its fixed place";
}

// Every result shows its item's picture in the picture's own proportions, never enlarged; a search
// without a result says so.
TEST_F(PaletteSearchTest, ResultsKeepTheirProportionsAndNoMatchIsSaid) {
    const QSize room = PalettePane::kMatchPictureSize;
    for (const PaletteItem& item : kPaletteItems) {
        // Names the item in a failure, which the loop over the whole palette would otherwise hide.
        SCOPED_TRACE(item.name);
        const QImage picture = PaletteItemPicture(QString::fromLatin1(item.name));
        const QImage shown = PalettePane::MatchPicture(picture);
        ASSERT_EQ(shown.size(), room);
        // Grows to the smallest rectangle around the pixels that are not fully transparent, which
        // is the picture without its empty margin. Uniting with an empty QRect gives the other
        // rectangle, so the first pixel needs no special case.
        QRect drawn;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qAlpha(shown.pixel(x, y)) != 0)
                    drawn |= QRect(x, y, 1, 1);
        ASSERT_FALSE(drawn.isEmpty());
        EXPECT_LE(drawn.width(), picture.width());
        // The proportions are then compared by cross-multiplying. A drawn width off by 1 changes
        // one product by the picture's height, a drawn height off by 1 changes the other by its
        // width; the two together are the tolerance.
        EXPECT_LE(drawn.height(), picture.height());
        // The same proportions, to a pixel of rounding either way.
        EXPECT_NEAR(double(drawn.width()) * picture.height(),
                    double(drawn.height()) * picture.width(),
                    double(picture.width() + picture.height()));
    }

    QTest::keyClick(window->Canvas(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Search(), QStringLiteral("nothing like this"));
    auto* none = Child<QLabel>("paletteNoMatch");
    // isVisible is true only if every parent is shown as well, so this covers the pane around the
    // label too.
    EXPECT_TRUE(none->isVisible());
    EXPECT_EQ(none->text(), "No field matches");
    Search()->clear();
    EXPECT_FALSE(none->isVisible());
}

// The page changes only in sight: from the uploader tab, a double-click or Enter in the palette
// brings the designer tab in front and places there.
TEST_F(PaletteSearchTest, PlacingWhileTheUploaderShowsBringsThePageInFront) {
    auto* tabs = Child<QTabWidget>("tabs");
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "double-click");
        // Empties the page for each round, so that the count of 1 below is that round's own
        // placement.
        ThePage().Clear();
        // Tab 1 is the uploader and tab 0 the designer, which placing must bring back.
        tabs->setCurrentIndex(1);
        if (byEnter) {
            // Typed straight into the box, without Ctrl+F, because the canvas that takes that key
            // is on the tab behind.
            QTest::keyClicks(Search(), QStringLiteral("GOAL"));
            QTest::keyClick(Search(), Qt::Key_Return);
        } else {
            QTest::mouseDClick(window->Palette()->Item("img26"), Qt::LeftButton, {}, QPoint(2, 2));
        }
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_EQ(ThePage().Elements().size(), 1);
    }
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

} // namespace
} // namespace zel::test
