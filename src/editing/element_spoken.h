#pragma once

// What assistive technology says of a page element: the canvas shows pictures only, so a screen
// reader needs words for each element.

#include "model/element.h"

#include <QString>

namespace zel {

// The element's caption as the palette names its kind ("Altitude 1", "Compass"); a free text
// label's own text in quotes.
QString SpokenName(const Element& element);

// Its class, name, position and size: "Data field AF01 at 10, 20, 69 by 40".
QString SpokenDescription(const Element& element);

} // namespace zel
