// The canvas at every zoom, in the window: the zoom and grid keys and the wheel, kept in the
// settings; gestures and drops land on the same page pixels as at 1x; hard pixels on screen and
// nothing of the overlay in the page; the clipboard and selection keys.

#include "designer/canvas_pane.h"
#include "designer/pictures.h"
#include "editing/canvas_view.h"
#include "editing/selection_outline.h"
#include "model/page_image.h"
#include "model/page_json.h"
#include "render/page_bitmap.h"
#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QWheelEvent>

namespace zel::test {
namespace {

class CanvasZoomTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Open();
        canvas = window->Canvas();
        pane = window->CanvasArea();
        canvas->setFocus();
    }

    QRect Box(const QString& name) {
        const Element* element = ThePage().Find(name);
        return element ? QRect(element->left, element->top, element->width, element->height)
                       : QRect();
    }

    // Mouse events straight to the canvas, at widget pixels, with modifiers.
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = {}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, QPointF(at), QPointF(canvas->mapToGlobal(at)), button, held,
                          modifiers);
        QApplication::sendEvent(canvas, &event);
    }
    // A drag between two page pixels at the current zoom, the pointer inside each pixel.
    void DragPage(QPoint from, QPoint to) {
        const int z = pane->View().zoom;
        const QPoint inside(z / 2, z - 1);
        Mouse(QEvent::MouseMove, from * z + inside, Qt::NoButton);
        Mouse(QEvent::MouseButtonPress, from * z + inside, Qt::LeftButton);
        Mouse(QEvent::MouseMove, (from + to) / 2 * z + inside, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to * z + inside, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to * z + inside, Qt::LeftButton);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(canvas, static_cast<Qt::Key>(key), modifiers);
    }
    QSettings Stored() {
        window->Settings().sync();
        return QSettings(SettingsPath(), QSettings::IniFormat);
    }

    PageCanvas* canvas = nullptr;
    CanvasPane* pane = nullptr;
};

