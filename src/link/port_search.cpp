#include "link/port_search.h"

#include <algorithm>
#include <array>

#include "base/settings.h"
#include "codeplug/identity.h"
#include "link/link_engine.h"
#include "link/link_state.h"
#include "link/link_texts.h"
#include "link/link_views.h"
#include "link/packets.h"
#include "link/serial_line.h"

namespace zb {

namespace {

constexpr size_t kMaxPorts = 256;
constexpr int kProbesPerCombination = 3;
constexpr int16_t kProbe = 1;
constexpr int16_t kAwaitIdentification = 2;
constexpr int16_t kAwaitAck = 3;

void SendProbe(const LinkContext& ctx) {
    ctx.state.search.step = kProbe;
    SendWithReply(ctx, ProgramRequest(), kAckReplyLength);
}

void CloseLine(SerialLine* line) {
    if (line && line->IsOpen()) line->Close();
}

LineSettings SettingsOf(const SearchCombination& c) { return LineSettings{c.port, c.handshaking, c.stopBits}; }

// The combination is used for the rest of the conversation; it is stored (settings file and
// status bar) only when the conversation succeeds, see PortSearchConversationEnded.
void UseSettings(PortSearchState& search, Settings& settings, const SearchCombination& s) {
    if (!search.pending) {
        search.before = SearchCombination{settings.ComPort, settings.Handshaking, settings.StopBit};
        search.pending = true;
    }
    settings.ComPort = s.port;
    settings.Handshaking = s.handshaking;
    settings.StopBit = s.stopBits;
}

void Finish(const LinkContext& ctx) {
    auto& l = ctx.state;
    auto& s = l.search;
    l.CommMode = s.savedMode;
    ctx.linkViews->SetProgressCaption(s.savedCaption);
    CloseLine(ctx.line);
    if (s.haveFallback) {
        // Some radio of another model answered: talk to it again so that the identity
        // check tells the user why nothing can be read or written.
        UseSettings(s, ctx.settings, s.fallback);
        l.LinkStep = kStepProgram;
        if (OpenConfiguredPort(ctx)) {
            EnterProgramMode(ctx);
            return;
        }
    }
    AskRestart(ctx);
}

bool PortClosed(const PortSearchState& s, int port) {
    return std::find(s.closedPorts.begin(), s.closedPorts.end(), port) != s.closedPorts.end();
}

// Tries the current combination; ports that do not open are skipped.
void TryCurrent(const LinkContext& ctx) {
    auto& s = ctx.state.search;
    for (; ctx.line && s.position < s.order.size(); ++s.position) {
        if (PortClosed(s, s.order[s.position].port)) continue;
        CloseLine(ctx.line);
        s.trying = s.order[s.position];
        if (ctx.line->Open(SettingsOf(s.trying), nullptr)) {
            ctx.line->SetReceiveThreshold(1);
            s.probeCount = 0;
            SendProbe(ctx);
            return;
        }
        s.closedPorts.push_back(s.trying.port);
    }
    Finish(ctx);
}

void NextCombination(const LinkContext& ctx) {
    ++ctx.state.search.position;
    TryCurrent(ctx);
}

// For each port: stop bits 1 then 2, each with no handshaking and RTS/CTS; then, once every
// port has had those, the same with the handshaking that alters bytes (XON/XOFF, and RTS/CTS
// with XON/XOFF). A slow radio that answers late is so found on settings that carry its data
// unchanged.
std::vector<SearchCombination> SearchOrder(const std::vector<int>& ports) {
    std::vector<SearchCombination> order;
    for (const auto& modes : {std::array{0, 2}, std::array{1, 3}})
        for (int port : ports)
            for (int stopBits : {1, 2})
                for (int handshaking : modes) order.push_back({port, handshaking, stopBits});
    return order;
}

}  // namespace

void StartPortSearch(const LinkContext& ctx) {
    auto& l = ctx.state;
    auto& s = l.search;
    s.savedMode = l.CommMode;
    l.CommMode = kModePortSearch;
    s.haveFallback = false;
    s.savedCaption = ctx.linkViews->ProgressCaption();
    ctx.linkViews->SetProgressCaption(Text(ctx.settings, msg::SearchCaption));
    CloseLine(ctx.line);
    s.ports = ctx.ports ? ctx.ports->ListPorts() : std::vector<int>{};
    if (s.ports.size() > kMaxPorts) s.ports.resize(kMaxPorts);
    s.order = SearchOrder(s.ports);
    s.closedPorts.clear();
    s.position = 0;
    s.trying = SearchCombination{};
    TryCurrent(ctx);
}

void PortSearchAnswer(const LinkContext& ctx, bool isIdentification) {
    auto& l = ctx.state;
    auto& s = l.search;
    // Only the reply the search step waits for counts; others are left to the timer.
    if (isIdentification != (s.step == kAwaitIdentification)) return;
    StopReplyTimer(ctx.state);
    switch (s.step) {
    case kProbe:
        s.step = kAwaitIdentification;
        SendWithReply(ctx, IdentifyRequest(), kIdentificationLength);
        break;
    case kAwaitIdentification:
        s.step = kAwaitAck;
        SendWithReply(ctx, Acknowledge(), kAckReplyLength);
        break;
    case kAwaitAck:
        if (ModelMatches(ctx.identity, l.RadioModel)) {
            l.CommMode = s.savedMode;
            UseSettings(s, ctx.settings, s.trying);
            ctx.linkViews->SetProgressCaption(s.savedCaption);
            // Continue with the status block, so that the identity check sees this radio's
            // band flags rather than stale ones.
            l.LinkStep = kStepStatusRequest;
            AdvanceSequence(ctx);
        } else {
            if (!s.haveFallback) {
                s.haveFallback = true;
                s.fallback = s.trying;
            }
            NextCombination(ctx);
        }
        break;
    default: break;
    }
}

void PortSearchTimeout(const LinkContext& ctx) {
    auto& s = ctx.state.search;
    if (s.step == kProbe && ++s.probeCount < kProbesPerCombination) {
        SendProbe(ctx);
        return;
    }
    NextCombination(ctx);
}

void PortSearchConversationEnded(const LinkContext& ctx, bool success) {
    auto& s = ctx.state.search;
    if (!s.pending) return;
    s.pending = false;
    if (!success) {
        // A conversation that failed proves nothing about the settings it ran on.
        ctx.settings.ComPort = s.before.port;
        ctx.settings.Handshaking = s.before.handshaking;
        ctx.settings.StopBit = s.before.stopBits;
        return;
    }
    WriteSettingKey(ctx.settings, "comPort", ctx.settings.ComPort);
    WriteSettingKey(ctx.settings, "Handshaking", ctx.settings.Handshaking);
    WriteSettingKey(ctx.settings, "StopBit", ctx.settings.StopBit);
    ctx.linkViews->ShowPort(ctx.settings.ComPort);
}

}  // namespace zb
