// Showing a full group of 40 channels in the channel table window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <string>
#include <vector>

#include "app/channels_wiring.h"
#include "app/context.h"
#include "channels/channel_edit.h"
#include "channels/channel_rows.h"
#include "channels/freq_rules.h"
#include "channels/ui/channel_table_window.h"

namespace {

void BM_SetGridDataFullGroup(benchmark::State& state) {
    zb::AppContext ctx;
    ctx.Doc.Data.Groups[0].Valid = 1;
    ctx.Doc.Data.RogerBeepTones[0].RecycleTimes = 1;
    ctx.Doc.Data.RogerBeepTones[0].Tone[0] = {100, 10};
    for (int ch = 1; ch <= 40; ++ch) {
        // Frequencies rise with the channel number, from 28,105,000 Hz for channel 1 up to
        // 28,300,000 Hz for channel 40.
        zb::AddChannel(ctx.Doc, ctx.identity, ch, 0, zb::FormatFreqHz(28'100'000 + ch * 5'000));
        ctx.Doc.Channels[ch - 1][0].DecTone = static_cast<int16_t>(ch * 6);
    }
    zb::frmCommChInfo window(zb::ChannelWindowContextOf(ctx));
    // The window's context reads this pointer at each use, so pointing it at the window makes
    // channel view calls made through the context reach this window.
    ctx.channelViews = &window;
    window.show();
    // If the platform never exposes the window, the run is skipped rather than timing a table that
    // is not shown.
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not shown");
        return;
    }
    for (auto _ : state) {
        window.SetGridData();
        benchmark::ClobberMemory();
    }
    // Pending events from the repeated redraws are handled while the window still exists.
    QApplication::processEvents();
    // The window is a local declared after ctx, so it is destroyed first. The pointer is set back
    // to the defaults so that ctx is not left pointing at it.
    ctx.channelViews = &ctx.defaultChannelViews;
}
BENCHMARK(BM_SetGridDataFullGroup)->Unit(benchmark::kMicrosecond);

// The user's whole action in the window: 40 rows from the clipboard pasted over a full group
// (rules, redraw of the rows, selection), and Sort by RX Frequency of a full group.
void RowCommandInTable(benchmark::State& state, zb::RowCommand command) {
    zb::AppContext ctx;
    for (int g = 0; g < 2; ++g) {
        ctx.Doc.Data.Groups[g].Valid = 1;
        for (int ch = 1; ch <= 40; ++ch)
            zb::AddChannel(ctx.Doc, ctx.identity, ch, g, zb::FormatFreqHz(29'500'000 - ch * 5'000 - g * 300'000));
    }
    ctx.Doc.Data.RogerBeepTones[0].RecycleTimes = 1;
    ctx.Doc.Data.RogerBeepTones[0].Tone[0] = {100, 10};
    std::vector<int> rows;
    for (int ch = 1; ch <= 40; ++ch) rows.push_back(ch);
    // The 40 rows are copied to the clipboard once, and the Paste command takes them from there on
    // every iteration.
    QApplication::clipboard()->setText(QString::fromStdString(zb::CopyChannelRows(ctx.Doc, ctx.identity, *ctx.prompter, 1, rows)));
    // This snapshot of both full groups is restored outside the timing on each iteration, so every
    // paste or sort starts from the same descending order.
    const zb::Codeplug start = ctx.Doc;
    zb::frmCommChInfo window(zb::ChannelWindowContextOf(ctx));
    ctx.channelViews = &window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("window not shown");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        ctx.Doc = start;
        state.ResumeTiming();
        window.RunRowCommand(command);  // on the current row 1
        benchmark::ClobberMemory();
    }
    QApplication::processEvents();
    ctx.channelViews = &ctx.defaultChannelViews;
}
// Both benchmarks share the setup above and differ only in the command they run.
void BM_PasteFortyRowsInTable(benchmark::State& state) { RowCommandInTable(state, zb::RowCommand::Paste); }
void BM_SortFullGroupInTable(benchmark::State& state) { RowCommandInTable(state, zb::RowCommand::SortByRx); }
BENCHMARK(BM_PasteFortyRowsInTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortFullGroupInTable)->Unit(benchmark::kMicrosecond);

}  // namespace
