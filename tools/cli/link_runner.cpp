/*
 * Runs radio conversations from the command line by turning a Qt event loop with no window until a
 * conversation ends or a deadline passes. The LinkRunner constructor checks --retries, --timeout,
 * --port/--device and the virtual-radio options. Only after all of them pass does it create the
 * QCoreApplication, port directory, serial line, progress printer and prompter and put them into
 * the session's AppContext. On an option error it returns early with ok_ still false and nothing
 * installed. Run starts a conversation and waits for events until ConversationRunning turns false
 * or the timeout fires. The destructor takes the runner's objects back out of the context.
 */
#ifdef ZB_CLI_WITH_QT

#include "link_runner.h"

#if defined(_WIN32)
#include <io.h>
// The Windows C runtime spells these with an underscore, so the POSIX names used below are mapped
// onto it.
#define isatty _isatty
#define STDERR_FILENO 2
#else
#include <unistd.h>
#endif

#include <QAbstractEventDispatcher>
#include <QTimer>
#include <charconv>
#include <chrono>
#include <iostream>

#include "app/link_wiring.h"
#include "app/testmode_wiring.h"
#include "codeplug/image_layout.h"
#include "link/link_engine.h"
#include "link/link_texts.h"
#include "testmode/testmode_engine.h"

namespace zb::cli {
namespace {

// 86400 seconds become 86,400,000 milliseconds, well below the 2,147,483,647 a 32-bit int holds.
constexpr int kMaxTimeoutSeconds = 86400;  // a day

// The whole text must be digits: "5s", " 5" and "-1" give nothing. "0" is accepted, so --retries 0
// means no retry at all.
std::optional<int> WholeNumber(const std::string& text) {
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || v < 0) return std::nullopt;
    return v;
}

}  // namespace

// Every link command takes these, plus the options common to all commands, on top of its own.
std::set<std::string> LinkValueOptions(std::set<std::string> more) {
    more.insert({"--port", "--device", "--retries", "--timeout", "--virtual-radio-image"});
    more.insert(kCommonValueOptions.begin(), kCommonValueOptions.end());
    return more;
}

std::set<std::string> LinkFlagOptions(std::set<std::string> more) {
    more.insert("--virtual-radio");
    return more;
}

// Decided once: when stderr is redirected, no progress is printed at all.
TerminalProgress::TerminalProgress() : terminal_(isatty(STDERR_FILENO) == 1) {}

void TerminalProgress::OpenProgress(ProgressKind, const std::string& caption) {
    caption_ = caption;
    radio_ = 0;
    SetProgress(0);
}

void TerminalProgress::SetProgress(int percent) {
    // pending_ means a progress line without a newline is open. The same percentage is not printed
    // twice on that line.
    if (!terminal_ || (pending_ && percent == shown_)) return;
    shown_ = percent;
    // "\r" returns to the start of the open line, and the trailing spaces cover a longer earlier
    // number, as when "100%" is followed by "5%".
    std::cerr << "\r" << caption_;
    if (radio_ > 0) std::cerr << " (" << Say(txt::RadioWord) << " " << radio_ << ")";
    std::cerr << ": " << percent << "%   " << std::flush;
    pending_ = true;
}

void TerminalProgress::SetRadioNumber(int number) {
    radio_ = number;
    // With shown_ at -1, the next SetProgress prints even when the percentage equals the one last
    // shown.
    shown_ = -1;  // the same percentage of another radio is news
}

void TerminalProgress::EndLine() {
    // The newline is written only when a progress line is open, so an error or question starts on
    // a line of its own and never leaves an empty line.
    if (!pending_) return;
    std::cerr << "\n";
    pending_ = false;
}