TEST_F(CanvasZoomTest, ZoomKeysStepWithinOneToEightAndTheViewIsKept) {
    auto* zoomLabel = Child<QLabel>("zoomLabel");
    EXPECT_EQ(zoomLabel->text(), "Zoom: 1x");
    Key(Qt::Key_Equal, Qt::ControlModifier);
    Key(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(pane->View().zoom, 3);
    EXPECT_EQ(zoomLabel->text(), "Zoom: 3x");
    EXPECT_EQ(canvas->size(), QSize(244 * 3, 324 * 3));
    for (int i = 0; i < 8; ++i)
        Key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(pane->View().zoom, 8);
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(pane->View().zoom, 7);
    Key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(pane->View().gridShown);
    pane->SetGridSpacing(16);
    // The settings file follows once the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Stored().value("Canvas/GridSpacing") == 16; }));
    EXPECT_EQ(Stored().value("Canvas/Zoom").toInt(), 7);
    EXPECT_TRUE(Stored().value("Canvas/GridShown").toBool());
    EXPECT_EQ(Stored().value("Canvas/GridSpacing").toInt(), 16);

    // The next window opens as this one was left.
    MarkSaved();
    window.reset();
    Open();
    EXPECT_EQ(window->CanvasArea()->View(), (CanvasViewSettings{7, true, 16}));
    EXPECT_EQ(window->Canvas()->size(), QSize(244 * 7, 324 * 7));
    window->Canvas()->setFocus();
    QTest::keyClick(window->Canvas(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(window->CanvasArea()->View().zoom, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Stored().value("Canvas/Zoom") == 1; }));
}

TEST_F(CanvasZoomTest, CtrlWheelZoomsAroundThePointerAndThePlainWheelDoesNot) {
    QWidget* viewport = pane->ScrollArea()->viewport();
    const QPoint pointer(150, 200); // over page pixel (150, 200) at 1x
    const auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(QPointF(pointer), QPointF(viewport->mapToGlobal(pointer)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &event);
    };
    wheel(120, Qt::NoModifier);
    EXPECT_EQ(pane->View().zoom, 1);
    wheel(120, Qt::ControlModifier);
    wheel(120, Qt::ControlModifier);
    wheel(120, Qt::ControlModifier);
    ASSERT_EQ(pane->View().zoom, 4);
    const QPoint scroll(pane->ScrollArea()->horizontalScrollBar()->value(),
                        pane->ScrollArea()->verticalScrollBar()->value());
    EXPECT_EQ(canvas->Mapping().ToPage(scroll + pointer), QPoint(150, 200));
    wheel(-120, Qt::ControlModifier);
    EXPECT_EQ(pane->View().zoom, 3);
}

TEST_F(CanvasZoomTest, GesturesAndDropsAt3xLandWhereTheyLandAt1x) {
    const QString field = Place("img26", 40, 40);
    const QString map = Place("gra150", 10, 150); // 168 x 168
    struct Gesture {
        const char* what;
        QPoint from, to;
        QString name;
    };
    const Gesture gestures[] = {
        {"move", {45, 45}, {77, 61}, field},
        {"move past the left edge, clamped", {45, 45}, {20, 90}, field},
        {"resize at the corner", {10 + 160, 150 + 160}, {10 + 190, 150 + 140}, map},
        {"press 15 in from the corner moves",
         {10 + 168 - 15, 150 + 100},
         {10 + 178, 150 + 90},
         map},
    };
    for (const Gesture& gesture : gestures) {
        QRect at[2];
        for (int i = 0; i < 2; ++i) {
            pane->SetZoom(i == 0 ? 1 : 3);
            DragPage(gesture.from, gesture.to);
            at[i] = Box(gesture.name);
            window->Document().Undo();
        }
        EXPECT_EQ(at[1], at[0]) << gesture.what;
        EXPECT_NE(at[0], gesture.name == field ? QRect(40, 40, at[0].width(), at[0].height())
                                               : QRect(10, 150, 168, 168))
            << gesture.what << ": the gesture did nothing";
    }

    // A drop: the pointer in page pixel (140, 10), grabbing the item at (10, 5), where no line is
    // within a snap's reach even at 1x.
    QPoint dropped[2];
    for (int i = 0; i < 2; ++i) {
        const int z = i == 0 ? 1 : 3;
        pane->SetZoom(z);
        window->Palette()->StartDrag(window->Palette()->Item("img23"), {10, 5});
        ASSERT_TRUE(canvas->DragOver(*window->Palette()->CurrentDrag(), QPoint(140, 10) * z));
        canvas->Drop(*window->Palette()->CurrentDrag(), QPoint(140, 10) * z + QPoint(z - 1, z - 1));
        window->Palette()->EndDrag();
        const Element& last = ThePage().Elements().last();
        dropped[i] = {last.left, last.top};
        window->Document().Undo();
    }
    EXPECT_EQ(dropped[0], QPoint(130, 5));
    EXPECT_EQ(dropped[1], dropped[0]);
}

TEST_F(CanvasZoomTest, ScreenShowsHardPixelsAndTheOverlayNeverReachesThePage) {
    Place("img26", 30, 40);
    Place("gra090", 150, 200);
    ThePage().Add({"AT01", kFreeTextKind, 60, 120, 40, 20, "000020Hi"});
    window->Document().Select("AF01");
    const QByteArray block = EncodePage(ThePage());
    const QImage picture = CanvasPicture(window->Document());
    const QString first = home.Path() + "/one.bmp";
    ASSERT_TRUE(ExportPageBitmap(ThePage(), MarksOf(window->Document().Selected()), first).ok);

    // At 3x every page pixel is a 3 x 3 block of the same colour; the selection's outline lies
    // over the enlarged picture, around the selected field.
    pane->SetZoom(3);
    const QImage shown = canvas->grab().toImage().convertToFormat(picture.format());
    QImage expected =
        picture.scaled(picture.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    {
        QPainter painter(&expected);
        for (const SelectionOutline& outline : SelectionOutlines(
                 ThePage(), window->Document().Selected(), canvas->Mapping(), canvas->size()))
            for (const QRect& piece : OutlinePieces(outline))
                painter.fillRect(piece, QColor::fromRgb(kSelectionOutlineColour));
    }
    EXPECT_EQ(shown, expected);

    // Zoom 8, the grid and a guide of a drag over the canvas (in line with the field's left
    // edge): on screen only.
    pane->SetZoom(8);
    pane->SetGridShown(true);
    window->Palette()->StartDrag(window->Palette()->Item("img23"), {0, 0});
    canvas->DragOver(*window->Palette()->CurrentDrag(), QPoint(30, 100) * 8, {});
    EXPECT_FALSE(canvas->Guides().isEmpty());
    EXPECT_NE(canvas->grab().toImage().convertToFormat(picture.format()),
              picture.scaled(picture.size() * 8, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    EXPECT_EQ(EncodePage(ThePage()), block);
    EXPECT_EQ(CanvasPicture(window->Document()), picture);
    const QString second = home.Path() + "/two.bmp";
    ASSERT_TRUE(ExportPageBitmap(ThePage(), MarksOf(window->Document().Selected()), second).ok);
    QFile a(first), b(second);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    canvas->DragLeft();
    window->Palette()->EndDrag();
    EXPECT_TRUE(canvas->Guides().isEmpty());
}

// The screen keeps the enlarged page between repaints: whatever changed since, it shows the page
// as it is now.
TEST_F(CanvasZoomTest, TheKeptEnlargementFollowsMovesGridAndZoom) {
    const QString field = Place("img26", 30, 40);
    const auto enlarged = [&](int zoom) {
        const QImage picture = CanvasPicture(window->Document());
        return picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    };
    const auto shown = [&] {
        return canvas->grab().toImage().convertToFormat(CanvasPicture(window->Document()).format());
    };
    pane->SetZoom(4);
    EXPECT_EQ(shown(), enlarged(4));
    ThePage().MoveTo(field, 90, 150);
    EXPECT_EQ(shown(), enlarged(4)) << "moved: old place cleared, new place drawn";
    pane->SetGridShown(true);
    EXPECT_NE(shown(), enlarged(4));
    pane->SetGridShown(false);
    EXPECT_EQ(shown(), enlarged(4)) << "no grid left behind";
    window->Document().Select(QString());
    pane->SetZoom(2);
    EXPECT_EQ(shown(), enlarged(2));
}

// Records what the canvas paints.
class PaintSpy : public QObject {
public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

TEST_F(CanvasZoomTest, ADragStepRedrawsTheBoxesItChangedAndNotTheWholeCanvas) {
    const QString field = Place("img26", 40, 40);
    const QRect before = Box(field);
    pane->SetZoom(4);
    pane->ScrollArea()->horizontalScrollBar()->setValue(0);
    pane->ScrollArea()->verticalScrollBar()->setValue(0);
    const QRect visible(QPoint(0, 0), pane->ScrollArea()->viewport()->size());
    PaintSpy spy;
    canvas->installEventFilter(&spy);
    Mouse(QEvent::MouseMove, QPoint(45, 45) * 4, Qt::NoButton);
    Mouse(QEvent::MouseButtonPress, QPoint(45, 45) * 4, Qt::LeftButton);
    // The new zoom and the selection redraw everything in view; that is let by first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.painted.contains(visible); }));
    spy.painted = QRegion();
    Mouse(QEvent::MouseMove, QPoint(60, 50) * 4, Qt::LeftButton, Qt::ControlModifier);
    const QRect after = Box(field);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return spy.painted.contains(canvas->Mapping().ToWidget(before) & visible) &&
               spy.painted.contains(canvas->Mapping().ToWidget(after) & visible);
    }));
    canvas->removeEventFilter(&spy);
    ASSERT_EQ(after.topLeft(), QPoint(55, 45));
    EXPECT_FALSE(spy.painted.contains(QPoint(5, 70) * 4)) << "in view, but untouched";
    Mouse(QEvent::MouseButtonRelease, QPoint(60, 50) * 4, Qt::LeftButton);
}

TEST_F(CanvasZoomTest, ClipboardKeysCopyCutPasteAndDuplicateThroughTheHistory) {
    const QString field = Place("img26", 30, 40);
    const QString label = Place("txt000", 0, 0);
    ThePage().MoveTo(label, 100, 200);
    window->Document().Select(field);
    Key(Qt::Key_C, Qt::ControlModifier);
    const QByteArray copied = QGuiApplication::clipboard()->text().toUtf8();
    Page expected;
    ASSERT_EQ(BuildPageFromJson(copied, expected, FreeTextMeasure()), "");
    ASSERT_EQ(expected.Elements().size(), 1);
    EXPECT_EQ(expected.Elements()[0].kind, ThePage().Find(field)->kind);

    // The same field again is refused as placing refuses it, naming it, and nothing changes.
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialogs->Texts("refuse"),
              QStringList{"element 1 (AF01, Altimeter 1): Only one component for "
                          "each type allowed per page."});
    EXPECT_EQ(ThePage().Elements().size(), 2);

    // Cut, then paste: back where it was, as two steps.
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ThePage().Find(field), nullptr);
    EXPECT_TRUE(dialogs->Texts("ask").isEmpty()) << "a cut asks nothing";
    Key(Qt::Key_V, Qt::ControlModifier);
    const Element& pasted = ThePage().Elements().last();
    EXPECT_EQ(QPoint(pasted.left, pasted.top), QPoint(30, 40));
    EXPECT_EQ(SelectedName(), pasted.name);
    EXPECT_EQ(window->Document().History().undoText(), "Paste");

    // Ctrl+D on the label: a copy 10 pixels lower right, undone in one step.
    window->Document().Select(label);
    Key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(ThePage().Elements().size(), 3);
    EXPECT_EQ(Box(SelectedName()).topLeft(), QPoint(110, 210));
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(ThePage().Elements().size(), 2);

    // Foreign text on the clipboard: nothing happens, nothing is said.
    QGuiApplication::clipboard()->setText("just words");
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ThePage().Elements().size(), 2);
    EXPECT_EQ(dialogs->Texts("refuse").size(), 1);
}

