#include "channels/channel_rows.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/context.h"
#include "channels/channel_edit.h"
#include "channels/csv_reader.h"
#include "channels/csv_texts.h"
#include "channels/freq_rules.h"
#include "channels/freq_texts.h"
#include "channels/row_texts.h"
#include "codeplug/text_util.h"

namespace zb {
namespace {

bool IsGroup(int group) { return group >= 0 && group < kGroupCount; }
bool IsRow(int row) { return row >= 1 && row <= kChannelsPerGroup; }

std::string Fill(const AppContext& ctx, const TextTable& t, const std::vector<std::string>& v = {}) {
    return csvtext::FillText(Text(ctx, t), v);
}

// Runs the channel rules on group g as the table does on its CurrentGroup.
template <class F>
void OnGroup(AppContext& ctx, int group, F&& f) {
    const int16_t current = ctx.Doc.Data.CurrentGroup;
    ctx.Doc.Data.CurrentGroup = static_cast<int16_t>(group);
    f();
    ctx.Doc.Data.CurrentGroup = current;
}

bool HasChannel(const AppContext& ctx, int group, int row) {
    for (int j = 0; j < UsedChannels(ctx.Doc.Data, group); ++j)
        if (ctx.Doc.Channels[j][group].ChNo == row) return true;
    return false;
}

// The receive frequency in Hz, read without the message a damaged stored form would show.
std::optional<int64_t> ReceiveHz(const ChannelRecord& c) {
    const std::string stored = CleanText(c.RxFreq);
    if (stored.size() < 3 || stored.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    auto f = ParseFreq(stored.substr(0, 2) + "." + stored.substr(2));
    if (!f) return std::nullopt;
    return f->RoundedHz();
}

// Lower case, blanks around it removed.
std::string Key(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    s.erase(0, s.find_first_not_of(" \t") == std::string::npos ? s.size() : s.find_first_not_of(" \t"));
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

std::vector<int> UsedRows(const AppContext& ctx, int group) {
    std::vector<int> rows;
    if (!IsGroup(group)) return rows;
    for (int j = 0; j < UsedChannels(ctx.Doc.Data, group); ++j) {
        const int chNo = ctx.Doc.Channels[j][group].ChNo;
        if (IsRow(chNo)) rows.push_back(chNo);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string CopyChannelRows(AppContext& ctx, int group, const std::vector<int>& rows) {
    const auto fields = ExportChannelFields(ctx, group, rows);
    if (fields.empty()) return {};
    std::string text = SeparatedLine(CsvColumnNames(), '\t', "\n");
    for (const auto& row : fields) text += SeparatedLine(row, '\t', "\n");
    return text;
}

CsvImportPlan PlanRowPaste(const AppContext& ctx, std::string_view text, int group, int firstRow) {
    const std::size_t lineEnd = text.find('\n');
    // Tabs from a spreadsheet's clipboard; otherwise commas or semicolons, as in a CSV file.
    const char separator = text.substr(0, lineEnd).find('\t') != std::string_view::npos ? '\t' : '\0';
    std::vector<CsvRow> rows = ReadCsv(text, separator);

    bool hasHeader = false;
    if (!rows.empty()) {
        for (const std::string& name : rows.front().fields) hasHeader = hasHeader || IsCsvColumnName(name);
    }
    CsvRow header;
    if (hasHeader) {
        header = rows.front();
        rows.erase(rows.begin());
    } else {
        header.fields = CsvColumnNames();
    }
    // The rows go onto consecutive channel numbers, whatever Location they bring.
    std::size_t location = header.fields.size();
    for (std::size_t k = 0; k < header.fields.size(); ++k)
        if (Key(header.fields[k]) == "location" && location == header.fields.size()) location = k;
    if (location == header.fields.size()) header.fields.push_back("Location");

    std::vector<CsvRow> planned{header};
    std::vector<CsvRow> beyond;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int chNo = firstRow + static_cast<int>(i);
        CsvRow row = rows[i];
        if (row.fields.size() <= location) row.fields.resize(location + 1);
        row.fields[location] = std::to_string(chNo);
        (IsRow(chNo) ? planned : beyond).push_back(std::move(row));
    }
    if (!IsGroup(group)) {
        CsvImportPlan plan;
        plan.group = group;
        plan.fatal = Text(ctx, rowtext::NotOnVfo);
        return plan;
    }
    CsvImportPlan plan = PlanCsvRows(ctx, std::move(planned), group, false);
    if (!plan.fatal.empty()) return plan;
    for (const CsvRow& row : beyond) {
        plan.refused.push_back(Fill(ctx, csvtext::LinePrefix, {std::to_string(row.line)}) +
                               Fill(ctx, rowtext::BeyondLastChannel, {row.fields[location]}));
    }
    return plan;
}

RowDeleteResult DeleteChannelRows(AppContext& ctx, int group, const std::vector<int>& rows) {
    RowDeleteResult result;
    if (!IsGroup(group)) return result;
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    OnGroup(ctx, group, [&] {
        for (int row : sorted) {
            if (!IsRow(row) || !HasChannel(ctx, group, row)) continue;
            EditChannelField(ctx, row, kFieldRxFreq, std::string_view{});
            (HasChannel(ctx, group, row) ? result.kept : result.deleted).push_back(row);
        }
    });
    return result;
}

RowOutcome InsertChannelRow(AppContext& ctx, int group, int row) {
    if (!IsGroup(group)) return {false, Text(ctx, rowtext::NotOnVfo)};
    if (!IsRow(row)) return {};
    if (HasChannel(ctx, group, kChannelsPerGroup)) return {false, Text(ctx, rowtext::Channel40Used)};
    ChannelNumberMap map = IdentityNumbers();
    bool moves = false;
    for (int n = row; n < kChannelsPerGroup; ++n) {
        map[n] = n + 1;
        moves = moves || HasChannel(ctx, group, n);
    }
    map[kChannelsPerGroup] = row;  // the empty row 40 comes round to the gap
    if (!moves) return {};
    return {RenumberChannels(ctx, group, map), {}};
}

std::vector<int> MoveChannelRows(AppContext& ctx, int group, const std::vector<int>& rows, int step,
                                 bool* changed) {
    if (changed) *changed = false;
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (!IsGroup(group) || sorted.empty() || (step != -1 && step != 1)) return sorted;
    if (!IsRow(sorted.front() + step) || !IsRow(sorted.back() + step)) return sorted;

    // rowAt[p]: the row whose contents stand at row p after the move. Moving up walks the rows
    // from the top, moving down from the bottom, so a block moves as one.
    std::array<int, kChannelsPerGroup + 1> rowAt{};
    for (int p = 0; p <= kChannelsPerGroup; ++p) rowAt[p] = p;
    if (step < 0) {
        for (int r : sorted) std::swap(rowAt[r - 1], rowAt[r]);
    } else {
        for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) std::swap(rowAt[*it], rowAt[*it + 1]);
    }
    ChannelNumberMap map{};
    for (int p = 1; p <= kChannelsPerGroup; ++p) map[rowAt[p]] = p;
    bool moves = false;
    for (int p = 1; p <= kChannelsPerGroup; ++p) moves = moves || (map[p] != p && HasChannel(ctx, group, p));
    if (moves && RenumberChannels(ctx, group, map) && changed) *changed = true;
    std::vector<int> moved;
    for (int r : sorted) moved.push_back(r + step);
    return moved;
}

RowOutcome MoveChannel(AppContext& ctx, int group, int from, int to) {
    if (!IsGroup(group)) return {false, Text(ctx, rowtext::NotOnVfo)};
    if (!IsRow(from) || !HasChannel(ctx, group, from))
        return {false, Fill(ctx, rowtext::NoSuchChannel, {std::to_string(group + 1), std::to_string(from)})};
    if (!IsRow(to) || to == from) return {};
    ChannelNumberMap map = IdentityNumbers();
    map[from] = to;
    const int toward = from < to ? -1 : 1;
    for (int n = std::min(from, to); n <= std::max(from, to); ++n)
        if (n != from) map[n] = n + toward;
    return {RenumberChannels(ctx, group, map), {}};
}

RowOutcome SortChannelsByRx(AppContext& ctx, int group) {
    if (!IsGroup(group)) return {false, Text(ctx, rowtext::NotOnVfo)};
    struct Entry {
        int chNo;
        std::optional<int64_t> hz;
    };
    std::vector<Entry> entries;
    for (int j = 0; j < UsedChannels(ctx.Doc.Data, group); ++j) {
        const ChannelRecord& c = ctx.Doc.Channels[j][group];
        if (IsRow(c.ChNo)) entries.push_back({c.ChNo, ReceiveHz(c)});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.chNo < b.chNo; });
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.hz.has_value() != b.hz.has_value()) return a.hz.has_value();
        return a.hz && *a.hz < *b.hz;
    });
    ChannelNumberMap map = IdentityNumbers();
    bool moves = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int to = static_cast<int>(i) + 1;
        map[entries[i].chNo] = to;
        moves = moves || entries[i].chNo != to;
    }
    if (!moves) return {};
    return {RenumberChannels(ctx, group, map), {}};
}

RowOutcome SetFieldForRows(AppContext& ctx, int group, const std::vector<int>& rows, int fieldCode,
                           std::string_view value) {
    if (!IsGroup(group)) return {false, Text(ctx, rowtext::NotOnVfo)};
    std::string v(value);
    if (fieldCode == kFieldRxFreq || fieldCode == kFieldTxFreq) {
        auto f = ParseFreq(value);
        auto hz = f ? FreqInBand(ctx, *f, BandOfGroup(group)) : std::nullopt;
        if (!hz) return {false, Text(ctx, msg::RangeError)};
        v = FormatFreqHz(*hz);
    }
    const Codeplug before = ctx.Doc;
    OnGroup(ctx, group, [&] {
        for (int row : rows) {
            if (IsRow(row) && HasChannel(ctx, group, row)) EditChannelField(ctx, row, fieldCode, v);
        }
    });
    return {!(before.Data == ctx.Doc.Data && before.Channels == ctx.Doc.Channels), {}};
}

}  // namespace zb