// The command's answers: "Check Connection" is answered with retry --retries times, then with
// cancel; everything else as the command line's prompter answers it.
class LinkRunner::Prompts : public Prompter {
public:
    using Prompter::Ask;
    Prompts(AppContext& ctx, CliPrompter& inner, TerminalProgress& progress, int retries)
        : ctx_(ctx), inner_(inner), progress_(progress), retries_(retries) {
        inner_.retries = retries;
    }
    // The inner prompter always sees the message. Its answer is kept for every message but the
    // retry question. For that one the count decides: with --retries 2 the first two asks answer
    // Retry (Ok where the buttons are not RetryCancel) and the third answers Cancel.
    Answer Ask(const Message& m) override {
        progress_.EndLine();
        const Answer a = inner_.Ask(m);
        if (m.text != Text(ctx_, msg::RetryQuestion)) return a;
        if (retries_-- > 0) return m.buttons == Buttons::RetryCancel ? Answer::Retry : Answer::Ok;
        return Answer::Cancel;
    }

private:
    AppContext& ctx_;
    CliPrompter& inner_;
    TerminalProgress& progress_;
    int retries_;
};

LinkRunner::LinkRunner(Session& session, const Args& args) : session_(session) {
    // Without --retries, kDefaultRetries is used.
    int retries = kDefaultRetries;
    if (auto text = args.Value("--retries")) {
        auto n = WholeNumber(*text);
        if (!n) {
            PrintError("--retries takes a whole number, not " + *text);
            return;
        }
        retries = *n;
    }
    if (auto text = args.Value("--timeout")) {
        // Seconds become milliseconds: a bound far below what an int holds keeps them exact.
        auto n = WholeNumber(*text);
        if (!n || *n < 1 || *n > kMaxTimeoutSeconds) {
            PrintError("--timeout " + Say(txt::TakesRange) + " 1.." + std::to_string(kMaxTimeoutSeconds) +
                       " (seconds), not " + *text);
            return;
        }
        timeoutSeconds_ = *n;
    }
    auto port = args.Value("--port");
    // When both are given, --device wins over --port.
    if (auto device = args.Value("--device")) port = device;
    if (port && port->empty()) {
        PrintError("--port and --device take a device or a port number, not an empty text");
        return;
    }
    const auto image = args.Value("--virtual-radio-image");
    // Naming an image implies the simulated radio, so --virtual-radio-image alone is enough.
    const bool simulated = args.Flag("--virtual-radio") || image;
    if (simulated && port) {
        PrintError("--virtual-radio goes without --port and --device");
        return;
    }

    // argc_ and argv_ are members, so they live as long as the application, which holds on to
    // them.
    app_ = std::make_unique<QCoreApplication>(argc_, argv_);
    ports_ = std::make_unique<QtPortDirectory>(numbers_);
    line_ = MakeSystemSerialLine(numbers_);
    progress_ = std::make_unique<TerminalProgress>();
    AppContext& ctx = session_.ctx;
    prompts_ = std::make_unique<Prompts>(ctx, session_.prompter, *progress_, retries);
    if (port) {
        // A number is taken as the port number itself. Any other text is a device name: it is
        // added to the directory, and the number the directory assigns becomes the port.
        if (auto number = WholeNumber(*port)) {
            ctx.settings.ComPort = *number;
        } else {
            ports_->SetOnlyAddedDevices(true);  // a port search stays on the device given
            ctx.settings.ComPort = ports_->AddDevice(*port);
        }
    }
    // The context holds raw pointers to objects this runner owns, and the destructor clears them
    // before the runner's members are destroyed.
    ctx.line = line_.get();
    ctx.ports = ports_.get();
    ctx.timers = &timers_;
    ctx.prompter = prompts_.get();
    ctx.linkViews = progress_.get();
    if (simulated) {
        ports_->SetOnlyAddedDevices(true);  // a port search stays on the simulated radio
        virtualRadio_ =
            std::make_unique<VirtualRadio>(LinkContextOf(ctx), *line_, ports_.get(), &numbers_, 0);
        std::string error;
        if (image && !virtualRadio_->LoadImage(*image, &error)) {
            PrintError(error);
            return;
        }
    }
    ok_ = true;
}

// The destructor body runs before the members (application, line, ports) are destroyed. The link
// timers and context pointers are therefore dropped while those objects still exist.
LinkRunner::~LinkRunner() {
    AppContext& ctx = session_.ctx;
    ctx.link.waitTimer.reset();
    ctx.link.writeTimer.reset();
    ctx.line = nullptr;
    ctx.ports = nullptr;
    ctx.timers = nullptr;
    ctx.prompter = &session_.prompter;
    ctx.linkViews = &ctx.defaultLinkViews;
}

