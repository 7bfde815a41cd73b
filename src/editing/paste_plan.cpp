#include "editing/paste_plan.h"

#include "model/catalogue.h"
#include "model/messages.h"
#include "model/page.h"

#include <QPoint>
#include <algorithm>

namespace zel {

namespace {

bool IsTwin(const Element& a, const Element& b) {
    return a.kind == b.kind && a.attributes == b.attributes && a.width == b.width &&
           a.height == b.height && a.left == b.left && a.top == b.top;
}

bool NameInUse(const QString& name, const QList<Element>& page, const QList<Element>& planned) {
    auto named = [&name](const Element& element) { return element.name == name; };
    return std::any_of(page.begin(), page.end(), named) ||
           std::any_of(planned.begin(), planned.end(), named);
}

// Lowest number whose name neither the page nor the plan uses; 0 when all are used.
int LowestFreeNumber(QString (*nameOf)(int), int most, const QList<Element>& page,
                     const QList<Element>& planned) {
    for (int number = 1; number <= most; ++number) {
        if (!NameInUse(nameOf(number), page, planned)) {
            return number;
        }
    }
    return 0;
}

bool KindInUse(int kind, const QList<Element>& elements) {
    return std::any_of(elements.begin(), elements.end(), [kind](const Element& element) {
        return ClassOf(element) != ElementClass::FreeText && element.kind == kind;
    });
}

bool PlaceTaken(const Element& element, const QList<Element>& page) {
    return std::any_of(page.begin(), page.end(),
                       [&element](const Element& other) { return IsTwin(element, other); });
}

// The next place lower right along the free axes, held at the right and bottom page edges (an
// element already past an edge is not pulled back).
void StepLowerRight(Element& element) {
    const FixedAxes fixed = FixedAxesOf(element);
    if (fixed.left == kFreePosition) {
        element.left =
            std::max(element.left, std::min(element.left + kPasteStep, kPageWidth - element.width));
    }
    if (fixed.top == kFreePosition) {
        element.top =
            std::max(element.top, std::min(element.top + kPasteStep, kPageHeight - element.height));
    }
}

} // namespace

PastePlan PlanPaste(const QList<Element>& page, const QList<Element>& pasted) {
    PastePlan plan;
    QList<Element> planned;
    for (const Element& source : pasted) {
        const int fieldNumber = LowestFreeNumber(FieldName, Page::kMaxFields, page, planned);
        const int labelNumber = LowestFreeNumber(LabelName, Page::kMaxLabels, page, planned);
        // As when placing: a page with 20 labels takes no field either.
        if (fieldNumber == 0) {
            plan.refusal = QString::fromUtf8(kMaxComponentsMessage);
            return plan;
        }
        if (labelNumber == 0) {
            plan.refusal = QString::fromUtf8(kMaxLabelsMessage);
            return plan;
        }
        const bool label = ClassOf(source) == ElementClass::FreeText;
        if (!label && (KindInUse(source.kind, page) || KindInUse(source.kind, planned))) {
            plan.refusal = QString::fromUtf8(kOnePerKindMessage);
            return plan;
        }

        Element element = source;
        element.name = label ? LabelName(labelNumber) : FieldName(fieldNumber);
        while (PlaceTaken(element, page)) {
            const QPoint before(element.left, element.top);
            StepLowerRight(element);
            if (QPoint(element.left, element.top) == before) {
                break;
            }
        }
        planned.append(element);
    }
    plan.elements = planned;
    return plan;
}

} // namespace zel
