// Channel lists in and out: export-csv, import-csv.
#include <charconv>
#include <iostream>

#include "app/channels_wiring.h"
#include "app/files_wiring.h"
#include "base/file_util.h"
#include "channels/channel_csv.h"
#include "cli_outputs.h"
#include "cli_session.h"
#include "command.h"
#include "file_only_fields.h"
#include "files/data_files.h"

namespace zb::cli {
namespace {

// Adds the options every command accepts to a command's own value options.
std::set<std::string> With(std::set<std::string> extra) {
    extra.insert(kCommonValueOptions.begin(), kCommonValueOptions.end());
    return extra;
}

// "1".."20": the group as the user sees it, as its index 0..19.
std::optional<int> GroupIndex(const std::string& text) {
    // from_chars takes neither spaces nor a sign, and trailing text fails the end check: "3" gives
    // index 2, while " 3", "3x" and "0" give nothing.
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 1 || v > kGroupCount)
        return std::nullopt;
    return v - 1;
}

const std::string kExportUsage = std::string(
    "Usage: zb347rx-cli export-csv FILE.dat OUT.csv|- [--group G]\n"
    "Writes the channels as a CSV channel list that other radio programs read (columns\n"
    "Location, Name, Frequency, Duplex, Offset, Tone, ... DVCODE, then ZB347RX_* columns with\n"
    "this radio's own flags). The group's name goes into Comment. \"-\" prints the list.\n"
    "  --group G   only group G (1..20), Location = channel number; without it every group,\n"
    "              Location = (group - 1) x 40 + channel number\n") + kCommonUsage;

const std::string kImportUsage = std::string(
    "Usage: zb347rx-cli import-csv FILE.dat IN.csv --group G [--replace] [--skip-bad] [--dry-run]\n"
    "Puts the channels of a CSV channel list into group G (1..20) and saves FILE.dat. Rows go to\n"
    "their Location when every Location is 1..40, otherwise in file order onto the free channel\n"
    "numbers; a row replaces the channel of its number. Every row is checked by the same rules\n"
    "as the channel table; refused rows are listed with their line and reason.\n"
    "  --replace   the group holds exactly the file's channels afterwards\n"
    "  --skip-bad  import the other rows when some are refused (otherwise nothing changes)\n"
    "  --dry-run   only report what would be done\n"
    "  --force     save even when channels of FILE.dat could not be read from its channel file\n"
    "Exit status: 0 imported (or would be), 1 nothing changed, 2 usage error.\n") + kCommonUsage;

// Exits 2 on usage errors, 1 when a check, the load or the write fails, and 0 after the list is
// written.
int RunExport(const std::vector<std::string>& words) {
    Args args(words, With({"--group"}), {});
    if (!CheckArgs(args, 2, kExportUsage.c_str())) return 2;
    int group = kCsvAllGroups;
    if (auto text = args.Value("--group")) {
        auto g = GroupIndex(*text);
        if (!g) return UsageError("--group takes 1..20, not " + *text);
        group = *g;
    }
    const std::string& csvPath = args.positional()[1];
    const bool toStandardOutput = IsStandardOutput(csvPath);
    // The output is checked against the data file and its channel file before start-up, so a bad
    // name costs no loading; "-" skips these checks.
    if (!toStandardOutput &&
        (!CheckOutputs({csvPath}, DocumentFiles(args.positional()[0])) || !CheckNotAChannelFile(csvPath)))
        return 1;
    auto s = StartSession(args);
    if (!s) return 2;
    if (!GuardedLoad(DocumentFilesOf(s->ctx), VersionCheckOf(s->ctx), args.positional()[0])) return 1;
    const CsvExport out = ExportChannelsCsv(s->ctx.Doc, s->ctx.identity, *s->ctx.prompter, group);
    std::string reason;
    if (toStandardOutput) {
        // Flushing first makes a failed write show in the stream state.
        std::cout << out.text << std::flush;
        if (!std::cout) reason = "write error";
    } else {
        WriteFileAtomically(csvPath, out.text, &reason);
    }
    if (!reason.empty()) {
        PrintError(Say(txt::CannotWrite) + " " + csvPath + ": " + reason);
        return 1;
    }
    // The summary goes to stderr, so that with "-" standard output holds only the CSV.
    std::cerr << Say(txt::Exported, {std::to_string(out.rows), args.positional()[1]}) << "\n";
    return 0;
}

int RunImport(const std::vector<std::string>& words) {
    Args args(words, With({"--group"}), {"--replace", "--skip-bad", "--dry-run", "--force"});
    if (!CheckArgs(args, 2, kImportUsage.c_str())) return 2;
    auto groupText = args.Value("--group");
    if (!groupText) return UsageError("import-csv needs --group G (1..20)");
    auto group = GroupIndex(*groupText);
    if (!group) return UsageError("--group takes 1..20, not " + *groupText);
    const std::string& path = args.positional()[0];
    const std::string& csvPath = args.positional()[1];
    // Here the document's two files are the outputs and the CSV is the input, so the list may be
    // neither the data file nor its channel file.
    if (!CheckOutputs(DocumentFiles(path), {csvPath})) return 1;
    std::string reason;
    // The list is read whole before start-up, so an unreadable file stops the command before any
    // loading.
    auto text = ReadFileBytes(csvPath, kWholeFileLimit, &reason);
    if (!text) {
        PrintError(Say(txt::CannotReadFrom) + " " + csvPath + ": " + reason);
        return 1;
    }
    auto s = StartSession(args);
    if (!s) return 2;
    int unread = 0;
    if (!GuardedLoad(DocumentFilesOf(s->ctx), VersionCheckOf(s->ctx), path, &unread)) return 1;
    const CsvImportPlan plan = PlanCsvImport(s->ctx.Doc, s->ctx.identity, s->ctx.settings, *text, *group,
                                               args.Flag("--replace"));
    // For example, a plan that can apply but has 3 refused rows is accepted only with --skip-bad;
    // without it, the report and the hint are printed and the exit status is 1.
    const bool accepted = plan.CanApply() && (plan.refused.empty() || args.Flag("--skip-bad"));
    const bool dryRun = args.Flag("--dry-run");
    if (!accepted || dryRun) {
        std::cout << CsvImportReport(s->ctx.settings, plan, false, dryRun && accepted);
        if (plan.CanApply() && !accepted) std::cerr << Say(txt::SkipBadHint) << "\n";
        return accepted ? 0 : 1;
    }
    // Checked only for a real import, so a dry run or a refusal still reports even when channels
    // could not be read.
    if (!CheckSaveWithUnreadChannels(unread, args.Flag("--force"))) return 1;
    // A copy of the document before the import, compared afterwards by NoteFileOnlyChanges.
    const Codeplug before = s->ctx.Doc;
    ApplyCsvImport(ChannelEditContextOf(s->ctx), plan);
    // On a failed save the report is printed with false, as for an import that did not happen.
    if (!SaveFiles(DocumentFilesOf(s->ctx), path)) {
        std::cout << CsvImportReport(s->ctx.settings, plan, false);
        return 1;
    }
    std::cout << CsvImportReport(s->ctx.settings, plan, true);
    NoteFileOnlyChanges(before, s->ctx.Doc);
    return 0;
}

}  // namespace

// Registers both commands under the names users type.
ZB_CLI_COMMAND("export-csv", "write channels as a CSV list for other radio programs", kExportUsage,
               RunExport);
ZB_CLI_COMMAND("import-csv", "put the channels of a CSV list into a group", kImportUsage, RunImport);

}  // namespace zb::cli
