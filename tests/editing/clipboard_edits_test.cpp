// The clipboard's edits through the document: copy gives page JSON that pastes back to the same
// bytes, a paste on the copied element's own place steps aside, a page dump pastes whole as one
// step, and refusals leave the page as it was.

#include "editing/clipboard_edits.h"
#include "editing/page_document.h"
#include "model/messages.h"
#include "model/page_image.h"
#include "model/page_json.h"
#include "render/field_renderer.h"
#include "render/page_renderer.h"

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace zel {
namespace {

class ClipboardEditsTest : public ::testing::Test {
protected:
    QString Place(const char* item, int left, int top, const QByteArray& text = {}) {
        PlacementRequest request;
        request.paletteName = PaletteId::Parse(item);
        request.path = PlacementPath::Drop;
        request.left = left;
        request.top = top;
        request.text = text;
        const PlacementResult result = CreateFromPalette(Editable(), request, MeasureFreeText);
        EXPECT_TRUE(result.Placed()) << item;
        return result.name;
    }
    Page& Editable() { return document.PageOutsideHistory(); }
    const Page& ThePage() { return document.CurrentPage(); }
    PasteOutcome Paste(const QByteArray& text) {
        return PasteElementJson(document, text, MeasureFreeText, QStringLiteral("Paste"));
    }
    QByteArray Copy(const QString& name) {
        document.Select(name);
        return SelectedElementJson(document);
    }

    PageDocument document;
};

TEST_F(ClipboardEditsTest, CopyPastedIntoAnotherPageGivesTheSameBytesAndPicture) {
    const QString field = Place("img26", 30, 40);
    Editable().SetReverse(field, true);
    const QString label = Place("txt000", 100, 200, "Hello");
    const QByteArray fieldJson = Copy(field);
    const QByteArray labelJson = Copy(label);
    ASSERT_FALSE(fieldJson.isEmpty());

    PageDocument other;
    EXPECT_EQ(PasteElementJson(other, fieldJson, MeasureFreeText, "Paste").result,
              PasteOutcome::Result::Pasted);
    EXPECT_EQ(PasteElementJson(other, labelJson, MeasureFreeText, "Paste").result,
              PasteOutcome::Result::Pasted);
    document.Select({});
    other.Select({});
    EXPECT_EQ(EncodePage(other.CurrentPage()), EncodePage(ThePage()));
    const auto picture = [](const PageDocument& d) {
        return RenderPage(d.CurrentPage(), PageMarks{{}, d.Selected().Outlined()});
    };
    EXPECT_EQ(picture(other), picture(document));
    EXPECT_EQ(PageToJson(other.CurrentPage()), PageToJson(ThePage()));
    EXPECT_EQ(other.History().count(), 2);
}

TEST_F(ClipboardEditsTest, PasteOntoItsOwnPlaceStepsTenPixelsAndSelectsTheCopy) {
    const QString label = Place("txt000", 100, 200, "Hi");
    const QByteArray json = Copy(label);
    ASSERT_EQ(Paste(json).result, PasteOutcome::Result::Pasted);
    ASSERT_EQ(Paste(json).result, PasteOutcome::Result::Pasted);
    ASSERT_EQ(ThePage().Elements().size(), 3);
    const Element& second = ThePage().Elements()[1];
    const Element& third = ThePage().Elements()[2];
    EXPECT_EQ(QPoint(second.left, second.top), QPoint(110, 210));
    EXPECT_EQ(QPoint(third.left, third.top), QPoint(120, 220));
    EXPECT_EQ(document.Selected().Current(), third.name);
    EXPECT_EQ(document.History().undoText(), "Paste");
}

TEST_F(ClipboardEditsTest, APageDumpPastesWholeAsOneUndoStep) {
    Place("img26", 10, 10);
    Place("gra090", 100, 100);
    Place("txt000", 20, 250, "One");
    Place("txt000", 120, 250, "Two");
    const QByteArray dump = PageToJson(ThePage());

    PageDocument other;
    ASSERT_EQ(PasteElementJson(other, dump, MeasureFreeText, "Paste").result,
              PasteOutcome::Result::Pasted);
    EXPECT_EQ(EncodePage(other.CurrentPage()), EncodePage(ThePage()));
    EXPECT_EQ(other.History().count(), 1);
    other.Undo();
    EXPECT_TRUE(other.CurrentPage().IsEmpty());
}

TEST_F(ClipboardEditsTest, RefusalsAndForeignTextLeaveThePageAsItWas) {
    const QString field = Place("img26", 10, 10);
    const QByteArray fieldJson = Copy(field);
    const QByteArray before = PageToJson(ThePage());

    // A second field of the same kind, as placing refuses it.
    PasteOutcome outcome = Paste(fieldJson);
    EXPECT_EQ(outcome.result, PasteOutcome::Result::Refused);
    EXPECT_EQ(outcome.message,
              "element 1 (AF01, Altimeter 1): " + QString::fromUtf8(kOnePerKindMessage));

    // Text that is not page JSON is none of ours; page JSON with a bad element says so.
    for (const QByteArray& foreign :
         {QByteArray("hello"), QByteArray("[1, 2]"), QByteArray("{\"pages\": {}}"), QByteArray()})
        EXPECT_EQ(Paste(foreign).result, PasteOutcome::Result::NotElements) << foreign.data();
    outcome = Paste(R"({"elements": [{"kind": 99, "left": 0, "top": 0}]})");
    EXPECT_EQ(outcome.result, PasteOutcome::Result::Refused);
    EXPECT_TRUE(outcome.message.startsWith("element 1")) << outcome.message.toStdString();

    // Twenty labels: neither a label nor a field is taken, as when placing.
    for (int i = 0; i < 20; ++i)
        Place("txt000", 10 + (i % 4) * 50, 100 + (i / 4) * 20, "L");
    const QByteArray full = PageToJson(ThePage());
    document.Select(ThePage().Elements().last().name);
    EXPECT_EQ(DuplicateSelected(document, "Duplicate"), kMaxLabelsMessage);
    outcome = Paste(R"({"elements": [{"kind": 30, "left": 0, "top": 0}]})");
    EXPECT_EQ(outcome.message, "element 1: " + QString::fromUtf8(kMaxLabelsMessage));
    EXPECT_EQ(PageToJson(ThePage()), full);
    EXPECT_EQ(document.History().count(), 0);
    EXPECT_NE(before, full);
}

// A refusal names the element as the clipboard has it, never by the name the paste would have
// given it, which may be another element's on the page.
TEST_F(ClipboardEditsTest, ARefusedPasteNamesTheElementAsTheClipboardHasIt) {
    Place("img23", 10, 10); // AF01, the variometer
    const QByteArray speed = Copy(Place("img21", 10, 100));
    EXPECT_EQ(Paste(speed).message,
              "element 1 (AF02, Ground speed): " + QString::fromUtf8(kOnePerKindMessage));

    // From a page dump: the second element of the text, a label has no caption, a text without
    // names has only its place, and outside text is shown on one line.
    const QString kOnePerKind = QString::fromUtf8(kOnePerKindMessage);
    const struct {
        QByteArray json;
        QString message;
    } cases[] = {
        {R"({"elements": [{"text": "Hi", "left": 0, "top": 0, "name": "AT07"},
                          {"kind": 21, "left": 0, "top": 0, "name": "AF09",
                           "caption": "Ground speed"}]})",
         "element 2 (AF09, Ground speed): " + kOnePerKind},
        {R"({"elements": [{"kind": 23, "left": 0, "top": 0}]})", "element 1: " + kOnePerKind},
        {R"({"elements": [{"kind": 23, "left": 0, "top": 0, "caption": "Vario\nmeter"}]})",
         "element 1 (Vario\\x0ameter): " + kOnePerKind},
    };
    for (const auto& c : cases) {
        const PasteOutcome outcome = Paste(c.json);
        EXPECT_EQ(outcome.result, PasteOutcome::Result::Refused) << c.json.constData();
        EXPECT_EQ(outcome.message, c.message) << c.json.constData();
    }
    EXPECT_EQ(ThePage().Elements().size(), 2);
}

