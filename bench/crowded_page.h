// Pieces the canvas benchmarks share: the data fields of their crowded page, and the clock they
// time with.

#pragma once

#include "model/catalogue.h"
#include "model/page.h"
#include "model/placement.h"
#include "render/field_renderer.h"

#include <QtGlobal>
#include <ctime>

namespace zel::bench {

// Three columns of data fields down the page, seven rows of them. Each benchmark puts its own
// graphic fields and labels over these.
inline void PlaceDataFields(Page& page) {
    int kindIndex = 0;
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 3; ++column) {
            PlacementRequest request;
            request.paletteName = PaletteId::DataField(kDataFields[kindIndex++].kind);
            request.path = PlacementPath::Drop;
            request.left = column * 80;
            request.top = row * 46;
            CreateFromPalette(page, request, MeasureFreeText);
        }
    }
}

// Processor time of the whole process, every thread: the machine is shared, and time spent
// waiting for a core says nothing about the drawing, while work Qt hands to its own threads is
// paid for all the same.
inline qint64 ProcessNanos() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The six graphic fields of the crowded page, dropped one over the other in its middle.
inline void PlaceStackedGraphicFields(Page& page) {
    for (const char* graphic : {"gra100", "gra110", "gra120", "gra130", "gra140", "gra090"}) {
        PlacementRequest request;
        request.paletteName = PaletteId::Parse(graphic);
        request.path = PlacementPath::Drop;
        request.left = 100;
        request.top = 150;
        CreateFromPalette(page, request, MeasureFreeText);
    }
}

} // namespace zel::bench
