#pragma once
// What a printout holds, free of any toolkit: the two layouts as headed tables of texts in the
// interface's language. Where the texts go on the page is the renderer's business.
//
// Channel card: every used channel of every valid group, one table per group (CH, RX and TX
// in MHz without trailing zeros, QT/DQT decode and encode, marks for unusual flags), flowed
// in columns on few pages; the tables share their columns.
// Full listing: a header, every valid group with all channel columns (those only the data
// file keeps are marked "*"), the VFOs, the reset selection, the option features, the eight
// roger-beep sequences and the local information lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zb {

struct AppContext;

enum class PrintLayout { Card, Full };
enum class PaperSize { A4, Letter };

struct PrintTable {
    std::string heading;                        // above the table; empty for none
    std::vector<std::string> columns;           // the caption row
    std::vector<std::vector<std::string>> rows;  // as many cells as columns
    std::string note;                           // a line below the table; empty for none
};

struct PrintDocument {
    PrintLayout layout = PrintLayout::Card;
    std::string title;
    std::vector<std::string> header;  // model, band, file, date printed
    std::vector<PrintTable> tables;
    std::string legend;      // at the foot of every page
    std::string pageNumber;  // "Page {1} of {2}"
    std::string continued;   // "{1} (continued)": a table's heading again on a new column or page
    int languageIndex = 1;
};

// The printout of the open document in the current language; the date printed is today
// (ctx.fixedToday when set).
PrintDocument BuildPrintDocument(const AppContext& ctx, PrintLayout layout);
PrintDocument BuildChannelCard(const AppContext& ctx);
PrintDocument BuildFullListing(const AppContext& ctx);

// Whether path names the document's data file or its channel file (also through another
// name): a PDF never replaces them.
bool IsDocumentOwnFile(const std::string& documentPath, const std::string& path);
// The PDF name offered for a document: its path with ".pdf" in place of its extension.
std::string PdfNameFor(const std::string& documentPath);

// "card" / "full" and "a4" / "letter" (any case), as the command line takes them.
std::optional<PrintLayout> ParsePrintLayout(std::string_view text);
std::optional<PaperSize> ParsePaperSize(std::string_view text);

}  // namespace zb
