// Loads and saves of whole action files in both programs, beside a RapidJSON
// parse of the same ".bwf" bytes, at 1,000, 10,000 and 100,000 Add Integers
// nodes behind a Start node: every node feeds the next one's first operand,
// every fourth also the second operand of the one after it (1.25 connections
// per node), every tenth connection has three waypoints, and there is one
// comment per hundred nodes. The files are written once per size by the
// editor's writers.
//
// Each load and save reports `x_parse`: its mean time over the median time
// of the RapidJSON parse of the ".bwf" file of the same size, measured in the
// same run; the editor's ".bwb" load also reports `x_bwf`, how many times
// as fast as its ".bwf" load it is, the two alternated in one run. A load is timed up to the tables it hands over; their teardown
// (the caller keeps them) is left out, as is the parsed document's. Beside the
// plain parse, ParseBwfGuarded is the plug-in's own strict parse of the same
// bytes. EditorWindowOpenBwf and EditorWindowOpenBwb open the file as the
// editor window does before it shows the graph: the document's load without
// its graph, then the window's graph model filled from the file with the
// nodes' widgets (no scene is attached; the window's scene adds its items to
// the same model afterwards). EditorWindowShowBwf and EditorWindowShowBwb time
// what a user waits for: a real action editor window (hidden, as the main
// window keeps it between edits) opens the file, is shown and centred at a
// 1600x1000 view, and paints its first frame; every table the open makes and
// drops on the way is freed inside the timed part, and only the window with
// its document, which the user goes on editing, is closed outside it.
// EditorWindowMemoryBwf gives what an open takes of the process's memory
// (bytes per node) and what stays after File > Close, after one open and
// after three; MainWindowImportBwf times "Import actions..." of the file in a
// shown main window with the longest the window went without answering;
// MainWindowEditCloseBwf times Edit and File > Close of the listed action
// over and over, and MainWindowEndAfterPluginStopsBwf the program's end once
// the plug-in stops with the action open in the editor. Run by hand in a
// Release or RelWithDebInfo build:
//   build-rel/tests/crossside/action_file_loads_benchmark
// and with --write-action=100000:large.bwf it writes that action for opening
// it in the editor by hand.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include <rapidjson/document.h>

#include "base/values/RapidJsonBridge.h"
#include "canvas/GraphicsView.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/main/ActionFileCaptions.h"
#include "editor/main/ActionTreeItem.h"
#include "editor/main/ActionTreeModel.h"
#include "editor/main/ActionsConfig.h"
#include "editor/main/MainWindow.h"
#include "editor/window/BrindlewickEditor.h"
#include "editor/window/DocumentPrompts.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/JsonNodesFile.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"
#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/link/support/LinkTestSupport.h"
#include "tests/plugin/files/PluginGraphLoad.h"

namespace {

using Clock = std::chrono::steady_clock;

// The editor's tables of one action, and its two files.
struct Action
{
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    WaypointsList waypoints;
    CommentsList comments;
    QByteArray bwf;
    QByteArray bwb;
    double parseSeconds = 0;

