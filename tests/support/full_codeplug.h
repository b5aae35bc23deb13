#pragma once
// A document with all 20 groups full (40 channels each), every receive frequency different,
// flags and tones varied, and Chinese names among the group names: the largest printout.

#include <string>

#include "codeplug/channel_slots.h"
#include "codeplug/gbk_text.h"
#include "codeplug/records.h"

namespace zb::test {

// The receive frequency of entry j of group g, stored form (Hz as 8 digits): band 0 from
// 28.000 MHz in steps of 4 kHz, band 1 from 24.000 MHz in steps of 5 kHz.
inline std::string FullCodeplugRx(int g, int j) {
    const long hz = g < 10 ? 28000000 + (g * 40 + j) * 4000L : 24000000 + ((g - 10) * 40 + j) * 5000L;
    return std::to_string(hz);
}

// The group names: Chinese for groups 3 and 15 (shown as 3 and 16), "G01".."G20" otherwise.
inline std::u32string FullCodeplugChineseName(int g) { return g == 2 ? U"中继台" : U"业余二"; }
inline bool FullCodeplugHasChineseName(int g) { return g == 2 || g == 15; }
inline std::string FullCodeplugNameUtf8(int g) {
    if (!FullCodeplugHasChineseName(g)) return (g < 9 ? "G0" : "G") + std::to_string(g + 1);
    std::string out;
    for (char32_t c : FullCodeplugChineseName(g)) AppendUtf8(out, c);
    return out;
}

inline void FillFullCodeplug(Codeplug& doc) {
    for (int g = 0; g < kGroupCount; ++g) {
        GroupRecord& group = doc.Data.Groups[g];
        group.Valid = 1;
        group.ChannelCount = 0;
        group.Name.Set(FullCodeplugHasChineseName(g) ? UnicodeToGbk(FullCodeplugChineseName(g), 8)
                                                     : FullCodeplugNameUtf8(g));
        // Channel numbers 40 down to 1, so the printout has to put them in order.
        for (int j = 0; j < kChannelsPerGroup; ++j) {
            AppendChannel(doc, g, kChannelsPerGroup - j, FullCodeplugRx(g, j));
            ChannelRecord& c = doc.Channels[j][g];
            c.DecTone = static_cast<int16_t>((g * 40 + j) % 265);
            c.EncTone = static_cast<int16_t>((g * 40 + j * 3) % 265);
            c.TsqFlag = j % 7 == 0;
            c.BusyFlag = j % 5 == 0;
            c.Scan = j % 9 != 0;
            c.RbTone = static_cast<int16_t>(j % 8);
            c.RepShift = static_cast<int16_t>(j % 3);
        }
    }
}

}  // namespace zb::test
