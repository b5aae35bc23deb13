/*
 * Turns the open document into toolkit-free PrintDocument values for the two layouts, and supplies
 * the small file and command-line helpers that printing needs. Common fills the title, header
 * lines and page patterns. BuildChannelCard and BuildFullListing then append one PrintTable per
 * qualifying group; the full listing goes on with the VFO, reset, option-feature, roger-beep and
 * local-information tables, in that order. Every text comes out in ctx.settings.LanguageIndex, and
 * no page geometry is decided here.
 */
#include "app/print_layout.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "app/context.h"
#include "app/print_texts.h"
#include "channels/channel_edit.h"
#include "channels/channel_print.h"
#include "channels/channel_table_texts.h"
#include "channels/csv_texts.h"
#include "channels/reset_mode_rules.h"
#include "codeplug/text_util.h"
#include "features/feature_print.h"
#include "features/local_info_rules.h"
#include "features/option_features_rules.h"
#include "features/text_by_id.h"
#include "files/data_file_format.h"

namespace zb {
namespace {

// Text id of the roger-beep table heading, looked up through TextById rather than a TextTable.
constexpr int kRogerBeepCaptionId = 29000;

// The channel table's columns in print: every field column but the empty column 5.
constexpr int kFieldColumns[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13};

std::string Say(const AppContext& ctx, const TextTable& text) { return Text(ctx, text); }

// Prints the date as a zero-padded four-digit year, two-digit month and two-digit day joined by
// hyphens, the same in both languages.
std::string IsoDate(const CalendarDate& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

// g is the zero-based group index, but the heading counts from one: index 0 fills {1} with 1, and
// {2} gets the group's name.
std::string GroupHeading(const AppContext& ctx, int g) {
    return csvtext::FillText(Say(ctx, printtext::GroupHeading),
                             {std::to_string(g + 1), GroupNameText(ctx.Doc.Data.Groups[g])});
}

// Holds what both layouts share. The header has four lines in this order: model, band, file name
// without its directory, and date printed; BuildChannelCard may add a fifth. The date comes from
// Today(ctx.fixedToday), so setting fixedToday gives a repeatable header.
PrintDocument Common(const AppContext& ctx, PrintLayout layout, const TextTable& title) {
    PrintDocument doc;
    doc.layout = layout;
    doc.languageIndex = ctx.settings.LanguageIndex;
    doc.title = Say(ctx, title);
    const std::string model = DisplayModelName(ctx.identity.ModelName);
    doc.header = {Say(ctx, printtext::ModelCaption) + ": " + model,
                  Say(ctx, printtext::BandCaption) + ": " + ctx.identity.BandText,
                  Say(ctx, printtext::FileCaption) + ": " + FileNamePart(ctx.document.path),
                  Say(ctx, printtext::PrintedCaption) + ": " + IsoDate(Today(ctx.fixedToday))};
    doc.pageNumber = Say(ctx, printtext::PageNumber);
    doc.continued = Say(ctx, printtext::Continued);
    return doc;
}

// ChannelColumnTexts yields the text of every column. Only the kFieldColumns positions are kept,
// in that order, so the cells line up with FieldCaptions.
std::vector<std::string> FieldCells(const AppContext& ctx, const ChannelRecord& channel) {
    const auto texts = ChannelColumnTexts(channel, ctx.settings.LanguageIndex);
    std::vector<std::string> cells;
    for (int col : kFieldColumns) cells.push_back(texts[col]);
    return cells;
}

// A column that only the data file keeps gets a trailing asterisk, which the full listing's legend
// explains.
std::vector<std::string> FieldCaptions(const AppContext& ctx) {
    std::vector<std::string> captions;
    for (int col : kFieldColumns)
        captions.push_back(Say(ctx, chtext::ColumnHeaders[col]) + (IsDataFileOnlyColumn(col) ? "*" : ""));
    return captions;
}

PrintTable SettingsTable(const AppContext& ctx, std::string heading,
                         std::vector<std::pair<std::string, std::string>> rows) {
    PrintTable t;
    t.heading = std::move(heading);
    t.columns = {Say(ctx, printtext::SettingCaption), Say(ctx, printtext::ValueCaption)};
    for (auto& [caption, value] : rows) t.rows.push_back({std::move(caption), std::move(value)});
    return t;
}

}  // namespace

// Gives one table to each group whose Valid is above zero and which holds at least one channel;
// other groups leave no trace. RX and TX come from CompactFreqText on the raw frequencies, not
// from the column texts. The last cell holds the flag marks that CardLegend explains.
PrintDocument BuildChannelCard(const AppContext& ctx) {
    PrintDocument doc = Common(ctx, PrintLayout::Card, printtext::CardTitle);
    const int lang = ctx.settings.LanguageIndex;
    for (int g = 0; g < kGroupCount; ++g) {
        if (ctx.Doc.Data.Groups[g].Valid <= 0) continue;
        const auto channels = ChannelsInNumberOrder(ctx.Doc, g);
        if (channels.empty()) continue;
        PrintTable t;
        t.heading = GroupHeading(ctx, g);
        t.columns = {Say(ctx, printtext::CardChannel), Say(ctx, printtext::CardRx),
                     Say(ctx, printtext::CardTx),      Say(ctx, printtext::CardDec),
                     Say(ctx, printtext::CardEnc),     Say(ctx, printtext::CardFlags)};
        for (const ChannelRecord* c : channels) {
            const auto texts = ChannelColumnTexts(*c, lang);
            t.rows.push_back({texts[0], CompactFreqText(c->RxFreq.Raw()), CompactFreqText(c->TxFreq.Raw()),
                              texts[kFieldDecTone], texts[kFieldEncTone], ChannelCardMarks(*c)});
        }
        doc.tables.push_back(std::move(t));
    }
    doc.legend = Say(ctx, printtext::CardLegend);
    // With no table the card would be blank, so the header gains a line saying no valid group
    // holds channels.
    if (doc.tables.empty()) doc.header.push_back(Say(ctx, printtext::NoValidGroup));
    return doc;
}

// Unlike the card, a valid group with no channels still gets a table, carrying the NoChannels
// note. The first cell is the number ChNo, followed by the FieldCells texts.
PrintDocument BuildFullListing(const AppContext& ctx) {
    PrintDocument doc = Common(ctx, PrintLayout::Full, printtext::FullTitle);
    const int lang = ctx.settings.LanguageIndex;
    const CodeplugData& data = ctx.Doc.Data;
    for (int g = 0; g < kGroupCount; ++g) {
        if (data.Groups[g].Valid <= 0) continue;
        PrintTable t;
        t.heading = GroupHeading(ctx, g);
        t.columns = {Say(ctx, chtext::ColumnHeaders[0])};
        for (std::string& c : FieldCaptions(ctx)) t.columns.push_back(std::move(c));
        for (const ChannelRecord* c : ChannelsInNumberOrder(ctx.Doc, g)) {
            std::vector<std::string> row{std::to_string(c->ChNo)};
            for (std::string& cell : FieldCells(ctx, *c)) row.push_back(std::move(cell));
            t.rows.push_back(std::move(row));
        }
        if (t.rows.empty()) t.note = Say(ctx, printtext::NoChannels);
        doc.tables.push_back(std::move(t));
    }

    PrintTable vfo;
    vfo.heading = Say(ctx, printtext::VfoHeading);
    vfo.columns = {Say(ctx, printtext::VfoHeading)};
    for (std::string& c : FieldCaptions(ctx)) vfo.columns.push_back(std::move(c));
    vfo.columns.push_back(Say(ctx, printtext::VfoEnabled));
    // Exactly two rows: VFO0 from VfoA and VFO1 from VfoB. Enabled shows the yes text when the
    // matching valid value is above zero, otherwise no.
    for (int v = 0; v < 2; ++v) {
        std::vector<std::string> row{v == 0 ? "VFO0" : "VFO1"};
        for (std::string& cell : FieldCells(ctx, v == 0 ? data.VfoA : data.VfoB)) row.push_back(std::move(cell));
        const int valid = v == 0 ? data.VfoAValid : data.VfoBValid;
        row.emplace_back(chtext::NoYes[valid > 0 ? 1 : 0][lang]);
        vfo.rows.push_back(std::move(row));
    }
    doc.tables.push_back(std::move(vfo));

    doc.tables.push_back(SettingsTable(ctx, Say(ctx, kResetModeCaption), ResetSelectionTexts(ctx.Doc, lang)));
    doc.tables.push_back(SettingsTable(ctx, Say(ctx, kOptFeaturesCaption), OptionFeatureTexts(data, lang)));

    RogerBeepTexts beeps = RogerBeepTableTexts(data, lang);
    PrintTable rb;
    rb.heading = TextById(lang, kRogerBeepCaptionId);
    rb.columns = std::move(beeps.columns);
    rb.rows = std::move(beeps.rows);
    rb.note = std::move(beeps.toneNote);
    doc.tables.push_back(std::move(rb));

    const auto lines = LocalInfoTexts(data);
    doc.tables.push_back(SettingsTable(ctx, Say(ctx, kLocalInfoCaption),
                                       {{Say(ctx, printtext::LineCaption) + " 1", lines[0]},
                                        {Say(ctx, printtext::LineCaption) + " 2", lines[1]}}));
    doc.legend = Say(ctx, printtext::DataFileOnlyNote);
    return doc;
}

PrintDocument BuildPrintDocument(const AppContext& ctx, PrintLayout layout) {
    return layout == PrintLayout::Card ? BuildChannelCard(ctx) : BuildFullListing(ctx);
}

// Compares path with the data file and with its ChannelFilePath. equivalent reports false through
// ec when a file is missing, so the weakly canonical forms are compared as well, which still
// matches a path that does not exist yet. A failed canonicalisation falls back to the path as
// given. Any match returns true.
bool IsDocumentOwnFile(const std::string& documentPath, const std::string& path) {
    auto canonical = [](const std::string& p) {
        std::error_code ec;
        const auto c = std::filesystem::weakly_canonical(p, ec);
        return ec ? std::filesystem::path(p) : c;
    };
    for (const std::string& own : {documentPath, ChannelFilePath(documentPath)}) {
        std::error_code ec;
        if (std::filesystem::equivalent(own, path, ec) || canonical(own) == canonical(path)) return true;
    }
    return false;
}

// replace_extension swaps only the last extension and appends one when there is none, so both
// x.dat and x give x.pdf.
std::string PdfNameFor(const std::string& documentPath) {
    return std::filesystem::path(documentPath).replace_extension(".pdf").string();
}

namespace {
// Each char goes through unsigned char before std::tolower, as the C library requires for byte
// values above 127.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}
}  // namespace

// Case does not matter, so CARD and Card both give Card; any other text, the empty text included,
// gives nothing.
std::optional<PrintLayout> ParsePrintLayout(std::string_view text) {
    const std::string t = Lower(text);
    if (t == "card") return PrintLayout::Card;
    if (t == "full") return PrintLayout::Full;
    return std::nullopt;
}

std::optional<PaperSize> ParsePaperSize(std::string_view text) {
    const std::string t = Lower(text);
    if (t == "a4") return PaperSize::A4;
    if (t == "letter") return PaperSize::Letter;
    return std::nullopt;
}

}  // namespace zb
