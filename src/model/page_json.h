#pragma once

// A page as JSON text, so that a layout can be read, reviewed in a diff, kept in version control
// or written by a script:
//
//   {"elements": [ELEMENT, ...]}   in stacking order, bottom first
//
// A data field has "kind", "left", "top" and optionally "size" ("normal" | "48px" | "72px"),
// "reverse" (true | false), "border" ("none" | "squared" | "rounded") and "label" ("none" |
// "left" | "top"). A graphic field has "kind", "left", "top", optionally "variant" (0 or 1), and
// for the map and the thermal assistant "width" and "height". A free text label has "text",
// "left", "top" and optionally "textSize" (0 | 1 | 2) and "colour" ("black" | "grey").
// "name", "caption", "width", "height" (except for the two resizable fields) and "attributes"
// are written for every element by PageToJson and ignored when building.

#include "model/element.h"

#include <QByteArray>
#include <QString>

namespace zel {

class Page;

// Element keys of the page JSON.
namespace json_key {
inline constexpr char kElements[] = "elements";
inline constexpr char kName[] = "name";
inline constexpr char kCaption[] = "caption";
inline constexpr char kKind[] = "kind";
inline constexpr char kLeft[] = "left";
inline constexpr char kTop[] = "top";
inline constexpr char kWidth[] = "width";
inline constexpr char kHeight[] = "height";
inline constexpr char kAttributes[] = "attributes";
inline constexpr char kSize[] = "size";
inline constexpr char kReverse[] = "reverse";
inline constexpr char kBorder[] = "border";
inline constexpr char kLabel[] = "label";
inline constexpr char kVariant[] = "variant";
inline constexpr char kText[] = "text";
inline constexpr char kTextSize[] = "textSize";
inline constexpr char kColour[] = "colour";
} // namespace json_key

// Writes every element of `page` with all its options spelled out into `json` (indented UTF-8
// text, ending in a newline). Returns "" on success. Returns a message naming the element, and
// leaves `json` empty, when an element holds a value the JSON has no word for (a size code that
// is neither the kind's normal one nor 48 or 72 px, a digit count other than the kind's, a text
// that is no UTF-8, and the like), since building the JSON would then give a different page.
QString PageToJson(const Page& page, QByteArray& json);

// Builds the page described by `json` into `page`, which must be empty, element by element
// through the same placement and option operations as the designer, so every page rule holds:
// limits, one field per kind, known kinds and variants, text length and drawn width (measured by
// `measure`), sizes of the resizable fields, and every element wholly on the page. Fields are
// named AF01, AF02, ... and labels AT01, AT02, ... in the order of the JSON. Returns "" on
// success; otherwise a one-line message that names the element ("element 3 (AF03): ...") and
// contains the designer's own message where it has one. After a refusal the page holds the
// elements before the refused one.
QString BuildPageFromJson(const QByteArray& json, Page& page, const TextMeasure& measure);

} // namespace zel
