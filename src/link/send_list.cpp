/*
 * Keeps queued requests in a fixed ring: Add writes at write_, Front and Take read at read_, and
 * StepBack rewinds read_ so an entry is sent again.
 */
#include "link/send_list.h"

#include "base/prompter.h"

namespace zb {

bool SendList::Add(const SendEntry& entry) {
    if (Full()) return false;
    slots_[write_] = entry;
    write_ = Next(write_);
    return true;
}

std::optional<SendEntry> SendList::Front() const {
    if (Empty()) return std::nullopt;
    return slots_[read_];
}

void SendList::Take() {
    if (!Empty()) read_ = Next(read_);
}

// Scans only the slots from read_ up to write_, wrapping from slot 99 back to slot 0.
bool SendList::Waiting(int16_t function) const {
    for (int i = read_; i != write_; i = Next(i))
        if (slots_[static_cast<std::size_t>(i)][0] == function) return true;
    return false;
}

void SendList::StepBack() {
    // Always goes back one slot, then at most 99 more over skip-marked slots.
    read_ = Prev(read_);
    // Bounded: a ring whose every slot carries the skip mark must not loop for ever.
    for (int guard = 1; slots_[read_][3] == kSkipOnStepBack && guard < kSlots; ++guard)
        read_ = Prev(read_);
}

bool AddToSendList(SendList& list, Prompter& prompter, const SendEntry& entry) {
    if (list.Add(entry)) return true;
    prompter.Show("Comm List is full!", Icon::Information);
    return false;
}

}  // namespace zb
