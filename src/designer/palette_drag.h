#pragma once

// A palette item on its way to the canvas: what it places, its picture's size and where the
// pointer took hold of it. It travels with the drag as the data of a MIME type of our own, so the
// canvas needs nothing from the palette.

#include "model/palette_id.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>

class QMimeData;

namespace zel {

struct PaletteDrag {
    static const char* const kMimeType;

    PaletteId paletteName;
    int kind = 0; // the field kind, -1 for a free text sample
    QSize size;   // the palette picture's size
    QPoint grab;  // where the pointer took hold, in the item's pixels

    QByteArray Encode() const;
    // The drag in `mime`, or nothing when it carries no palette item.
    static std::optional<PaletteDrag> Decode(const QMimeData& mime);
};

} // namespace zel
