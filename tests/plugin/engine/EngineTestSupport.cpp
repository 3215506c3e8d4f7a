/*
 * Gives engine tests graphs to run and a record of what happened: it registers node types that
 * play, throw or block, writes graphs to action files, and notes the calls the runner makes on its
 * editor. A test adds nodes to an ActionBuilder, links them by port name, saves them and hands the
 * path to the engine. A blocking node parks a thread of its own at the one shared gate, so the
 * gate has to be released before these threads are joined. Runner and test may be on different
 * threads, so the recorder guards both of its lists with one mutex and hands out copies.
 */
#include "tests/plugin/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "base/catalogue/NodeDescription.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "plugin/engine/RunScriptSceneContext.h"
#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/BaseSequenceNodeDataModel.h"
#include "plugin/model/TypesRegistry.h"
#include "plugin/model/registry/BrindlewickRegistry.h"

namespace plugin::test {

namespace {

// A sequence node whose execute throws instead of reporting.
class ThrowingNode : public BaseSequenceNodeDataModel
{
public:
    ThrowingNode()
        : BaseSequenceNodeDataModel(true, false)
    {
        createPortData();
    }
    bool execute(int, bool) override { throw std::runtime_error("broken node"); }
    std::string name() const override { return "TestThrow"; }
    std::u16string caption() const override { return u"Test Throw"; }
    // Gives a fresh node: the id and any input values of this one are not carried over.
    NodeModelPtr clone() const override { return std::make_shared<ThrowingNode>(); }
};

// Guards s_waitThreads, which grows on whichever thread executes a TestWait node and is emptied by
// joinWaitThreads.
std::mutex s_threadsMutex;
std::vector<std::thread> s_waitThreads;

} // namespace

// The gate outlives a single test, so a gate left open would let the next test's nodes straight
// through. Closing it can make no waiter's condition true, hence no notification.
void WaitGate::reset()
{
    std::lock_guard<std::mutex> lock(mutex);
    open = false;
    entered = 0;
}

// The gate stays open until reset, so a node that arrives later passes without waiting. Nodes and
// waitUntilEntered share one condition variable, which is why all waiters are woken.
void WaitGate::release()
{
    std::lock_guard<std::mutex> lock(mutex);
    open = true;
    changed.notify_all();
}

// Gives false when the time runs out with fewer than count nodes at the gate. Nodes that arrived
// before the call count too, so it does not matter which side comes first.
bool WaitGate::waitUntilEntered(int count, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return entered >= count; });
}

WaitGate& waitGate()
{
    static WaitGate gate;
    return gate;
}

// The list is swapped out under the lock and joined without it. If a report made by one of these
// threads led to another TestWait node, that node would need the same mutex to add its thread, and
// a join under the lock would deadlock.
void joinWaitThreads()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(s_threadsMutex);
        threads.swap(s_waitThreads);
    }
    for (std::thread& thread : threads)
        thread.join();
}

