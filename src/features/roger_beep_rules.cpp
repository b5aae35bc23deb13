#include "features/roger_beep_rules.h"

#include "channels/channel_edit.h"

namespace zb {
namespace {

void KeepUsable(const CodeplugData& data, ChannelRecord& channel) {
    // RbTone is the sequence number minus 1; any stored value is tolerated here.
    const int sequence = UsableSequenceOr(data, channel.RbTone + 1);
    channel.RbTone = static_cast<int16_t>(sequence - 1);
}

}  // namespace

void UpdateRogerBeepSelections(Codeplug& doc, ChannelViews& channelViews) {
    CodeplugData& data = doc.Data;
    for (int g = 0; g < kGroupCount; ++g) {
        const int count = UsedChannels(data, g);
        for (int i = 0; i < count; ++i) KeepUsable(data, doc.Channels[i][g]);
    }
    KeepUsable(data, data.VfoA);
    KeepUsable(data, data.VfoB);
    if (channelViews.IsChannelTableOpen()) channelViews.ShowRB();
}

}  // namespace zb