    template<class File> QByteArray save() const
    {
        File file;
        file.name = QStringLiteral("Adds");
        file.setWaypoints(waypoints);
        file.setComments(comments);
        QByteArray out;
        file.save(out, {}, {}, {}, nodes, positions, sizes, connections);
        return out;
    }
};

// The seconds of one parse; the document goes after the clock stops, as the
// tables of a load do.
double parseOnce(const QByteArray& bytes)
{
    rapidjson::Document document;
    const Clock::time_point begin = Clock::now();
    document.Parse(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    benchmark::DoNotOptimize(document.HasParseError());
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

Action makeAction(int count)
{
    Action action;
    auto registry = BrindlewickRegistry::instance();
    action.nodes.insert(0, registry->createNode(false, QStringLiteral("StartNode"), false));
    action.positions.insert(0, QPointF(-200, 0));
    int connections = 0;
    const auto connect = [&](QtNodes::NodeId from, int outPort, QtNodes::NodeId to, int inPort) {
        action.connections[PortRef(from, QtNodes::PortIndex(outPort))].insert(PortRef(to, QtNodes::PortIndex(inPort)));
        if (connections++ % 10 == 0)
            action.waypoints.append(WaypointsEntry{from, QtNodes::PortIndex(outPort), to, QtNodes::PortIndex(inPort),
                                                   {QPointF(from, 1), QPointF(from, 2), QPointF(to, 3)}});
    };
    int first = -1, second = -1, result = -1;
    for (int i = 1; i <= count; ++i) {
        std::shared_ptr<BaseNodeDataModel> node = registry->createNode(false, QStringLiteral("AddIntegers"), false);
        if (first < 0) {
            first = node->inPortIndex(QStringLiteral("op1"));
            second = node->inPortIndex(QStringLiteral("op2"));
            result = node->outPortIndex(QStringLiteral("result"));
        }
        const QtNodes::NodeId id = QtNodes::NodeId(i);
        action.nodes.insert(id, node);
        action.positions.insert(id, QPointF((i % 50) * 180.0, (i / 50) * 120.0));
        action.sizes.insert(id, QSize(150, 90));
        if (i + 1 <= count)
            connect(id, result, id + 1, first);
        if (i % 4 == 0 && i + 2 <= count)
            connect(id, result, id + 2, second);
        if (i % 100 == 0)
            action.comments.append({QRectF((i % 50) * 180.0, (i / 50) * 120.0, 400, 200), QColor(40, 90, 160),
                                    QStringLiteral("Group %1").arg(i / 100), QStringLiteral("<p>Adds</p>")});
    }
    action.bwf = action.save<JsonNodesFile>();
    action.bwb = action.save<BinaryNodesFileNew>();
    std::vector<double> parses;
    for (int i = 0; i < 7; ++i)
        parses.push_back(parseOnce(action.bwf));
    std::nth_element(parses.begin(), parses.begin() + 3, parses.end());
    action.parseSeconds = parses[3];
    return action;
}

const Action& action(int count)
{
    static std::map<int, std::unique_ptr<Action>> actions;
    std::unique_ptr<Action>& made = actions[count];
    if (!made)
        made = std::make_unique<Action>(makeAction(count));
    return *made;
}

// Runs body once per iteration and reports its mean beside the parse. What
// the body answers (the tables a load made) is dropped outside the timed part:
// a caller of a load keeps them, so their teardown is no part of its cost.
// The page faults of the timed part are counted too: a load that touches
// memory the process has not used before pays for each fresh page.
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// What prepare makes for an iteration is made and handed to body outside
// the timed part.
template<class Prepare, class Body>
void measurePrepared(benchmark::State& state, const Action& made, Prepare prepare, Body body)
{
    Clock::duration timed{};
    long faults = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto prepared = prepare();
        state.ResumeTiming();
        const long faultsBefore = minorFaults();
        const Clock::time_point begin = Clock::now();
        auto kept = body(prepared);
        timed += Clock::now() - begin;
        faults += minorFaults() - faultsBefore;
        state.PauseTiming();
        benchmark::DoNotOptimize(kept);
        kept = {};
        prepared = {};
        state.ResumeTiming();
    }
    const double seconds = std::chrono::duration<double>(timed).count();
    state.counters["x_parse"] = seconds / double(state.iterations()) / made.parseSeconds;
    state.counters["us_per_node"] = seconds / double(state.iterations()) * 1e6 / double(state.range(0));
    state.counters["faults_per_node"] = double(faults) / double(state.iterations()) / double(state.range(0));
}

template<class Body> void measure(benchmark::State& state, const Action& made, Body body)
{
    measurePrepared(state, made, [] { return 0; }, [&](int) { return body(); });
}

void ParseBwfRapidJson(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made, [&] { return parseOnce(made.bwf); });
    state.counters["bytes"] = double(made.bwf.size());
}

// The plug-in's own parse of the same bytes: strict (well-formed UTF-8,
// bounded nesting, numbers read behind a guard), the first step of its load.
void ParseBwfGuarded(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made, [&] {
        auto document = std::make_unique<rapidjson::Document>();
        if (!parseJsonText(*document, made.bwf.constData(), static_cast<std::size_t>(made.bwf.size())))
            state.SkipWithError("the guarded parse refused the file");
        return document;
    });
}

void ParseBwfQt(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made, [&] { return std::make_unique<QJsonDocument>(QJsonDocument::fromJson(made.bwf)); });
}

// What one editor load handed over, kept by the caller as the editor does:
// the nodes with their places and sizes, the connections, the waypoints and
// the comments.
struct EditorGraph
{
    std::unique_ptr<BaseNodesFile> file;
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap outConnections;
    ConnectionsMap inConnections;
    WaypointsList waypoints;
    CommentsList comments;
};

