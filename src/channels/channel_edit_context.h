#pragma once
// What the channel edit operations work with together: they change the document, check
// frequencies against the radio's bands, warn in the current language and tell open windows.
// Built for one call; a window that keeps its context builds this afresh at each use.

#include "base/prompter.h"
#include "base/settings.h"
#include "channels/channel_views.h"
#include "codeplug/identity.h"
#include "codeplug/records.h"

namespace zb {

struct ChannelEditContext {
    Codeplug& doc;
    const Identity& identity;  // the band limits
    const Settings& settings;  // the language of messages
    Prompter& prompter;
    ChannelViews& views;
};

}  // namespace zb
