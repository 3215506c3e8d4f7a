#pragma once
// What the engine tests share: node types that play an event on the
// in-memory host ("TestPlay"), throw from execute ("TestThrow") or wait for
// the test's gate ("TestWait"); action files written with the plug-in's own
// writers; and an editor that records what the runner tells it.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/photoshop/PITypes.h"
#include "plugin/engine/RunEditorLink.h"
#include "plugin/files/actions/BaseNodesFile.h"
#include "tests/plugin/files/ActionFilesTestSupport.h"

namespace plugin::test {

// The event "TestPlay" plays, with 'Cnt ' = its input "count".
constexpr DescriptorEventID kTestPlayEvent = 0x5473506C; // 'TsPl'
constexpr DescriptorKeyID kTestCountKey = 0x436E7420;    // 'Cnt '

void registerEngineTestNodeTypes();

// The gate "TestWait" nodes wait at, on a thread of their own, before they
// report; entered counts the nodes that reached it.
struct WaitGate
{
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    int entered = 0;

    void reset();
    void release();
    bool waitUntilEntered(int count, int timeoutMs);
};
WaitGate& waitGate();
// Joins the threads the "TestWait" nodes started.
void joinWaitThreads();

// An action graph written as a file by the plug-in's writers.
class ActionBuilder
{
public:
    ActionBuilder();

    NodeModelPtr add(std::uint32_t id, const std::string& typeId);
    // Output outPort of from to input inPort of to, by port names.
    void link(std::uint32_t from, const std::string& outPort, std::uint32_t to, const std::string& inPort);
    void setInput(std::uint32_t id, const std::string& port, const ValueHolder& value);
    void addParameter(NodePortType type, const std::string& id, const ValueHolder& value);
    // Start -> TestPlay(counts[0]) -> TestPlay(counts[1]) ..., ids from 1.
    void playChain(const std::vector<std::int32_t>& counts);
    // length Clamp Integer nodes (into 0..100), ids from firstId, each
    // reading the one before; the first clamps value, the last feeds input
    // inPort of node to: a chain of value nodes pulled length deep.
    void clampChain(std::uint32_t firstId, int length, std::int32_t value, std::uint32_t to,
                    const std::string& inPort);

    // Writes the file with the writer its suffix selects; gives the path.
    std::string save(const std::string& path) const;

    std::u16string name = u"Test action";

private:
    NodeTable m_nodes;
    ConnectionTable m_links;
    std::vector<VariableDataPtr> m_parameters;
};

// A folder of its own under the temporary folder.
std::string temporaryFolder();

// Records every notice and request of the runner as a line of text.
class RecordingEditor : public RunEditorLink
{
public:
    bool librariesModified() override;
    void loadLibraries() override;
    void scriptStarted(std::int32_t number, const std::u16string& path, const std::u16string& name) override;
    void scriptFinished(std::int32_t number, const std::u16string& path, const std::u16string& name) override;
    void nodeStarted(std::int32_t number, const std::u16string& caption) override;
    void outputLine(const std::string& line) override;
    // Recorded as an output line too, but for one that goes to the log
    // alone.
    void reportLine(const std::string& line, Report kind) override;

    std::vector<std::string> events();
    // Notices only ("started", "node", "finished" lines).
    std::vector<std::string> notices();
    // The report lines, as "failed <line>", "logged <line>" (for the log
    // alone) or "ended <line>".
    std::vector<std::string> reports();
    std::atomic<bool> modified{false};
    std::atomic<int> libraryLoads{0};
    // How often the runner asked whether the libraries changed.
    std::atomic<int> libraryQuestions{0};

private:
    void record(std::string line);
    std::mutex m_mutex;
    std::vector<std::string> m_events;
    std::vector<std::string> m_reports;
};

} // namespace plugin::test
