#include "editing/clipboard_edits.h"

#include "editing/page_document.h"
#include "editing/paste_plan.h"
#include "model/page.h"
#include "model/page_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zel {

namespace {

// Adds the planned elements as one step and selects the last one.
void AddPlanned(PageDocument& document, const PastePlan& plan, const QString& stepName) {
    document.Edit(stepName, [&plan](Page& page) {
        bool added = false;
        for (const Element& element : plan.elements) {
            added = page.Add(element) || added;
        }
        return added;
    });
    if (!plan.elements.isEmpty()) {
        document.Select(plan.elements.last().name);
    }
}

} // namespace

QByteArray SelectedElementJson(const PageDocument& document) {
    const Element* selected = document.Selected().CurrentElement();
    if (!selected) {
        return {};
    }
    Page one;
    one.Add(*selected);
    one.KeepInside(selected->name);
    return PageToJson(one);
}

PasteOutcome PasteElementJson(PageDocument& document, const QByteArray& text,
                              const TextMeasure& measure, const QString& stepName) {
    if (text.size() > kMaxPageJsonSize) {
        return {};
    }
    // Any other text on the clipboard (a sentence, a file name) is simply not ours to paste.
    const QJsonDocument json = QJsonDocument::fromJson(text);
    if (!json.isObject() || !json.object().value(QLatin1String(json_key::kElements)).isArray()) {
        return {};
    }
    Page scratch;
    const QString message = BuildPageFromJson(text, scratch, measure);
    if (!message.isEmpty()) {
        return {PasteOutcome::Result::Refused, message};
    }
    const PastePlan plan = PlanPaste(document.CurrentPage().Elements(), scratch.Elements());
    if (!plan.refusal.isEmpty()) {
        return {PasteOutcome::Result::Refused, plan.refusal};
    }
    AddPlanned(document, plan, stepName);
    return {PasteOutcome::Result::Pasted, {}};
}

QString DuplicateSelectedLabel(PageDocument& document, const QString& stepName) {
    const Element* selected = document.Selected().CurrentElement();
    if (!selected || ClassOf(*selected) != ElementClass::FreeText) {
        return {};
    }
    const PastePlan plan = PlanPaste(document.CurrentPage().Elements(), {*selected});
    if (!plan.refusal.isEmpty()) {
        return plan.refusal;
    }
    AddPlanned(document, plan, stepName);
    return {};
}

} // namespace zel
