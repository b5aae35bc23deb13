#pragma once
// Paints a printout (app/print_layout.h) onto any paged device: a printer, the print preview
// or a PDF writer. The same code lays out the pages for all of them.

#include <QByteArray>
#include <QFont>
#include <QPageSize>
#include <optional>

#include "app/print_layout.h"

class QPagedPaintDevice;
class QPainter;

namespace zb {

// A font of the given size whose families are tried in order for every character: a Latin
// family first for English and a Chinese one first for Chinese, so group names and captions
// of either script render (the fonts are embedded in a PDF). Families missing on a system are
// skipped: Linux has DejaVu and WenQuanYi, Windows Arial and Microsoft YaHei or SimSun.
QFont PrintFont(int languageIndex, double pointSize, bool bold = false);

QPageSize PageSizeOf(PaperSize paper);

// The pages the document takes on the device's page (its paintable area).
int CountPrintPages(const PrintDocument& doc, const QPagedPaintDevice& device);

// Paints every page; the painter is active on the device. Returns the number of pages.
int RenderPrintDocument(const PrintDocument& doc, QPagedPaintDevice& device, QPainter& painter);

// The document as a PDF on the paper given (its page count in *pages); nothing when the PDF
// writer failed.
std::optional<QByteArray> PrintPdfBytes(const PrintDocument& doc, PaperSize paper, int* pages = nullptr);

}  // namespace zb
