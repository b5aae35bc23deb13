// Rendering a full codeplug (20 groups x 40 channels) to PDF: the full listing and the channel
// card (whose font size is searched for the fewest pages). The document is built each time too.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "../tests/support/full_codeplug.h"
#include "app/context.h"
#include "app/files_wiring.h"
#include "app/print_layout.h"
#include "app/qt/print_render.h"
#include "files/templates.h"

namespace {

// state.range(0): 0 = full listing, 1 = channel card; state.range(1): language 1 or 2.
void BM_FullCodeplugPdf(benchmark::State& state) {
    zb::AppContext ctx;
    zb::ApplyDefaults(zb::DocumentDefaultsOf(ctx));
    zb::test::FillFullCodeplug(ctx.Doc);
    ctx.settings.LanguageIndex = static_cast<int>(state.range(1));
    const auto layout = state.range(0) == 0 ? zb::PrintLayout::Full : zb::PrintLayout::Card;
    std::size_t bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        const auto pdf = zb::PrintPdfBytes(zb::BuildPrintDocument(ctx, layout), zb::PaperSize::A4, &pages);
        if (!pdf) state.SkipWithError("no PDF");
        bytes = pdf ? static_cast<std::size_t>(pdf->size()) : 0;
    }
    state.counters["pdf_kB"] = static_cast<double>(bytes) / 1024;
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FullCodeplugPdf)
    ->Args({0, 1})->Args({0, 2})->Args({1, 1})->Args({1, 2})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
