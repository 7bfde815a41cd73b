#pragma once

// Creating an element from a palette item with every check of the page rules. The window's
// double-click and drop and the command-line tool all place elements through here.

#include "model/element.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zel {

class Page;

// The two ways of placing differ in where the element lands and in the message that refuses a
// free text label wider than the page.
enum class PlacementPath { DoubleClick, Drop };

struct PlacementRequest {
    QByteArray paletteName; // "img26", "gra031", "txt130"
    PlacementPath path = PlacementPath::DoubleClick;
    // Drop only: where the item's top-left corner lands (drop point minus grab offset), page
    // pixels. A corner off the page is brought onto it (left 0 to 239, top 0 to 319); a graphic
    // field may still reach past the right or bottom edge.
    int left = 0;
    int top = 0;
    // Free text samples only: the text typed by the user, UTF-8.
    QByteArray text;
};

struct PlacementResult {
    enum class Outcome {
        Placed,  // `name` is on the page, on top
        Refused, // `message` says why; the page is unchanged
        Ignored, // nothing to do and nothing to say: empty text, or no palette name
    };
    Outcome outcome = Outcome::Ignored;
    QString name;
    QString message;

    bool Placed() const { return outcome == Outcome::Placed; }
};

// Runs the checks in the program's order (free field number, free label number, one field per
// kind, definition lookup, text length, text width), builds the element and puts it on top. A
// kind or variant with no definition refuses with the lookup's message. `measure` sizes free text
// labels; without one a label measures 0 x 0.
PlacementResult CreateFromPalette(Page& page, const PlacementRequest& request,
                                  const TextMeasure& measure);

} // namespace zel
