// The window at any size: the canvas area centres the page and keeps its status row, the left
// strip and the uploader's log fill what they get, Fit and the start-up view show the page; and
// the keyboard, grid, menus and paste note as a pilot meets them on the canvas.

#include "designer/canvas_pane.h"
#include "designer/log_pane.h"
#include "designer/pictures.h"
#include "designer/property_panel.h"
#include "editing/canvas_view.h"
#include "window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>

namespace zel::test {
namespace {

class WindowLayoutTest : public WindowTest {
protected:
    QScrollArea* Scroll() { return window->CanvasArea()->ScrollArea(); }
    // Where the canvas stands in the visible room.
    QRect CanvasInView() {
        return QRect(window->Canvas()->mapTo(Scroll()->viewport(), QPoint(0, 0)),
                     window->Canvas()->size());
    }
    void ContextClick(QPoint at) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, window->Canvas()->mapToGlobal(at));
        QApplication::sendEvent(window->Canvas(), &event);
    }
    QMenu* Menu(const char* name) { return window->findChild<QMenu*>(QString::fromLatin1(name)); }
};

TEST_F(WindowLayoutTest, AtItsSmallestEverythingStaysAndLargerTheRoomGoesToPageAndLog) {
    Open();
    const QRect log = Child<LogPane>("logFrame")->geometry();
    const QPoint panel = window->Panel()->pos();
    EXPECT_EQ(window->size(), QSize(898, 473));
    EXPECT_EQ(log, QRect(8, 40, 419, 288));
    EXPECT_EQ(CanvasInView(), QRect(0, 0, 244, 324));
    EXPECT_EQ(Child<QLabel>("leftStrip")->geometry(), QRect(0, 0, 190, 470));
    const QImage art = LeftStripPicture().toImage();

    window->resize(1400, 900);
    QApplication::processEvents();
    // The page sits in the middle of its room, without scroll bars at 1x.
    const QRect room = Scroll()->viewport()->rect();
    EXPECT_LE((CanvasInView().center() - room.center()).manhattanLength(), 2);
    EXPECT_FALSE(Scroll()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Scroll()->verticalScrollBar()->isVisible());
    // The cursor, zoom and grid row stays right under the canvas area, across its width.
    const QWidget* status = Child<QWidget>("canvasStatusRow");
    EXPECT_EQ(status->geometry().top(), Scroll()->geometry().bottom() + 1);
    EXPECT_EQ(status->width(), window->CanvasArea()->width());
    // The property panel keeps its size and moves with the canvas area's right edge.
    EXPECT_EQ(window->Panel()->pos(), panel + QPoint(502, 0));
    // The left strip is drawn for its height: the sky grows and the artwork below it is whole.
    const QImage strip = Child<QLabel>("leftStrip")->pixmap().toImage();
    EXPECT_EQ(strip.size(), QSize(190, 897));
    EXPECT_EQ(strip.copy(0, 897 - 390, 190, 390).convertToFormat(art.format()),
              art.copy(0, 80, 190, 390));
    EXPECT_NE(strip.pixel(20, 100), strip.pixel(20, 400)) << "the sky is no flat band";
    // The uploader's log takes the extra room; the progress line stays under it.
    EXPECT_EQ(Child<LogPane>("logFrame")->geometry(), QRect(8, 40, 419 + 502, 288 + 427));
    EXPECT_GT(Child<QProgressBar>("progressBar")->geometry().top(),
              Child<LogPane>("logFrame")->geometry().bottom());

    window->resize(898, 473);
    QApplication::processEvents();
    EXPECT_EQ(Child<LogPane>("logFrame")->geometry(), log);
    EXPECT_EQ(CanvasInView(), QRect(0, 0, 244, 324));
}

