// Placing from the keyboard: the palette's search box, and the keys window.

#include "designer/keys_window.h"
#include "designer/page_canvas.h"
#include "designer/palette_item_widget.h"
#include "designer/palette_pane.h"
#include "model/messages.h"
#include "window_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>

namespace zel::test {
namespace {

class PaletteSearchTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenActive();
    }

    QLineEdit* Search() { return window->Palette()->SearchBox(); }
    QListWidget* Matches() { return window->Palette()->Matches(); }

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
    QTRY_VERIFY(Search()->hasFocus());

    QTest::keyClicks(Search(), QStringLiteral("GOAL"));
    EXPECT_EQ(Listed(), QStringList({"img48", "img51", "img31", "img34", "img38"}))
        << "matches across the groups";
    EXPECT_FALSE(scroll->isVisible()) << "the matches take the groups' place";
    EXPECT_EQ(Matches()->currentRow(), 0);

    QTest::keyClick(Search(), Qt::Key_Down);
    QTest::keyClick(Search(), Qt::Key_Down);
    QTest::keyClick(Search(), Qt::Key_Up);
    EXPECT_EQ(Matches()->currentRow(), 1);
    QTest::keyClick(Search(), Qt::Key_Return);

    ASSERT_EQ(ThePage().Elements().size(), 1);
    const Element placed = ThePage().Elements().front();
    EXPECT_EQ(placed.kind, 51) << "Arrival time goal";
    EXPECT_EQ(QPoint(placed.left, placed.top), QPoint(0, 0)) << "where a double-click puts it";
    EXPECT_EQ(window->Document().Selected().Current(), placed.name);
    QTRY_VERIFY(window->Canvas()->hasFocus());
    EXPECT_TRUE(Search()->text().isEmpty());
    EXPECT_TRUE(scroll->isVisible()) << "the groups come back";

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
    dialogs->inputs.push_back(QStringLiteral("Hi"));
    QTest::keyClick(Search(), Qt::Key_Enter);
    EXPECT_EQ(dialogs->shown.back().kind, QStringLiteral("input"));
    EXPECT_EQ(ThePage().Elements().size(), 2);
    EXPECT_EQ(ThePage().Elements().back().attributes.left(2), QByteArray("23"));
}

TEST_F(PaletteSearchTest, EscapeClearsAndReturnsToTheCanvasAndNothingFoundPlacesNothing) {
    QTest::keyClick(window->Canvas(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(Search(), QStringLiteral("nothing like this"));
    EXPECT_EQ(Matches()->count(), 0);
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
    QTRY_VERIFY(keys->isVisible());
    QStringList groups;
    int lines = 0;
    for (int i = 0; i < keys->List()->topLevelItemCount(); ++i) {
        groups.append(keys->List()->topLevelItem(i)->text(0));
        lines += keys->List()->topLevelItem(i)->childCount();
    }
    EXPECT_EQ(groups, QStringList({"Edit", "Select", "Arrange", "View", "Clipboard", "Palette",
                                   "File", "Page set"}));
    EXPECT_EQ(lines, kDesignerKeyCount) << "every line under its group, no group twice";
    keys->close();
    QTest::keyClick(window->Canvas(), Qt::Key_F1);
    EXPECT_EQ(window->findChildren<KeysWindow*>().size(), 1) << "one keys window, shown again";
}

// The page changes only in sight: from the uploader tab, a double-click or Enter in the palette
// brings the designer tab in front and places there.
TEST_F(PaletteSearchTest, PlacingWhileTheUploaderShowsBringsThePageInFront) {
    auto* tabs = Child<QTabWidget>("tabs");
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "double-click");
        ThePage().Clear();
        tabs->setCurrentIndex(1);
        if (byEnter) {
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
