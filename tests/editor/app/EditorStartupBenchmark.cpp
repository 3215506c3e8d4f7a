// Start of the editor program to its main window shown and its event loop
// running, offscreen, then an orderly stop; beside it, in the same run, the
// least Qt Widgets program with a main window (goal: the editor at most
// twice that, and under 0.5 s). Each reports its resident memory once shown.
#include "tests/editor/app/EditorProcess.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

void startToShown(benchmark::State& state, bool minimal)
{
    double resident = 0.0;
    for (auto _ : state) {
        QTemporaryDir root;
        const auto program =
            minimal ? std::make_unique<EditorProcess>(root.path(), QStringLiteral(BW_MINIMAL_WINDOW_PROGRAM),
                                                      QStringList{EditorProcess::serverPathIn(root.path())})
                    : std::make_unique<EditorProcess>(root.path());
        program->start();
        if (!program->waitUntilShown(30000))
            state.SkipWithError("the program did not come up");
        state.PauseTiming();
        resident += program->residentKilobytes() / 1024.0;
        program->terminate(10000);
        state.ResumeTiming();
    }
    state.counters["resident_mb"] = resident / double(state.iterations());
}

void EditorStartToWindowShown(benchmark::State& state)
{
    startToShown(state, false);
}
BENCHMARK(EditorStartToWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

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
