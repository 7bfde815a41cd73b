// The window as assistive technology reads it: every control named, with its role; the palette's
// items and headers; the canvas' elements and what it announces. ZEL_ACCESSIBILITY_TREE=1 prints
// the tree.
#include "designer/page_set_dialog.h"
#include "designer/palette_item_widget.h"
#include "designer/roll_out_group.h"
#include "editing/palette_filter.h"
#include "model/catalogue.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <iostream>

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
    void TearDown() override {
        gHeard = nullptr;
        QAccessible::installUpdateHandler(nullptr);
        WindowTest::TearDown();
    }

    static QString RoleName(QAccessible::Role role) {
        return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
    }

    // The shown part of the tree, one line an interface: role, name, description, states.
    void Walk(QAccessibleInterface* iface, int depth, QStringList& lines,
              QList<QAccessibleInterface*>& all) {
        if (!iface || iface->state().invisible)
            return;
        all.append(iface);
        QStringList states;
        const QAccessible::State state = iface->state();
        if (state.focused)
            states << "focused";
        if (state.selected)
            states << "selected";
        if (state.expandable)
            states << (state.expanded ? "expanded" : "collapsed");
        if (state.disabled)
            states << "disabled";
        QString line = QString(depth * 2, ' ') + RoleName(iface->role()) + " \"" +
                       iface->text(QAccessible::Name) + "\"";
        const QString description = iface->text(QAccessible::Description);
        if (!description.isEmpty())
            line += " (" + description + ")";
        if (!states.isEmpty())
            line += " [" + states.join(',') + "]";
        lines.append(line);
        for (int i = 0; i < iface->childCount(); ++i)
            Walk(iface->child(i), depth + 1, lines, all);
    }

    QAccessibleInterface* Of(QObject* object) {
        return QAccessible::queryAccessibleInterface(object);
    }
};

TEST_F(AccessibilityTest, EveryControlHasANameAndARole) {
    Place("img26", 10, 10);
    Label(50, 250);
    OpenActive();
    window->Palette()->Group(3)->SetExpanded(true);
    for (int tab : {0, 1}) {
        Child<QTabWidget>("tabs")->setCurrentIndex(tab);
        QStringList lines;
        QList<QAccessibleInterface*> all;
        Walk(Of(window.get()), 0, lines, all);
        if (qEnvironmentVariableIsSet("ZEL_ACCESSIBILITY_TREE"))
            std::cout << lines.join('\n').toStdString() << "\n\n";
        // What a pilot operates: each says what it is.
        const QList<QAccessible::Role> controls = {
            QAccessible::Button,   QAccessible::CheckBox,     QAccessible::RadioButton,
            QAccessible::SpinBox,  QAccessible::EditableText, QAccessible::ProgressBar,
            QAccessible::PageTab,  QAccessible::List,         QAccessible::ListItem,
            QAccessible::ComboBox,
        };
        int named = 0;
        for (QAccessibleInterface* iface : all) {
            if (!controls.contains(iface->role()))
                continue;
            // The spin boxes' own text fields are named by their boxes.
            if (iface->role() == QAccessible::EditableText &&
                iface->parent()->role() == QAccessible::SpinBox)
                continue;
            ++named;
            EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty())
                << RoleName(iface->role()).toStdString() << " "
                << (iface->object() ? iface->object()->objectName().toStdString() : "") << "\n"
                << lines.join('\n').toStdString();
        }
        EXPECT_GT(named, 10);
    }
}

TEST_F(AccessibilityTest, PaletteHeadersItemsProgressAndGridSpacingSayWhatTheyAre) {
    OpenActive();
    RollOutGroup* group = window->Palette()->Group(3);
    QAccessibleInterface* header = Of(group->Header());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->role(), QAccessible::Button);
    EXPECT_EQ(header->text(QAccessible::Name), QString::fromLatin1(kPaletteGroups[3].caption));
    EXPECT_TRUE(header->state().expandable);
    EXPECT_TRUE(header->state().collapsed);
    QList<Heard> heard;
    gHeard = &heard;
    QAccessible::setActive(true);
    QAccessible::installUpdateHandler(Listen);
    header->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(group->IsExpanded());
    EXPECT_TRUE(header->state().expanded);
    EXPECT_FALSE(header->state().collapsed);
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(), [&](const Heard& h) {
        return h.type == QAccessible::StateChanged && h.name == header->text(QAccessible::Name);
    }));

    // The items by caption; a press places the item.
    const PaletteGroup& shown = kPaletteGroups[3];
    for (int i = shown.firstItem; i < shown.firstItem + shown.itemCount; ++i) {
        const PaletteItem& entry = kPaletteItems[i];
        PaletteItemWidget* item = window->Palette()->Item(QString::fromLatin1(entry.name));
        ASSERT_NE(item, nullptr) << entry.name;
        QAccessibleInterface* iface = Of(item);
        EXPECT_EQ(iface->role(), QAccessible::Button) << entry.name;
        EXPECT_EQ(iface->text(QAccessible::Name), PaletteSearchCaption(entry)) << entry.name;
    }
    PaletteItemWidget* first =
        window->Palette()->Item(QString::fromLatin1(kPaletteItems[shown.firstItem].name));
    Of(first)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(ThePage().Elements().size(), 1);

    QAccessibleInterface* bar = Of(Child<QWidget>("progressBar"));
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    EXPECT_EQ(bar->text(QAccessible::Name), "Progress");
    QAccessibleInterface* spacing = Of(Child<QWidget>("gridSpacingSpin"));
    EXPECT_EQ(spacing->role(), QAccessible::SpinBox);
    EXPECT_EQ(spacing->text(QAccessible::Name), "Grid spacing");
    QAccessibleInterface* abort = Of(Child<QWidget>("abortButton"));
    EXPECT_EQ(abort->role(), QAccessible::Button);
    EXPECT_EQ(abort->text(QAccessible::Name), "Abort");
}

