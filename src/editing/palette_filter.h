#pragma once

// The palette's search: which of the 73 palette items a typed text finds, and the caption each
// item is found by.

#include "model/catalogue.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace zel {

// The caption an item is searched and listed by: its caption under the picture, or for a free
// text sample (which shows none) "Free text" with its size and colour ("Free text, small, grey").
QString PaletteSearchCaption(const PaletteItem& item);

// The group that holds the item at `index` of kPaletteItems.
const PaletteGroup& GroupOfPaletteItem(int index);

// Indices into kPaletteItems, in palette order, of the items whose search caption holds the
// typed text anywhere, in any case. Spaces around the text do not count; an empty text finds every
// item.
QList<int> PaletteMatches(QStringView typed);

// The next match to choose after `current` (a position in a list of `count` matches) for one step
// down (+1) or up (-1): it stops at the first and the last; with nothing chosen yet (-1) a step
// down chooses the first match and a step up the last. -1 when there are no matches.
int StepPaletteChoice(int current, int count, int step);

} // namespace zel
