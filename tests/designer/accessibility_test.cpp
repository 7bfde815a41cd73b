// What assistive technology hears from the window's painted parts: the palette's headers and
// items, and the canvas, which lists its elements and announces the selection. Run on a virtual
// display by on_accessibility_bus.sh; the whole tree as a screen reader reads it is checked over
// the accessibility bus by accessibility_tree.py.
#include "designer/palette_item_widget.h"
#include "designer/roll_out_group.h"
#include "editing/palette_filter.h"
#include "model/catalogue.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <algorithm>

namespace zel::test {
namespace {

struct Heard {
    QAccessible::Event type;
    QString name;
};
QList<Heard>* gHeard = nullptr;

void Listen(QAccessibleEvent* event) {
    if (!gHeard)
        return;
    QAccessibleInterface* iface = event->accessibleInterface();
    gHeard->append({event->type(), iface ? iface->text(QAccessible::Name) : QString()});
}

class AccessibilityTest : public WindowTest {
protected:
    static void SetUpTestSuite() {
        // Only a platform whose bridge found an accessibility bus (on_accessibility_bus.sh gives
        // one) passes on what the window announces; the bridge connects once events flow.
        sBridged = QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
    }
    void SetUp() override {
        if (!sBridged)
            GTEST_SKIP() << "no accessibility bus here (on_accessibility_bus.sh runs these tests)";
        WindowTest::SetUp();
    }
    void TearDown() override {
        gHeard = nullptr;
        QAccessible::installUpdateHandler(nullptr);
        WindowTest::TearDown();
    }

    // From here on what the window announces is heard.
    void StartListening() {
        heard.clear();
        gHeard = &heard;
        QAccessible::installUpdateHandler(Listen);
    }
    bool Said(QAccessible::Event type, const QString& name) const {
        return std::any_of(heard.begin(), heard.end(),
                           [&](const Heard& h) { return h.type == type && h.name == name; });
    }

    static QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }

    QList<Heard> heard;
    static bool sBridged;
};

bool AccessibilityTest::sBridged = false;

TEST_F(AccessibilityTest, AHeaderSaysWhetherItsGroupIsOpenAndAnItemsPressPlacesIt) {
    OpenActive();
    StartListening();
    RollOutGroup* group = window->Palette()->Group(3);
    QAccessibleInterface* header = Of(group->Header());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->role(), QAccessible::Button);
    EXPECT_EQ(header->text(QAccessible::Name), QString::fromLatin1(kPaletteGroups[3].caption));
    EXPECT_TRUE(header->state().expandable);
    EXPECT_TRUE(header->state().collapsed);
    header->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(group->IsExpanded());
    EXPECT_TRUE(header->state().expanded);
    EXPECT_FALSE(header->state().collapsed);
    EXPECT_TRUE(Said(QAccessible::StateChanged, header->text(QAccessible::Name)));

    // The items by caption; a press places the item as a double-click does.
    const PaletteGroup& shown = kPaletteGroups[3];
    for (int i = shown.firstItem; i < shown.firstItem + shown.itemCount; ++i) {
        const PaletteItem& entry = kPaletteItems[i];
        PaletteItemWidget* item = window->Palette()->Item(QString::fromLatin1(entry.name));
        ASSERT_NE(item, nullptr) << entry.name;
        EXPECT_EQ(Of(item)->role(), QAccessible::Button) << entry.name;
        EXPECT_EQ(Of(item)->text(QAccessible::Name), PaletteSearchCaption(entry)) << entry.name;
    }
    PaletteItemWidget* first =
        window->Palette()->Item(QString::fromLatin1(kPaletteItems[shown.firstItem].name));
    Of(first)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ThePage().Elements().size(), 1);
}

TEST_F(AccessibilityTest, TheCanvasListsItsElementsAndAnnouncesTheSelection) {
    OpenActive();
    const QString altimeter = Place("img26", 10, 10);
    const QString compass = Place("gra090", 100, 100);
    const QString label = Label(50, 250);
    StartListening();
    QWidget* canvas = window->Canvas();
    QAccessibleInterface* page = Of(canvas);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::List);
    EXPECT_EQ(page->text(QAccessible::Name), "Page");
    ASSERT_EQ(page->childCount(), 3);
    EXPECT_EQ(page->child(0)->text(QAccessible::Name), "Altimeter 1");
    EXPECT_EQ(page->child(0)->text(QAccessible::Description),
              QStringLiteral("Data field %1 at 10, 10, %2 by %3")
                  .arg(altimeter)
                  .arg(ThePage().Find(altimeter)->width)
                  .arg(ThePage().Find(altimeter)->height));
    EXPECT_EQ(page->child(1)->text(QAccessible::Name), "Follow Me");
    EXPECT_EQ(page->child(2)->text(QAccessible::Name), "\"Hi\"");
    EXPECT_EQ(page->child(1)->role(), QAccessible::ListItem);
    EXPECT_EQ(page->indexOfChild(page->child(1)), 1);
    EXPECT_EQ(page->child(1)->parent(), page);
    // Where a child shows, there it is found, the topmost first.
    const QRect box = page->child(1)->rect();
    EXPECT_EQ(box.size(), QSize(ThePage().Find(compass)->width, ThePage().Find(compass)->height));
    EXPECT_EQ(page->childAt(box.center().x(), box.center().y()), page->child(1));

    canvas->setFocus();
    window->Document().Select(compass);
    EXPECT_TRUE(page->child(1)->state().selected);
    EXPECT_TRUE(page->child(1)->state().focused);
    EXPECT_FALSE(page->child(0)->state().selected);
    EXPECT_EQ(page->focusChild(), page->child(1));
    EXPECT_TRUE(Said(QAccessible::Selection, "Follow Me"));
    EXPECT_TRUE(Said(QAccessible::Focus, "Follow Me"));
    // The keyboard's walk is followed.
    heard.clear();
    QTest::keyClick(canvas, Qt::Key_Tab);
    EXPECT_EQ(SelectedName(), label);
    EXPECT_TRUE(Said(QAccessible::Focus, "\"Hi\""));
    EXPECT_EQ(page->focusChild(), page->child(2));
    // A moved element says where it went.
    heard.clear();
    QTest::keyClick(canvas, Qt::Key_Left);
    EXPECT_TRUE(Said(QAccessible::LocationChanged, "\"Hi\""));
    EXPECT_EQ(page->child(2)->text(QAccessible::Description),
              "Free text " + label + " at 49, 250, 40 by 20");
    // An element removed leaves the list.
    heard.clear();
    window->Document().Select(altimeter);
    dialogs->answers.push_back(true);
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_EQ(page->childCount(), 2);
    EXPECT_TRUE(Said(QAccessible::ObjectReorder, "Page"));
    EXPECT_EQ(page->child(0)->text(QAccessible::Name), "Follow Me");
    EXPECT_EQ(page->indexOfChild(page->child(1)), 1);
}

} // namespace
} // namespace zel::test
