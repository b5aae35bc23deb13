#pragma once
// What the factory test mode reads and changes: the radio link it talks over, its own state and
// its windows. A copy refers to the same state; the engine's handlers and timers keep one, and
// the windows pointer is held by reference, so a later replacement is seen.

#include "link/link_context.h"

namespace zb {

class TestModeViews;
struct TestModeState;

struct TestModeContext {
    LinkContext link;
    TestModeState& state;
    TestModeViews*& views;
};

}  // namespace zb
