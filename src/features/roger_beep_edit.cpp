/*
 * Builds the texts of the roger-beep editor's lists and turns a chosen item into the stored value
 * of one sequence of the document. Callers number sequences from 1 to kRogerBeepCount and tones
 * from 1 to kTonesPerBeep. Both numbers and the item are checked before any field is touched, and
 * anything out of range changes nothing. Repeat-count and tone-length changes are checked against
 * CountUsableSequences so that, while only one sequence is usable, none becomes unusable. Once
 * stored, they go through UpdateRogerBeepSelections. Pause and frequency changes are stored
 * without either step.
 */
#include "features/roger_beep_edit.h"

#include <charconv>

#include "features/roger_beep_rules.h"
#include "features/text_by_id.h"

namespace zb {
namespace {

constexpr int kTextOff = 29200;
constexpr int kTextNone = 29201;

// Sixteen characters hold any int with its sign, so to_chars always fits and the string ends at
// the returned pointer.
std::string Integer(int value) {
    char buffer[16];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Maps the 1-based sequence number to its record; the nullptr returned outside the range makes
// every Choose function refuse or do nothing.
RogerBeepRecord* Sequence(Codeplug& doc, int sequence) {
    if (sequence < 1 || sequence > kRogerBeepCount) return nullptr;
    return &doc.Data.RogerBeepTones[sequence - 1];
}

// Whether every length list shows "0" (a stored value outside the list shows it too).
bool AllLengthListsShowZero(const RogerBeepRecord& beep) {
    for (const ToneEntry& tone : beep.Tone)
        if (ShownTimeOrRepeatItem(tone.ToneLength, kTimeItems) != 0) return false;
    return true;
}

bool ValidTone(int tone) { return tone >= 1 && tone <= kTonesPerBeep; }

}  // namespace

// Item i stores repeat count i: item 0 is the translated off text, and items 1..10 show their
// number.
std::vector<std::string> RepeatListItems(int languageIndex) {
    std::vector<std::string> items{TextById(languageIndex, kTextOff)};
    for (int n = 1; n < kRepeatItems; ++n) items.push_back(Integer(n));
    return items;
}

// Item n shows n tens of milliseconds, so the stored value is the item index: item 25 shows "250".
std::vector<std::string> TimeListItems() {
    std::vector<std::string> items;
    for (int n = 0; n < kTimeItems; ++n) items.push_back(Integer(n * 10));
    return items;
}

// Item 0 is the translated none text, and item k shows code 39 + k times 10 Hz. Item 1 shows "400"
// and item 216 shows "2550", which makes the kFrequencyItems count of 217.
std::vector<std::string> FrequencyListItems(int languageIndex) {
    std::vector<std::string> items{TextById(languageIndex, kTextNone)};
    for (int code = kLowestFrequencyCode; code <= kHighestFrequencyCode; ++code)
        items.push_back(Integer(code * 10));
    return items;
}

// Unlike FrequencyListItems, codes 1..39 are listed too, so an item's index equals its code.
std::vector<std::string> FrequencyCodeItems(int languageIndex) {
    std::vector<std::string> items{TextById(languageIndex, kTextNone)};
    for (int code = 1; code <= kHighestFrequencyCode; ++code) items.push_back(Integer(code * 10));
    return items;
}

// For example, with 256 items a stored 300 or -1 shows item 0, while a stored 25 shows item 25.
int ShownTimeOrRepeatItem(int value, int itemCount) {
    return value >= 0 && value < itemCount ? value : 0;
}

// Code 40 gives item 1 and code 255 gives item 216; codes 0..39 and codes above 255 give item 0.
int FrequencyItemOfCode(int code) {
    if (code < kLowestFrequencyCode || code > kHighestFrequencyCode) return 0;
    return code - kLowestFrequencyCode + 1;
}

// Inverse of FrequencyItemOfCode: item 1 stores 40 and item 216 stores 255; item 0 and any item
// out of range store 0.
int FrequencyCodeOfItem(int item) {
    if (item < 1 || item >= kFrequencyItems) return 0;
    return item - 1 + kLowestFrequencyCode;
}

bool ChooseRecycleTimes(Codeplug& doc, ChannelViews& channelViews, int sequence, int item) {
    RogerBeepRecord* beep = Sequence(doc, sequence);
    if (beep == nullptr || item < 0 || item >= kRepeatItems) return false;
    // A repeated pick of the stored item returns true before the usability check, so picking the
    // stored "Off" again is never refused.
    if (item == beep->RecycleTimes) return true;
    if (CountUsableSequences(doc.Data) == 1 && item == 0) return false;
    beep->RecycleTimes = static_cast<int16_t>(item);
    UpdateRogerBeepSelections(doc, channelViews);
    return true;
}

bool ChooseToneLength(Codeplug& doc, ChannelViews& channelViews, int sequence, int tone, int item) {
    RogerBeepRecord* beep = Sequence(doc, sequence);
    if (beep == nullptr || !ValidTone(tone) || item < 0 || item >= kTimeItems) return false;
    int16_t& length = beep->Tone[tone - 1].ToneLength;
    if (item == length) return true;
    // The change is tried on a copy first, so a refused length leaves the record untouched. The
    // check reads lengths as the lists show them, so a stored length outside the list counts as 0.
    RogerBeepRecord after = *beep;
    after.Tone[tone - 1].ToneLength = static_cast<int16_t>(item);
    if (CountUsableSequences(doc.Data) == 1 && AllLengthListsShowZero(after)) return false;
    length = static_cast<int16_t>(item);
    UpdateRogerBeepSelections(doc, channelViews);
    return true;
}

// A pause needs neither the usability check nor the channel update; an invalid sequence or item is
// ignored and nothing is returned.
void ChooseInterTime(Codeplug& doc, int sequence, int item) {
    RogerBeepRecord* beep = Sequence(doc, sequence);
    if (beep == nullptr || item < 0 || item >= kTimeItems) return;
    beep->InterTime = static_cast<int16_t>(item);
}

void ChooseToneFrequency(Codeplug& doc, int sequence, int tone, int item) {
    RogerBeepRecord* beep = Sequence(doc, sequence);
    if (beep == nullptr || !ValidTone(tone) || item < 0 || item >= kFrequencyItems) return;
    // The item is stored as its code, so picking item 0 stores 0.
    beep->Tone[tone - 1].ToneFreq = static_cast<int16_t>(FrequencyCodeOfItem(item));
}

}  // namespace zb
