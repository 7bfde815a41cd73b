// zelpage's drawing module: the renderer and Qt's graphics library, loaded by the first command
// that measures a label or draws.
#include "app/cli/drawing_module.h"

#include "base/whole_image.h"
#include "model/page.h"
#include "render/field_renderer.h"
#include "render/page_renderer.h"
#include "render/page_sheet.h"

#include <QGuiApplication>

namespace zel {
namespace {

QCoreApplication* StartGraphics(int& argc, char** argv) {
    return new QGuiApplication(argc, argv);
}

QImage PictureOf(const QList<Element>& elements) {
    Page page;
    page.SetElements(elements);
    return PagePicture(page);
}

QByteArray EncodedPagePicture(const QList<Element>& elements, const char* format) {
    return EncodeImage(PictureOf(elements), format);
}

QByteArray EncodedSheet(const QString& title, const QList<SheetEntry>& entries,
                        const char* format) {
    QList<SheetPage> pages;
    for (const SheetEntry& entry : entries)
        pages.append({entry.destination, entry.fileName, PictureOf(entry.elements)});
    // The match is exact: "PDF" alone takes the document path, and another name, "pdf" included,
    // goes to the image encoder.
    return qstrcmp(format, "PDF") == 0 ? PageSheetPdf(title, pages)
                                       : EncodeImage(RenderPageSheet(title, pages), format);
}

// Filled by position, so the order must follow the fields of DrawingEntries.
const DrawingEntries kEntries{StartGraphics, MeasureFreeText, EncodedPagePicture, EncodedSheet};

} // namespace
} // namespace zel

// C linkage keeps the symbol's name unmangled, so that it can be looked up as the text in
// kDrawingEntriesEntry; the two must change together. The table is static, so the pointer holds
// while the module stays loaded.
extern "C" Q_DECL_EXPORT const zel::DrawingEntries* ZelDrawingEntries() {
    return &zel::kEntries;
}
