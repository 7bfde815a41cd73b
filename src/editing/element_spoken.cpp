/*
 * Turns a page element into translated words, with the element's class deciding both the name and
 * the description. Captions come from the catalogue, and the element's own name stands in when the
 * catalogue has no entry.
 */
#include "editing/element_spoken.h"

#include "model/catalogue.h"

#include <QCoreApplication>

namespace zel {

namespace {

QString Tr(const char* text) {
    // The context must match the one in the QT_TRANSLATE_NOOP marks below, or the class words
    // would find no translation.
    return QCoreApplication::translate("zel::ElementSpoken", text);
}

} // namespace

QString SpokenName(const Element& element) {
    switch (ClassOf(element)) {
    case ElementClass::FreeText:
        // The instrument's text is one byte a character.
        return QLatin1Char('"') + QString::fromLatin1(TextOf(element)) + QLatin1Char('"');
    case ElementClass::GraphicField:
        if (const GraphicFieldDefinition* definition = GraphicDefinitionOf(element))
            return QString::fromLatin1(definition->caption);
        break;
    case ElementClass::DataField:
        if (const DataFieldLegends* legends = FindDataFieldLegends(element.kind))
            return QString::fromLatin1(legends->caption);
        break;
    }
    return element.name;
}

QString SpokenDescription(const Element& element) {
    const char* kinds[] = {QT_TRANSLATE_NOOP("zel::ElementSpoken", "Data field"),
                           QT_TRANSLATE_NOOP("zel::ElementSpoken", "Graphic field"),
                           QT_TRANSLATE_NOOP("zel::ElementSpoken", "Free text")};
    const ElementClass elementClass = ClassOf(element);
    // The index follows the order of `kinds`; reordering one without the other would announce the
    // wrong class.
    const int index = elementClass == ElementClass::DataField      ? 0
                      : elementClass == ElementClass::GraphicField ? 1
                                                                   : 2;
    // Each later arg() fills the lowest numbered place left, so the numbers must stay in the order
    // left, top, width, height.
    return Tr("%1 %2 at %3, %4, %5 by %6")
        .arg(Tr(kinds[index]), element.name)
        .arg(element.left)
        .arg(element.top)
        .arg(element.width)
        .arg(element.height);
}

} // namespace zel
