#pragma once
// The factory test mode's parts of the program's context.

#include "app/context.h"
#include "app/link_wiring.h"
#include "testmode/testmode_context.h"

namespace zb {

// A copy refers to ctx's members and sees a later replacement of the test mode's windows and of
// the link's outside world.
inline TestModeContext TestModeContextOf(AppContext& ctx) {
    return TestModeContext{
        .link = LinkContextOf(ctx),
        .state = ctx.testMode,
        .views = ctx.testModeViews,
    };
}

}  // namespace zb
