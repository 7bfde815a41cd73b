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
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace zel {

class Page;

// The largest page JSON read: far above any real page (a full page is some 30 KiB).
inline constexpr qint64 kMaxPageJsonSize = 1024 * 1024;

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

// One element as PageToJson writes it.
QJsonObject ElementToJson(const Element& element);

// Every element of `page` with all its options spelled out, as indented UTF-8 text ending in a
// newline. Never fails: a value the JSON has no word for (a size code that is neither the kind's
// normal one nor 48 or 72 px, a border or label position above 2, a text colour other than black
// and grey) is written as its number, so the JSON shows the page as it is; building refuses it.
QByteArray PageToJson(const Page& page);

// What BuildPageFromJson would not give back from PageToJson(page): one line for each element
// that building refuses or makes differently ("element 3 (AF03): build refuses it: ..."). Empty
// for every page the designer can make.
QStringList RebuildDifferences(const Page& page, const TextMeasure& measure);

// Builds the page described by `json` into `page`, which must be empty, element by element
// through the same placement and option operations as the designer, so every page rule holds:
// limits, one field per kind, known kinds and variants, text length and drawn width (measured by
// `measure`), no control characters in a text, sizes of the resizable fields, options only where
// the kind's definition lets the property panel change them, and every element where the
// designer can put it (a data field or label wholly on the page; a graphic field with its corner
// on the page, perhaps across the right or bottom edge; a fixed position always). Fields are
// named AF01, AF02, ... and labels AT01, AT02, ... in the order of the JSON. Returns "" on
// success; otherwise a one-line message that names the element ("element 3 (AF03): ...") and
// contains the designer's own message where it has one. After a refusal the page holds the
// elements before the refused one.
QString BuildPageFromJson(const QByteArray& json, Page& page, const TextMeasure& measure);

// BuildPageFromJson of the JSON object `root`, once read from its text.
QString BuildPageFromObject(const QJsonObject& root, Page& page, const TextMeasure& measure);

} // namespace zel
