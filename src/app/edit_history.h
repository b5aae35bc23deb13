#pragma once
// Undo and redo of the document: a bounded list of steps, each the document before and after
// one user action. Steps are not made by the edit operations: the history is shown the
// document after every action and takes a step whenever it differs from the last state it saw,
// so no edit path can forget to record itself. A step keeps only the bytes that differ, so a
// long history of cell edits stays small.
//
// The fields that KeepUneditedFields names (shown group, version, radio identity) are neither
// recorded nor restored.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "app/edit_step_label.h"
#include "codeplug/records.h"

namespace zb {

class EditHistory {
public:
    static constexpr std::size_t kDefaultLimit = 1000;

    explicit EditHistory(std::size_t limit = kDefaultLimit);
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    // A fresh history that starts at doc (New, Open, Read from Radio).
    void Reset(const Codeplug& doc);

    // Takes a step when doc differs from the last state seen and returns true. The steps that
    // could be redone are dropped; past the limit the oldest step goes. A step that changes
    // the same typed text as the step before it is merged into that one.
    bool Record(const Codeplug& doc);

    bool CanUndo() const { return next_ > 0; }
    bool CanRedo() const { return next_ < steps_.size(); }
    const StepLabel* UndoStep() const { return CanUndo() ? &steps_[next_ - 1].label : nullptr; }
    const StepLabel* RedoStep() const { return CanRedo() ? &steps_[next_].label : nullptr; }
    std::size_t UndoCount() const { return next_; }
    std::size_t RedoCount() const { return steps_.size() - next_; }

    // Puts doc back to the state before the last step (after the next one); false when there
    // is none. Record the document first, so that an edit not yet seen is not lost.
    bool Undo(Codeplug& doc);
    bool Redo(Codeplug& doc);

    // Bytes the history holds, its last seen state included.
    std::size_t MemoryBytes() const;

private:
    // A stretch of the document's bytes: where, and its bytes before and after the step.
    struct Run {
        uint32_t offset;
        uint32_t length;
    };
    struct Step {
        StepLabel label;
        std::vector<Run> runs;
        std::vector<uint8_t> before;  // the runs' bytes, one after another
        std::vector<uint8_t> after;
    };

    static Step MakeStep(const Codeplug& from, const Codeplug& to);
    static void Apply(const Step& step, bool forward, Codeplug& doc);
    void Restore(Codeplug& doc);

    std::size_t limit_;
    std::deque<Step> steps_;
    std::size_t next_ = 0;               // steps_[0, next_) can be undone, the rest redone
    bool mergeable_ = false;             // the last step was recorded, not undone or redone
    std::unique_ptr<Codeplug> seen_;     // the document after steps_[next_ - 1]
    std::unique_ptr<Codeplug> scratch_;  // working copy, kept to avoid a large allocation per step
};

}  // namespace zb
