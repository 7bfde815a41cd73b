#pragma once

// Placing a palette item on the page, the same for a double-click on the palette and a drop on
// the canvas: the page rules first, then the text of a free text sample, then the refusal or the
// new element selected.

#include "model/placement.h"

class QWidget;

namespace zel {

class Dialogs;
class PageDocument;

// Returns whether an element was placed.
bool PlaceFromPalette(PageDocument& document, Dialogs& dialogs, QWidget* parent,
                      PlacementRequest request);

} // namespace zel
