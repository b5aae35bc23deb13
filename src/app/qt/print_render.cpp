/*
 * Paints a PrintDocument onto any paged Qt device and makes PDF bytes from it. MakeFurniture
 * measures the title, header, legend and page-number bands. MakePlan then runs Layout, which sizes
 * tables through Fit and Measure and places every heading, caption row, data row and note in
 * frames that run across the page in columns and then onto new pages. RenderPrintDocument paints
 * the bands and each page's placed items, with the body shifted below the header; CountPrintPages
 * builds the same plan without painting. Sizes are device pixels derived from points through the
 * device's logical DPI, so a plan fits only the device it was measured on.
 */
#include "app/qt/print_render.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "base/text_table.h"
#include "channels/csv_texts.h"

namespace zb {
namespace {

// Point sizes of the page bands and of the full listing's body text.
constexpr double kTitlePt = 12;
constexpr double kHeaderPt = 8;
constexpr double kFooterPt = 6.5;
constexpr double kFullBodyPt = 8;
// The card takes the largest size from this range that still gives the fewest pages.
constexpr double kCardLargestPt = 10;
// MakePlan steps down from the largest size in kCardStepPt steps, trying 10, 9.5, 9 and so on
// above this floor; the floor itself is only the page-count reference and the fallback.
constexpr double kCardSmallestPt = 5.5;
constexpr double kCardStepPt = 0.5;
// A table too wide for the page shrinks, but no further than this.
constexpr double kSmallestTablePt = 5;
// Margins on all four sides, set through the PDF writer's page layout, so the device's width and
// height already leave them out.
constexpr double kMarginMm = 12;

// Font family fallback orders: Latin faces first for English and CJK faces first for Chinese. Each
// list also holds the other script's faces, so mixed text can still find glyphs.
const QStringList kLatinFirst{"DejaVu Sans", "Arial", "Helvetica", "Liberation Sans",
                              "WenQuanYi Micro Hei", "Microsoft YaHei", "SimSun",
                              "Noto Sans CJK SC", "PingFang SC"};
const QStringList kChineseFirst{"WenQuanYi Micro Hei", "Microsoft YaHei", "SimSun",
                                "Noto Sans CJK SC", "PingFang SC", "DejaVu Sans", "Arial",
                                "Helvetica", "Liberation Sans"};

// Converts with an explicit length, so a zero byte inside the text does not cut it short.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Fonts and column widths of a table (the card's tables share one).
struct TableGeometry {
    QFont font;
    QFont bold;
    // Per-column widths in device pixels, padding included; width is their sum.
    std::vector<double> widths;
    double width = 0;
    // Space left and right of each cell's text inside its column.
    double pad = 0;
    double rowHeight = 0;
    double captionHeight = 0;
    double headingHeight = 0;
    double noteHeight = 0;
};

enum class ItemKind { Heading, Captions, Row, Note };
struct Placed {
    ItemKind kind;
    int table;
    int row;          // Row: the row; Heading: 1 when it continues the table
    // x and y are relative to the body's top-left corner; RenderPrintDocument translates by
    // bodyTop before painting.
    double x, y;
};
using Page = std::vector<Placed>;

// geometry has one entry per table index, and each page lists its items in paint order.
struct Plan {
    std::vector<TableGeometry> geometry;  // per table
    std::vector<Page> pages;
    double bodyTop = 0;
    // Width of one frame column: the shared table width on a card with several columns, otherwise
    // the page width.
    double columnWidth = 0;
};

// The page furniture: title and header at the top, legend and page number at the foot.
struct Furniture {
    QFont title, header, footer;
    double titleHeight = 0, headerHeight = 0, legendHeight = 0, pageLineHeight = 0;
};

// Converts points to device pixels: at 600 dpi, 10 pt is 10 * 600 / 72, about 83.3 pixels. The
// vertical DPI serves for horizontal lengths too.
double Px(const QPaintDevice& device, double pt) { return pt * device.logicalDpiY() / 72.0; }

// Band heights add line-spacing factors: 1.2 for the title, 1.4 for the header and 1.2 for the
// page line. The legend's height is its word-wrapped height across the full page width, and it is
// zero when there is no legend.
Furniture MakeFurniture(const PrintDocument& doc, const QPaintDevice& device) {
    Furniture f;
    f.title = PrintFont(doc.languageIndex, kTitlePt, true);
    f.header = PrintFont(doc.languageIndex, kHeaderPt);
    f.footer = PrintFont(doc.languageIndex, kFooterPt);
    const QFontMetricsF title(f.title, &device), header(f.header, &device), footer(f.footer, &device);
    f.titleHeight = title.height() * 1.2;
    f.headerHeight = header.height() * 1.4;
    f.legendHeight = doc.legend.empty()
                         ? 0
                         : footer.boundingRect(QRectF(0, 0, device.width(), 1e7), Qt::TextWordWrap,
                                               Q(doc.legend)).height();
    f.pageLineHeight = footer.height() * 1.2;
    return f;
}

// All header lines share one printed line, separated by four spaces.
QString HeaderLine(const PrintDocument& doc) {
    QStringList parts;
    for (const std::string& h : doc.header) parts << Q(h);
    return parts.join(QStringLiteral("    "));
}

// Finds the widest blank-separated word; text with no blank counts as one single word.
double LongestWord(const QFontMetricsF& fm, const QString& text) {
    double longest = 0;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
        longest = std::max(longest, fm.horizontalAdvance(word));
    return longest;
}

// The geometry of the given tables at a size: every column as wide as its widest cell and
// its caption, or with wrapCaptions the longest word of its caption (captions wrap at blanks).
// The card is set tighter than the full listing: less room around the cells and rows.
TableGeometry Measure(const PrintDocument& doc, const std::vector<int>& tables, double pt,
                      const QPaintDevice& device, bool wrapCaptions) {
    // The card uses semi-condensed fonts, 0.6 of a space as padding instead of 1.2, and tighter
    // row and heading spacing.
    const bool tight = doc.layout == PrintLayout::Card;
    TableGeometry g;
    g.font = PrintFont(doc.languageIndex, pt);
    g.bold = PrintFont(doc.languageIndex, pt, true);
    if (tight) {
        g.font.setStretch(QFont::SemiCondensed);
        g.bold.setStretch(QFont::SemiCondensed);
    }
    const QFontMetricsF fm(g.font, &device), fb(g.bold, &device);
    g.pad = fm.horizontalAdvance(QLatin1Char(' ')) * (tight ? 0.6 : 1.2);
    // widths grows to the largest column count among the measured tables, so tables with fewer
    // columns share the leading widths. Captions are measured in bold and cells in the regular
    // font.
    for (int t : tables) {
        const PrintTable& table = doc.tables[t];
        if (g.widths.size() < table.columns.size()) g.widths.resize(table.columns.size(), 0);
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            g.widths[c] = std::max(g.widths[c], wrapCaptions ? LongestWord(fb, Q(table.columns[c]))
                                                             : fb.horizontalAdvance(Q(table.columns[c])));
        for (const auto& row : table.rows)
            for (std::size_t c = 0; c < row.size() && c < g.widths.size(); ++c)
                g.widths[c] = std::max(g.widths[c], fm.horizontalAdvance(Q(row[c])));
    }
    // Each width becomes text plus padding on both sides, rounded up to a whole pixel: a 40.3 px
    // text with a 2.5 px pad gives ceil(45.3) = 46.
    for (double& w : g.widths) w = std::ceil(w + 2 * g.pad);
    for (double w : g.widths) g.width += w;
    g.rowHeight = fm.height() * (tight ? 1.05 : 1.2);
    g.noteHeight = fm.height() * 1.3;
    g.headingHeight = fb.height() * (tight ? 1.3 : 1.5);
    // The caption height is that of the tallest caption wrapped at its column's text width, plus a
    // fifth of a line, so every caption row of these tables is equally tall.
    for (int t : tables) {
        const PrintTable& table = doc.tables[t];
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const QRectF r = fb.boundingRect(QRectF(0, 0, g.widths[c] - 2 * g.pad, 1e7),
                                             Qt::TextWordWrap, Q(table.columns[c]));
            g.captionHeight = std::max(g.captionHeight, r.height() + fm.height() * 0.2);
        }
    }
    return g;
}

// Measure with captions on one line; when that is too wide, with wrapped captions, shrunk
// until the tables fit the width (or the smallest size is reached).
TableGeometry Fit(const PrintDocument& doc, const std::vector<int>& tables, double pt,
                  const QPaintDevice& device, double width) {
    // When the one-line caption measurement fits the width, it is returned at the requested size.
    TableGeometry g = Measure(doc, tables, pt, device, false);
    if (g.width <= width) return g;
    g = Measure(doc, tables, pt, device, true);
    // Scales the size by the width ratio, rounds it down to a quarter point and never goes below
    // kSmallestTablePt. For example, 8 pt measuring 1250 px against 1000 px gives floor(8 * 0.8 *
    // 4) / 4 = 6.25 pt. Each pass strictly lowers pt, so the loop ends; at the smallest size a
    // table may still be wider than the page.
    while (g.width > width && pt > kSmallestTablePt) {
        pt = std::max(kSmallestTablePt, std::floor(pt * width / g.width * 4) / 4);
        g = Measure(doc, tables, pt, device, true);
        if (pt == kSmallestTablePt) break;
    }
    return g;
}

// Lays the tables out in columns of frames, page after page. A table that does not fit the
// rest of a frame goes on in the next one with its heading (marked continued) and captions.
Plan Layout(const PrintDocument& doc, const QPaintDevice& device, const Furniture& f, double pt) {
    Plan plan;
    const double pageWidth = device.width();
    // The gap between frame columns, 10 pt in pixels.
    const double gap = Px(device, 10);
    plan.bodyTop = f.titleHeight + f.headerHeight;
    // The body leaves room for the title and header above, and for the legend, the page-number
    // line and a further 4 pt below.
    const double bodyHeight =
        device.height() - plan.bodyTop - f.legendHeight - f.pageLineHeight - Px(device, 4);

    std::vector<int> all(doc.tables.size());
    for (std::size_t t = 0; t < all.size(); ++t) all[t] = static_cast<int>(t);
    int columns = 1;
    // The card measures all tables together so they share column widths, then fits as many frames
    // across as the shared width allows. A 4000 px page, a 100 px gap and 1200 px tables give 4100
    // / 1300 = 3 columns; a single column spans the full page.
    if (doc.layout == PrintLayout::Card) {
        const TableGeometry shared = Fit(doc, all, pt, device, pageWidth);
        plan.geometry.assign(doc.tables.size(), shared);
        columns = std::max(1, static_cast<int>((pageWidth + gap) / (shared.width + gap)));
        plan.columnWidth = columns == 1 ? pageWidth : shared.width;
    } else {
        // Each table of the full listing is fitted alone, so each keeps its own widths and font
        // size.
        for (int t : all) plan.geometry.push_back(Fit(doc, {t}, pt, device, pageWidth));
        plan.columnWidth = pageWidth;
    }

    // Starts with one empty page. nextFrame moves to the next column and opens a new page after
    // the last column.
    plan.pages.emplace_back();
    int column = 0;
    double y = 0;
    auto x = [&] { return column * (plan.columnWidth + gap); };
    auto nextFrame = [&] {
        y = 0;
        if (++column >= columns) {
            column = 0;
            plan.pages.emplace_back();
        }
    };
    auto put = [&](ItemKind kind, int table, int row, double height) {
        plan.pages.back().push_back({kind, table, row, x(), y});
        y += height;
    };
    // The card's tables share their columns: one caption row at the top of each frame.
    const bool sharedCaptions = doc.layout == PrintLayout::Card;
    for (int t : all) {
        const PrintTable& table = doc.tables[t];
        const TableGeometry& g = plan.geometry[t];
        auto startFrame = [&] {
            if (sharedCaptions) put(ItemKind::Captions, t, 0, g.captionHeight);
        };
        // Tables in the same frame are separated by 0.6 of a row. start is the room a table needs
        // before it may begin here: its heading, its own captions unless they are shared, and its
        // first row or, when it has no rows, its note. If that does not fit below earlier content,
        // the table moves whole to the next frame instead of leaving a heading alone at a frame's
        // foot.
        const double tableGap = y > 0 ? g.rowHeight * 0.6 : 0;
        const double start = g.headingHeight + (sharedCaptions ? 0 : g.captionHeight) +
                             (table.rows.empty() ? g.noteHeight : g.rowHeight);
        if (y > 0 && y + tableGap + start > bodyHeight) nextFrame();
        else y += tableGap;
        // A fresh frame (y is 0) gets the card's shared caption row first, taken from the current
        // table; for the full listing startFrame adds nothing.
        if (y == 0) startFrame();
        if (!table.heading.empty()) put(ItemKind::Heading, t, 0, g.headingHeight);
        if (!sharedCaptions) put(ItemKind::Captions, t, 0, g.captionHeight);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            // A row that would overflow the body moves to a new frame. The frame repeats the
            // heading, marked continued with row 1, and the captions, so every frame shows what
            // its rows hold.
            if (y + g.rowHeight > bodyHeight) {
                nextFrame();
                startFrame();
                if (!table.heading.empty()) put(ItemKind::Heading, t, 1, g.headingHeight);
                if (!sharedCaptions) put(ItemKind::Captions, t, 0, g.captionHeight);
            }
            put(ItemKind::Row, t, static_cast<int>(r), g.rowHeight);
        }
        // A note that does not fit goes alone to the next frame, without a shared caption row.
        if (!table.note.empty()) {
            if (y + g.noteHeight > bodyHeight) nextFrame();
            put(ItemKind::Note, t, 0, g.noteHeight);
        }
    }
    return plan;
}

