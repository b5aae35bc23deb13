/*
 * Runs the factory test mode's queued conversation with the radio. QueueTestFunction expands a
 * user action into SendEntry rows on the link's SendList and sends at once when the list was
 * empty. After that, an entry awaiting a reply stays at the front until TestModeReceived gets a
 * matching packet, handles it and sends on, while entries awaiting nothing are sent when the
 * sendComm timer fires. Replies fill TestModeState with the test channels, alignment bytes and
 * item values, and some start timers that open the views through the context's views pointer. A
 * reply timeout asks the user to retry or cancel, and ending test mode resets the list, stops
 * every timer and closes the port.
 */
#include "testmode/testmode_engine.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/messages.h"
#include "base/prompter.h"
#include "base/settings.h"
#include "channels/freq_rules.h"
#include "codeplug/records.h"
#include "link/link_engine.h"
#include "link/link_state.h"
#include "link/link_texts.h"
#include "testmode/testmode_state.h"
#include "testmode/testmode_tables.h"
#include "testmode/testmode_texts.h"

namespace zb {

namespace {

// Delays in ms: the pacing of entries that await no reply, and the waits before the test window
// opens, before the radio is told to leave after a channel mismatch, and before the item window
// opens.
constexpr int kSendCommMs = 100;
constexpr int kShowTestWindowMs = 300;
constexpr int kSendEndMs = 300;
constexpr int kShowItemWindowMs = 300;

bool PortOpen(const SerialLine* line) { return line && line->IsOpen(); }

// Timers exist only when the link has a timer factory (see WireTestMode); without one these calls
// do nothing.
void StopTimer(const std::unique_ptr<OneShotTimer>& t) {
    if (t) t->Stop();
}
void StartTimer(const std::unique_ptr<OneShotTimer>& t, int ms) {
    if (t) t->Start(ms);
}

// Hooks the engine into the link's dispatcher and makes its timers (idempotent); the handlers
// and timers keep a copy of ctx.
void WireTestMode(const TestModeContext& ctx) {
    WireLink(ctx.link);
    auto& l = ctx.link.state;
    // The handlers are set only on the first call; later calls keep the first copies, which is
    // enough because a copy of ctx refers to the same state and views.
    if (!l.testModeReceive) {
        l.testModeReceive = [ctx](const Bytes& p) { TestModeReceived(ctx, p); };
        l.testModeSendDone = [ctx] { TestModeSendDone(ctx); };
        l.testModeTimeout = [ctx] { TestModeReplyTimeout(ctx); };
    }
    auto& t = ctx.state;
    // No timer factory means no timers; an existing sendComm means all four were made already.
    if (!ctx.link.timers || t.sendComm) return;
    t.sendComm = ctx.link.timers->CreateTimer();
    t.sendComm->onTimeout = [ctx] {
        // Paces the entries that wait for no reply. A reply-driven send may have moved the list
        // on meanwhile; then there is nothing for the timer to do.
        auto front = ctx.link.state.sendList.Front();
        if (ctx.link.state.CommMode == kModeTestMode && front && (*front)[kEntryAwaits] == kAwaitNone)
            TestModeSendNext(ctx);
    };
    t.showTest = ctx.link.timers->CreateTimer();
    // ctx.views is a reference to the pointer, so the windows current when the timer fires are the
    // ones called.
    t.showTest->onTimeout = [ctx] { ctx.views->OpenTestWindow(); };
    t.sendEnd = ctx.link.timers->CreateTimer();
    t.sendEnd->onTimeout = [ctx] { QueueTestFunction(ctx, kFnLeave, 1); };
    t.showItem = ctx.link.timers->CreateTimer();
    t.showItem->onTimeout = [ctx] { ctx.views->OpenItemWindow(); };
}

// Checks the reply's shape against what the front entry waits for. A value reply must be exactly
// as long as the entry's parameter, e.g. 4 bytes for a parameter of 4; a parameter of 0 never
// matches.
bool Matches(const SendEntry& e, const Bytes& p) {
    switch (e[kEntryAwaits]) {
    case kAwaitAck: return p.size() == 1 && p[0] == 0x06;
    case kAwaitIdentification: return p.size() == kIdentificationReplyLength && p[0] == 'P';
    case kAwaitAlignment: return p.size() == kAlignmentReplyLength;
    case kAwaitTestChannel: return p.size() == kTestChannelReplyLength;
    case kAwaitValue: return e[kEntryParameter] > 0 && p.size() == static_cast<size_t>(e[kEntryParameter]);
    case kAwaitQuery: return p.size() == 1;
    default: return false;
    }
}

std::string DocText(const FixedText<8>& text) { return text.Raw(); }

// Both frequencies all F mark an unused channel and remove it; a known number is overwritten; a
// new one is appended only while fewer than 16 are stored. The table keeps arrival order, which
// TestChannelsMatch compares index by index.
void StoreTestChannel(TestModeState& state, int number, const Bytes& p) {
    auto& channels = state.channels;
    TestChannel c{static_cast<int16_t>(number), FrequencyDigits(p.data()), FrequencyDigits(p.data() + 4)};
    auto it = std::find_if(channels.begin(), channels.end(),
                           [&](const TestChannel& e) { return e.number == number; });
    if (c.rx == "FFFFFFFF" && c.tx == "FFFFFFFF") {
        if (it != channels.end()) channels.erase(it);
    } else if (it != channels.end()) {
        *it = c;
    } else if (channels.size() < kTestChannelCount) {
        channels.push_back(c);
    }
}

// Runs after the reply for channel 16, the last of the enter function's table reads. On a match
// the test window opens only once the step-6 acknowledgement arrives.
void CheckTestChannels(const TestModeContext& ctx) {
    auto& t = ctx.state;
    t.channelsChecked = true;
    t.channelsMatch = TestChannelsMatch(ctx.state, ctx.link.doc);
    if (t.channelsMatch) {
        t.testWindowPending = true;
        return;
    }
    // Nothing more goes out before the user has seen why; then the radio leaves test mode.
    ctx.link.state.sendList.Reset();
    StopReplyTimer(ctx.link.state);
    StopTimer(t.sendComm);
    t.testWindowPending = false;
    t.engineRunning = false;
    ctx.link.prompter->Show(Text(ctx.link.settings, msg::TestFrequencyMismatch), Icon::Critical);
    // When sendEnd fires it queues the leave function with signalling 1.
    StartTimer(t.sendEnd, kSendEndMs);
}

void HandleReply(const TestModeContext& ctx, const SendEntry& e, const Bytes& p) {
    auto& t = ctx.state;
    const int function = e[kEntryFunction];
    const int step = e[kEntryStep];
    switch (e[kEntryAwaits]) {
    case kAwaitAck:
        if (step == 4) {
            const int channel = e[kEntryParameter];
            const bool known = std::any_of(t.channels.begin(), t.channels.end(),
                                           [&](const TestChannel& c) { return c.number == channel; });
            // A selected channel missing from the table confirms nothing, so TransmitterMayKey
            // stays false unless a selection is queued.
            t.confirmedChannel = known ? channel : 0;
        }
        if (function == kFnEnter && step == 6 && t.testWindowPending) {
            t.testWindowPending = false;
            StartTimer(t.showTest, kShowTestWindowMs);
        } else if (function == kFnTune && step == 8) {
            StartTimer(t.showItem, kShowItemWindowMs);
        }
        break;
    case kAwaitAlignment:
        if (function != kFnTune) break;
        // Only levels with an item code are read; e.g. item 2 at level 3 (Center) comes from byte
        // 10 + 6 + 3 = 19.
        for (int item = 1; item <= kAlignmentItemCount; ++item)
            for (int level = 0; level < kLevelCount; ++level)
                if (const int at = AlignmentOffset(item, level); at >= 0)
                    t.alignment[item - 1][level] = p[at];
        break;
    case kAwaitTestChannel:
        if (function != kFnEnter) break;
        StoreTestChannel(ctx.state, e[kEntryParameter], p);
        if (e[kEntryParameter] == kTestChannelCount) CheckTestChannels(ctx);
        break;
    case kAwaitValue:
        // A 4-byte reply fills values 2, 4 and 6 and leaves the rest; its first byte is not
        // stored.
        if (p.size() == 4) {
            t.values[1] = p[1];
            t.values[3] = p[2];
            t.values[5] = p[3];
        } else if (p.size() == 6) {
            std::copy(p.begin(), p.end(), t.values.begin());
        } else if (p.size() == 1) {
            t.reading = p[0];  // the value table keeps its content
        }
        t.lastValueLength = static_cast<int>(p.size());
        ctx.views->ShowItemValues();
        break;
    case kAwaitQuery:
        t.reading = p[0];
        t.lastValueLength = 1;
        ctx.views->ShowItemValues();
        break;
    default: break;
    }
}

// Takes the current entry and sends it, with the continuation entries after it in one packet.
void SendFromList(const TestModeContext& ctx) {
    auto& list = ctx.link.state.sendList;
    auto& t = ctx.state;
    auto taken = list.Front();
    if (!taken) return;
    list.Take();
    if ((*taken)[kEntryCommand] == kCmdWait) {  // it only waited: the next entry goes out
        if (list.Empty()) return;
        taken = list.Front();
        list.Take();
    }
    if ((*taken)[kEntryCommand] == kCmdEnd) {
        EndTestMode(ctx, true);
        return;
    }
    Bytes packet = CommandBytes(*taken);
    // The packet's reply threshold is that of its last entry; 0 means no reply is expected and the
    // reply timer stops, otherwise it restarts.
    int threshold = (*taken)[kEntryThreshold];
    for (auto next = list.Front(); next && (*next)[kEntryAwaits] == kAwaitContinuation; next = list.Front()) {
        const Bytes more = CommandBytes(*next);
        packet.insert(packet.end(), more.begin(), more.end());
        threshold = (*next)[kEntryThreshold];
        list.Take();
    }
    if (threshold == 0) {
        StopReplyTimer(ctx.link.state);
    } else if (ctx.link.state.waitTimer) {
        ctx.link.state.waitTimer->Start(kReplyTimeoutMs);
    }
    // When the new front entry awaits nothing, sendComm sends it after 100 ms; an entry awaiting a
    // reply stays at the front until that reply arrives and TestModeReceived sends what follows.
    if (auto next = list.Front(); next && (*next)[kEntryAwaits] == kAwaitNone) StartTimer(t.sendComm, kSendCommMs);
    // An entry with no command bytes still takes its turn in the list but puts nothing on the
    // line.
    if (!packet.empty()) SendPacket(ctx.link.line, packet, threshold);
}

}  // namespace

void ApplyTestModeStartValues(TestModeState& t) {
    t.channels.clear();
    t.selectedChannel = 1;
    t.selectedSignalling = 1;
    t.selectedItem = 0;
    t.wide = true;
    t.pttOff = true;
    t.confirmedChannel = 0;
    t.values.fill(0);
}

// Reads exactly 4 bytes, high nibble first: 0x27 0x12 0x50 0x00 gives "27125000".
std::string FrequencyDigits(const uint8_t* bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s;
    for (int i = 0; i < 4; ++i) {
        s += kHex[bytes[i] >> 4];
        s += kHex[bytes[i] & 0x0F];
    }
    return s;
}

// Only 8 decimal digits are formatted, read as Hz; text with a hex letter such as "FFFFFFFF" comes
// back unchanged.
std::string TestFreqText(const std::string& digits) {
    if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return digits;
    return FormatFreqHz(std::stoll(digits));
}

int DocumentTestFreqCount(const Codeplug& doc) {
    return std::clamp<int>(doc.Data.OptionSettings.TestFreqCount, 0, kTestChannelCount);
}

bool TestChannelEntryMatches(const TestModeState& state, const Codeplug& doc, size_t i) {
    const auto& channels = state.channels;
    if (i >= channels.size() || i >= static_cast<size_t>(DocumentTestFreqCount(doc))) return false;
    const auto& e = doc.Data.OptionSettings.TestFreqList[i];
    return channels[i].number == e.ChNo && channels[i].rx == DocText(e.RxFreq) && channels[i].tx == DocText(e.TxFreq);
}

bool TestChannelsMatch(const TestModeState& state, const Codeplug& doc) {
    const auto& d = doc.Data.OptionSettings;
    const auto& channels = state.channels;
    // A count outside 0..16 never matches, although DocumentTestFreqCount would clamp it.
    if (d.TestFreqCount < 0 || d.TestFreqCount > kTestChannelCount) return false;
    if (channels.size() != static_cast<size_t>(d.TestFreqCount)) return false;
    for (size_t i = 0; i < channels.size(); ++i)
        if (!TestChannelEntryMatches(state, doc, i)) return false;
    return true;
}

void EnterTestMode(const TestModeContext& ctx) {
    if (ConversationRunning(ctx.link.state)) return;  // one conversation (or test mode) at a time
    auto& l = ctx.link.state;
    WireTestMode(ctx);
    l.CommMode = kModeTestMode;
    l.sendList.Reset();
    l.LinkStep = kStepNone;
    ctx.state.testWindowPending = false;
    ctx.state.confirmedChannel = 0;
    ctx.state.channelsChecked = false;
    ctx.state.channelsMatch = false;
    // A link that does not start puts the mode back to idle and queues nothing.
    if (!StartLink(ctx.link)) {
        l.CommMode = kModeIdle;
        return;
    }
    // The test channel the radio ends on: the smallest one the document knows, 16 at most.
    int smallest = kTestChannelCount;
    const auto& d = ctx.link.doc.Data.OptionSettings;
    for (int i = 0; i < std::clamp<int>(d.TestFreqCount, 0, kTestChannelCount); ++i)
        if (d.TestFreqList[i].ChNo >= 1) smallest = std::min<int>(smallest, d.TestFreqList[i].ChNo);
    QueueTestFunction(ctx, kFnEnter, smallest);
}

bool QueueTestFunction(const TestModeContext& ctx, int function, int a, int b) {
    if (!PortOpen(ctx.link.line) || ctx.link.state.CommMode != kModeTestMode) return false;
    WireTestMode(ctx);
    auto& list = ctx.link.state.sendList;
    const std::vector<SendEntry> entries = FunctionEntries(function, a, b);
    if (function == kFnSetValue && entries.size() == 1) {
        SendEntry* newest = list.Newest();
        if (newest && (*newest)[kEntryFunction] == kFnSetValue &&
            (*newest)[kEntryParameter] == entries[0][kEntryParameter]) {
            *newest = entries[0];  // only the latest value of the item is still to be sent
            return true;
        }
    }
    // Only an empty list is started here; a list already holding entries is driven on by replies
    // and the sendComm timer.
    const bool wasEmpty = list.Empty();
    bool all = true;
    for (const SendEntry& e : entries) {
        // Says "Comm List is full!" once; what fitted stays.
        if (!AddToSendList(ctx.link.state.sendList, *ctx.link.prompter, e)) {
            all = false;
            break;
        }
    }
    if (wasEmpty && !list.Empty()) TestModeSendNext(ctx);
    return all;
}

bool TransmitterMayKey(const TestModeState& state, const SendList& list) {
    return state.confirmedChannel != 0 || TestFunctionWaiting(list, kFnTestChannel);
}

bool TestFunctionWaiting(const SendList& list, int function) {
    return list.Waiting(static_cast<int16_t>(function));
}

void EndTestMode(const TestModeContext& ctx, bool success) {
    auto& t = ctx.state;
    ctx.link.state.sendList.Reset();
    ctx.link.state.CommMode = kModeIdle;
    ctx.link.state.LinkStep = kStepNone;
    ctx.link.state.lastSucceeded = success;
    StopReplyTimer(ctx.link.state);
    // All four engine timers stop, so none can open a window or queue the leave function after the
    // end.
    for (auto* timer : {&t.sendComm, &t.showTest, &t.sendEnd, &t.showItem}) StopTimer(*timer);
    t.engineRunning = false;
    t.testWindowPending = false;
    if (PortOpen(ctx.link.line)) ctx.link.line->Close();
    // The views hear of the end only after the port is closed.
    ctx.views->TestModeEnded();
}

void LeaveTestModeNow(const TestModeContext& ctx) {
    if (ctx.link.state.CommMode != kModeTestMode) return;
    if (PortOpen(ctx.link.line)) {
        // Each function goes out as one packet with threshold 1 and no reply is awaited, since
        // EndTestMode closes the port right after.
        for (int function : {kFnTransmitterOff, kFnLeave}) {
            Bytes packet;
            for (const SendEntry& e : FunctionEntries(function, ctx.state.selectedSignalling)) {
                if (e[kEntryStep] == 6) continue;  // the signalling does not matter any more
                const Bytes bytes = CommandBytes(e);
                packet.insert(packet.end(), bytes.begin(), bytes.end());
            }
            SendPacket(ctx.link.line, packet, 1);
        }
    }
    EndTestMode(ctx, false);
}

void TestModeReceived(const TestModeContext& ctx, const Bytes& packet) {
    auto front = ctx.link.state.sendList.Front();
    // A packet the current entry does not wait for is ignored; the reply timer keeps running,
    // so a stray byte cannot leave the engine waiting for ever.
    if (!front || !Matches(*front, packet)) return;
    StopReplyTimer(ctx.link.state);
    ctx.state.engineRunning = true;
    HandleReply(ctx, *front, packet);
    // HandleReply may have emptied the list (a channel mismatch resets it), and then nothing more
    // is sent.
    if (ctx.link.state.CommMode != kModeTestMode || ctx.link.state.sendList.Empty()) return;
    SendFromList(ctx);
}

void TestModeSendDone(const TestModeContext& ctx) {
    auto front = ctx.link.state.sendList.Front();
    if (!front) return;
    // A continuation entry belongs in the packet of the entry before it; one left at the front is
    // reported and dropped so the list can move on.
    if ((*front)[kEntryAwaits] == kAwaitContinuation) {
        ctx.link.prompter->Show(Text(ctx.link.settings, tm::SendListError));
        ctx.link.state.sendList.Take();
    }
    // An entry that waits for no reply goes out when TimerSendComm fires: the radio gets its
    // time with the packet before, and an answer to a packet nobody waits for is cleared away
    // before the next one is sent.
}

void TestModeSendNext(const TestModeContext& ctx) {
    StopReplyTimer(ctx.link.state);
    ctx.state.engineRunning = true;
    if (ctx.link.state.sendList.Empty()) return;
    SendFromList(ctx);
}

void TestModeReplyTimeout(const TestModeContext& ctx) {
    StopReplyTimer(ctx.link.state);
    // A late reply arriving while the question is open is dropped: the user's answer decides.
    bool& waiting = ctx.link.state.awaitingUser;
    // awaitingUser is restored to its earlier value rather than cleared, so a question nested
    // inside another does not end the outer one's wait.
    const bool wasWaiting = std::exchange(waiting, true);
    const Answer answer = ctx.link.prompter->Ask(Text(ctx.link.settings, msg::RetryQuestion),
                                                 Icon::Question, Buttons::RetryCancel);
    waiting = wasWaiting;
    if (answer == Answer::Retry) {
        if (ctx.link.state.CommMode != kModeTestMode) return;
        // Retry calls StepBack on the list and sends from it again, unless test mode ended while
        // the question was open; Cancel ends test mode as failed.
        ctx.link.state.sendList.StepBack();
        TestModeSendNext(ctx);
    } else {
        EndTestMode(ctx, false);
    }
}

}  // namespace zb
