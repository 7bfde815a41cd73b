#include "editing/clipboard_edits.h"

#include "base/shown_input.h"
#include "editing/page_document.h"
#include "editing/paste_plan.h"
#include "model/page.h"
#include "model/page_json.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zel {

namespace {

// The element at `index` (from 1) of the pasted text as the text names it: its place there and
// its name and caption there ("element 2 (AF05, Ground speed)"), not the name the paste would
// have given it, so that it cannot be taken for an element of the page.
QString PastedElementReference(const QJsonDocument& json, int index) {
    const QJsonObject element =
        json.object().value(QLatin1String(json_key::kElements)).toArray().at(index - 1).toObject();
    QStringList names;
    for (const char* key : {json_key::kName, json_key::kCaption}) {
        const QString text = element.value(QLatin1String(key)).toString();
        if (!text.isEmpty()) {
            names.append(ShownInput(text));
        }
    }
    const QString reference =
        QCoreApplication::translate("ClipboardEdits", "element %1").arg(index);
    return names.isEmpty()
               ? reference
               : reference + QStringLiteral(" (%1)").arg(names.join(QLatin1String(", ")));
}

} // namespace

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
        return {PasteOutcome::Result::Refused, PastedElementReference(json, plan.refusedElement) +
                                                   QStringLiteral(": ") + plan.refusal};
    }
    document.AddElements(stepName, plan.elements);
    return {PasteOutcome::Result::Pasted, {}};
}

namespace {

// The selected elements when every one is a free text label; empty otherwise.
QList<Element> SelectedLabelsOnly(const PageDocument& document) {
    QList<Element> labels;
    for (const QString& name : document.Selected().Names()) {
        const Element* element = document.CurrentPage().Find(name);
        if (!element || ClassOf(*element) != ElementClass::FreeText) {
            return {};
        }
        labels.append(*element);
    }
    return labels;
}

} // namespace

QString DuplicateRefusal(const PageDocument& document) {
    if (document.Selected().IsEmpty()) {
        return QCoreApplication::translate("ClipboardEdits",
                                           "Select the free text labels to duplicate.");
    }
    const QList<Element> labels = SelectedLabelsOnly(document);
    if (labels.isEmpty()) {
        return QCoreApplication::translate(
            "ClipboardEdits",
            "Only free text labels can be duplicated: each field kind stands once on a page.");
    }
    return PlanPaste(document.CurrentPage().Elements(), labels).refusal;
}

QString DuplicateSelected(PageDocument& document, const QString& stepName) {
    const QString refusal = DuplicateRefusal(document);
    if (!refusal.isEmpty()) {
        return refusal;
    }
    const PastePlan plan =
        PlanPaste(document.CurrentPage().Elements(), SelectedLabelsOnly(document));
    document.AddElements(stepName, plan.elements);
    return {};
}

} // namespace zel
