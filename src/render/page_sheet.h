#pragma once

// The kneeboard sheet of a page set: the assigned pages at twice their size with hard pixels,
// each captioned with its destination page and file name, on one A4 page.

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

class QPageLayout;
class QPainter;

namespace zel {

struct SheetPage {
    QString destination; // "Page 4 Tarvex start glide"
    QString fileName;    // the page file's name
    QImage picture;      // the page as the instrument shows it, 240 x 320
};

// The sheet is laid out for 300 dots per inch: A4 is 2480 x 3508 dots, a display pixel 2 x 2.
inline constexpr int kSheetDpi = 300;
inline constexpr int kSheetWidth = 2480;
inline constexpr int kSheetHeight = 3508;
inline constexpr int kSheetColumns = 3;
inline constexpr int kSheetRows = 4;
inline constexpr int kSheetPages = kSheetColumns * kSheetRows;

// Draws the sheet with `title` on top on a painter whose device has kSheetDpi dots per inch and
// at least the A4 size; at most kSheetPages pages, in the order given.
void DrawPageSheet(QPainter& painter, const QString& title, const QList<SheetPage>& pages);

// Draws the sheet into `paper` (in the painter's device pixels, e.g. a printer's full page),
// scaled evenly to the largest size that fits and centred: any paper and any resolution show the
// sheet with the proportions of the saved one.
void DrawPageSheetOn(QPainter& painter, const QRectF& paper, const QString& title,
                     const QList<SheetPage>& pages);

// The sheet as a picture of kSheetWidth x kSheetHeight at kSheetDpi: Format_Grayscale8 when
// every page is grey (pages as the instrument shows them are), else Format_RGB32.
QImage RenderPageSheet(const QString& title, const QList<SheetPage>& pages);

// The sheet as a one-page A4 PDF document.
QByteArray PageSheetPdf(const QString& title, const QList<SheetPage>& pages);
// The sheet as a one-page PDF document on other paper (the layout's full page, its margins left
// aside) at `resolution` dots per inch, drawn as DrawPageSheetOn draws it: what a printer that
// prints to a file makes.
QByteArray PageSheetPdf(const QString& title, const QList<SheetPage>& pages,
                        const QPageLayout& paper, int resolution);

} // namespace zel
