#pragma once
// Keeping every channel's roger-beep selection on a usable sequence.

#include "channels/channel_views.h"
#include "codeplug/records.h"
#include "codeplug/roger_beep_sequences.h"

namespace zb {

// Points the RbTone of every used channel and of both VFOs at a usable sequence, then lets
// an open channel table redraw its roger-beep column.
void UpdateRogerBeepSelections(Codeplug& doc, ChannelViews& channelViews);

}  // namespace zb
