// Pages as JSON: what building accepts and refuses, and how a page the designer cannot make is
// written out.
#include "model/catalogue.h"
#include "model/page.h"
#include "model/page_image.h"
#include "model/page_json.h"
#include "model_test_support.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

namespace zel {
namespace {

using test::kFakeMeasure;

QString Build(const QByteArray& elements, Page& page) {
    return BuildPageFromJson(R"({"elements": [)" + elements + "]}", page, kFakeMeasure);
}

// Pages the designer makes: build takes them, and dump then build gives the same bytes.
TEST(PageJsonTest, EveryPageTheDesignerMakesIsBuiltAndComesBackTheSame) {
    const struct {
        const char* what;
        QByteArray elements;
    } cases[] = {
        // Fixed at left 191 and 50 wide, so it ends at 241.
        {"speed graphic", R"({"kind": 2, "left": 191, "top": 0})"},
        {"map dropped across the right edge",
         R"({"kind": 15, "left": 200, "top": 10, "width": 168, "height": 168})"},
        {"battery dropped across the bottom edge", R"({"kind": 10, "variant": 1, "left": 235,
          "top": 300})"},
        // The end of a resize cuts a field at the edge, below its minimum or out of square.
        {"map cut at the right edge",
         R"({"kind": 15, "left": 200, "top": 0, "width": 40, "height": 168})"},
        {"thermal cut at the bottom edge",
         R"({"kind": 60, "left": 0, "top": 300, "width": 50, "height": 20})"},
        // The wind field loses its legend when its border is turned off, and keeps it off.
        {"wind field without legend", R"({"kind": 8, "left": 0, "top": 0, "label": "none"})"},
        {"options at the kind's own values",
         R"({"kind": 44, "left": 0, "top": 0, "size": "normal", "reverse": false},
            {"kind": 8, "left": 0, "top": 100, "label": "top", "size": "normal"})"},
        {"printable text beyond ASCII", R"({"text": "Höhe °C", "left": 0, "top": 0})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page built;
        ASSERT_EQ(Build(c.elements, built), "");
        const QByteArray block = EncodePage(built);
        Page opened;
        DecodePage(block, opened, kFakeMeasure);
        EXPECT_EQ(RebuildDifferences(opened, kFakeMeasure), QStringList());
        Page rebuilt;
        ASSERT_EQ(BuildPageFromJson(PageToJson(opened), rebuilt, kFakeMeasure), "");
        EXPECT_EQ(EncodePage(rebuilt), block);
    }
}

TEST(PageJsonTest, BuildRefusesWhatTheDesignerCannotMake) {
    const struct {
        const char* what;
        QByteArray elements;
        QStringList parts; // what the message must contain
    } cases[] = {
        // Options the kind's definition does not let the property panel change.
        {"wind field at 72 px",
         R"({"kind": 8, "left": 0, "top": 0, "size": "72px"})",
         {"element 1 (AF01)", "kind 8 (Wind)", "\"size\""}},
        {"wind field reversed",
         R"({"kind": 8, "left": 0, "top": 0, "reverse": true})",
         {"element 1 (AF01)", "\"reverse\""}},
        {"wind field with a left legend",
         R"({"kind": 8, "left": 0, "top": 0, "label": "left"})",
         {"element 1 (AF01)", "\"label\"", "\"top\" or \"none\""}},
        {"clock at 48 px",
         R"({"kind": 26, "left": 0, "top": 0},
                              {"kind": 44, "left": 0, "top": 100, "size": "48px"})",
         {"element 2 (AF02)", "kind 44", "\"size\""}},
        {"clock reversed",
         R"({"kind": 44, "left": 0, "top": 0, "reverse": true})",
         {"element 1 (AF01)", "\"reverse\""}},
        // Control characters would go into the page the instrument shows.
        {"line feed", R"({"text": "A\nB", "left": 0, "top": 0})", {"element 1 (AT01)", "U+000A"}},
        {"tab", R"({"text": "B\tC", "left": 0, "top": 0})", {"U+0009"}},
        {"NUL", R"({"text": "C\u0000D", "left": 0, "top": 0})", {"U+0000"}},
        {"DEL", R"({"text": "\u007F", "left": 0, "top": 0})", {"U+007F"}},
        {"C1 control", R"({"text": "\u0085", "left": 0, "top": 0})", {"U+0085"}},
        {"map below its minimum away from the edge",
         R"({"kind": 15, "left": 100, "top": 0, "width": 40, "height": 168})",
         {"element 1 (AF01)", "120 to 240", "not 40"}},
        {"thermal cut side longer than the other",
         R"({"kind": 60, "left": 0, "top": 260, "width": 40, "height": 60})",
         {"square"}},
        // A graphic field may pass the right or bottom edge, but its corner stays on the page.
        {"graphic corner past the page",
         R"({"kind": 10, "left": 240, "top": 0})",
         {"element 1 (AF01)", "outside the 240 x 320 page"}},
        {"graphic above the page",
         R"({"kind": 15, "left": 0, "top": -1})",
         {"outside the 240 x 320 page"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Page page;
        const QString refusal = Build(c.elements, page);
        for (const QString& part : c.parts) {
            EXPECT_TRUE(refusal.contains(part)) << refusal.toStdString();
        }
    }
}

// The options of a data field as the dump writes them, in the order size, reverse, border, label.
using Options = std::array<QJsonValue, 4>;
constexpr std::array<const char*, 4> kOptionKeys{"size", "reverse", "border", "label"};

Options OptionsOf(const Element& element) {
    const QJsonObject object = ElementToJson(element);
    Options options;
    for (std::size_t i = 0; i < kOptionKeys.size(); ++i) {
        options[i] = object[kOptionKeys[i]];
    }
    return options;
}

// Every option combination the designer can give a field of `kind`, found by trying each change
// the property panel offers: an option only where the kind's definition lets it change, and the
// legend and the reversed colours only with a border.
QList<Options> DesignerOptions(const DataFieldDefinition& definition) {
    const QString name = FieldName(1);
    const QByteArray digits = QStringLiteral("%1%2%3%4%5")
                                  .arg(definition.sizeCode)
                                  .arg(definition.digitCount)
                                  .arg(definition.reverse)
                                  .arg(definition.border)
                                  .arg(definition.label)
                                  .toLatin1();
    QList<Element> seen{Element{name, definition.kind, 0, 0, 0, 0, digits}};
    for (qsizetype next = 0; next < seen.size(); ++next) {
        for (int change = 0; change < 11; ++change) {
            Page page;
            page.Add(seen[next]);
            const bool bordered = DataDigitsOf(seen[next]).border != kBorderNone;
            if (change < 3 && definition.sizeAllowed) {
                page.SetDigitSize(name, static_cast<DigitSize>(change));
            } else if (change >= 3 && change < 5 && definition.reverseAllowed && bordered) {
                page.SetReverse(name, change == 4);
            } else if (change >= 5 && change < 8 && definition.borderAllowed) {
                page.SetBorder(name, change - 5);
            } else if (change >= 8 && definition.labelAllowed && bordered) {
                page.SetLabelPosition(name, change - 8);
            }
            if (!seen.contains(*page.Find(name))) {
                seen.append(*page.Find(name));
            }
        }
    }
    QList<Options> options;
    for (const Element& element : seen) {
        options.append(OptionsOf(element));
    }
    return options;
}

// Over every data kind and every combination of given and left-out options: build accepts a
// field exactly when the designer can make a field with those options, and then the dump gives
// back every option given, as a field the designer can make. A refusal names the element and an
// option it was given.
TEST(PageJsonTest, BuildAcceptsAnOptionCombinationExactlyWhenItKeepsIt) {
    const std::array<QList<QJsonValue>, 4> choices{
        QList<QJsonValue>{QJsonValue::Undefined, "normal", "48px", "72px"},
        QList<QJsonValue>{QJsonValue::Undefined, false, true},
        QList<QJsonValue>{QJsonValue::Undefined, "none", "squared", "rounded"},
        QList<QJsonValue>{QJsonValue::Undefined, "none", "left", "top"}};
    for (const DataFieldDefinition& definition : kDataFields) {
        const QList<Options> designer = DesignerOptions(definition);
        for (int combination = 0; combination < 4 * 3 * 4 * 4; ++combination) {
            QJsonObject field{{"kind", definition.kind}, {"left", 0}, {"top", 0}};
            Options given;
            for (int i = 0, rest = combination; i < 4; rest /= int(choices[i].size()), ++i) {
                given[i] = choices[i][rest % choices[i].size()];
                if (!given[i].isUndefined()) {
                    field[kOptionKeys[i]] = given[i];
                }
            }
            auto agrees = [&given](const Options& options) {
                for (std::size_t i = 0; i < given.size(); ++i) {
                    if (!given[i].isUndefined() && given[i] != options[i]) {
                        return false;
                    }
                }
                return true;
            };
            const QByteArray text = QJsonDocument(field).toJson(QJsonDocument::Compact);
            SCOPED_TRACE(text.toStdString());
            Page page;
            const QString refusal = Build(text, page);
            const bool keepable = std::any_of(designer.begin(), designer.end(), agrees);
            EXPECT_EQ(refusal.isEmpty(), keepable) << refusal.toStdString();
            if (refusal.isEmpty()) {
                const Options built = OptionsOf(page.Elements().constFirst());
                EXPECT_TRUE(agrees(built));
                EXPECT_TRUE(designer.contains(built));
            } else {
                EXPECT_TRUE(refusal.startsWith("element 1 (AF01): ")) << refusal.toStdString();
                bool namesAnOption = false;
                for (std::size_t i = 0; i < given.size(); ++i) {
                    namesAnOption =
                        namesAnOption ||
                        (!given[i].isUndefined() &&
                         refusal.contains(QStringLiteral("\"%1\"").arg(kOptionKeys[i])));
                }
                EXPECT_TRUE(namesAnOption) << refusal.toStdString();
            }
        }
    }
}

void PutRecord(QByteArray& image, int offset, std::initializer_list<int> bytes) {
    for (int value : bytes) {
        image[offset++] = char(value);
    }
}

// A page the designer opens but cannot make, from a damaged or foreign file, is written as the
// file holds it, and every element that building would refuse or change is named.
TEST(PageJsonTest, PageTheDesignerCannotMakeIsWrittenAsItIsAndNamed) {
    QByteArray image(kImageSize, kFillByte);
    PutRecord(image, KindRecordOffset(8), {0, 0, 0, 6, 4, 1, 2, 2});    // reversed wind field
    PutRecord(image, KindRecordOffset(23), {0, 60, 0, 6, 4, 0, 0, 1});  // legend, no border
    PutRecord(image, KindRecordOffset(26), {0, 120, 0, 5, 4, 0, 2, 2}); // size code 5
    PutRecord(image, KindRecordOffset(27), {0, 180, 0, 6, 4, 0, 2, 2}); // as the designer makes
    PutRecord(image, LabelRecordOffset(1), {0, 250, 0, 0, 2, 0xFF, 2, 0xFF, 'H', 'i'}); // colour 2
    Page page;
    DecodePage(image, page, kFakeMeasure);
    ASSERT_EQ(page.Elements().size(), 5);

    const QJsonArray elements =
        QJsonDocument::fromJson(PageToJson(page)).object()["elements"].toArray();
    ASSERT_EQ(elements.size(), 5);
    EXPECT_EQ(elements[0]["reverse"], QJsonValue(true));
    EXPECT_EQ(elements[1]["border"], QJsonValue("none"));
    EXPECT_EQ(elements[1]["label"], QJsonValue("left"));
    EXPECT_EQ(elements[2]["size"], QJsonValue(5));
    EXPECT_EQ(elements[4]["colour"], QJsonValue(2));

    const QStringList differences = RebuildDifferences(page, kFakeMeasure);
    ASSERT_EQ(differences.size(), 4) << differences.join('\n').toStdString();
    EXPECT_TRUE(differences[0].startsWith("element 1 (AF01): build refuses it: kind 8 (Wind)"));
    EXPECT_TRUE(differences[1].startsWith("element 2 (AF02): build refuses it: \"label\""));
    EXPECT_TRUE(differences[2].startsWith("element 3 (AF03): build refuses it: \"size\""));
    EXPECT_TRUE(differences[3].startsWith("element 5 (AT01): build refuses it: \"colour\""));
}

} // namespace
} // namespace zel
