/*
 * Runs a short identification exchange over a serial line as a state machine, then turns its
 * outcome into findings for the doctor's report. Start opens the line and sends the program
 * request. Each reply arrives through OnReceive and each silence through OnTimeout; both move
 * step_ through Program, Identify, Acknowledge and End by calling Send, which arms the single
 * reply timer. Finish closes the line, unhooks the listener and hands result_ to the callback.
 * ProbeFinding, HandshakingFinding and ProbeSettingsText phrase the result and the settings in the
 * chosen language.
 */
#include "link/radio_probe.h"

#include <algorithm>
#include <charconv>

#include "base/timer.h"
#include "codeplug/identity.h"
#include "link/cable_doctor.h"
#include "link/doctor_texts.h"
#include "link/link_state.h"
#include "link/packets.h"

namespace zb {
namespace {

namespace dm = msg::doctor;

// Each request is sent this often before the line counts as silent, as a conversation does.
constexpr int kAttempts = 2;
// Bytes of an unexpected answer shown in the report.
constexpr std::size_t kGarbageShown = 16;

// Fixed notation with one decimal, so 12.34 gives "12.3"; a value that does not fit the buffer
// gives "?".
std::string Milliseconds(double ms) {
    char buffer[32];
    auto [p, ec] = std::to_chars(buffer, buffer + sizeof buffer, ms, std::chars_format::fixed, 1);
    return ec == std::errc() ? std::string(buffer, p) : "?";
}

// Upper-case hex pairs separated by spaces, for at most the first 16 bytes: {0x06, 0xA1} gives "06
// A1", and 20 bytes give 16 pairs followed by " ...".
std::string HexBytes(const Bytes& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && i < kGarbageShown; ++i) {
        if (!text.empty()) text += ' ';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    if (bytes.size() > kGarbageShown) text += " ...";
    return text;
}

}  // namespace

RadioProbe::RadioProbe(SerialLine*& line, TimerFactory*& timers, const Identity& identity)
    : line_(line), timers_(timers), identity_(identity) {}

// A probe destroyed mid-exchange still closes the line and unhooks itself as listener.
RadioProbe::~RadioProbe() {
    if (step_ != Step::Idle && line_) {
        line_->Close();
        line_->SetListener(nullptr);
    }
}

void RadioProbe::Start(const LineSettings& settings, std::function<void(const ProbeResult&)> done) {
    // Every start begins from an empty result, whose outcome defaults to NoAnswer.
    result_ = ProbeResult{};
    done_ = std::move(done);
    attempts_ = 0;
    if (!line_ || !timers_) {
        result_.openFailure = "no serial line";
        Finish(ProbeOutcome::CannotOpen);
        return;
    }
    // The timer is created on the first start and reused by later ones; its callback captures
    // this.
    if (!timer_) {
        timer_ = timers_->CreateTimer();
        timer_->onTimeout = [this] { OnTimeout(); };
    }
    SerialLine& line = *line_;
    // The listener is set before opening, and an already open line is closed first so that it
    // reopens with the settings given.
    line.SetListener(this);
    if (line.IsOpen()) line.Close();
    if (!line.Open(settings, &result_.openFailure)) {
        Finish(ProbeOutcome::CannotOpen);
        return;
    }
    Send(Step::Program, ProgramRequest(), kAckReplyLength);
}

// The receive threshold is set and the old bytes are cleared before the packet goes out, so
// leftovers of the previous step are not taken for this reply. sentAt_ is taken before the write,
// so the round trips include it.
void RadioProbe::Send(Step step, const Bytes& packet, int replyLength) {
    step_ = step;
    line_->SetReceiveThreshold(replyLength);
    line_->ClearBuffers();
    sentAt_ = std::chrono::steady_clock::now();
    timer_->Start(kReplyTimeoutMs);
    line_->Write(packet);
}

double RadioProbe::MsSinceSend() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sentAt_).count();
}

void RadioProbe::OnReceive() {
    if (step_ == Step::Idle || !line_) return;
    const Bytes bytes = line_->ReadAll();
    // In the Program step, once any byte that is not an acknowledge has arrived, all later bytes
    // are collected as well and the timer keeps running, so OnTimeout ends the probe as Garbage.
    if (step_ == Step::Program && (!result_.garbage.empty() || !IsAcknowledge(bytes))) {
        // Whatever else comes until the reply timer expires belongs to the same answer: an echo
        // of the request arrives a byte at a time.
        result_.garbage.insert(result_.garbage.end(), bytes.begin(), bytes.end());
        return;
    }
    timer_->Stop();
    switch (step_) {
        case Step::Program:
            result_.programRoundTripMs = MsSinceSend();
            // The identify request gets its own two tries.
            attempts_ = 0;
            Send(Step::Identify, IdentifyRequest(), kIdentificationLength);
            return;
        case Step::Identify:
            if (auto id = ParseIdentification(bytes)) {
                result_.identifyRoundTripMs = MsSinceSend();
                result_.model = id->model;
                result_.firmware = id->firmware;
                // A radio of another model is still acknowledged and ended; only the outcome
                // differs.
                result_.outcome =
                    ModelMatches(identity_, id->model) ? ProbeOutcome::Answered : ProbeOutcome::OtherModel;
                Send(Step::Acknowledge, Acknowledge(), kAckReplyLength);
            } else {
                result_.garbage = bytes;
                result_.outcome = ProbeOutcome::Garbage;
                // An unreadable identification still closes the exchange with the end request
                // before the probe finishes as Garbage.
                Send(Step::End, EndRequest(), kAckReplyLength);
            }
            return;
        case Step::Acknowledge: Send(Step::End, EndRequest(), kAckReplyLength); return;
        // Finish takes the outcome recorded in the Identify step, not a new one.
        case Step::End: Finish(result_.outcome); return;
        case Step::Idle: return;
    }
}

