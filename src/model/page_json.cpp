/*
 * Writes pages as JSON, builds pages from JSON, and finds which elements would not survive that
 * round trip. Building goes through the list in order: the keys of an element decide whether it is
 * a label, a graphic field or a data field, and the builder for it reads and checks the keys,
 * places a palette item, applies options or size and moves it into position. The first refusal
 * ends the build, with the elements placed so far still on the page. The round-trip check sends
 * what the writer produces through these same builders, so writer and builders must agree on keys,
 * words and codes.
 */
#include "model/page_json.h"

#include "base/shown_input.h"
#include "model/catalogue.h"
#include "model/page.h"
#include "model/placement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <span>

namespace zel {

namespace {

namespace key = json_key;

// Words for the option digits, indexed by the digit (the size by DigitSize).
constexpr std::array<const char*, 3> kSizeWords{"normal", "48px", "72px"};
constexpr std::array<const char*, 3> kBorderWords{"none", "squared", "rounded"};
constexpr std::array<const char*, 3> kLabelWords{"none", "left", "top"};
// Unlike the other word lists, the position here is not the stored code: "grey" is at position 1
// but stands for colour 3, so both directions translate it.
constexpr std::array<const char*, 2> kColourWords{"black", "grey"};
constexpr int kGreyTextColour = 3;
constexpr int kLargestTextSize = 2;

// Written by PageToJson for every element and not read back (except the size of the two
// resizable fields).
constexpr std::array<const char*, 5> kDescriptiveKeys{key::kName, key::kCaption, key::kWidth,
                                                      key::kHeight, key::kAttributes};
// A key in neither this list nor kDescriptiveKeys is refused, so a misspelt option is reported
// instead of being ignored.
constexpr std::array<const char*, 7> kDataKeys{key::kKind,    key::kLeft,   key::kTop,  key::kSize,
                                               key::kReverse, key::kBorder, key::kLabel};
// Width and height are missing here because they are descriptive keys, which AllowOnly accepts for
// every element; BuildGraphicField reads them for resizable fields.
constexpr std::array<const char*, 4> kGraphicKeys{key::kKind, key::kVariant, key::kLeft, key::kTop};
constexpr std::array<const char*, 6> kLabelKeys{key::kText, key::kTextSize, key::kColour,
                                                key::kLeft, key::kTop,      key::kKind};

// Larger coordinates and sizes are no page values; refusing them keeps every sum in range.
constexpr double kLargestNumber = 100000;

QString Quoted(const char* text) {
    return QLatin1Char('"') + QLatin1String(text) + QLatin1Char('"');
}

QString WordList(std::span<const char* const> words) {
    QStringList quoted;
    for (const char* word : words) {
        quoted.append(Quoted(word));
    }
    return quoted.join(QStringLiteral(", "));
}

// How a refusal names the element: its place in the list and the name it gets (or would get).
QString Reference(int index, const QString& name) {
    // Gives "element 2 (AF02)", or "element 2" when the name is empty because no number is free or
    // the element's class is not known yet.
    return name.isEmpty() ? QStringLiteral("element %1").arg(index)
                          : QStringLiteral("element %1 (%2)").arg(index).arg(name);
}

// Runs a catalogue lookup for its message alone; whatever it finds is dropped. Should it report
// more than once, the last text stays.
QString LookupMessage(const std::function<void(const Report&)>& lookup) {
    QString message;
    lookup([&message](const QString& text) { message = text; });
    return message;
}

// Reads the keys of one element, keeping the first problem met.
class ElementReader {
public:
    explicit ElementReader(const QJsonObject& object) : mObject(object) {}

    bool Has(const char* name) const { return mObject.contains(QLatin1String(name)); }
    const QString& Problem() const { return mProblem; }
    // The first problem wins, so the order in which a builder reads its keys decides which message
    // the user sees. An empty `problem` leaves the reader without one, which lets
    // BuildGraphicField pass on the result of ResizableSize directly.
    void Fail(const QString& problem) {
        if (mProblem.isEmpty()) {
            mProblem = problem;
        }
    }

