/*
 * Reads the condition once per execution and keeps the outcome in m_conditionValue and
 * m_readFailed, from which nextNode and nextNodeInPort choose the link. Those two answer for the
 * last execute, so they must be asked after it. The links are weak: a branch does not keep its
 * successors alive.
 */
#include "plugin/model/flow/BranchNodeModel.h"

#include "catalogue/core/PullDepth.h"
#include "plugin/model/NodePortSettingsClasses.h"

namespace plugin {

BranchNodeModel::BranchNodeModel()
    : BaseSequenceNodeDataModel(false, false)
{
    addInput(std::make_shared<BooleanNodePortSettings>("condition", true));
    addPort(PortType::Out, std::make_shared<SequenceNodePortSettings>("true_out"));
    addPort(PortType::Out, std::make_shared<SequenceNodePortSettings>("false_out"));
}

NodeModelPtr BranchNodeModel::clone() const
{
    auto copy = std::make_shared<BranchNodeModel>();
    copy->copyPortsFrom(PortType::In, *this);
    copy->copyPortsFrom(PortType::Out, *this);
    copy->createPortData();
    return copy;
}

bool BranchNodeModel::execute(int inPort, bool)
{
    m_entryPort = inPort;
    // The read goes into a local that starts from the last good condition. The member changes only
    // when the read succeeds, so after a failure m_conditionValue is as before and m_readFailed
    // alone stops the flow.
    bool condition = m_conditionValue;
    const OSErr failure = readDecidingInput([&] {
        NodeOutputCacheLifetime lifetime = KeepUntilReset;
        return getTypedInput(0, condition, lifetime);
    });
    m_readFailed = failure != noErr;
    if (!m_readFailed)
        m_conditionValue = condition;
    nodeExecuted(failure);
    return true;
}

NodeModelPtr BranchNodeModel::nextNode() const
{
    if (m_readFailed)
        return nullptr;
    return (m_conditionValue ? m_trueNext : m_falseNext).lock();
}

int BranchNodeModel::nextNodeInPort() const
{
    if (m_readFailed)
        return -1;
    return m_conditionValue ? m_trueNextInPort : m_falseNextInPort;
}

// Answers by port alone, whatever the last condition or read result was: port 0 gives the true
// link, every other port the false link.
NodeModelPtr BranchNodeModel::nextNodeAt(PortIndex port) const
{
    return (port == 0 ? m_trueNext : m_falseNext).lock();
}

bool BranchNodeModel::connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    BaseNodeDataModel::connectOutput(target, targetPort, outPort);
    (outPort == 0 ? m_trueNext : m_falseNext) = target;
    (outPort == 0 ? m_trueNextInPort : m_falseNextInPort) = static_cast<std::int32_t>(targetPort);
    return true;
}

bool BranchNodeModel::disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    BaseNodeDataModel::disconnectOutput(target, targetPort, outPort);
    (outPort == 0 ? m_trueNext : m_falseNext).reset();
    (outPort == 0 ? m_trueNextInPort : m_falseNextInPort) = -1;
    return true;
}

} // namespace plugin
