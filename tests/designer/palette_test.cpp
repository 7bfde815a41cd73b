// The palette and placing fields: double-click and drag-and-drop, every limit and its message.

#include "designer/page_canvas.h"
#include "designer/palette_item_widget.h"
#include "designer/palette_pane.h"
#include "designer/roll_out_group.h"
#include "editing/palette_rules.h"
#include "model/catalogue.h"
#include "model/messages.h"
#include "render/field_renderer.h"
#include "window_fixture.h"

#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace zel::test {
namespace {

class PaletteTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Open();
    }

    PaletteItemWidget* Item(const char* name) {
        PaletteItemWidget* item = window->Palette()->Item(QString::fromLatin1(name));
        EXPECT_NE(item, nullptr) << name;
        return item;
    }

    // Double-clicks the item as the user does.
    void DoubleClick(const char* name) {
        PaletteItemWidget* item = Item(name);
        QTest::mouseDClick(item, Qt::LeftButton, {}, QPoint(2, 2));
    }

    // A whole drag from the palette onto the canvas: start, one drag-over, then a drop when the
    // canvas accepted it, and the end of the drag. Returns the drag-over answer.
    bool DragAndDrop(const char* name, QPoint grab, QPoint drop) {
        window->Palette()->StartDrag(Item(name), grab);
        const bool accepted = DragOver(drop);
        if (accepted)
            Drop(drop);
        window->Palette()->EndDrag();
        return accepted;
    }

    // The canvas' answers to the drag under way, with the pointer in canvas pixels. Ctrl is held
    // unless a test says otherwise, so the drop rules are seen without snapping.
    bool DragOver(QPoint pos, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        return window->Canvas()->DragOver(*window->Palette()->CurrentDrag(), pos, modifiers);
    }
    void Drop(QPoint pos, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        window->Canvas()->Drop(*window->Palette()->CurrentDrag(), pos, modifiers);
    }

    const Element& Only(const QString& name) {
        const Element* element = ThePage().Find(name);
        EXPECT_NE(element, nullptr) << name.toStdString();
        static const Element none;
        return element ? *element : none;
    }

    // The column lays its groups out in posted events: runs them until the groups stand one
    // under the other as their heights say, and the scroll range has followed.
    void WaitForColumn() {
        auto* scroll = Child<QScrollArea>("paletteScroll");
        EXPECT_TRUE(QTest::qWaitFor([&] {
            int bottom = 0;
            for (int g = 0; g < PalettePane::kGroupCount; ++g) {
                const RollOutGroup* group = window->Palette()->Group(g);
                if (group->y() != bottom)
                    return false;
                bottom += group->height();
            }
            const int view = scroll->viewport()->height();
            return scroll->widget()->height() == std::max(bottom, view) &&
                   scroll->verticalScrollBar()->maximum() == std::max(0, bottom - view);
        }));
    }

    // Fills the page with 20 free text labels.
    void FillLabels() {
        for (int n = 1; n <= 20; ++n) {
            Element label{LabelName(n), kFreeTextKind, 0, 0, 10, 10, "000010a"};
            ASSERT_TRUE(ThePage().Add(label));
        }
        MarkSaved();
    }
};

TEST_F(PaletteTest, ElevenGroupsCollapsedWithCaptionsAndHeights) {
    const char* captions[] = {"Time",
                              "AHRS",
                              "Free text",
                              "Altimeters",
                              "Distance",
                              "Efficiency",
                              "Variometer",
                              "Speed",
                              "Navigation",
                              "Graphical navigation",
                              "Status, info and map"};
    const int heights[] = {360, 237, 120, 495, 292, 283, 241, 246, 232, 469, 460};
    for (int g = 0; g < PalettePane::kGroupCount; ++g) {
        RollOutGroup* group = window->Palette()->Group(g);
        EXPECT_EQ(group->objectName(), QStringLiteral("paletteGroup%1").arg(g + 1));
        EXPECT_EQ(group->Header()->text(), captions[g]);
        EXPECT_FALSE(group->IsExpanded());
        EXPECT_EQ(group->height(), 27);
        EXPECT_EQ(group->ExpandedHeight(), heights[g]);
    }
}

