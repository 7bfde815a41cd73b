// The set document: each page keeps its own history and saved state, the set's own changes are
// steps of the set's history that give back pages with their histories, and undo acts on the
// history that has the keyboard.

#include "editing/set_document.h"
#include "model/placement.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace zel::test {
namespace {

using State = SetDocument::State;

QSize TextSize(int, const QByteArray& text) {
    return {int(text.size()) * 8, 15};
}

// A page with one field of `kind` (a data field of the palette's first size) at (left, top).
QList<Element> PageWith(int kind, int left = 10, int top = 10) {
    Page page;
    PlacementRequest request;
    request.paletteName =
        PaletteId::Parse(QStringLiteral("img%1").arg(kind, 2, 10, QChar(u'0')).toLatin1());
    request.path = PlacementPath::Drop;
    request.left = left;
    request.top = top;
    EXPECT_TRUE(CreateFromPalette(page, request, TextSize).Placed());
    return page.Elements();
}

// The field kinds of each destination, "-" for an empty one: "26 - 27 ...".
QString Contents(const SetDocument& set) {
    QStringList shown;
    for (int number = 1; number <= SetDocument::kDestinations; ++number) {
        const PageDocument* page = set.PageAt(number);
        if (!page) {
            shown << QStringLiteral("-");
            continue;
        }
        QStringList kinds;
        for (const Element& element : page->CurrentPage().Elements())
            kinds << QString::number(element.kind);
        shown << (kinds.isEmpty() ? QStringLiteral("0") : kinds.join(QLatin1Char('+')));
    }
    return shown.join(QLatin1Char(' '));
}

// A set of pages: destination to the field kind of its one element.
PageSet SetOf(const QList<std::pair<int, int>>& pages) {
    PageSet set;
    for (auto [number, kind] : pages)
        set.SetPage(number, PageWith(kind));
    return set;
}

// Moves the only element of the shown page by (dx, 0) as one step.
void Nudge(PageDocument& page, int dx) {
    const QString name = page.CurrentPage().Elements().first().name;
    page.Edit(QStringLiteral("Move"), [&](Page& edited) { return edited.MoveBy(name, dx, 0); });
}

class SetDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        set.StartFrom(SetOf({{1, 26}, {2, 27}, {5, 28}}), QStringLiteral("flight.zelset"));
    }
    SetDocument set;
};

TEST_F(SetDocumentTest, OpensSavedAndShowsTheFirstDestination) {
    EXPECT_EQ(Contents(set), "26 27 - - 28 - - - - - - -");
    EXPECT_EQ(set.Current(), 1);
    EXPECT_EQ(set.Destinations(), (QList<int>{1, 2, 5}));
    EXPECT_FALSE(set.IsUnsaved());
    EXPECT_EQ(set.StateOf(1), State::Page);
    EXPECT_EQ(set.StateOf(3), State::Empty);
    EXPECT_EQ(set.FileName(), "flight.zelset");
    // As a page opened from a file: outlined, the top element selected.
    EXPECT_EQ(set.PageAt(2)->Selected().Current(), "AF01");

    SetDocument laterFirst;
    laterFirst.StartFrom(SetOf({{4, 26}, {9, 27}}), {});
    EXPECT_EQ(laterFirst.Current(), 4);
}

TEST_F(SetDocumentTest, EachPageKeepsItsOwnHistory) {
    PageDocument& first = *set.PageAt(1);
    PageDocument& second = *set.PageAt(2);
    Nudge(first, 5);
    Nudge(first, 5);
    ASSERT_TRUE(set.SetCurrent(2));
    EXPECT_EQ(set.Histories().activeStack(), &second.History());
    Nudge(second, 3);

    // Undo acts on the shown page alone.
    set.Undo();
    EXPECT_EQ(second.CurrentPage().Elements().first().left, 10);
    EXPECT_EQ(first.CurrentPage().Elements().first().left, 20);
    EXPECT_EQ(second.History().count(), 1);
    EXPECT_EQ(first.History().index(), 2);

    ASSERT_TRUE(set.SetCurrent(1));
    EXPECT_EQ(set.Histories().activeStack(), &first.History());
    set.Undo();
    EXPECT_EQ(first.CurrentPage().Elements().first().left, 15);
    set.Redo();
    EXPECT_EQ(first.CurrentPage().Elements().first().left, 20);
}

