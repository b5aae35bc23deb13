#pragma once
// The conversations with the radio: read, write (one radio or a group), RMG-data read and
// radio-information write. Each is a state machine driven by recognised replies
// (`AdvanceSequence`) and by the 300 ms reply timer (`ReplyTimeout`).

#include "link/link_context.h"
#include "link/serial_line.h"

namespace zb {

struct GroupWriteState;
struct LinkState;

// A conversation runs (or a write waits for TimerWrite to start it). The commands below start
// nothing then: one conversation at a time owns the port and the image.
bool ConversationRunning(const LinkState& state);

// Commands.
void ReadFromRadio(const LinkContext& ctx);
// Open editors commit their edits; the conversation starts 20 ms later from TimerWrite.
void WriteToRadio(const LinkContext& ctx);
void StartWriteConversation(const LinkContext& ctx, bool group);
// The number-of-radios dialog confirmed: the next group write covers `count` radios.
void SetGroupRadioCount(LinkState& state, GroupWriteState& groupWrite, int count);
void WriteToGroup(const LinkContext& ctx);
// The user closed the group progress window.
void CloseGroupWindow(const LinkContext& ctx);
// Embedded Message clears the image first; the radio information read does not.
void ReadRmgData(const LinkContext& ctx, bool clearImage);
void WriteRadioInfo(const LinkContext& ctx);

// Building blocks.
bool StartLink(const LinkContext& ctx);
bool OpenConfiguredPort(const LinkContext& ctx, std::string* reason = nullptr);
void EnterProgramMode(const LinkContext& ctx);
// After a recognised reply, or when a time-out counts as the acknowledge.
void AdvanceSequence(const LinkContext& ctx);
void ReplyTimeout(const LinkContext& ctx);
void AskRestart(const LinkContext& ctx);
void AskRetry(const LinkContext& ctx);
void EndSequence(const LinkContext& ctx, bool success);
void UpdateProgress(const LinkContext& ctx);

// Sets the receive threshold, clears both buffers, writes the packet.
void SendPacket(SerialLine* line, const Bytes& packet, int replyLength);
// Arms the reply timer, then sends.
void SendWithReply(const LinkContext& ctx, const Bytes& packet, int replyLength);
void StopReplyTimer(LinkState& state);
// Hooks the receive event and creates the timers (idempotent); the receive handler and the
// timers keep a copy of ctx.
void WireLink(const LinkContext& ctx);

// The receive dispatcher and the send-done event of the serial line.
void OnLinkReceive(const LinkContext& ctx);
void OnLinkSendDone(const LinkState& state);

// BlockAddress x 100 / EndAddress, halves to the even neighbour.
int ProgressPercent(int blockAddress, int endAddress);

}  // namespace zb
