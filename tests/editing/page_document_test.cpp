// The page document: every kind of edit is one undo step that gives back the exact page bytes
// and the selection and outlines it found or left, and the unsaved state follows the history.

#include "editing/clipboard_edits.h"
#include "editing/label_edits.h"
#include "editing/page_document.h"
#include "editing/select_move_tool.h"
#include "editing/selection_edits.h"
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
    // Selected before the edit, the last one current; none given keeps AF01 alone.
    QStringList selected = {};
    // Steps the edit leaves: an open starts a new history.
    int steps = 1;
};

// What the designer sees selected: the names in the order added (the current one last) and the
// outlined names.
struct SelectionState {
    QStringList members;
    QStringList outlined;
    bool operator==(const SelectionState&) const = default;
};

void PrintTo(const SelectionState& state, std::ostream* os) {
    *os << "selected {" << state.members.join(',').toStdString() << "} outlined {"
        << state.outlined.join(',').toStdString() << "}";
}

SelectionState SelectionOf(const PageDocument& document) {
    QStringList outlined(document.Selected().Outlined().begin(),
                         document.Selected().Outlined().end());
    outlined.sort();
    return {document.Selected().Members(), outlined};
}

// A drag of the map by the select/move tool: the press selects the map inside the gesture.
void DragMap(PageDocument& document) {
    const CanvasView view;
    SelectMoveTool tool(document, view);
    tool.Press(Qt::LeftButton, {50, 50});
    tool.Move({60, 55});
    tool.Move({70, 60});
    tool.Release(Qt::LeftButton, {70, 60});
}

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
    {"clear", [](PageDocument& d) { d.Clear(); }, false, true, {"AT01", "AF02"}},
    // The edits of the window, each as the window makes it, from a selection of its own.
    {"paste",
     [](PageDocument& d) {
         const QByteArray json = R"({"elements": [{"kind": 20, "left": 5, "top": 5},
                                                   {"text": "Lo", "left": 0, "top": 0}]})";
         EXPECT_EQ(PasteElementJson(d, json, TextSize, "Paste").result,
                   PasteOutcome::Result::Pasted);
     },
     true,
     false,
     {"AT01", "AF02"}},
    {"duplicate",
     [](PageDocument& d) { EXPECT_EQ(DuplicateSelected(d, "Duplicate"), ""); },
     true,
     false,
     {"AT01"}},
    {"delete selected",
     [](PageDocument& d) { EXPECT_TRUE(RemoveSelected(d, "Delete")); },
     true,
     false,
     {"AF01", "AT01"}},
    {"drag", DragMap, true, false, {"AF03"}},
    {"nudge",
     [](PageDocument& d) {
         EXPECT_TRUE(NudgeSelected(d, {1, 0}, "Nudge"));
     },
     true,
     false,
     {"AT01", "AF01"}},
    {"panel change",
     [](PageDocument& d) {
         EXPECT_TRUE(EditSelected(d, "Reverse color", [](Page& p, const QString& name) {
             return p.SetReverse(name, true);
         }));
     },
     true,
     false,
     {"AF01"}},
    {"panel x of several",
     [](PageDocument& d) { EXPECT_TRUE(MoveSelectionTo(d, PanelNumber::X, 40, "Position X")); },
     true,
     false,
     {"AT01", "AF01"}},
    {"label text and size",
     [](PageDocument& d) {
         EXPECT_EQ(ChangeSelectedLabels(d, {"Thermal", 2, std::nullopt}, TextSize, "Text"), "");
     },
     true,
     false,
     {"AT01"}},
    {"restack",
     [](PageDocument& d) { EXPECT_TRUE(SendSelectedToBack(d, "Send to back")); },
     false,
     false,
     {"AT01", "AF03"}},
    {"arrange",
     [](PageDocument& d) { EXPECT_TRUE(ArrangeSelected(d, Arrangement::AlignLeft)); },
     true,
     false,
     {"AT01", "AF01"}},
    {"open",
     [](PageDocument& d) {
         Page other;
         ASSERT_TRUE(CreateFromPalette(other, Item("img30", 40, 40), TextSize).Placed());
         d.Open(other, "other.dat");
     },
     false,
     false,
     {"AT01"},
     0},
};

TEST(PageDocument, EveryEditUndoesAndRedoesToTheExactPageBytes) {
    for (const EditCase& c : kEdits) {
        SCOPED_TRACE(c.name);
        PageDocument document;
        MakeSavedPage(document);
        if (!c.selected.isEmpty()) {
            document.Select(c.selected.first());
            for (const QString& name : c.selected.mid(1))
                document.AddToSelection(name);
        }
        const QByteArray before = EncodePage(document.CurrentPage());
        const QStringList orderBefore = Order(document);
        const SelectionState selectionBefore = SelectionOf(document);

        c.edit(document);
        const QByteArray after = EncodePage(document.CurrentPage());
        const QStringList orderAfter = Order(document);
        const SelectionState selectionAfter = SelectionOf(document);
        ASSERT_EQ(document.History().count(), c.steps) << "one step per edit";
        EXPECT_TRUE(after != before || orderAfter != orderBefore) << "the edit changed nothing";
        EXPECT_EQ(document.IsUnsaved(), c.unsavedDone);
        if (c.steps == 0) {
            // Nothing to undo: the page and the selection stay as the edit left them.
            document.Undo();
            EXPECT_EQ(EncodePage(document.CurrentPage()), after);
            EXPECT_EQ(SelectionOf(document), selectionAfter);
            continue;
        }

        document.Undo();
        EXPECT_EQ(EncodePage(document.CurrentPage()), before);
        EXPECT_EQ(Order(document), orderBefore);
        EXPECT_EQ(SelectionOf(document), selectionBefore);
        EXPECT_EQ(document.IsUnsaved(), c.unsavedUndone);

        document.Redo();
        EXPECT_EQ(EncodePage(document.CurrentPage()), after);
        EXPECT_EQ(Order(document), orderAfter);
        EXPECT_EQ(SelectionOf(document), selectionAfter);
        EXPECT_EQ(document.IsUnsaved(), c.unsavedDone);

        // Saved after the edit: undoing it is now the change.
        document.MarkSaved("page.dat");
        EXPECT_FALSE(document.IsUnsaved());
        document.Undo();
        EXPECT_EQ(EncodePage(document.CurrentPage()), before);
        EXPECT_EQ(SelectionOf(document), selectionBefore);
        EXPECT_EQ(document.IsUnsaved(), after != before);
        document.Redo();
        EXPECT_EQ(SelectionOf(document), selectionAfter);
        EXPECT_FALSE(document.IsUnsaved());
    }
}

