// test-channels: enters the radio's test mode, compares its test channels with the test
// frequencies of a data file, prints both side by side and leaves test mode again. A
// technician checks a radio this way before aligning it.
#ifdef ZB_CLI_WITH_QT

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/files_wiring.h"
#include "app/testmode_wiring.h"
#include "cli_session.h"
#include "command.h"
#include "files/data_files.h"
#include "link_runner.h"
#include "testmode/testmode_engine.h"
#include "testmode/testmode_tables.h"

namespace zb::cli {
namespace {

const std::string kUsage =
    "Usage: zb347rx-cli test-channels FILE.dat [options]\n"
    "Puts the radio into its test mode, prints its test channels beside the test frequencies of\n"
    "FILE.dat entry by entry (as the check compares them: channel number and frequencies in\n"
    "list order; \"<>\" marks an entry that differs) and leaves test mode again (signalling 1).\n"
    "Exit status 0 when they match, 1 with the program's message when they do not or the radio\n"
    "does not answer.\n" +
    std::string(kLinkOptionsUsage) + kCommonUsage;

// Once the channels matched the test window would open; here the radio leaves test mode.
class LeaveAfterCheck : public TestModeViews {
public:
    explicit LeaveAfterCheck(AppContext& ctx) : ctx_(ctx) {}
    void OpenTestWindow() override { QueueTestFunction(TestModeContextOf(ctx_), kFnLeave, 1); }

private:
    AppContext& ctx_;
};

// Entry by entry, as the check compares them: a row is marked "<>" when the check found it
// different, so the table and the verdict never disagree.
void PrintChannels(const AppContext& ctx) {
    const auto& channels = ctx.testMode.channels;
    const auto& list = ctx.Doc.Data.OptionSettings.TestFreqList;
    const size_t fileCount = static_cast<size_t>(DocumentTestFreqCount(ctx.Doc));
    std::printf("%-3s %-4s %-11s %-11s %-4s %-11s %s\n", "#", "CH", "RADIO RX", "RADIO TX", "CH", "FILE RX",
                "FILE TX");
    for (size_t i = 0; i < std::max(channels.size(), fileCount); ++i) {
        std::string radioCh = "-", radioRx = "-", radioTx = "-", fileCh = "-", fileRx = "-", fileTx = "-";
        if (i < channels.size()) {
            radioCh = std::to_string(channels[i].number);
            radioRx = TestFreqText(channels[i].rx);
            radioTx = TestFreqText(channels[i].tx);
        }
        if (i < fileCount) {
            fileCh = std::to_string(list[i].ChNo);
            fileRx = TestFreqText(list[i].RxFreq.Raw());
            fileTx = TestFreqText(list[i].TxFreq.Raw());
        }
        std::printf("%-3zu %-4s %-11s %-11s %-4s %-11s %s%s\n", i + 1, radioCh.c_str(), radioRx.c_str(),
                    radioTx.c_str(), fileCh.c_str(), fileRx.c_str(), fileTx.c_str(),
                    TestChannelEntryMatches(ctx.testMode, ctx.Doc, i) ? "" : "   <>");
    }
    std::fflush(stdout);
}

int RunTestChannels(const std::vector<std::string>& words) {
    Args args(words, LinkValueOptions(), LinkFlagOptions());
    if (!CheckArgs(args, 1, kUsage.c_str())) return 2;
    auto s = StartSession(args);
    if (!s) return 2;
    LinkRunner link(*s, args);
    if (!link.ok()) return 2;
    AppContext& ctx = s->ctx;
    if (!GuardedLoad(DocumentFilesOf(ctx), VersionCheckOf(ctx), args.positional()[0])) return 1;
    LeaveAfterCheck views(ctx);
    ctx.testModeViews = &views;
    const bool left = link.Run([](AppContext& c) { EnterTestMode(TestModeContextOf(c)); });
    ctx.testModeViews = &ctx.defaultTestModeViews;
    if (!ctx.testMode.channelsChecked) return 1;  // the radio did not get that far
    PrintChannels(ctx);
    if (!left) PrintError(Say(txt::NotLeft));
    return ctx.testMode.channelsMatch && left ? 0 : 1;
}

}  // namespace

ZB_CLI_COMMAND("test-channels", "check the radio's test channels against a data file", kUsage,
               RunTestChannels);

}  // namespace zb::cli

#endif  // ZB_CLI_WITH_QT
