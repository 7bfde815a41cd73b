#pragma once

// The page rule for adding an element, and creating an element from a palette item with every
// check of that rule. The window's double-click, drop, paste and duplicate, and the command-line
// tool's page JSON, all add elements under this rule.

#include "model/element.h"
#include "model/palette_id.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace zel {

class Page;

// Whether one more element may go on a page, and the name it gets there.
struct AddVerdict {
    QString name;    // "AF07" or "AT03" when allowed
    QString refusal; // "" when allowed, else the placing message that refuses it
    bool Allowed() const { return refusal.isEmpty(); }
};

// The page rule for adding an element of `elementClass` (a field of `kind`) to `page`, checked in
// the program's order: a free field number ("You have reach the maximum components per page
// allowed."), a free label number ("... maximum free text labels per page allowed."), both for
// every class (a page with 20 labels takes no field either), then for a field a kind no element
// of the page has ("Only one component for each type allowed per page.").
AddVerdict CanAdd(const Page& page, ElementClass elementClass, int kind);

// The two ways of placing differ in where the element lands and in the message that refuses a
// free text label wider than the page.
enum class PlacementPath { DoubleClick, Drop };

struct PlacementRequest {
    PaletteId paletteName;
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

// The rule for a free text label's text, for placing and for changing a placed label: at most 20
// bytes ("The free text label length can be maximum 20 char."), then at most 240 pixels wide at
// `textSize` (the message of `path`). Returns the refusal, "" when the text may stand; `size`
// gets what the text measures (0 x 0 without `measure`).
QString FreeTextRefusal(const QByteArray& text, int textSize, const TextMeasure& measure,
                        PlacementPath path, QSize* size);

// Runs the checks in the program's order (CanAdd, definition lookup, text length, text width),
// builds the element and puts it on top. A kind or variant with no definition refuses with the
// lookup's message. `measure` sizes free text labels; without one a label measures 0 x 0.
PlacementResult CreateFromPalette(Page& page, const PlacementRequest& request,
                                  const TextMeasure& measure);

} // namespace zel
