// The page document: every kind of edit is one undo step that gives back the exact page bytes,
// and the unsaved state follows the history.

#include "editing/page_document.h"
#include "model/page_image.h"

#include <functional>
#include <gtest/gtest.h>

namespace zel::test {
namespace {

QSize TextSize(int, const QByteArray& text) {
    return {int(text.size()) * 8, 15};
}

PlacementRequest Item(const char* name, int left = 0, int top = 0, const QByteArray& text = {}) {
    PlacementRequest request;
    request.paletteName = PaletteId::Parse(name);
    request.path = PlacementPath::Drop;
    request.left = left;
    request.top = top;
    request.text = text;
    return request;
}

QStringList Order(const PageDocument& document) {
    QStringList names;
    for (const Element& element : document.CurrentPage().Elements())
        names << element.name;
    return names;
}

// A saved page with a field of each sort: AF01 data field, AF02 map, AF03 thermal assistant,
// AT01 label; AF01 selected.
void MakeSavedPage(PageDocument& document) {
    Page& page = document.PageOutsideHistory();
    for (const PlacementRequest& request : {Item("img26", 100, 100), Item("gra150", 10, 10),
                                            Item("gra600", 150, 0), Item("txt100", 20, 280, "Hi")})
        ASSERT_TRUE(CreateFromPalette(page, request, TextSize).Placed());
    document.Select("AF01");
    document.MarkSaved("page.dat");
}

struct EditCase {
    const char* name;
    std::function<void(PageDocument&)> edit;
    bool unsavedDone;   // from a saved page, after the edit
    bool unsavedUndone; // after undoing it
};

const EditCase kEdits[] = {
    {"place data field", [](PageDocument& d) { d.Place(Item("img20", 5, 5), TextSize); }, true,
     false},
    {"place graphic field", [](PageDocument& d) { d.Place(Item("gra030", 0, 50), TextSize); }, true,
     false},
    {"place label", [](PageDocument& d) { d.Place(Item("txt200", 5, 5, "Lift"), TextSize); }, true,
     false},
    {"move",
     [](PageDocument& d) {
         d.BeginGesture();
         d.GesturePage().MoveBy("AF01", 30, 0);
         d.GesturePage().MoveBy("AF01", 200, 7);
         d.GesturePage().KeepInside("AF01");
         d.EndGesture("Move");
     },
     true, false},
    {"resize",
     [](PageDocument& d) {
         d.BeginGesture();
         d.GesturePage().ResizeBy("AF02", 20, 30);
         d.GesturePage().FinishResize("AF02");
         d.EndGesture("Resize");
     },
     true, false},
    {"position x",
     [](PageDocument& d) {
         d.Edit("Position X", [](Page& p) { return p.SetLeftWithinPage("AF01", 3); });
     },
     true, false},
    {"position y",
     [](PageDocument& d) {
         d.Edit("Position Y", [](Page& p) { return p.SetTopWithinPage("AT01", 9); });
     },
     true, false},
    {"width",
     [](PageDocument& d) {
         d.Edit("Width", [](Page& p) { return p.SetWidthWithinPage("AF02", 150); });
     },
     true, false},
    {"height",
     [](PageDocument& d) {
         d.Edit("Height", [](Page& p) { return p.SetHeightWithinPage("AF03", 50); });
     },
     true, false},
    {"reverse",
     [](PageDocument& d) {
         d.Edit("Reverse color", [](Page& p) { return p.SetReverse("AF01", true); });
     },
     true, false},
    {"border",
     [](PageDocument& d) {
         d.Edit("Border", [](Page& p) { return p.SetBorder("AF01", kBorderNone); });
     },
     true, false},
    {"label",
     [](PageDocument& d) {
         d.Edit("Label", [](Page& p) { return p.SetLabelPosition("AF01", kLabelLeft); });
     },
     true, false},
    {"size",
     [](PageDocument& d) {
         d.Edit("Size", [](Page& p) { return p.SetDigitSize("AF01", DigitSize::Px72); });
     },
     true, false},
    {"delete", [](PageDocument& d) { d.Edit("Delete", [](Page& p) { return p.Remove("AF01"); }); },
     true, false},
    // The page file places fields by kind and labels by number: restacking changes no file.
    {"bring to front",
     [](PageDocument& d) {
         d.Edit("Bring to front", [](Page& p) { return p.BringToFront("AF01"); });
     },
     false, false},
    {"send to back",
     [](PageDocument& d) { d.Edit("Send to back", [](Page& p) { return p.SendToBack("AT01"); }); },
     false, false},
    // A cleared page is a new page: saved until edited; undoing the clear brings back a change.
    {"clear", [](PageDocument& d) { d.Clear(); }, false, true},
};

TEST(PageDocument, EveryEditUndoesAndRedoesToTheExactPageBytes) {
    for (const EditCase& c : kEdits) {
        SCOPED_TRACE(c.name);
        PageDocument document;
        MakeSavedPage(document);
        const QByteArray before = EncodePage(document.CurrentPage());
        const QStringList orderBefore = Order(document);

        c.edit(document);
        const QByteArray after = EncodePage(document.CurrentPage());
        const QStringList orderAfter = Order(document);
        ASSERT_EQ(document.History().count(), 1) << "one step per edit";
        EXPECT_TRUE(after != before || orderAfter != orderBefore) << "the edit changed nothing";
        EXPECT_EQ(document.IsUnsaved(), c.unsavedDone);

        document.Undo();
        EXPECT_EQ(EncodePage(document.CurrentPage()), before);
        EXPECT_EQ(Order(document), orderBefore);
        EXPECT_EQ(document.IsUnsaved(), c.unsavedUndone);

        document.Redo();
        EXPECT_EQ(EncodePage(document.CurrentPage()), after);
        EXPECT_EQ(Order(document), orderAfter);
        EXPECT_EQ(document.IsUnsaved(), c.unsavedDone);

        // Saved after the edit: undoing it is now the change.
        document.MarkSaved("page.dat");
        EXPECT_FALSE(document.IsUnsaved());
        document.Undo();
        EXPECT_EQ(EncodePage(document.CurrentPage()), before);
        EXPECT_EQ(document.IsUnsaved(), after != before);
        document.Redo();
        EXPECT_FALSE(document.IsUnsaved());
    }
}

TEST(PageDocument, UndoKeepsTheSelectionWhereItsElementStillExists) {
    PageDocument document;
    MakeSavedPage(document);
    document.Select("AF02");
    document.Edit("Delete", [](Page& p) { return p.Remove("AF01"); });
    document.Undo();
    EXPECT_EQ(document.Selected().Current(), "AF02");
    EXPECT_EQ(document.History().undoText(), "");
    EXPECT_EQ(document.History().redoText(), "Delete");

    // Undoing a place takes the new, selected element away: nothing stays selected.
    const QString placed = document.Place(Item("img20", 5, 5), TextSize).name;
    EXPECT_EQ(document.Selected().Current(), placed);
    document.Undo();
    EXPECT_EQ(document.Selected().Current(), "");
    EXPECT_EQ(document.CurrentPage().Find("AF01")->left, 100) << "the deleted field is back";
}

TEST(PageDocument, EditsThatChangeNothingLeaveNoStep) {
    PageDocument document;
    MakeSavedPage(document);
    EXPECT_FALSE(
        document.Edit("Position X", [](Page& p) { return p.SetLeftWithinPage("AF01", 230); }));
    document.BeginGesture();
    EXPECT_FALSE(document.EndGesture("Move"));
    document.Select("AF02");
    EXPECT_EQ(document.History().count(), 0);
    EXPECT_FALSE(document.IsUnsaved());
    // A gesture that counts by itself marks the page until the next save.
    document.MarkUnsaved();
    EXPECT_TRUE(document.IsUnsaved());
    document.MarkSaved("page.dat");
    EXPECT_FALSE(document.IsUnsaved());
}

TEST(PageDocument, OpenStartsANewHistory) {
    PageDocument document;
    MakeSavedPage(document);
    const QByteArray block = EncodePage(document.CurrentPage());
    document.Edit("Delete", [](Page& p) { return p.Remove("AF01"); });
    ASSERT_TRUE(document.IsUnsaved());

    ASSERT_TRUE(document.Open(block, "other.dat", TextSize, {}));
    EXPECT_EQ(document.History().count(), 0);
    EXPECT_FALSE(document.IsUnsaved());
    EXPECT_EQ(document.FileName(), "other.dat");
    EXPECT_EQ(document.CurrentPage().Elements().size(), 4);

    QByteArray damaged = block;
    damaged[10] = char(damaged[10] ^ 1);
    EXPECT_FALSE(document.Open(damaged, "bad.dat", TextSize, {}));
    EXPECT_TRUE(document.CurrentPage().IsEmpty());
    EXPECT_FALSE(document.IsUnsaved());
    EXPECT_EQ(document.FileName(), "");
    EXPECT_EQ(document.History().count(), 0);
}

} // namespace
} // namespace zel::test