TEST_F(PaletteTest, HeaderClickExpandsAndTheGroupsBeneathMoveDown) {
    RollOutGroup* time = window->Palette()->Group(0);
    RollOutGroup* ahrs = window->Palette()->Group(1);
    const int ahrsTop = ahrs->y();
    QTest::mouseClick(time->Header(), Qt::LeftButton);
    WaitForColumn();
    EXPECT_TRUE(time->IsExpanded());
    EXPECT_EQ(time->height(), 360);
    EXPECT_EQ(ahrs->y(), ahrsTop + 360 - 27);
    QTest::mouseClick(time->Header(), Qt::LeftButton);
    WaitForColumn();
    EXPECT_EQ(time->height(), 27);
    EXPECT_EQ(ahrs->y(), ahrsTop);
}

// Opening a group scrolls the palette only as far as it takes to show the group, so its header
// stays as near the pointer as it can.
TEST_F(PaletteTest, OpeningAGroupScrollsOnlyAsFarAsNeeded) {
    auto* scroll = Child<QScrollArea>("paletteScroll");
    QScrollBar* bar = scroll->verticalScrollBar();
    const int view = scroll->viewport()->height();

    RollOutGroup* time = window->Palette()->Group(0);
    QTest::mouseClick(time->Header(), Qt::LeftButton);
    WaitForColumn();
    EXPECT_EQ(bar->value(), 0) << "a group that fits below its header scrolls nothing";
    QTest::mouseClick(time->Header(), Qt::LeftButton);
    WaitForColumn();

    // The last header, low in the view: its group shows below it, so the header stays put and a
    // second click at the same place closes the group.
    RollOutGroup* last = window->Palette()->Group(PalettePane::kGroupCount - 1);
    const QPoint header = last->Header()->mapTo(scroll->viewport(), QPoint(20, 10));
    const auto clickThere = [&] {
        QWidget* under = scroll->viewport()->childAt(header);
        ASSERT_NE(under, nullptr);
        QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(scroll->viewport(), header));
        WaitForColumn();
    };
    clickThere();
    ASSERT_TRUE(last->IsExpanded());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_LT(last->y() + RollOutGroup::kHeaderHeight + kOpenedGroupShownHeight, view);
    clickThere();
    EXPECT_FALSE(last->IsExpanded());

    // With a tall group above open and the palette scrolled to its end, the last header sits at
    // the view's bottom: opening it scrolls only until its first row shows.
    window->Palette()->Group(3)->SetExpanded(true);
    WaitForColumn();
    bar->setValue(bar->maximum());
    WaitForColumn();
    const int before = bar->value();
    QTest::mouseClick(last->Header(), Qt::LeftButton);
    WaitForColumn();
    ASSERT_TRUE(last->IsExpanded());
    EXPECT_GT(bar->value(), before);
    EXPECT_EQ(last->y() - bar->value() + RollOutGroup::kHeaderHeight + kOpenedGroupShownHeight,
              view)
        << "scrolled just enough";
}

TEST_F(PaletteTest, SeventyThreeItemsEachInsideItsExpandedGroup) {
    int items = 0;
    for (int g = 0; g < PalettePane::kGroupCount; ++g) {
        RollOutGroup* group = window->Palette()->Group(g);
        group->SetExpanded(true);
        QApplication::processEvents();
        const QRect body(0, 0, group->width(),
                         group->ExpandedHeight() - RollOutGroup::kHeaderHeight);
        for (const PaletteItem& entry : ItemsOf(kPaletteGroups[g])) {
            PaletteItemWidget* item = Item(entry.name);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->parentWidget(), group->Body()) << entry.name;
            EXPECT_TRUE(body.contains(item->geometry())) << entry.name;
            EXPECT_EQ(item->size(), item->Picture().size()) << entry.name;
            ++items;
        }
        // Every caption label lies inside the body and over no picture.
        for (QLabel* caption : group->Body()->findChildren<QLabel*>()) {
            EXPECT_TRUE(body.contains(caption->geometry())) << caption->text().toStdString();
            for (PaletteItemWidget* item : group->Body()->findChildren<PaletteItemWidget*>())
                EXPECT_FALSE(caption->geometry().intersects(item->geometry()))
                    << caption->text().toStdString() << " over "
                    << item->PaletteName().toStdString();
        }
    }
    EXPECT_EQ(items, 73);
    // Pictures at their natural sizes.
    EXPECT_EQ(Item("img26")->size(), QSize(73, 45));
    EXPECT_EQ(Item("img36")->size(), QSize(46, 44));
    EXPECT_EQ(Item("img43")->size(), QSize(89, 44));
    EXPECT_EQ(Item("img23")->size(), QSize(69, 44));
    EXPECT_EQ(Item("gra030")->size(), QSize(240, 25));
    EXPECT_EQ(Item("gra150")->size(), QSize(168, 168));
}

