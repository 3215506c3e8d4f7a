// The running pshost's memory while an action plays on a document of 1,000
// layers (plain ones, or with text:1 text layers each with a text of 4,000
// characters) whose fixture bounds
// what its history and snapshots may hold ("historyMemoryMB") and keeps up to
// 1,000 states: `pshost --play` replays rounds of Select All Layers, Set
// Layer Opacity of every layer, New Snapshot, Select Layer By Index, Set
// Layer Opacity of that layer, New Layer and Delete Layer, and its resident
// size is read from /proc every 20 ms while it plays.
//
// `loaded_mb` is the most pshost was resident (VmHWM) while it played the
// document's first command alone (the document loaded, one state); `grown_mb` is the
// most it was resident while the rounds played, beyond that; `grown_25_mb`,
// `grown_50_mb`, `grown_75_mb` and `grown_end_mb` are its resident size,
// beyond that, a quarter, half, three quarters of the way through the play
// and at its last reading. A bounded history keeps `grown_mb` near the bound
// however many rounds play.
// Run by hand in a Release or RelWithDebInfo build:
//   build-rel/tests/e2e/e2e_history_benchmark
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/e2e/E2eActions.h"
#include "tests/e2e/E2eProcesses.h"
#include "tests/support/ProcessMemory.h"

namespace {

// 1,000 layers, the top one selected, under the bound: text layers of
// 4,000 characters each, or plain layers when text is false.
QString writeFixture(const E2eUser& user, int megabytes, bool text)
{
    const std::string words = text ? R"(", "kind": 3, "text": ")" + std::string(4000, 'w') + "\"}" : "\"}";
    std::string json = R"({"historyStates": 1000, "historyMemoryMB": )" + std::to_string(megabytes) +
                       R"(, "documents": [{"name": "Big", "layers": [)";
    for (int i = 0; i < 1000; ++i)
        json += std::string(i ? ", " : "") + R"({"name": "Layer )" + std::to_string(i) + words;
    json += R"(], "selected": ["Layer 999"]}]})";
    const QString path = user.path(QStringLiteral("big.json"));
    QFile out(path);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(json.data(), static_cast<qint64>(json.size()));
    return path;
}

QVector<ChainNode> roundsOf(int rounds)
{
    QVector<ChainNode> chain;
    for (int round = 0; round < rounds; ++round) {
        chain.append(ChainNode{"SelectAllLayers", {}});
        chain.append(ChainNode{"SetLayerOpacityByIndex", {{"opacity", 10.0 + round % 80}}});
        chain.append(ChainNode{"NewSnapshot", {}});
        chain.append(ChainNode{"SelectLayerByIndex", {{"index", 1 + round % 999}}});
        chain.append(ChainNode{"SetLayerOpacityByIndex", {{"opacity", 20.0 + round % 70}}});
        chain.append(ChainNode{"NewLayer", {}});
        chain.append(ChainNode{"DeleteLayerByIndex", {}});
    }
    return chain;
}

// The most pshost was resident (VmHWM), in megabytes, read every
// millisecond until it ended after playing the action; 0 when it did not end
// within a minute.
double peakResidentOfPlay(const E2eUser& user, const QString& fixture, const QString& action)
{
    PsHostProcess pshost(user, {"--fixture", fixture, "--play", action, "--log", user.path("first.log")});
    const std::string status = "/proc/" + std::to_string(pshost.process().processId()) + "/status";
    double peak = 0;
    for (int i = 0; i < 60000; ++i) {
        if (pshost.process().state() == QProcess::NotRunning || pshost.process().waitForFinished(0))
            return peak;
        std::ifstream in(status);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("VmHWM:", 0) == 0)
                peak = std::max(peak, std::stod(line.substr(6)) / 1024.0);
        QThread::usleep(1000);
    }
    return 0;
}

// The resident size of pshost, in megabytes, every 20 ms while it plays the
// action; empty when it did not end within ten minutes.
std::vector<double> residentWhilePlaying(const E2eUser& user, const QString& fixture, const QString& action)
{
    PsHostProcess pshost(user, {"--fixture", fixture, "--play", action, "--log", user.path("play.log")});
    const std::string id = std::to_string(pshost.process().processId());
    std::vector<double> samples;
    for (int i = 0; i < 30000; ++i) {
        if (pshost.process().waitForFinished(20))
            return samples;
        const double kilobytes = residentKilobytes(id);
        if (kilobytes > 0)
            samples.push_back(kilobytes / 1024.0);
    }
    return {};
}

double peakOf(const std::vector<double>& samples)
{
    return samples.empty() ? 0.0 : *std::max_element(samples.begin(), samples.end());
}

void PlayWithinHistoryBound(benchmark::State& state)
{
    const int megabytes = static_cast<int>(state.range(0));
    const int rounds = static_cast<int>(state.range(1));
    const bool text = state.range(2) != 0;
    E2eUser user;
    const QString fixture = writeFixture(user, megabytes, text);
    const QString first = writeCommandChainAction(user.path("first.bwf"), "First",
                                                  {{"SetLayerOpacityByIndex", {{"opacity", 90.0}}}});
    QVector<ChainNode> chain = {{"SetLayerOpacityByIndex", {{"opacity", 90.0}}}};
    chain += roundsOf(rounds);
    const QString action = writeCommandChainAction(user.path("rounds.bwf"), "Rounds", chain);
    double loaded = 0;
    std::vector<double> samples;
    for (auto _ : state) {
        loaded = peakResidentOfPlay(user, fixture, first);
        samples = residentWhilePlaying(user, fixture, action);
        if (samples.empty() || loaded == 0) {
            state.SkipWithError("pshost did not play the action to its end");
            return;
        }
    }
    const auto at = [&](double part) {
        return samples[std::min(samples.size() - 1, static_cast<std::size_t>(part * double(samples.size())))] -
               loaded;
    };
    state.counters["bound_mb"] = megabytes;
    state.counters["loaded_mb"] = loaded;
    state.counters["grown_mb"] = peakOf(samples) - loaded;
    state.counters["grown_25_mb"] = at(0.25);
    state.counters["grown_50_mb"] = at(0.5);
    state.counters["grown_75_mb"] = at(0.75);
    state.counters["grown_end_mb"] = samples.back() - loaded;
}
BENCHMARK(PlayWithinHistoryBound)
    ->ArgNames({"bound_mb", "rounds", "text"})
    ->ArgsProduct({{16, 64}, {100, 400}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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
