#include "editing/clipboard_edits.h"

#include "editing/page_document.h"
#include "editing/paste_plan.h"
#include "model/page.h"
#include "model/page_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zel {

QByteArray SelectedElementJson(const PageDocument& document) {
    const QStringList names = document.Selected().Names();
    if (names.isEmpty()) {
        return {};
    }
    Page copied;
    for (const QString& name : names) {
        if (const Element* element = document.CurrentPage().Find(name)) {
            copied.Add(*element);
            copied.KeepInside(name);
        }
    }
    return PageToJson(copied);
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
        // Named as zelpage names an element it refuses: its place in the text and its name there.
        const Element& refused = scratch.Elements().at(plan.refusedElement - 1);
        return {PasteOutcome::Result::Refused, QStringLiteral("element %1 (%2): %3")
                                                   .arg(plan.refusedElement)
                                                   .arg(refused.name, plan.refusal)};
    }
    document.AddElements(stepName, plan.elements);
    return {PasteOutcome::Result::Pasted, {}};
}

QString DuplicateSelectedLabel(PageDocument& document, const QString& stepName) {
    QList<Element> labels;
    for (const QString& name : document.Selected().Names()) {
        const Element* element = document.CurrentPage().Find(name);
        if (element && ClassOf(*element) == ElementClass::FreeText) {
            labels.append(*element);
        }
    }
    if (labels.isEmpty()) {
        return {};
    }
    const PastePlan plan = PlanPaste(document.CurrentPage().Elements(), labels);
    if (!plan.refusal.isEmpty()) {
        return plan.refusal;
    }
    document.AddElements(stepName, plan.elements);
    return {};
}

} // namespace zel
