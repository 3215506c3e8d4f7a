// Start of the editor program to its main window shown and its event loop
// running, offscreen, then an orderly stop; beside it, in the same run, the
// least Qt Widgets program with a main window (goal: the editor at most
// twice that, and under 0.5 s). Each reports its resident memory once shown.
// Each start is a new user's first (its folders made afresh, so the editor
// also makes its link keys and configuration files); the restart case starts
// the editor again and again for one user, as a user's everyday start.
#include "tests/editor/app/EditorProcess.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

void startToShown(benchmark::State& state, bool minimal, bool sameUser = false)
{
    double resident = 0.0;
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
        QTemporaryDir newRoot;
        const QTemporaryDir& root = sameUser ? userRoot : newRoot;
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