// Only the card searches sizes. The page count at the smallest size is the fewest possible, and
// the loop returns the largest size that reaches it: with 2 pages at 5.5 pt, 3 at 10 pt and 2 at
// 9.5 pt, the 9.5 pt plan is returned. If no tried size reaches it, the smallest size is laid out
// again.
Plan MakePlan(const PrintDocument& doc, const QPaintDevice& device, const Furniture& f) {
    if (doc.layout == PrintLayout::Full) return Layout(doc, device, f, kFullBodyPt);
    const std::size_t fewest = Layout(doc, device, f, kCardSmallestPt).pages.size();
    for (double pt = kCardLargestPt; pt > kCardSmallestPt; pt -= kCardStepPt) {
        Plan plan = Layout(doc, device, f, pt);
        if (plan.pages.size() <= fewest) return plan;
    }
    return Layout(doc, device, f, kCardSmallestPt);
}

// Fill bands span the narrower of the table width and the frame column width.
void PaintItem(QPainter& p, const PrintDocument& doc, const Plan& plan, const Placed& item) {
    const PrintTable& table = doc.tables[item.table];
    const TableGeometry& g = plan.geometry[item.table];
    const double width = std::min(g.width, plan.columnWidth);
    switch (item.kind) {
        case ItemKind::Heading: {
            QString text = Q(table.heading);
            // row 1 marks a continuation, so the heading goes through the continued pattern.
            // Headings are drawn 10 percent larger than the bold cell font and are elided to the
            // column width.
            if (item.row == 1) text = Q(csvtext::FillText(doc.continued, {table.heading}));
            QFont heading = g.bold;
            heading.setPointSizeF(g.bold.pointSizeF() * 1.1);
            p.setFont(heading);
            const QRectF r(item.x, item.y, plan.columnWidth, g.headingHeight);
            p.drawText(r, Qt::AlignLeft | Qt::AlignBottom,
                       QFontMetricsF(heading, p.device()).elidedText(text, Qt::ElideRight, r.width()));
            break;
        }
        case ItemKind::Captions: {
            p.fillRect(QRectF(item.x, item.y, width, g.captionHeight), QColor(0xdc, 0xdc, 0xdc));
            p.setFont(g.bold);
            double x = item.x;
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                p.drawText(QRectF(x + g.pad, item.y, g.widths[c] - 2 * g.pad, g.captionHeight),
                           Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, Q(table.columns[c]));
                x += g.widths[c];
            }
            break;
        }
        case ItemKind::Row: {
            // Rows with an odd index, the second, fourth and so on of each table, get a light grey
            // band.
            if (item.row % 2 == 1)
                p.fillRect(QRectF(item.x, item.y, width, g.rowHeight), QColor(0xf0, 0xf0, 0xf0));
            p.setFont(g.font);
            const auto& row = table.rows[item.row];
            double x = item.x;
            // Stops at the shorter of the row and the width list, so cells beyond the measured
            // columns are not painted.
            for (std::size_t c = 0; c < row.size() && c < g.widths.size(); ++c) {
                p.drawText(QRectF(x + g.pad, item.y, g.widths[c] - 2 * g.pad, g.rowHeight),
                           Qt::AlignLeft | Qt::AlignVCenter, Q(row[c]));
                x += g.widths[c];
            }
            break;
        }
        case ItemKind::Note:
            p.setFont(g.font);
            p.drawText(QRectF(item.x + g.pad, item.y, plan.columnWidth, g.noteHeight),
                       Qt::AlignLeft | Qt::AlignVCenter, Q(table.note));
            break;
    }
}

