/*
 * Loads a definition's graph into a scene context and runs it for the node that owns the context.
 * loadCustomNode comes first and builds nodes, links and variables. executeCustomNode then starts
 * at the node linked to the entry port, while continueExecution resumes from the return stack.
 * Both go through runFrom, which reports by one of two callbacks, depending on what the hooks
 * continuesTo, continuesAfter and nodeFailed recorded during the run.
 */
#include "plugin/model/custom/RunCustomNodeSceneContext.h"

#include <stdexcept>

#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/model/ExecutionQueueDispatcher.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

namespace {

// "ALG0", version 252, no positions, no sizes, and empty lists: the graph of
// a definition without a block.
std::shared_ptr<ByteArray> emptyGraph()
{
    std::shared_ptr<ByteArray> graph;
    BinaryNodesFile().saveAlgorithm(graph, NodeTable(), ConnectionTable());
    return graph;
}

} // namespace

bool RunCustomNodeSceneContext::runsDefinition(const CustomNodeInfo& definition) const
{
    // Walks outward from this context and compares addresses, so two definitions of the same name
    // stay distinct. With A running B, a question about A tests B, then A, and gives true.
    for (const RunCustomNodeSceneContext* context = this; context; context = context->m_enclosing)
        if (context->m_definition.get() == &definition)
            return true;
    return false;
}

void RunCustomNodeSceneContext::loadCustomNode(const CustomNodeInfoPtr& definition)
{
    // Tested before anything is loaded. Without it, a definition that holds itself could open one
    // more nested context at each level, with no end.
    if (definition && m_enclosing && m_enclosing->runsDefinition(*definition))
        throw std::runtime_error("The custom node \"" + definition->name +
                                 "\" contains itself, through its own graph or its libraries: it is not run.");
    m_definition = definition;
    definition->ensureVariablesParsed();
    const auto registry = TypesRegistry::instance();
    for (const PortSettingsPtr& input : definition->inputs)
        addInput(registry->createPortData(input));
    for (const VariableDataPtr& variable : definition->variables) {
        if (variable->value)
            defineVariable(variable->type, variable->id, variable->value->value());
    }

    NodeTable nodes;
    ConnectionTable connections;
    // Nested custom nodes are made over the definitions of the action that
    // holds this one; the registry's table is the fallback.
    CustomNodeTable customNodes = this->customNodes();
    BinaryNodesFile file(kCurrentFormatVersion);
    const std::shared_ptr<ByteArray> graph =
        definition->algorithmData ? definition->algorithmData : emptyGraph();
    const bool loaded = file.loadAlgorithm(
        graph, customNodes, {kInputsNodeTypeId, kOutputsNodeTypeId},
        [&](NodeTable& table, const SpecialNodeTable& special, std::uint32_t highestId) {
            const auto inputs = special.find(kInputsNodeTypeId);
            const auto outputs = special.find(kOutputsNodeTypeId);
            if (inputs != special.end())
                m_inputs = std::dynamic_pointer_cast<InputsModel>(inputs->second.second);
            if (outputs != special.end())
                m_outputs = std::dynamic_pointer_cast<OutputsModel>(outputs->second.second);
            // A graph without these nodes, emptyGraph among them, gets them here under ids above
            // the highest one in use: with highestId 7 and both missing, Inputs becomes 8 and
            // Outputs 9.
            if (!m_inputs) {
                m_inputs = std::make_shared<InputsModel>();
                m_inputs->setId(++highestId);
                table[m_inputs->id()] = m_inputs;
            }
            if (!m_outputs) {
                m_outputs = std::make_shared<OutputsModel>();
                m_outputs->setId(++highestId);
                table[m_outputs->id()] = m_outputs;
            }
            // setPorts sizes the link lists, so it has to happen before the connecting loop
            // further down.
            m_inputs->setPorts(definition->inputPortsInfo());
            // The function is copied, so a getOutData assigned after the load would not reach the
            // Inputs node.
            m_inputs->setGetOutData(getOutData);
            m_outputs->setPorts(definition->outputPortsInfo());
            // Taken once both special nodes are in the table, so that they join the scene with the
            // rest.
            nodes = table;
        },
        [&](const ConnectionTable& outToIn, const ConnectionTable&) { connections = outToIn; });
    if (!loaded)
        throw std::runtime_error("The custom node's graph cannot be read");
    for (const auto& entry : nodes)
        addNode(entry.second);
    for (const auto& [from, targets] : connections) {
        // For a link that names an unknown node, at throws std::out_of_range, and the load fails
        // as it does for an unreadable graph.
        const NodeModelPtr source = nodes.at(from.nodeId);
        for (const PortPoint& to : targets) {
            const NodeModelPtr target = nodes.at(to.nodeId);
            // Both ends record the link: the target needs it to pull values, the source to pass
            // control on.
            target->connectInput(source, from.portIndex, to.portIndex);
            source->connectOutput(target, to.portIndex, from.portIndex);
        }
    }
    attachNodes();
}

