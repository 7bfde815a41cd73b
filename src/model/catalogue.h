#pragma once

// The fixed knowledge of everything that can be placed on an instrument page: field kinds, the
// palette, the data and graphic field definitions and the legends of data fields. Nothing here
// changes at run time.

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace zel {

// A palette caption in the language the program speaks: the window's, or English where no
// catalogue is loaded (the command-line tool). Files and page JSON keep the English caption.
QString CaptionText(const char* caption);

// Page size in pixels: one pixel per display pixel of the instrument.
constexpr int kPageWidth = 240;
constexpr int kPageHeight = 320;

// A fixed left or top of this value means the user chooses that coordinate.
constexpr int kFreePosition = 999;

// Kind of a free text label; it is no field kind.
constexpr int kFreeTextKind = -1;

// Receives a user-facing message (a lookup that found nothing and the like). The window shows it
// in an error box, the command-line tool prints it. An empty Report discards the message.
using Report = std::function<void(const QString& message)>;

// One data field definition. Fields 2 to 6 are the attribute digits a newly placed field gets.
struct DataFieldDefinition {
    std::uint8_t kind;
    std::uint8_t sizeCode;   // 6 or 7: the kind's normal digit size, restored by "Normal"
    std::uint8_t digitCount; // 3, 4 or 8; never changed
    std::uint8_t reverse;
    std::uint8_t border;
    std::uint8_t label;
    std::int32_t fixedLeft; // kFreePosition, or the left the field always has
    std::int32_t fixedTop;
    std::uint8_t reverseAllowed;
    std::uint8_t borderAllowed;
    std::uint8_t labelAllowed;
    std::uint8_t sizeAllowed;
};

// One graphic field definition (a graphic kind and one of its variants). Sizes are pixels; a
// default width or height of 0 means the size is that of the palette picture and never changes.
struct GraphicFieldDefinition {
    std::uint8_t kind;
    std::uint8_t variant; // 0 or 1
    std::int32_t fixedLeft;
    std::int32_t fixedTop;
    std::int32_t minWidth;
    std::int32_t maxWidth;
    std::int32_t defaultWidth;
    std::int32_t minHeight;
    std::int32_t maxHeight;
    std::int32_t defaultHeight;
    bool square;                    // width and height change together
    const char* placeholderCaption; // drawn in the box of a resizable field; "" for the others
    // Size of the palette picture, which a non-resizable field shows unchanged.
    std::int32_t pictureWidth;
    std::int32_t pictureHeight;
    const char* caption; // palette caption
};

// Caption and legends of a data kind. Kinds 36 to 38 draw symbols instead of legend text.
struct DataFieldLegends {
    std::uint8_t kind;
    const char* caption;
    const char* topLegend; // "" when the kind has none or draws a symbol
    char sideFirst;        // '\0' when the kind has no side legend
    char sideSecond;
    bool symbol;
};

enum class PaletteClass { DataField, GraphicField, FreeText };

// One item of the palette. name is "img" + kind, "gra" + kind + variant or "txt" + text size +
// text colour + "0".
struct PaletteItem {
    const char* name;
    const char* caption; // "" for the free text samples
    PaletteClass itemClass;
    int kind;       // kFreeTextKind for a free text sample
    int variant;    // graphic fields only
    int textSize;   // free text samples only: 0, 1, 2
    int textColour; // free text samples only: 0 black, 3 grey
};

// A roll-out group of the palette: items [firstItem, firstItem + itemCount) of kPaletteItems.
struct PaletteGroup {
    const char* caption;
    int firstItem;
    int itemCount;
};

inline constexpr DataFieldDefinition kDataFields[] = {
    // kind, size, digits, reverse, border, label, fixed left, fixed top,
    // reverse / border / label / size allowed
    {8, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 0, 1, 0, 0},
    {19, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {20, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {21, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {22, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {23, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {24, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {25, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {26, 7, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {27, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {28, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {29, 7, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {30, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {31, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {32, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {33, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {34, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {35, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {36, 6, 3, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {37, 6, 3, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {38, 6, 3, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {39, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {40, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {41, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {42, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {43, 6, 8, 0, 2, 2, kFreePosition, kFreePosition, 0, 1, 1, 0},
    {44, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 0, 1, 1, 0},
    {45, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 0, 1, 1, 0},
    {46, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 0, 1, 1, 0},
    {47, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 0, 1, 1, 0},
    {48, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 0, 1, 1, 0},
    {49, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 0, 1, 1, 0},
    {50, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 0, 1, 1, 0},
    {51, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 0, 1, 1, 0},
    {52, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {53, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {54, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {55, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {56, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {57, 7, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {58, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {59, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {61, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {62, 7, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {63, 7, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
    {64, 6, 4, 0, 2, 2, kFreePosition, kFreePosition, 1, 1, 1, 1},
};
static_assert(std::size(kDataFields) == 46);

inline constexpr GraphicFieldDefinition kGraphicFields[] = {
    // kind, variant, fixed left, fixed top, min / max / default width, min / max / default
    // height, square, placeholder caption, picture width, picture height, caption
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, true, "", 46, 183, "Variometer"},
    {1, 0, 48, 0, 0, 0, 0, 0, 0, 0, true, "", 72, 177, "Graphic altimeter"},
    {2, 0, 191, 0, 0, 0, 0, 0, 0, 0, true, "", 50, 183, "Speed"},
    {3, 0, 0, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 240, 25, "Wide Compass"},
    {3, 1, 42, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 160, 25, "Narrow Compass"},
    {4, 0, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 151, 137, "Compass"},
    {5, 0, 0, 209, 0, 0, 0, 0, 0, 0, true, "", 6, 82, "G-Meter"},
    {6, 0, 47, 31, 0, 0, 0, 0, 0, 0, true, "", 142, 84, "HSI"},
    {7, 0, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 213, 149, "Plotter"},
    {9, 0, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 21, 21, "Follow Me"},
    {10, 0, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 38, 10, "Battery"},
    {10, 1, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 10, 38, "Battery"},
    {11, 0, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 23, 9, "GPS"},
    {11, 1, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 9, 23, "GPS"},
    {12, 0, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 30, 10, "Recorder"},
    {12, 1, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 10, 34, "Recorder"},
    {13, 0, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 15, 17, "Volume"},
    {14, 0, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 8, 15, "Bluetooth"},
    {15, 0, kFreePosition, kFreePosition, 120, 240, 168, 120, 240, 168, false, "Map", 168, 168,
     "Map"},
    {18, 0, kFreePosition, kFreePosition, 0, 0, 0, 0, 0, 0, true, "", 69, 15, "Wp info"},
    {60, 0, kFreePosition, kFreePosition, 40, 128, 84, 40, 128, 84, true, "ThAs", 42, 42,
     "Thermal assist"},
};
static_assert(std::size(kGraphicFields) == 21);

inline constexpr DataFieldLegends kDataFieldLegends[] = {
    {8, "Wind", "WIND", '\0', '\0', false},
    {19, "Pressure in MB", "MB", 'M', 'B', false},
    {20, "Air speed", "IAS", 'I', 'A', false},
    {21, "Ground speed", "GS", 'G', 'S', false},
    {22, "Speed to start", "STS", 'S', 'S', false},
    {23, "Variometer", "VARIO", 'V', 'S', false},
    {24, "Vario integ.", "V INTEG", 'V', 'I', false},
    {25, "Vario netto", "V NETTO", 'V', 'N', false},
    {26, "Altimeter 1", "ALT 1", 'A', '1', false},
    {27, "Altimeter 2", "ALT 2", 'A', '2', false},
    {28, "Altimeter 3", "ALT 3", 'A', '3', false},
    {29, "Altimeter GPS", "ALT GPS", 'A', 'G', false},
    {30, "Alt ovr. cur. WP", "ALT H1", 'H', '1', false},
    {31, "Alt. over Goal", "ALT HA", 'H', 'A', false},
    {32, "Near. to cur. wp", "DST 0", 'D', '0', false},
    {33, "To current wp", "DST 1", 'D', '1', false},
    {34, "To Goal", "DST A", 'D', 'A', false},
    {35, "To last ther.", "DST T", 'D', 'T', false},
    {36, "Instant efficiency", "", '\0', '\0', true},
    {37, "Req. Eff. to WP", "", '\0', '\0', true},
    {38, "Req. Eff. to Goal", "", '\0', '\0', true},
    {39, "GPS Tracking", "TRK", 'T', 'K', false},
    {40, "Bear. wp cent.", "BRG 0", 'B', '0', false},
    {41, "Bear. wp opt.", "BRG 1", 'B', '1', false},
    {42, "Bear. last ther.", "BRG T", 'B', 'T', false},
    {43, "Real time clock", "RTC", 'R', 'T', false},
    {44, "Chrono", "CHRONO", 'C', 'H', false},
    {45, "Est. time to start", "ESTART", 'E', 'S', false},
    {46, "Count down", "CSTART", 'C', 'S', false},
    {47, "Est. time to wp", "ETIM 1", 'E', '1', false},
    {48, "Est. time to goal", "ETIM A", 'E', 'A', false},
    {49, "Start open time", "TSTART", 'T', 'S', false},
    {50, "Arrival time wp", "TIM 1", 'T', '1', false},
    {51, "Arrival time goal", "TIM A", 'T', 'A', false},
    {52, "G-Meter", "GMETER", 'G', 'M', false},
    {53, "Roll", "ROLL", 'R', 'L', false},
    {54, "Pitch", "PITCH", 'P', 'T', false},
    {55, "Yaw", "YAW", 'Y', 'W', false},
    {56, "Mag. heading", "HEADING", 'H', 'D', false},
    {57, "Alt. ovr. ground", "ALT AGL", 'H', 'G', false},
    {58, "CTR", "DST CTR", 'D', 'C', false},
    {59, "Vert. CTR dist.", "ALT CTR", 'H', 'C', false},
    {61, "Cross track err.", "DST XTE", 'X', 'T', false},
    {62, "Altimeter QNE", "QNE", 'Q', 'E', false},
    {63, "Alt. Flight Level", "FL", 'F', 'L', false},
    {64, "To takeoff", "DST TKF", 'D', 'K', false},
};
static_assert(std::size(kDataFieldLegends) == 46);

namespace palette_detail {
constexpr PaletteItem Data(const char* name, const char* caption, int kind) {
    return {name, caption, PaletteClass::DataField, kind, 0, 0, 0};
}
constexpr PaletteItem Graphic(const char* name, const char* caption, int kind, int variant) {
    return {name, caption, PaletteClass::GraphicField, kind, variant, 0, 0};
}
constexpr PaletteItem Text(const char* name, int textSize, int textColour) {
    return {name, "", PaletteClass::FreeText, kFreeTextKind, 0, textSize, textColour};
}
} // namespace palette_detail

// The palette items in the order of their groups and, inside a group, in reading order.
inline constexpr PaletteItem kPaletteItems[] = {
    // Time
    palette_detail::Data("img43", QT_TRANSLATE_NOOP("zel::Catalogue", "Real time clock"), 43),
    palette_detail::Data("img46", QT_TRANSLATE_NOOP("zel::Catalogue", "Count down"), 46),
    palette_detail::Data("img44", QT_TRANSLATE_NOOP("zel::Catalogue", "Chrono"), 44),
    palette_detail::Data("img47", QT_TRANSLATE_NOOP("zel::Catalogue", "Est. time to wp"), 47),
    palette_detail::Data("img45", QT_TRANSLATE_NOOP("zel::Catalogue", "Est. time to start"), 45),
    palette_detail::Data("img48", QT_TRANSLATE_NOOP("zel::Catalogue", "Est. time to goal"), 48),
    palette_detail::Data("img49", QT_TRANSLATE_NOOP("zel::Catalogue", "Start open time"), 49),
    palette_detail::Data("img50", QT_TRANSLATE_NOOP("zel::Catalogue", "Arrival time wp"), 50),
    palette_detail::Data("img51", QT_TRANSLATE_NOOP("zel::Catalogue", "Arrival time goal"), 51),
    // AHRS
    palette_detail::Data("img55", QT_TRANSLATE_NOOP("zel::Catalogue", "Yaw"), 55),
    palette_detail::Data("img54", QT_TRANSLATE_NOOP("zel::Catalogue", "Pitch"), 54),
    palette_detail::Data("img53", QT_TRANSLATE_NOOP("zel::Catalogue", "Roll"), 53),
    palette_detail::Graphic("gra050", QT_TRANSLATE_NOOP("zel::Catalogue", "G-Meter"), 5, 0),
    palette_detail::Data("img52", QT_TRANSLATE_NOOP("zel::Catalogue", "G-Meter"), 52),
    // Free text
    palette_detail::Text("txt000", 0, 0),
    palette_detail::Text("txt030", 0, 3),
    palette_detail::Text("txt100", 1, 0),
    palette_detail::Text("txt130", 1, 3),
    palette_detail::Text("txt200", 2, 0),
    palette_detail::Text("txt230", 2, 3),
    // Altimeters
    palette_detail::Graphic("gra010", QT_TRANSLATE_NOOP("zel::Catalogue", "Graphic altimeter"), 1,
                            0),
    palette_detail::Data("img26", QT_TRANSLATE_NOOP("zel::Catalogue", "Altimeter 1"), 26),
    palette_detail::Data("img27", QT_TRANSLATE_NOOP("zel::Catalogue", "Altimeter 2"), 27),
    palette_detail::Data("img28", QT_TRANSLATE_NOOP("zel::Catalogue", "Altimeter 3"), 28),
    palette_detail::Data("img29", QT_TRANSLATE_NOOP("zel::Catalogue", "Altimeter GPS"), 29),
    palette_detail::Data("img57", QT_TRANSLATE_NOOP("zel::Catalogue", "Alt. ovr. ground"), 57),
    palette_detail::Data("img59", QT_TRANSLATE_NOOP("zel::Catalogue", "Vert. CTR dist."), 59),
    palette_detail::Data("img30", QT_TRANSLATE_NOOP("zel::Catalogue", "Alt ovr. cur. WP"), 30),
    palette_detail::Data("img31", QT_TRANSLATE_NOOP("zel::Catalogue", "Alt. over Goal"), 31),
    palette_detail::Data("img62", QT_TRANSLATE_NOOP("zel::Catalogue", "Altimeter QNE"), 62),
    palette_detail::Data("img63", QT_TRANSLATE_NOOP("zel::Catalogue", "Alt. Flight Level"), 63),
    // Distance
    palette_detail::Data("img32", QT_TRANSLATE_NOOP("zel::Catalogue", "Near. to cur. wp"), 32),
    palette_detail::Data("img58", QT_TRANSLATE_NOOP("zel::Catalogue", "CTR"), 58),
    palette_detail::Data("img33", QT_TRANSLATE_NOOP("zel::Catalogue", "To current wp"), 33),
    palette_detail::Data("img34", QT_TRANSLATE_NOOP("zel::Catalogue", "To Goal"), 34),
    palette_detail::Data("img35", QT_TRANSLATE_NOOP("zel::Catalogue", "To last ther."), 35),
    palette_detail::Data("img61", QT_TRANSLATE_NOOP("zel::Catalogue", "Cross track err."), 61),
    palette_detail::Data("img64", QT_TRANSLATE_NOOP("zel::Catalogue", "To takeoff"), 64),
    // Efficiency
    palette_detail::Data("img36", QT_TRANSLATE_NOOP("zel::Catalogue", "Instant efficiency"), 36),
    palette_detail::Data("img37", QT_TRANSLATE_NOOP("zel::Catalogue", "Req. Eff. to WP"), 37),
    palette_detail::Data("img38", QT_TRANSLATE_NOOP("zel::Catalogue", "Req. Eff. to Goal"), 38),
    palette_detail::Graphic("gra060", QT_TRANSLATE_NOOP("zel::Catalogue", "HSI"), 6, 0),
    // Variometer
    palette_detail::Graphic("gra000", QT_TRANSLATE_NOOP("zel::Catalogue", "Variometer"), 0, 0),
    palette_detail::Data("img23", QT_TRANSLATE_NOOP("zel::Catalogue", "Variometer"), 23),
    palette_detail::Data("img24", QT_TRANSLATE_NOOP("zel::Catalogue", "Vario integ."), 24),
    palette_detail::Data("img25", QT_TRANSLATE_NOOP("zel::Catalogue", "Vario netto"), 25),
    // Speed
    palette_detail::Graphic("gra020", QT_TRANSLATE_NOOP("zel::Catalogue", "Speed"), 2, 0),
    palette_detail::Data("img20", QT_TRANSLATE_NOOP("zel::Catalogue", "Air speed"), 20),
    palette_detail::Data("img21", QT_TRANSLATE_NOOP("zel::Catalogue", "Ground speed"), 21),
    palette_detail::Data("img22", QT_TRANSLATE_NOOP("zel::Catalogue", "Speed to start"), 22),
    // Navigation
    palette_detail::Data("img39", QT_TRANSLATE_NOOP("zel::Catalogue", "GPS Tracking"), 39),
    palette_detail::Data("img42", QT_TRANSLATE_NOOP("zel::Catalogue", "Bear. last ther."), 42),
    palette_detail::Data("img40", QT_TRANSLATE_NOOP("zel::Catalogue", "Bear. wp cent."), 40),
    palette_detail::Data("img56", QT_TRANSLATE_NOOP("zel::Catalogue", "Mag. heading"), 56),
    palette_detail::Data("img41", QT_TRANSLATE_NOOP("zel::Catalogue", "Bear. wp opt."), 41),
    palette_detail::Graphic("gra090", QT_TRANSLATE_NOOP("zel::Catalogue", "Follow Me"), 9, 0),
    // Graphical navigation
    palette_detail::Graphic("gra070", QT_TRANSLATE_NOOP("zel::Catalogue", "Plotter"), 7, 0),
    palette_detail::Graphic("gra030", QT_TRANSLATE_NOOP("zel::Catalogue", "Wide Compass"), 3, 0),
    palette_detail::Graphic("gra040", QT_TRANSLATE_NOOP("zel::Catalogue", "Compass"), 4, 0),
    palette_detail::Graphic("gra031", QT_TRANSLATE_NOOP("zel::Catalogue", "Narrow Compass"), 3, 1),
    // Status, info and map
    palette_detail::Graphic("gra100", QT_TRANSLATE_NOOP("zel::Catalogue", "Battery"), 10, 0),
    palette_detail::Graphic("gra101", QT_TRANSLATE_NOOP("zel::Catalogue", "Battery"), 10, 1),
    palette_detail::Graphic("gra110", QT_TRANSLATE_NOOP("zel::Catalogue", "GPS"), 11, 0),
    palette_detail::Graphic("gra111", QT_TRANSLATE_NOOP("zel::Catalogue", "GPS"), 11, 1),
    palette_detail::Graphic("gra120", QT_TRANSLATE_NOOP("zel::Catalogue", "Recorder"), 12, 0),
    palette_detail::Graphic("gra121", QT_TRANSLATE_NOOP("zel::Catalogue", "Recorder"), 12, 1),
    palette_detail::Graphic("gra130", QT_TRANSLATE_NOOP("zel::Catalogue", "Volume"), 13, 0),
    palette_detail::Graphic("gra140", QT_TRANSLATE_NOOP("zel::Catalogue", "Bluetooth"), 14, 0),
    palette_detail::Data("img08", QT_TRANSLATE_NOOP("zel::Catalogue", "Wind"), 8),
    palette_detail::Data("img19", QT_TRANSLATE_NOOP("zel::Catalogue", "Pressure in MB"), 19),
    palette_detail::Graphic("gra180", QT_TRANSLATE_NOOP("zel::Catalogue", "Wp info"), 18, 0),
    palette_detail::Graphic("gra600", QT_TRANSLATE_NOOP("zel::Catalogue", "Thermal assist"), 60, 0),
    palette_detail::Graphic("gra150", QT_TRANSLATE_NOOP("zel::Catalogue", "Map"), 15, 0),
};
static_assert(std::size(kPaletteItems) == 73);

inline constexpr PaletteGroup kPaletteGroups[] = {
    {QT_TRANSLATE_NOOP("zel::Catalogue", "Time"), 0, 9},
    {QT_TRANSLATE_NOOP("zel::Catalogue", "AHRS"), 9, 5},
    {QT_TRANSLATE_NOOP("zel::Catalogue", "Free text"), 14, 6},
    {QT_TRANSLATE_NOOP("zel::Catalogue", "Altimeters"), 20, 11},
    {QT_TRANSLATE_NOOP("zel::Catalogue", "Distance"), 31, 7},
    {QT_TRANSLATE_NOOP("zel::Catalogue", "Efficiency"), 38, 4},
    {QT_TRANSLATE_NOOP("zel::Catalogue", "Variometer"), 42, 4},
    {QT_TRANSLATE_NOOP("zel::Catalogue", "Speed"), 46, 4},
    {QT_TRANSLATE_NOOP("zel::Catalogue", "Navigation"), 50, 6},
    {QT_TRANSLATE_NOOP("zel::Catalogue", "Graphical navigation"), 56, 4},
    {QT_TRANSLATE_NOOP("zel::Catalogue", "Status, info and map"), 60, 13},
};
static_assert(std::size(kPaletteGroups) == 11);

// The items of one palette group, in reading order.
std::span<const PaletteItem> ItemsOf(const PaletteGroup& group);

// True for exactly the graphic kinds 0-7, 9-15, 18 and 60; false for every other value,
// kFreeTextKind included.
bool IsGraphicKind(int kind);

// Index into kDataFields of the data field definition of `kind`. When there is none, calls
// `report` (if set) with "Definition: <kind> not found in definition unit." and returns nullopt.
std::optional<int> FindDataDefinition(int kind, const Report& report = {});

// Index into kGraphicFields of the definition of graphic `kind` with the variant given as its
// one-digit text, as an element's attribute string holds it ("0", "1"). When there is none,
// calls `report` (if set) with "Definition: <kind> option: <variant> not found in definition
// unit." and returns nullopt.
std::optional<int> FindGraphicDefinition(int kind, QByteArrayView variantText,
                                         const Report& report = {});

// Caption and legends of a data kind; nullptr for a kind that is no data kind.
const DataFieldLegends* FindDataFieldLegends(int kind);

// The palette item with this palette name ("img26", "gra031", "txt130"); nullptr if none.
const PaletteItem* FindPaletteItem(QByteArrayView paletteName);

// The kind's normal digit size (6 or 7), which "Normal" restores; 6 for a kind with no data
// field definition.
int DefaultSizeCode(int kind);

} // namespace zel