// Duplicate runs only on a selection of free text labels (a field kind stands once on a page);
// otherwise it says why and changes nothing.
TEST_F(ClipboardEditsTest, DuplicateCopiesOnlyFreeTextLabelsAndSaysWhyNot) {
    const QString field = Place("img26", 10, 10);
    const QString label = Place("txt000", 50, 150, "Dup");
    const QString noSelection = "Select the free text labels to duplicate.";
    const QString fields =
        "Only free text labels can be duplicated: each field kind stands once on a page.";
    const struct {
        QStringList selected;
        QString refusal;
    } refused[] = {{{}, noSelection}, {{field}, fields}, {{label, field}, fields}};
    for (const auto& c : refused) {
        document.SelectNone();
        for (const QString& name : c.selected)
            document.AddToSelection(name);
        EXPECT_EQ(DuplicateRefusal(document), c.refusal);
        EXPECT_EQ(DuplicateSelected(document, "Duplicate"), c.refusal);
        EXPECT_EQ(ThePage().Elements().size(), 2);
        EXPECT_EQ(document.History().count(), 0);
    }

    document.Select(label);
    EXPECT_EQ(DuplicateRefusal(document), "");
    EXPECT_EQ(DuplicateSelected(document, "Duplicate"), "");
    ASSERT_EQ(ThePage().Elements().size(), 3);
    const Element& copy = ThePage().Elements().last();
    EXPECT_EQ(copy.name, "AT02");
    EXPECT_EQ(copy.attributes, ThePage().Find(label)->attributes);
    EXPECT_EQ(QPoint(copy.left, copy.top), QPoint(60, 160));
    EXPECT_EQ(document.Selected().Current(), "AT02");
    EXPECT_EQ(document.History().undoText(), "Duplicate");
}

} // namespace
} // namespace zel
