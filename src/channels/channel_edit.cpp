/*
 * Carries out edits of the channel lists in a codeplug: adding, deleting, setting single fields
 * from text, and renumbering a group. It also keeps the stored reset selection pointing at groups
 * and channels that exist. Each group keeps its used channels packed at positions 0..count-1 of
 * Channels[position][group], in any number order, and deletion shifts later records down to keep
 * that packing. EditChannelField is the entry point for typed values: it validates, then deletes,
 * creates or sets a field, reshows the affected grid row and, except when an existing channel was
 * edited, repairs the reset selection.
 */
#include "channels/channel_edit.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "channels/channel_edit_context.h"
#include "channels/freq_rules.h"
#include "codeplug/text_util.h"

namespace zb {
namespace {

// Groups 0..9 form the first band and 10..19 the second; CountValidGroups and FirstValidGroup
// split on this.
constexpr int kBandGroups = 10;  // groups per band

struct FieldRange {
    int low, high;
};

// Allowed values of the integer fields; an empty range for codes without a field.
FieldRange RangeOf(int code) {
    switch (code) {
        case kFieldDecTone:
        case kFieldEncTone: return {0, 264};
        case kFieldPlus10k:
        case kFieldTsqFlag:
        case kFieldBusyFlag:
        case kFieldScan:
        case kFieldRbLock:
        case kFieldRepEnable: return {0, 1};
        case kFieldRbTone: return {0, kRogerBeepCount - 1};
        case kFieldRepShift: return {0, 2};
        // low above high, so every number is refused for such codes.
        default: return {1, 0};
    }
}

// The int16 member behind an integer field code, or null for the frequency fields and unknown
// codes, which SetChannelField then ignores.
int16_t* IntegerField(ChannelRecord& r, int code) {
    switch (code) {
        case kFieldDecTone: return &r.DecTone;
        case kFieldEncTone: return &r.EncTone;
        case kFieldPlus10k: return &r.Plus10k;
        case kFieldTsqFlag: return &r.TsqFlag;
        case kFieldBusyFlag: return &r.BusyFlag;
        case kFieldScan: return &r.Scan;
        case kFieldRbLock: return &r.RbLock;
        case kFieldRbTone: return &r.RbTone;
        case kFieldRepEnable: return &r.RepEnable;
        case kFieldRepShift: return &r.RepShift;
        default: return nullptr;
    }
}

bool IsGroupIndex(int group) { return group >= 0 && group < kGroupCount; }
bool IsGroupNumber(int n) { return n >= 1 && n <= kGroupCount; }
bool IsValidGroup(const Codeplug& doc, int group) {
    return IsGroupIndex(group) && doc.Data.Groups[group].Valid >= 1;
}

// 1-based position of channel chNo among the used channels of group g, or 0.
int PositionOf(const Codeplug& doc, int group, int chNo) {
    const int count = UsedChannels(doc.Data, group);
    for (int i = 0; i < count; ++i) {
        // Only the first count records are searched; records past the count are stale copies left
        // by deletion.
        if (doc.Channels[i][group].ChNo == chNo) return i + 1;
    }
    return 0;
}

// Display text of the receive frequency, which an emptied transmit frequency takes.
std::string ReceiveText(const ChannelEditContext& ctx, const ChannelRecord& r) {
    // The stored receive frequency is turned back into display text so that it can pass through
    // SetChannelField like a typed value.
    return StoredToFreqText(ctx.identity, ctx.prompter, CleanText(r.RxFreq));
}

void ReshowRow(ChannelViews& views, int chNo) {
    if (views.IsChannelTableOpen()) views.reShowGrid(chNo);
}

}  // namespace

void AddChannel(Codeplug& doc, const Identity& identity, int chNo, int group,
                std::string_view freqText) {
    AppendChannel(doc, group, chNo, FreqTextToStored(identity, freqText));
}

// position is 1-based; out of range nothing changes. Example: with 5 channels, deleting position 2
// copies records 2..4 onto 1..3 and sets the count to 4, leaving the old last record unused in
// storage.
void DeleteChannel(Codeplug& doc, int position, int group) {
    const int count = UsedChannels(doc.Data, group);
    if (position < 1 || position > count) return;
    const int newCount = count - 1;
    doc.Data.Groups[group].ChannelCount = static_cast<int16_t>(newCount);
    for (int k = position; k <= newCount; ++k) {
        doc.Channels[k - 1][group] = doc.Channels[k][group];
    }
}

void SetChannelField(const Identity& identity, ChannelRecord& record, int fieldCode,
                     std::string_view value) {
    // Frequencies are converted and stored without checks here; EditChannelField validates them
    // beforehand.
    if (fieldCode == kFieldRxFreq) {
        record.RxFreq.Set(FreqTextToStored(identity, value));
        return;
    }
    if (fieldCode == kFieldTxFreq) {
        record.TxFreq.Set(FreqTextToStored(identity, value));
        return;
    }
    int16_t* field = IntegerField(record, fieldCode);
    if (field == nullptr) return;
    int number = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text must be a decimal number: "", "1 " or a value too large for int
    // (result_out_of_range) leave the field as it was.
    if (ec != std::errc{} || end != value.data() + value.size()) return;
    const FieldRange range = RangeOf(fieldCode);
    // Out-of-range numbers are dropped silently, e.g. "3" for the repeater shift, whose range is
    // 0..2.
    if (number < range.low || number > range.high) return;
    *field = static_cast<int16_t>(number);
}

void EditChannelField(const ChannelEditContext& ctx, int chNo, int fieldCode,
                      std::string_view value) {
    Codeplug& doc = ctx.doc;
    const int g = doc.Data.CurrentGroup;
    // Values above the last group index name the VFOs; anything beyond kVfoBGroup is ignored.
    if (g < 0 || g > kVfoBGroup) return;

    std::string v(value);
    const bool isFreq = fieldCode == kFieldRxFreq || fieldCode == kFieldTxFreq;
    if (isFreq && !v.empty())
        v = ValidateFreqText(ctx.identity, ctx.settings, ctx.prompter, v, fieldCode == kFieldTxFreq,
                             g);
    // Decided on the validated text, so a receive frequency that validation turns into empty text
    // counts as clearing it.
    const bool clearsRx = fieldCode == kFieldRxFreq && v.empty();

    if (IsGroupIndex(g)) {
        if (const int i = PositionOf(doc, g, chNo); i > 0) {
            ChannelRecord& channel = doc.Channels[i - 1][g];
            if (clearsRx) {
                // The last channel of a group, and channels 9 and 19, are never deleted.
                if (UsedChannels(doc.Data, g) > 1 && chNo != 9 && chNo != 19) {
                    DeleteChannel(doc, i, g);
                }
            } else {
                // An emptied transmit frequency takes the receive frequency instead of staying
                // blank.
                if (fieldCode == kFieldTxFreq && v.empty()) v = ReceiveText(ctx, channel);
                SetChannelField(ctx.identity, channel, fieldCode, v);
            }
            ReshowRow(ctx.views, chNo);
            return;
        }
        // A number with no channel yet gets one only from a non-empty receive frequency within
        // 1..kChannelsPerGroup; other fields typed on an empty row are dropped.
        const bool isChannelNumber = chNo >= 1 && chNo <= kChannelsPerGroup;
        if (fieldCode == kFieldRxFreq && !v.empty() && isChannelNumber) {
            AddChannel(doc, ctx.identity, chNo, g, v);
        }
    } else if (chNo == 1 && !clearsRx) {
        // A VFO has only channel 1, and its receive frequency is never cleared.
        ChannelRecord& vfo = g == kVfoAGroup ? doc.Data.VfoA : doc.Data.VfoB;
        if (fieldCode == kFieldTxFreq && v.empty()) v = ReceiveText(ctx, vfo);
        SetChannelField(ctx.identity, vfo, fieldCode, v);
    }
    ReshowRow(ctx.views, chNo);
    RefreshResetSelection(doc, ctx.views, false);
}

// Formats the number and goes through the text path, so integer edits get the same parsing and
// range checks.
void EditChannelField(const ChannelEditContext& ctx, int chNo, int fieldCode, int value) {
    EditChannelField(ctx, chNo, fieldCode, std::to_string(value));
}

// Maps each number 0..kChannelsPerGroup to itself, a base for callers that change only some
// entries.
ChannelNumberMap IdentityNumbers() {
    ChannelNumberMap map{};
    for (int n = 0; n <= kChannelsPerGroup; ++n) map[n] = n;
    return map;
}

bool RenumberChannels(Codeplug& doc, ChannelViews& views, int group,
                      const ChannelNumberMap& newNumber) {
    if (!IsGroupIndex(group)) return false;
    const int count = UsedChannels(doc.Data, group);
    // A damaged ChNo outside 1..40 keeps its number; it still counts as taken.
    auto renumbered = [&](int chNo) {
        return chNo >= 1 && chNo <= kChannelsPerGroup ? newNumber[chNo] : chNo;
    };
    std::array<bool, kChannelsPerGroup + 1> taken{};
    // First pass checks the whole map and changes nothing; renumbering is all or nothing, refused
    // when a channel would leave 1..kChannelsPerGroup or two channels would get the same number.
    for (int i = 0; i < count; ++i) {
        const int oldNo = doc.Channels[i][group].ChNo;
        const int newNo = renumbered(oldNo);
        const bool movesOut = oldNo >= 1 && oldNo <= kChannelsPerGroup &&
                              (newNo < 1 || newNo > kChannelsPerGroup);
        if (movesOut) return false;
        // Only numbers in 1..kChannelsPerGroup have a slot in taken.
        if (newNo < 1 || newNo > kChannelsPerGroup) continue;
        if (taken[newNo]) return false;
        taken[newNo] = true;
    }

    // The reset selection follows its channel; a number that names no channel stays as it is
    // and is mended by the refresh below.
    auto& reset = doc.Data.OptionSettings.ResetSelect;
    // ResetSelect holds group number (1-based) then channel number for each band: entries 0,1 for
    // band 0 and 2,3 for band 1. This runs before the numbers change, because PositionOf looks up
    // the old number.
    for (int band = 0; band < 2; ++band) {
        const int chNo = reset[2 * band + 1];
        if (reset[2 * band] == group + 1 && PositionOf(doc, group, chNo) > 0)
            reset[2 * band + 1] = static_cast<int16_t>(renumbered(chNo));
    }
    std::array<bool, kChannelsPerGroup + 1> changedRow{};
    for (int i = 0; i < count; ++i) {
        ChannelRecord& channel = doc.Channels[i][group];
        const int newNo = renumbered(channel.ChNo);
        if (newNo == channel.ChNo) continue;
        // Both the old and the new row are reshown. Example: swapping 3 and 5 marks rows 3 and 5,
        // and the check above passes since 5 and 3 are each taken once.
        changedRow[channel.ChNo] = changedRow[newNo] = true;
        channel.ChNo = static_cast<int16_t>(newNo);
    }
    // Rows are reshown only when the renumbered group is the one shown.
    if (group == doc.Data.CurrentGroup) {
        for (int row = 1; row <= kChannelsPerGroup; ++row) {
            if (changedRow[row]) ReshowRow(views, row);
        }
    }
    RefreshResetSelection(doc, views, false);
    return true;
}

// Counts the valid groups of the band that group belongs to, e.g. 10..19 for group 13.
int CountValidGroups(const Codeplug& doc, int group) {
    const int first = group < kBandGroups ? 0 : kBandGroups;
    int count = 0;
    for (int g = first; g < first + kBandGroups; ++g) count += IsValidGroup(doc, g) ? 1 : 0;
    return count;
}

// groupNumber is 1-based and is kept when it is valid and in the band; otherwise the first valid
// group number of the band, or 0 when the band has none. Example: band 1 with groupNumber 3
// returns 11 when group index 10 is valid.
int FirstValidGroup(const Codeplug& doc, int groupNumber, int band) {
    const int first = band > 0 ? kBandGroups : 0;
    // A valid group of the other band (only in damaged reset data) would reset the radio into
    // the wrong band, so only a group of the band asked for is kept.
    const bool inBand = groupNumber - 1 >= first && groupNumber - 1 < first + kBandGroups;
    if (inBand && IsValidGroup(doc, groupNumber - 1)) return groupNumber;
    for (int g = first; g < first + kBandGroups; ++g) {
        if (IsValidGroup(doc, g)) return g + 1;
    }
    return 0;
}

// Keeps chNo when the group holds it, else takes the number of the group's first stored record; an
// invalid group number or an empty group gives 1.
int ChannelInGroupOrFirst(const Codeplug& doc, int chNo, int groupNumber) {
    if (!IsGroupNumber(groupNumber)) return 1;
    const int group = groupNumber - 1;
    if (UsedChannels(doc.Data, group) == 0) return 1;
    if (PositionOf(doc, group, chNo) > 0) return chNo;
    return doc.Channels[0][group].ChNo;
}

void RefreshResetSelection(Codeplug& doc, ChannelViews& views, bool reselectGroups) {
    // While reset mode is open its view does the repair itself.
    if (views.IsResetModeOpen()) {
        views.ReshowByCh(reselectGroups);
        return;
    }
    auto& reset = doc.Data.OptionSettings.ResetSelect;
    if (reselectGroups) {
        reset[0] = static_cast<int16_t>(FirstValidGroup(doc, reset[0], 0));
        reset[2] = static_cast<int16_t>(FirstValidGroup(doc, reset[2], 1));
    }
    // Channels are mended after the groups because they depend on them; a group of 0 from
    // FirstValidGroup gives channel 1.
    reset[1] = static_cast<int16_t>(ChannelInGroupOrFirst(doc, reset[1], reset[0]));
    reset[3] = static_cast<int16_t>(ChannelInGroupOrFirst(doc, reset[3], reset[2]));
}

}  // namespace zb