    // Every key must be one of `keys` or a descriptive key.
    void AllowOnly(std::span<const char* const> keys, const char* what) {
        // QJsonObject lists its keys in sorted order, so of several unknown keys the
        // alphabetically first is named, not the first in the text.
        for (const QString& name : mObject.keys()) {
            bool known = false;
            for (const char* allowed : keys) {
                known = known || name == QLatin1String(allowed);
            }
            // These keys are let through so that the output of PageToJson can be built again
            // without removing them.
            for (const char* allowed : kDescriptiveKeys) {
                known = known || name == QLatin1String(allowed);
            }
            if (!known) {
                Fail(QStringLiteral("unknown key \"%1\" for %2")
                         .arg(ShownInput(name), QLatin1String(what)));
            }
        }
    }

    void Require(const char* name) {
        if (!Has(name)) {
            Fail(Quoted(name) + QStringLiteral(" is missing"));
        }
    }

    // An absent key gives nullopt with no problem, and a wrong value gives nullopt and records
    // one. Callers must therefore look at Problem() before they take nullopt for "not given".
    // Flag, Choice and Text work the same way.
    std::optional<int> Number(const char* name) {
        const QJsonValue value = mObject.value(QLatin1String(name));
        if (value.isUndefined()) {
            return std::nullopt;
        }
        const double number = value.toDouble();
        if (!value.isDouble() || std::trunc(number) != number ||
            std::fabs(number) > kLargestNumber) {
            Fail(Quoted(name) + QStringLiteral(" must be a whole number"));
            return std::nullopt;
        }
        return static_cast<int>(number);
    }

    std::optional<bool> Flag(const char* name) {
        const QJsonValue value = mObject.value(QLatin1String(name));
        if (value.isUndefined()) {
            return std::nullopt;
        }
        // Numbers are refused as well, 0 and 1 included. DataFieldToJson writes a number for a
        // reverse digit that is neither 0 nor 1, and this is where building such a field stops.
        if (!value.isBool()) {
            Fail(Quoted(name) + QStringLiteral(" must be true or false"));
            return std::nullopt;
        }
        return value.toBool();
    }

    // The index of the word among `words`.
    std::optional<int> Choice(const char* name, std::span<const char* const> words) {
        const QJsonValue value = mObject.value(QLatin1String(name));
        if (value.isUndefined()) {
            return std::nullopt;
        }
        // The comparison is exact, including case: "Left" is not "left". A value that is no string
        // matches no word and gets the same message listing the allowed ones.
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (value.isString() && value.toString() == QLatin1String(words[i])) {
                return static_cast<int>(i);
            }
        }
        Fail(Quoted(name) + QStringLiteral(" must be one of ") + WordList(words));
        return std::nullopt;
    }

