// Undo as the user sees it: the main window commits the open editors, restores the document
// and reopens the channel table and the option features on it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "app/context.h"
#include "app/edit_history.h"
#include "app/files_wiring.h"
#include "app/ui/frm_main.h"
#include "channels/channel_edit.h"
#include "channels/freq_rules.h"
#include "files/templates.h"

namespace {

void BM_UndoWithOpenWindows(benchmark::State& state) {
    zb::AppContext ctx;
    ctx.folders.programFolder = "/nonexistent/V200";  // defaults only, no settings written
    ctx.settings.readOnly = true;
    ctx.versions.Firm = {{"V200", "V200"}};
    zb::StartupInit(zb::DocumentDefaultsOf(ctx));
    zb::ui::frmMain main(ctx);
    main.Form_Load();
    main.show();
    if (!QTest::qWaitForWindowExposed(&main)) {
        state.SkipWithError("window not shown");
        return;
    }
    ctx.Doc.Data.CurrentGroup = 0;
    for (int ch = 1; ch <= zb::kChannelsPerGroup; ++ch)
        zb::AddChannel(ctx.Doc, ctx.identity, ch, 0, zb::FormatFreqHz(28'100'000 + ch * 5'000));
    main.NoteEdits();
    if (state.range(0) != 0) main.ShowChild(zb::kOptFeaturesKey);
    main.ShowChild(zb::kChannelTableKey);
    QApplication::processEvents();
    for (auto _ : state) {
        main.UndoOrRedo(false);
        state.PauseTiming();
        main.UndoOrRedo(true);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["steps"] = static_cast<double>(main.History().UndoCount());
}
// 0: the channel table open, 1: the option features as well.
BENCHMARK(BM_UndoWithOpenWindows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
