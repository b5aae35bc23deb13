#pragma once
// What one undo step changed, found by comparing the document before and after it, and the
// words the Edit menu shows for it ("RX Frequency, group 1 CH 5").

#include <string>
#include <string_view>

#include "codeplug/records.h"

namespace zb {

enum class EditArea {
    Nothing,
    Channel,         // one channel of a group or a VFO; column says which field, 0 several
    Channels,        // several channels of one group
    GroupName,
    GroupValid,
    OptionFeatures,
    KeyAssignment,
    ScanInfo,
    RogerBeep,
    ResetSelect,
    LocalInfo,
    Dtmf,
    FleetSync,
    TestFrequencies,
    Several,         // more than one of the above
};

struct StepLabel {
    EditArea area = EditArea::Nothing;
    int group = -1;    // 0..19, kVfoAGroup, kVfoBGroup
    int channel = 0;   // channel number 1..40 (1 for a VFO)
    int column = 0;    // channel table column 1..13 when exactly one field changed
    bool typed = false;  // a text that is stored letter by letter as the user types

    bool operator==(const StepLabel&) const = default;
};

// The document's fields that an undo step neither records nor restores: the group the
// channel table shows, the software version and the radio's identity, which a save, a read
// or the radio-information commands set.
bool SameEditableContent(const Codeplug& a, const Codeplug& b);
void KeepUneditedFields(const Codeplug& from, Codeplug& to);

StepLabel DescribeEdit(const Codeplug& before, const Codeplug& after);

// "RX Frequency, group 1 CH 5", "Option Features", "several changes", in the language given
// (1 English, 2 Chinese).
std::string StepText(const StepLabel& label, int language);

// Whether an editor window may show what the step changed, so that undo must show it anew.
// The windows of one record each (option features, roger beeps, local information, key
// assignment, DTMF, FleetSync, test frequencies) are left alone by a step elsewhere; every
// other window, and every window after a step of several changes, is shown anew.
bool WindowShowsStep(std::string_view windowKey, const StepLabel& step);

// The Edit menu's item: "&Undo RX Frequency, group 1 CH 5", "撤销 接收频率，组 1 信道 5(&U)";
// without a step just "&Undo" / "撤销(&U)".
std::string UndoCaption(const StepLabel* step, bool redo, int language);

}  // namespace zb
