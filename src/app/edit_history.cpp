#include "app/edit_history.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace zb {
namespace {

// Steps are kept as bytes of the document, so it must be a plain value.
static_assert(std::is_trivially_copyable_v<Codeplug>);

// Differences closer than this are kept as one run: a run costs more than a few equal bytes.
constexpr std::size_t kJoinGap = 8;

const uint8_t* BytesOf(const Codeplug& doc) { return reinterpret_cast<const uint8_t*>(&doc); }
uint8_t* BytesOf(Codeplug& doc) { return reinterpret_cast<uint8_t*>(&doc); }

// The first position at or after i where a and b differ; n when none. Equal stretches are
// skipped a word at a time.
std::size_t NextDifference(const uint8_t* a, const uint8_t* b, std::size_t i, std::size_t n) {
    while (i + sizeof(uint64_t) <= n) {
        uint64_t x, y;
        std::memcpy(&x, a + i, sizeof x);
        std::memcpy(&y, b + i, sizeof y);
        if (x != y) break;
        i += sizeof x;
    }
    while (i < n && a[i] == b[i]) ++i;
    return i;
}

}  // namespace

EditHistory::EditHistory(std::size_t limit)
    : limit_(std::max<std::size_t>(limit, 1)), seen_(std::make_unique<Codeplug>()),
      scratch_(std::make_unique<Codeplug>()) {}

EditHistory::~EditHistory() = default;

void EditHistory::Reset(const Codeplug& doc) {
    steps_.clear();
    next_ = 0;
    mergeable_ = false;
    *seen_ = doc;
}

EditHistory::Step EditHistory::MakeStep(const Codeplug& from, const Codeplug& to) {
    Step step;
    const uint8_t* a = BytesOf(from);
    const uint8_t* b = BytesOf(to);
    constexpr std::size_t n = sizeof(Codeplug);
    std::size_t i = NextDifference(a, b, 0, n);
    while (i < n) {
        std::size_t end = i + 1;
        // Extend the run over differing bytes and over short equal gaps between them.
        for (;;) {
            while (end < n && a[end] != b[end]) ++end;
            const std::size_t next = NextDifference(a, b, end, n);
            if (next >= n || next - end > kJoinGap) break;
            end = next + 1;
        }
        step.runs.push_back(Run{static_cast<uint32_t>(i), static_cast<uint32_t>(end - i)});
        step.before.insert(step.before.end(), a + i, a + end);
        step.after.insert(step.after.end(), b + i, b + end);
        i = NextDifference(a, b, end, n);
    }
    step.runs.shrink_to_fit();
    step.before.shrink_to_fit();
    step.after.shrink_to_fit();
    step.label = DescribeEdit(from, to);
    return step;
}

void EditHistory::Apply(const Step& step, bool forward, Codeplug& doc) {
    const std::vector<uint8_t>& bytes = forward ? step.after : step.before;
    uint8_t* target = BytesOf(doc);
    std::size_t at = 0;
    for (const Run& run : step.runs) {
        std::memcpy(target + run.offset, bytes.data() + at, run.length);
        at += run.length;
    }
}

bool EditHistory::Record(const Codeplug& doc) {
    if (SameEditableContent(*seen_, doc)) return false;
    *scratch_ = doc;
    KeepUneditedFields(*seen_, *scratch_);
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(next_), steps_.end());

    Step step = MakeStep(*seen_, *scratch_);
    if (mergeable_ && step.label.typed && next_ > 0 && steps_[next_ - 1].label == step.label) {
        // One more letter of the same text: the step now runs from before the first letter.
        Apply(steps_[next_ - 1], false, *seen_);
        steps_[next_ - 1] = MakeStep(*seen_, *scratch_);
        if (steps_[next_ - 1].runs.empty()) {  // typed back to what it was: no step at all
            steps_.pop_back();
            --next_;
        }
    } else {
        steps_.push_back(std::move(step));
        ++next_;
        if (steps_.size() > limit_) {
            steps_.pop_front();
            --next_;
        }
    }
    std::swap(seen_, scratch_);
    mergeable_ = true;
    return true;
}

void EditHistory::Restore(Codeplug& doc) {
    *scratch_ = *seen_;
    KeepUneditedFields(doc, *scratch_);
    doc = *scratch_;
}

bool EditHistory::Undo(Codeplug& doc) {
    if (!CanUndo()) return false;
    Apply(steps_[--next_], false, *seen_);
    Restore(doc);
    mergeable_ = false;
    return true;
}

bool EditHistory::Redo(Codeplug& doc) {
    if (!CanRedo()) return false;
    Apply(steps_[next_++], true, *seen_);
    Restore(doc);
    mergeable_ = false;
    return true;
}

std::size_t EditHistory::MemoryBytes() const {
    std::size_t bytes = sizeof(*this) + 2 * sizeof(Codeplug);
    for (const Step& s : steps_)
        bytes += sizeof(Step) + s.runs.capacity() * sizeof(Run) + s.before.capacity() + s.after.capacity();
    return bytes;
}

}  // namespace zb
