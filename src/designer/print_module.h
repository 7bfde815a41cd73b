#pragma once

#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace zel {

// What the print module offers the program: the printer and its dialog, so that the printing
// libraries are mapped only when the pilot first prints. Only plain types and callbacks cross.
struct SheetPrintJob {
    QString title;        // the document's name at the printer
    QString proposedFile; // the file name offered for printing to a file
    // The print dialog (the window's Dialogs); true when the pilot chose to print.
    std::function<bool(QPrinter&)> choose;
    // Draws the sheet onto the whole paper.
    std::function<void(QPainter&, const QRectF&)> draw;
};

struct SheetPrintOutcome {
    enum class Result { Cancelled, ToFile, Printed, Failed };
    Result result = Result::Cancelled;
    // For ToFile: the file chosen and the paper and resolution of the printer, for the caller to
    // write the sheet as a PDF file as every file is written.
    QString fileName;
    QPageLayout layout;
    int resolution = 0;
};

using PrintSheetEntry = void (*)(const SheetPrintJob& job, SheetPrintOutcome& outcome);
using ChoosePrinterEntry = bool (*)(QWidget* parent, QPrinter& printer);
inline constexpr char kPrintModuleName[] = "libzelpages_print.so";
inline constexpr char kPrintSheetEntry[] = "ZelPrintSheet";
inline constexpr char kChoosePrinterEntry[] = "ZelChoosePrinter";

} // namespace zel