TEST_F(SetDocumentTest, EachDestinationKnowsWhetherItIsSaved) {
    QSignalSpy unsaved(&set, &SetDocument::UnsavedChanged);
    QSignalSpy changed(&set, &SetDocument::DestinationChanged);
    Nudge(*set.PageAt(2), 4);
    EXPECT_EQ(set.StateOf(1), State::Page);
    EXPECT_EQ(set.StateOf(2), State::Unsaved);
    EXPECT_TRUE(set.IsUnsaved());
    EXPECT_TRUE(changed.contains({2}));

    // Undone back to the saved state: saved again.
    set.SetCurrent(2);
    set.Undo();
    EXPECT_EQ(set.StateOf(2), State::Page);
    EXPECT_FALSE(set.IsUnsaved());
    EXPECT_EQ(unsaved.count(), 2);

    Nudge(*set.PageAt(5), 1);
    set.MarkSaved(QStringLiteral("other.zelset"));
    EXPECT_EQ(set.StateOf(5), State::Page);
    EXPECT_FALSE(set.IsUnsaved());
    EXPECT_EQ(set.FileName(), "other.zelset");
}

// Each set change from the opened set: what the destinations hold and which one shows after it,
// after undo and after redo, and the states it leaves.
struct ChangeCase {
    const char* name;
    std::function<bool(SetDocument&)> change;
    const char* done;
    int shownDone;
    int shownUndone;
    QList<int> unsavedDone; // destinations Unsaved after the change
};

TEST_F(SetDocumentTest, SetChangesAreStepsOfTheSetHistory) {
    const ChangeCase cases[] = {
        {"new page",
         [](SetDocument& s) { return s.AddNewPage(3); },
         "26 27 0 - 28 - - - - - - -",
         3,
         1,
         {3}},
        {"page from a file",
         [](SetDocument& s) { return s.AddPage(12, PageWith(40), "Add"); },
         "26 27 - - 28 - - - - - - 40",
         12,
         1,
         {12}},
        {"move to an empty destination",
         [](SetDocument& s) { return s.MovePage(2, 7); },
         "26 - - - 28 - 27 - - - - -",
         7,
         1,
         {7}},
        {"move onto a page: they trade places",
         [](SetDocument& s) { return s.MovePage(1, 5); },
         "28 27 - - 26 - - - - - - -",
         5,
         1,
         {1, 5}},
        {"copy",
         [](SetDocument& s) { return s.CopyPage(5, 6); },
         "26 27 - - 28 28 - - - - - -",
         6,
         1,
         {6}},
        {"remove",
         [](SetDocument& s) { return s.RemovePage(2); },
         "26 - - - 28 - - - - - - -",
         2,
         1,
         {}},
    };
    const QString opened = Contents(set);
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        set.StartFrom(SetOf({{1, 26}, {2, 27}, {5, 28}}), {});
        ASSERT_TRUE(c.change(set));
        EXPECT_EQ(Contents(set), c.done);
        EXPECT_EQ(set.Current(), c.shownDone);
        EXPECT_TRUE(set.IsUnsaved());
        for (int number = 1; number <= SetDocument::kDestinations; ++number) {
            const State expected = !set.PageAt(number)              ? State::Empty
                                   : c.unsavedDone.contains(number) ? State::Unsaved
                                                                    : State::Page;
            EXPECT_EQ(set.StateOf(number), expected) << number;
        }
        EXPECT_EQ(set.SetHistory().count(), 1);
        // The pages' own histories have no step of it.
        for (int number : set.Destinations())
            EXPECT_EQ(set.PageAt(number)->History().count(), 0) << number;

        set.UseSetHistory(true);
        set.Undo();
        EXPECT_EQ(Contents(set), opened);
        EXPECT_EQ(set.Current(), c.shownUndone);
        EXPECT_FALSE(set.IsUnsaved());
        set.Redo();
        EXPECT_EQ(Contents(set), c.done);
        set.UseSetHistory(false);
    }
}

TEST_F(SetDocumentTest, AMovedOrRemovedPageKeepsItsHistory) {
    PageDocument* second = set.PageAt(2);
    Nudge(*second, 6);
    ASSERT_TRUE(set.MovePage(2, 9));
    EXPECT_EQ(set.PageAt(9), second);
    EXPECT_EQ(set.Current(), 9);
    EXPECT_EQ(set.Histories().activeStack(), &second->History());
    set.Undo(); // the page's own step, not the move
    EXPECT_EQ(second->CurrentPage().Elements().first().left, 10);
    EXPECT_EQ(set.PageAt(9), second);

    ASSERT_TRUE(set.RemovePage(9));
    EXPECT_EQ(set.CurrentPage(), nullptr);
    // With no page shown the set's history has the keys.
    EXPECT_EQ(set.Histories().activeStack(), &set.SetHistory());
    set.Undo();
    ASSERT_EQ(set.PageAt(9), second);
    second->Redo();
    EXPECT_EQ(second->CurrentPage().Elements().first().left, 16);
}

