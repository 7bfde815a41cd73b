// The print module: the printer and the print dialog, in a shared module of their own so that
// the printing libraries are mapped only when the pilot first prints.
#include "designer/print_module.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT void ZelPrintSheet(const zel::SheetPrintJob& job,
                                            zel::SheetPrintOutcome& outcome) {
    using Result = zel::SheetPrintOutcome::Result;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setFullPage(true);
    printer.setDocName(job.title);
    printer.setOutputFileName(job.proposedFile);
    if (!job.choose(printer)) {
        outcome.result = Result::Cancelled;
        return;
    }
    // A printer that prints to a file: the caller writes the sheet's bytes, since the print
    // engine would open the target itself.
    if (!printer.outputFileName().isEmpty()) {
        outcome.result = Result::ToFile;
        outcome.fileName = printer.outputFileName();
        outcome.layout = printer.pageLayout();
        outcome.resolution = printer.resolution();
        return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        outcome.result = Result::Failed;
        return;
    }
    // Whatever the printer's resolution and paper, the sheet keeps its proportions.
    const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
    job.draw(painter, QRectF(QPointF(0, 0), QSizeF(paper.size())));
    painter.end();
    outcome.result = Result::Printed;
}

extern "C" Q_DECL_EXPORT bool ZelChoosePrinter(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
