// Plays a 1,000-node action from the driven editor in pshost and reports the
// time from the play command to the finished notice, and the cost per node.
// Run by hand in a Release build: build-release/tests/e2e/e2e_play_benchmark.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/E2eProcesses.h"

namespace {

constexpr int kNodes = 1000;

void PlayThousandNodeAction(benchmark::State& state)
{
    E2eUser user;
    PsHostProcess pshost(user, {"--serve", "--log", user.path("events.log")});
    for (int i = 0; i < 100 && !QFile::exists(user.path("home/.config/Brindlewick Software/Brindlewick/LinkKeys"));
         ++i)
        QThread::msleep(20);
    DrivenEditor editor(user);
    if (editor.waitFor("ready").isEmpty() || !editor.waitUntilLinked()) {
        state.SkipWithError("the editor did not link to pshost");
        return;
    }
    const QString action = writeBranchChainAction(user.path("chain.bwf"), "Chain", kNodes - 1);
    editor.send("import " + action);
    editor.waitFor("imported ");
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        editor.send("play " + action);
        if (editor.waitFor("finished ", 60000).isEmpty()) {
            state.SkipWithError("no finished notice");
            return;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        state.counters["per_node_us"] = seconds * 1e6 / kNodes;
        editor.waitFor("form-closed", 10000);
    }
    editor.quit();
}

BENCHMARK(PlayThousandNodeAction)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
