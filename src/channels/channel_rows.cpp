/*
 * Carries out the channel table's row commands by combining the single-channel edit operations
 * rather than writing records directly. Clearing or setting a field goes through EditChannelField,
 * which works on CurrentGroup, so OnGroup points CurrentGroup at the target group for the call and
 * then restores it. Insert, move and sort each build a ChannelNumberMap, where entry n is the new
 * number of channel n, and hand it to RenumberChannels. That function changes nothing when the map
 * is not one-to-one within 1..40. Paste only plans: it rewrites each pasted row's Location to a
 * consecutive number and leaves checking to the CSV import's planner.
 */
#include "channels/channel_rows.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/settings.h"
#include "channels/channel_edit.h"
#include "channels/channel_edit_context.h"
#include "channels/csv_reader.h"
#include "channels/csv_texts.h"
#include "channels/freq_rules.h"
#include "channels/freq_texts.h"
#include "channels/row_texts.h"
#include "codeplug/text_util.h"

namespace zb {
namespace {

// Only the 20 channel groups qualify; VfoA and VfoB (20, 21) fail, so row commands refuse them.
bool IsGroup(int group) { return group >= 0 && group < kGroupCount; }
bool IsRow(int row) { return row >= 1 && row <= kChannelsPerGroup; }

std::string Fill(const Settings& settings, const TextTable& t,
                 const std::vector<std::string>& v = {}) {
    return csvtext::FillText(Text(settings, t), v);
}

// Runs the channel rules on group g as the table does on its CurrentGroup.
template <class F>
void OnGroup(Codeplug& doc, int group, F&& f) {
    // Saved and put back, so the caller's CurrentGroup is the same after f runs.
    const int16_t current = doc.Data.CurrentGroup;
    doc.Data.CurrentGroup = static_cast<int16_t>(group);
    f();
    doc.Data.CurrentGroup = current;
}

bool HasChannel(const Codeplug& doc, int group, int row) {
    // Searches channel numbers in the used slots; a channel's slot index need not equal its
    // number.
    for (int j = 0; j < UsedChannels(doc.Data, group); ++j)
        if (doc.Channels[j][group].ChNo == row) return true;
    return false;
}

// The receive frequency in Hz, read without the message a damaged stored form would show.
std::optional<int64_t> ReceiveHz(const ChannelRecord& c) {
    const std::string stored = CleanText(c.RxFreq);
    // Fewer than three characters or any non-digit gives no value, which makes SortChannelsByRx
    // put the channel last.
    if (stored.size() < 3 || stored.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // The first two digits are taken as MHz; for example, "28015000" is parsed as "28.015000".
    auto f = ParseFreq(stored.substr(0, 2) + "." + stored.substr(2));
    if (!f) return std::nullopt;
    return f->RoundedHz();
}

// Lower case, blanks around it removed.
std::string Key(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    // An all-blank string becomes empty.
    s.erase(0, s.find_first_not_of(" \t") == std::string::npos ? s.size() : s.find_first_not_of(" \t"));
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

std::vector<int> UsedRows(const Codeplug& doc, int group) {
    std::vector<int> rows;
    if (!IsGroup(group)) return rows;
    for (int j = 0; j < UsedChannels(doc.Data, group); ++j) {
        const int chNo = doc.Channels[j][group].ChNo;
        // Channels numbered outside 1..40 are left out.
        if (IsRow(chNo)) rows.push_back(chNo);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string CopyChannelRows(const Codeplug& doc, const Identity& identity, Prompter& prompter,
                            int group, const std::vector<int>& rows) {
    const auto fields = ExportChannelFields(doc, identity, prompter, group, rows);
    // When no row holds a channel, not even the header is returned.
    if (fields.empty()) return {};
    std::string text = SeparatedLine(CsvColumnNames(), '\t', "\n");
    for (const auto& row : fields) text += SeparatedLine(row, '\t', "\n");
    return text;
}

CsvImportPlan PlanRowPaste(const Codeplug& doc, const Identity& identity, const Settings& settings,
                           std::string_view text, int group, int firstRow) {
    const std::size_t lineEnd = text.find('\n');
    // Tabs from a spreadsheet's clipboard; otherwise commas or semicolons, as in a CSV file.
    const char separator = text.substr(0, lineEnd).find('\t') != std::string_view::npos ? '\t' : '\0';
    std::vector<CsvRow> rows = ReadCsv(text, separator);

    bool hasHeader = false;
    if (!rows.empty()) {
        // A single recognised column name in the first row is enough to treat that row as a
        // header.
        for (const std::string& name : rows.front().fields) hasHeader = hasHeader || IsCsvColumnName(name);
    }
    CsvRow header;
    if (hasHeader) {
        header = rows.front();
        rows.erase(rows.begin());
    } else {
        // Without a header, fields are matched to the export's columns by position.
        header.fields = CsvColumnNames();
    }
    // The rows go onto consecutive channel numbers, whatever Location they bring.
    std::size_t location = header.fields.size();
    // The first column named location (case and surrounding blanks ignored) is used. When there is
    // none, a Location column is appended so that every row has a place for its number.
    for (std::size_t k = 0; k < header.fields.size(); ++k)
        if (Key(header.fields[k]) == "location" && location == header.fields.size()) location = k;
    if (location == header.fields.size()) header.fields.push_back("Location");

    std::vector<CsvRow> planned{header};
    std::vector<CsvRow> beyond;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int chNo = firstRow + static_cast<int>(i);
        CsvRow row = rows[i];
        // Rows too short to reach the Location column are padded with empty fields.
        if (row.fields.size() <= location) row.fields.resize(location + 1);
        row.fields[location] = std::to_string(chNo);
        (IsRow(chNo) ? planned : beyond).push_back(std::move(row));
    }
    // A VFO group gets only the fatal message; no rows are planned.
    if (!IsGroup(group)) {
        CsvImportPlan plan;
        plan.group = group;
        plan.fatal = Text(settings, rowtext::NotOnVfo);
        return plan;
    }
    CsvImportPlan plan = PlanCsvRows(doc, identity, settings, std::move(planned), group, false);
    if (!plan.fatal.empty()) return plan;
    // Rows past channel 40 are reported only when the plan is not fatal; each refusal names the
    // row's source line.
    for (const CsvRow& row : beyond) {
        plan.refused.push_back(Fill(settings, csvtext::LinePrefix, {std::to_string(row.line)}) +
                               Fill(settings, rowtext::BeyondLastChannel, {row.fields[location]}));
    }
    return plan;
}

RowDeleteResult DeleteChannelRows(const ChannelEditContext& ctx, int group,
                                  const std::vector<int>& rows) {
    RowDeleteResult result;
    if (!IsGroup(group)) return result;
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    // Sorted and deduplicated, so each row is handled once, in ascending order.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    OnGroup(ctx.doc, group, [&] {
        for (int row : sorted) {
            if (!IsRow(row) || !HasChannel(ctx.doc, group, row)) continue;
            // Clearing the receive frequency deletes the channel unless it is channel 9, channel
            // 19 or the group's last channel. Checking again afterwards tells which of those
            // happened.
            EditChannelField(ctx, row, kFieldRxFreq, std::string_view{});
            (HasChannel(ctx.doc, group, row) ? result.kept : result.deleted).push_back(row);
        }
    });
    return result;
}

RowOutcome InsertChannelRow(const ChannelEditContext& ctx, int group, int row) {
    if (!IsGroup(group)) return {false, Text(ctx.settings, rowtext::NotOnVfo)};
    // A row outside 1..40 returns no change and no message.
    if (!IsRow(row)) return {};
    // With channel 40 in use, there is no free number to shift into.
    if (HasChannel(ctx.doc, group, kChannelsPerGroup))
        return {false, Text(ctx.settings, rowtext::Channel40Used)};
    ChannelNumberMap map = IdentityNumbers();
    bool moves = false;
    for (int n = row; n < kChannelsPerGroup; ++n) {
        // This builds a permutation; for row 5, channels 5..39 become 6..40, and 40 comes round to
        // 5. Because channel 40 is empty, nothing lands on the gap.
        map[n] = n + 1;
        moves = moves || HasChannel(ctx.doc, group, n);
    }
    map[kChannelsPerGroup] = row;  // the empty row 40 comes round to the gap
    // When none of rows row..39 holds a channel, there is nothing to shift.
    if (!moves) return {};
    return {RenumberChannels(ctx.doc, ctx.views, group, map), {}};
}

std::vector<int> MoveChannelRows(const ChannelEditContext& ctx, int group,
                                 const std::vector<int>& rows, int step, bool* changed) {
    if (changed) *changed = false;
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    // For unusable input the deduplicated rows come back and nothing changes.
    if (!IsGroup(group) || sorted.empty() || (step != -1 && step != 1)) return sorted;
    // The rows are sorted, so checking the first and last keeps every row within 1..40.
    if (!IsRow(sorted.front() + step) || !IsRow(sorted.back() + step)) return sorted;

    // rowAt[p]: the row whose contents stand at row p after the move. Moving up walks the rows
    // from the top, moving down from the bottom, so a block moves as one.
    std::array<int, kChannelsPerGroup + 1> rowAt{};
    for (int p = 0; p <= kChannelsPerGroup; ++p) rowAt[p] = p;
    if (step < 0) {
        // For rows {3,4} moving up, swap(2,3) and then swap(3,4) give rowAt[2]=3, rowAt[3]=4 and
        // rowAt[4]=2. The block lands on 2..3, and row 2's contents go to 4.
        for (int r : sorted) std::swap(rowAt[r - 1], rowAt[r]);
    } else {
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) std::swap(rowAt[*it], rowAt[*it + 1]);
    }
    ChannelNumberMap map{};
    // This inverts rowAt: the channel that was at row rowAt[p] gets number p.
    for (int p = 1; p <= kChannelsPerGroup; ++p) map[rowAt[p]] = p;
    bool moves = false;
    for (int p = 1; p <= kChannelsPerGroup; ++p)
        moves = moves || (map[p] != p && HasChannel(ctx.doc, group, p));
    if (moves && RenumberChannels(ctx.doc, ctx.views, group, map) && changed) *changed = true;
    std::vector<int> moved;
    // These are the selection's new rows, returned whatever RenumberChannels decided.
    for (int r : sorted) moved.push_back(r + step);
    return moved;
}

RowOutcome MoveChannel(const ChannelEditContext& ctx, int group, int from, int to) {
    if (!IsGroup(group)) return {false, Text(ctx.settings, rowtext::NotOnVfo)};
    if (!IsRow(from) || !HasChannel(ctx.doc, group, from))
        return {false, Fill(ctx.settings, rowtext::NoSuchChannel,
                            {std::to_string(group + 1), std::to_string(from)})};
    if (!IsRow(to) || to == from) return {};
    ChannelNumberMap map = IdentityNumbers();
    map[from] = to;
    // From 3 to 6 gives 3→6, 4→3, 5→4 and 6→5. From 6 to 3 gives 6→3, 3→4, 4→5 and 5→6.
    const int toward = from < to ? -1 : 1;
    for (int n = std::min(from, to); n <= std::max(from, to); ++n)
        if (n != from) map[n] = n + toward;
    return {RenumberChannels(ctx.doc, ctx.views, group, map), {}};
}

RowOutcome SortChannelsByRx(const ChannelEditContext& ctx, int group) {
    if (!IsGroup(group)) return {false, Text(ctx.settings, rowtext::NotOnVfo)};
    struct Entry {
        int chNo;
        std::optional<int64_t> hz;
    };
    std::vector<Entry> entries;
    for (int j = 0; j < UsedChannels(ctx.doc.Data, group); ++j) {
        const ChannelRecord& c = ctx.doc.Channels[j][group];
        // Channels numbered outside 1..40 are not sorted and keep their numbers.
        if (IsRow(c.ChNo)) entries.push_back({c.ChNo, ReceiveHz(c)});
    }
    // Ordering by number first lets the stable sort below keep number order among equal or
    // unreadable frequencies.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.chNo < b.chNo; });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // Any readable frequency comes before an unreadable one.
        if (a.hz.has_value() != b.hz.has_value()) return a.hz.has_value();
        return a.hz && *a.hz < *b.hz;
    });
    ChannelNumberMap map = IdentityNumbers();
    bool moves = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int to = static_cast<int>(i) + 1;
        // With used channels 2 and 7, where 7 has the lower frequency, 7 becomes 1 and 2 stays 2.
        // Unlisted numbers keep the identity entry.
        map[entries[i].chNo] = to;
        moves = moves || entries[i].chNo != to;
    }
    if (!moves) return {};
    return {RenumberChannels(ctx.doc, ctx.views, group, map), {}};
}

