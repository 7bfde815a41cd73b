#pragma once

// Whole pictures of page elements and palette items, as the designer shows them.

#include "model/element.h"

#include <QImage>
#include <QStringView>

namespace zel {

// The picture of an element: a data field drawn from its attribute digits with its frame
// (red when selected); a graphic field as its palette picture, or as the placeholder box of its
// width and height for the map and the thermal assistant; a free text label drawn from its
// text, transparent where it is white. Graphic fields and free text labels that are outlined
// (or selected) carry the dotted outline mark, grey when outlined, red when selected.
// withMarks false draws the element as the instrument shows it: no selection, no outline and
// no dotted outline of a data field without border.
// A graphic kind with no definition or no picture draws as an uncaptioned placeholder of the
// element's size; missing data field digits count as 6, 4, 0, 0, 0.
// The designer's mark on an element: outlined is an element that was selected once.
enum class ElementMark { None, Outlined, Selected };
QImage ElementPicture(const Element& element, ElementMark mark, bool withMarks = true);

// The picture of a palette item ("img26", "gra031", "txt130"): a data field at its kind's
// default look, a graphic field's picture, or the sample text "Abcd" of a free text sample at
// its label height, black or silver on white. A null image for a name that is no palette item.
QImage PalettePicture(QStringView paletteName);

} // namespace zel
