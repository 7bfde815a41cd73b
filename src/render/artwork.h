#pragma once

// The pictures built into the program (assets/, embedded as Qt resources under ":/zel/").

#include "model/palette_id.h"

#include <QImage>
#include <QString>

namespace zel {

inline constexpr char kGlyphSheetResource[] = ":/zel/glyph_sheet.png";
// The window's artwork as prepared pixels (assets/prepare_pixels.cpp), read without decoding.
inline constexpr char kLeftStripResource[] = ":/zel/left_strip.pixels"; // 190 x 470
inline constexpr char kLogoResource[] = ":/zel/logo.pixels";            // 200 x 43, transparent
inline constexpr char kAppIconResource[] = ":/zel/zelpages.pixels";     // 256 x 256
inline constexpr char kAppIconSvgResource[] = ":/zel/zelpages.svg";     // scalable icon

// Resource name of a graphic field's palette picture: ":/zel/gra031.png" for "gra031".
QString GraphicPictureResource(const PaletteId& paletteName);

// The palette picture of a graphic field ("gra000" .. "gra600") in Format_RGB32, at the size the
// catalogue gives; a null image for an id that has no picture. Loaded once, then shared.
QImage GraphicPicture(const PaletteId& paletteName);

// The window's artwork, sharing the program's own copy of the pixels; null images only in a
// program built without its assets.
QImage LeftStripArtwork();
QImage LogoArtwork();
QImage AppIconArtwork();

} // namespace zel
