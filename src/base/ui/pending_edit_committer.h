#pragma once
// Editors that hold an edit in progress commit it when asked (before a write to the radio).

namespace zb::ui {

class PendingEditCommitter {
public:
    virtual ~PendingEditCommitter() = default;
    virtual void CommitPendingEdits() = 0;
};

}  // namespace zb::ui
