/*
 * Runs a definition's inner graph on behalf of the outer graph. execute makes sure there is a
 * nested context, writes the input values into it, and either starts the graph or continues a
 * pending inner loop. The context answers through callbacks, which record the chosen output and
 * the loop flags before they call nodeExecuted; nextNode, nextNodeInPort, isLoop and isCompleted
 * then answer from that record. computeOutput pulls values from the same context, which is kept
 * between executions until releaseRunContext drops it.
 */
#include "plugin/model/custom/CustomNodeModel.h"

#include <exception>
#include <iostream>

#include "catalogue/core/PullDepth.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

namespace {

constexpr std::int32_t kSequenceType = static_cast<std::int32_t>(NodePortType::Sequence);

} // namespace

CustomNodeModel::CustomNodeModel(CustomNodeInfoPtr definition)
    : BaseNodeDataModel(false)
    , m_definition(std::move(definition))
{
    const auto registry = TypesRegistry::instance();
    for (const PortSettingsPtr& input : m_definition->inputs)
        addPort(PortType::In, input);
    for (const VariableDataPtr& output : m_definition->outputs)
        addPort(PortType::Out, registry->createPortSettings(output->type, output->id));
    createPortData();
    // Sized after the addPort calls that fill m_outputs. Value outputs get a slot too, so an
    // output index fits both lists without translation; -1 marks an output with no link.
    m_nextNodes.resize(m_outputs.size());
    m_nextInPorts.assign(m_outputs.size(), -1);
}

NodeModelPtr CustomNodeModel::clone() const
{
    // The copy shares the definition and builds its own ports from it; links, input values and the
    // nested context are not carried over.
    return std::make_shared<CustomNodeModel>(m_definition);
}

void CustomNodeModel::createNodeRunner()
{
    try {
        m_runContext = std::make_shared<RunCustomNodeSceneContext>();
        // Has to be set before loadCustomNode, which copies the function into the Inputs node. The
        // callbacks capture this, so they are valid only as long as this node lives.
        m_runContext->getOutData = [this](PortIndex port, ValueHolder& value,
                                          NodeOutputCacheLifetime& lifetime) {
            return onGetOutData(port, value, lifetime);
        };
        m_runContext->customNodeExecutionFinished = [this](PortIndex outPort, bool insideLoop) {
            onCustomNodeExecutionFinished(outPort, insideLoop);
        };
        m_runContext->customNodeExecutionEnded = [this](OSErr result) { onCustomNodeExecutionEnded(result); };
        // The definitions and the enclosing context both go in ahead of loadCustomNode: it makes
        // nested custom nodes from the first and uses the second to refuse a definition that is
        // already running further out.
        if (m_outerContext)
            m_runContext->setCustomNodes(m_outerContext->customNodes());
        // The cast gives null when the outer context does not belong to a custom node, and that
        // null ends the enclosing chain.
        m_runContext->setEnclosingContext(dynamic_cast<const RunCustomNodeSceneContext*>(m_outerContext));
        m_runContext->loadCustomNode(m_definition);
        // Without a flag of its own the node still passes a fresh one, initially false, so the
        // context does not receive a null flag here.
        m_runContext->setStopFlag(m_stopFlag ? m_stopFlag : std::make_shared<std::atomic<bool>>(false));
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        // Callers recognise a failed load by the null context; a half-loaded one must not stay
        // behind.
        m_runContext.reset();
    }
}

bool CustomNodeModel::onGetOutData(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    // The index of the Inputs node's output is used unchanged as the index of this node's input.
    return getInputValue(port, value, lifetime);
}

// Leaves the loop state so that the next execute starts again at the entry port instead of
// continuing an old return stack.
void CustomNodeModel::resetInnerState()
{
    m_insideLoop = false;
    m_completed = true;
    m_restart = true;
}

void CustomNodeModel::onCustomNodeExecutionFinished(PortIndex outPort, bool insideLoop)
{
    m_completed = !insideLoop;
    m_insideLoop = insideLoop;
    // While an inner loop is pending m_restart stays false, which is what sends the next execute
    // to continueExecution.
    if (!insideLoop)
        m_restart = true;
    m_chosenOutput = static_cast<std::int32_t>(outPort);
    if (m_runContext)
        setStep(m_runContext->stepCounter());
    nodeExecuted(noErr);
}

void CustomNodeModel::onCustomNodeExecutionEnded(OSErr result)
{
    resetInnerState();
    // The inner run ended without reaching the Outputs node, so nextNode has to give null and no
    // outer branch is followed.
    m_chosenOutput = -1;
    if (m_runContext)
        setStep(m_runContext->stepCounter());
    if (m_stopFlag && m_stopFlag->load())
        releaseRunContext();
    nodeExecuted(result);
}

