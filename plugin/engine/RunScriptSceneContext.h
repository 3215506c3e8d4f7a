#pragma once
// One loaded action graph and its runs. loadScript reads an action file
// (".bwb" with the binary reader, anything else with the JSON reader) into
// the context: the action's inputs and variables, its custom-node
// definitions and the nodes reachable from its Start node, wired and given
// this context. runWithParameters runs it from the Start node on the calling
// thread, one node at a time, until the chain ends or the run is stopped.
//
// Around a run the context tells its owner what happens: scriptStarted once
// before the first node, newNodeExecStarted before each further node, and
// scriptFinished once at the end. reportLine gives the run's report on the
// run's thread, before the next node starts and at the end before
// scriptFinished: a line for each node whose result was not 0 (the run goes
// on; the first ones are named, the rest counted), and the line that says
// why the run ended with an error: a node's execute threw, or the editor did
// not answer a request whose answer the run needed (the run's RunLinkScope
// records it with the node that asked), or the run was stopped for a reason
// of its owner's (stopReason: the runner shuts down). Right after
// scriptStarted, outputLine gives each of the file's load warnings.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "plugin/engine/RunEditorLink.h"
#include "plugin/files/actions/BaseNodesFile.h"
#include "plugin/link/RunLinkState.h"
#include "plugin/model/BaseSceneContext.h"

namespace plugin {

class RunScriptSceneContext : public BaseSceneContext
{
public:
    RunScriptSceneContext() = default;

    // False when the file cannot be opened, is empty or its reader fails; the
    // context is then cleared. A file's last write time that cannot be read
    // raises std::filesystem::filesystem_error ("last_write_time").
    bool loadScript(const std::u16string& path);
    // False when not loaded or without a Start node. The action's inputs go
    // back to the file's values, then parametersText (a JSON object) sets the
    // inputs it names; any other text is reported and applies nothing.
    bool runWithParameters(const std::string& parametersText);
    // Empties everything loadScript filled; the number and the callbacks stay.
    void clear();
    // Variables to their defaults, a new stop flag for every node, every
    // input cache invalidated, the loop return stack emptied.
    void resetValues();
    // Whether the last runWithParameters began a run (sent scriptStarted,
    // and so also scriptFinished): false without a Start node successor.
    bool lastRunBegan() const { return m_lastRunBegan; }
    // Whether the last run ended with an error: a node's execute threw, or
    // the editor did not answer a request whose answer the run needed. The
    // failure was reported through reportLine.
    bool lastRunFailed() const { return m_lastRunFailed; }
    // How many nodes of the last run reported a result other than 0.
    unsigned long long lastRunFailedNodes() const { return m_failedNodes; }

    // The file's last write time as loaded (0 when not loaded).
    static std::int64_t fileTime(const std::u16string& path);

    std::int32_t scriptNumber = 0;
    bool executeFlag = false;
    std::string parametersText;
    std::int64_t lastWriteTime = 0;
    bool loaded = false;
    std::u16string scriptPath;
    std::u16string actionName;
    NodeModelPtr startNode;
    CustomNodeTable customNodes;
    // The inputs' settings in file order (their values are the file's).
    std::vector<PortSettingsPtr> inputs;
    NodeTable allNodes;
    ConnectionTable outputConnections;
    std::set<std::uint32_t> reachableNodes;
    // The file's node records this plug-in could make no node of (ids and
    // what they name): such an action does not run.
    std::vector<std::pair<std::uint32_t, std::string>> unmadeNodes;
    // What the reader left out of the file to keep its graph sound (a
    // connection that would close a cycle), one line each: written to the
    // error stream when the file is loaded, and to the editor's output
    // window at the start of each run.
    std::vector<std::string> loadWarnings;

    std::function<void()> scriptStarted;
    std::function<bool(const std::u16string& caption)> newNodeExecStarted;
    std::function<void()> scriptFinished;
    std::function<void(const std::string& line, RunEditorLink::Report kind)> reportLine;
    // Why a stopped run was stopped, when it is not the editor's own stop
    // (empty then): the report's last line, so that the editor does not take
    // the run for one that went to its end.
    std::function<std::string()> stopReason;
    // An ordinary output line (an HTML fragment) for the editor's output window.
    std::function<void(const std::string& line)> outputLine;

    // Held for a whole load or run: one thread at a time uses a context.
    std::mutex& useMutex() { return m_useMutex; }

    void nodeStarting(BaseNodeDataModel& node, int port) override;
    void nodeFailed(BaseNodeDataModel& node, const std::string& what) override;
    // A node that reported while a needed answer was missing ends the run.
    bool continuesAfter(BaseNodeDataModel& node, OSErr result) override;

private:
    void collectSequenceNodes(const ConnectionTable& inToOut, std::uint32_t startId);
    void resetInputs();
    void applyParameters(const std::string& text);
    void runPreparedScript();

    // Says the run's failure once (the first one reported).
    void reportFailure(const std::string& line);
    // A line of the report, given out by the run's thread (a node may
    // report on another).
    void queueReport(std::string line, RunEditorLink::Report kind);
    void flushReport();
    // What a failure of node says: the node that asked for a missing
    // answer where there is one, else node itself with what.
    std::string failureOf(BaseNodeDataModel& node, const std::string& what) const;

    bool m_lastRunBegan = false;
    bool m_firstNodePending = false;
    std::atomic<bool> m_lastRunFailed{false};
    std::atomic<unsigned long long> m_failedNodes{0};
    std::mutex m_reportMutex;
    std::vector<std::pair<std::string, RunEditorLink::Report>> m_pendingReport;
    // The link state of the run's thread, taken when the run begins: nodes
    // may report on another thread.
    RunLinkState* m_linkState = nullptr;
    std::mutex m_useMutex;
};

// "bwb" exactly after the last point of the path: the binary reader.
bool isBinaryActionPath(const std::u16string& path);

} // namespace plugin
