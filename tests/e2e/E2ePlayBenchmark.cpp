// A run's cost per node on the real road: the driven editor plays chains of
// 1,000, 10,000 and 100,000 Branch nodes in pshost, and the time from the
// script-started notice to the finished notice is divided by the node count.
// Beside it, in the same run, its two baselines:
//
// - LinkRoundTrip: one exchange of the plug-in's side of the link with the
//   same editor process (a ping on its command server), the floor of a
//   node-started notice;
// - EngineAlone: the plug-in's engine running the same file in this process
//   with no notices sent.
//
// PlayBranchChain reports `per_node_us` and `x_goal`, the per-node cost over
// one round trip plus the engine's own cost per node. The round trip is the
// mean of pings made right before and right after each play, so that both
// sides of the ratio meet the same load of the machine. The driver counts the
// node notices instead of printing each (its printing and this program's
// reading are not the editor's work); the count is checked against the chain.
// Run by hand in a Release or RelWithDebInfo build:
//   build-rel/tests/e2e/e2e_play_benchmark
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

#include "link/curve/LinkKeys.h"
#include "link/curve/LinkPorts.h"
#include "link/curve/LinkSession.h"
#include "plugin/engine/RunScriptSceneContext.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "tests/e2e/E2eActions.h"
#include "tests/e2e/E2eProcesses.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int32_t kPingCode = 3;

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// pshost serving the plug-in and the driven editor linked to it, for the
// whole run of the benchmarks; the chain actions are written and imported
// once per size.
class Road
{
public:
    Road()
        : m_pshost(m_user, {"--serve"})
    {
        for (int i = 0; i < 100 && !QFile::exists(keyFolder() + "/LinkKeys"); ++i)
            QThread::msleep(20);
        QProcessEnvironment counting;
        counting.insert(QStringLiteral("BRINDLEWICK_DRIVER_COUNT_NODES"), QStringLiteral("1"));
        m_editor = std::make_unique<DrivenEditor>(m_user, counting);
        m_linked = !m_editor->waitFor("ready").isEmpty() && m_editor->waitUntilLinked();
        std::string whyNot;
        std::optional<LinkKeys> keys = LinkKeys::loadOrCreate(keyFolder().toStdString(), whyNot);
        m_peer =
            std::make_unique<LinkSession>(LinkSide::Plugin, std::move(keys), whyNot, m_user.portOffset());
    }
    ~Road()
    {
        if (m_editor)
            m_editor->quit();
        m_editor.reset();
        m_peer.reset();
    }

    bool linked() const { return m_linked; }
    DrivenEditor& editor() { return *m_editor; }

    QString chain(int nodes)
    {
        QString& path = m_chains[nodes];
        if (path.isEmpty()) {
            path = writeBranchChainAction(m_user.path(QStringLiteral("chain%1.bwf").arg(nodes)),
                                          QStringLiteral("Chain %1").arg(nodes), nodes - 1);
            m_editor->send("import " + path);
            m_editor->waitFor("imported ");
        }
        return path;
    }

    // One ping of the editor's command server as the plug-in's side of the
    // link sends it; false when no reply came.
    bool ping(zmq::socket_t& socket)
    {
        const std::int32_t code = qToLittleEndian(kPingCode);
        if (!socket.send(zmq::buffer(&code, sizeof code), zmq::send_flags::none))
            return false;
        zmq::message_t reply;
        return socket.recv(reply) && reply.size() == 4;
    }

    zmq::socket_t pingSocket()
    {
        zmq::socket_t socket = m_peer->makeClientSocket(zmq::socket_type::req);
        socket.set(zmq::sockopt::rcvtimeo, 5000);
        socket.set(zmq::sockopt::linger, 0);
        socket.connect(m_peer->endpoint(kCommandServerPort));
        return socket;
    }

    // The mean of a thousand round trips in seconds, measured now; 0 when
    // one went unanswered. A mean, as the run's cost per node is: on a busy
    // machine both meet the same occasional long wait for a core.
    double roundTrip()
    {
        constexpr int kPings = 1000;
        zmq::socket_t socket = pingSocket();
        const Clock::time_point begin = Clock::now();
        for (int i = 0; i < kPings; ++i)
            if (!ping(socket))
                return 0;
        return std::chrono::duration<double>(Clock::now() - begin).count() / kPings;
    }