template<class File>
std::unique_ptr<EditorGraph> EditorLoad(benchmark::State& state, const QByteArray& bytes, std::size_t expected)
{
    auto graph = std::make_unique<EditorGraph>();
    auto file = std::make_unique<File>();
    QObject::connect(file.get(), &BaseNodesFile::nodesLoaded,
                     [&](NodesMap& n, PositionsMap& p, SizesMap& s, SpecialNodesMap, QtNodes::NodeId) {
                         graph->nodes = n;
                         graph->positions = p;
                         graph->sizes = s;
                     });
    QObject::connect(file.get(), &BaseNodesFile::connectionsLoaded, [&](ConnectionsMap out, ConnectionsMap in) {
        graph->outConnections = std::move(out);
        graph->inConnections = std::move(in);
    });
    QObject::connect(file.get(), &BaseNodesFile::waypointsLoaded,
                     [&](WaypointsList w) { graph->waypoints = std::move(w); });
    QObject::connect(file.get(), &BaseNodesFile::commentsLoaded,
                     [&](CommentsList c) { graph->comments = std::move(c); });
    if (!file->load(bytes, true, false, true, true, {kStartNodeName}) ||
        std::size_t(graph->nodes.size()) != expected || graph->outConnections.isEmpty())
        state.SkipWithError("the action did not load whole");
    graph->file = std::move(file);
    return graph;
}

void EditorLoadBwf(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made,
            [&] { return EditorLoad<JsonNodesFile>(state, made.bwf, std::size_t(made.nodes.size())); });
}

double median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Beside its own figures, each ".bwb" load is preceded (untimed) by a
// ".bwf" load of the same action, so that x_bwf, the median ".bwf" load over
// the median ".bwb" load, compares two loads made under the same load of
// the machine.
void EditorLoadBwb(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    const std::size_t expected = std::size_t(made.nodes.size());
    std::vector<double> binary;
    std::vector<double> json;
    const auto secondsOf = [](auto load) {
        const Clock::time_point begin = Clock::now();
        auto kept = load();
        const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        benchmark::DoNotOptimize(kept);
        return seconds;
    };
    measurePrepared(
        state, made,
        [&] {
            json.push_back(secondsOf([&] { return EditorLoad<JsonNodesFile>(state, made.bwf, expected); }));
            return 0;
        },
        [&](int) {
            const Clock::time_point begin = Clock::now();
            auto kept = EditorLoad<BinaryNodesFileNew>(state, made.bwb, expected);
            binary.push_back(std::chrono::duration<double>(Clock::now() - begin).count());
            return kept;
        });
    state.counters["x_bwf"] = median(json) / median(binary);
}

// What the window's open of an action leaves: its document file and the
// graph model the file filled.
struct WindowGraph
{
    std::unique_ptr<BaseActionFile> file;
    std::unique_ptr<BrindlewickGraphModel> model;
};

template<class File>
std::unique_ptr<WindowGraph> WindowOpen(benchmark::State& state, const QByteArray& bytes,
                                        std::size_t expected)
{
    auto opened = std::make_unique<WindowGraph>();
    const std::shared_ptr<BrindlewickRegistry> registry = BrindlewickRegistry::instance();
    auto file = std::make_unique<File>();
    file->setRegistry(registry);
    opened->model = std::make_unique<BrindlewickGraphModel>(registry);
    if constexpr (std::is_same_v<File, JsonNodesFile>)
        file->setKeepsParsedGraph(true);
    const bool loaded =
        file->load(bytes, false, true, true, true, {}) && opened->model->loadFromActionFile(*file, {});
    if (!loaded || opened->model->allNodeIds().size() != expected)
        state.SkipWithError("the window did not open the action whole");
    opened->file = std::move(file);
    return opened;
}

void EditorWindowOpenBwf(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made,
            [&] { return WindowOpen<JsonNodesFile>(state, made.bwf, std::size_t(made.nodes.size())); });
}

void EditorWindowOpenBwb(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made,
            [&] { return WindowOpen<BinaryNodesFileNew>(state, made.bwb, std::size_t(made.nodes.size())); });
}

