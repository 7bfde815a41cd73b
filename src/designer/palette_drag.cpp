/*
 * Carries a palette item through a drag as one line of text: name, kind, width, height, grab x and
 * grab y, parted by single spaces. Encode and Decode rely on the same order, so a field added to
 * one must be added to the other.
 */
#include "designer/palette_drag.h"

#include <QList>
#include <QMimeData>

namespace zel {

const char* const PaletteDrag::kMimeType = "application/x-zelpages-palette-item";

QByteArray PaletteDrag::Encode() const {
    return paletteName.Text() + ' ' + QByteArray::number(kind) + ' ' +
           QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()) + ' ' +
           QByteArray::number(grab.x()) + ' ' + QByteArray::number(grab.y());
}

std::optional<PaletteDrag> PaletteDrag::Decode(const QMimeData& mime) {
    const QString type = QString::fromLatin1(kMimeType);
    if (!mime.hasFormat(type))
        return std::nullopt;
    const QList<QByteArray> fields = mime.data(type).split(' ');
    // Empty parts count too, so a doubled space makes seven fields and the data is refused.
    if (fields.size() != 6)
        return std::nullopt;
    bool ok[5] = {};
    PaletteDrag drag;
    drag.paletteName = PaletteId::Parse(fields[0]);
    drag.kind = fields[1].toInt(&ok[0]);
    drag.size = QSize(fields[2].toInt(&ok[1]), fields[3].toInt(&ok[2]));
    drag.grab = QPoint(fields[4].toInt(&ok[3]), fields[5].toInt(&ok[4]));
    for (bool good : ok)
        if (!good)
            return std::nullopt;
    return drag;
}

} // namespace zel