void RadioProbe::OnTimeout() {
    if (step_ == Step::Idle || !line_) return;
    // Bytes short of the reply length raise no receive event: they are no reply either.
    const Bytes leftover = line_->ReadAll();
    switch (step_) {
        case Step::Program:
            // With kAttempts at 2, a silent first attempt sends the program request once more and
            // a silent second one ends as NoAnswer; any bytes at all end it as Garbage instead.
            result_.garbage.insert(result_.garbage.end(), leftover.begin(), leftover.end());
            if (!result_.garbage.empty()) {
                Finish(ProbeOutcome::Garbage);
            } else if (++attempts_ < kAttempts) {
                Send(Step::Program, ProgramRequest(), kAckReplyLength);
            } else {
                Finish(ProbeOutcome::NoAnswer);
            }
            return;
        case Step::Identify:
            // Bytes shorter than an identification count as Garbage, and two silences give
            // NoIdentification; in both cases the end request is still sent.
            if (!leftover.empty()) {
                result_.garbage = leftover;
                result_.outcome = ProbeOutcome::Garbage;
            } else if (++attempts_ < kAttempts) {
                Send(Step::Identify, IdentifyRequest(), kIdentificationLength);
                return;
            } else {
                result_.outcome = ProbeOutcome::NoIdentification;
            }
            Send(Step::End, EndRequest(), kAckReplyLength);
            return;
        // The acknowledge of the acknowledge and of the end request are not required.
        case Step::Acknowledge: Send(Step::End, EndRequest(), kAckReplyLength); return;
        // A silent End step finishes just as an answered one does.
        case Step::End: Finish(result_.outcome); return;
        case Step::Idle: return;
    }
}

void RadioProbe::Finish(ProbeOutcome outcome) {
    result_.outcome = outcome;
    step_ = Step::Idle;
    if (timer_) timer_->Stop();
    if (line_) {
        line_->Close();
        line_->SetListener(nullptr);  // the next conversation wires the link again
    }
    // The callback is moved out first, so it runs at most once and may itself call Start, which
    // installs a fresh callback.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(result_);
}

namespace {

// Modes 1 and 2 have fixed names; mode 3 and every other value, 0 included, take translated texts.
std::string HandshakingName(int handshaking, int language) {
    switch (handshaking) {
        case 1: return "XON/XOFF";
        case 2: return "RTS/CTS";
        case 3: return std::string(dm::HandshakingBoth[language]);
        default: return std::string(dm::HandshakingNone[language]);
    }
}

}  // namespace

std::string ProbeSettingsText(const std::string& port, const LineSettings& settings, int language) {
    return FillText(dm::ProbeSettings[language],
                    {port, std::to_string(settings.stopBits), HandshakingName(settings.handshaking, language)});
}

std::optional<Finding> HandshakingFinding(const LineSettings& settings, const std::string& settingsPath,
                                          int language) {
    // Only modes 1 and 3 yield a warning; 0 and 2 give nothing.
    if (!HandshakingAltersBytes(settings.handshaking)) return std::nullopt;
    Finding f;
    f.kind = FindingKind::Warning;
    f.subject = std::string(dm::RadioSubject[language]);
    f.text = FillText(dm::HandshakingAltersBytes[language],
                      {HandshakingName(settings.handshaking, language), std::to_string(settings.handshaking),
                       settingsPath});
    return f;
}

Finding ProbeFinding(const ProbeResult& r, const std::string& programModel, int language) {
    Finding f;
    f.subject = std::string(dm::RadioSubject[language]);
    // Every outcome except Answered is reported as a Problem.
    f.kind = FindingKind::Problem;
    switch (r.outcome) {
        case ProbeOutcome::Answered:
            f.kind = FindingKind::Ok;
            f.text = FillText(dm::ProbeAnswered[language], {r.model, r.firmware, Milliseconds(r.programRoundTripMs),
                                                             Milliseconds(r.identifyRoundTripMs)});
            break;
        case ProbeOutcome::OtherModel:
            f.text = FillText(dm::ProbeOtherModel[language], {r.model, r.firmware, programModel});
            break;
        case ProbeOutcome::CannotOpen: f.text = FillText(dm::ProbeCannotOpen[language], {r.openFailure}); break;
        case ProbeOutcome::NoAnswer: f.text = std::string(dm::ProbeNoAnswer[language]); break;
        case ProbeOutcome::Garbage: {
            // A line that returns the request itself (TX joined to RX) is not another device.
            const Bytes program = ProgramRequest();
            // Only a full copy of the request at the start counts as an echo; a shorter fragment
            // is reported as plain garbage.
            const bool echo = r.garbage.size() >= program.size() &&
                              std::equal(program.begin(), program.end(), r.garbage.begin());
            f.text = FillText((echo ? dm::ProbeEcho : dm::ProbeGarbage)[language], {HexBytes(r.garbage)});
            break;
        }
        case ProbeOutcome::NoIdentification: f.text = std::string(dm::ProbeNoIdentification[language]); break;
    }
    return f;
}

}  // namespace zb