// Each ActionBuilder calls this, while the registry is shared by the whole process; the once flag
// keeps the three types below from being registered again.
void registerEngineTestNodeTypes()
{
    registerTestNodeTypes();
    static std::once_flag once;
    std::call_once(once, [] {
        const auto registry = BrindlewickRegistry::instance();
        NodeDescription play = describeCommandNode(
            [](CatalogueNode& node, bool) {
                Auto_PIActionDescriptor descriptor;
                // The -1 is played when the input gives no integer. A count that was merely left
                // unset plays as 0, as the nested loop test expects.
                GetActionDescriptorSuite()->PutInteger(descriptor.get(), kTestCountKey,
                                                       node.inputOr<std::int32_t>(0, -1));
                PlayDescriptorEvent(kTestPlayEvent, descriptor, kDialogSilent, &node);
            },
            "Test Play", "TestPlay", false);
        // Index 0 must match the index inputOr reads above; graphs find the same input by its name
        // "count".
        play.addParameter(integerInput(0, "Count:", "count").range(-1000, 1000));
        registry->registerDescription(play, "Tests");

        NodeDescription wait = describeCommandNode(
            [](CatalogueNode& node, bool) {
                // The shared pointer goes into the thread, so the node outlives its graph if that
                // is dropped while the thread still waits.
                const NodeModelPtr self = dynamic_cast<BaseNodeDataModel&>(node).shared_from_this();
                std::lock_guard<std::mutex> lock(s_threadsMutex);
                s_waitThreads.emplace_back([self] {
                    WaitGate& gate = waitGate();
                    {
                        std::unique_lock<std::mutex> hold(gate.mutex);
                        // Counting and starting to wait happen under one hold of the mutex, so a
                        // test that sees the count knows the node has reached its wait.
                        ++gate.entered;
                        gate.changed.notify_all();
                        gate.changed.wait(hold, [&] { return gate.open; });
                    }
                    // Reported after the gate's mutex is given up, so whatever the report sets off
                    // does not block others at the gate.
                    self->nodeExecuted(noErr);
                });
            },
            "Test Wait", "TestWait", false);
        registry->registerDescription(wait, "Tests");
        registry->registerNode(std::make_shared<ThrowingNode>(), "Tests");
    });
}

// The start node takes id 0, so a graph's own nodes begin at 1; adding another node as 0 would
// replace it.
ActionBuilder::ActionBuilder()
{
    registerEngineTestNodeTypes();
    add(0, "StartNode");
}

// An unknown type fails the test but returns null and stores nothing, so a later link or setInput
// with that id throws from at(). Reusing an id replaces the node and leaves its links in place.
NodeModelPtr ActionBuilder::add(std::uint32_t id, const std::string& typeId)
{
    NodeModelPtr node = BrindlewickRegistry::instance()->createNode(typeId, false);
    EXPECT_NE(node, nullptr) << typeId;
    if (node) {
        node->setId(id);
        m_nodes[id] = node;
    }
    return node;
}

// Both nodes must have been added. A port name that is not found gives a negative index, which has
// to be caught before the cast to unsigned turns it into a huge one.
void ActionBuilder::link(std::uint32_t from, const std::string& outPort, std::uint32_t to,
                         const std::string& inPort)
{
    const std::int32_t out = m_nodes.at(from)->portIndex(PortType::Out, outPort);
    const std::int32_t in = m_nodes.at(to)->portIndex(PortType::In, inPort);
    ASSERT_GE(out, 0) << outPort;
    ASSERT_GE(in, 0) << inPort;
    m_links[{from, static_cast<std::uint32_t>(out)}].insert({to, static_cast<std::uint32_t>(in)});
}

void ActionBuilder::setInput(std::uint32_t id, const std::string& port, const ValueHolder& value)
{
    const std::int32_t in = m_nodes.at(id)->portIndex(PortType::In, port);
    ASSERT_GE(in, 0) << port;
    m_nodes.at(id)->inputPortData(static_cast<PortIndex>(in))->setValue(value);
}

void ActionBuilder::addParameter(NodePortType type, const std::string& id, const ValueHolder& value)
{
    auto parameter = std::make_shared<VariableData>();
    parameter->setType(static_cast<std::int32_t>(type));
    parameter->id = id;
    parameter->caption = id;
    parameter->value->setValue(value);
    m_parameters.push_back(parameter);
}

// For {1, 2} this links 0 "start" to 1 "sequence", then 1 "sequence" to 2 "sequence". Nodes
// already stored under these ids are replaced, and an empty list adds nothing.
void ActionBuilder::playChain(const std::vector<std::int32_t>& counts)
{
    std::uint32_t previous = 0;
    std::string previousPort = "start";
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const std::uint32_t id = static_cast<std::uint32_t>(i + 1);
        add(id, "TestPlay");
        setInput(id, "count", counts[i]);
        link(previous, previousPort, id, "sequence");
        previous = id;
        previousPort = "sequence";
    }
}

