// What a pilot who knows other editors expects of the selection, in the window: an outline that
// shows on every field at every zoom, the panel with several elements selected, free text labels
// changed after placing, Duplicate offered only when it can run, the clipboard in the element menu,
// one delete question for several, and a window that opens as it was left.

#include "designer/canvas_pane.h"
#include "designer/property_panel.h"
#include "designer/radio_group.h"
#include "editing/selection_outline.h"
#include "model/messages.h"
#include "window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSpinBox>

namespace zel::test {
namespace {

class SelectionWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        OpenActive();
        canvas = window->Canvas();
    }

    void SelectAll(const QStringList& names) {
        window->Document().Select(names.front());
        for (const QString& name : names.mid(1))
            window->Document().AddToSelection(name);
    }
    QString Field(const char* item, int left, int top, const QByteArray& attributes) {
        const QString name = Place(item, left, top);
        for (int position = 1; position <= 5; ++position)
            ThePage().SetAttributeDigit(name, position, attributes[position - 1] - '0');
        MarkSaved();
        return name;
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        canvas->setFocus();
        QTest::keyClick(canvas, static_cast<Qt::Key>(key), modifiers);
    }
    QMenu* OpenElementMenu(QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, canvas->mapToGlobal(at));
        QApplication::sendEvent(canvas, &event);
        return window->findChild<QMenu*>(QStringLiteral("elementMenu"));
    }
    QString Note() {
        auto* note = Child<QLabel>("canvasNote");
        return note && note->isVisible() ? note->text() : QString();
    }

    PageCanvas* canvas = nullptr;
};

