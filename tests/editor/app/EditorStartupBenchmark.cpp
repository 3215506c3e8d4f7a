// Start of the editor program to its main window shown and its event loop
// running, offscreen, then an orderly stop; beside it, in the same run, the
// least Qt Widgets program with a main window (goal: the editor at most
// twice that, and under 0.5 s). Each reports its resident memory once shown,
// and the median of its starts beside the mean.
// Each start is a new user's first (its folders made afresh, so the editor
// also makes its link keys and configuration files); the restart case starts
// the editor again and again for one user, as a user's everyday start. Only
// the start is timed: the folders are made before it and removed after the
// stop, for both programs alike.
#include "tests/editor/app/EditorProcess.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void startToShown(benchmark::State& state, bool minimal, bool sameUser = false)
{
    double resident = 0.0;
    std::vector<double> startsMs;
    QTemporaryDir userRoot;
    if (sameUser) {
        // The user's first start, not measured.
        EditorProcess first(userRoot.path());
        first.start();
        if (!first.waitUntilShown(30000))
            state.SkipWithError("the program did not come up");
        first.terminate(10000);
    }
    for (auto _ : state) {
        // The user's folders and the process's set-up are made, and removed
        // again, outside the measured start, the same for both programs.
        state.PauseTiming();
        auto newRoot = std::make_unique<QTemporaryDir>();
        const QString root = sameUser ? userRoot.path() : newRoot->path();
        const auto program =
            minimal ? std::make_unique<EditorProcess>(root, QStringLiteral(BW_MINIMAL_WINDOW_PROGRAM),
                                                      QStringList{EditorProcess::serverPathIn(root)})
                    : std::make_unique<EditorProcess>(root);
        QElapsedTimer start;
        state.ResumeTiming();
        start.start();
        program->start();
        if (!program->waitUntilShown(30000))
            state.SkipWithError("the program did not come up");
        const double elapsedMs = start.nsecsElapsed() / 1e6;
        state.PauseTiming();
        startsMs.push_back(elapsedMs);
        resident += program->residentKilobytes() / 1024.0;
        program->terminate(10000);
        newRoot.reset();
        state.ResumeTiming();
    }
    state.counters["resident_mb"] = resident / double(state.iterations());
    // The mean that the time column shows moves by several milliseconds with
    // one slow start; the median of the starts beside it does not.
    state.counters["median_ms"] = median(startsMs);
}

void EditorStartToWindowShown(benchmark::State& state)
{
    startToShown(state, false);
}
BENCHMARK(EditorStartToWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

void EditorRestartToWindowShown(benchmark::State& state)
{
    startToShown(state, false, true);
}
BENCHMARK(EditorRestartToWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

void MinimalWindowStartToShown(benchmark::State& state)
{
    startToShown(state, true);
}
BENCHMARK(MinimalWindowStartToShown)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
