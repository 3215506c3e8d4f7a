/*
 * Builds and runs small node graphs for the flow tests. Nodes are entered under a chosen id both
 * in the map, which link() and setInput() search, and in the scene context, which the execution
 * queue works on. Nodes must be added before they are linked or given inputs, because an unknown
 * id makes the map's at() throw.
 */
#include "tests/plugin/flow/FlowGraph.h"

#include <gtest/gtest.h>

#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/ExecutionQueueDispatcher.h"
#include "plugin/model/registry/BrindlewickRegistry.h"

namespace plugin::test {

void RecordingSceneContext::nodeStarting(BaseNodeDataModel& node, int)
{
    visited.push_back(toUtf8(node.caption()));
}

FlowGraph::FlowGraph()
{
    registerTestNodeTypes();
    // The log and the command results are shared by all graphs, so constructing a second graph
    // wipes what the first one logged.
    commandLog().clear();
    clearCommandResults();
    add(0, "StartNode");
}

NodeModelPtr FlowGraph::add(std::uint32_t id, const std::string& typeId)
{
    NodeModelPtr node = BrindlewickRegistry::instance()->createNode(typeId, false);
    EXPECT_NE(node, nullptr) << typeId;
    return node ? add(id, node) : nullptr;
}

NodeModelPtr FlowGraph::add(std::uint32_t id, const NodeModelPtr& node)
{
    node->setId(id);
    m_nodes[id] = node;
    m_context.addNode(node);
    // The node gets the address of a member, so the graph must outlive any use of its nodes.
    node->setSceneContext(&m_context);
    return node;
}

bool FlowGraph::link(std::uint32_t from, const std::string& outPort, std::uint32_t to,
                     const std::string& inPort)
{
    const NodeModelPtr source = m_nodes.at(from);
    const NodeModelPtr target = m_nodes.at(to);
    const std::int32_t out = source->portIndex(PortType::Out, outPort);
    const std::int32_t in = target->portIndex(PortType::In, inPort);
    if (out < 0 || in < 0)
        return false;
    // The target is asked first; if it refuses, the source is left unlinked.
    return target->connectInput(source, static_cast<PortIndex>(out), static_cast<PortIndex>(in)) &&
           source->connectOutput(target, static_cast<PortIndex>(in), static_cast<PortIndex>(out));
}

void FlowGraph::setInput(std::uint32_t id, const std::string& port, const ValueHolder& value)
{
    const NodeModelPtr target = m_nodes.at(id);
    const std::int32_t in = target->portIndex(PortType::In, port);
    ASSERT_GE(in, 0) << port;
    target->inputPortData(static_cast<PortIndex>(in))->setValue(value);
}

void FlowGraph::run()
{
    m_context.attachNodes();
    // The reset does not touch the command log, so a test that runs twice clears it in between.
    // The queue starts at the node behind Start.
    m_context.resetRun();
    m_context.visited.clear();
    const NodeModelPtr start = m_nodes.at(0);
    ExecutionQueueDispatcher(m_context).start(start->nextNode(), start->nextNodeInPort());
}

} // namespace plugin::test
