#include "model/page_json.h"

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
constexpr std::array<const char*, 2> kColourWords{"black", "grey"};
constexpr int kGreyTextColour = 3;
constexpr int kLargestTextSize = 2;
constexpr int kDataAttributeLength = 5;

// Written by PageToJson for every element and not read back (except the size of the two
// resizable fields).
constexpr std::array<const char*, 5> kDescriptiveKeys{key::kName, key::kCaption, key::kWidth,
                                                      key::kHeight, key::kAttributes};
constexpr std::array<const char*, 7> kDataKeys{key::kKind,    key::kLeft,   key::kTop,  key::kSize,
                                               key::kReverse, key::kBorder, key::kLabel};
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
    return name.isEmpty() ? QStringLiteral("element %1").arg(index)
                          : QStringLiteral("element %1 (%2)").arg(index).arg(name);
}

QByteArray TwoDigits(int number) {
    return QByteArray::number(number).rightJustified(2, '0');
}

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
    void Fail(const QString& problem) {
        if (mProblem.isEmpty()) {
            mProblem = problem;
        }
    }

    // Every key must be one of `keys` or a descriptive key.
    void AllowOnly(std::span<const char* const> keys, const char* what) {
        for (const QString& name : mObject.keys()) {
            bool known = false;
            for (const char* allowed : keys) {
                known = known || name == QLatin1String(allowed);
            }
            for (const char* allowed : kDescriptiveKeys) {
                known = known || name == QLatin1String(allowed);
            }
            if (!known) {
                Fail(QStringLiteral("unknown key \"%1\" for %2").arg(name, QLatin1String(what)));
            }
        }
    }

    void Require(const char* name) {
        if (!Has(name)) {
            Fail(Quoted(name) + QStringLiteral(" is missing"));
        }
    }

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
        return value.toString();
    }

private:
    const QJsonObject& mObject;
    QString mProblem;
};

// Puts the element where the JSON says (an axis its definition fixes keeps its value) and makes
// sure it lies wholly on the page.
QString MoveOntoPage(Page& page, const QString& name, std::optional<int> left,
                     std::optional<int> top) {
    const Element* element = page.Find(name);
    page.MoveTo(name, left.value_or(element->left), top.value_or(element->top));
    element = page.Find(name);
    if (element->left < 0 || element->top < 0 || element->left + element->width > kPageWidth ||
        element->top + element->height > kPageHeight) {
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
PlacementResult PlaceItem(Page& page, const QByteArray& paletteName, const TextMeasure& measure,
                          const QByteArray& text = {}) {
    PlacementRequest request;
    request.paletteName = paletteName;
    request.path = PlacementPath::DoubleClick;
    request.text = text;
    return CreateFromPalette(page, request, measure);
}

QString NextFieldName(const Page& page) {
    const int number = page.NextFreeFieldNumber();
    return number == 0 ? QString() : FieldName(number);
}

QString NextLabelName(const Page& page) {
    const int number = page.NextFreeLabelNumber();
    return number == 0 ? QString() : LabelName(number);
}

QString BuildDataField(Page& page, ElementReader& reader, int kind, int index,
                       const TextMeasure& measure) {
    const QString reference = Reference(index, NextFieldName(page));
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

    const PlacementResult placed = PlaceItem(page, "img" + TwoDigits(kind), measure);
    if (!placed.Placed()) {
        return reference + QStringLiteral(": ") + placed.message;
    }
    // In the order of the property panel, the border last: border "none" turns the legend and
    // the reversed colours off whatever was asked for them.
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
    const QString problem = MoveOntoPage(page, placed.name, left, top);
    return problem.isEmpty() ? QString() : reference + QStringLiteral(": ") + problem;
}

// The size of a map or thermal assistant: each side within the definition's bounds, and both
// sides equal for a square one. A square field given one side takes it for both.
QString ResizableSize(const TInstrugraph& definition, std::optional<int> width,
                      std::optional<int> height, int& sizeWidth, int& sizeHeight) {
    if (definition.square) {
        if (width && height && *width != *height) {
            return QStringLiteral("the %1 is square: width %2 and height %3 differ")
                .arg(QLatin1String(definition.caption))
                .arg(*width)
                .arg(*height);
        }
        sizeWidth = width.value_or(height.value_or(definition.defaultWidth));
        sizeHeight = sizeWidth;
    } else {
        sizeWidth = width.value_or(definition.defaultWidth);
        sizeHeight = height.value_or(definition.defaultHeight);
    }
    const struct {
        const char* side;
        int value;
        int least;
        int most;
    } sides[] = {{key::kWidth, sizeWidth, definition.minWidth, definition.maxWidth},
                 {key::kHeight, sizeHeight, definition.minHeight, definition.maxHeight}};
    for (const auto& side : sides) {
        if (side.value < side.least || side.value > side.most) {
            return QStringLiteral("the %1 of the %2 must be %3 to %4 pixels, not %5")
                .arg(QLatin1String(side.side), QLatin1String(definition.caption))
                .arg(side.least)
                .arg(side.most)
                .arg(side.value);
        }
    }
    return {};
}

QString BuildGraphicField(Page& page, ElementReader& reader, int kind, int index,
                          const TextMeasure& measure) {
    const QString reference = Reference(index, NextFieldName(page));
    reader.AllowOnly(kGraphicKeys, "a graphic field");
    const int variant = reader.Number(key::kVariant).value_or(0);
    const std::optional<int> left = reader.Number(key::kLeft);
    const std::optional<int> top = reader.Number(key::kTop);

    // Looked up quietly here; a kind or variant without a definition is refused by the placement
    // below with the lookup's own message.
    const TInstrugraph* definition = nullptr;
    for (const TInstrugraph& candidate : kInstrugraph) {
        if (candidate.kind == kind && candidate.variant == variant) {
            definition = &candidate;
        }
    }
    int width = 0;
    int height = 0;
    const bool resizable =
        definition && definition->defaultWidth != 0 && definition->defaultHeight != 0;
    if (definition) {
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
                reader.Fail(ResizableSize(*definition, givenWidth, givenHeight, width, height));
            }
        }
    }
    if (!reader.Problem().isEmpty()) {
        return reference + QStringLiteral(": ") + reader.Problem();
    }
    if (variant < 0 || variant > 9) {
        return reference + QStringLiteral(": ") +
               LookupMessage([kind, variant](const Report& report) {
                   FindGraphicDefinition(kind, QByteArray::number(variant), report);
               });
    }

    const PlacementResult placed =
        PlaceItem(page, "gra" + TwoDigits(kind) + QByteArray::number(variant), measure);
    if (!placed.Placed()) {
        return reference + QStringLiteral(": ") + placed.message;
    }
    if (resizable) {
        page.Resize(placed.name, width, height);
    }
    const QString problem = MoveOntoPage(page, placed.name, left, top);
    return problem.isEmpty() ? QString() : reference + QStringLiteral(": ") + problem;
}

