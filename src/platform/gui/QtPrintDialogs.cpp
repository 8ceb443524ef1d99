#include "platform/gui/QtPrintDialogs.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

PrintResult QtPrintDialogService::print(const QString& title,
                                        const std::function<bool(QPagedPaintDevice&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Brindel"));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // Every page is printed: there is no selection, current page or range to choose.
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) {
        return PrintResult::Cancelled;
    }
    // A PDF file has no unprintable margin: its origin is the sheet's corner, as in the PDF the
    // command line writes. A printer keeps its printable area, which the corrections allow for.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        printer.setFullPage(true);
    }
    return paint(printer) ? PrintResult::Printed : PrintResult::Failed;
}