RowOutcome SetFieldForRows(const ChannelEditContext& ctx, int group, const std::vector<int>& rows,
                           int fieldCode, std::string_view value) {
    if (!IsGroup(group)) return {false, Text(ctx.settings, rowtext::NotOnVfo)};
    std::string v(value);
    if (fieldCode == kFieldRxFreq || fieldCode == kFieldTxFreq) {
        auto f = ParseFreq(value);
        // The text is parsed and band-checked once and stored in FormatFreqHz's form, so every row
        // receives the same value.
        auto hz = f ? FreqInBand(ctx.identity, *f, BandOfGroup(group)) : std::nullopt;
        if (!hz) return {false, Text(ctx.settings, msg::RangeError)};
        v = FormatFreqHz(*hz);
    }
    // A whole copy of the codeplug, kept because EditChannelField does not report whether anything
    // changed. Comparing afterwards yields changed.
    const Codeplug before = ctx.doc;
    OnGroup(ctx.doc, group, [&] {
        for (int row : rows) {
            if (IsRow(row) && HasChannel(ctx.doc, group, row))
                EditChannelField(ctx, row, fieldCode, v);
        }
    });
    return {!(before.Data == ctx.doc.Data && before.Channels == ctx.doc.Channels), {}};
}

}  // namespace zb