// The outline on the four reversed/white, squared/rounded fields, at 1x and 4x: two screen pixels
// outside each box, solid for the current one, dashed for the others, and its pixels measured on
// screen stand out from white and from black by at least 3 : 1. Inside the boxes the screen shows
// the page picture, selection marks included, as it was.
TEST_F(SelectionWindowTest, TheOutlineShowsOnEveryFieldAndLeavesThePictureAlone) {
    const QStringList fields = {
        Field("img26", 10, 10, "74122"),  // reversed, rounded
        Field("img20", 120, 10, "64112"), // reversed, squared
        Field("img21", 10, 120, "64022"), // white, rounded
        Field("img23", 120, 120, "64012") // white, squared
    };
    SelectAll(fields);
    const QImage picture = CanvasPicture(window->Document());
    for (const int zoom : {1, 4}) {
        SCOPED_TRACE(zoom);
        window->CanvasArea()->SetZoom(zoom);
        const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage plain =
            picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        for (const QString& name : fields) {
            SCOPED_TRACE(name.toStdString());
            const QRect box = canvas->Mapping().ToWidget(ThePage().Find(name)->Box());
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    ASSERT_EQ(shown.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            const bool current = name == SelectedName();
            int outline = 0;
            int ring = 0;
            const QRect outer = box.adjusted(-2, -2, 2, 2);
            for (int y = outer.top(); y <= outer.bottom(); ++y) {
                for (int x = outer.left(); x <= outer.right(); ++x) {
                    if (box.contains(x, y))
                        continue;
                    ++ring;
                    const QRgb pixel = shown.pixel(x, y);
                    if (pixel == plain.pixel(x, y))
                        continue;
                    ++outline;
                    ASSERT_GE(ContrastRatio(pixel, qRgb(255, 255, 255)), 3.0) << x << "," << y;
                    ASSERT_GE(ContrastRatio(pixel, qRgb(0, 0, 0)), 3.0) << x << "," << y;
                }
            }
            if (current)
                EXPECT_EQ(outline, ring) << "solid, two pixels wide all round";
            else
                EXPECT_TRUE(outline > ring / 2 && outline < ring) << "dashed: " << outline;
        }
    }
}

TEST_F(SelectionWindowTest, ThePanelShowsSeveralAndMovesThemTogether) {
    const QString a = Field("img26", 10, 10, "74122");
    const QString b = Field("img20", 100, 60, "64022");
    const QString label = Label(30, 200);
    SelectAll({a, label, b});
    EXPECT_EQ(Child<QLabel>("elementNameLabel")->text(), QStringLiteral("3 elements (%1)").arg(b));
    auto* x = Child<QSpinBox>("xSpin");
    auto* y = Child<QSpinBox>("ySpin");
    auto* width = Child<QSpinBox>("widthSpin");
    EXPECT_EQ(QList<int>({x->value(), y->value(), width->value()}), QList<int>({10, 10, 159}));
    EXPECT_FALSE(width->isEnabled());
    EXPECT_TRUE(Child<QLabel>("widthFixedLabel")->text().isEmpty());
    auto* reverse = Child<QCheckBox>("reverseCheck");
    EXPECT_EQ(reverse->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(reverse->isEnabled());

    // A click on the mixed check box reverses every field that offers it, in one step.
    reverse->click();
    EXPECT_EQ(AttributeDigit(*ThePage().Find(b), kReversePosition), 1);
    EXPECT_EQ(reverse->checkState(), Qt::Checked);

    x->setValue(40);
    EXPECT_EQ(Where(a), QPoint(40, 10));
    EXPECT_EQ(Where(b), QPoint(130, 60));
    EXPECT_EQ(Where(label), QPoint(60, 200));
    EXPECT_EQ(window->Document().History().count(), 2);
    x->setValue(200); // the box would pass the right edge: refused
    EXPECT_EQ(x->value(), 40);
    EXPECT_EQ(Where(b), QPoint(130, 60));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Where(a), QPoint(10, 10));
    EXPECT_EQ(Where(label), QPoint(30, 200));
    EXPECT_EQ(x->value(), 10);
}

// A label's text changed three ways (the panel's text box, F2, a double-click), each one step
// that one undo takes back; refusals say placing's messages and change nothing.
TEST_F(SelectionWindowTest, ALabelsTextChangesAndUndoes) {
    const QString label = Place("txt000", 100, 100);
    window->Document().Select(label);
    auto* text = Child<QLineEdit>("labelTextEdit");
    ASSERT_TRUE(text->isVisible());
    EXPECT_EQ(text->text(), "Hi");
    text->setFocus();
    text->selectAll();
    QTest::keyClicks(text, QStringLiteral("Thermal"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(TextOf(*ThePage().Find(label)), "Thermal");
    EXPECT_EQ(window->Document().History().undoText(), "Text");

    dialogs->inputs = {QStringLiteral("Lift")};
    Key(Qt::Key_F2);
    EXPECT_EQ(dialogs->shown.last().title, "Free text label");
    EXPECT_EQ(dialogs->inputHeld, "Thermal") << "the box holds the text to change";
    EXPECT_EQ(TextOf(*ThePage().Find(label)), "Lift");

    const QPoint on = canvas->Mapping().ToWidget(Where(label)) + QPoint(2, 2);
    dialogs->inputs = {QStringLiteral("A text far too wide for the page")};
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, on);
    EXPECT_EQ(dialogs->Texts("refuse").last(), kTextLengthMessage);
    const QString wide(20, QLatin1Char('W'));
    ASSERT_GT(FreeTextMeasure()(0, wide.toUtf8()).width(), 240);
    dialogs->inputs = {wide};
    QTest::mouseDClick(canvas, Qt::LeftButton, {}, on);
    EXPECT_EQ(dialogs->Texts("refuse").last(), kTextWidthDoubleClickMessage);
    EXPECT_EQ(TextOf(*ThePage().Find(label)), "Lift");

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TextOf(*ThePage().Find(label)), "Thermal");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(TextOf(*ThePage().Find(label)), "Hi");
    EXPECT_EQ(text->text(), "Hi");

    // Its size in the panel: wider, so it moves left to stay on the page.
    ThePage().MoveTo(label, 230, 100);
    auto* sizes = Child<RadioGroup>("textSizeGroup");
    sizes->findChildren<QAbstractButton*>().at(2)->click();
    EXPECT_EQ(TextSizeOf(*ThePage().Find(label)), 2);
    EXPECT_EQ(Where(label).x() + ThePage().Find(label)->width, 240);
}

// Duplicate is offered only for free text labels; its key says why not in the status row.
TEST_F(SelectionWindowTest, DuplicateIsOfferedOnlyWhenItCanRun) {
    const QString field = Place("img26", 10, 10);
    const QString label = Label(100, 200);
    QAction* duplicate = window->findChild<QAction*>(QStringLiteral("duplicateAction"));
    ASSERT_NE(duplicate, nullptr);
    window->Document().Select(field);
    EXPECT_FALSE(duplicate->isEnabled());
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(Note(), QStringLiteral("Only free text labels can be duplicated: each field kind "
                                     "stands once on a page."));
    EXPECT_EQ(ThePage().Elements().size(), 2);
    EXPECT_TRUE(dialogs->shown.isEmpty()) << "said in the status row, not in a box";

    QMenu* menu = OpenElementMenu(QPoint(105, 205));
    ASSERT_TRUE(menu && menu->isVisible());
    EXPECT_EQ(SelectedName(), label);
    QAction* entry = MenuEntry(menu, QStringLiteral("duplicateAction"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    menu->hide();
    entry->trigger();
    EXPECT_EQ(ThePage().Elements().size(), 3);
    EXPECT_EQ(window->Document().History().undoText(), "Duplicate");

    SelectAll({field, label});
    EXPECT_FALSE(duplicate->isEnabled());
    window->Document().Select(QString());
    EXPECT_FALSE(duplicate->isEnabled());
}

// The element menu has the clipboard with its keys, and the question for several elements is
// the one element's in their number, No the default.
TEST_F(SelectionWindowTest, TheElementMenuHasTheClipboardAndOneQuestionForSeveral) {
    const QString a = Label(10, 10);
    const QString b = Label(60, 60);
    const QString c = Label(110, 110);
    SelectAll({a, b, c});
    QMenu* menu = OpenElementMenu(QPoint(15, 15));
    ASSERT_TRUE(menu && menu->isVisible());
    QStringList entries;
    for (const char* name : {"cutAction", "copyAction", "pasteAction", "duplicateAction"}) {
        QAction* entry = MenuEntry(menu, QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        entries << entry->text() + QLatin1Char(' ') +
                       entry->shortcut().toString(QKeySequence::PortableText);
    }
    EXPECT_EQ(entries,
              QStringList({"Cut Ctrl+X", "Copy Ctrl+C", "Paste Ctrl+V", "Duplicate Ctrl+D"}));
    menu->hide();
    MenuEntry(menu, QStringLiteral("copyAction"))->trigger();
    MenuEntry(menu, QStringLiteral("pasteAction"))->trigger();
    EXPECT_EQ(ThePage().Elements().size(), 6);

    SelectAll({a, b, c});
    Key(Qt::Key_Delete); // answered No, the default
    EXPECT_EQ(dialogs->Texts("ask"),
              QStringList{"Do you confirm the deletion of these 3 objects?"});
    EXPECT_EQ(ThePage().Elements().size(), 6);
}

// The window opens as it was left: maximised, or at the size it had.
TEST_F(SelectionWindowTest, TheWindowOpensAsItWasLeft) {
    // Taller than it opens at first, within the test screen (800 x 600, the window's least width
    // aside).
    window->resize(898, 560);
    ASSERT_TRUE(window->close());
    window.reset();
    Open();
    EXPECT_EQ(window->size(), QSize(898, 560));
    EXPECT_FALSE(window->isMaximized());

    window->showMaximized();
    ASSERT_TRUE(window->close());
    window.reset();
    Open();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->normalGeometry().size(), QSize(898, 560)) << "restored, the size it had";
}

} // namespace
} // namespace zel::test
