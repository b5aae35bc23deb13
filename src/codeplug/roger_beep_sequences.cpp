/*
 * Judges roger-beep sequences from the document's records. IsSequenceUsable is the single test,
 * and the count, first-usable and fallback helpers each run it over the numbers 1 to
 * kRogerBeepCount.
 */
#include "codeplug/roger_beep_sequences.h"

namespace zb {

bool IsSequenceUsable(const CodeplugData& data, int sequence) {
    if (sequence < 1 || sequence > kRogerBeepCount) return false;
    const RogerBeepRecord& beep = data.RogerBeepTones[sequence - 1];
    // A repeat count below 1 means the sequence never sounds.
    if (beep.RecycleTimes < 1) return false;
    for (const ToneEntry& tone : beep.Tone) {
        if (tone.ToneLength > 0) return true;
    }
    return false;
}

int CountUsableSequences(const CodeplugData& data) {
    int count = 0;
    for (int n = 1; n <= kRogerBeepCount; ++n) count += IsSequenceUsable(data, n) ? 1 : 0;
    return count;
}

int FirstUsableSequence(const CodeplugData& data) {
    for (int n = 1; n <= kRogerBeepCount; ++n) {
        if (IsSequenceUsable(data, n)) return n;
    }
    // Even though sequence 1 is then unusable, callers always get a number inside
    // 1..kRogerBeepCount.
    return 1;
}

int UsableSequenceOr(const CodeplugData& data, int sequence) {
    return IsSequenceUsable(data, sequence) ? sequence : FirstUsableSequence(data);
}

}  // namespace zb
