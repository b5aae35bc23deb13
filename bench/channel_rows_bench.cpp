// Row commands on a full group of 40 channels: paste of 40 copied rows (plan and apply through
// the channel rules) and sort by receive frequency.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/channels_wiring.h"
#include "app/context.h"
#include "channels/channel_csv.h"
#include "channels/channel_edit.h"
#include "channels/channel_rows.h"
#include "channels/freq_rules.h"

namespace {

// Groups 1 and 2 full, channel n on a frequency that falls as n rises, with tones and flags.
std::unique_ptr<zb::AppContext> TwoFullGroups() {
    auto ctx = std::make_unique<zb::AppContext>();
    for (int g = 0; g < 2; ++g) {
        ctx->Doc.Data.Groups[g].Valid = 1;
        for (int ch = 1; ch <= zb::kChannelsPerGroup; ++ch) {
            // Channel 1 of group 0 gets 29,495,000 Hz and channel 40 gets 29,300,000 Hz. Group 1
            // sits 300,000 Hz lower, from 29,195,000 down to 29,000,000, so no two channels share
            // a frequency.
            zb::AddChannel(ctx->Doc, ctx->identity, ch, g, zb::FormatFreqHz(29'500'000 - ch * 5'000 - g * 300'000));
            // Channels are indexed [row][group], so row ch - 1 holds channel ch.
            zb::ChannelRecord& c = ctx->Doc.Channels[ch - 1][g];
            c.DecTone = static_cast<int16_t>(ch * 6);
            c.EncTone = static_cast<int16_t>(ch * 3);
            c.TsqFlag = static_cast<int16_t>(ch % 2);
            c.RbTone = static_cast<int16_t>(ch % 8);
        }
    }
    ctx->Doc.Data.OptionSettings.ResetSelect = {1, 7, 11, 1};
    return ctx;
}

void BM_PasteFortyRows(benchmark::State& state) {
    auto ctx = TwoFullGroups();
    std::vector<int> rows;
    for (int ch = 1; ch <= zb::kChannelsPerGroup; ++ch) rows.push_back(ch);
    // The copy runs once, outside the timed loop, so only planning and applying the paste are
    // measured.
    const std::string text = zb::CopyChannelRows(ctx->Doc, ctx->identity, *ctx->prompter, 1, rows);
    for (auto _ : state) {
        const zb::CsvImportPlan plan = zb::PlanRowPaste(ctx->Doc, ctx->identity, ctx->settings, text, 0, 1);
        // A plan that accepts any count other than 40 rows marks the run as failed instead of
        // timing a partial paste.
        if (plan.accepted.size() != 40) state.SkipWithError("not 40 rows");
        // The document is not restored between iterations, so from the second one on the paste
        // lands on the result of the previous paste.
        zb::ApplyCsvImport(zb::ChannelEditContextOf(*ctx), plan);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PasteFortyRows)->Unit(benchmark::kMicrosecond);

void BM_SortFullGroup(benchmark::State& state) {
    auto ctx = TwoFullGroups();
    const zb::Codeplug unsorted = ctx->Doc;
    for (auto _ : state) {
        state.PauseTiming();
        // Restoring the copy outside the timing makes every sort start from the same descending
        // group instead of the result of the previous iteration.
        ctx->Doc = unsorted;
        state.ResumeTiming();
        if (!zb::SortChannelsByRx(zb::ChannelEditContextOf(*ctx), 0).changed) state.SkipWithError("nothing sorted");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SortFullGroup)->Unit(benchmark::kMicrosecond);

}  // namespace