    std::optional<QString> Text(const char* name) {
        const QJsonValue value = mObject.value(QLatin1String(name));
        if (value.isUndefined()) {
            return std::nullopt;
        }
        if (!value.isString()) {
            Fail(Quoted(name) + QStringLiteral(" must be a text"));
            return std::nullopt;
        }
        // JSON escapes can spell half of a surrogate pair, which no character is; saved as
        // UTF-8 it would silently become "?".
        const QString text = value.toString();
        if (!text.isValidUtf16()) {
            Fail(Quoted(name) + QStringLiteral(" is no valid Unicode: \"%1\" holds half of a "
                                               "surrogate pair")
                                    .arg(ShownInput(text)));
            return std::nullopt;
        }
        return text;
    }

private:
    // Held by reference, so the object must outlive the reader; BuildElement keeps its object for
    // the whole call.
    const QJsonObject& mObject;
    QString mProblem;
};

// Puts the element where the JSON says (an axis its definition fixes keeps its value) and makes
// sure it lies where the designer can put it: a data field or label wholly on the page; a
// graphic field with its corner on the page, since a drop may leave it across the right or
// bottom edge. A fixed position is the catalogue's and always accepted.
QString MoveOntoPage(Page& page, const QString& name, std::optional<int> left,
                     std::optional<int> top) {
    // `name` must belong to an element already on the page, as the result is used without a null
    // test. The builders call this right after a successful placement.
    const Element* element = page.Find(name);
    // A missing coordinate falls back to where the placement put the element. The builders require
    // a coordinate on every free axis of a field or label they can place, so the fallback serves
    // fixed axes.
    page.MoveTo(name, left.value_or(element->left), top.value_or(element->top));
    element = page.Find(name);
    const FixedAxes fixed = FixedAxesOf(*element);
    const bool graphic = ClassOf(*element) == ElementClass::GraphicField;
    auto onPage = [graphic](int position, int size, int pageSize) {
        // On a page 240 wide, a data field of width 100 may have left 140, since 140 + 100 = 240,
        // but not 141. A graphic field of that width may go up to left 239.
        return position >= 0 && (graphic ? position < pageSize : position + size <= pageSize);
    };
    if ((fixed.left == kFreePosition && !onPage(element->left, element->width, kPageWidth)) ||
        (fixed.top == kFreePosition && !onPage(element->top, element->height, kPageHeight))) {
        return QStringLiteral("lies outside the %1 x %2 page: left %3, top %4, width %5, "
                              "height %6")
            .arg(kPageWidth)
            .arg(kPageHeight)
            .arg(element->left)
            .arg(element->top)
            .arg(element->width)
            .arg(element->height);
    }
    return {};
}

// Places the palette item as a double-click does; the caller moves it afterwards.
PlacementResult PlaceItem(Page& page, const PaletteId& paletteName, const TextMeasure& measure,
                          const QByteArray& text = {}) {
    PlacementRequest request;
    request.paletteName = paletteName;
    request.path = PlacementPath::DoubleClick;
    request.text = text;
    return CreateFromPalette(page, request, measure);
}

QString NextFieldName(const Page& page) {
    // 0 means that no number is free; the empty name then makes Reference leave out the brackets.
    const int number = page.NextFreeFieldNumber();
    return number == 0 ? QString() : FieldName(number);
}

QString NextLabelName(const Page& page) {
    const int number = page.NextFreeLabelNumber();
    return number == 0 ? QString() : LabelName(number);
}

const DataFieldDefinition* FindDataFieldDefinition(int kind) {
    // Finds the definition without reporting anything. On nullptr the caller skips its option
    // checks and leaves the refusal to the placement, whose message it passes on.
    for (const DataFieldDefinition& definition : kDataFields) {
        if (definition.kind == kind) {
            return &definition;
        }
    }
    return nullptr;
}

// An option the kind's definition does not let the property panel change. Such an option may
// only be given with the value the field has without it: the kind's own, or for the legend and
// the reversed colours "off" (where a border "none" once turned them off).
QString DisallowedOption(const DataFieldDefinition& definition, std::optional<int> size,
                         std::optional<bool> reverse, std::optional<int> border,
                         std::optional<int> label) {
    // The item serves the message alone; a kind without a palette item is named with an empty
    // caption.
    const PaletteItem* item = FindPaletteItem(PaletteId::DataField(definition.kind).Text());
    const QString kindName = QStringLiteral("kind %1 (%2)")
                                 .arg(definition.kind)
                                 .arg(QString::fromUtf8(item ? item->caption : ""));
    auto refuse = [&kindName](const char* option, const QString& allowed) {
        return QStringLiteral("%1 cannot change \"%2\": it takes only %3")
            .arg(kindName, QLatin1String(option), allowed);
    };
    // `size` is a position in kSizeWords, so 0 is "normal", the kind's own size, whatever size
    // code that kind has.
    if (!definition.sizeAllowed && size && *size != 0) {
        return refuse(key::kSize, Quoted(kSizeWords[0]));
    }
    // "false" passes for any kind. "true" passes here if the definition itself has reversed
    // colours, because it then changes nothing.
    if (!definition.reverseAllowed && reverse && *reverse && definition.reverse == 0) {
        return refuse(key::kReverse, QStringLiteral("false"));
    }
    // The border has no "off" exception: where it is fixed, "none" is refused too unless it is the
    // kind's own border.
    if (!definition.borderAllowed && border && *border != definition.border) {
        return refuse(key::kBorder, Quoted(kBorderWords[definition.border]));
    }
    // For a kind whose legend is fixed at "left", both "left" and "none" pass and "top" is
    // refused.
    if (!definition.labelAllowed && label && *label != definition.label && *label != kLabelNone) {
        return refuse(key::kLabel, Quoted(kLabelWords[definition.label]) + QStringLiteral(" or ") +
                                       Quoted(kLabelWords[kLabelNone]));
    }
    return {};
}

// A legend or reversed colours asked for a field without a border, which keeps neither: built,
// the option would silently be off.
QString BorderlessOption(int border, std::optional<bool> reverse, std::optional<int> label) {
    // `border` is the one the field will end up with. Only options the JSON asks for are refused:
    // a legend that the kind has of its own is not given here as `label`, and so passes.
    if (border != kBorderNone) {
        return {};
    }
    if (label && *label != kLabelNone) {
        return QStringLiteral("\"label\" \"%1\" needs a border: a field with border \"none\" "
                              "has no legend")
            .arg(QLatin1String(kLabelWords[*label]));
    }
    if (reverse && *reverse) {
        return QStringLiteral("\"reverse\" true needs a border: a field with border \"none\" "
                              "has no reversed colours");
    }
    return {};
}

QString BuildDataField(Page& page, ElementReader& reader, int kind, int index,
                       const TextMeasure& measure) {
    // Worked out before the placement, while the next free name is still the one this element
    // would get; afterwards it would be the name of the element after it.
    const QString reference = Reference(index, NextFieldName(page));
    // All keys are read before the problem is looked at, in a deliberate order of messages:
    // unknown keys, then wrong values, then missing ones. With "lft" typed for "left", the user
    // hears of the unknown "lft" and not that "left" is missing.
    reader.AllowOnly(kDataKeys, "a data field");
    const std::optional<int> left = reader.Number(key::kLeft);
    const std::optional<int> top = reader.Number(key::kTop);
    const std::optional<int> size = reader.Choice(key::kSize, kSizeWords);
    const std::optional<bool> reverse = reader.Flag(key::kReverse);
    const std::optional<int> border = reader.Choice(key::kBorder, kBorderWords);
    const std::optional<int> label = reader.Choice(key::kLabel, kLabelWords);
    reader.Require(key::kLeft);
    reader.Require(key::kTop);
    if (!reader.Problem().isEmpty()) {
        return reference + QStringLiteral(": ") + reader.Problem();
    }
    if (kind < 0 || kind >= 100) {
        // No palette name can carry such a kind; the catalogue lookup says why it is refused.
        return reference + QStringLiteral(": ") +
               LookupMessage([kind](const Report& report) { FindDataDefinition(kind, report); });
    }
    if (const DataFieldDefinition* definition = FindDataFieldDefinition(kind)) {
        // Both option checks run before anything is placed, so an element with a refused option
        // does not reach the page.
        QString refusal = DisallowedOption(*definition, size, reverse, border, label);
        if (refusal.isEmpty()) {
            // Without a "border" key the kind's own border counts, so "reverse": true is also
            // refused for a kind that has no border by definition.
            refusal = BorderlessOption(border.value_or(definition->border), reverse, label);
        }
        if (!refusal.isEmpty()) {
            return reference + QStringLiteral(": ") + refusal;
        }
    }

    const PlacementResult placed = PlaceItem(page, PaletteId::DataField(kind), measure);
    if (!placed.Placed()) {
        return reference + QStringLiteral(": ") + placed.message;
    }
    // In the order of the property panel, the border last: border "none" turns off the legend
    // and the reversed colours the kind has of its own (asking for them was refused above).
    if (size) {
        page.SetDigitSize(placed.name, static_cast<DigitSize>(*size));
    }
    if (label) {
        page.SetLabelPosition(placed.name, *label);
    }
    if (reverse) {
        page.SetReverse(placed.name, *reverse);
    }
    if (border) {
        page.SetBorder(placed.name, *border);
    }
    // The element is already on the page when this refuses its position, and it is not taken off
    // again; a caller that gets a message has to discard the page.
    const QString problem = MoveOntoPage(page, placed.name, left, top);
    return problem.isEmpty() ? QString() : reference + QStringLiteral(": ") + problem;
}

// The size of a map or thermal assistant: each side within the definition's bounds, and both
// sides equal for a square one. A square field given one side takes it for both. The end of a
// resize also cuts a field at the right or bottom page edge, below its minimum or out of square:
// a side that ends exactly at that edge from `left` (`top`) may be that small.
QString ResizableSize(const GraphicFieldDefinition& definition, std::optional<int> width,
                      std::optional<int> height, std::optional<int> left, std::optional<int> top,
                      int& sizeWidth, int& sizeHeight) {
    // For a square field, a height of 80 alone gives 80 x 80, and no size at all gives the default
    // width for both sides. When both are given they are kept as they are and compared further
    // down.
    if (definition.square) {
        sizeWidth = width.value_or(height.value_or(definition.defaultWidth));
        sizeHeight = height.value_or(sizeWidth);
    } else {
        sizeWidth = width.value_or(definition.defaultWidth);
        sizeHeight = height.value_or(definition.defaultHeight);
    }
    // On a page 240 wide, left 200 with width 40 ends exactly at the edge and counts as cut. The
    // test for more than 0 keeps left 240 with width 0 from counting as well, and a side already
    // at its maximum has no need of the exception. Without a given `left` nothing counts as cut.
    const bool widthCut =
        left && sizeWidth > 0 && *left + sizeWidth == kPageWidth && sizeWidth < definition.maxWidth;
    const bool heightCut = top && sizeHeight > 0 && *top + sizeHeight == kPageHeight &&
                           sizeHeight < definition.maxHeight;
    const struct {
        const char* side;
        int value;
        int least;
        int most;
        bool cut;
    } sides[] = {{key::kWidth, sizeWidth, definition.minWidth, definition.maxWidth, widthCut},
                 {key::kHeight, sizeHeight, definition.minHeight, definition.maxHeight, heightCut}};
    for (const auto& side : sides) {
        // A cut excuses a side from the minimum but not from the maximum. With a minimum of 60,
        // width 40 passes at left 200, where it ends at the 240 edge, and is refused at left 190.
        if ((side.value < side.least && !side.cut) || side.value > side.most) {
            return QStringLiteral("the %1 of the %2 must be %3 to %4 pixels, not %5")
                .arg(QLatin1String(side.side), QLatin1String(definition.caption))
                .arg(side.least)
                .arg(side.most)
                .arg(side.value);
        }
    }
    // A square field cut at an edge keeps its other side; the cut side is the shorter one.
    const bool square = sizeWidth == sizeHeight || (widthCut && sizeWidth < sizeHeight) ||
                        (heightCut && sizeHeight < sizeWidth);
    // With left 200 and width 40 cut at the right edge, height 100 passes because the cut side is
    // the shorter one. Height 30 is refused unless that side is itself cut at the bottom edge.
    if (definition.square && !square) {
        return QStringLiteral("the %1 is square: width %2 and height %3 differ")
            .arg(QLatin1String(definition.caption))
            .arg(sizeWidth)
            .arg(sizeHeight);
    }
    return {};
}

QString BuildGraphicField(Page& page, ElementReader& reader, int kind, int index,
                          const TextMeasure& measure) {
    const QString reference = Reference(index, NextFieldName(page));
    reader.AllowOnly(kGraphicKeys, "a graphic field");
    // No variant means variant 0. A wrong value also gives 0 here, but it has recorded a problem
    // that returns before the variant reaches the placement.
    const int variant = reader.Number(key::kVariant).value_or(0);
    const std::optional<int> left = reader.Number(key::kLeft);
    const std::optional<int> top = reader.Number(key::kTop);

    // Looked up quietly here; a kind or variant without a definition is refused by the placement
    // below with the lookup's own message.
    const GraphicFieldDefinition* definition = nullptr;
    for (const GraphicFieldDefinition& candidate : kGraphicFields) {
        if (candidate.kind == kind && candidate.variant == variant) {
            definition = &candidate;
        }
    }
    int width = 0;
    int height = 0;
    // A default size of 0 in either direction marks a field whose size cannot be chosen; `width`
    // and `height` then stay 0 and are not used.
    const bool resizable =
        definition && definition->defaultWidth != 0 && definition->defaultHeight != 0;
    if (definition) {
        // A coordinate the definition fixes may be left out. For an unknown kind or variant
        // nothing is required, so the refusal speaks of the kind and not of a missing key.
        if (definition->fixedLeft == kFreePosition) {
            reader.Require(key::kLeft);
        }
        if (definition->fixedTop == kFreePosition) {
            reader.Require(key::kTop);
        }
        if (resizable) {
            const std::optional<int> givenWidth = reader.Number(key::kWidth);
            const std::optional<int> givenHeight = reader.Number(key::kHeight);
            if (reader.Problem().isEmpty()) {
                // Fills `width` and `height` besides giving its verdict. It runs only when every
                // key was read well, because a wrong width would otherwise look like one not
                // given.
                reader.Fail(
                    ResizableSize(*definition, givenWidth, givenHeight, left, top, width, height));
            }
        }
    }
    if (!reader.Problem().isEmpty()) {
        return reference + QStringLiteral(": ") + reader.Problem();
    }
    // The placement gets variants 0 to 9. For others, such as 10 or -1, the lookup is asked with
    // the number as text, just for its message.
    if (variant < 0 || variant > 9) {
        return reference + QStringLiteral(": ") +
               LookupMessage([kind, variant](const Report& report) {
                   FindGraphicDefinition(kind, QByteArray::number(variant), report);
               });
    }

    const PlacementResult placed = PlaceItem(page, PaletteId::GraphicField(kind, variant), measure);
    if (!placed.Placed()) {
        return reference + QStringLiteral(": ") + placed.message;
    }
    if (resizable) {
        // The size was judged against the `left` and `top` of the JSON, which the field takes only
        // with the move below. An edge cut accepted above therefore refers to that later position
        // and not to where the palette item first lands.
        page.Resize(placed.name, width, height);
    }
    const QString problem = MoveOntoPage(page, placed.name, left, top);
    return problem.isEmpty() ? QString() : reference + QStringLiteral(": ") + problem;
}

QString BuildLabel(Page& page, ElementReader& reader, int index, const TextMeasure& measure) {
    const QString reference = Reference(index, NextLabelName(page));
    reader.AllowOnly(kLabelKeys, "a free text label");
    const std::optional<int> kind = reader.Number(key::kKind);
    // "kind" is optional for a label, and ElementToJson does not write it. If present it must be
    // the free text kind, so that a field given a "text" by mistake is not turned into a label.
    if (kind && *kind != kFreeTextKind) {
        reader.Fail(
            QStringLiteral("a free text label has no \"kind\" other than %1").arg(kFreeTextKind));
    }
    const std::optional<QString> text = reader.Text(key::kText);
    const int textSize = reader.Number(key::kTextSize).value_or(0);
    // An absent size counts as 0. A value of the wrong type also becomes 0, but its problem is
    // already recorded and stays the one reported.
    if (textSize < 0 || textSize > kLargestTextSize) {
        reader.Fail(Quoted(key::kTextSize) + QStringLiteral(" must be 0, 1 or 2"));
    }
    const int colour = reader.Choice(key::kColour, kColourWords).value_or(0);
    const std::optional<int> left = reader.Number(key::kLeft);
    const std::optional<int> top = reader.Number(key::kTop);
    reader.Require(key::kLeft);
    reader.Require(key::kTop);
    if (!reader.Problem().isEmpty()) {
        return reference + QStringLiteral(": ") + reader.Problem();
    }

    // `text` has a value here: BuildElement calls this function only when the key exists, and a
    // value Text refuses has returned above with its problem.
    for (const QChar c : *text) {
        if (c.category() == QChar::Other_Control) {
            // A line feed has code 10, in hexadecimal "a", and is shown as U+000A. Tabs are
            // control characters too and are refused in the same way.
            const QString code = QString::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
            return reference + QStringLiteral(": the text holds the control character U+%1; a "
                                              "free text label takes printable characters only")
                                   .arg(code);
        }
    }

    // Turns the position in kColourWords into the stored colour: 0 stays 0, and 1 becomes 3.
    // LabelToJson does the reverse.
    const PaletteId paletteName = PaletteId::FreeText(textSize, colour == 0 ? 0 : kGreyTextColour);
    const PlacementResult placed = PlaceItem(page, paletteName, measure, text->toUtf8());
    // An ignored placement adds no label. It is turned into a refusal here, as the label would
    // otherwise be missing from the page without a word.
    if (placed.outcome == PlacementResult::Outcome::Ignored) {
        return reference + QStringLiteral(": the text is empty");
    }
    if (!placed.Placed()) {
        return reference + QStringLiteral(": ") + placed.message;
    }
    const QString problem = MoveOntoPage(page, placed.name, left, top);
    return problem.isEmpty() ? QString() : reference + QStringLiteral(": ") + problem;
}

QString BuildElement(Page& page, const QJsonObject& object, int index, const TextMeasure& measure) {
    ElementReader reader(object);
    // "text" is looked for first, so an element with both "text" and a field's "kind" is handled
    // as a label, and BuildLabel refuses that kind.
    if (reader.Has(key::kText)) {
        return BuildLabel(page, reader, index, measure);
    }
    if (!reader.Has(key::kKind)) {
        return Reference(index, {}) +
               QStringLiteral(": needs \"kind\" (a field) or \"text\" (a free text label)");
    }
    const std::optional<int> kind = reader.Number(key::kKind);
    if (!kind) {
        // The key exists, so a missing number means the reader has recorded a problem. The
        // reference carries no name, since it is not known yet whether a field or a label was
        // meant.
        return Reference(index, {}) + QStringLiteral(": ") + reader.Problem();
    }
    if (*kind == kFreeTextKind) {
        return Reference(index, {}) + QStringLiteral(": a free text label needs \"text\"");
    }
    // A kind that is not graphic goes to BuildDataField even when it lies outside 0 to 99; the
    // refusal for that is there.
    return IsGraphicKind(*kind) ? BuildGraphicField(page, reader, *kind, index, measure)
                                : BuildDataField(page, reader, *kind, index, measure);
}

// A word of `words` for `value`, or the number itself where the page JSON has no word for it:
// only a damaged or foreign file holds such a value, and building refuses it.
QJsonValue WordOrNumber(std::span<const char* const> words, int value) {
    // Border 2 becomes "rounded", while border 7 stays the number 7, which Choice refuses on
    // building because it is no string.
    if (value >= 0 && value < int(words.size())) {
        return QLatin1String(words[value]);
    }
    return value;
}

void DataFieldToJson(const Element& element, QJsonObject& object) {
    const DataFieldDefinition* definition = DataDefinitionOf(element);
    const DataFieldDigits digits = DataDigitsOf(element);
    // Starts as the raw code and is replaced when a word fits. The codes for 48px and 72px are
    // tested before the kind's own, so "normal" is written only for a code that is neither of
    // them. Without a definition there is no own code to compare with, and any other code stays a
    // number.
    QJsonValue size = digits.sizeCode;
    if (digits.sizeCode == kSizeCode48) {
        size = QLatin1String(kSizeWords[1]);
    } else if (digits.sizeCode == kSizeCode72) {
        size = QLatin1String(kSizeWords[2]);
    } else if (definition && digits.sizeCode == definition->sizeCode) {
        size = QLatin1String(kSizeWords[0]);
    }
    object[key::kKind] = element.kind;
    object[key::kSize] = size;
    // Digits 0 and 1 become false and true. Any other digit is kept as a number, so that the JSON
    // shows what the element holds.
    object[key::kReverse] = digits.reverse == 0   ? QJsonValue(false)
                            : digits.reverse == 1 ? QJsonValue(true)
                                                  : QJsonValue(digits.reverse);
    object[key::kBorder] = WordOrNumber(kBorderWords, digits.border);
    object[key::kLabel] = WordOrNumber(kLabelWords, digits.label);
}

void LabelToJson(const Element& element, QJsonObject& object) {
    const int colour = TextColourOf(element);
    object[key::kText] = QString::fromUtf8(TextOf(element));
    object[key::kTextSize] = TextSizeOf(element);
    // Colours 0 and 3 get their words; another code, say 2, is written as 2, and building refuses
    // it.
    object[key::kColour] = colour == 0                 ? QJsonValue(QLatin1String(kColourWords[0]))
                           : colour == kGreyTextColour ? QJsonValue(QLatin1String(kColourWords[1]))
                                                       : QJsonValue(colour);
}

// What differs between an element and the one built from its JSON; "" when nothing does.
QString Differences(const Element& element, const Element& built) {
    QStringList differences;
    // The names are left out of the comparison, because an element built alone is numbered afresh
    // and may differ in name without anything being wrong.
    const struct {
        const char* what;
        int value;
        int builtValue;
    } numbers[] = {{key::kLeft, element.left, built.left},
                   {key::kTop, element.top, built.top},
                   {key::kWidth, element.width, built.width},
                   {key::kHeight, element.height, built.height}};
    // The built value comes first: an element at left 10 that is built at left 12 gives "left 12
    // instead of 10".
    for (const auto& number : numbers) {
        if (number.value != number.builtValue) {
            differences << QStringLiteral("%1 %2 instead of %3")
                               .arg(QLatin1String(number.what))
                               .arg(number.builtValue)
                               .arg(number.value);
        }
    }
    if (element.attributes != built.attributes) {
        differences << QStringLiteral("attributes \"%1\" instead of \"%2\"")
                           .arg(ShownInput(built.attributes), ShownInput(element.attributes));
    }
    return differences.join(QStringLiteral(", "));
}

} // namespace

