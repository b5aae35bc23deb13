/*
 * Builds the print document from the context and sends it either to a PDF file or to a printer.
 * Both paths ask first, through a file dialog or a print dialog, and each dialog can be replaced
 * through its static hook. A cancel gives up quietly with false. Every later failure is shown as a
 * warning through the prompter and also returns false. The PDF is rendered to bytes first and then
 * written in one step by WriteFileAtomically.
 */
#include "app/ui/print_actions.h"

#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "app/context.h"
#include "app/print_texts.h"
#include "app/qt/print_render.h"
#include "base/file_util.h"
#include "base/ui/ui_text.h"
#include "channels/csv_texts.h"

namespace zb::ui {
namespace {

// The same margin, in millimetres, on all four sides of every page that SetPrintPage lays out.
constexpr double kMarginMm = 12;

std::optional<std::string> PdfFileDialog(QWidget* parent, const std::string& preset, const AppContext& ctx) {
    QFileDialog dialog(parent, Tr(ctx, printtext::WindowCaption), Qs(preset), Tr(ctx, printtext::PdfFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Std(dialog.selectedFiles().front());
}

// Fills the text's placeholder with value before showing it as a warning; the printer failures
// pass no value, so it stays empty.
void Say(AppContext& ctx, const TextTable& text, const std::string& value = {}) {
    ctx.prompter->Show(csvtext::FillText(Text(ctx, text), {value}), Icon::Warning);
}

}  // namespace

PdfFileChooser& PrintPdfChooser() {
    static PdfFileChooser chooser;
    return chooser;
}

PrinterDialogRunner& PrinterDialog() {
    static PrinterDialogRunner runner;
    return runner;
}

void SetPrintPage(QPrinter& printer, PaperSize paper) {
    printer.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
}

bool SaveDocumentPdf(AppContext& ctx, QWidget* parent, PrintLayout layout, PaperSize paper) {
    const std::string preset = PdfNameFor(ctx.document.path);
    // An empty chooser means no test put one in, so the real file dialog runs.
    const auto path = PrintPdfChooser() ? PrintPdfChooser()(parent, preset) : PdfFileDialog(parent, preset, ctx);
    if (!path) return false;
    if (IsDocumentOwnFile(ctx.document.path, *path)) {
        Say(ctx, printtext::PdfFailed, *path);
        return false;
    }
    const auto pdf = PrintPdfBytes(BuildPrintDocument(ctx, layout), paper);
    if (!pdf || !WriteFileAtomically(*path, pdf->toStdString())) {
        Say(ctx, printtext::PdfFailed, *path);
        return false;
    }
    return true;
}

bool PrintDocumentOnPrinter(AppContext& ctx, QWidget* parent, PrintLayout layout, PaperSize paper) {
    QPrinter printer(QPrinter::HighResolution);
    SetPrintPage(printer, paper);
    printer.setDocName(Tr(ctx, printtext::WindowCaption));
    // The lambda is called at once, so chosen holds the dialog's answer whichever branch is taken.
    const bool chosen = PrinterDialog() ? PrinterDialog()(printer, parent) : [&] {
        QPrintDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!chosen) return false;
    QPainter painter;
    if (!painter.begin(&printer)) {
        Say(ctx, printtext::PrintFailed);
        return false;
    }
    RenderPrintDocument(BuildPrintDocument(ctx, layout), printer, painter);
    // A failing end() is reported the same way as a failing begin(), even though the pages were
    // already rendered.
    if (!painter.end()) {
        Say(ctx, printtext::PrintFailed);
        return false;
    }
    return true;
}

}  // namespace zb::ui