// A translation or a larger font: a part grows for its text, and the parts after it in its row
// make room, in a window with room to spare.
TEST_F(WindowLayoutTest, ALongerTextGrowsItsPartAndThePartsAfterItMakeRoom) {
    Open();
    const struct {
        int tab;
        const char* name;
        const char* next; // the part to its right, if any
    } parts[] = {
        {1, "setComButton", "setPageButton"},
        {1, "uploadSetButton", "startButton"},
        {0, "versionLabel", nullptr},
        {0, "zoomLabel", "gridCheck"},
    };
    const QString longer = QStringLiteral("A caption much longer than the design's");
    window->resize(1400, 900);
    for (const auto& part : parts) {
        Child<QTabWidget>("tabs")->setCurrentIndex(part.tab);
        QWidget* widget = Child<QWidget>(part.name);
        const QString text = widget->property("text").toString();
        widget->setProperty("text", longer);
        // The new size hint goes up the nested layouts one event at a time.
        const int needed = widget->fontMetrics().horizontalAdvance(longer);
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget->width() >= needed; })) << part.name;
        if (part.next) {
            EXPECT_LT(widget->geometry().right(), Child<QWidget>(part.next)->x()) << part.name;
        }
        widget->setProperty("text", text);
    }
}

TEST_F(WindowLayoutTest, FitTakesTheLargestWholeZoomThatShowsTheWholePage) {
    const struct {
        QSize room;
        int zoom;
    } cases[] = {
        {{244, 324}, 1}, {{100, 100}, 1}, {{500, 700}, 2}, {{488, 647}, 1}, {{4000, 4000}, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitZoom({244, 324}, c.room), c.zoom) << c.room.width() << "x" << c.room.height();

    Open();
    window->resize(1400, 1000);
    QApplication::processEvents();
    window->Canvas()->setFocus();
    QTest::keyClick(window->Canvas(), Qt::Key_9, Qt::ControlModifier);
    const int zoom = window->CanvasArea()->View().zoom;
    EXPECT_GE(zoom, 2);
    EXPECT_TRUE(Scroll()->viewport()->rect().contains(CanvasInView()));
    EXPECT_FALSE(Scroll()->verticalScrollBar()->isVisible());
    EXPECT_GT(window->Canvas()->height() + 324, Scroll()->viewport()->height())
        << "one step more would not fit";
}

TEST_F(WindowLayoutTest, StartUpAtARememberedZoomShowsThePage) {
    WriteSettings("[Application]\nVersionsUrl=http://127.0.0.1:9/brevona.inf\n"
                  "[Canvas]\nZoom=8\n");
    Open();
    // Larger than the room: its top left corner at the view's top left.
    EXPECT_EQ(CanvasInView().topLeft(), QPoint(0, 0));
    window->resize(1600, 1000);
    QApplication::processEvents();
    EXPECT_EQ(CanvasInView().topLeft(), QPoint(0, 0));

    // Smaller than the room: in its middle.
    window.reset();
    WriteSettings("[Application]\nVersionsUrl=http://127.0.0.1:9/brevona.inf\n"
                  "[Canvas]\nZoom=2\n");
    Open(false);
    window->resize(1600, 1000);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QRect room = Scroll()->viewport()->rect();
    EXPECT_LE((CanvasInView().center() - room.center()).manhattanLength(), 2);
}

TEST_F(WindowLayoutTest, APressAroundThePageGivesTheCanvasTheKeysAndLetsGoOfTheSelection) {
    Open();
    window->resize(1200, 800);
    QApplication::processEvents();
    const QString field = Place("img26", 100, 100);
    window->Document().Select(field);
    Child<QWidget>("xSpin")->setFocus();
    QWidget* room = Scroll()->viewport();
    QTest::mouseClick(room, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(window->Canvas()->hasFocus());
    EXPECT_EQ(SelectedName(), "");
    // The arrows now reach the page: Tab selects, the arrow nudges.
    QTest::keyClick(window->Canvas(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(ThePage().Find(field)->left, 101);
}

// The real question box: after it closes, the keys go where they were before it opened.
TEST_F(WindowLayoutTest, AfterAQuestionBoxTheKeyboardIsBackOnTheCanvas) {
    Open();
    window->activateWindow();
    window->Canvas()->setFocus();
    ASSERT_TRUE(window->Canvas()->hasFocus());
    QtDialogs real;
    bool sawBox = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            sawBox = true;
            box->reject();
        }
    });
    answer.start(10);
    EXPECT_FALSE(real.Ask(window.get(), QStringLiteral("Do you confirm this object deletion?")));
    EXPECT_TRUE(sawBox);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Canvas()->hasFocus(); }));
    sawBox = false;
    EXPECT_EQ(real.AskToSave(window.get(), QStringLiteral("Save?")), Dialogs::SaveAnswer::Cancel);
    EXPECT_TRUE(sawBox);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->Canvas()->hasFocus(); }));
}

