#include "editing/paste_plan.h"

#include "model/catalogue.h"
#include "model/page.h"
#include "model/placement.h"

#include <QPoint>
#include <algorithm>

namespace zel {

namespace {

bool IsTwin(const Element& a, const Element& b) {
    return a.kind == b.kind && a.attributes == b.attributes && a.width == b.width &&
           a.height == b.height && a.left == b.left && a.top == b.top;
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
    // The page as it will be, each planned element on it, for the rule of adding the next one.
    Page growing;
    growing.SetElements(page);
    for (const Element& source : pasted) {
        const AddVerdict verdict = CanAdd(growing, ClassOf(source), source.kind);
        if (!verdict.Allowed()) {
            plan.refusal = verdict.refusal;
            plan.refusedElement = static_cast<int>(plan.elements.size()) + 1;
            plan.elements.clear();
            return plan;
        }
        Element element = source;
        element.name = verdict.name;
        while (PlaceTaken(element, page)) {
            const QPoint before(element.left, element.top);
            StepLowerRight(element);
            if (QPoint(element.left, element.top) == before) {
                break;
            }
        }
        growing.Add(element);
        plan.elements.append(element);
    }
    return plan;
}

} // namespace zel
