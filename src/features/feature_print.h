#pragma once
// The option features, the roger-beep sequences and the local information as texts, for
// printing: what their windows show, without the widgets.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "codeplug/records.h"

namespace zb {

// Every setting the option features window shows, in its screen order (lists, then check
// boxes, then the power-on text): the caption and the item or state it shows.
std::vector<std::pair<std::string, std::string>> OptionFeatureTexts(const CodeplugData& data,
                                                                    int languageIndex);

// The eight sequences side by side: one column per sequence, rows for the repeat count, the
// pause and the fourteen tones ("frequency / length", empty for a tone without either).
struct RogerBeepTexts {
    std::vector<std::string> columns;            // "", "RB Tone 1" .. "RB Tone 8"
    std::vector<std::vector<std::string>> rows;  // first cell: the row's caption
    std::string toneNote;                        // "Frequency[Hz] / Tone Long[ms]"
};
RogerBeepTexts RogerBeepTableTexts(const CodeplugData& data, int languageIndex);

// The two local information lines as the window shows them (UTF-8).
std::array<std::string, 2> LocalInfoTexts(const CodeplugData& data);

}  // namespace zb