TEST_F(PaletteTest, DoubleClickPlacesADataFieldAtTheCornerSelectedAndUnsaved) {
    DoubleClick("img26");
    const Element& first = Only("AF01");
    EXPECT_EQ(first.kind, 26);
    EXPECT_EQ(QPoint(first.left, first.top), QPoint(0, 0));
    EXPECT_EQ(first.attributes, "74022");
    EXPECT_EQ(SelectedName(), "AF01");
    EXPECT_TRUE(Unsaved());
    EXPECT_EQ(Child<QLabel>("elementNameLabel")->text(), "AF01");

    // A second one lies on top of the first, and becomes the selected element.
    DoubleClick("img43");
    ASSERT_EQ(ThePage().Elements().size(), 2);
    EXPECT_EQ(ThePage().Elements().last().name, "AF02");
    EXPECT_EQ(Only("AF02").attributes, "68022");
    EXPECT_EQ(QPoint(Only("AF02").left, Only("AF02").top), QPoint(0, 0));
    EXPECT_EQ(SelectedName(), "AF02");
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(PaletteTest, GraphicFieldsLandOnTheirFixedPlaces) {
    struct Case {
        const char* item;
        QPoint doubleClick;
        QSize size;
    };
    const Case cases[] = {
        {"gra060", {47, 31}, {142, 84}}, // HSI: both axes fixed
        {"gra030", {0, 0}, {240, 25}},   // wide compass: left fixed, top free
        {"gra010", {48, 0}, {72, 177}},  // graphic altimeter
        {"gra050", {0, 209}, {6, 82}},   // G-meter bar
        {"gra150", {0, 0}, {168, 168}},  // map: placeholder at its default size
        {"gra600", {0, 0}, {84, 84}},    // thermal assistant likewise
    };
    for (const Case& c : cases) {
        ThePage().Clear();
        DoubleClick(c.item);
        const Element& element = Only("AF01");
        EXPECT_EQ(QPoint(element.left, element.top), c.doubleClick) << c.item;
        EXPECT_EQ(QSize(element.width, element.height), c.size) << c.item;
    }
    // Dropped, the wide compass keeps its fixed left and takes the drop's top.
    ThePage().Clear();
    EXPECT_TRUE(DragAndDrop("gra030", {100, 10}, {130, 60}));
    EXPECT_EQ(QPoint(Only("AF01").left, Only("AF01").top), QPoint(0, 50));
}

TEST_F(PaletteTest, OneFieldPerKindInBothPaths) {
    DoubleClick("gra030");
    MarkSaved();
    DoubleClick("gra031"); // the other variant of the same kind
    EXPECT_TRUE(DragAndDrop("gra031", {1, 1}, {50, 50}));
    DoubleClick("img26");
    MarkSaved();
    EXPECT_TRUE(DragAndDrop("img26", {1, 1}, {100, 100}));
    EXPECT_EQ(dialogs->Texts("refuse"), QStringList(3, QString::fromLatin1(kOnePerKindMessage)));
    EXPECT_EQ(ThePage().Elements().size(), 2);
    // A refusal changes nothing: not the selection, not the unsaved flag.
    EXPECT_EQ(SelectedName(), "AF02");
    EXPECT_FALSE(Unsaved());
}

TEST_F(PaletteTest, LimitsRefuseEveryKindOfItemInBothPaths) {
    // 20 labels refuse fields too, and the text is never asked.
    FillLabels();
    DoubleClick("img26");
    DoubleClick("txt000");
    EXPECT_TRUE(DragAndDrop("gra040", {0, 0}, {10, 10}));
    EXPECT_EQ(dialogs->Texts("refuse"), QStringList(3, QString::fromLatin1(kMaxLabelsMessage)));
    EXPECT_TRUE(dialogs->Texts("input").isEmpty());
    EXPECT_EQ(ThePage().Elements().size(), 20);
    EXPECT_FALSE(Unsaved());

    // 99 fields: the field limit comes first.
    ThePage().Clear();
    dialogs->shown.clear();
    for (int n = 1; n <= 99; ++n)
        ASSERT_TRUE(ThePage().Add(Element{FieldName(n), 70 + n, 0, 0, 1, 1, "0"}));
    DoubleClick("txt130");
    EXPECT_TRUE(DragAndDrop("img23", {0, 0}, {10, 10}));
    EXPECT_EQ(dialogs->Texts("refuse"), QStringList(2, QString::fromLatin1(kMaxComponentsMessage)));
    EXPECT_TRUE(dialogs->Texts("input").isEmpty());
}

TEST_F(PaletteTest, FieldNumbersAreReusedAfterADelete) {
    DoubleClick("img23");
    DoubleClick("img24");
    DoubleClick("img25");
    ASSERT_TRUE(ThePage().Remove("AF02"));
    DoubleClick("img20");
    EXPECT_EQ(Only("AF02").kind, 20);
}

TEST_F(PaletteTest, FreeTextAsksForItsTextAndBuildsTheLabel) {
    dialogs->inputs = {"Hi"};
    DoubleClick("txt030");
    ASSERT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(dialogs->shown[0].kind, "input");
    EXPECT_EQ(dialogs->shown[0].title, "Free text label");
    EXPECT_EQ(dialogs->shown[0].text, "Please input here the text caption");
    const Element& label = Only("AT01");
    EXPECT_EQ(label.kind, -1);
    EXPECT_EQ(label.attributes, "030020Hi");
    EXPECT_EQ(SelectedName(), "AT01");
    EXPECT_TRUE(Unsaved());
}

TEST_F(PaletteTest, EmptyOrCancelledTextAddsNothingSilently) {
    DoubleClick("txt000"); // cancelled: the scripted box answers nothing
    dialogs->inputs = {""};
    EXPECT_TRUE(DragAndDrop("txt100", {0, 0}, {10, 10}));
    EXPECT_TRUE(ThePage().IsEmpty());
    EXPECT_FALSE(Unsaved());
    EXPECT_EQ(dialogs->Texts("input").size(), 2);
    EXPECT_TRUE(dialogs->Texts("refuse").isEmpty());
}

TEST_F(PaletteTest, FreeTextLengthCountsBytes) {
    dialogs->inputs = {QString(20, 'a'), QString(21, 'a'), QString(10, QChar(0xE9)) + "a"};
    DoubleClick("txt000");
    DoubleClick("txt000");
    DoubleClick("txt000"); // eleven characters, 21 bytes
    EXPECT_EQ(ThePage().Elements().size(), 1);
    EXPECT_EQ(dialogs->Texts("refuse"), QStringList(2, QString::fromLatin1(kTextLengthMessage)));
}

TEST_F(PaletteTest, TooWideTextIsRefusedWithEachPathsMessage) {
    const QString wide(20, 'W'); // far wider than the page at the largest text size
    dialogs->inputs = {wide, wide};
    DoubleClick("txt200");
    EXPECT_TRUE(DragAndDrop("txt200", {0, 0}, {0, 0}));
    EXPECT_EQ(dialogs->Texts("refuse"),
              (QStringList{kTextWidthDoubleClickMessage, kTextWidthDropMessage}));
    EXPECT_TRUE(ThePage().IsEmpty());
}

// A text of at most 20 bytes whose label is exactly `width` pixels wide at `textSize`, made of
// two repeated letters; empty when the face offers no such pair.
QByteArray TextOfWidth(int textSize, int width) {
    const QByteArray letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .-";
    for (char first : letters)
        for (char second : letters)
            for (int a = 1; a <= 20; ++a)
                for (int b = 0; a + b <= 20; ++b) {
                    const QByteArray text = QByteArray(a, first) + QByteArray(b, second);
                    if (MeasureFreeText(textSize, text).width() == width)
                        return text;
                    if (MeasureFreeText(textSize, text).width() > width)
                        break;
                }
    return {};
}

TEST_F(PaletteTest, TextExactlyAsWideAsThePageIsAcceptedByBothPaths) {
    const QByteArray fits = TextOfWidth(2, 240);
    const QByteArray tooWide = TextOfWidth(2, 241);
    ASSERT_FALSE(fits.isEmpty());
    ASSERT_FALSE(tooWide.isEmpty());
    dialogs->inputs = {fits, tooWide, tooWide, fits};
    DoubleClick("txt200");
    DoubleClick("txt200");
    window->Palette()->StartDrag(Item("txt230"), {0, 0});
    Drop({0, 100});
    Drop({0, 200});
    window->Palette()->EndDrag();
    EXPECT_EQ(dialogs->Texts("refuse"),
              (QStringList{kTextWidthDoubleClickMessage, kTextWidthDropMessage}));
    ASSERT_EQ(ThePage().Elements().size(), 2);
    EXPECT_EQ(Only("AT01").width, 240);
    EXPECT_EQ(Only("AT02").width, 240);
    EXPECT_EQ(Only("AT02").left, 0);
}

TEST_F(PaletteTest, DragOverShowsTheCornerAndAcceptsByFootprint) {
    auto* x = Child<QLabel>("pointerXLabel");
    auto* y = Child<QLabel>("pointerYLabel");
    struct Case {
        const char* item;
        QPoint grab;
        QPoint pointer;
        bool accepted;
    };
    const Case cases[] = {
        {"img23", {10, 5}, {10, 5}, true},     // 69 x 44 at 0, 0
        {"img23", {10, 5}, {9, 5}, false},     // one pixel past the left edge
        {"img23", {10, 5}, {10, 4}, false},    // past the top
        {"img23", {10, 5}, {181, 281}, true},  // ends exactly at 240, 320
        {"img23", {10, 5}, {182, 281}, false}, // past the right edge
        {"img23", {10, 5}, {181, 282}, false}, // past the bottom
        {"txt000", {0, 0}, {239, 10}, false},  // a text sample's footprint crosses the edge
        {"gra150", {0, 0}, {200, 300}, true},  // graphic fields are accepted anywhere
        {"gra040", {100, 100}, {0, 0}, true},
    };
    for (const Case& c : cases) {
        window->Palette()->StartDrag(Item(c.item), c.grab);
        EXPECT_EQ(DragOver(c.pointer), c.accepted)
            << c.item << " at " << c.pointer.x() << "," << c.pointer.y();
        EXPECT_EQ(x->text(), QString::number(c.pointer.x() - c.grab.x()));
        EXPECT_EQ(y->text(), QString::number(c.pointer.y() - c.grab.y()));
        window->Palette()->EndDrag();
        EXPECT_FALSE(window->Palette()->CurrentDrag().has_value());
    }
}

TEST_F(PaletteTest, DropsLandAtThePointerMinusTheGrab) {
    EXPECT_TRUE(DragAndDrop("img23", {10, 5}, {60, 100}));
    EXPECT_EQ(QPoint(Only("AF01").left, Only("AF01").top), QPoint(50, 95));
    // A graphic field dropped across the right edge keeps the drop position.
    EXPECT_TRUE(DragAndDrop("gra150", {0, 0}, {200, 10}));
    EXPECT_EQ(QPoint(Only("AF02").left, Only("AF02").top), QPoint(200, 10));
    EXPECT_EQ(SelectedName(), "AF02");
    EXPECT_TRUE(Unsaved());
}

TEST_F(PaletteTest, DroppedTextLabelIsPushedBackInsideThePage) {
    dialogs->inputs = {"Hello"};
    window->Palette()->StartDrag(Item("txt100"), {0, 0});
    Drop({235, 315}); // the drop itself, past both edges
    window->Palette()->EndDrag();
    const Element& label = Only("AT01");
    EXPECT_EQ(label.left + label.width, 240);
    EXPECT_EQ(label.top + label.height, 320);
}

TEST_F(PaletteTest, CanvasTakesOnlyAcceptedPaletteDrags) {
    auto* canvas = Child<PageCanvas>("pageCanvas");
    QMimeData mime;
    window->Palette()->StartDrag(Item("img23"), {0, 0});
    mime.setData(PaletteDrag::kMimeType, window->Palette()->CurrentDrag()->Encode());
    auto dragTo = [&](QPoint pos) {
        QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &enter);
        QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QApplication::sendEvent(canvas, &move);
        if (move.isAccepted()) {
            QDropEvent drop(QPointF(pos), Qt::CopyAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(canvas, &drop);
        }
        return move.isAccepted();
    };
    window->Palette()->StartDrag(Item("img23"), {0, 0});
    EXPECT_FALSE(dragTo({200, 10})); // would cross the right edge: no drop
    EXPECT_TRUE(ThePage().IsEmpty());
    EXPECT_TRUE(dragTo({20, 30}));
    window->Palette()->EndDrag();
    EXPECT_EQ(QPoint(Only("AF01").left, Only("AF01").top), QPoint(20, 30));

    // Anything that is not a palette item is refused at the door.
    QMimeData text;
    text.setText("img23");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, {});
    QApplication::sendEvent(canvas, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

} // namespace
} // namespace zel::test
