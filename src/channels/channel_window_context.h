#pragma once
// What the channel table window keeps for its lifetime. The program may replace the prompter
// and the channel views after the window opened, so the window holds the program's pointers
// themselves and reads them at each use.

#include "channels/channel_edit_context.h"

namespace zb {

struct ChannelWindowContext {
    Codeplug& doc;
    const Identity& identity;
    const Settings& settings;
    Prompter*& prompter;
    ChannelViews*& views;
    // What a window that views points at puts back into views when it goes.
    ChannelViews& defaultViews;

    // The edit operations' context as the program stands now.
    ChannelEditContext Edit() const { return {doc, identity, settings, *prompter, *views}; }
};

}  // namespace zb