// Takes a length of at least 1 and a node to that was added before. For example, clampChain(2, 3,
// 7, 1, "count") adds nodes 2, 3 and 4, puts 7 into node 2 and links node 4 to the count of node
// 1.
void ActionBuilder::clampChain(std::uint32_t firstId, int length, std::int32_t value, std::uint32_t to,
                               const std::string& inPort)
{
    for (int i = 0; i < length; ++i) {
        const std::uint32_t id = firstId + static_cast<std::uint32_t>(i);
        add(id, "ClampInteger");
        setInput(id, "min", std::int32_t(0));
        setInput(id, "max", std::int32_t(100));
        if (i == 0)
            setInput(id, "value", value);
        else
            link(id - 1, m_nodes.at(id - 1)->portName(PortType::Out, 0), id, "value");
    }
    const std::uint32_t last = firstId + static_cast<std::uint32_t>(length) - 1;
    link(last, m_nodes.at(last)->portName(PortType::Out, 0), to, inPort);
}

// A failed write is noted as a test failure and the path is returned all the same. The stream
// closes on leaving the function, so the file is complete once the caller has the path.
std::string ActionBuilder::save(const std::string& path) const
{
    std::shared_ptr<ByteArray> bytes;
    std::unique_ptr<BaseNodesFile> writer;
    if (isBinaryActionPath(toUtf16(path)))
        writer = std::make_unique<BinaryNodesFile>();
    else
        writer = std::make_unique<JsonNodesFile>();
    writer->name = name;
    EXPECT_TRUE(writer->saveAll(bytes, m_parameters, {}, {}, m_nodes, m_links));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (bytes)
        out.write(reinterpret_cast<const char*>(bytes->bytes()), static_cast<std::streamsize>(bytes->size()));
    return path;
}

std::string temporaryFolder()
{
    std::string pattern =
        std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/engineXXXXXX";
    // mkdtemp replaces the six X characters inside the string itself, so pattern holds the
    // folder's real name afterwards.
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    return pattern;
}

// Asking does not clear modified; it keeps its value until the test sets another.
bool RecordingEditor::librariesModified()
{
    ++libraryQuestions;
    return modified.load();
}

void RecordingEditor::loadLibraries()
{
    ++libraryLoads;
}

void RecordingEditor::scriptStarted(std::int32_t number, const std::u16string&, const std::u16string& name)
{
    record("started " + std::to_string(number) + " " + toUtf8(name));
}

void RecordingEditor::scriptFinished(std::int32_t number, const std::u16string&, const std::u16string& name)
{
    record("finished " + std::to_string(number) + " " + toUtf8(name));
}

void RecordingEditor::nodeStarted(std::int32_t number, const std::u16string& caption)
{
    record("node " + std::to_string(number) + " " + toUtf8(caption));
}

void RecordingEditor::outputLine(const std::string& line)
{
    record("line " + line);
}

void RecordingEditor::reportLine(const std::string& line, Report kind)
{
    {
        // This lock has to end before outputLine is called, because record takes the same mutex
        // and it is not recursive. A failed node's line "x" ends up as the report "failed x" and
        // the event "line x".
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reports.push_back((kind == Report::FailedNode        ? "failed "
                             : kind == Report::FailedNodeInLog ? "logged "
                                                               : "ended ") +
                            line);
    }
    // One for the log alone is no output line.
    if (kind != Report::FailedNodeInLog)
        outputLine(line);
}

std::vector<std::string> RecordingEditor::reports()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reports;
}

void RecordingEditor::record(std::string line)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_events.push_back(std::move(line));
}

std::vector<std::string> RecordingEditor::events()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

// Keeps each event that does not begin with "line ", in the order recorded. It filters the copy
// that events() made, so it needs no lock itself.
std::vector<std::string> RecordingEditor::notices()
{
    std::vector<std::string> out;
    for (const std::string& event : events())
        if (event.rfind("line ", 0) != 0)
            out.push_back(event);
    return out;
}

} // namespace plugin::test
