#include "render/page_bitmap.h"

#include "render/page_renderer.h"

#include <QSaveFile>

namespace zel {

BitmapExportResult ExportPageBitmap(const Page& page, const QString& fileName) {
    const QImage canvas = RenderPage(page, true);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("Cannot create %1: %2").arg(fileName, file.errorString())};
    if (!canvas.save(&file, "BMP")) {
        file.cancelWriting();
        return {false, QStringLiteral("Cannot write %1").arg(fileName)};
    }
    if (!file.commit())
        return {false, QStringLiteral("Cannot write %1: %2").arg(fileName, file.errorString())};
    return {true, QString()};
}

} // namespace zel