// Answers nothing and remembers whether the window reported a fault.
class SilentPrompts : public DocumentPrompts
{
public:
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    Choice askToSave(QWidget*, const QString&, const QString&, bool) override { return Choice::Discard; }
    void showError(QWidget*, const QString& text, const QString&) override { errors << text; }

    QStringList errors;
};

// The window's size that gives its view 1600x1000 with the docks it opens with.
QSize windowSizeForView(BrindlewickEditor& window)
{
    static QSize size;
    if (size.isEmpty()) {
        window.resize(1900, 1300);
        window.show();
        QCoreApplication::processEvents();
        size = window.size() + (QSize(1600, 1000) - window.view()->viewport()->size());
        window.hide();
    }
    return size;
}

// The bytes as "large.<suffix>" in the folder; empty, the benchmark skipped,
// when they could not be written.
QString writeActionFile(benchmark::State& state, const QTemporaryDir& folder, const QByteArray& bytes,
                        const char* suffix)
{
    const QString path = folder.filePath(QStringLiteral("large.") + QLatin1String(suffix));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        state.SkipWithError("the action file could not be written");
        return QString();
    }
    return path;
}

void WindowShow(benchmark::State& state, const QByteArray& bytes, const char* suffix)
{
    const Action& made = action(int(state.range(0)));
    QTemporaryDir folder;
    const QString path = writeActionFile(state, folder, bytes, suffix);
    if (path.isEmpty())
        return;
    const auto prompts = std::make_shared<SilentPrompts>();
    // Made, shown once and hidden again before the clock runs: the main
    // window keeps one action editor and shows it for every edit.
    const auto hiddenWindow = [&] {
        auto window = std::make_unique<BrindlewickEditor>(nullptr, ::Action, true, nullptr, nullptr);
        window->setPrompts(prompts);
        window->resize(windowSizeForView(*window));
        window->show();
        QCoreApplication::processEvents();
        window->hide();
        QCoreApplication::processEvents();
        return window;
    };
    measurePrepared(state, made, hiddenWindow, [&](std::unique_ptr<BrindlewickEditor>& window) {
        window->openAction(path);
        window->show();
        window->centerView();
        QCoreApplication::processEvents();
        window->view()->viewport()->repaint();
        if (!prompts->errors.isEmpty() ||
            window->graphModel().allNodeIds().size() != std::size_t(made.nodes.size()))
            state.SkipWithError("the window did not open the action whole");
        return std::move(window);
    });
}

void EditorWindowShowBwf(benchmark::State& state)
{
    WindowShow(state, action(int(state.range(0))).bwf, "bwf");
}

void EditorWindowShowBwb(benchmark::State& state)
{
    WindowShow(state, action(int(state.range(0))).bwb, "bwb");
}

// What the process holds now, in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

// The memory of an action opened for editing and closed again (File >
// Close), three times over in one window: what the first open took beside
// the process before it (bytes_per_node, open_MB), what stays after its close
// (closed_MB) and after the third (third_closed_MB, and third_closed_heap_MB
// of it still allocated), and the first open's and close's seconds. The process runs with the C library's own thresholds, as the
// editor does: run it alone, one size per process, e.g.
//   action_file_loads_benchmark --benchmark_filter='^EditorWindowMemoryBwf/100000$'
void EditorWindowMemoryBwf(benchmark::State& state)
{
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    const int count = int(state.range(0));
    QTemporaryDir folder;
    const QString path = writeActionFile(state, folder, action(count).bwf, "bwf");
    if (path.isEmpty())
        return;
    const auto prompts = std::make_shared<SilentPrompts>();
    auto window = std::make_unique<BrindlewickEditor>(nullptr, ::Action, true, nullptr, nullptr);
    window->setPrompts(prompts);
    window->resize(windowSizeForView(*window));
    window->show();
    QCoreApplication::processEvents();
    window->close();
    QCoreApplication::processEvents();
    constexpr int kRounds = 3;
    double before = 0;
    double heapBefore = 0;
    double opened[kRounds] = {};
    double closed[kRounds] = {};
    double heapClosed = 0;
    double openSeconds = 0;
    double closeSeconds = 0;
    for (auto _ : state) {
        malloc_trim(0);
        before = residentBytes();
        heapBefore = double(mallinfo2().uordblks);
        for (int round = 0; round < kRounds; ++round) {
            const Clock::time_point begin = Clock::now();
            window->openAction(path);
            window->show();
            window->centerView();
            QCoreApplication::processEvents();
            window->view()->viewport()->repaint();
            if (round == 0)
                openSeconds = std::chrono::duration<double>(Clock::now() - begin).count();
            if (!prompts->errors.isEmpty() || window->graphModel().allNodeIds().size() != std::size_t(count + 1))
                state.SkipWithError("the window did not open the action whole");
            opened[round] = residentBytes();
            const Clock::time_point closing = Clock::now();
            window->close();
            QCoreApplication::processEvents();
            while (window->releasingDocument() && Clock::now() - closing < std::chrono::minutes(1))
                QCoreApplication::processEvents();
            if (round == 0)
                closeSeconds = std::chrono::duration<double>(Clock::now() - closing).count();
            closed[round] = residentBytes();
        }
        heapClosed = double(mallinfo2().uordblks);
    }
    constexpr double kMB = 1024.0 * 1024.0;
    state.counters["open_s"] = openSeconds;
    state.counters["close_s"] = closeSeconds;
    state.counters["before_MB"] = before / kMB;
    state.counters["open_MB"] = (opened[0] - before) / kMB;
    state.counters["bytes_per_node"] = (opened[0] - before) / double(count);
    state.counters["closed_MB"] = (closed[0] - before) / kMB;
    state.counters["third_open_MB"] = (opened[kRounds - 1] - before) / kMB;
    state.counters["third_closed_MB"] = (closed[kRounds - 1] - before) / kMB;
    // What the allocator still hands out after the third close, beside before.
    state.counters["third_closed_heap_MB"] = (heapClosed - heapBefore) / kMB;
}

