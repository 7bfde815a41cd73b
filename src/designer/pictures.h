#pragma once

// The pictures the designer window shows, all drawn by the renderer: the page as the canvas
// shows it, the palette items, the window's artwork, and the measure of free text labels.

#include "model/element.h"
#include "render/element_picture.h"
#include "render/page_renderer.h"

#include <QImage>
#include <QPixmap>
#include <QStringView>

namespace zel {

class PageDocument;
class Selection;

// The marks the renderer draws for a selection, on every element and on one.
PageMarks MarksOf(const Selection& selection);
ElementMark MarkOf(const Selection& selection, const QString& name);

// The 244 x 324 canvas picture: the 240 x 320 page at the top left with every element in
// stacking order and the document's selection marks.
QImage CanvasPicture(const PageDocument& document);

// The picture of a palette item ("img26", "gra031", "txt130").
QImage PaletteItemPicture(QStringView paletteName);

// Size of a free text label as it will be drawn.
TextMeasure FreeTextMeasure();

// The window's artwork: the left strip, 190 wide and `height` high (470 at its smallest, taller
// with the plain sky at its top drawn taller), the 200 x 43 logo and the window icon.
QPixmap LeftStripPicture(int height = 470);
QPixmap LogoPicture();
QIcon WindowIcon();

} // namespace zel
