#pragma once
// The channel subsystem's contexts, filled from the program's state.

#include "app/context.h"
#include "channels/channel_edit_context.h"
#include "channels/channel_window_context.h"

namespace zb {

// For one call: the prompter and the channel views as they stand now.
inline ChannelEditContext ChannelEditContextOf(AppContext& ctx) {
    return {ctx.Doc, ctx.identity, ctx.settings, *ctx.prompter, *ctx.channelViews};
}

// For a window that stays open: it reads the program's prompter and channel views pointers at
// each use, so that it sees them replaced.
inline ChannelWindowContext ChannelWindowContextOf(AppContext& ctx) {
    return {ctx.Doc, ctx.identity, ctx.settings, ctx.prompter, ctx.channelViews,
            ctx.defaultChannelViews};
}

}  // namespace zb