// An actions list of one empty category in the folder, and the captions
// reader the main window lists with; empty, the benchmark skipped, when the
// list could not be written.
QString oneCategoryList(benchmark::State& state, const QTemporaryDir& folder)
{
    ActionTreeItem root(0, true, QString());
    root.appendCategory(1, QStringLiteral("Work"));
    const QString config = folder.filePath(QStringLiteral("actions.config"));
    if (!ActionsConfig::save(config, root, 0)) {
        state.SkipWithError("the actions list could not be written");
        return QString();
    }
    installActionFileCaptions();
    return config;
}

// A main window over a list of one category holding the action, as the
// user starts from; empty, the benchmark skipped, when it could not be made.
std::unique_ptr<MainWindow> mainWindowListing(benchmark::State& state, const QTemporaryDir& folder,
                                              const QString& path)
{
    const QString config = oneCategoryList(state, folder);
    if (config.isEmpty())
        return nullptr;
    auto window = std::make_unique<MainWindow>(config);
    window->show();
    QCoreApplication::processEvents();
    window->importActionFiles({path});
    if (window->actionsModel()->root()->categories().value(0)->actionCount() != 1) {
        state.SkipWithError("the action was not imported");
        return nullptr;
    }
    return window;
}

// Edit of the listed action in the main window: the action editor opens it,
// is shown and paints its first frame. False, the benchmark skipped, when the
// editor did not show the action whole.
bool editListedAction(benchmark::State& state, MainWindow& window, int count)
{
    const ActionTreeItem* item = window.actionsModel()->root()->categories().value(0)->actions().value(0);
    window.onEditActionClicked(item);
    auto* editor = window.findChild<BrindlewickEditor*>();
    QCoreApplication::processEvents();
    if (!editor || !editor->isVisible() || editor->graphModel().allNodeIds().size() != std::size_t(count + 1)) {
        state.SkipWithError("the editor did not open the action whole");
        return false;
    }
    editor->view()->viewport()->repaint();
    return true;
}

// Seconds from begin until the program's windows are all hidden, the event
// loop turned meanwhile; a minute at most.
double secondsUntilNoWindowShows(Clock::time_point begin)
{
    const auto shown = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                return true;
        return false;
    };
    while (shown() && Clock::now() - begin < std::chrono::minutes(1))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// The processor time the calling thread has used, in milliseconds.
double threadCpuMs()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return double(used.tv_sec) * 1000.0 + double(used.tv_nsec) / 1.0e6;
}