TEST_F(WindowLayoutTest, TheGridLiesBeneathTheElements) {
    Open();
    const QString field = Place("img26", 40, 40);
    ThePage().SetReverse(field, true); // a black field
    const Element& element = *ThePage().Find(field);
    window->CanvasArea()->SetZoom(4);
    window->CanvasArea()->SetGridSpacing(10);
    window->CanvasArea()->SetGridShown(true);
    const QImage shown = window->Canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage plain = CanvasPicture(window->Document()).scaled(QSize(244, 324) * 4);
    int gridOnWhite = 0;
    for (int y = 0; y < 320 * 4; ++y) {
        for (int x = 0; x < 240 * 4; ++x) {
            const bool inField = QRect(element.left, element.top, element.width, element.height)
                                     .contains(QPoint(x / 4, y / 4));
            if (inField)
                ASSERT_EQ(shown.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            else if (shown.pixel(x, y) != plain.pixel(x, y))
                ++gridOnWhite;
        }
    }
    EXPECT_GT(gridOnWhite, 1000) << "the grid shows on the white page";
}

TEST_F(WindowLayoutTest, RightClickMenusActOnWhatIsUnderThePointerAndShowTheirKeys) {
    Open();
    const QString a = Place("img26", 10, 10);
    const QString b = Place("img21", 120, 200);
    window->Document().Select(a);

    // On an element: it is selected, and its menu deletes it, not the one selected before.
    ContextClick({125, 205});
    EXPECT_EQ(SelectedName(), b);
    QMenu* element = Menu("elementMenu");
    ASSERT_TRUE(element && element->isVisible());
    QAction* remove = MenuEntry(element, "deleteAction");
    EXPECT_EQ(remove->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(MenuEntry(element, "undoAction")->shortcut(),
              QKeySequence(Qt::ControlModifier | Qt::Key_Z));
    element->hide();
    dialogs->answers = {true};
    remove->trigger();
    EXPECT_EQ(ThePage().Find(b), nullptr);
    EXPECT_NE(ThePage().Find(a), nullptr);

    // On the free page: paste, the history, the grid and the zoom, with their keys.
    window->Document().Select(a);
    ContextClick({200, 300});
    EXPECT_EQ(SelectedName(), a) << "a context click on the free page selects nothing";
    QMenu* canvas = Menu("canvasMenu");
    ASSERT_TRUE(canvas && canvas->isVisible());
    QStringList entries;
    for (QAction* item : canvas->actions())
        if (!item->isSeparator())
            entries << item->text().section(' ', 0, 0) + " " + item->shortcut().toString();
    EXPECT_EQ(entries,
              (QStringList{"Paste Ctrl+V", "Undo Ctrl+Z", "Redo Ctrl+Shift+Z", "Grid Ctrl+G",
                           "Zoom Ctrl++", "Zoom Ctrl+-", "Zoom Ctrl+0", "Fit Ctrl+9", "Keys… F1"}));
    canvas->hide();
    MenuEntry(canvas, "gridAction")->trigger();
    EXPECT_TRUE(window->CanvasArea()->View().gridShown);
    MenuEntry(canvas, "zoomInAction")->trigger();
    EXPECT_EQ(window->CanvasArea()->View().zoom, 2);
    MenuEntry(canvas, "undoAction")->trigger();
    EXPECT_NE(ThePage().Find(b), nullptr) << "the delete undone from the canvas menu";
}

TEST_F(WindowLayoutTest, PastedTextThatHoldsNoElementsSaysSoWithoutABox) {
    Open();
    window->Canvas()->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("a note to self"));
    QTest::keyClick(window->Canvas(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(QToolTip::text(), QString::fromLatin1(kNoElementsToPaste));
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_TRUE(ThePage().IsEmpty());

    // A refusal names the element it refuses.
    Place("img26", 10, 10);
    QTest::keyClick(window->Canvas(), Qt::Key_Tab);
    QTest::keyClick(window->Canvas(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(window->Canvas(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialogs->Texts("refuse"),
              QStringList{"element 1 (AF01, Altimeter 1): Only one component for each type "
                          "allowed per page."});
}

} // namespace
} // namespace zel::test
