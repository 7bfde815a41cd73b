/*
 * Searches the header's constant tables from front to back and translates their captions. The data
 * and graphic lookups return an index and can report a miss through a callback; the legend and
 * palette lookups return a pointer into a static table, or null without a message.
 */
#include "model/catalogue.h"

#include <QCoreApplication>

namespace zel {

// The context must match the one in the tables' QT_TRANSLATE_NOOP marks, or the English caption
// comes back untranslated.
QString CaptionText(const char* caption) {
    return QCoreApplication::translate("zel::Catalogue", caption);
}

std::span<const PaletteItem> ItemsOf(const PaletteGroup& group) {
    // subspan does not check its range: a palette item added to one group also shifts firstItem of
    // every later group. The last group ends at 60 + 13 = 73, the table size.
    return std::span<const PaletteItem>(kPaletteItems).subspan(group.firstItem, group.itemCount);
}

bool IsGraphicKind(int kind) {
    // The gap at 8 matters, since kDataFields defines that kind.
    return (kind >= 0 && kind <= 7) || (kind >= 9 && kind <= 15) || kind == 18 || kind == 60;
}

std::optional<int> FindDataDefinition(int kind, const Report& report) {
    for (int i = 0; i < int(std::size(kDataFields)); ++i) {
        if (kDataFields[i].kind == kind) {
            return i;
        }
    }
    if (report) {
        report(QCoreApplication::translate("zel::Messages",
                                           "Definition: %1 not found in definition unit.")
                   .arg(kind));
    }
    return std::nullopt;
}

std::optional<int> FindGraphicDefinition(int kind, QByteArrayView variantText,
                                         const Report& report) {
    // The variant is compared as the text an element stores, so "01" or "" never match.
    if (variantText.size() == 1) {
        for (int i = 0; i < int(std::size(kGraphicFields)); ++i) {
            const GraphicFieldDefinition& definition = kGraphicFields[i];
            if (definition.kind == kind && variantText[0] == char('0' + definition.variant)) {
                return i;
            }
        }
    }
    if (report) {
        report(QCoreApplication::translate(
                   "zel::Messages", "Definition: %1 option: %2 not found in definition unit.")
                   .arg(kind)
                   .arg(QString::fromUtf8(variantText)));
    }
    return std::nullopt;
}

const DataFieldLegends* FindDataFieldLegends(int kind) {
    for (const DataFieldLegends& text : kDataFieldLegends) {
        if (text.kind == kind) {
            return &text;
        }
    }
    return nullptr;
}

const PaletteItem* FindPaletteItem(QByteArrayView paletteName) {
    for (const PaletteItem& item : kPaletteItems) {
        if (paletteName == QByteArrayView(item.name)) {
            return &item;
        }
    }
    return nullptr;
}

int DefaultSizeCode(int kind) {
    // No report is passed, so a miss is silent: graphic kind 60 gives 6.
    const std::optional<int> index = FindDataDefinition(kind);
    return index ? kDataFields[*index].sizeCode : 6;
}

} // namespace zel