QJsonObject ElementToJson(const Element& element) {
    QJsonObject object;
    // Stays empty for a label and for a graphic field whose attributes are not exactly one
    // character. The caption is then written as "", which does no harm to building, since captions
    // are not read back.
    PaletteId paletteName;
    switch (ClassOf(element)) {
    case ElementClass::DataField:
        DataFieldToJson(element, object);
        paletteName = PaletteId::DataField(element.kind);
        break;
    case ElementClass::GraphicField:
        object[key::kKind] = element.kind;
        object[key::kVariant] = AttributeDigit(element, 1);
        if (element.attributes.size() == 1) {
            paletteName = PaletteId::GraphicField(element.kind, AttributeDigit(element, 1));
        }
        break;
    case ElementClass::FreeText:
        LabelToJson(element, object);
        break;
    }
    const PaletteItem* item =
        paletteName.Text().isEmpty() ? nullptr : FindPaletteItem(paletteName.Text());
    object[key::kName] = element.name;
    object[key::kCaption] = item ? QString::fromUtf8(item->caption) : QString();
    object[key::kLeft] = element.left;
    object[key::kTop] = element.top;
    object[key::kWidth] = element.width;
    object[key::kHeight] = element.height;
    object[key::kAttributes] = QString::fromUtf8(element.attributes);
    return object;
}

