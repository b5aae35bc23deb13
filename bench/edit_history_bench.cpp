// Undo and redo of a full document (20 groups of 40 channels): taking a step after an edit,
// undoing one, and the memory a full history holds.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/context.h"
#include "app/edit_history.h"
#include "channels/channel_edit.h"
#include "channels/freq_rules.h"

namespace {

std::unique_ptr<zb::AppContext> FullDocument() {
    auto ctx = std::make_unique<zb::AppContext>();
    for (int g = 0; g < zb::kGroupCount; ++g) {
        ctx->Doc.Data.Groups[g].Valid = 1;
        ctx->Doc.Data.Groups[g].Name.Set("BAND" + std::to_string(g + 1));
        for (int ch = 1; ch <= zb::kChannelsPerGroup; ++ch)
            zb::AddChannel(ctx->Doc, ctx->identity, ch, g, zb::FormatFreqHz(28'100'000 + ch * 5'000));
    }
    return ctx;
}

// One channel cell changed, then the step taken (compare, bytes that differ, its name).
void BM_RecordCellEdit(benchmark::State& state) {
    auto ctx = FullDocument();
    zb::EditHistory history;
    history.Reset(ctx->Doc);
    int i = 0;
    for (auto _ : state) {
        ++i;
        ctx->Doc.Channels[i % 40][i % 20].DecTone = static_cast<int16_t>(i % 100);
        benchmark::DoNotOptimize(history.Record(ctx->Doc));
    }
}
BENCHMARK(BM_RecordCellEdit)->Unit(benchmark::kMicrosecond);

// Every channel of the document changed at once (Initial Setting, a CSV import of everything).
void BM_RecordWholeDocument(benchmark::State& state) {
    auto ctx = FullDocument();
    zb::EditHistory history;
    history.Reset(ctx->Doc);
    int16_t tone = 0;
    for (auto _ : state) {
        ++tone;
        for (auto& row : ctx->Doc.Channels)
            for (auto& channel : row) channel.DecTone = tone;
        benchmark::DoNotOptimize(history.Record(ctx->Doc));
    }
}
BENCHMARK(BM_RecordWholeDocument)->Unit(benchmark::kMicrosecond);

// An edit seen again (the check after every user action that changed nothing).
void BM_CheckUnchanged(benchmark::State& state) {
    auto ctx = FullDocument();
    zb::EditHistory history;
    history.Reset(ctx->Doc);
    for (auto _ : state) benchmark::DoNotOptimize(history.Record(ctx->Doc));
}
BENCHMARK(BM_CheckUnchanged)->Unit(benchmark::kMicrosecond);

// Undo of one cell edit, the document restored (redo, outside the timing, goes forward again).
void BM_UndoStep(benchmark::State& state) {
    auto ctx = FullDocument();
    zb::EditHistory history;
    history.Reset(ctx->Doc);
    for (int i = 0; i < 1000; ++i) {
        ctx->Doc.Channels[i % 40][i % 20].DecTone = static_cast<int16_t>(i % 100 + 1);
        history.Record(ctx->Doc);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(history.Undo(ctx->Doc));
        state.PauseTiming();
        history.Redo(ctx->Doc);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoStep)->Unit(benchmark::kMicrosecond);

// A full history (1000 steps): 0 of cell edits, 1 of a tone changed in every channel, 2 of
// every byte of the channel table changed each time (the most a step can cost).
void BM_FullHistoryMemory(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto ctx = FullDocument();
        zb::EditHistory history;
        history.Reset(ctx->Doc);
        for (int i = 0; i < static_cast<int>(zb::EditHistory::kDefaultLimit); ++i) {
            if (kind == 2) {
                std::memset(static_cast<void*>(&ctx->Doc.Channels), 'A' + i % 2, sizeof(ctx->Doc.Channels));
            } else if (kind == 1) {
                for (auto& row : ctx->Doc.Channels)
                    for (auto& channel : row) channel.DecTone = static_cast<int16_t>(i % 200 + 1);
            } else {
                ctx->Doc.Channels[i % 40][i % 20].DecTone = static_cast<int16_t>(i % 100 + 1);
            }
            history.Record(ctx->Doc);
        }
        state.counters["steps"] = static_cast<double>(history.UndoCount());
        state.counters["KiB"] = static_cast<double>(history.MemoryBytes()) / 1024.0;
        state.counters["doc_bytes"] = static_cast<double>(sizeof(zb::Codeplug));
    }
}
BENCHMARK(BM_FullHistoryMemory)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