// Runs body with a 10 ms timer asking for turns of the event loop; gives
// the longest the window's thread went without one, in milliseconds, and in
// longestCpuMs the most processor time the thread used between two of them
// (what the longest turn costs, less what a loaded machine adds by running
// others meanwhile).
template<class Body> double longestStallMs(Body body, double* longestCpuMs = nullptr)
{
    Clock::time_point last = Clock::now();
    Clock::duration longest{};
    double cpuLast = threadCpuMs();
    double cpuLongest = 0;
    QTimer beat;
    beat.setInterval(10);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
        const double cpuNow = threadCpuMs();
        cpuLongest = std::max(cpuLongest, cpuNow - cpuLast);
        cpuLast = cpuNow;
    });
    beat.start();
    last = Clock::now();
    cpuLast = threadCpuMs();
    body();
    longest = std::max(longest, Clock::now() - last);
    cpuLongest = std::max(cpuLongest, threadCpuMs() - cpuLast);
    if (longestCpuMs)
        *longestCpuMs = cpuLongest;
    return std::chrono::duration<double, std::milli>(longest).count();
}

// The import of the action into the actions list ("Import actions..."), in a
// main window shown over a list of one category: import_s, the whole
// import's seconds, and longest_stall_ms, the longest the window's thread
// went without running the turn of its event loop that a 10 ms timer asks
// for (how long the window did not answer); kept_MB, what the process holds
// once the import is done beside what it held before it.
void MainWindowImportBwf(benchmark::State& state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    const QString path = writeActionFile(state, folder, action(count).bwf, "bwf");
    if (path.isEmpty())
        return;
    const QString config = oneCategoryList(state, folder);
    if (config.isEmpty())
        return;
    std::vector<double> stalls;
    Clock::duration timed{};
    double kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<MainWindow>(config);
        window->show();
        QCoreApplication::processEvents();
        malloc_trim(0);
        const double residentBefore = residentBytes();
        state.ResumeTiming();
        const Clock::time_point begin = Clock::now();
        stalls.push_back(longestStallMs([&] { window->importActionFiles({path}); }));
        timed += Clock::now() - begin;
        state.PauseTiming();
        if (window->actionsModel()->root()->categories().value(0)->actionCount() != 1)
            state.SkipWithError("the action was not imported");
        kept = residentBytes() - residentBefore;
        window.reset();
        state.ResumeTiming();
    }
    state.counters["import_s"] = std::chrono::duration<double>(timed).count() / double(state.iterations());
    state.counters["longest_stall_ms"] = median(stalls);
    state.counters["kept_MB"] = kept / (1024.0 * 1024.0);
}

// Edit and File > Close of the listed action in a shown main window, as a
// user does it over and over (kRounds times in one process): close_first_s,
// the first close, close_later_max_s and close_later_median_s of the rounds
// after it, each from File > Close until the editor is hidden and its
// document is let go (the graph empty and the event loop turned),
// close_hidden_max_ms, the longest any close took until the editor was
// hidden (what the user waits for; the document goes afterwards), and
// close_stall_ms, the longest any close kept the window's thread from the
// turn of its event loop a 10 ms timer asks for, close_turn_cpu_ms the most
// processor time the thread used in one such turn and close_cpu_median_s
// what a close used in all (both less moved by the machine's load than the
// times on the clock); open_max_s, the slowest
// Edit. Run one size per process:
//   action_file_loads_benchmark --benchmark_filter='^MainWindowEditCloseBwf/100000$'
void MainWindowEditCloseBwf(benchmark::State& state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    const QString path = writeActionFile(state, folder, action(count).bwf, "bwf");
    if (path.isEmpty())
        return;
    constexpr int kRounds = 6;
    std::vector<double> closes;
    std::vector<double> closeCpu;
    std::vector<double> hiddens;
    double stall = 0;
    double longestTurnCpu = 0;
    double slowestOpen = 0;
    for (auto _ : state) {
        std::unique_ptr<MainWindow> window = mainWindowListing(state, folder, path);
        if (!window)
            return;
        for (int round = 0; round < kRounds; ++round) {
            const Clock::time_point opening = Clock::now();
            if (!editListedAction(state, *window, count))
                return;
            slowestOpen = std::max(slowestOpen, std::chrono::duration<double>(Clock::now() - opening).count());
            auto* editor = window->findChild<BrindlewickEditor*>();
            auto* close = editor->findChild<QAction*>(QStringLiteral("actCloseDoc"));
            const Clock::time_point closing = Clock::now();
            const double cpuBefore = threadCpuMs();
            double turnCpu = 0;
            Clock::time_point hidden{};
            auto noteHidden = [&] {
                if (hidden == Clock::time_point{} && !editor->isVisible())
                    hidden = Clock::now();
            };
            stall = std::max(stall, longestStallMs(
                                        [&] {
                                            close->trigger();
                                            noteHidden();
                                            while ((editor->isVisible() || editor->releasingDocument()) &&
                                                   Clock::now() - closing < std::chrono::minutes(1)) {
                                                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                                                noteHidden();
                                            }
                                            QCoreApplication::processEvents();
                                        },
                                        &turnCpu));
            if (hidden != Clock::time_point{})
                hiddens.push_back(std::chrono::duration<double, std::milli>(hidden - closing).count());
            closes.push_back(std::chrono::duration<double>(Clock::now() - closing).count());
            closeCpu.push_back((threadCpuMs() - cpuBefore) / 1000.0);
            longestTurnCpu = std::max(longestTurnCpu, turnCpu);
            if (editor->isVisible())
                state.SkipWithError("File > Close left the editor open");
        }
    }
    state.counters["close_first_s"] = closes.empty() ? 0 : closes.front();
    const std::vector<double> later(closes.size() > 1 ? closes.begin() + 1 : closes.end(), closes.end());
    state.counters["close_later_max_s"] = later.empty() ? 0 : *std::max_element(later.begin(), later.end());
    state.counters["close_later_median_s"] = later.empty() ? 0 : median(later);
    state.counters["close_hidden_max_ms"] =
        hiddens.empty() ? 0 : *std::max_element(hiddens.begin(), hiddens.end());
    state.counters["close_stall_ms"] = stall;
    state.counters["close_cpu_median_s"] = closeCpu.empty() ? 0 : median(closeCpu);
    state.counters["close_turn_cpu_ms"] = longestTurnCpu;
    state.counters["open_max_s"] = slowestOpen;
}