TEST(PageDocument, UndoGivesBackTheSelectionTheStepFound) {
    PageDocument document;
    MakeSavedPage(document);
    document.Select("AF02");
    document.Edit("Delete", [](Page& p) { return p.Remove("AF01"); });
    document.Undo();
    EXPECT_EQ(document.Selected().Current(), "AF02");
    EXPECT_EQ(document.History().undoText(), "");
    EXPECT_EQ(document.History().redoText(), "Delete");

    // Undoing a place takes the new, selected element away and selects what was selected before.
    const QString placed = document.Place(Item("img20", 5, 5), TextSize).name;
    EXPECT_EQ(document.Selected().Current(), placed);
    document.Undo();
    EXPECT_EQ(document.Selected().Current(), "AF02");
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
    // A page changed outside the history counts as unsaved until the next save.
    document.MarkUnsaved();
    EXPECT_TRUE(document.IsUnsaved());
    document.MarkSaved("page.dat");
    EXPECT_FALSE(document.IsUnsaved());
}

TEST(PageDocument, OpenStartsANewHistory) {
    PageDocument document;
    MakeSavedPage(document);
    Page read;
    DecodePage(EncodePage(document.CurrentPage()), read, TextSize);
    document.Edit("Delete", [](Page& p) { return p.Remove("AF01"); });
    ASSERT_TRUE(document.IsUnsaved());

    document.Open(read, "other.dat");
    EXPECT_EQ(document.History().count(), 0);
    EXPECT_FALSE(document.IsUnsaved());
    EXPECT_EQ(document.FileName(), "other.dat");
    EXPECT_EQ(document.CurrentPage().Elements().size(), 4);

    // What a damaged file leaves: an empty page, new and saved.
    document.StartNew();
    EXPECT_TRUE(document.CurrentPage().IsEmpty());
    EXPECT_FALSE(document.IsUnsaved());
    EXPECT_EQ(document.FileName(), "");
    EXPECT_EQ(document.History().count(), 0);
}

// The saved point is a place in the history: undo and redo pass it both ways, and a new edit
// after undoing past it leaves it out of reach for good.
TEST(PageDocument, UndoingBackToTheSavedStateClearsTheMark) {
    PageDocument document;
    MakeSavedPage(document);
    const auto nudge = [&document](const char* name) {
        document.Edit("Move", [name](Page& p) { return p.MoveTo(name, 30, 30); });
    };
    nudge("AF01");
    document.MarkSaved("page.dat");
    nudge("AT01");
    EXPECT_TRUE(document.IsUnsaved());
    document.Select("AT01");
    EXPECT_TRUE(SendSelectedToBack(document, "Send to back"));
    document.Undo(); // the restack
    document.Undo(); // the move of AT01: back at the save
    EXPECT_FALSE(document.IsUnsaved());
    document.Undo(); // before the save
    EXPECT_TRUE(document.IsUnsaved());
    document.Redo();
    EXPECT_FALSE(document.IsUnsaved());
    // Saved, then a restack alone: the page file would hold the same bytes.
    EXPECT_TRUE(SendSelectedToBack(document, "Send to back"));
    EXPECT_FALSE(document.IsUnsaved());

    document.Undo();
    document.Undo();
    nudge("AF02"); // drops the steps after it, the saved point with them
    document.Undo();
    EXPECT_TRUE(document.IsUnsaved());
}

TEST(PageDocument, TheFileFollowsOpenSaveAndClear) {
    PageDocument document;
    QList<DocumentFile> told;
    QObject::connect(&document, &PageDocument::FileChanged,
                     [&told](const DocumentFile& file) { told.append(file); });
    EXPECT_FALSE(document.File().IsNamed());

    MakeSavedPage(document); // saved as page.dat
    document.MarkSaved("/pages/thermal.JSON");
    EXPECT_EQ(document.File(), (DocumentFile{"/pages/thermal.JSON", DocumentForm::PageJson}));
    document.MarkSaved("/pages/thermal.JSON"); // the same file: nothing to tell

    Page read;
    DecodePage(EncodePage(document.CurrentPage()), read, TextSize);
    document.Open(read, "/pages/glide.dat");
    EXPECT_EQ(document.File(), (DocumentFile{"/pages/glide.dat", DocumentForm::PageBlock}));
    document.Clear();
    EXPECT_FALSE(document.File().IsNamed()) << "a cleared page is a new one";
    ASSERT_EQ(told.size(), 4);
    EXPECT_EQ(told[0].path, "page.dat");
    EXPECT_EQ(told[1].path, "/pages/thermal.JSON");
    EXPECT_EQ(told[2].path, "/pages/glide.dat");
    EXPECT_FALSE(told[3].IsNamed());
}

} // namespace
} // namespace zel::test
