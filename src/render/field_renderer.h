#pragma once

// The pictures of page elements as the instrument's 240 x 320 display shows them, one canvas
// pixel per display pixel: data fields from their kind and attribute digits, placeholder boxes
// of the resizable graphic fields, free text labels, and the marks that show the selection.
//
// Every operation draws into a picture the caller owns and keeps no state; nothing is ever
// antialiased. Pictures are Format_RGB32 except free text, which is Format_ARGB32 with its
// white background transparent. No operation fails: values outside their ranges draw as
// described at each function.

#include "model/field_geometry.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace zel {

// Font heights (character cell heights, pixels) of the texts of the pictures.
inline constexpr int kLegendTextHeight = 13;
inline constexpr int kPlaceholderTextHeight = 10;
inline constexpr int kValueTextHeight48 = 48;
inline constexpr int kValueTextHeight72 = 72;

// Resizes `picture` to the field's size (ComputeFieldGeometry), fills it black when reversed
// (reverse == 1) and white otherwise, then draws the sample value, the legend and the frame,
// not selected; a reversed field with a squared border gets no frame (its black fill is the
// edge, and glyphs that reach it keep their pixels). The caller takes the element's width and
// height from the picture. designerOutline false leaves out the dotted outline of a field without
// border, which only the designer shows (the page as the instrument shows it has none).
void RenderDataField(QImage& picture, int kind, int sizeCode, int digitCount, int reverse,
                     int borderStyle, int labelPosition, bool designerOutline = true);

// The sample value (zeros, or 00:00 for the time fields) with its origin at (valueX, valueY).
// Size codes other than 3, 4 and 7 draw as 6. Reversed time fields and time fields of any size
// but 6 show no value.
void DrawSampleValue(QImage& picture, int kind, int reverse, int sizeCode, int digitCount,
                     int valueX, int valueY);

// The legend: nothing for label position 0, the side-legend letters for 1, the top legend for
// 2; the two icons for kinds 36 to 38. A kind without a legend for that position gets none.
void DrawLegend(QImage& picture, int kind, int reverse, int labelPosition);

// The border of a data field over the picture's outermost pixels, or the dotted silver outline
// that stands for a missing border (style 0), in its selected (red) or unselected colours.
// Drawing a picture's frame unselected after selected restores the unselected look: a reversed
// field with a squared border, which shows no frame, gets a red ring when selected and its own
// black edge back when not (where no glyph reaches the edge).
void DrawFrame(QImage& picture, int borderStyle, int reverse, bool selected);

// Resizes `picture` to width x height (sizes below 1 count as 1) and draws the box of a
// resizable graphic field: white, the caption in black at (3, 3), a grey one-pixel ring.
void RenderPlaceholder(QImage& picture, int width, int height, const QString& caption);

// The picture of a free text label: exactly as wide as the text (UTF-8) and as high as the
// text cell of its text size (0: 15, 1: 19, 2: 27 pixels; other values 15), drawn in black
// (text colour 0 and unknown values) or grey (3) on a transparent background. An empty text
// gives a picture of width 0 (a null image).
QImage RenderFreeText(const QByteArray& text, int textSize, int textColour);

// The size RenderFreeText's picture will have; usable as the model's TextMeasure.
QSize MeasureFreeText(int textSize, const QByteArray& text);

// The dotted outline that marks a graphic field or free text label: red when selected, grey
// otherwise, over the picture's outermost pixels. The picture must not be indexed.
void DrawOutlineMark(QImage& picture, bool selected);

} // namespace zel
