// Row commands of a channel group: move-channel, insert-channel, delete-channels, sort-group.
#include <algorithm>
#include <charconv>
#include <functional>
#include <iostream>
#include <optional>

#include "app/channels_wiring.h"
#include "app/files_wiring.h"
#include "channels/channel_rows.h"
#include "channels/csv_texts.h"
#include "channels/row_texts.h"
#include "cli_outputs.h"
#include "cli_session.h"
#include "codeplug/channel_slots.h"
#include "command.h"
#include "files/data_files.h"

namespace zb::cli {
namespace {

namespace rowtxt {
// Each text has an English and a Chinese form, and Say picks one. The English GroupSuffix is
// empty, so GroupText gives "group 3" in English and "第 3 组" in Chinese.
inline constexpr TextTable GroupWord{"group", "第"};
inline constexpr TextTable GroupSuffix{"", " 组"};
inline constexpr TextTable ChannelWord{"channel", "信道"};
inline constexpr TextTable NothingToDo{"nothing to change", "无需修改"};
inline constexpr TextTable Deleted{"deleted", "已删除"};
inline constexpr TextTable KeptNotDeleted{
    "channels 9 and 19 and the last channel of a group are never deleted; kept",
    "信道 9、19 和组内最后一个信道不会被删除；保留了"};
}  // namespace rowtxt

// Adds the common value options to the command's own so that Args accepts both.
std::set<std::string> With(std::set<std::string> extra) {
    extra.insert(kCommonValueOptions.begin(), kCommonValueOptions.end());
    return extra;
}

// The whole text must be a number in low..high. "12a" stops parsing at 'a', " 5" and an empty text
// fail at once, and a number too big for int fails with an error code.
std::optional<int> NumberIn(const std::string& text, int low, int high) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return std::nullopt;
    return v;
}

// A required option with a number in low..high: the number, or nothing after the usage error.
std::optional<int> RequiredNumber(const Args& args, const std::string& name, int low, int high) {
    // A missing option and a bad value both print the usage error here. The caller only sees
    // nothing and turns it into exit status 2.
    const auto text = args.Value(name);
    if (!text) {
        UsageError("needs " + name + " (see --help)");
        return std::nullopt;
    }
    auto v = NumberIn(*text, low, high);
    if (!v) UsageError(name + " takes " + std::to_string(low) + ".." + std::to_string(high) + ", not " + *text);
    return v;
}

// group is zero-based inside the code and shown one-based: group 2 prints as group 3.
std::string GroupText(int group) {
    return Say(rowtxt::GroupWord) + " " + std::to_string(group + 1) + Say(rowtxt::GroupSuffix);
}

// The channel numbers of a group by position; a renumbering keeps the positions.
std::vector<int> NumbersByPosition(const AppContext& ctx, int group) {
    // Channels is indexed [position][group], and only the first UsedChannels positions hold
    // channels.
    std::vector<int> numbers;
    for (int j = 0; j < UsedChannels(ctx.Doc.Data, group); ++j) numbers.push_back(ctx.Doc.Channels[j][group].ChNo);
    return numbers;
}

// "group 3: channel 5 -> 2" for every channel that changed its number, in the old order.
void PrintRenumbering(const AppContext& ctx, int group, const std::vector<int>& before) {
    // Before and after are compared position by position, up to the shorter list. If positions
    // holding 2, 3, 4, 5 now hold 3, 4, 5, 2, sorting by old number prints 2 -> 3, 3 -> 4, 4 -> 5,
    // 5 -> 2.
    const std::vector<int> after = NumbersByPosition(ctx, group);
    std::vector<std::pair<int, int>> moves;
    for (std::size_t j = 0; j < before.size() && j < after.size(); ++j)
        if (before[j] != after[j]) moves.emplace_back(before[j], after[j]);
    std::sort(moves.begin(), moves.end());
    for (const auto& [from, to] : moves)
        std::cout << GroupText(group) << ": " << Say(rowtxt::ChannelWord) << " " << from << " -> " << to << "\n";
}

// Loads FILE.dat, runs the change, saves when it changed something, then says what was done
// (by default the new numbers). The change returns the refusal (empty when done) and says
// whether it changed the document.
using Report = std::function<void(const AppContext& ctx, int group, const std::vector<int>& before)>;

// before is taken after loading and before the change, so the report can compare the numbers. The
// report runs only after a successful save. Exit status: 2 for a bad name or session, 1 for a
// load, unread, refusal or save failure, 0 otherwise.
template <class Change>
int RunOnFile(const Args& args, int group, Change&& change, const Report& report = PrintRenumbering) {
    if (!CheckDataFileName(args.positional()[0])) return 2;
    auto s = StartSession(args);
    if (!s) return 2;
    AppContext& ctx = s->ctx;
    const std::string path = args.positional()[0];
    int unread = 0;
    if (!GuardedLoad(DocumentFilesOf(ctx), VersionCheckOf(ctx), path, &unread)) return 1;
    // Channels that could not be read would be saved as empty records, so unread channels stop the
    // command unless --force is given.
    if (!CheckSaveWithUnreadChannels(unread, args.Flag("--force"))) return 1;
    const std::vector<int> before = NumbersByPosition(ctx, group);
    const RowOutcome outcome = change(ctx);
    // A refusal wins over the changed flag: the edited document in memory is dropped and the file
    // stays as it was.
    if (!outcome.refusal.empty()) {
        PrintError(outcome.refusal + "; " + Say(txt::NothingSaved));
        return 1;
    }
    // An unchanged document is not saved and still exits 0, as the usage text promises.
    if (!outcome.changed) {
        std::cerr << Say(rowtxt::NothingToDo) << "\n";
        return 0;
    }
    if (!SaveFiles(DocumentFilesOf(ctx), path)) return 1;
    report(ctx, group, before);
    return 0;
}

// Shared by move-channel, insert-channel and sort-group. delete-channels has its own wording and
// exit status lines.
const std::string kRowsNote =
    "A channel keeps everything it holds when its number changes (also what only the data file\n"
    "keeps), and the reset selection follows its channel. The file is saved only when the\n"
    "command did what was asked; the new numbers are printed as \"group G: channel A -> B\".\n"
    "--force saves even when channels of the document could not be read from its channel file\n"
    "(they are saved as empty records).\n"
    "Exit status: 0 done (or nothing to change), 1 refused (nothing saved), 2 usage error.\n";

const std::string kMoveUsage = std::string(
    "Usage: zb347rx-cli move-channel FILE.dat --group G --from N --to M\n"
    "Gives channel N of group G (1..20) the number M (1..40). The channels between move one\n"
    "number towards N, as when the row is moved step by step in the channel table.\n") +
    kRowsNote + kCommonUsage;

const std::string kInsertUsage = std::string(
    "Usage: zb347rx-cli insert-channel FILE.dat --group G --channel N\n"
    "Makes row N of group G (1..20) empty: the channels from N on move down one number.\n"
    "Refused when channel 40 is in use.\n") +
    kRowsNote + kCommonUsage;

const std::string kDeleteUsage = std::string(
    "Usage: zb347rx-cli delete-channels FILE.dat --group G --channel N [--channel M ...]\n"
    "Deletes the channels given, as clearing their receive frequency in the channel table does.\n"
    "Channels 9 and 19 and the last channel of a group are never deleted: when one of them is\n"
    "given, or a channel that does not exist, the command says so, saves nothing and exits 1.\n"
    "--force saves even when channels of the document could not be read from its channel file.\n"
    "Exit status: 0 deleted, 1 refused (nothing saved), 2 usage error.\n") + kCommonUsage;

const std::string kSortUsage = std::string(
    "Usage: zb347rx-cli sort-group FILE.dat --group G\n"
    "Numbers the channels of group G (1..20) 1..n in ascending receive frequency (equal\n"
    "frequencies keep their order).\n") +
    kRowsNote + kCommonUsage;

int RunMove(const std::vector<std::string>& words) {
    Args args(words, With({"--group", "--from", "--to"}), {"--force"});
    if (!CheckArgs(args, 1, kMoveUsage.c_str())) return 2;
    // Numbers stay one-based as typed. Only the group is made zero-based, when it is passed on;
    // --from and --to go to MoveChannel as channel numbers.
    const auto group = RequiredNumber(args, "--group", 1, kGroupCount);
    if (!group) return 2;
    const auto from = RequiredNumber(args, "--from", 1, kChannelsPerGroup);
    if (!from) return 2;
    const auto to = RequiredNumber(args, "--to", 1, kChannelsPerGroup);
    if (!to) return 2;
    // The lambda captures the optionals by reference. This is sound because RunOnFile calls it
    // before RunMove returns.
    return RunOnFile(args, *group - 1, [&](AppContext& ctx) {
        return MoveChannel(ChannelEditContextOf(ctx), *group - 1, *from, *to);
    });
}

int RunInsert(const std::vector<std::string>& words) {
    Args args(words, With({"--group", "--channel"}), {"--force"});
    if (!CheckArgs(args, 1, kInsertUsage.c_str())) return 2;
    const auto group = RequiredNumber(args, "--group", 1, kGroupCount);
    if (!group) return 2;
    const auto row = RequiredNumber(args, "--channel", 1, kChannelsPerGroup);
    if (!row) return 2;
    return RunOnFile(args, *group - 1, [&](AppContext& ctx) {
        return InsertChannelRow(ChannelEditContextOf(ctx), *group - 1, *row);
    });
}

int RunSort(const std::vector<std::string>& words) {
    Args args(words, With({"--group"}), {"--force"});
    if (!CheckArgs(args, 1, kSortUsage.c_str())) return 2;
    const auto group = RequiredNumber(args, "--group", 1, kGroupCount);
    if (!group) return 2;
    return RunOnFile(args, *group - 1, [&](AppContext& ctx) {
        return SortChannelsByRx(ChannelEditContextOf(ctx), *group - 1);
    });
}

int RunDelete(const std::vector<std::string>& words) {
    // --channel also appears in the fourth set, and Values returns every occurrence of it. Several
    // channels can therefore be given in one command.
    Args args(words, With({"--group", "--channel"}), {"--force"}, {"--channel"});
    if (!CheckArgs(args, 1, kDeleteUsage.c_str())) return 2;
    const auto group = RequiredNumber(args, "--group", 1, kGroupCount);
    if (!group) return 2;
    std::vector<int> rows;
    // Each value is checked as it comes, and the first bad one stops the command with exit status
    // 2. Duplicates are passed on as given.
    for (const std::string& text : args.Values("--channel")) {
        auto n = NumberIn(text, 1, kChannelsPerGroup);
        if (!n) return UsageError("--channel takes 1..40, not " + text);
        rows.push_back(*n);
    }
    if (rows.empty()) return UsageError("needs --channel (see --help)");
    const int g = *group - 1;
    std::vector<int> deleted;
    // The report ignores its arguments and prints from deleted, which the change below fills. It
    // therefore runs only after a save.
    const Report printDeleted = [&](const AppContext&, int, const std::vector<int>&) {
        for (int row : deleted)
            std::cout << GroupText(g) << ": " << Say(rowtxt::ChannelWord) << " " << row << " "
                      << Say(rowtxt::Deleted) << "\n";
    };
    return RunOnFile(args, g, [&](AppContext& ctx) -> RowOutcome {
        // Every requested number must be in use before anything is deleted. The first unknown one
        // refuses the whole command, its message filled with the one-based group and the number.
        const std::vector<int> used = UsedRows(ctx.Doc, g);
        for (int row : rows) {
            if (std::find(used.begin(), used.end(), row) == used.end())
                return {false, csvtext::FillText(Text(ctx, rowtext::NoSuchChannel),
                                                 {std::to_string(g + 1), std::to_string(row)})};
        }
        const RowDeleteResult result = DeleteChannelRows(ChannelEditContextOf(ctx), g, rows);
        // If DeleteChannelRows kept any row (9, 19 or the last of the group), the whole command is
        // refused. The message lists them, as in "...; kept 9, 19", and nothing is saved.
        if (!result.kept.empty()) {
            std::string kept;
            for (int row : result.kept) kept += (kept.empty() ? "" : ", ") + std::to_string(row);
            return {false, Say(rowtxt::KeptNotDeleted) + " " + kept};
        }
        deleted = result.deleted;
        // The document counts as changed only when at least one channel was deleted.
        return {!deleted.empty(), {}};
    }, printDeleted);
}

}  // namespace

// Registers each command name with its one-line summary, usage text and runner.
ZB_CLI_COMMAND("move-channel", "give a channel another number within its group", kMoveUsage, RunMove);
ZB_CLI_COMMAND("insert-channel", "make a row empty by moving the channels below it down", kInsertUsage,
               RunInsert);
ZB_CLI_COMMAND("delete-channels", "delete channels of a group", kDeleteUsage, RunDelete);
ZB_CLI_COMMAND("sort-group", "number a group's channels by receive frequency", kSortUsage, RunSort);

}  // namespace zb::cli