QString BuildLabel(Page& page, ElementReader& reader, int index, const TextMeasure& measure) {
    const QString reference = Reference(index, NextLabelName(page));
    reader.AllowOnly(kLabelKeys, "a free text label");
    const std::optional<int> kind = reader.Number(key::kKind);
    if (kind && *kind != kFreeTextKind) {
        reader.Fail(
            QStringLiteral("a free text label has no \"kind\" other than %1").arg(kFreeTextKind));
    }
    const std::optional<QString> text = reader.Text(key::kText);
    const int textSize = reader.Number(key::kTextSize).value_or(0);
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

    const QByteArray paletteName = "txt" + QByteArray::number(textSize) +
                                   QByteArray::number(colour == 0 ? 0 : kGreyTextColour) + "0";
    const PlacementResult placed = PlaceItem(page, paletteName, measure, text->toUtf8());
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
    if (reader.Has(key::kText)) {
        return BuildLabel(page, reader, index, measure);
    }
    if (!reader.Has(key::kKind)) {
        return Reference(index, {}) +
               QStringLiteral(": needs \"kind\" (a field) or \"text\" (a free text label)");
    }
    const std::optional<int> kind = reader.Number(key::kKind);
    if (!kind) {
        return Reference(index, {}) + QStringLiteral(": ") + reader.Problem();
    }
    if (*kind == kFreeTextKind) {
        return Reference(index, {}) + QStringLiteral(": a free text label needs \"text\"");
    }
    return IsGraphicKind(*kind) ? BuildGraphicField(page, reader, *kind, index, measure)
                                : BuildDataField(page, reader, *kind, index, measure);
}

