// Free text labels changed after placing: text, text size and colour, each one undo step; the
// refusals of placing; a label that no longer fits where it stands moves left (and up).

#include "editing/label_edits.h"
#include "editing/page_document.h"
#include "model/messages.h"
#include "model/page_image.h"

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace zel {
namespace {

// Six pixels a byte at text size 0, twelve at 1, eighteen at 2; the display's cell heights.
QSize Measure(int textSize, const QByteArray& text) {
    const int heights[] = {15, 19, 27};
    return {int(text.size()) * 6 * (textSize + 1), heights[std::clamp(textSize, 0, 2)]};
}

class LabelEditsTest : public ::testing::Test {
protected:
    QString Label(int left, int top, const QByteArray& text, int textSize = 0) {
        const QString name = LabelName(Editable().NextFreeLabelNumber());
        const QSize size = Measure(textSize, text);
        Editable().Add({name, kFreeTextKind, left, top, size.width(), size.height(),
                        FreeTextAttributes(textSize, 0, text)});
        return name;
    }
    Page& Editable() { return document.PageOutsideHistory(); }
    const Element& Get(const QString& name) { return *document.CurrentPage().Find(name); }
    QString Change(const LabelChange& change) {
        return ChangeSelectedLabels(document, change, Measure, QStringLiteral("Text"));
    }

    PageDocument document;
};

TEST_F(LabelEditsTest, EachChangeIsOneStepAndRefusalsChangeNothing) {
    const struct {
        const char* what;
        LabelChange change;
        QString refusal;
        QByteArray attributes; // of the label after the change
        QRect box;             // likewise
    } cases[] = {
        {"text", {"Thermal", {}, {}}, "", "000070Thermal", {100, 200, 42, 15}},
        {"size", {{}, 1, {}}, "", "100030Top", {100, 200, 36, 19}},
        {"colour", {{}, {}, 3}, "", "030030Top", {100, 200, 18, 15}},
        {"all three", {"Lift", 2, 3}, "", "230040Lift", {100, 200, 72, 27}},
        // Fits the page, not where it stands: it moves left until it ends at the page's edge.
        {"wider", {"Thermal lift", 2, {}}, "", "200120Thermal lift", {24, 200, 216, 27}},
        {"21 bytes",
         {"123456789012345678901", {}, {}},
         kTextLengthMessage,
         "000030Top",
         {100, 200, 18, 15}},
        {"wider than the page",
         {"Thermal lift!!", 2, {}},
         kTextWidthDoubleClickMessage,
         "000030Top",
         {100, 200, 18, 15}},
        {"empty", {"", {}, {}}, "", "000030Top", {100, 200, 18, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        document.StartNew();
        const QString label = Label(100, 200, "Top");
        document.Select(label);
        document.MarkSaved(QString());
        const QByteArray before = EncodePage(document.CurrentPage());
        EXPECT_EQ(Change(c.change), c.refusal);
        EXPECT_EQ(Get(label).attributes, c.attributes);
        EXPECT_EQ(Get(label).Box(), c.box);
        const bool changed = c.box != QRect(100, 200, 18, 15) || c.attributes != "000030Top";
        EXPECT_EQ(document.History().count(), changed ? 1 : 0);
        EXPECT_EQ(document.IsUnsaved(), changed);
        document.Undo();
        EXPECT_EQ(EncodePage(document.CurrentPage()), before);
        EXPECT_EQ(Get(label).Box(), QRect(100, 200, 18, 15));
    }
}

TEST_F(LabelEditsTest, AGrownLabelAtTheBottomMovesUp) {
    const QString label = Label(10, 305, "Low");
    document.Select(label);
    EXPECT_EQ(Change({{}, 2, {}}), "");
    EXPECT_EQ(Get(label).Box(), QRect(10, 293, 54, 27));
}

// Several selected: the labels change together (fields stay as they are), in one step, or none
// does when one of them would be refused.
TEST_F(LabelEditsTest, SeveralLabelsChangeTogetherOrNotAtAll) {
    PlacementRequest field;
    field.paletteName = PaletteId::Parse("img26");
    const QString data = CreateFromPalette(Editable(), field, Measure).name;
    const QString shortOne = Label(10, 10, "Go");
    const QString longOne = Label(10, 100, "Final glide OK");
    document.Select(data);
    document.AddToSelection(shortOne);
    document.AddToSelection(longOne);
    const Element fieldBefore = Get(data);

    EXPECT_EQ(Change({{}, 1, 3}), "");
    EXPECT_EQ(Get(shortOne).attributes, "130020Go");
    EXPECT_EQ(Get(longOne).attributes, "130140Final glide OK");
    EXPECT_EQ(Get(data), fieldBefore);
    EXPECT_EQ(document.History().count(), 1);

    // At text size 2 "Go" fits, "Final glide OK" (252 pixels) does not: neither changes.
    EXPECT_EQ(Change({{}, 2, {}}), kTextWidthDoubleClickMessage);
    EXPECT_EQ(Get(shortOne).attributes, "130020Go");
    EXPECT_EQ(document.History().count(), 1);
    document.Undo();
    EXPECT_EQ(Get(shortOne).attributes, "000020Go");
    EXPECT_EQ(Get(longOne).attributes, "000140Final glide OK");
}

TEST_F(LabelEditsTest, OnlyOneSelectedLabelIsEditedByItsText) {
    const QString a = Label(10, 10, "A");
    const QString b = Label(10, 50, "B");
    EXPECT_EQ(LabelToEdit(document), "");
    document.Select(a);
    EXPECT_EQ(LabelToEdit(document), a);
    document.AddToSelection(b);
    EXPECT_EQ(LabelToEdit(document), "");
    PlacementRequest field;
    field.paletteName = PaletteId::Parse("img26");
    document.Select(CreateFromPalette(Editable(), field, Measure).name);
    EXPECT_EQ(LabelToEdit(document), "");
}

} // namespace
} // namespace zel
