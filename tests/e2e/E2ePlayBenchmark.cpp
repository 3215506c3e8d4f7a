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
//
// PlayOpacityChain plays, on a pshost whose document has 2, 200 or 2,000
// layers, a chain of 10,000 Set Layer Opacity nodes (the current layer) and,
// on the same road right before it, a chain of 10,000 Branch nodes: a
// command's cost on the whole road should not grow with the document.
// `per_node_us` is the command chain's, `branch_per_node_us` the Branch
// chain's, `x_branch` the one over the other and `over_branch_us` their
// difference; `pshost_cpu_us` and `editor_cpu_us` are the processor time
// each program spent per command (`..._branch_cpu_us` per Branch node),
// which a loaded machine moves less than the time of the run.
//
// StopAsAPlayStarts stops pshost 10 to 300 ms after a Play, 20 times, each
// on a road of its own, and reports how long after the stop the editor's
// process and pshost's were gone.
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
#include <iterator>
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
#include "tests/support/ProcessMemory.h"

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
    // With a fixture, pshost starts from its documents.
    explicit Road(const QString& fixture = QString())
        : m_pshost(m_user, fixtureArguments(m_user, fixture))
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
    PsHostProcess& pshost() { return m_pshost; }
    // The processor seconds pshost and the editor have used so far.
    double pshostSeconds() { return processorSeconds(std::to_string(m_pshost.process().processId())); }
    double editorSeconds() { return processorSeconds(std::to_string(m_editor->processId())); }
    DrivenEditor& editor() { return *m_editor; }
    const E2eUser& user() const { return m_user; }

    // Start -> count Set Layer Opacity nodes of the current layer.
    QString opacityChain(int count)
    {
        QString& path = m_opacityChains[count];
        if (path.isEmpty()) {
            const QVector<ChainNode> nodes(count, ChainNode{"SetLayerOpacityByIndex", {{"opacity", 40.0}}});
            path = writeCommandChainAction(m_user.path(QStringLiteral("opacity%1.bwf").arg(count)),
                                           QStringLiteral("Opacity %1").arg(count), nodes);
            m_editor->send("import " + path);
            m_editor->waitFor("imported ");
        }
        return path;
    }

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
    // The fixture is written into the user's folder, so that it lives as
    // long as the road. A road with a fixture plays commands: pshost writes
    // their log to a file, as no one reads its standard output here (a full
    // pipe would stop its log, not its plays).
    static QStringList fixtureArguments(const E2eUser& user, const QString& fixture)
    {
        if (fixture.isEmpty())
            return {"--serve"};
        const QString path = user.path(QStringLiteral("fixture.json"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(fixture.toUtf8()) != fixture.toUtf8().size())
            return {"--serve"};
        return {"--serve", "--fixture", path, "--log", user.path(QStringLiteral("pshost.log"))};
    }

    QString keyFolder() const { return m_user.path("home/.config/Brindlewick Software/Brindlewick"); }

    E2eUser m_user;
    PsHostProcess m_pshost;
    std::unique_ptr<DrivenEditor> m_editor;
    std::unique_ptr<LinkSession> m_peer;
    bool m_linked = false;
    std::map<int, QString> m_chains;
    std::map<int, QString> m_opacityChains;
    std::map<int, double> m_engine;
};

Road* s_road = nullptr;

// A document of the given layers: a background and layers - 1 layers above
// it, the top one selected.
QString documentOf(int layers)
{
    QString json = R"({"documents": [{"name": "Doc", "width": 400, "height": 300, "layers": [)"
                   R"({"name": "Background", "background": true})";
    for (int i = 1; i < layers; ++i)
        json += QStringLiteral(R"(, {"name": "Layer %1"})").arg(i);
    return json + QStringLiteral(R"(], "selected": ["Layer %1"]}]})").arg(layers - 1);
}