void RunCustomNodeSceneContext::runFrom(const NodeModelPtr& node, int port, bool flag)
{
    // Cleared for each run, or the outcome of the previous one would be reported again.
    m_reachedOutputs = false;
    m_failure = noErr;
    ExecutionQueueDispatcher(*this).start(node, port, flag);
    // Reaching the Outputs node decides the report, and m_failure is passed on only when it was
    // not reached. Entries left on the return stack mean that an inner loop still has passes to
    // make, which the owner receives as insideLoop.
    if (m_reachedOutputs) {
        if (customNodeExecutionFinished)
            customNodeExecutionFinished(m_outputsPort, !returnStackEmpty());
    } else if (customNodeExecutionEnded) {
        customNodeExecutionEnded(m_failure);
    }
}

void RunCustomNodeSceneContext::executeCustomNode(PortIndex entryPort, bool flag)
{
    const PortLink* entry =
        m_inputs && entryPort < m_inputs->outputLinkCount() ? &m_inputs->outputLink(entryPort) : nullptr;
    const NodeModelPtr first = entry ? entry->node.lock() : nullptr;
    // An entry port that is out of range or has no link leaves nothing to run; this counts as a
    // normal end, not as an error.
    if (!first) {
        if (customNodeExecutionEnded)
            customNodeExecutionEnded(noErr);
        return;
    }
    // A new start drops pending loops, variable values and cached inputs of the last run.
    // continueExecution leaves all three alone, because the loop it resumes works on them.
    clearReturnStack();
    resetVariables();
    for (const NodeModelPtr& node : nodes())
        node->invalidateInputCaches();
    runFrom(first, static_cast<int>(entry->port), flag);
}

void RunCustomNodeSceneContext::continueExecution(bool flag)
{
    NodeModelPtr node;
    int port = -1;
    // Nothing is left to return to, so the run is reported as ended, and the owner starts from the
    // entry port next time.
    if (!popReturn(node, port)) {
        if (customNodeExecutionEnded)
            customNodeExecutionEnded(noErr);
        return;
    }
    runFrom(node, port, flag);
}

bool RunCustomNodeSceneContext::getOutputValue(PortIndex port, ValueHolder& value,
                                               NodeOutputCacheLifetime& lifetime)
{
    // A linked output answers only from its source. The stored default below serves outputs
    // without a link, so a failed pull is reported as a failure and not hidden behind the default.
    if (m_outputs && port < m_outputs->inputPortCount() && m_outputs->hasInputLink(port)) {
        const PortLink& link = m_outputs->inputLink(port);
        const NodeModelPtr source = link.node.lock();
        if (!source)
            return false;
        source->setStep(stepCounter());
        if (source->computeOutput(link.port, value, lifetime))
            return true;
        // A query that could not get its value refuses it to the custom
        // node's reader too.
        source->passOnRefusal();
        return false;
    }
    if (m_definition && port < m_definition->outputs.size() && m_definition->outputs[port]->value) {
        value = m_definition->outputs[port]->value->value();
        // The stored value does not depend on the inner run, so it may be kept, unlike a pulled
        // one, whose lifetime the source decides.
        lifetime = KeepUntilReset;
        return true;
    }
    return false;
}

bool RunCustomNodeSceneContext::continuesTo(const NodeModelPtr& next, int port)
{
    // The Outputs node is not executed: arriving at it ends the inner run, and the input it was
    // entered by becomes the owner's chosen output. Arriving at input 1 makes the owner go on from
    // its output 1.
    if (next == m_outputs) {
        m_reachedOutputs = true;
        m_outputsPort = static_cast<PortIndex>(port);
        return false;
    }
    return true;
}

void RunCustomNodeSceneContext::nodeFailed(BaseNodeDataModel& node, const std::string& what)
{
    BaseSceneContext::nodeFailed(node, what);
    // Kept for runFrom, which passes it to customNodeExecutionEnded if the Outputs node was not
    // reached.
    m_failure = kErrParm;
}

bool RunCustomNodeSceneContext::continuesAfter(BaseNodeDataModel&, OSErr result)
{
    // Any other result stops the run at this node, and its code becomes the one reported.
    if (result == noErr)
        return true;
    m_failure = result;
    return false;
}

} // namespace plugin