void LinkRunner::WaitForEvents(const std::function<bool()>& enough) {
    // Qt's Windows event dispatcher delivers posted events (the serial line's completions
    // arrive as such) and then goes on waiting for a window message: just before it would block,
    // it is stopped when the caller has something to look at.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // The check runs each time the dispatcher is about to sleep. interrupt() makes processEvents
    // return, so the caller can look at the new state.
    const QMetaObject::Connection check =
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [&] {
            if (enough()) dispatcher->interrupt();
        });
    // One pass of the event loop that may block. It returns once the interrupt above fires or
    // events were handled.
    app_->processEvents(QEventLoop::WaitForMoreEvents);
    QObject::disconnect(check);
}

bool LinkRunner::RunUntil(const std::function<bool()>& finished) {
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
    deadline.start(std::chrono::seconds(timeoutSeconds_));
    while (!finished() && !late) WaitForEvents([&] { return finished() || late; });
    // The result is read again after the loop, so a conversation that finished at the same moment
    // the deadline fired still counts as finished.
    return finished();
}

bool LinkRunner::Run(void (*start)(AppContext&), const std::string& blockCaption) {
    const bool showBlocks = !blockCaption.empty();
    AppContext& ctx = session_.ctx;
    bool late = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&late] { late = true; });
    deadline.start(std::chrono::seconds(timeoutSeconds_));

    // Without this reset, a conversation that fails to start would report the previous run's
    // success.
    ctx.link.lastSucceeded = false;  // a start that fails leaves no earlier success behind
    auto noteWrite = [&] {
        // Once set, the flag stays set for the runner's life. It records that at least one block
        // at or above kWriteStart was sent in write mode.
        if (ctx.link.CommMode == kModeWrite && ctx.link.BlockAddress >= layout::kWriteStart)
            sentWriteBlocks_ = true;
    };
    start(ctx);
    noteWrite();
    auto busy = [&] { return ConversationRunning(ctx.link); };
    int shown = -1;
    // Progress is opened only when a caption was given and the conversation is still running after
    // its start.
    if (showBlocks && busy()) progress_->OpenProgress(ProgressKind::Single, blockCaption);
    // A running conversation always has a timer pending, so waiting for events never hangs.
    while (busy() && !late) {
        const int before = ctx.link.BlockAddress;
        // Waking also on a change of block address lets the progress update per block, not only at
        // the end.
        WaitForEvents([&] { return !busy() || late || ctx.link.BlockAddress != before; });
        noteWrite();
        const int address = ctx.link.BlockAddress;
        if (showBlocks && ctx.link.CommMode != 0 && address >= layout::kRmgAreaStart) {
            // Integer percentage of the area covered: an address halfway between kRmgAreaStart and
            // kRmgAreaEnd gives 50.
            const int percent = (address - layout::kRmgAreaStart) * 100 /
                                (layout::kRmgAreaEnd - layout::kRmgAreaStart);
            if (percent != shown) progress_->SetProgress(shown = percent);
        }
    }
    const bool done = !busy();
    // Still busy here means the deadline passed, so the conversation is stopped instead of being
    // left running.
    if (!done) {
        progress_->EndLine();
        PrintError(Say(txt::NoEnd));
        // Test mode is given up as the program gives it up: the radio is told to release the
        // transmitter and leave test mode, and the engine's timers stop.
        if (ctx.link.CommMode == kModeTestMode)
            LeaveTestModeNow(TestModeContextOf(ctx));
        else
            EndSequence(LinkContextOf(ctx), false);
    }
    // 100% is printed only for a conversation that ended and succeeded, never after a timeout or
    // failure.
    if (showBlocks && done && ctx.link.lastSucceeded) progress_->SetProgress(100);
    progress_->EndLine();
    // A conversation that ended but did not succeed also returns false.
    return done && ctx.link.lastSucceeded;
}

}  // namespace zb::cli

#endif  // ZB_CLI_WITH_QT