TEST_F(CanvasZoomTest, TabWalksTheStackingOrderAndLeavesFromTheEnds) {
    const QString a = Place("img26", 10, 10);
    const QString b = Place("gra090", 100, 100);
    const QString c = Place("txt000", 50, 250);
    window->Document().Select(QString());
    Key(Qt::Key_Tab);
    EXPECT_EQ(SelectedName(), a);
    Key(Qt::Key_Tab);
    EXPECT_EQ(SelectedName(), b);
    Key(Qt::Key_Tab);
    EXPECT_EQ(SelectedName(), c);
    Key(Qt::Key_Escape);
    EXPECT_EQ(SelectedName(), "");
    // Shift+Tab with nothing selected starts at the top.
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(SelectedName(), c);
    Key(Qt::Key_Tab);
    EXPECT_FALSE(canvas->hasFocus()) << "Tab from the top element leaves the canvas";
    EXPECT_EQ(SelectedName(), c);
    // Coming back with Shift+Tab starts at the top; Shift+Tab from the bottom leaves again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(canvas->hasFocus());
    EXPECT_EQ(SelectedName(), c);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(SelectedName(), a);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(canvas->hasFocus()) << "Shift+Tab from the bottom element leaves the canvas";
    // Coming back with Tab starts at the bottom.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(canvas->hasFocus());
    EXPECT_EQ(SelectedName(), a);
    EXPECT_EQ(window->Document().History().count(), 0);
}

// At a high zoom the view follows the keyboard: the element Tab walks to comes into view, and
// stays in view while the arrows move it.
TEST_F(CanvasZoomTest, TheViewFollowsTheElementTheKeyboardWalksTo) {
    const QString near = Place("img26", 0, 0);
    const QString far = Place("txt000", 150, 290);
    window->Document().Select(QString());
    pane->SetZoom(8);
    QScrollArea* scroll = pane->findChild<QScrollArea*>(QStringLiteral("canvasScroll"));
    ASSERT_NE(scroll, nullptr);
    const auto shown = [&](const QString& name) {
        const QRect viewport(-canvas->pos(), scroll->viewport()->size());
        return viewport.contains(canvas->WidgetBox(Box(name)).topLeft());
    };
    Key(Qt::Key_Tab);
    ASSERT_EQ(SelectedName(), near);
    EXPECT_TRUE(shown(near));
    EXPECT_FALSE(shown(far));
    Key(Qt::Key_Tab);
    ASSERT_EQ(SelectedName(), far);
    EXPECT_TRUE(shown(far));
    for (int i = 0; i < 4; ++i)
        Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(shown(far));
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(shown(near));
}

} // namespace
} // namespace zel::test