TEST_F(AccessibilityTest, TheTwelveDestinationsButtonsAreNamedByTheirDestination) {
    OpenActive();
    PageSetDialog* dialog = window->Uploader()->ShowPageSets();
    QStringList names;
    for (QPushButton* button : dialog->findChildren<QPushButton*>("assignButton"))
        names.append(Of(button)->text(QAccessible::Name));
    ASSERT_EQ(names.size(), 12);
    EXPECT_EQ(names.first(), "Assign a page file to Page 1 Tarvex flight thermal");
    names.removeDuplicates();
    EXPECT_EQ(names.size(), 12);
    dialog->close();
}

TEST_F(AccessibilityTest, TheCanvasListsItsElementsAndAnnouncesTheSelection) {
    const QString altimeter = Place("img26", 10, 10);
    const QString compass = Place("gra090", 100, 100);
    const QString label = Label(50, 250);
    OpenActive();
    QWidget* canvas = window->Canvas();
    QAccessibleInterface* page = Of(canvas);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->role(), QAccessible::List);
    EXPECT_EQ(page->text(QAccessible::Name), "Page");
    ASSERT_EQ(page->childCount(), 3);
    EXPECT_EQ(page->child(0)->text(QAccessible::Name), "Altimeter 1");
    EXPECT_EQ(page->child(0)->text(QAccessible::Description), "Data field AF01 at 10, 10, 69 by 46")
        << "the altimeter's size as the renderer gives it";
    EXPECT_EQ(page->child(2)->text(QAccessible::Name), "\"Hi\"");
    EXPECT_EQ(page->child(1)->role(), QAccessible::ListItem);
    EXPECT_EQ(page->indexOfChild(page->child(1)), 1);
    EXPECT_EQ(page->child(1)->parent(), page);
    // Where a child is, there it is found.
    const QRect box = page->child(1)->rect();
    EXPECT_EQ(page->childAt(box.center().x(), box.center().y()), page->child(1));

    QList<Heard> heard;
    gHeard = &heard;
    QAccessible::setActive(true);
    QAccessible::installUpdateHandler(Listen);
    canvas->setFocus();
    window->Document().Select(compass);
    EXPECT_TRUE(page->child(1)->state().selected);
    EXPECT_TRUE(page->child(1)->state().focused);
    EXPECT_FALSE(page->child(0)->state().selected);
    EXPECT_EQ(page->focusChild(), page->child(1));
    const auto said = [&](QAccessible::Event type, const QString& name) {
        return std::any_of(heard.begin(), heard.end(),
                           [&](const Heard& h) { return h.type == type && h.name == name; });
    };
    EXPECT_TRUE(said(QAccessible::Selection, "Compass")) << heard.size();
    EXPECT_TRUE(said(QAccessible::Focus, "Compass"));
    // The keyboard's walk is followed.
    heard.clear();
    QTest::keyClick(canvas, Qt::Key_Tab);
    EXPECT_EQ(SelectedName(), label);
    EXPECT_TRUE(said(QAccessible::Focus, "\"Hi\""));
    EXPECT_EQ(page->focusChild(), page->child(2));
    // An element removed leaves the list.
    heard.clear();
    window->Document().Select(altimeter);
    dialogs->answers.push_back(true);
    QTest::keyClick(canvas, Qt::Key_Delete);
    EXPECT_EQ(page->childCount(), 2);
    EXPECT_TRUE(said(QAccessible::ObjectReorder, "Page"));
    EXPECT_EQ(page->child(0)->text(QAccessible::Name), "Compass");
}

} // namespace
} // namespace zel::test