// Paints the bands that repeat on each page: title and header at the top, the word-wrapped legend
// just above the page-number line, and the page number right-aligned at the foot.
void PaintFurniture(QPainter& p, const PrintDocument& doc, const Furniture& f, int page, int pages) {
    const double width = p.device()->width();
    const double height = p.device()->height();
    p.setPen(Qt::black);
    p.setFont(f.title);
    p.drawText(QRectF(0, 0, width, f.titleHeight), Qt::AlignLeft | Qt::AlignTop, Q(doc.title));
    p.setFont(f.header);
    p.drawText(QRectF(0, f.titleHeight, width, f.headerHeight), Qt::AlignLeft | Qt::AlignTop,
               HeaderLine(doc));
    p.setFont(f.footer);
    const double legendTop = height - f.pageLineHeight - f.legendHeight;
    if (!doc.legend.empty())
        p.drawText(QRectF(0, legendTop, width, f.legendHeight), Qt::AlignLeft | Qt::TextWordWrap,
                   Q(doc.legend));
    // page is zero-based, so the pattern gets page + 1 along with the total.
    const std::string number =
        csvtext::FillText(doc.pageNumber, {std::to_string(page + 1), std::to_string(pages)});
    p.drawText(QRectF(0, height - f.pageLineHeight, width, f.pageLineHeight),
               Qt::AlignRight | Qt::AlignBottom, Q(number));
}

}  // namespace