// One play of the action from the editor; the seconds from the started
// notice to the finished one, or a negative number with the reason in
// whyNot. The finished notice must count `announced` nodes. `whole`, when
// given, gets the seconds from the play command to the finished notice.
double playOnce(Road& road, const QString& path, int announced, std::string& whyNot, double* whole = nullptr)
{
    DrivenEditor& editor = road.editor();
    QElapsedTimer fromCommand;
    fromCommand.start();
    editor.send("play " + path);
    if (editor.waitFor("started ", 60000).isEmpty()) {
        whyNot = "no started notice; " + editor.state().toStdString();
        return -1;
    }
    QElapsedTimer run;
    run.start();
    const QString finished = editor.waitFor("finished ", 600000);
    if (finished.isEmpty()) {
        whyNot = "no finished notice; " + editor.state().toStdString();
        return -1;
    }
    const double seconds = run.nsecsElapsed() / 1e9;
    if (whole)
        *whole = fromCommand.nsecsElapsed() / 1e9;
    if (!finished.endsWith(QStringLiteral(" nodes %1").arg(announced))) {
        whyNot = "not every node was announced: " + finished.toStdString();
        return -1;
    }
    editor.waitFor("form-closed", 10000);
    return seconds;
}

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
    const QString path = s_road->chain(nodes);
    const double engine = s_road->enginePerNode(nodes);
    // The chain is the Start node and nodes - 1 Branch nodes; every Branch
    // node but the first is announced.
    std::vector<double> roundTrips;
    double runs = 0;
    double wholes = 0;
    std::string whyNot;
    for (auto _ : state) {
        roundTrips.push_back(s_road->roundTrip());
        double whole = 0;
        const double seconds = playOnce(*s_road, path, nodes - 2, whyNot, &whole);
        if (seconds < 0) {
            state.SkipWithError(whyNot.c_str());
            return;
        }
        state.SetIterationTime(seconds);
        runs += seconds;
        wholes += whole;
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

void PlayOpacityChain(benchmark::State& state)
{
    constexpr int kCommands = 10000;
    const int layers = int(state.range(0));
    // A road of its own: pshost started on a document of that many layers.
    Road road(documentOf(layers));
    if (!road.linked()) {
        state.SkipWithError("the editor did not link to pshost");
        return;
    }
    const QString commands = road.opacityChain(kCommands);
    const QString branches = road.chain(kCommands + 1);
    double commandSeconds = 0;
    double branchSeconds = 0;
    // The processor time each program spends on the two chains.
    double pshostOnCommands = 0;
    double pshostOnBranches = 0;
    double editorOnCommands = 0;
    double editorOnBranches = 0;
    std::string whyNot;
    for (auto _ : state) {
        // Start and kCommands nodes after it; every node but the first
        // after Start is announced.
        const double pshostBefore = road.pshostSeconds();
        const double editorBefore = road.editorSeconds();
        const double branch = playOnce(road, branches, kCommands - 1, whyNot);
        const double pshostBetween = road.pshostSeconds();
        const double editorBetween = road.editorSeconds();
        const double command = branch < 0 ? -1 : playOnce(road, commands, kCommands - 1, whyNot);
        if (command < 0) {
            state.SkipWithError(whyNot.c_str());
            return;
        }
        pshostOnBranches += pshostBetween - pshostBefore;
        editorOnBranches += editorBetween - editorBefore;
        pshostOnCommands += road.pshostSeconds() - pshostBetween;
        editorOnCommands += road.editorSeconds() - editorBetween;
        state.SetIterationTime(command);
        commandSeconds += command;
        branchSeconds += branch;
    }
    const double perNode = commandSeconds / double(state.iterations()) / kCommands;
    const double branchPerNode = branchSeconds / double(state.iterations()) / kCommands;
    state.counters["per_node_us"] = perNode * 1e6;
    state.counters["branch_per_node_us"] = branchPerNode * 1e6;
    state.counters["over_branch_us"] = (perNode - branchPerNode) * 1e6;
    if (branchPerNode > 0)
        state.counters["x_branch"] = perNode / branchPerNode;
    const double nodes = double(state.iterations()) * kCommands;
    state.counters["pshost_cpu_us"] = pshostOnCommands / nodes * 1e6;
    state.counters["pshost_branch_cpu_us"] = pshostOnBranches / nodes * 1e6;
    state.counters["editor_cpu_us"] = editorOnCommands / nodes * 1e6;
    state.counters["editor_branch_cpu_us"] = editorOnBranches / nodes * 1e6;
}

// pshost stopped (SIGTERM) 10 to 300 ms after a Play, while the run starts
// or has just started, on a road of its own each time: the milliseconds from
// the stop until the editor's process is gone (it closes with the image
// editor) and until pshost's is (its plug-in's shut-down has ended),
// median and slowest, and in how many stops either took over a second.
void StopAsAPlayStarts(benchmark::State& state)
{
    const int delays[] = {10, 40, 80, 150, 300};
    std::vector<double> editorEnds;
    std::vector<double> pshostEnds;
    int overOneSecond = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Road road;
        if (!road.linked()) {
            state.SkipWithError("the editor did not link to pshost");
            return;
        }
        const QString action = writeLoopAction(road.user().path(QStringLiteral("early.bwf")),
                                               QStringLiteral("Early"), 1, 100000000);
        road.editor().send("import " + action);
        road.editor().waitFor("imported ");
        road.editor().send("play " + action);
        QThread::msleep(static_cast<unsigned long>(delays[editorEnds.size() % std::size(delays)]));
        state.ResumeTiming();
        QElapsedTimer stopped;
        stopped.start();
        road.pshost().process().terminate();
        road.editor().waitForExit(60000);
        editorEnds.push_back(double(stopped.elapsed()));
        road.pshost().waitForExit(60000);
        pshostEnds.push_back(double(stopped.elapsed()));
        if (std::max(editorEnds.back(), pshostEnds.back()) > 1000)
            ++overOneSecond;
    }
    state.counters["editor_end_median_ms"] = median(editorEnds);
    state.counters["editor_end_max_ms"] = *std::max_element(editorEnds.begin(), editorEnds.end());
    state.counters["pshost_end_median_ms"] = median(pshostEnds);
    state.counters["pshost_end_max_ms"] = *std::max_element(pshostEnds.begin(), pshostEnds.end());
    state.counters["over_1s"] = overOneSecond;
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
BENCHMARK(PlayOpacityChain)
    ->ArgName("layers")
    ->Arg(2)
    ->Arg(200)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(StopAsAPlayStarts)->Unit(benchmark::kMillisecond)->Iterations(20);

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
