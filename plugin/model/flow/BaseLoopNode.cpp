/*
 * Turns the outcome of each step into the successor the runner takes: the body link while
 * m_completed is false, the loop_end link once it is true. The step itself is the derived
 * loopStep; when it throws, execute calls the virtual resetLoopState, so a derived loop drops its
 * own state as well. A counted loop is made ready to start by invalidateInputCaches and, for a
 * further start within the same run, by resetLoopState.
 */
#include "plugin/model/flow/BaseLoopNode.h"

#include "base/catalogue/PullDepth.h"
#include "plugin/model/NodePortSettingsClasses.h"
#include "plugin/model/TypesRegistry.h"

namespace plugin {

BaseLoopNode::BaseLoopNode()
    : BaseSequenceNodeDataModel(false, false)
{
    addPort(PortType::Out, std::make_shared<SequenceNodePortSettings>("loop_body"));
}

void BaseLoopNode::addValueOutput(NodePortType type, const std::string& id)
{
    addOutput(static_cast<std::int32_t>(type), id);
}

// Must be called after the last addValueOutput: connectOutput and disconnectOutput recognise the
// exit as the last output, so with four value outputs it is port 5 of 6.
void BaseLoopNode::addLoopEndOutput()
{
    addPort(PortType::Out, std::make_shared<SequenceNodePortSettings>("loop_end"));
}

NodeModelPtr BaseLoopNode::nextNode() const
{
    // Tested before m_completed, because a refusal also leaves the loop completed and would
    // otherwise lead on to loop_end.
    if (!refusedBy().empty())
        return nullptr;
    return (m_completed ? m_completedNext : m_bodyNext).lock();
}

int BaseLoopNode::nextNodeInPort() const
{
    if (!refusedBy().empty())
        return -1;
    return m_completed ? m_completedNextInPort : m_bodyNextInPort;
}

NodeModelPtr BaseLoopNode::nextNodeAt(PortIndex port) const
{
    return (port == 0 ? m_bodyNext : m_completedNext).lock();
}

bool BaseLoopNode::connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    if (!BaseNodeDataModel::connectOutput(target, targetPort, outPort))
        return false;
    if (outPort == 0) {
        m_bodyNext = target;
        m_bodyNextInPort = static_cast<std::int32_t>(targetPort);
    } else if (outPort + 1 == outputCount()) {
        m_completedNext = target;
        m_completedNextInPort = static_cast<std::int32_t>(targetPort);
    }
    return true;
}

bool BaseLoopNode::disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    if (!BaseNodeDataModel::disconnectOutput(target, targetPort, outPort))
        return false;
    if (outPort == 0) {
        m_bodyNext.reset();
        m_bodyNextInPort = -1;
    } else if (outPort + 1 == outputCount()) {
        m_completedNext.reset();
        m_completedNextInPort = -1;
    }
    return true;
}

bool BaseLoopNode::execute(int inPort, bool)
{
    m_entryPort = inPort;
    OSErr result = noErr;
    try {
        result = loopStep();
    } catch (const ValueRefused& refused) {
        // The loop's chain ends here: neither its body nor what follows it.
        resetLoopState();
        noteRefusal(refused);
        result = refused.error();
    } catch (...) {
        m_completed = true;
        m_breakRequested = true;
        resetLoopState();
        rethrowRefusedPull();
        result = paramErr;
    }
    nodeExecuted(result);
    return true;
}

void BaseLoopNode::resetLoopState()
{
    m_completed = true;
    m_breakRequested = false;
}

void BaseForLoopNode::resetLoopState()
{
    m_completed = true;
    m_breakRequested = false;
    m_loopIndex = 0;
    m_firstIndex = 0;
    m_lastIndex = 0;
    m_firstEntry = true;
}

void BaseForLoopNode::invalidateInputCaches()
{
    BaseLoopNode::invalidateInputCaches();
    // False here but true in resetLoopState: before its first step the loop is pending, after its
    // end it is not. Both set m_firstEntry, so the next step starts from the beginning.
    m_completed = false;
    m_breakRequested = false;
    m_loopIndex = 0;
    m_firstIndex = 0;
    m_lastIndex = 0;
    m_firstEntry = true;
    m_indexStep = 1;
}

} // namespace plugin
