#pragma once
// The feature editor windows' parts of the program's context.

#include "app/context.h"
#include "features/feature_window_context.h"

namespace zb {

// Holds the program's prompter pointer itself, so a window opened now uses the prompter that
// is current when it asks.
inline FeatureWindowContext FeatureWindowContextOf(AppContext& ctx) {
    return {ctx.Doc, ctx.settings, ctx.prompter};
}

}  // namespace zb
