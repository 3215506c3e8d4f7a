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
//
// The list case starts the same user again with 1,000 or 5,000 actions
// listed in 20 categories, each action a small file of its own, one in a
// hundred of them cut short (the last listed one too); beside the time to
// the shown window it gives the time until the last file's mark reaches the
// log, when the program marks the files it cannot read at start-up. The
// restart cases also start the least program once after each of their
// starts and give their median over its median (x_minimal), so that both
// are measured under the same load.
#include "tests/editor/app/EditorProcess.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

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

constexpr int kCategories = 20;

// A small action: Start, two branches and a connection, with one input.
QByteArray actionFile(int number)
{
    return QStringLiteral(R"({"info": {"name": "Action %1"},
 "parameters": [{"type": 2, "id": "count", "caption": "Count:", "int_def": 3}],
 "algorithm": {"version": 2.52, "nodes": [
  {"id": 1, "name": "StartNode"},
  {"id": 2, "name": "Branch", "parameters": {"condition": {"type": 0, "value": true}}},
  {"id": 3, "name": "Branch", "parameters": {"condition": {"type": 0, "value": false}}}],
 "connections": [
  {"begin_point": {"id": 1, "port": "start"}, "end_points": [{"id": 2, "port": "sequence"}]},
  {"begin_point": {"id": 2, "port": "true_out"}, "end_points": [{"id": 3, "port": "sequence"}]}]}}
)")
        .arg(number)
        .toUtf8();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The user's list of actions and their files; the path of the last one, cut
// short.
QString writeListedActions(const QString& root, int listed)
{
    const QString configFolder = root + QStringLiteral("/home/.config/Brindlewick Software/Brindlewick");
    const QString actionsFolder = root + QStringLiteral("/actions");
    QDir().mkpath(configFolder);
    QDir().mkpath(actionsFolder);
    QJsonArray categories;
    for (int c = 0; c < kCategories; ++c)
        categories.append(QJsonObject{{"id", c + 1}, {"name", QStringLiteral("Category %1").arg(c + 1)}});
    QJsonArray actions;
    QString last;
    for (int a = 0; a < listed; ++a) {
        const QString path = actionsFolder + QStringLiteral("/action-%1.bwf").arg(a);
        const QByteArray bytes = actionFile(a);
        const bool cut = a % 100 == 99;
        writeBytes(path, cut ? bytes.left(bytes.size() / 2) : bytes);
        actions.append(QJsonObject{{"id", kCategories + 1 + a},
                                   {"caption", QStringLiteral("Action %1").arg(a)},
                                   {"file_name", path},
                                   {"category", a * kCategories / listed + 1}});
        last = path;
    }
    const QJsonObject config{{"categories", categories}, {"actions", actions}, {"info", QJsonObject{{"selected", 1}}}};
    writeBytes(configFolder + QStringLiteral("/actions.config"), QJsonDocument(config).toJson());
    return last;
}

// The log's size, where what a start writes begins (the same user's log
// goes on from one start to the next).
qint64 logSize(const QString& logPath)
{
    return QFile(logPath).size();
}

// Waits until the log, past the offset, names the file as one that cannot be
// read.
bool waitForMark(const QString& logPath, qint64 offset, const QString& fileName, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        QFile log(logPath);
        if (log.open(QIODevice::ReadOnly) && log.seek(offset)) {
            const QByteArray text = log.readAll();
            if (text.contains(fileName.toUtf8()) && text.contains("cannot be read"))
                return true;
        }
        QThread::msleep(2);
    }
    return false;
}

// The milliseconds from the least program's start to its shown window, in
// a new user's folders.
double minimalStartMs(benchmark::State& state)
{
    QTemporaryDir root;
    EditorProcess program(root.path(), QStringLiteral(BW_MINIMAL_WINDOW_PROGRAM),
                          QStringList{EditorProcess::serverPathIn(root.path())});
    QElapsedTimer start;
    start.start();
    program.start();
    if (!program.waitUntilShown(30000))
        state.SkipWithError("the least program did not come up");
    const double elapsedMs = start.nsecsElapsed() / 1e6;
    program.terminate(10000);
    return elapsedMs;
}

void startToShown(benchmark::State& state, bool minimal, bool sameUser = false, int listed = 0)
{
    double resident = 0.0;
    std::vector<double> startsMs;
    std::vector<double> markedMs;
    std::vector<double> minimalMs;
    QTemporaryDir userRoot;
    const QString lastListed = listed > 0 ? writeListedActions(userRoot.path(), listed) : QString();
    // Waited for only while the program marks files at start-up.
    bool marks = listed > 0;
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
        const qint64 logStart = logSize(program->logFilePath());
        QElapsedTimer start;
        state.ResumeTiming();
        start.start();
        program->start();
        if (!program->waitUntilShown(30000))
            state.SkipWithError("the program did not come up");
        const double elapsedMs = start.nsecsElapsed() / 1e6;
        state.PauseTiming();
        startsMs.push_back(elapsedMs);
        if (marks) {
            marks = waitForMark(program->logFilePath(), logStart, lastListed, 10000);
            if (marks)
                markedMs.push_back(start.nsecsElapsed() / 1e6);
        }
        resident += program->residentKilobytes() / 1024.0;
        program->terminate(10000);
        newRoot.reset();
        if (sameUser)
            minimalMs.push_back(minimalStartMs(state));
        state.ResumeTiming();
    }
    state.counters["resident_mb"] = resident / double(state.iterations());
    // The mean that the time column shows moves by several milliseconds with
    // one slow start; the median of the starts beside it does not.
    state.counters["median_ms"] = median(startsMs);
    if (!markedMs.empty())
        state.counters["marked_median_ms"] = median(markedMs);
    if (!minimalMs.empty()) {
        state.counters["minimal_median_ms"] = median(minimalMs);
        state.counters["x_minimal"] = median(startsMs) / median(minimalMs);
    }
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

void EditorRestartWithListedActionsToWindowShown(benchmark::State& state)
{
    startToShown(state, false, true, int(state.range(0)));
}
BENCHMARK(EditorRestartWithListedActionsToWindowShown)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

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
