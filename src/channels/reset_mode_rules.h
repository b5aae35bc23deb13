#pragma once
// What the reset selection window lists: the valid groups of a band and the channel numbers
// of a group.

#include <array>
#include <vector>

#include "base/text_table.h"

namespace zb {

struct Codeplug;

// The window's caption and the captions of its four lists (ResetSelect 0..3).
inline constexpr TextTable kResetModeCaption{"Reset Initialize", "复位初始化"};
inline constexpr std::array<TextTable, 4> kResetModeLabels{{
    {"28.000000 - 29.700000 MHz Group Select", "28.000000 - 29.700000 MHz 组选择"},
    {"28.000000 - 29.700000 MHz Channel Select", "28.000000 - 29.700000 MHz 信道选择"},
    {"24.000000 - 30.105000 MHz Group Select", "24.000000 - 30.105000 MHz 组选择"},
    {"24.000000 - 30.105000 MHz Channel Select", "24.000000 - 30.105000 MHz 信道选择"},
}};

// The valid groups of band 0 (shown as 1..10) or band 1 (shown as 1..10 for groups 11..20),
// ascending.
std::vector<int> ResetGroupItems(const Codeplug& doc, int band);
// The channel numbers of group groupNumber (1..20) in ascending order; none for a group
// number outside 1..20.
std::vector<int> SortedChannelNumbers(const Codeplug& doc, int groupNumber);

}  // namespace zb
