/*
 * Loads an action file into a graph of nodes and runs it, as often as asked, from one load.
 * loadScript reads the file, finds the nodes the start node reaches and connects them;
 * runWithParameters then sets the inputs, resets the run and lets runPreparedScript dispatch from
 * the start node's successor. During the run nodeStarting, continuesAfter and nodeFailed announce
 * nodes, count failures and decide whether to go on. Report lines wait in m_pendingReport under
 * m_reportMutex and are sent when a node starts or the run ends.
 */
#include "plugin/engine/RunScriptSceneContext.h"

#include <deque>
#include <filesystem>
#include <iostream>

#include <rapidjson/document.h>

#include "base/values/RapidJsonBridge.h"
#include "plugin/engine/RunReport.h"
#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/files/bytes/FileBytes.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/ExecutionQueueDispatcher.h"
#include "plugin/model/MissingAnswers.h"
#include "plugin/model/StartModel.h"
#include "plugin/model/TypesRegistry.h"
#include "plugin/model/custom/CustomNodeCycles.h"
#include "plugin/model/registry/BrindlewickRegistry.h"

namespace plugin {

namespace {

// The action file's bytes; null for a file that cannot be read (not a
// regular file, too large, refused).
std::shared_ptr<ByteArray> readWholeFile(const std::string& path)
{
    auto bytes = std::make_shared<ByteArray>();
    if (!readFileBytes(path, filebounds::kActionFile, *bytes).read())
        return nullptr;
    return bytes;
}

// Port data of an action input holding the input's value as the file gives
// it: its settings' default (port data start at the type's zero value).
PortDataPtr fileValueOf(const PortSettingsPtr& settings)
{
    PortDataPtr data = TypesRegistry::instance()->createPortData(settings);
    if (!data)
        return nullptr;
    ValueHolder value = settings->defaultValue();
    // A text default is converted to UTF-16 before it is offered to the port data; other kinds go
    // in as they are.
    if (const auto* text = std::any_cast<std::string>(&value))
        value = toUtf16(*text);
    if (value.has_value()) {
        try {
            data->setValue(value);
        } catch (const std::exception&) {
            // A default of another class leaves the zero value.
        }
    }
    return data;
}

// A plain text as an output line shows it: the output window reads HTML.
std::string htmlEscaped(const std::string& text)
{
    // Going byte by byte suits UTF-8, whose multi-byte characters hold no byte equal to one of the
    // three replaced ones. Quotes stay as they are, so the result fits text between tags, not an
    // attribute value.
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace

bool isBinaryActionPath(const std::u16string& path)
{
    // Only what follows the last point counts, and case matters: "a.b.bwb" is binary, while
    // "a.BWB" and a name without a point are not.
    const std::size_t point = path.rfind(u'.');
    return point != std::u16string::npos && path.compare(point + 1, std::u16string::npos, u"bwb") == 0;
}

std::int64_t RunScriptSceneContext::fileTime(const std::u16string& path)
{
    // The number is a tick count of the file clock, whose starting point differs between systems:
    // compare it only with other results of this function. This form of last_write_time throws
    // when the file cannot be asked.
    return static_cast<std::int64_t>(
        std::filesystem::last_write_time(std::filesystem::path(toUtf8(path))).time_since_epoch().count());
}

void RunScriptSceneContext::clear()
{
    // The callbacks are not reset here, which loadScript relies on: it clears first and may still
    // call reportLine afterwards.
    BaseSceneContext::clear();
    reachableNodes.clear();
    customNodes.clear();
    allNodes.clear();
    outputConnections.clear();
    inputs.clear();
    startNode.reset();
    unmadeNodes.clear();
    loadWarnings.clear();
    scriptPath.clear();
    actionName.clear();
    loaded = false;
    lastWriteTime = 0;
}

bool RunScriptSceneContext::loadScript(const std::u16string& path)
{
    clear();
    std::unique_ptr<BaseNodesFile> reader;
    // The reader is chosen by the path's ending alone, before any byte of the file is looked at.
    if (isBinaryActionPath(path))
        reader = std::make_unique<BinaryNodesFile>(kCurrentFormatVersion);
    else
        reader = std::make_unique<JsonNodesFile>();
    const std::string filePath = toUtf8(path);
    const std::shared_ptr<ByteArray> bytes = readWholeFile(filePath);
    if (!bytes)
        return false;
    scriptPath = path;
    if (bytes->size() == 0)
        return false;

    // The input side of the connections serves only the search in collectSequenceNodes, so it
    // stays local; the output side is kept as a member.
    ConnectionTable inputSide;
    std::uint32_t startId = 0;
    // loadAll hands the parts of the file to the callbacks below, which fill the members directly.
    // Some may be filled when it returns false, hence the clear() on that path.
    const bool read = reader->loadAll(
        bytes, true, {kStartNodeTypeId},
        [&](const PortSettingsPtr& settings) {
            // An input enters both the scene and inputs or neither: settings no port data can be
            // made for are left out of both.
            if (PortDataPtr data = fileValueOf(settings)) {
                addInput(data);
                inputs.push_back(settings);
            }
        },
        [&](const VariableDataPtr& variable) {
            if (variable && variable->value)
                defineVariable(variable->type, variable->id, variable->value->value());
        },
        [&](const CustomNodeInfoPtr& definition) { customNodes[definition->name] = definition; },
        [&](NodeTable& nodes, const SpecialNodeTable& special, std::uint32_t) {
            allNodes = std::move(nodes);
            // A file without a start node still loads: startNode stays null, no node is reached,
            // and runWithParameters returns false.
            const auto start = special.find(kStartNodeTypeId);
            if (start != special.end()) {
                startId = start->second.first;
                startNode = start->second.second;
            }
        },
        [&](ConnectionTable& outToIn, ConnectionTable& inToOut) {
            outputConnections = std::move(outToIn);
            inputSide = std::move(inToOut);
        });
    if (!read) {
        clear();
        return false;
    }
    // This needs allNodes, startNode and outputConnections, so it has to follow a successful
    // loadAll.
    collectSequenceNodes(inputSide, startId);
    actionName = reader->name;
    unmadeNodes = reader->unmadeNodes;
    for (const std::string& warning : reader->loadWarnings) {
        // The warnings are kept as well as written now, because each run shows them again in the
        // output window.
        loadWarnings.push_back("\"" + filePath + "\": " + warning + ".");
        std::cerr << loadWarnings.back() << std::endl;
    }
    setCustomNodes(customNodes);
    // The check stands before the nodes are connected and added, so a refused file never gets a
    // wired graph.
    if (const std::string cycle = selfReachingCustomNode(allNodes, customNodes); !cycle.empty()) {
        const std::string reason = "The custom node \"" + cycle +
                                   "\" contains itself, through its own graph or its libraries: \"" + filePath +
                                   "\" is not run.";
        std::cerr << reason << std::endl;
        if (reportLine)
            reportLine(reason, RunEditorLink::Report::RunEnded);
        clear();
        return false;
    }

    for (const auto& [from, targets] : outputConnections) {
        if (!reachableNodes.count(from.nodeId) || !allNodes.count(from.nodeId))
            continue;
        const NodeModelPtr source = allNodes.at(from.nodeId);
        for (const PortPoint& to : targets) {
            const auto target = allNodes.find(to.nodeId);
            if (target == allNodes.end())
                continue;
            // Both ends learn of the connection, each call giving the other node's port first.
            // From node 3 port 1 to node 7 port 0, node 7 gets connectInput(node 3, 1, 0) and node
            // 3 gets connectOutput(node 7, 0, 1).
            target->second->connectInput(source, from.portIndex, to.portIndex);
            source->connectOutput(target->second, to.portIndex, from.portIndex);
        }
    }
    // at() cannot throw here, since reachableNodes takes only ids that allNodes holds. Unreached
    // nodes stay in allNodes but do not join the scene.
    for (const std::uint32_t id : reachableNodes)
        addNode(allNodes.at(id));
    attachNodes();
    loaded = true;
    lastWriteTime = fileTime(path);
    return true;
}

// A breadth-first search from the start node that follows connections both ways, because a node
// that merely feeds a value to a reached node is needed too. If node 1 starts, leads to 2, and 5
// feeds an input of 2, the queue takes 1, 2, 5.
void RunScriptSceneContext::collectSequenceNodes(const ConnectionTable& inToOut, std::uint32_t startId)
{
    reachableNodes.clear();
    if (!startNode || !allNodes.count(startId))
        return;
    std::deque<std::uint32_t> queue;
    reachableNodes.insert(startId);
    queue.push_back(startId);
    const auto follow = [&](const ConnectionTable& table, const PortPoint& point) {
        const auto found = table.find(point);
        if (found == table.end())
            return;
        for (const PortPoint& other : found->second) {
            // A node is queued only when it is first inserted, so a loop in the graph cannot keep
            // the search going. The test against allNodes keeps the at() below valid.
            if (allNodes.count(other.nodeId) && reachableNodes.insert(other.nodeId).second)
                queue.push_back(other.nodeId);
        }
    };
    while (!queue.empty()) {
        const std::uint32_t id = queue.front();
        queue.pop_front();
        const NodeModelPtr& node = allNodes.at(id);
        for (PortIndex port = 0; port < node->portCount(PortType::In); ++port)
            follow(inToOut, {id, port});
        for (PortIndex port = 0; port < node->portCount(PortType::Out); ++port)
            follow(outputConnections, {id, port});
    }
}

void RunScriptSceneContext::resetValues()
{
    resetRun();
}

void RunScriptSceneContext::resetInputs()
{
    // The values are taken from the settings' defaults again, so no copy of the original values
    // has to be kept.
    for (const PortSettingsPtr& settings : inputs) {
        if (const PortDataPtr fileValue = fileValueOf(settings))
            setParameterValue(fileValue->typeId(), fileValue->id(), fileValue->value());
    }
}

void RunScriptSceneContext::applyParameters(const std::string& text)
{
    if (text.empty())
        return;
    rapidjson::Document document;
    // Unreadable parameters do not prevent the run; it goes on with the values resetInputs has
    // just set.
    if (!parseJsonText(document, text.data(), text.size()) || !document.IsObject()) {
        std::cerr << "The run's parameters are not a JSON object and are ignored: " << text << std::endl;
        return;
    }
    const auto types = TypesRegistry::instance();
    for (const PortSettingsPtr& settings : inputs) {
        const PortDataPtr data = types->createPortData(settings);
        // Each input picks its own value out of the whole object. One that loadFromJson does not
        // accept keeps the file's value.
        if (data && data->loadFromJson(document, true))
            setParameterValue(data->typeId(), data->id(), data->value());
    }
}

bool RunScriptSceneContext::runWithParameters(const std::string& text)
{
    // The traces of the previous run go before the first early return, so after false the flags
    // and counts do not describe an older run.
    parametersText.clear();
    executeFlag = false;
    m_lastRunBegan = false;
    m_lastRunFailed = false;
    m_failedNodes = 0;
    {
        std::lock_guard<std::mutex> lock(m_reportMutex);
        m_pendingReport.clear();
    }
    // Null when the thread has no run link; the methods below test for that and then work without
    // stop requests or missing answers.
    m_linkState = currentRunLinkState();
    if (!loaded)
        return false;
    const auto registry = BrindlewickRegistry::instance();
    // The registry is one shared instance, so the definitions left in it are replaced by this
    // file's before its nodes run.
    registry->clearCustomNodes();
    for (const auto& [name, definition] : customNodes)
        registry->addCustomNode(definition);
    if (!inputs.empty()) {
        parametersText = text;
        // Inputs a cached context changed in an earlier run start from the
        // file's values again, so the same call runs the same way.
        resetInputs();
        applyParameters(text);
    }
    if (!startNode)
        return false;
    resetValues();
    runPreparedScript();
    // True does not mean that the nodes succeeded: m_lastRunFailed and m_failedNodes tell that,
    // and m_lastRunBegan stays false when the start node leads nowhere.
    return true;
}

void RunScriptSceneContext::runPreparedScript()
{
    // With nothing after the start node, neither the started nor the finished notice is sent.
    const NodeModelPtr next = startNode->nextNode();
    if (!next)
        return;
    const int port = startNode->nextNodeInPort();
    m_lastRunBegan = true;
    if (scriptStarted)
        scriptStarted();
    // After the start notice, which marks the earlier lines as outdated.
    if (outputLine)
        for (const std::string& warning : loadWarnings)
            outputLine(htmlEscaped(warning));
    // Has to be set before the dispatcher starts, as nodeStarting uses it to recognise the first
    // node.
    m_firstNodePending = true;
    {
        ExecutionQueueDispatcher dispatcher(*this);
        dispatcher.start(next, port, executeFlag);
    }
    // A needed answer that was missing while the next node was chosen ended
    // the run with no node to name.
    if (m_linkState && !m_lastRunFailed) {
        if (const std::optional<std::string> missing = m_linkState->unanswered()) {
            const std::string asking = m_linkState->unansweredNode();
            reportFailure("The run of \"" + toUtf8(scriptPath) + "\" ended: " +
                          (asking.empty() ? *missing : asking + " failed: " + *missing) + ".");
        }
    }
    // With 25 failures the first 20 were named and this line counts 5 more; with exactly 20 there
    // is no such line.
    if (m_failedNodes > kNamedFailedNodes)
        queueReport(moreFailedNodesLine(m_failedNodes), RunEditorLink::Report::FailedNode);
    if (isStopped() && stopReason) {
        if (std::string reason = stopReason(); !reason.empty())
            queueReport(std::move(reason), RunEditorLink::Report::RunEnded);
    }
    {
        // A stopped run still owes the editor its report and its end.
        const WholeWait whole;
        // The report goes out ahead of the finished notice because the editor tells the user about
        // these lines when the run ends.
        flushReport();
        if (scriptFinished)
            scriptFinished();
    }
}

void RunScriptSceneContext::reportFailure(const std::string& line)
{
    // Only the first reason is reported. exchange sets the flag and returns the old value in one
    // step, so of two threads failing together just one goes on.
    if (m_lastRunFailed.exchange(true))
        return;
    queueReport(line, RunEditorLink::Report::RunEnded);
}

void RunScriptSceneContext::queueReport(std::string line, RunEditorLink::Report kind)
{
    std::lock_guard<std::mutex> lock(m_reportMutex);
    m_pendingReport.emplace_back(std::move(line), kind);
}

void RunScriptSceneContext::flushReport()
{
    std::vector<std::pair<std::string, RunEditorLink::Report>> lines;
    {
        std::lock_guard<std::mutex> lock(m_reportMutex);
        // The lines are taken out under the lock and sent after it is released, so a slow editor
        // does not hold up a thread that queues a line.
        lines.swap(m_pendingReport);
    }
    for (const auto& [line, kind] : lines) {
        std::cerr << line << std::endl;
        if (reportLine)
            reportLine(line, kind);
    }
}

std::string RunScriptSceneContext::failureOf(BaseNodeDataModel& node, const std::string& what) const
{
    // A missing answer takes precedence over what, and the blame goes to the node that asked,
    // which need not be the node passed in.
    const std::optional<std::string> missing = m_linkState ? m_linkState->unanswered() : std::nullopt;
    if (!missing)
        return nodeLabel(node) + " failed: " + what;
    const std::string asking = m_linkState->unansweredNode();
    return (asking.empty() ? nodeLabel(node) : asking) + " failed: " + *missing + ".";
}

bool RunScriptSceneContext::continuesAfter(BaseNodeDataModel& node, OSErr result)
{
    const bool missing = m_linkState && m_linkState->unanswered();
    // A failing node does not end the run, but it is told; one whose failure
    // is a missing answer ends it below, with that as its reason.
    if (result != noErr && !missing) {
        // The count is taken once for this node, so its line and its kind agree: failure 20 still
        // goes to the output window, failure 21 only to the log.
        const unsigned long long failed = ++m_failedNodes;
        const std::string reason = node.takeFailureReason();
        // Every one is named: the first in the output window, the rest in
        // the editor's log (and each in the error stream).
        queueReport(node.refusedBy().empty()
                        ? failedNodeLine(nodeLabel(node), result, reason)
                        : refusedNodeLine(nodeLabel(node), node.refusedBy(), result, node.refusedReason()),
                    failed <= kNamedFailedNodes ? RunEditorLink::Report::FailedNode
                                                : RunEditorLink::Report::FailedNodeInLog);
    }
    if (!m_linkState)
        return true;
    // A stop that came before the run had its own stop flag.
    if (m_linkState->stopRequested()) {
        // The link's stop request is passed on to the scene's own stop, and runPreparedScript
        // later asks isStopped() before it adds the stop reason.
        stop();
        return false;
    }
    if (!missing)
        return true;
    // The empty text is not shown, since with an answer missing failureOf uses the link's reason
    // instead.
    reportFailure("The run of \"" + toUtf8(scriptPath) + "\" ended: " + failureOf(node, std::string()));
    stop();
    return false;
}

void RunScriptSceneContext::nodeStarting(BaseNodeDataModel& node, int)
{
    // Sends what earlier nodes left in the queue, so their failures reach the editor before this
    // node is announced.
    flushReport();
    // The Start node's successor is announced by scriptStarted.
    if (m_firstNodePending) {
        m_firstNodePending = false;
        return;
    }
    if (newNodeExecStarted)
        newNodeExecStarted(node.caption());
}

void RunScriptSceneContext::nodeFailed(BaseNodeDataModel& node, const std::string& what)
{
    // Unlike an error result in continuesAfter, which is counted and lets the run continue, a
    // failure arriving here is reported as the end of the run.
    BaseSceneContext::nodeFailed(node, what);
    // An answer given up at a cancel left the node nothing to run on: the
    // run ends as stopped, not as failed.
    if (m_linkState && !m_linkState->unanswered() && m_linkState->abandonedAtStop())
        return;
    // A missing answer is the cause, also when a node below the asking one
    // gave its own reason.
    reportFailure("The run of \"" + toUtf8(scriptPath) + "\" ended: " + failureOf(node, what));
}

} // namespace plugin
