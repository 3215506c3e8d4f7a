// The output window over a long session: what each run writes to it (the
// mark that greys the earlier runs, the start notice, a printed line, the end
// notice), run after run. Time and memory per run should stay the same
// however many runs came before. Run by hand, in Release:
//
//   BM_RunAfterEarlierRuns/<earlier runs>/<shown>: one run's time with that
//     many runs in the log, and the resident memory each run adds (kB_per_run);
//   BM_LongSession/5000: 5,000 runs in one window, with the resident memory
//     after runs 1, 100, 1,000, 2,000 and 5,000 and the time per run over the
//     first and the last thousand.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

#include "editor/log/BrindlewickLogger.h"
#include "editor/log/OutputWindow.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/TestApplication.h"

namespace {

QApplication& application()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return testApplication();
}

// One run as the main window and the plug-in write it.
void writeRun(int number)
{
    BrindlewickLogger* log = BrindlewickLogger::instance();
    emit log->markAllLogOutdated();
    emit log->newSystemMessage(
        QStringLiteral("Starting action [ok] (/home/user/actions/ok-%1.bwf)...").arg(number % 10));
    emit log->newLogMessage(QStringLiteral("Layer count: %1").arg(number % 7), true);
    emit log->newSystemMessage(QStringLiteral("Action [ok] finished.<br>"));
    // What a shown window lays out and paints between runs.
    QCoreApplication::processEvents();
}

std::unique_ptr<OutputWindow> openWindow(bool shown)
{
    auto window = std::make_unique<OutputWindow>();
    if (shown) {
        window->resize(480, 320);
        window->show();
    }
    QCoreApplication::processEvents();
    return window;
}

void BM_RunAfterEarlierRuns(benchmark::State& state)
{
    application();
    const int earlier = static_cast<int>(state.range(0));
    const std::unique_ptr<OutputWindow> window = openWindow(state.range(1) != 0);
    for (int run = 0; run < earlier; ++run)
        writeRun(run);
    const double before = residentKilobytes();
    int run = earlier;
    for (auto _ : state)
        writeRun(run++);
    state.counters["kB_per_run"] = (residentKilobytes() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RunAfterEarlierRuns)
    ->ArgNames({"earlier", "shown"})
    ->ArgsProduct({{0, 1000, 5000}, {0, 1}})
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

void BM_LongSession(benchmark::State& state)
{
    application();
    const int runs = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const std::unique_ptr<OutputWindow> window = openWindow(true);
        QElapsedTimer clock;
        clock.start();
        qint64 firstThousandNs = 0;
        qint64 lastThousandStartNs = 0;
        for (int run = 1; run <= runs; ++run) {
            writeRun(run);
            if (run == 1 || run == 100 || run == 1000 || run == 2000 || run == runs)
                state.counters["rss_MB_at_" + std::to_string(run)] = residentKilobytes() / 1024.0;
            if (run == 1000)
                firstThousandNs = clock.nsecsElapsed();
            if (run == runs - 1000)
                lastThousandStartNs = clock.nsecsElapsed();
        }
        const qint64 lastThousandNs = clock.nsecsElapsed() - lastThousandStartNs;
        state.counters["ms_per_run_first_1000"] = static_cast<double>(firstThousandNs) / 1e9;
        state.counters["ms_per_run_last_1000"] = static_cast<double>(lastThousandNs) / 1e9;
    }
}
BENCHMARK(BM_LongSession)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
