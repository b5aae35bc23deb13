/*
 * Runs every conversation with the radio over the serial line: reading and writing the channel
 * image, writing it to a group of radios, reading the RMG area and writing the radio information.
 * A command sets CommMode, StartLink picks the block range and opens the port, and
 * EnterProgramMode sends the first request. Each reply reaches OnLinkReceive, is filtered by
 * StepAccepts against the current LinkStep, and AdvanceSequence sends the next request for that
 * mode; the wait timer's ReplyTimeout resends, starts a port search or asks the user. EndSequence
 * decodes what was read, closes the port and returns the shared LinkState to idle.
 */
#include "link/link_engine.h"

#include <memory>
#include <string>

#include "base/prompter.h"
#include "base/settings.h"
#include "base/shell_views.h"
#include "base/timer.h"
#include "codeplug/document_state.h"
#include "codeplug/identity.h"
#include "codeplug/image_codec.h"
#include "codeplug/image_layout.h"
#include "files/data_files.h"
#include "files/version_table.h"
#include "link/doctor_texts.h"
#include "link/group_write_state.h"
#include "link/link_state.h"
#include "link/link_texts.h"
#include "link/link_views.h"
#include "link/packets.h"
#include "link/port_search.h"
#include "link/serial_line.h"

namespace zb {

namespace {

// The kinds of reply the dispatcher recognises.
enum class Reply { Ack, Identification, DataBlock, StatusBlock, RadioInfo, Version };

// Forwards line events into the engine; a copy of the context is enough, since its members refer
// to the program's state and to the owner's pointers.
class LinkReceiver : public SerialListener {
public:
    explicit LinkReceiver(const LinkContext& ctx) : ctx_(ctx) {}
    void OnReceive() override { OnLinkReceive(ctx_); }
    void OnSendDone() override { OnLinkSendDone(ctx_.state); }

private:
    const LinkContext ctx_;
};

constexpr int16_t kSequenceEnd = layout::kSequenceEndAddress;
constexpr int16_t kRmgStart = layout::kRmgAreaStart;
constexpr int16_t kRmgEnd = layout::kRmgAreaEnd;
constexpr int16_t kReadBlock = layout::kReadBlockSize;
constexpr int16_t kWriteBlock = layout::kWriteBlockSize;
constexpr int16_t kRmgBlock = layout::kRmgBlockSize;

// Marks the conversation as waiting for the user for the lifetime of the object.
class UserWait {
public:
    // Saves the previous flag so nested waits restore it correctly; while it is set, OnLinkReceive
    // drains incoming bytes and drops them, so a reply cannot advance the conversation under an
    // open prompt.
    explicit UserWait(LinkState& state) : flag_(state.awaitingUser), saved_(flag_) { flag_ = true; }
    ~UserWait() { flag_ = saved_; }
    UserWait(const UserWait&) = delete;
    UserWait& operator=(const UserWait&) = delete;

private:
    bool& flag_;
    bool saved_;
};

bool IsReadOrWrite(const LinkState& state) {
    return state.CommMode == kModeRead || state.CommMode == kModeWrite;
}

// The block at BlockAddress lies wholly inside the image.
bool BlockInImage(const LinkState& l) {
    // Rejects the negative start address StartLink uses before the first request, and any block
    // reaching past kImageSize: a block whose last byte is the image's last byte passes, one byte
    // further fails.
    return l.BlockAddress >= 0 && l.BlockLength > 0 && l.BlockAddress + l.BlockLength <= kImageSize;
}

// Applies the band flags first, then checks model, then firmware; any mismatch reports to the user
// and returns false, which makes the caller send the end request with kStepEndFailed.
bool IdentityCheck(const LinkContext& ctx) {
    // The document follows the band of the connected radio, whatever the outcome.
    ApplyBandFlags(ctx.identity, ctx.state.BandFlagA, ctx.state.BandFlagB);
    if (!ModelMatches(ctx.identity, ctx.state.RadioModel)) {
        UserWait wait(ctx.state);
        ctx.prompter->Show(Text(ctx.settings, msg::ModelError));
        return false;
    }
    const std::string& firmware = ctx.state.RadioFirmware;
    if (!IsCompatible(ctx.versions, kSoftwareVersion, firmware)) {
        UserWait wait(ctx.state);
        const VersionCheck check{ctx.versions, ctx.settings, *ctx.prompter, ctx.folders,
                                 *ctx.launcher};
        ReportVersionTableProblem(check);
        // When the other version starts, the line is closed, so the end request is not sent; the
        // reply timer then fires at kStepEndFailed and EndSequence ends the conversation as
        // failed.
        if (ctx.prompter->Ask(VersionQuestion(ctx.settings, kSoftwareVersion, firmware, 0),
                              Icon::Question, Buttons::YesNo) == Answer::Yes &&
            StartVersion(check, firmware)) {
            // The other version takes the port over; this program is ending. When none could
            // be started the port stays open, so the end request still takes the radio out of
            // programming mode.
            if (ctx.line && ctx.line->IsOpen()) ctx.line->Close();
        }
        return false;
    }
    return true;
}

// Each sender sets LinkStep before sending, because the reply is judged and handled by the step in
// force when it arrives.
void SendEnd(const LinkContext& ctx, int16_t step) {
    ctx.state.LinkStep = step;
    SendWithReply(ctx, EndRequest(), kAckReplyLength);
}

void SendAck(const LinkContext& ctx, int16_t step) {
    ctx.state.LinkStep = step;
    SendWithReply(ctx, Acknowledge(), kAckReplyLength);
}

void SendIdentify(const LinkContext& ctx) {
    ctx.state.LinkStep = kStepIdentify;
    SendWithReply(ctx, IdentifyRequest(), kIdentificationLength);
}

// The status block is read like a data block: the reply carries BlockLength bytes after a 4-byte
// header plus one byte more, hence the +5.
void SendStatusRequest(const LinkContext& ctx, int16_t step) {
    auto& l = ctx.state;
    l.LinkStep = step;
    SendWithReply(ctx, ReadRequest(kStatusBlockAddress, static_cast<uint8_t>(l.BlockLength)),
                  l.BlockLength + 5);
}

// Advance, then request: the end request once the range is done.
void RequestBlock(const LinkContext& ctx) {
    // Advances first: a read starting at -kReadBlock asks for address 0 first, an RMG read
    // starting at kRmgStart - kRmgBlock asks for kRmgStart first.
    auto& l = ctx.state;
    l.BlockAddress = static_cast<int16_t>(l.BlockAddress + l.BlockLength);
    if (l.BlockAddress >= l.EndAddress) {
        SendEnd(ctx, kStepEnd);
        return;
    }
    if (!BlockInImage(l)) {  // a range that leaves the image is a fault, not a request
        EndSequence(ctx, false);
        return;
    }
    l.LinkStep = kStepBlock;
    const auto address = static_cast<uint16_t>(l.BlockAddress);
    const auto length = static_cast<uint8_t>(l.BlockLength);
    // A write reports progress as it sends each block; a read reports it when a block arrives, in
    // DispatchConversation.
    if (l.CommMode == kModeWrite) {
        UpdateProgress(ctx);
        SendWithReply(ctx, DataBlock(ctx.image.data(), address, length), kAckReplyLength);
    } else {
        SendWithReply(ctx, ReadRequest(address, length), l.BlockLength + 5);
    }
}

void ClearHandOver(GroupHandOver& g) {
    g.swapPending = false;
    g.timeoutCount = 0;
    g.ackCount = 0;
}

void ResetProgressDisplay(const LinkContext& ctx) {
    ctx.linkViews->SetProgress(0);
    ctx.state.lastPercent = 0;
}

// Between two radios of a group: polls until the previous radio has gone and a new one
// answers steadily.
void HandOverRule(const LinkContext& ctx) {
    auto& g = ctx.state.group;
    if (g.timeoutCount > 1 && g.ackCount == 0) {
        g.ackCount = 1;
    } else {
        if (g.timeoutCount > 1) g.swapPending = false;
        g.timeoutCount = 0;
        g.ackCount = 0;
    }
    EnterProgramMode(ctx);
}

// Setting BlockAddress to -BlockLength makes the next RequestBlock start the new radio at address
// 0; swapPending keeps AdvanceWrite polling until HandOverRule sees a new radio.
void HandOverToNextRadio(const LinkContext& ctx) {
    auto& l = ctx.state;
    ClearHandOver(l.group);
    l.group.swapPending = true;
    l.programResends = 0;
    l.identifyResends = 0;
    l.BlockAddress = static_cast<int16_t>(-l.BlockLength);
    EnterProgramMode(ctx);
    ResetProgressDisplay(ctx);
    ctx.linkViews->SetRadioNumber(l.group.radioNumber);
}

// Each case names the step whose reply has just arrived: program, identify, status request and
// block, identity check, then block requests each acknowledged by the program, then the end
// request.
void AdvanceRead(const LinkContext& ctx) {
    auto& l = ctx.state;
    switch (l.LinkStep) {
    case kStepProgram: SendIdentify(ctx); break;
    case kStepIdentify: SendAck(ctx, kStepStatusRequest); break;
    case kStepStatusRequest: SendStatusRequest(ctx, kStepStatusBlock); break;
    case kStepStatusBlock: SendAck(ctx, kStepCheck); break;
    case kStepCheck:
        if (IdentityCheck(ctx))
            RequestBlock(ctx);
        else
            SendEnd(ctx, kStepEndFailed);
        break;
    case kStepBlock: SendAck(ctx, kStepBlockAck); break;
    case kStepBlockAck: RequestBlock(ctx); break;
    case kStepEnd: EndSequence(ctx, true); break;
    default: EndSequence(ctx, false); break;
    }
}

void AdvanceWrite(const LinkContext& ctx) {
    auto& l = ctx.state;
    auto& g = l.group;
    const bool group = ctx.groupWrite.GroupFlag;
    switch (l.LinkStep) {
    case kStepProgram:
        // A group write skips the identity check: every radio of the group gets the same image.
        if (group) {
            ctx.groupWrite.FirstRadioFlag = false;
            if (g.swapPending) {
                HandOverRule(ctx);
                break;
            }
        }
        SendIdentify(ctx);
        break;
    case kStepIdentify: SendAck(ctx, kStepStatusRequest); break;
    case kStepStatusRequest: SendStatusRequest(ctx, kStepStatusBlock); break;
    case kStepStatusBlock: SendAck(ctx, kStepCheck); break;
    case kStepCheck:
        if (group || IdentityCheck(ctx))
            RequestBlock(ctx);
        else
            SendEnd(ctx, kStepEndFailed);
        break;
    // A written block's acknowledge leads straight to the next block, with no acknowledge of our
    // own in between.
    case kStepBlock: RequestBlock(ctx); break;
    case kStepEnd: EndSequence(ctx, true); break;
    default: EndSequence(ctx, false); break;
    }
}

void AdvanceRmgRead(const LinkContext& ctx) {
    auto& l = ctx.state;
    switch (l.LinkStep) {
    case kStepProgram: SendIdentify(ctx); break;
    case kStepIdentify: SendAck(ctx, kStepRmgStatus); break;
    // The status block's reply arrives at kStepCheck, so that case requests the first RMG block;
    // no identity check is made here.
    case kStepRmgStatus: SendStatusRequest(ctx, kStepCheck); break;
    case kStepCheck:
    case kStepBlockAck: RequestBlock(ctx); break;
    case kStepBlock: SendAck(ctx, kStepBlockAck); break;
    case kStepEnd: EndSequence(ctx, true); break;
    default: EndSequence(ctx, false); break;
    }
}

// Sends two writes, radio information then the version, each needing an acknowledge, then the end
// request.
void AdvanceRadioInfoWrite(const LinkContext& ctx) {
    auto& l = ctx.state;
    const auto& info = ctx.doc.Data.ModelInfo;
    switch (l.LinkStep) {
    case kStepProgram: SendIdentify(ctx); break;
    case kStepIdentify: SendAck(ctx, kStepCheck); break;
    case kStepCheck:
        l.LinkStep = kStepBlock;
        SendWithReply(ctx, RadioInfoWrite(info), kAckReplyLength);
        break;
    case kStepBlock:
        l.LinkStep = kStepBlockAck;
        SendWithReply(ctx, VersionWrite(info), kAckReplyLength);
        break;
    case kStepBlockAck: SendEnd(ctx, kStepEnd); break;
    case kStepEnd: EndSequence(ctx, true); break;
    default: EndSequence(ctx, false); break;
    }
}

// Whether the running step waits for this kind of reply. Anything else is left to the reply
// timer, so a stray packet can neither be taken for a block nor move the conversation on.
bool StepAccepts(const LinkState& l, Reply r) {
    const int step = l.LinkStep;
    if (step == kStepNone) return false;  // nothing has been asked yet
    // After a failed identity check only the end request's acknowledge ends the conversation:
    // a stray packet must not store a version or serial number into the document.
    if (step == kStepEndFailed) return r == Reply::Ack;
    // A radio-information write accepts every recognised reply, whatever the step.
    if (l.CommMode == kModeRadioInfoWrite) return true;
    switch (l.CommMode) {
    case kModeRead:
        switch (step) {
        case kStepIdentify: return r == Reply::Identification;
        case kStepStatusBlock: return r == Reply::StatusBlock;
        case kStepBlock: return r == Reply::DataBlock;
        case kStepProgram: case kStepStatusRequest: case kStepCheck: case kStepBlockAck:
        case kStepEnd: return r == Reply::Ack;
        default: return true;  // a finished or failed step: any reply ends the conversation
        }
    case kModeWrite:
        switch (step) {
        case kStepIdentify: return r == Reply::Identification;
        case kStepStatusBlock: return r == Reply::StatusBlock;
        case kStepProgram: case kStepStatusRequest: case kStepCheck: case kStepBlock:
        case kStepEnd: return r == Reply::Ack;
        default: return true;
        }
    case kModeRmgRead:
        switch (step) {
        case kStepIdentify: return r == Reply::Identification;
        case kStepCheck: return r == Reply::StatusBlock;
        case kStepBlock: return r == Reply::DataBlock;
        case kStepProgram: case kStepRmgStatus: case kStepBlockAck: case kStepEnd:
            return r == Reply::Ack;
        default: return true;
        }
    default: return false;
    }
}

// Only reads expect data blocks, and only at kStepBlock; tested before parsing, so an acknowledge
// in a write is never taken for a block.
bool AwaitsBlock(const LinkState& l) {
    return (l.CommMode == kModeRead || l.CommMode == kModeRmgRead) && l.LinkStep == kStepBlock;
}

// The flag tells the port search whether an identification, with model and firmware stored, came
// back rather than a bare acknowledge.
void DispatchPortSearch(const LinkContext& ctx, const Bytes& p) {
    if (IsAcknowledge(p)) {
        PortSearchAnswer(ctx, false);
    } else if (auto id = ParseIdentification(p)) {
        ctx.state.RadioModel = id->model;
        ctx.state.RadioFirmware = id->firmware;
        PortSearchAnswer(ctx, true);
    }
}

void DispatchConversation(const LinkContext& ctx, const Bytes& p) {
    auto& l = ctx.state;
    if (IsAcknowledge(p)) {
        if (!StepAccepts(l, Reply::Ack)) return;
        AdvanceSequence(ctx);
    } else if (auto id = ParseIdentification(p)) {
        if (!StepAccepts(l, Reply::Identification)) return;
        // Only read and write keep model and firmware, the values IdentityCheck compares.
        if (IsReadOrWrite(ctx.state)) {
            l.RadioModel = id->model;
            l.RadioFirmware = id->firmware;
        }
        AdvanceSequence(ctx);
    } else if (AwaitsBlock(l) && IsExpectedBlock(p, l.BlockAddress, l.BlockLength)) {
        if (!BlockInImage(l)) return;
        // The block's data begins at offset 4 of the reply; BlockInImage above keeps the copy
        // inside the image.
        std::copy(p.begin() + 4, p.begin() + 4 + l.BlockLength, ctx.image.begin() + l.BlockAddress);
        if (IsReadOrWrite(ctx.state)) UpdateProgress(ctx);
        AdvanceSequence(ctx);
    } else if (auto flags = ParseStatusBlock(p)) {
        if (!StepAccepts(l, Reply::StatusBlock)) return;
        l.BandFlagA = flags->a;
        l.BandFlagB = flags->b;
        AdvanceSequence(ctx);
    } else if (auto info = ParseRadioInfoReply(p)) {
        if (!StepAccepts(l, Reply::RadioInfo)) return;
        auto& m = ctx.doc.Data.ModelInfo;
        m.ModelType.Set("");  // the model-code table names other products only
        m.ModelLetter = static_cast<int16_t>(info->modelLetter);
        m.RadioBandCode = static_cast<int16_t>(info->radioBandCode);
        m.SerialNumber.Set(info->serialNumber);
        AdvanceSequence(ctx);
    } else if (auto version = ParseVersionReply(p)) {
        if (!StepAccepts(l, Reply::Version)) return;
        ctx.doc.Data.ModelInfo.VersionText.Set("V" + *version);  // keep the field's leading V
        AdvanceSequence(ctx);
    }
}

}  // namespace

// Rounds half to even: 1 of 8 gives 100/8 = 12.5, shown as 12; 3 of 8 gives 37.5, shown as 38.
// Non-positive inputs, such as a start address of -BlockLength, give 0.
int ProgressPercent(int blockAddress, int endAddress) {
    if (endAddress <= 0 || blockAddress <= 0) return 0;
    const long num = static_cast<long>(blockAddress) * 100;
    long q = num / endAddress;
    const long twice = 2 * (num % endAddress);
    if (twice > endAddress || (twice == endAddress && q % 2 == 1)) ++q;
    return static_cast<int>(q);
}

// Safe to call again: the receiver and timers are made once, but the listener is set each time, as
// the line may have been replaced.
void WireLink(const LinkContext& ctx) {
    auto& l = ctx.state;
    if (!l.receiver) l.receiver = std::make_shared<LinkReceiver>(ctx);
    if (ctx.line) ctx.line->SetListener(l.receiver.get());
    if (ctx.timers && !l.waitTimer) {
        l.waitTimer = ctx.timers->CreateTimer();
        // The lambdas keep a copy of the context, whose members refer to the owner's pointers, so
        // the timers use whatever line and prompter are in place when they fire.
        l.waitTimer->onTimeout = [ctx] { ReplyTimeout(ctx); };
    }
    if (ctx.timers && !l.writeTimer) {
        l.writeTimer = ctx.timers->CreateTimer();
        l.writeTimer->onTimeout = [ctx] { StartWriteConversation(ctx, false); };
    }
}

void SendPacket(SerialLine* line, const Bytes& packet, int replyLength) {
    if (!line || !line->IsOpen()) return;  // the reply timer will report it
    // The threshold is the expected reply length; clearing the buffers before writing keeps
    // leftover bytes from joining the new reply.
    line->SetReceiveThreshold(replyLength);
    line->ClearBuffers();
    line->Write(packet);
}

void SendWithReply(const LinkContext& ctx, const Bytes& packet, int replyLength) {
    // The timer starts even when the line is closed, so a missing port ends up in ReplyTimeout.
    if (ctx.state.waitTimer) ctx.state.waitTimer->Start(kReplyTimeoutMs);
    SendPacket(ctx.line, packet, replyLength);
}

void StopReplyTimer(LinkState& state) {
    if (state.waitTimer) state.waitTimer->Stop();
}

namespace {

// The reason a port did not open, and where to find out more.
std::string PortFailureDetail(const Settings& settings, const std::string& reason) {
    // An empty reason leaves only the hint.
    const std::string hint = Text(settings, msg::doctor::OpenFailureHint);
    return reason.empty() ? hint : reason + "\n" + hint;
}

// A document whose channel file lacked channels would erase them from the radio: the user
// says so explicitly (No is the default).
bool WriteDespiteUnreadChannels(const LinkContext& ctx) {
    const int unread = ctx.document.unreadChannels;
    if (unread <= 0) return true;
    Message m;
    m.text = Text(ctx.settings, msg::UnreadChannelsWriteCount) + " " + std::to_string(unread) +
             "\r\n" + Text(ctx.settings, msg::UnreadChannelsWriteQuestion);
    m.icon = Icon::Warning;
    m.buttons = Buttons::YesNo;
    m.defaultAnswer = Answer::No;
    return ctx.prompter->Ask(m) == Answer::Yes;
}

}  // namespace

// Closes an open line first so the configured port and line settings take effect; the threshold is
// set back to 1 afterwards.
bool OpenConfiguredPort(const LinkContext& ctx, std::string* reason) {
    if (!ctx.line) return false;
    WireLink(ctx);
    if (ctx.line->IsOpen()) ctx.line->Close();
    const LineSettings settings{ctx.settings.ComPort, ctx.settings.Handshaking, ctx.settings.StopBit};
    if (!ctx.line->Open(settings, reason)) return false;
    ctx.line->SetReceiveThreshold(1);
    return true;
}

bool StartLink(const LinkContext& ctx) {
    auto& l = ctx.state;
    switch (l.CommMode) {
    case kModeRead:
        // Read and RMG starts lie one block before the range, because RequestBlock advances before
        // asking.
        l.EndAddress = kSequenceEnd;
        l.BlockLength = kReadBlock;
        l.BlockAddress = -kReadBlock;
        break;
    case kModeWrite:
        l.EndAddress = kSequenceEnd;
        l.BlockLength = kWriteBlock;
        l.BlockAddress = 0;
        break;
    case kModeRmgRead:
        l.EndAddress = kRmgEnd;
        l.BlockLength = kRmgBlock;
        l.BlockAddress = kRmgStart - kRmgBlock;
        break;
    default: break;
    }
    l.programResends = 0;
    l.identifyResends = 0;
    l.lastPercent = 0;
    ClearHandOver(l.group);
    // windowOpen makes EndSequence close the progress window even for modes other than read and
    // write.
    l.group.windowOpen = true;

    std::string reason;
    if (!OpenConfiguredPort(ctx, &reason)) {
        Message m{Text(ctx.settings, msg::PortError), Icon::Critical, Buttons::Ok, {},
                  PortFailureDetail(ctx.settings, reason)};
        ctx.prompter->Ask(m);
        return false;
    }
    return true;
}

void EnterProgramMode(const LinkContext& ctx) {
    ctx.state.LinkStep = kStepProgram;
    SendWithReply(ctx, ProgramRequest(), kAckReplyLength);
}

// The timer is stopped before the next request, which restarts it.
void AdvanceSequence(const LinkContext& ctx) {
    StopReplyTimer(ctx.state);
    switch (ctx.state.CommMode) {
    case kModeRead: AdvanceRead(ctx); break;
    case kModeWrite: AdvanceWrite(ctx); break;
    case kModeRmgRead: AdvanceRmgRead(ctx); break;
    case kModeRadioInfoWrite: AdvanceRadioInfoWrite(ctx); break;
    default: break;
    }
}

void ReplyTimeout(const LinkContext& ctx) {
    StopReplyTimer(ctx.state);
    auto& l = ctx.state;
    const int step = l.LinkStep;
    switch (l.CommMode) {
    case kModeTestMode:
        if (l.testModeTimeout) l.testModeTimeout();
        return;
    case kModePortSearch: PortSearchTimeout(ctx); return;
    case kModeRead:
    case kModeWrite:
        // The program request is resent once; a second silence starts a port search, unless a
        // group write is waiting for its next radio.
        if (step == kStepProgram) {
            auto& g = l.group;
            if (ctx.groupWrite.GroupFlag && g.swapPending) {
                // Waiting for the next radio of a group: count the silence and keep polling.
                ++g.timeoutCount;
                EnterProgramMode(ctx);
            } else if (l.programResends == 0) {
                l.programResends = 1;
                EnterProgramMode(ctx);
            } else {
                StartPortSearch(ctx);
            }
        } else if (step == kStepIdentify) {
            if (l.identifyResends == 0) {
                l.identifyResends = 1;
                SendIdentify(ctx);
            } else {
                l.identifyResends = 0;
                StartPortSearch(ctx);
            }
        } else if (step == kStepCheck || (step == kStepBlockAck && l.CommMode == kModeRead)) {
            AdvanceSequence(ctx);
        } else if (step == kStepBlock || step == kStepStatusRequest || step == kStepStatusBlock) {
            AskRestart(ctx);
        } else if (step == kStepEnd) {
            EndSequence(ctx, true);  // the end request's acknowledge is not required
        } else if (step == kStepEndFailed) {
            // The check has already failed and been reported; waiting on for the end request's
            // acknowledge would leave the port open and the program busy for ever.
            EndSequence(ctx, false);
        }
        return;
    case kModeRmgRead:
    case kModeRadioInfoWrite:
        // For these modes a silent program request is not fatal: the sequence goes on with
        // identification.
        if (step == kStepProgram)
            AdvanceSequence(ctx);
        else if (step >= kStepIdentify && step <= kStepBlockAck)
            AskRetry(ctx);
        else if (step != kStepNone)
            EndSequence(ctx, false);  // no answer left to wait for
        return;
    default: return;
    }
}

// OK restarts the whole range from the program request, after reopening the port if needed; Cancel
// ends the conversation and the group write.
void AskRestart(const LinkContext& ctx) {
    auto& l = ctx.state;
    Answer a;
    {
        UserWait wait(ctx.state);
        a = ctx.prompter->Ask(Text(ctx.settings, msg::RetryQuestion), Icon::Question, Buttons::OkCancel);
    }
    if (a == Answer::Ok) {
        ClearHandOver(l.group);
        l.programResends = 0;
        l.identifyResends = 0;
        // A port search may have left the line closed or on another port.
        if (!ctx.line || !ctx.line->IsOpen()) {
            std::string reason;
            if (!OpenConfiguredPort(ctx, &reason)) {
                ctx.prompter->Ask(Message{Text(ctx.settings, msg::PortError), Icon::Critical,
                                          Buttons::Ok, {}, PortFailureDetail(ctx.settings, reason)});
                EndSequence(ctx, false);
                return;
            }
        }
        // With -BlockLength the next RequestBlock starts again at address 0.
        l.BlockAddress = static_cast<int16_t>(-l.BlockLength);
        ResetProgressDisplay(ctx);
        EnterProgramMode(ctx);
    } else {
        ctx.groupWrite.GroupFlag = false;
        EndSequence(ctx, false);
    }
}

// Retry resends the program request but keeps the block cursor, so the conversation goes on where
// it stopped.
void AskRetry(const LinkContext& ctx) {
    Answer a;
    {
        UserWait wait(ctx.state);
        a = ctx.prompter->Ask(Text(ctx.settings, msg::RetryQuestion), Icon::Question, Buttons::RetryCancel);
    }
    if (a == Answer::Retry) {
        // Requests advance the cursor first: step back over a block that never arrived, so
        // the retry asks for it again instead of leaving a hole.
        auto& l = ctx.state;
        if (l.CommMode == kModeRmgRead && l.LinkStep == kStepBlock)
            l.BlockAddress = static_cast<int16_t>(l.BlockAddress - l.BlockLength);
        EnterProgramMode(ctx);
    } else
        EndSequence(ctx, false);
}

// Trace for a group of 3: after radio 1 radioNumber becomes 2, not above 3, so the write hands
// over; after radio 3 it becomes 4 and the group ends.
void EndSequence(const LinkContext& ctx, bool success) {
    auto& l = ctx.state;
    auto& g = l.group;
    const int mode = l.CommMode;
    if (success && ctx.groupWrite.GroupFlag && mode == kModeWrite) {
        ++g.radioNumber;
        if (g.radioNumber <= g.radioCount) {
            HandOverToNextRadio(ctx);
            return;
        }
    }
    if (IsReadOrWrite(ctx.state) || g.windowOpen) {
        ctx.linkViews->CloseProgress();
        g.windowOpen = false;
    }
    // A successful read replaces the document: child windows close, the image is decoded, and the
    // document becomes untitled with no unread channels.
    if (success && mode == kModeRead) {
        ctx.shellViews->CloseAllChildren();
        DecodeImage(ctx.image, ctx.doc);
        ++ctx.document.generation;
        SetDocumentCaption(*ctx.shellViews, ctx.settings, ctx.document);  // set before the path changes, so it names the previous file
        ctx.shellViews->ApplyLanguage();
        ctx.document.path = "new.dat";
        ctx.document.untitled = true;
        ctx.document.unreadChannels = 0;
        ctx.shellViews->OpenChannelWindow();
        ctx.shellViews->ArrangeCascade();
        UserWait wait(ctx.state);  // the backup may ask; a reply meanwhile must not end the read again
        ctx.linkViews->ReadDecoded();
    } else if (success && mode == kModeRmgRead) {
        DecodeRmgData(ctx.image, ctx.rmg);
        UserWait wait(ctx.state);
        ctx.linkViews->OpenEmbeddedMessage();
    }
    // A failed conversation also lets go of the port: nothing is left to answer.
    StopReplyTimer(ctx.state);
    if (ctx.line && ctx.line->IsOpen()) ctx.line->Close();
    PortSearchConversationEnded(ctx, success);
    if (success && mode == kModeRead) ctx.prompter->Show(Text(ctx.settings, msg::ReadCompleted));
    if (success && mode == kModeWrite) ctx.prompter->Show(Text(ctx.settings, msg::WriteCompleted));
    // Whatever the outcome, the state returns to idle and the group flags are cleared, so the next
    // command starts fresh.
    l.CommMode = kModeIdle;
    l.LinkStep = kStepNone;
    l.lastSucceeded = success;
    ctx.groupWrite.GroupFlag = false;
    ctx.groupWrite.FirstRadioFlag = false;
}

void UpdateProgress(const LinkContext& ctx) {
    auto& l = ctx.state;
    if (!IsReadOrWrite(ctx.state)) return;
    const int percent = ProgressPercent(l.BlockAddress, l.EndAddress);
    // Shows progress only when it rises by at least one percent; a group write shows it even when
    // the window reports itself hidden.
    if (percent - l.lastPercent < 1) return;
    l.lastPercent = static_cast<int16_t>(percent);
    if (ctx.groupWrite.GroupFlag || ctx.linkViews->IsProgressVisible()) ctx.linkViews->SetProgress(percent);
}

void OnLinkReceive(const LinkContext& ctx) {
    if (!ctx.line) return;
    // Reads before checking awaitingUser, so bytes arriving during a prompt are discarded rather
    // than left in the buffer.
    const Bytes p = ctx.line->ReadAll();
    if (ctx.state.awaitingUser) return;
    switch (ctx.state.CommMode) {
    case kModeTestMode:
        if (ctx.state.testModeReceive) ctx.state.testModeReceive(p);
        return;
    case kModePortSearch: DispatchPortSearch(ctx, p); return;
    case kModeIdle: return;
    default: DispatchConversation(ctx, p); return;
    }
}

void OnLinkSendDone(const LinkState& state) {
    if (state.CommMode == kModeTestMode && state.testModeSendDone) state.testModeSendDone();
}

// Commands.

bool ConversationRunning(const LinkState& state) {
    // A write waiting on its delay timer counts as running, so no other command starts meanwhile.
    return state.CommMode != kModeIdle || (state.writeTimer && state.writeTimer->IsActive());
}

void ReadFromRadio(const LinkContext& ctx) {
    if (ConversationRunning(ctx.state)) return;
    auto& l = ctx.state;
    l.CommMode = kModeRead;
    l.LinkStep = kStepNone;
    if (!StartLink(ctx)) {
        l.CommMode = kModeIdle;
        return;
    }
    // The port is opened before the question; Cancel closes it and returns to idle.
    if (ctx.prompter->Ask(Text(ctx.settings, msg::ReadQuestion), Icon::Question,
                          Buttons::OkCancel) != Answer::Ok) {
        ctx.line->Close();
        l.CommMode = kModeIdle;
        return;
    }
    ClearImage(ctx.image);
    ctx.linkViews->OpenProgress(ProgressKind::Single, Text(ctx.settings, msg::ReadCaption));
    ResetProgressDisplay(ctx);
    EnterProgramMode(ctx);
}

void WriteToRadio(const LinkContext& ctx) {
    if (ConversationRunning(ctx.state)) return;
    WireLink(ctx);
    // The write starts after kWriteDelayMs through the write timer; without timers it starts at
    // once.
    if (ctx.state.writeTimer)
        ctx.state.writeTimer->Start(kWriteDelayMs);
    else
        StartWriteConversation(ctx, false);
}

void StartWriteConversation(const LinkContext& ctx, bool group) {
    auto& l = ctx.state;
    // Stopping the timer keeps a pending delayed write from starting a second conversation after a
    // direct call.
    if (l.writeTimer) l.writeTimer->Stop();
    if (l.CommMode != kModeIdle) return;
    l.CommMode = kModeWrite;
    l.LinkStep = kStepNone;
    if (!StartLink(ctx)) {
        l.CommMode = kModeIdle;
        return;
    }
    if (ctx.prompter->Ask(Text(ctx.settings, msg::WriteQuestion), Icon::Question, Buttons::OkCancel) !=
                Answer::Ok ||
        !WriteDespiteUnreadChannels(ctx)) {
        ctx.line->Close();
        l.CommMode = kModeIdle;
        return;
    }
    ClearImage(ctx.image);
    // The image is cleared, then filled from the document, before any block is sent.
    EncodeImage(ctx.doc, ctx.image);
    if (group) {
        ctx.groupWrite.GroupFlag = true;
        ctx.groupWrite.FirstRadioFlag = true;
        ctx.linkViews->OpenProgress(ProgressKind::Group, Text(ctx.settings, msg::WriteCaption));
        ctx.linkViews->SetRadioNumber(1);
    } else {
        ctx.groupWrite.GroupFlag = false;  // a single write never hands over to another radio
        ctx.linkViews->OpenProgress(ProgressKind::Single, Text(ctx.settings, msg::WriteCaption));
    }
    ResetProgressDisplay(ctx);
    EnterProgramMode(ctx);
}

// radioNumber starts at 1; EndSequence compares it with radioCount to decide whether to hand over.
void SetGroupRadioCount(LinkState& state, GroupWriteState& groupWrite, int count) {
    state.group.radioCount = static_cast<int16_t>(count);
    state.group.radioNumber = 1;
    groupWrite.GroupFlag = true;
}

void WriteToGroup(const LinkContext& ctx) {
    if (!ConversationRunning(ctx.state)) StartWriteConversation(ctx, true);
}

void CloseGroupWindow(const LinkContext& ctx) {
    if (!ctx.state.group.windowOpen) return;
    // Cleared before EndSequence, so a second call returns at the check above.
    ctx.state.group.windowOpen = false;
    EndSequence(ctx, false);
}

void ReadRmgData(const LinkContext& ctx, bool clearImage) {
    if (ConversationRunning(ctx.state)) return;
    auto& l = ctx.state;
    l.CommMode = kModeRmgRead;
    l.LinkStep = kStepNone;
    if (!StartLink(ctx)) {
        l.CommMode = kModeIdle;
        return;
    }
    // Without clearing, image bytes outside the RMG area are kept, since this read only fills that
    // area.
    if (clearImage) ClearImage(ctx.image);
    EnterProgramMode(ctx);
}

void WriteRadioInfo(const LinkContext& ctx) {
    if (ConversationRunning(ctx.state)) return;
    auto& l = ctx.state;
    l.CommMode = kModeRadioInfoWrite;
    l.LinkStep = kStepNone;
    if (!StartLink(ctx)) {
        l.CommMode = kModeIdle;
        return;
    }
    // Unlike read and write, no confirmation is asked before the radio information is sent.
    EnterProgramMode(ctx);
}

}  // namespace zb