QByteArray PageToJson(const Page& page) {
    QJsonArray elements;
    for (const Element& element : page.Elements()) {
        // The list keeps the order of Elements(), and building places the elements in list order,
        // so this order also decides the numbers they get.
        elements.append(ElementToJson(element));
    }
    QJsonObject root;
    root[key::kElements] = elements;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Reports what would be lost if the page were written as JSON and built again. It goes through all
// elements and collects a line for each one affected, where a build would stop at the first
// refusal. The page itself is left as it is.
QStringList RebuildDifferences(const Page& page, const TextMeasure& measure) {
    QStringList problems;
    int index = 0;
    for (const Element& element : page.Elements()) {
        ++index;
        const QString reference = Reference(index, element.name);
        // A fresh page for each element keeps the others from mattering: neither a refused
        // neighbour nor a lack of free numbers can affect the result.
        Page alone;
        const QString refusal = BuildElement(alone, ElementToJson(element), index, measure);
        // A refusal such as "element 3 (AF01): X" is cut after its first ": ", and X is put behind
        // the element's real name: "element 3 (AF07): build refuses it: X".
        if (!refusal.isEmpty()) {
            // The refusal names the element as the first of an empty page would be named.
            problems << reference + QStringLiteral(": build refuses it: ") +
                            refusal.mid(refusal.indexOf(QLatin1String(": ")) + 2);
            continue;
        }
        // Taking the first element is valid because BuildElement gives "" only after it has placed
        // one, and a refusal has already gone on to the next element.
        const QString differences = Differences(element, alone.Elements().constFirst());
        if (!differences.isEmpty()) {
            problems << reference + QStringLiteral(": build makes it with ") + differences;
        }
    }
    return problems;
}

QString BuildPageFromJson(const QByteArray& json, Page& page, const TextMeasure& measure) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return QStringLiteral("no valid JSON at byte %1: %2")
            .arg(error.offset)
            .arg(error.errorString());
    }
    // Text can be valid JSON and still be no page, for example a bare list of elements; it is
    // refused here.
    if (!document.isObject()) {
        return QStringLiteral("the page must be a JSON object with \"elements\"");
    }
    return BuildPageFromObject(document.object(), page, measure);
}

QString BuildPageFromObject(const QJsonObject& root, Page& page, const TextMeasure& measure) {
    // The page has no descriptive keys of its own, so anything beside "elements" is refused before
    // an element is built.
    for (const QString& name : root.keys()) {
        if (name != QLatin1String(key::kElements)) {
            return QStringLiteral("unknown key \"%1\" for the page").arg(ShownInput(name));
        }
    }
    const QJsonValue elements = root.value(QLatin1String(key::kElements));
    // A missing "elements" gives an undefined value, which is no list, and so gets this message
    // too. An empty list is accepted and adds nothing to the page.
    if (!elements.isArray()) {
        return QStringLiteral("\"elements\" must be a list of elements");
    }
    int index = 0;
    for (const QJsonValue& value : elements.toArray()) {
        // Counts from 1, as RebuildDifferences does, so both name the same element by the same
        // number.
        ++index;
        const QString problem =
            value.isObject() ? BuildElement(page, value.toObject(), index, measure)
                             : Reference(index, {}) + QStringLiteral(": must be a JSON object");
        if (!problem.isEmpty()) {
            return problem;
        }
    }
    return {};
}

} // namespace zel
