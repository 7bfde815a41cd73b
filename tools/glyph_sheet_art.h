#pragma once

#include <QImage>

namespace zel::art {

// The 240 x 320 glyph sheet in sixteen grey levels, every glyph the renderer copies at exactly
// its rectangle (render/glyph_sheet.h), the rest of the sheet filled with the instrument's other
// glyphs.
QImage DrawGlyphSheet();

} // namespace zel::art