// The options of a data field in words; "" when every digit has its word.
QString DataFieldToJson(const Element& element, QJsonObject& object) {
    const TInstruments* definition = DataDefinitionOf(element);
    const DataFieldDigits digits = DataDigitsOf(element);
    if (!definition || element.attributes.size() != kDataAttributeLength ||
        DataFieldAttributes(digits.sizeCode, digits.digitCount, digits.reverse, digits.border,
                            digits.label) != element.attributes) {
        return QStringLiteral("the attribute string \"%1\" is no data field's")
            .arg(QString::fromLatin1(element.attributes));
    }
    int size = 0;
    if (digits.sizeCode == kSizeCode48) {
        size = 1;
    } else if (digits.sizeCode == kSizeCode72) {
        size = 2;
    } else if (digits.sizeCode != definition->sizeCode) {
        return QStringLiteral("the size code %1 has no word in the page JSON (normal is %2 for "
                              "this kind)")
            .arg(digits.sizeCode)
            .arg(definition->sizeCode);
    }
    if (digits.digitCount != definition->digitCount) {
        return QStringLiteral("the digit count %1 differs from the kind's %2")
            .arg(digits.digitCount)
            .arg(definition->digitCount);
    }
    if (digits.reverse > 1 || digits.border > kBorderRounded || digits.label > kLabelTop) {
        return QStringLiteral("the attribute string \"%1\" holds a value the page JSON has no "
                              "word for")
            .arg(QString::fromLatin1(element.attributes));
    }
    if (digits.border == kBorderNone && (digits.reverse != 0 || digits.label != kLabelNone)) {
        // Building would turn them off, as the property panel does.
        return QStringLiteral("a field without border cannot have a legend or reversed colours");
    }
    object[key::kKind] = element.kind;
    object[key::kSize] = kSizeWords[size];
    object[key::kReverse] = digits.reverse == 1;
    object[key::kBorder] = kBorderWords[digits.border];
    object[key::kLabel] = kLabelWords[digits.label];
    return {};
}

QString LabelToJson(const Element& element, QJsonObject& object) {
    const QByteArray text = TextOf(element);
    const int textSize = TextSizeOf(element);
    const int colour = TextColourOf(element);
    if (textSize < 0 || textSize > kLargestTextSize || (colour != 0 && colour != kGreyTextColour) ||
        FreeTextAttributes(textSize, colour, text) != element.attributes) {
        return QStringLiteral("the attribute string of the label holds a value the page JSON has "
                              "no word for");
    }
    const QString decoded = QString::fromUtf8(text);
    if (decoded.toUtf8() != text) {
        return QStringLiteral("the text is no UTF-8 text");
    }
    object[key::kText] = decoded;
    object[key::kTextSize] = textSize;
    object[key::kColour] = kColourWords[colour == 0 ? 0 : 1];
    return {};
}

} // namespace

QString PageToJson(const Page& page, QByteArray& json) {
    json.clear();
    QJsonArray elements;
    for (const Element& element : page.Elements()) {
        QJsonObject object;
        QString problem;
        QByteArray paletteName;
        switch (ClassOf(element)) {
        case ElementClass::DataField:
            problem = DataFieldToJson(element, object);
            paletteName = "img" + TwoDigits(element.kind);
            break;
        case ElementClass::GraphicField:
            object[key::kKind] = element.kind;
            object[key::kVariant] = AttributeDigit(element, 1);
            paletteName = "gra" + TwoDigits(element.kind) + element.attributes;
            break;
        case ElementClass::FreeText:
            problem = LabelToJson(element, object);
            break;
        }
        if (!problem.isEmpty()) {
            return element.name + QStringLiteral(": ") + problem;
        }
        const PaletteItem* item = paletteName.isEmpty() ? nullptr : FindPaletteItem(paletteName);
        object[key::kName] = element.name;
        object[key::kCaption] = item ? QString::fromUtf8(item->caption) : QString();
        object[key::kLeft] = element.left;
        object[key::kTop] = element.top;
        object[key::kWidth] = element.width;
        object[key::kHeight] = element.height;
        object[key::kAttributes] = QString::fromUtf8(element.attributes);
        elements.append(object);
    }
    QJsonObject root;
    root[key::kElements] = elements;
    json = QJsonDocument(root).toJson(QJsonDocument::Indented);
    return {};
}

QString BuildPageFromJson(const QByteArray& json, Page& page, const TextMeasure& measure) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        return QStringLiteral("no valid JSON at byte %1: %2")
            .arg(error.offset)
            .arg(error.errorString());
    }
    if (!document.isObject()) {
        return QStringLiteral("the page must be a JSON object with \"elements\"");
    }
    const QJsonObject root = document.object();
    for (const QString& name : root.keys()) {
        if (name != QLatin1String(key::kElements)) {
            return QStringLiteral("unknown key \"%1\" for the page").arg(name);
        }
    }
    const QJsonValue elements = root.value(QLatin1String(key::kElements));
    if (!elements.isArray()) {
        return QStringLiteral("\"elements\" must be a list of elements");
    }
    int index = 0;
    for (const QJsonValue& value : elements.toArray()) {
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
