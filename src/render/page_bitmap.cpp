#include "render/page_bitmap.h"

#include "model/whole_file.h"
#include "render/page_renderer.h"

namespace zel {

BitmapExportResult ExportPageBitmap(const Page& page, const QString& fileName) {
    const QString problem = WriteWholeImage(fileName, RenderPage(page, true), "BMP");
    return {problem.isEmpty(), problem};
}

} // namespace zel
