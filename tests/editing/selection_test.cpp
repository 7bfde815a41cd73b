// The selection of the page document: a set of element names with a current one, and the outlines
// of elements selected once; what the document's edits do to it; and what the views are told when
// a step is undone.

#include "editing/page_document.h"
#include "model/page_image.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace zel::test {
namespace {

// Measures text without a font, so element sizes are the same on every machine: "Hi" is 16 by 15.
// The first argument is ignored.
QSize TextSize(int, const QByteArray& text) {
    return {int(text.size()) * 8, 15};
}

PlacementRequest Item(const char* name, int left, int top, const QByteArray& text = {}) {
    PlacementRequest request;
    request.paletteName = PaletteId::Parse(name);
    request.path = PlacementPath::Drop;
    request.left = left;
    request.top = top;
    request.text = text;
    return request;
}

// Stacking order AF01 (data field), AF02 (compass), AT01 (label), AF03 (data field); nothing
// selected, nothing outlined, no step to undo.
void MakePage(PageDocument& document) {
    // Working outside the history leaves no step to undo, which the tests rely on when they count
    // steps or undo their own.
    Page& page = document.PageOutsideHistory();
    // The order of this list is the stacking order, bottom first. The ASSERT returns only from
    // MakePage, so a test would go on with a page that lacks elements.
    for (const PlacementRequest& request : {Item("img26", 100, 100), Item("gra031", 0, 60),
                                            Item("txt100", 20, 280, "Hi"), Item("img43", 10, 200)})
        ASSERT_TRUE(CreateFromPalette(page, request, TextSize).Placed());
}

// A QSet has no fixed order, so the names are sorted before they are compared.
QStringList Sorted(const QSet<QString>& names) {
    QStringList list(names.begin(), names.end());
    list.sort();
    return list;
}

TEST(Selection, WhatSelectingAndEditingDoToTheSet) {
    using Steps = std::function<void(PageDocument&)>;
    // Builds a step that deletes one element through Edit, so that the deletion enters the history
    // and can be undone. The pointer is captured as it is, so pass string literals.
    const auto remove = [](const char* name) {
        return
            [name](PageDocument& d) { d.Edit("Delete", [&](Page& p) { return p.Remove(name); }); };
    };
    struct Case {
        const char* what;
        Steps steps;
        QStringList names; // in stacking order
        QString current;
        // In alphabetical order, as Sorted gives them, unlike names: with everything selected AF03
        // comes before AT01 here but after it there.
        QStringList outlined;
    };
    const Case cases[] = {
        {"nothing yet", [](PageDocument&) {}, {}, "", {}},
        {"select one", [](PageDocument& d) { d.Select("AT01"); }, {"AT01"}, "AT01", {"AT01"}},
        {"select another: the first keeps its outline",
         [](PageDocument& d) {
             // Select replaces the whole set but only adds to the outlines, so AT01 stays outlined
             // after it is no longer selected.
             d.Select("AT01");
             d.Select("AF01");
         },
         {"AF01"},
         "AF01",
         {"AF01", "AT01"}},
        {"no such element changes nothing",
         [](PageDocument& d) {
             // Both refusals must leave the earlier selection and its outline alone, rather than
             // end them first and then fail to find the name.
             d.Select("AF02");
             EXPECT_FALSE(d.Select("AF09"));
             EXPECT_FALSE(d.AddToSelection("AT05"));
         },
         {"AF02"},
         "AF02",
         {"AF02"}},
        {"add: page order, the last added current",
         [](PageDocument& d) {
             // Names() follows the page, not the order of the calls: AF01 is listed first although
             // it was added second.
             d.Select("AF03");
             d.AddToSelection("AF01");
         },
         {"AF01", "AF03"},
         "AF01",
         {"AF01", "AF03"}},
        {"remove the current: the one added before it becomes current",
         [](PageDocument& d) {
             // The order of adding is AF02, AT01, AF01. Once AF01 is taken out, the latest one
             // left is AT01. Taking an element out of the selection does not take away its
             // outline.
             d.Select("AF02");
             d.AddToSelection("AT01");
             d.AddToSelection("AF01");
             d.RemoveFromSelection("AF01");
         },
         {"AF02", "AT01"},
         "AT01",
         {"AF01", "AF02", "AT01"}},
        {"remove another keeps the current",
         [](PageDocument& d) {
             d.Select("AF02");
             d.AddToSelection("AT01");
             // The result tells whether the element was selected: AF03 is on the page but not in
             // the set, so it gives false.
             EXPECT_TRUE(d.RemoveFromSelection("AF02"));
             EXPECT_FALSE(d.RemoveFromSelection("AF03"));
         },
         {"AT01"},
         "AT01",
         {"AF02", "AT01"}},
        {"toggle adds and takes out",
         [](PageDocument& d) {
             // After the second call both are selected and AF02 is current. The third takes out
             // AF01, which is not the current one, so AF02 stays current.
             d.ToggleSelected("AF01");
             d.ToggleSelected("AF02");
             d.ToggleSelected("AF01");
         },
         {"AF02"},
         "AF02",
         {"AF01", "AF02"}},
        {"select all keeps the current",
         [](PageDocument& d) {
             // AF03 is on top, yet AF02 stays current: the top element is chosen only when there
             // was no current one, as in the next case.
             d.Select("AF02");
             d.SelectAll();
         },
         {"AF01", "AF02", "AT01", "AF03"},
         "AF02",
         {"AF01", "AF02", "AF03", "AT01"}},
        {"select all from none: the top one is current",
         [](PageDocument& d) { d.SelectAll(); },
         {"AF01", "AF02", "AT01", "AF03"},
         "AF03",
         {"AF01", "AF02", "AF03", "AT01"}},
        {"select none keeps the outlines",
         [](PageDocument& d) {
             d.Select("AF02");
             d.SelectNone();
         },
         {},
         "",
         {"AF02"}},
        {"deleting the current ends it and its outline",
         [remove](PageDocument& d) {
             // Unlike RemoveFromSelection, a deletion also ends the outline, since the element is
             // no longer on the page.
             d.Select("AF02");
             remove("AF02")(d);
         },
         {},
         "",
         {}},
        {"deleting another keeps the selection",
         [remove](PageDocument& d) {
             d.Select("AF02");
             d.AddToSelection("AT01");
             remove("AF01")(d);
         },
         {"AF02", "AT01"},
         "AT01",
         {"AF02", "AT01"}},
        {"undoing a delete brings back the selection and outlines it ended",
         [remove](PageDocument& d) {
             d.Select("AF02");
             remove("AF02")(d);
             // Selecting is no step, so Undo below reverts the deletion. It restores the selection
             // and outlines from before that step, and AF01, selected since, loses both.
             d.Select("AF01");
             d.Undo();
         },
         {"AF02"},
         "AF02",
         {"AF02"}},
        {"clear ends everything",
         [](PageDocument& d) {
             d.SelectAll();
             d.Clear();
         },
         {},
         "",
         {}},
        {"undoing a clear brings back the selection and the outlines",
         [](PageDocument& d) {
             d.Select("AT01");
             // Clear is a step of the history: the single Undo brings back the elements together
             // with their selection and outline.
             d.Clear();
             d.Undo();
         },
         {"AT01"},
         "AT01",
         {"AT01"}},
        {"a place selects the new element",
         [](PageDocument& d) {
             d.Select("AF01");
             // The new field is named AF04 because AF01 to AF03 are taken. It replaces the
             // selection, while AF01 keeps its outline.
             d.Place(Item("img20", 5, 5), TextSize);
         },
         {"AF04"},
         "AF04",
         {"AF01", "AF04"}},
        {"undoing a place gives back the selection it replaced",
         [](PageDocument& d) {
             d.Select("AF01");
             d.Place(Item("img20", 5, 5), TextSize);
             d.Undo();
         },
         {"AF01"},
         "AF01",
         {"AF01"}},
        {"redoing a place brings it back selected and outlined",
         [](PageDocument& d) {
             // Nothing is selected beforehand, so the expected selection and outline can come only
             // from the redone step. The element returns under the same name, AF04.
             d.Place(Item("img20", 5, 5), TextSize);
             d.Undo();
             d.Redo();
         },
         {"AF04"},
         "AF04",
         {"AF04"}},
        {"a refused place changes nothing",
         [](PageDocument& d) {
             d.Select("AF01");
             // The page already holds an element made from img26. The position is not the reason,
             // as img20 is accepted at the same spot in the cases above.
             EXPECT_FALSE(d.Place(Item("img26", 5, 5), TextSize).Placed());
         },
         {"AF01"},
         "AF01",
         {"AF01"}},
        {"open: every element read outlined, the last one read selected",
         [](PageDocument& d) {
             d.Select("AF01");
             Page read;
             // Goes through the encoded form, so the order in which elements are read counts: AT01
             // ends up current although AF03 lies on top of the page that was encoded.
             DecodePage(EncodePage(d.CurrentPage()), read, TextSize);
             d.Open(read, "page.dat");
         },
         {"AT01"},
         "AT01",
         {"AF01", "AF02", "AF03", "AT01"}},
        {"a damaged file starts a new page with nothing selected",
         [](PageDocument& d) {
             d.Select("AF01");
             // No file is read here: the case calls StartNew directly and expects nothing left of
             // the old selection or its outlines.
             d.StartNew();
         },
         {},
         "",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own document, because outlines and history pile up and would carry
        // over into the next case.
        PageDocument document;
        MakePage(document);
        c.steps(document);
        const Selection& selection = document.Selected();
        EXPECT_EQ(selection.Names(), c.names);
        EXPECT_EQ(selection.Current(), c.current);
        EXPECT_EQ(selection.Count(), c.names.size());
        EXPECT_EQ(selection.IsEmpty(), c.names.isEmpty());
        // CurrentElement() is null when nothing is selected. The null QString used then equals the
        // empty name in the table, as Qt's == treats null and empty strings alike.
        EXPECT_EQ(selection.CurrentElement() ? selection.CurrentElement()->name : QString(),
                  c.current);
        EXPECT_EQ(Sorted(selection.Outlined()), c.outlined);
    }
}

TEST(Selection, SelectingIsNoStepAndLeavesThePageSaved) {
    PageDocument document;
    MakePage(document);
    // Sets the saved state to compare with, so that IsUnsaved() at the end speaks only of the
    // selecting done in between.
    document.MarkSaved("page.dat");
    QSignalSpy changed(&document.Selected(), &Selection::Changed);
    document.Select("AF01");
    document.Select("AF01"); // again: the panel shows it afresh
    document.ToggleSelected("AF02");
    document.SelectAll();
    document.SelectNone();
    document.SelectNone(); // nothing left to change
    // One signal for each call but the last: two for AF01, then the toggle, select all and the
    // first select none.
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(document.History().count(), 0);
    EXPECT_FALSE(document.IsUnsaved());
}

// Undo and redo tell the views what differs, not the whole page.
TEST(Selection, UndoingAMoveTellsTheViewsOneElementChanged) {
    PageDocument document;
    MakePage(document);
    document.Select("AF01");
    // Both moves fall within one gesture and become one step: left goes from 100 to 130 to 140,
    // and a single Undo returns it to 100.
    document.BeginGesture();
    document.GesturePage().MoveBy("AF01", 30, 5);
    document.GesturePage().MoveBy("AF01", 10, 5);
    ASSERT_TRUE(document.EndGesture("Move"));

    const Page& page = document.CurrentPage();
    // The spies are set up after the gesture, so they count only what Undo and Redo send.
    QSignalSpy changed(&page, &Page::ElementChanged);
    QSignalSpy added(&page, &Page::ElementAdded);
    QSignalSpy removed(&page, &Page::ElementRemoved);
    QSignalSpy order(&page, &Page::OrderChanged);
    QSignalSpy cleared(&page, &Page::Cleared);
    QSignalSpy selection(&document.Selected(), &Selection::Changed);
    document.Undo();
    // An ASSERT, because the next line reads the first signal and must not run without one.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toString(), "AF01");
    EXPECT_EQ(page.Find("AF01")->left, 100);
    document.Redo();
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[1][0].toString(), "AF01");
    EXPECT_EQ(page.Find("AF01")->left, 140);
    // The counts cover both Undo and Redo: neither may rebuild the page by removing and adding
    // elements or by clearing it.
    EXPECT_EQ(added.count() + removed.count() + order.count() + cleared.count(), 0);
    // The selection is the same before and after the step, so its views are not told anything.
    EXPECT_EQ(selection.count(), 0);
    EXPECT_EQ(document.Selected().Current(), "AF01");
}

} // namespace
} // namespace zel::test
