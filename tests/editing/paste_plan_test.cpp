/*
 * Checks PlanPaste, which takes the elements on a page and those to paste, and returns either the
 * elements with their new names and places or a refusal text and no elements. Label and DataField
 * build the input; Places and Names reduce a plan to lists, in plan order, that one expectation
 * can compare. The tests go from placing a single label to the page edges, then to numbering a
 * larger paste and to pastes that are refused.
 */
#include "editing/paste_plan.h"
#include "model/messages.h"

#include <QPoint>
#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

// Googletest finds this through argument-dependent lookup, so it has to stand beside QString,
// outside zel; a failed comparison then prints the quoted text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace zel {
namespace {

// The page edge expectations depend on the fixed 20 x 15 size. The text goes into the attributes,
// so labels with different text differ there.
Element Label(const QByteArray& text, int left, int top, int number = 1) {
    Element label;
    label.name = LabelName(number);
    label.kind = kFreeTextKind;
    label.attributes = FreeTextAttributes(0, 0, text);
    label.left = left;
    label.top = top;
    label.width = 20;
    label.height = 15;
    return label;
}

Element DataField(int kind, int left, int top, int number = 1) {
    Element field;
    field.name = FieldName(number);
    field.kind = kind;
    field.attributes = "64022";
    field.left = left;
    field.top = top;
    field.width = 69;
    field.height = 44;
    return field;
}

QList<QPoint> Places(const PastePlan& plan) {
    QList<QPoint> places;
    for (const Element& element : plan.elements) {
        places.append(QPoint(element.left, element.top));
    }
    return places;
}

QStringList Names(const PastePlan& plan) {
    QStringList names;
    for (const Element& element : plan.elements) {
        names.append(element.name);
    }
    return names;
}

TEST(PastePlanTest, ElementsKeepTheirPlaceUnlessTheSameElementStandsThere) {
    struct Case {
        const char* what;
        QList<Element> page;
        QPoint expected;
    };
    // Only an equal element at exactly the same place pushes the pasted one, 10 right and 10 down,
    // and the new place is checked again: 10,10 and 20,20 are taken, so it lands on 30,30. The
    // twin at 20,20 has number 2, so the name plays no part in being the same.
    const Case cases[] = {
        {"empty page", {}, QPoint(10, 10)},
        {"another text at that place", {Label("Ho", 10, 10)}, QPoint(10, 10)},
        {"the same label moved by a pixel", {Label("Hi", 11, 10)}, QPoint(10, 10)},
        {"the same label there", {Label("Hi", 10, 10)}, QPoint(20, 20)},
        {"and at the next place too",
         {Label("Hi", 10, 10, 1), Label("Hi", 20, 20, 2)},
         QPoint(30, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PastePlan plan = PlanPaste(c.page, {Label("Hi", 10, 10)});
        EXPECT_EQ(plan.refusal, "");
        EXPECT_EQ(Places(plan), QList<QPoint>{c.expected});
    }
}

TEST(PastePlanTest, LowerRightStepsHoldAtThePageEdges) {
    // 20 x 15 label: the right edge stops at 240 (left 220), the bottom at 320 (top 305).
    EXPECT_EQ(Places(PlanPaste({Label("Hi", 215, 300)}, {Label("Hi", 215, 300)})),
              QList<QPoint>{QPoint(220, 305)});
    // Each axis stops on its own: left makes the full step from 100 to 110, while top would reach
    // 310 and is held at 305.
    EXPECT_EQ(Places(PlanPaste({Label("Hi", 100, 300)}, {Label("Hi", 100, 300)})),
              QList<QPoint>{QPoint(110, 305)});
    // Nowhere further to go: it lands on its twin rather than leaving the page.
    EXPECT_EQ(Places(PlanPaste({Label("Hi", 215, 300, 1), Label("Hi", 220, 305, 2)},
                               {Label("Hi", 215, 300)})),
              QList<QPoint>{QPoint(220, 305)});
}

TEST(PastePlanTest, PastedElementsTakeTheNextFreeNumbersAndComeUnmarked) {
    const QList<Element> page{DataField(26, 0, 0, 1), DataField(27, 0, 50, 3),
                              Label("A", 0, 100, 2)};
    // A whole page dump: its elements do not push each other, even two identical labels.
    const QList<Element> dump{DataField(30, 5, 5, 1), Label("B", 50, 50, 1),
                              DataField(31, 5, 60, 2), Label("B", 50, 50, 2)};
    // Fields and labels are numbered separately, lowest gap first. The page holds AF01, AF03 and
    // AT02, so the fields become AF02 and AF04, the labels AT01 and AT03.
    const PastePlan plan = PlanPaste(page, dump);
    EXPECT_EQ(plan.refusal, "");
    EXPECT_EQ(Names(plan), (QStringList{"AF02", "AT01", "AF04", "AT03"}));
    EXPECT_EQ(Places(plan),
              (QList<QPoint>{QPoint(5, 5), QPoint(50, 50), QPoint(5, 60), QPoint(50, 50)}));
    EXPECT_EQ(plan.elements[0].kind, 30);
    EXPECT_EQ(plan.elements[0].attributes, "64022");
    EXPECT_EQ(plan.elements[1].attributes, FreeTextAttributes(0, 0, "B"));
}

TEST(PastePlanTest, RefusesTheWholePasteWithThePlacingMessages) {
    QList<Element> nineteenLabels;
    for (int number = 1; number <= 19; ++number) {
        nineteenLabels.append(Label("L", 0, 10 * number, number));
    }
    QList<Element> twentyLabels = nineteenLabels;
    twentyLabels.append(Label("L", 0, 0, 20));

    struct Case {
        const char* what;
        QList<Element> page;
        QList<Element> pasted;
        const char* message;
    };
    // One refused element empties the whole plan: beside nineteen labels X would still fit as the
    // twentieth, but Y would not, so neither is pasted.
    const Case cases[] = {
        {"a field of that kind is on the page",
         {DataField(26, 0, 0)},
         {DataField(26, 100, 100)},
         kOnePerKindMessage},
        {"the second of three is refused, so nothing is pasted",
         {DataField(27, 0, 0)},
         {DataField(26, 0, 0), DataField(27, 0, 60), Label("X", 0, 0)},
         kOnePerKindMessage},
        {"the twenty-first label",
         nineteenLabels,
         {Label("X", 0, 0, 1), Label("Y", 0, 0, 2)},
         kMaxLabelsMessage},
        {"twenty labels take no field either",
         twentyLabels,
         {DataField(26, 0, 0)},
         kMaxLabelsMessage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PastePlan plan = PlanPaste(c.page, c.pasted);
        EXPECT_EQ(plan.refusal, QString::fromUtf8(c.message));
        EXPECT_TRUE(plan.elements.isEmpty());
    }
}

} // namespace
} // namespace zel
