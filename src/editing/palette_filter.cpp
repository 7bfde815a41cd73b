/*
 * Compares typed text with one caption per palette item and lets a choice be stepped through the
 * items found. PaletteMatches returns indices into kPaletteItems, which is what GroupOfPaletteItem
 * takes, while StepPaletteChoice works on positions in the list of matches, so the two kinds of
 * number must not be mixed.
 */
#include "editing/palette_filter.h"

#include <algorithm>

namespace zel {

QString PaletteSearchCaption(const PaletteItem& item) {
    if (item.itemClass != PaletteClass::FreeText) {
        return CaptionText(item.caption);
    }
    // What is shown is what the search finds, in the window's language.
    static const char* const kSizes[] = {QT_TRANSLATE_NOOP("zel::Catalogue", "small"),
                                         QT_TRANSLATE_NOOP("zel::Catalogue", "medium"),
                                         QT_TRANSLATE_NOOP("zel::Catalogue", "large")};
    // A text size outside 0 to 2 has no entry in kSizes, so it leaves the size's place in the
    // caption empty.
    const char* size = item.textSize >= 0 && item.textSize < 3 ? kSizes[item.textSize] : "";
    return CaptionText(QT_TRANSLATE_NOOP("zel::Catalogue", "Free text, %1, %2"))
        .arg(size[0] != '\0' ? CaptionText(size) : QString(),
             CaptionText(item.textColour == 0 ? QT_TRANSLATE_NOOP("zel::Catalogue", "black")
                                              : QT_TRANSLATE_NOOP("zel::Catalogue", "grey")));
}

const PaletteGroup& GroupOfPaletteItem(int index) {
    for (const PaletteGroup& group : kPaletteGroups) {
        // Only the upper end is tested, so the groups must stand in ascending order: with groups
        // 0-4 and 5-9, index 5 fails 5 < 5 and passes 5 < 10.
        if (index < group.firstItem + group.itemCount) {
            return group;
        }
    }
    return kPaletteGroups[std::size(kPaletteGroups) - 1];
}

QList<int> PaletteMatches(QStringView typed) {
    const QStringView wanted = typed.trimmed();
    QList<int> matches;
    for (int i = 0; i < static_cast<int>(std::size(kPaletteItems)); ++i) {
        if (PaletteSearchCaption(kPaletteItems[i]).contains(wanted, Qt::CaseInsensitive)) {
            matches.append(i);
        }
    }
    return matches;
}

int StepPaletteChoice(int current, int count, int step) {
    if (count <= 0) {
        return -1;
    }
    if (current < 0 || current >= count) {
        return step < 0 ? count - 1 : 0;
    }
    return std::clamp(current + step, 0, count - 1);
}

} // namespace zel
