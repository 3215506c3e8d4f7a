// Start of the editor program to its main window shown and its event loop
// running, offscreen, then an orderly stop.
#include "tests/editor/app/EditorProcess.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

static void EditorStartToWindowShown(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir root;
        EditorProcess editor(root.path());
        editor.start();
        if (!editor.waitUntilShown(30000))
            state.SkipWithError("the editor did not come up");
        state.PauseTiming();
        editor.terminate(10000);
        state.ResumeTiming();
    }
}
BENCHMARK(EditorStartToWindowShown)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