// kChinese selects the CJK-first family list; any other index uses the Latin-first list.
QFont PrintFont(int languageIndex, double pointSize, bool bold) {
    QFont font;
    font.setFamilies(languageIndex == kChinese ? kChineseFirst : kLatinFirst);
    font.setStyleHint(QFont::SansSerif);
    // No ligatures: "fi" stays two letters, so a PDF reader finds the words as typed.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QPageSize PageSizeOf(PaperSize paper) {
    return QPageSize(paper == PaperSize::Letter ? QPageSize::Letter : QPageSize::A4);
}

// Builds the same furniture and plan as RenderPrintDocument on this device, so the count equals
// the number of pages it would paint.
int CountPrintPages(const PrintDocument& doc, const QPagedPaintDevice& device) {
    return static_cast<int>(MakePlan(doc, device, MakeFurniture(doc, device)).pages.size());
}

// The painter must already be active on device. Each page after the first is opened with newPage
// before painting, and save and restore keep the body translation from reaching the next page's
// bands.
int RenderPrintDocument(const PrintDocument& doc, QPagedPaintDevice& device, QPainter& painter) {
    const Furniture furniture = MakeFurniture(doc, device);
    const Plan plan = MakePlan(doc, device, furniture);
    const int pages = static_cast<int>(plan.pages.size());
    for (int page = 0; page < pages; ++page) {
        if (page > 0) device.newPage();
        PaintFurniture(painter, doc, furniture, page, pages);
        painter.save();
        painter.translate(0, plan.bodyTop);
        for (const Placed& item : plan.pages[page]) PaintItem(painter, doc, plan, item);
        painter.restore();
    }
    return pages;
}

// Renders into an in-memory buffer in portrait at 600 dpi with 12 mm margins. The inner scope ends
// the writer and the buffer before bytes is read. Returns nothing when the painter cannot begin or
// end, or when no bytes were written; pages, when not null, receives the page count.
std::optional<QByteArray> PrintPdfBytes(const PrintDocument& doc, PaperSize paper, int* pages) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        writer.setTitle(Q(doc.title));
        writer.setCreator(QStringLiteral("ZB_347RX"));
        QPainter painter;
        if (!painter.begin(&writer)) return std::nullopt;
        const int count = RenderPrintDocument(doc, writer, painter);
        if (!painter.end()) return std::nullopt;
        if (pages != nullptr) *pages = count;
    }
    if (bytes.isEmpty()) return std::nullopt;
    return bytes;
}

}  // namespace zb