// The end of the program once the plug-in has said that it stops, with the
// action open in the action editor: windows_s, from the stop until no window
// of the program shows, and end_s, until the main window is gone, as the
// program's main lets it go before it returns (the action editor kept until
// the process ends). One size per process.
//   action_file_loads_benchmark --benchmark_filter='^MainWindowEndAfterPluginStopsBwf/100000$'
void MainWindowEndAfterPluginStopsBwf(benchmark::State& state)
{
    const int count = int(state.range(0));
    QTemporaryDir folder;
    const QString path = writeActionFile(state, folder, action(count).bwf, "bwf");
    if (path.isEmpty())
        return;
    std::vector<double> windows;
    std::vector<double> ends;
    for (auto _ : state) {
        std::unique_ptr<MainWindow> window = mainWindowListing(state, folder, path);
        if (!window || !editListedAction(state, *window, count))
            return;
        const Clock::time_point stopped = Clock::now();
        window->onPluginClosed();
        windows.push_back(secondsUntilNoWindowShows(stopped));
        window->keepActionEditorUntilExit();
        window.reset();
        ends.push_back(std::chrono::duration<double>(Clock::now() - stopped).count());
    }
    state.counters["windows_s"] = median(windows);
    state.counters["end_s"] = median(ends);
}

void EditorSaveBwf(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made, [&] { return made.save<JsonNodesFile>(); });
}

void EditorSaveBwb(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made, [&] { return made.save<BinaryNodesFileNew>(); });
}

std::shared_ptr<plugin::ByteArray> pluginBytes(const QByteArray& bytes)
{
    return std::make_shared<plugin::ByteArray>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                               std::uint64_t(bytes.size()));
}

template<class File> void PluginLoad(benchmark::State& state, const QByteArray& bytes)
{
    const Action& made = action(int(state.range(0)));
    const std::shared_ptr<plugin::ByteArray> block = pluginBytes(bytes);
    measure(state, made, [&] {
        auto graph = std::make_unique<PluginGraph>();
        File file;
        if (!loadPluginGraph(file, block, *graph) || graph->nodes.size() != std::size_t(made.nodes.size()) ||
            graph->outToIn.size() != std::size_t(made.connections.size()))
            state.SkipWithError("the plug-in did not load the action whole");
        return graph;
    });
}

void PluginLoadBwf(benchmark::State& state)
{
    PluginLoad<plugin::JsonNodesFile>(state, action(int(state.range(0))).bwf);
}

