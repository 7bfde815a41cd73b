// The canvas picture kept between changes: after any run of changes it is the page as RenderPage
// draws it, and only a change of an element's look draws its picture again.

#include "model/catalogue.h"
#include "model/element.h"
#include "model/page.h"
#include "render/field_renderer.h"
#include "render/kept_page_picture.h"
#include "render/page_renderer.h"

#include <QPainter>
#include <QRegion>
#include <functional>
#include <gtest/gtest.h>

namespace zel {
namespace {

// The page over `ground` as the canvas' grid pixels show it: elements over the ground colour.
QImage ExpectedOver(const Page& page, const PageMarks& marks, QRgb ground) {
    QImage expected(kPageWidth, kPageHeight, QImage::Format_RGB32);
    expected.fill(ground);
    QPainter painter(&expected);
    for (const Element& element : page.Elements()) {
        const ElementMark mark = marks.selected.contains(element.name)   ? ElementMark::Selected
                                 : marks.outlined.contains(element.name) ? ElementMark::Outlined
                                                                         : ElementMark::None;
        painter.drawImage(QPoint(element.left, element.top), ElementPicture(element, mark));
    }
    return expected;
}

TEST(KeptPagePicture, FollowsEveryChangeAsRenderPageDrawsItAndRedrawsOnlyChangedLooks) {
    Page page;
    // A data field, the narrow compass over it, a label over both, a map past the right edge.
    ASSERT_TRUE(page.Add({"AF01", 23, 10, 10, 69, 44, "64022"}));
    ASSERT_TRUE(page.Add({"AF02", 3, 42, 40, 160, 25, "1"}));
    const QSize hi = MeasureFreeText(2, "Hi");
    ASSERT_TRUE(page.Add(
        {"AT01", kFreeTextKind, 20, 30, hi.width(), hi.height(), FreeTextAttributes(2, 0, "Hi")}));
    ASSERT_TRUE(page.Add({"AF03", 15, 120, 200, 168, 168, "0"}));
    PageMarks marks;
    constexpr QRgb kGround = 0xFF2080E0;
    KeptPagePicture kept;
    QList<QRect> changed = kept.Follow(page, marks);
    EXPECT_EQ(QRegion(QRect(0, 0, kCanvasWidth, kCanvasHeight)) - QRegion(changed.first()),
              QRegion())
        << "the first picture is laid whole";
    (void)kept.PictureOver(kGround);
    const int drawnAtStart = kept.PicturesDrawn();
    EXPECT_EQ(drawnAtStart, 4);

    struct Step {
        const char* what;
        std::function<void()> change;
        int picturesDrawn;  // element pictures drawn by the change
        QString element;    // whose old and new boxes must be laid again; none: nothing is
        bool alone = false; // told as the change of that one element
    };
    const QList<Step> steps = {
        {"a move", [&] { page.MoveTo("AF01", 30, 60); }, 0, "AF01"},
        {"a move told alone", [&] { page.MoveTo("AF02", 43, 41); }, 0, "AF02", true},
        {"a move off the page", [&] { page.MoveTo("AT01", 230, 310); }, 0, "AT01"},
        {"selected", [&] { marks.selected = {"AF02"}; }, 1, "AF02"},
        {"outlined",
         [&] {
             marks = {{}, {"AF02"}};
         },
         1, "AF02"},
        {"reversed", [&] { page.SetReverse("AF01", true); }, 1, "AF01", true},
        {"resized", [&] { page.Resize("AF03", 100, 90); }, 1, "AF03"},
        {"sent to back", [&] { page.SendToBack("AF02"); }, 0, "AF02"},
        {"removed", [&] { page.Remove("AF01"); }, 0, "AF01"},
        {"added",
         [&] {
             page.Add({"AF04", 26, 0, 250, 73, 45, "74022"});
         },
         1, "AF04"},
        {"nothing", [] {}, 0, ""},
    };
    const QRect canvas(0, 0, kCanvasWidth, kCanvasHeight);
    const auto boxOf = [&](const QString& name) {
        const Element* element = page.Find(name);
        return element ? element->Box() & canvas : QRect();
    };
    for (const Step& step : steps) {
        const int drawn = kept.PicturesDrawn();
        const QRect before = boxOf(step.element);
        step.change();
        changed = step.alone ? kept.FollowElement(*page.Find(step.element), ElementMark::None)
                             : kept.Follow(page, marks);
        EXPECT_EQ(kept.Picture(), RenderPage(page, marks)) << step.what;
        EXPECT_EQ(kept.PictureOver(kGround), ExpectedOver(page, marks, kGround)) << step.what;
        EXPECT_EQ(kept.PicturesDrawn() - drawn, step.picturesDrawn) << step.what;
        QRegion laid;
        for (const QRect& rect : changed)
            laid += rect;
        EXPECT_TRUE((QRegion(before) + boxOf(step.element) - laid).isEmpty()) << step.what;
        EXPECT_EQ(step.element.isEmpty(), changed.isEmpty()) << step.what;
    }
}

} // namespace
} // namespace zel
