/*
 * Renders the marked page in memory, then writes it as BMP; an empty problem text from
 * WriteWholeImage counts as success.
 */
#include "render/page_bitmap.h"

#include "base/whole_image.h"
#include "render/page_renderer.h"

namespace zel {

BitmapExportResult ExportPageBitmap(const Page& page, const PageMarks& marks,
                                    const QString& fileName) {
    const QString problem = WriteWholeImage(fileName, RenderPage(page, marks), "BMP");
    return {problem.isEmpty(), problem};
}

} // namespace zel
