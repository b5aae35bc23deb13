/*
 * Builds the contents of the reset selection lists from the codeplug: the valid groups of one
 * band, numbered from 1 within that band, and a group's channel numbers in ascending order.
 */
#include "channels/reset_mode_rules.h"

#include <algorithm>

#include "channels/channel_edit.h"

namespace zb {

std::vector<int> ResetGroupItems(const Codeplug& doc, int band) {
    std::vector<int> items;
    const int first = band == 0 ? 0 : 10;
    // Band 1 lists group index 12 as 3.
    for (int g = first; g < first + 10; ++g)
        if (doc.Data.Groups[g].Valid > 0) items.push_back(g - first + 1);
    return items;
}

std::vector<int> SortedChannelNumbers(const Codeplug& doc, int groupNumber) {
    std::vector<int> numbers;
    if (groupNumber < 1 || groupNumber > kGroupCount) return numbers;
    const int g = groupNumber - 1;
    for (int j = 0; j < UsedChannels(doc.Data, g); ++j) numbers.push_back(doc.Channels[j][g].ChNo);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace zb