void PluginLoadBwb(benchmark::State& state)
{
    PluginLoad<plugin::BinaryNodesFile>(state, action(int(state.range(0))).bwb);
}

template<class File> void PluginSave(benchmark::State& state, const QByteArray& bytes)
{
    const Action& made = action(int(state.range(0)));
    File file;
    PluginGraph graph;
    if (!loadPluginGraph(file, pluginBytes(bytes), graph)) {
        state.SkipWithError("the plug-in did not load the action");
        return;
    }
    measure(state, made, [&] {
        std::shared_ptr<plugin::ByteArray> out;
        file.saveAll(out, {}, {}, {}, graph.nodes, graph.outToIn);
        return out;
    });
}

void PluginSaveBwf(benchmark::State& state)
{
    PluginSave<plugin::JsonNodesFile>(state, action(int(state.range(0))).bwf);
}

void PluginSaveBwb(benchmark::State& state)
{
    PluginSave<plugin::BinaryNodesFile>(state, action(int(state.range(0))).bwb);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(ParseBwfRapidJson)->Apply(sizes);
BENCHMARK(ParseBwfGuarded)->Apply(sizes);
BENCHMARK(ParseBwfQt)->Apply(sizes);
BENCHMARK(EditorLoadBwf)->Apply(sizes);
BENCHMARK(EditorLoadBwb)->Apply(sizes);
BENCHMARK(EditorWindowOpenBwf)->Apply(sizes);
BENCHMARK(EditorWindowOpenBwb)->Apply(sizes);
BENCHMARK(EditorWindowShowBwf)->Apply(sizes);
BENCHMARK(EditorWindowShowBwb)->Apply(sizes);
BENCHMARK(EditorWindowMemoryBwf)->Apply(sizes)->Iterations(1);
BENCHMARK(MainWindowImportBwf)->Apply(sizes);
BENCHMARK(MainWindowEditCloseBwf)->Apply(sizes)->Iterations(1);
BENCHMARK(MainWindowEndAfterPluginStopsBwf)->Apply(sizes)->Iterations(1);
BENCHMARK(EditorSaveBwf)->Apply(sizes);
BENCHMARK(EditorSaveBwb)->Apply(sizes);
BENCHMARK(PluginLoadBwf)->Apply(sizes);
BENCHMARK(PluginLoadBwb)->Apply(sizes);
BENCHMARK(PluginSaveBwf)->Apply(sizes);
BENCHMARK(PluginSaveBwb)->Apply(sizes);

int main(int argc, char** argv)
{
    // Every size is timed on a heap that keeps what earlier iterations freed.
    // By default the C library hands large freed blocks and the top of the
    // heap back to the system, which it does for the 100,000-node graphs but
    // not for the small ones: each large iteration would then fault its pages
    // in afresh while a small one reuses warm memory, and the sizes would not
    // compare like with like. With --benchmark_min_warmup_time=0.5 every size
    // is timed after at least one untimed run (a large size may otherwise
    // time just its first, cold run); a user's first open, cold at every
    // size, is timed by one iteration in a fresh process
    // (--benchmark_min_time=0 and one benchmark per run).
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    mallopt(M_MMAP_THRESHOLD, std::numeric_limits<int>::max());
    // The window's nodes are made with their widgets.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window's command server listens on ports of this run.
    qputenv("BRINDLEWICK_PORT_OFFSET", QByteArray::number(linktest::freePortOffset()));
    QApplication application(argc, argv);
    // The windows' settings go to a folder of this run.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    BrindlewickRegistry::instance();
    plugin::BrindlewickRegistry::instance();
    // --write-action=<nodes>:<path> writes the action of that size to the
    // file (".bwb" by its suffix, else ".bwf") for opening it by hand, and
    // runs nothing.
    const QString writeOption = QStringLiteral("--write-action=");
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (!argument.startsWith(writeOption))
            continue;
        const QString countAndPath = argument.mid(writeOption.size());
        const qsizetype colon = countAndPath.indexOf(QLatin1Char(':'));
        const int count = countAndPath.left(colon).toInt();
        const QString path = countAndPath.mid(colon + 1);
        if (colon < 0 || count <= 0 || path.isEmpty())
            return 2;
        const auto& made = action(count);
        QFile out(path);
        const QByteArray& bytes = path.endsWith(QLatin1String(".bwb")) ? made.bwb : made.bwf;
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
