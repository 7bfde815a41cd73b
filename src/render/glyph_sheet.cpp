/*
 * Loads the sheet on the first call; later calls share that image.
 */
#include "render/glyph_sheet.h"

#include "render/artwork.h"

namespace zel {

const QImage& GlyphSheet() {
    static const QImage sheet(QString::fromLatin1(kGlyphSheetResource));
    return sheet;
}

} // namespace zel