bool CustomNodeModel::execute(int inPort, bool flag)
{
    try {
        m_entryPort = inPort;
        m_chosenOutput = -1;
        if (!m_runContext) {
            createNodeRunner();
            m_restart = true;
        }
        // The context could not be made, for instance because the definition contains itself or
        // its graph is unreadable. The pointer stays null, so a later execute tries the load
        // again.
        if (!m_runContext) {
            resetInnerState();
            nodeExecuted(kErrBWer);
            return true;
        }
        // Keeps the context alive while the inner run may release it.
        const std::shared_ptr<RunCustomNodeSceneContext> context = m_runContext;
        for (PortIndex i = 0; i < m_inputs.size(); ++i) {
            const PortDataPtr& data = inputPortData(i);
            // A sequence input carries control and has no value to pass on.
            if (!data || data->typeId() == kSequenceType)
                continue;
            ValueHolder value;
            NodeOutputCacheLifetime lifetime = KeepUntilReset;
            // An input that yields nothing writes nothing, so the context keeps the parameter
            // value it already had.
            if (getInputValue(i, value, lifetime))
                context->setParameterValue(data->typeId(), data->id(), value);
        }
        // The count goes in here and comes back through setStep in the finished and ended
        // callbacks, so steps made inside also count outside.
        context->setStepCounter(step());
        if (m_restart) {
            // Cleared before the call, because the callbacks run inside it and may set it again.
            // Clearing it afterwards would make the next execution continue a run that is already
            // over.
            m_restart = false;
            context->executeCustomNode(static_cast<PortIndex>(inPort), flag);
        } else {
            context->continueExecution(flag);
        }
        return true;
    } catch (const ValueRefused& refused) {
        // Its graph does not run on a value a query could not get.
        resetInnerState();
        return failOnRefusal(refused);
    } catch (const std::exception&) {
        resetInnerState();
        rethrowRefusedPull();
        nodeExecuted(kErrBWer);
        return false;
    }
}

bool CustomNodeModel::computeOutput(PortIndex port, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    if (!m_runContext)
        createNodeRunner();
    const bool stopped = m_stopFlag && m_stopFlag->load();
    if (m_runContext && !stopped) {
        m_runContext->setStepCounter(step());
        return m_runContext->getOutputValue(port, value, lifetime);
    }
    // After a stop, or when the context could not be made, nothing is pulled from the inner graph
    // and the definition's stored value is used if there is one.
    if (port < m_definition->outputs.size() && m_definition->outputs[port]->value)
        value = m_definition->outputs[port]->value->value();
    if (stopped)
        releaseRunContext();
    return true;
}

void CustomNodeModel::setStopFlag(const StopFlag& stopFlag)
{
    m_stopFlag = stopFlag;
    if (m_runContext)
        m_runContext->setStopFlag(stopFlag);
}

void CustomNodeModel::releaseRunContext()
{
    if (!m_runContext)
        return;
    // The inner nodes release first, so nested custom nodes drop their contexts at all depths
    // before this one goes.
    for (const NodeModelPtr& node : m_runContext->nodes())
        node->releaseRunContext();
    m_runContext.reset();
}

NodeModelPtr CustomNodeModel::nextNode() const
{
    if (m_chosenOutput < 0 || static_cast<std::size_t>(m_chosenOutput) >= m_nextNodes.size())
        return nullptr;
    // The link is weak, so a target that no longer exists gives null, the same as no link.
    return m_nextNodes[static_cast<std::size_t>(m_chosenOutput)].lock();
}

int CustomNodeModel::nextNodeInPort() const
{
    if (m_chosenOutput < 0 || static_cast<std::size_t>(m_chosenOutput) >= m_nextInPorts.size())
        return -1;
    return m_nextInPorts[static_cast<std::size_t>(m_chosenOutput)];
}

bool CustomNodeModel::connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    if (!BaseNodeDataModel::connectOutput(target, targetPort, outPort))
        return false;
    // Only sequence outputs are followed by nextNode. Each has one slot, so a later link replaces
    // the earlier target.
    if (portValueType(PortType::Out, outPort) == kSequenceType) {
        m_nextNodes[outPort] = target;
        m_nextInPorts[outPort] = static_cast<std::int32_t>(targetPort);
    }
    return true;
}

bool CustomNodeModel::disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    if (!BaseNodeDataModel::disconnectOutput(target, targetPort, outPort))
        return false;
    if (portValueType(PortType::Out, outPort) == kSequenceType) {
        m_nextNodes[outPort].reset();
        m_nextInPorts[outPort] = -1;
    }
    return true;
}

bool CustomNodeModel::loadFromJson(const rapidjson::Value& value, std::uint32_t)
{
    // With no inputs there are no parameters to read, so the load succeeds whatever value holds.
    if (m_inputs.empty())
        return true;
    if (!value.IsObject())
        return false;
    const auto parameters = value.FindMember("parameters");
    if (parameters == value.MemberEnd() || !parameters->value.IsObject())
        return false;
    readParametersJson(value);
    return true;
}

rapidjson::Value CustomNodeModel::saveToJson(JsonAllocator& allocator) const
{
    rapidjson::Value object(rapidjson::kObjectType);
    object.AddMember("parameters", parametersJson(allocator), allocator);
    return object;
}

bool CustomNodeModel::loadFromBinData(ByteArrayReader& reader, std::uint32_t version)
{
    readInputBlocks(reader, version);
    return true;
}

bool CustomNodeModel::saveToBinData(ByteVector& out) const
{
    writeInputBlocks(out);
    return true;
}

} // namespace plugin
