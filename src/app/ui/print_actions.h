#pragma once
// Printing the open document from the windows: on a printer the user picks in the system's
// print dialog, or into a PDF file. The print preview and the print list share these.

#include <functional>
#include <optional>
#include <string>

#include "app/print_layout.h"

class QPrinter;
class QWidget;

namespace zb {
struct AppContext;
}

namespace zb::ui {

// Asks for the PDF file to write (preset: the document's name with ".pdf"); nothing when
// cancelled. A file dialog unless a test put another one in.
using PdfFileChooser = std::function<std::optional<std::string>(QWidget* parent, const std::string& preset)>;
PdfFileChooser& PrintPdfChooser();

// Shows the system's print dialog for the printer; true when the user chose to print. The
// dialog unless a test put another one in.
using PrinterDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent)>;
PrinterDialogRunner& PrinterDialog();

// Sets the paper and the margins of the printouts.
void SetPrintPage(QPrinter& printer, PaperSize paper);

// Each returns true when the pages went out; a failure is said through ctx.prompter.
bool SaveDocumentPdf(AppContext& ctx, QWidget* parent, PrintLayout layout, PaperSize paper);
bool PrintDocumentOnPrinter(AppContext& ctx, QWidget* parent, PrintLayout layout, PaperSize paper);

}  // namespace zb::ui
