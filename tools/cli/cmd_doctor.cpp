// doctor: says why the radio cannot be reached. Checks the host's serial ports and, with
// --port, asks the radio on the port who it is.

#include <filesystem>
#include <iostream>
#include <optional>
#include <set>

#include "base/platform_paths.h"
#include "cli_session.h"
#include "command.h"
#include "link/cable_doctor.h"
#include "link/doctor_texts.h"
#include "link/port_numbers.h"
#include "link/radio_probe.h"
#ifdef ZB_CLI_WITH_QT
#include "link_runner.h"
#endif

namespace zb::cli {
namespace {

// The link options' usage is part of the text only in builds with ZB_CLI_WITH_QT.
const std::string kDoctorUsage =
    std::string("Usage: zb347rx-cli doctor [options]\n"
    "Says why the radio cannot be reached, one line per finding (ok, note, warning, PROBLEM):\n"
    "every serial port with its COM number, USB ids, chip family and kernel driver; whether this\n"
    "user may open it and what to do if not; whether another program holds it; the USB latency\n"
    "timer; ModemManager and brltty; USB adapters that drivers are known to refuse.\n"
    "With --port it also asks the radio on that port who it is, with the stored line settings\n"
    "(program request, identify request, end request; the radio's memory is neither read nor\n"
    "written), and shows its model, firmware and the round-trip times.\n"
    "Exit status: 0 when the radio answered (with --port) or nothing blocks the ports (without),\n"
    "1 otherwise, 2 on a mistake on the command line.\n"
    "  --root DIR         look at DIR as if it were / (sys, dev, proc, etc, the udev rule folders)\n"
    "  --as-user NAME     check for the user NAME of etc/passwd and etc/group (below --root)\n"
    "                     instead of the user running the command\n")
#ifdef ZB_CLI_WITH_QT
    + std::string(kLinkOptionsUsage)
#endif
    + kCommonUsage;

void Print(const Finding& finding, int language) { std::cout << FormatFinding(finding, language) << "\n"; }

#ifdef ZB_CLI_WITH_QT
// Asks the radio; the exit status: 0 when the program's radio answered.
int Probe(Session& s, const Args& args) {
    // A LinkRunner that could not be set up ends the command with status 2.
    LinkRunner link(s, args);
    if (!link.ok()) return 2;
    AppContext& ctx = s.ctx;
    const int language = ctx.settings.LanguageIndex;
    const LineSettings settings{ctx.settings.ComPort, ctx.settings.Handshaking, ctx.settings.StopBit};
    // The label starts from the stored port number. A --device, or else a --port, that is not all
    // digits is added to it, so port 3 with --device /dev/ttyUSB0 gives "COM3 (/dev/ttyUSB0)".
    std::string port = "COM" + std::to_string(settings.port);
    const auto device = args.Value("--device") ? args.Value("--device") : args.Value("--port");
    if (device && device->find_first_not_of("0123456789") != std::string::npos) port += " (" + *device + ")";
    Print({FindingKind::Note, std::string(msg::doctor::RadioSubject[language]),
           ProbeSettingsText(port, settings, language)},
          language);
    if (auto warning = HandshakingFinding(settings, ctx.settings.settingsPath, language)) Print(*warning, language);
    RadioProbe probe(ctx.line, ctx.timers, ctx.identity);
    std::optional<ProbeResult> result;
    // The callback only stores the result, and RunUntil waits until one is stored; when RunUntil
    // returns false, NoEndOfExchange is printed and the status is 1.
    probe.Start(settings, [&result](const ProbeResult& r) { result = r; });
    if (!link.RunUntil([&result] { return result.has_value(); })) {
        PrintError(Say(txt::NoEndOfExchange));
        return 1;
    }
    Print(ProbeFinding(*result, ctx.identity.ModelName, language), language);
    // Any other outcome is still printed as a finding but exits 1.
    return result->outcome == ProbeOutcome::Answered ? 0 : 1;
}
#endif

int RunDoctor(const std::vector<std::string>& words) {
    // Without ZB_CLI_WITH_QT the common options are added here; with it, LinkValueOptions and
    // LinkFlagOptions supply the sets.
    std::set<std::string> values{"--root", "--as-user"}, flags;
#ifdef ZB_CLI_WITH_QT
    values = LinkValueOptions(values);
    flags = LinkFlagOptions();
#else
    values.insert(kCommonValueOptions.begin(), kCommonValueOptions.end());
#endif
    Args args(words, values, flags);
    // doctor takes no positional words.
    if (!CheckArgs(args, 0, kDoctorUsage.c_str())) return 2;
    auto s = StartSession(args);
    if (!s) return 2;
    const int language = s->ctx.settings.LanguageIndex;

    HostView host = ThisHost();
    const auto root = args.Value("--root");
    // With --root the host is read from that folder: the system is not asked, and ownPid is 0.
    if (root) {
        if (!std::filesystem::is_directory(*root)) return UsageError("--root: no folder " + *root);
        host.root = *root;
        host.askSystem = false;  // the system knows its own devices, not these
        host.ownPid = 0;
    }
    // The user is looked up in etc/passwd below the root, and the system is no longer asked.
    if (auto name = args.Value("--as-user")) {
        auto user = UserFromFiles(host.root, *name);
        if (!user)
            return UsageError("--as-user: no user " + *name + " in " +
                              (std::filesystem::path(host.root) / "etc/passwd").string());
        host.user = *user;
        host.askSystem = false;
    }
    // The numbers the program shows; a folder of a test keeps them to this run.
    PortNumbers numbers(root ? std::string() : PortNumbersFile());
    const DoctorReport report = CheckHost(host, numbers, language);
    for (const Finding& f : report.findings) Print(f, language);
    // The findings are flushed before the probe, which may wait for the radio.
    std::cout << std::flush;

    // Any of the link options turns the probe on.
    const bool probe = args.Value("--port") || args.Value("--device") || args.Flag("--virtual-radio") ||
                       args.Value("--virtual-radio-image");
    // Without a probe, the stored line settings are still checked for a handshaking warning, and
    // the exit status is 1 only when the report says the ports are blocked.
    if (!probe) {
        const LineSettings stored{s->ctx.settings.ComPort, s->ctx.settings.Handshaking, s->ctx.settings.StopBit};
        if (auto warning = HandshakingFinding(stored, s->ctx.settings.settingsPath, language)) Print(*warning, language);
        return report.Blocked() ? 1 : 0;
    }
#ifdef ZB_CLI_WITH_QT
    return Probe(*s, args);
#else
    return UsageError("--port needs the serial line, which this build lacks");
#endif
}

}  // namespace

ZB_CLI_COMMAND("doctor", "say why the radio cannot be reached", kDoctorUsage, RunDoctor);

}  // namespace zb::cli
