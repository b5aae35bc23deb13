/*
 * Turns channel records, group names and the reset selection into the texts the channel table and
 * the reset window show. Stored list values outside their list still print, as the first item of
 * that list. A group's channels are gathered from its used slots and then ordered by channel
 * number. Texts drawn from the shared text tables follow the language index that the caller
 * passes.
 */
#include "channels/channel_print.h"

#include <algorithm>
#include <span>

#include "channels/channel_edit.h"
#include "channels/channel_table_texts.h"
#include "channels/reset_mode_rules.h"
#include "codeplug/gbk_text.h"
#include "codeplug/text_util.h"
#include "codeplug/tone_tables.h"

namespace zb {
namespace {

// The item of a list for a stored value; the first item for a value outside the list.
template <std::size_t N>
std::string Item(const std::array<TextTable, N>& items, int value, int languageIndex) {
    // A negative or too large stored value falls back to index 0; for example, -1 shows items[0]
    // rather than reading outside the array.
    const std::size_t i = value >= 0 && static_cast<std::size_t>(value) < N ? value : 0;
    return std::string(items[i][languageIndex]);
}

}  // namespace

std::vector<const ChannelRecord*> ChannelsInNumberOrder(const Codeplug& doc, int group) {
    std::vector<const ChannelRecord*> channels;
    // Slots 0..UsedChannels-1 of the group hold its channels in storage order. The pointers refer
    // into doc, and the stable sort keeps storage order for equal ChNo.
    for (int j = 0; j < UsedChannels(doc.Data, group); ++j) channels.push_back(&doc.Channels[j][group]);
    std::stable_sort(channels.begin(), channels.end(),
                     [](const ChannelRecord* a, const ChannelRecord* b) { return a->ChNo < b->ChNo; });
    return channels;
}

std::string GroupNameText(const GroupRecord& group) {
    const std::string bytes = CleanText(group.Name);
    // The cleaned name is handed over as raw bytes, because the stored name is in the code page,
    // not UTF-8.
    return GbkToUtf8(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::array<std::string, kGridColCount> ChannelColumnTexts(const ChannelRecord& c, int lang) {
    std::array<std::string, kGridColCount> t;
    // Columns 1..13 are indexed by field code, so column 5, which has no field, keeps its default
    // empty text.
    t[0] = std::to_string(c.ChNo);
    t[kFieldRxFreq] = StoredFreqDisplay(c.RxFreq.Raw());
    t[kFieldTxFreq] = StoredFreqDisplay(c.TxFreq.Raw());
    t[kFieldDecTone] = ToneListText(c.DecTone);
    t[kFieldEncTone] = ToneListText(c.EncTone);
    t[kFieldPlus10k] = Item(chtext::NoYes, c.Plus10k, lang);
    t[kFieldTsqFlag] = Item(chtext::NoYes, c.TsqFlag, lang);
    t[kFieldBusyFlag] = Item(chtext::NoYes, c.BusyFlag, lang);
    t[kFieldScan] = Item(chtext::DelAdd, c.Scan, lang);
    t[kFieldRbLock] = Item(chtext::NoYes, c.RbLock, lang);
    // RbTone is stored 0-based and shown 1-based (RbTone 2 shows "3"); a value outside
    // 0..kRogerBeepCount-1 shows "1".
    t[kFieldRbTone] = std::to_string(c.RbTone >= 0 && c.RbTone < kRogerBeepCount ? c.RbTone + 1 : 1);
    t[kFieldRepEnable] = Item(chtext::NoYes, c.RepEnable, lang);
    t[kFieldRepShift] = Item(chtext::RepShift, c.RepShift, lang);
    return t;
}

std::string CompactFreqText(std::string_view stored) {
    std::string text = StoredFreqDisplay(stored);
    const std::size_t point = text.find('.');
    // Only plain digits with a point are trimmed; any other text, such as a message, comes back
    // unchanged.
    if (point == std::string::npos || text.find_first_not_of("0123456789.") != std::string::npos) return text;
    while (text.size() > point + 4 && text.back() == '0') text.pop_back();
    return text;
}

bool IsDataFileOnlyColumn(int col) {
    return col == kFieldPlus10k || col == kFieldRbLock || col == kFieldRepEnable ||
           col == kFieldRepShift;
}

std::string ChannelCardMarks(const ChannelRecord& c) {
    std::vector<std::string> marks;
    if (c.TsqFlag == 1) marks.emplace_back("T");
    if (c.BusyFlag == 1) marks.emplace_back("B");
    // A new channel is scanned, so the mark is for Scan 0.
    if (c.Scan == 0) marks.emplace_back("S");
    if (c.Plus10k == 1) marks.emplace_back("+10");
    if (c.RbLock == 1) marks.emplace_back("L");
    if (c.RepEnable == 1) marks.emplace_back("E");
    if (c.RepShift == 1) marks.emplace_back("R+");
    if (c.RepShift == 2) marks.emplace_back("R-");
    // RbTone 0 is the usual roger beep 1 and gets no mark.
    if (c.RbTone > 0 && c.RbTone < kRogerBeepCount) marks.push_back("RB" + std::to_string(c.RbTone + 1));
    std::string text;
    for (const std::string& m : marks) text += (text.empty() ? "" : " ") + m;
    return text;
}

std::vector<std::pair<std::string, std::string>> ResetSelectionTexts(const Codeplug& doc,
                                                                     int lang) {
    const auto& reset = doc.Data.OptionSettings.ResetSelect;
    auto group = [&](int number) {
        // A number outside 1..20 is shown bare, since it has no group record to name.
        if (number < 1 || number > kGroupCount) return std::to_string(number);
        return std::to_string(number) + " (" + GroupNameText(doc.Data.Groups[number - 1]) + ")";
    };
    // Rows 0 and 2 hold group numbers and get names; rows 1 and 3 hold channel numbers.
    return {{std::string(kResetModeLabels[0][lang]), group(reset[0])},
            {std::string(kResetModeLabels[1][lang]), std::to_string(reset[1])},
            {std::string(kResetModeLabels[2][lang]), group(reset[2])},
            {std::string(kResetModeLabels[3][lang]), std::to_string(reset[3])}};
}

}  // namespace zb
