#pragma once

// The page written as a picture file, for documentation or for sharing a layout.

#include "render/page_renderer.h"

#include <QString>

namespace zel {

class Page;

struct BitmapExportResult {
    bool ok = false;
    QString message; // what went wrong, for the user; empty on success
};

// Writes the canvas as the designer shows it (RenderPage with the marks), 244 x 324 pixels, as
// a BMP file at `fileName`, replacing a file of that name. The file is written atomically: on
// failure an existing file is left as it was and no partial file remains.
BitmapExportResult ExportPageBitmap(const Page& page, const PageMarks& marks,
                                    const QString& fileName);

} // namespace zel