TEST_F(SetDocumentTest, ACopyIsAPageOfItsOwn) {
    ASSERT_TRUE(set.CopyPage(1, 3));
    Nudge(*set.PageAt(3), 7);
    EXPECT_EQ(set.PageAt(1)->CurrentPage().Elements().first().left, 10);
    EXPECT_EQ(set.PageAt(3)->History().count(), 1);
    EXPECT_EQ(set.PageAt(1)->History().count(), 0);
}

TEST_F(SetDocumentTest, RefusedChangesLeaveEverythingAsItWas) {
    const QString opened = Contents(set);
    EXPECT_FALSE(set.AddNewPage(2));  // holds a page
    EXPECT_FALSE(set.AddNewPage(13)); // no such destination
    EXPECT_FALSE(set.CopyPage(1, 2)); // holds a page
    EXPECT_FALSE(set.CopyPage(3, 4)); // nothing to copy
    EXPECT_FALSE(set.MovePage(3, 4)); // nothing to move
    EXPECT_FALSE(set.MovePage(1, 1)); // already there
    EXPECT_FALSE(set.MovePage(1, 0)); // no such destination
    EXPECT_FALSE(set.RemovePage(4));  // empty
    EXPECT_FALSE(set.ClearPage(4));   // empty
    EXPECT_FALSE(set.SetCurrent(0));  // no such destination
    EXPECT_EQ(Contents(set), opened);
    EXPECT_EQ(set.SetHistory().count(), 0);
    EXPECT_FALSE(set.IsUnsaved());

    // A drag holds the shown page: no switch, no set change until it ends.
    set.PageAt(1)->BeginGesture();
    EXPECT_FALSE(set.SetCurrent(2));
    EXPECT_FALSE(set.RemovePage(1));
    EXPECT_FALSE(set.ClearPage(1));
    set.PageAt(1)->EndGesture(QStringLiteral("Move"));
    EXPECT_TRUE(set.SetCurrent(2));
}

TEST_F(SetDocumentTest, ClearEmptiesOnePageAsOneOfItsSteps) {
    ASSERT_TRUE(set.ClearPage(2));
    EXPECT_EQ(Contents(set), "26 0 - - 28 - - - - - - -");
    EXPECT_EQ(set.StateOf(2), State::Unsaved);
    EXPECT_EQ(set.PageAt(2)->History().count(), 1);
    EXPECT_EQ(set.SetHistory().count(), 0);
    set.PageAt(2)->Undo();
    EXPECT_EQ(Contents(set), "26 27 - - 28 - - - - - - -");
    EXPECT_FALSE(set.IsUnsaved());
}

TEST_F(SetDocumentTest, TheSetHistoryHasTheKeysWhileAskedFor) {
    ASSERT_TRUE(set.AddNewPage(4));
    ASSERT_TRUE(set.SetCurrent(1));
    Nudge(*set.PageAt(1), 2);
    set.UseSetHistory(true);
    EXPECT_EQ(set.Histories().activeStack(), &set.SetHistory());
    EXPECT_EQ(set.Histories().undoText(), "New page");
    set.Undo();
    EXPECT_EQ(set.PageAt(4), nullptr);
    EXPECT_EQ(set.PageAt(1)->CurrentPage().Elements().first().left, 12);
    set.UseSetHistory(false);
    EXPECT_EQ(set.Histories().undoText(), "Move");
}

TEST_F(SetDocumentTest, TheSetToSaveHoldsEachPageNowWithTheKeysItCameWith) {
    PageSet read = SetOf({{1, 26}, {2, 27}});
    read.SetPageKeys(2, QJsonObject{{"note", "glide"}});
    read.SetOtherKeys(QJsonObject{{"pilot", "Ana"}});
    set.StartFrom(read, {});
    EXPECT_EQ(set.ToPageSet(), read);

    Nudge(*set.PageAt(1), 1);
    ASSERT_TRUE(set.MovePage(2, 8));
    ASSERT_TRUE(set.CopyPage(8, 9));
    const PageSet saved = set.ToPageSet();
    EXPECT_EQ(saved.AssignedPages(), (QList<int>{1, 8, 9}));
    EXPECT_EQ(saved.Elements(1).first().left, 11);
    EXPECT_EQ(saved.PageKeys(8), QJsonObject({{"note", "glide"}}));
    EXPECT_EQ(saved.PageKeys(9), QJsonObject({{"note", "glide"}}));
    EXPECT_EQ(saved.OtherKeys(), QJsonObject({{"pilot", "Ana"}}));
}

} // namespace
} // namespace zel::test