    // The engine's own seconds per node on the chain of that size, measured
    // once.
    double enginePerNode(int nodes)
    {
        double& seconds = m_engine[nodes];
        if (seconds == 0) {
            plugin::RunScriptSceneContext context;
            if (!context.loadScript(plugin::toUtf16(chain(nodes).toStdString())))
                return 0;
            std::vector<double> times;
            for (int i = 0; i < 5; ++i) {
                const Clock::time_point begin = Clock::now();
                context.runWithParameters({});
                times.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
            }
            seconds = median(times) / nodes;
        }
        return seconds;
    }

private:
    QString keyFolder() const { return m_user.path("home/.config/Brindlewick Software/Brindlewick"); }

    E2eUser m_user;
    PsHostProcess m_pshost;
    std::unique_ptr<DrivenEditor> m_editor;
    std::unique_ptr<LinkSession> m_peer;
    bool m_linked = false;
    std::map<int, QString> m_chains;
    std::map<int, double> m_engine;
};

Road* s_road = nullptr;

void LinkRoundTrip(benchmark::State& state)
{
    if (!s_road->linked()) {
        state.SkipWithError("the editor did not link to pshost");
        return;
    }
    zmq::socket_t socket = s_road->pingSocket();
    for (auto _ : state)
        if (!s_road->ping(socket)) {
            state.SkipWithError("no reply to the ping");
            return;
        }
}

void EngineAlone(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    plugin::RunScriptSceneContext context;
    if (!context.loadScript(plugin::toUtf16(s_road->chain(nodes).toStdString()))) {
        state.SkipWithError("the chain does not load in the plug-in's engine");
        return;
    }
    for (auto _ : state)
        context.runWithParameters({});
    state.counters["per_node_us"] = benchmark::Counter(
        double(state.iterations()) * nodes * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void PlayBranchChain(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    if (!s_road->linked()) {
        state.SkipWithError("the editor did not link to pshost");
        return;
    }
    DrivenEditor& editor = s_road->editor();
    const QString path = s_road->chain(nodes);
    const double engine = s_road->enginePerNode(nodes);
    // The chain is the Start node and nodes - 1 Branch nodes; every Branch
    // node but the first is announced.
    const QString finishedLine = QStringLiteral(" nodes %1").arg(nodes - 2);
    std::vector<double> roundTrips;
    double runs = 0;
    double wholes = 0;
    for (auto _ : state) {
        roundTrips.push_back(s_road->roundTrip());
        QElapsedTimer whole;
        whole.start();
        editor.send("play " + path);
        if (editor.waitFor("started ", 60000).isEmpty()) {
            state.SkipWithError(("no started notice; " + editor.state().toStdString()).c_str());
            return;
        }
        QElapsedTimer run;
        run.start();
        const QString finished = editor.waitFor("finished ", 600000);
        if (finished.isEmpty()) {
            state.SkipWithError(("no finished notice; " + editor.state().toStdString()).c_str());
            return;
        }
        const double seconds = run.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        runs += seconds;
        wholes += whole.nsecsElapsed() / 1e9;
        if (!finished.endsWith(finishedLine)) {
            state.SkipWithError(("not every node was announced: " + finished.toStdString()).c_str());
            return;
        }
        editor.waitFor("form-closed", 10000);
        roundTrips.push_back(s_road->roundTrip());
    }
    const double roundTrip =
        std::accumulate(roundTrips.begin(), roundTrips.end(), 0.0) / double(roundTrips.size());
    const double perNode = runs / double(state.iterations()) / nodes;
    state.counters["per_node_us"] = perNode * 1e6;
    state.counters["whole_per_node_us"] = wholes / double(state.iterations()) / nodes * 1e6;
    state.counters["round_trip_us"] = roundTrip * 1e6;
    state.counters["engine_us"] = engine * 1e6;
    if (roundTrip > 0)
        state.counters["x_goal"] = perNode / (roundTrip + engine);
}

BENCHMARK(LinkRoundTrip)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineAlone)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlayBranchChain)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    {
        Road road;
        s_road = &road;
        benchmark::RunSpecifiedBenchmarks();
        s_road = nullptr;
    }
    benchmark::Shutdown();
    return 0;
}
