#pragma once
// The channels and the reset selection as texts, for printing: what the channel table and the
// reset selection window show, without their widgets.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "channels/channel_grid_rules.h"
#include "codeplug/records.h"

namespace zb {

// The used channels of group g (0..19) in ascending channel number.
std::vector<const ChannelRecord*> ChannelsInNumberOrder(const Codeplug& doc, int group);

// A group's name as UTF-8: the stored code-page text, cleaned.
std::string GroupNameText(const GroupRecord& group);

// The texts of columns 0..13 as the channel table shows them: the channel number, both
// frequencies, the QT/DQT items, No/Yes, Del/Add, the roger-beep number and Off/+100K/-100K.
// Column 5 stays empty; a value outside its list shows the list's first item.
std::array<std::string, kGridColCount> ChannelColumnTexts(const ChannelRecord& channel,
                                                          int languageIndex);

// Columns the data file keeps but a write to the radio does not carry (+10KHz, RB Lock,
// Rep Enable, Rep).
bool IsDataFileOnlyColumn(int col);

// A stored frequency in MHz with the trailing zeros after the kHz digit left off
// ("28.015000" -> "28.015", "28.012500" -> "28.0125"); empty for none.
std::string CompactFreqText(std::string_view stored);

// Short marks for the flags that differ from a new channel's: "T" TSQ, "B" BUSY, "S" not
// scanned, "+10" +10KHz, "L" RB Lock, "E" Rep Enable, "R+"/"R-" Rep +100K/-100K, "RBn" roger
// beep n other than 1; separated by blanks, empty for a channel with the usual flags.
std::string ChannelCardMarks(const ChannelRecord& channel);

// The four rows of the reset selection window (caption, value): the group as 1..20 with its
// name, and the channel number.
std::vector<std::pair<std::string, std::string>> ResetSelectionTexts(const Codeplug& doc,
                                                                     int languageIndex);

}  // namespace zb
