/*
 * Adds the flow of execution to a node by placing a sequence port at index 0 and remembering the
 * nodes linked there. Connecting and disconnecting keep the previous and next node in step with
 * the links, and the base context follows the next node after an execution. Neighbours are held
 * weakly, so linked nodes do not keep one another alive.
 */
#include "plugin/model/BaseSequenceNodeDataModel.h"

#include "plugin/model/NodePortSettingsClasses.h"

namespace plugin {

BaseSequenceNodeDataModel::BaseSequenceNodeDataModel(bool withSequenceOutput, bool hasCheckedValue)
    : BaseNodeDataModel(hasCheckedValue)
{
    // The sequence ports must be added before any others, because the rest of the class takes port
    // 0 for the sequence.
    addPort(PortType::In, std::make_shared<SequenceNodePortSettings>(kSequencePortId));
    if (withSequenceOutput)
        addPort(PortType::Out, std::make_shared<SequenceNodePortSettings>(kSequencePortId));
}

bool BaseSequenceNodeDataModel::getInputValue(PortIndex index, ValueHolder& value, NodeOutputCacheLifetime& lifetime)
{
    // Value input 0 is port 1, value input 1 is port 2, and so on.
    return BaseNodeDataModel::getInputValue(index + 1, value, lifetime);
}

bool BaseSequenceNodeDataModel::connectInput(const NodeModelPtr& source, PortIndex sourcePort, PortIndex inPort)
{
    if (!BaseNodeDataModel::connectInput(source, sourcePort, inPort))
        return false;
    if (inPort == 0)
        m_previousNode = source;
    return true;
}

bool BaseSequenceNodeDataModel::disconnectInput(const NodeModelPtr& source, PortIndex sourcePort, PortIndex inPort)
{
    if (!BaseNodeDataModel::disconnectInput(source, sourcePort, inPort))
        return false;
    if (inPort == 0)
        m_previousNode.reset();
    return true;
}

bool BaseSequenceNodeDataModel::connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    if (!BaseNodeDataModel::connectOutput(target, targetPort, outPort))
        return false;
    if (outPort == 0) {
        m_nextNode = target;
        // The target's port is kept because the run enters the next node through it.
        m_nextInPort = static_cast<std::int32_t>(targetPort);
    }
    return true;
}

bool BaseSequenceNodeDataModel::disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort)
{
    if (!target || targetPort >= target->portCount(PortType::In) || outPort >= outputCount())
        return false;
    // The link list can be shorter than the number of outputs; an output without an entry has
    // nothing to clear, and the call still succeeds.
    if (outPort < m_outputLinks.size())
        m_outputLinks[outPort].reset();
    if (outPort == 0) {
        m_nextNode.reset();
        m_nextInPort = -1;
    }
    return true;
}

NodeModelPtr BaseSequenceNodeDataModel::previousNode(PortIndex port) const
{
    return port == 0 ? m_previousNode.lock() : nullptr;
}

NodeModelPtr BaseSequenceNodeDataModel::nextNodeAt(PortIndex port) const
{
    // Null also when the neighbour no longer exists, since the weak pointer then has nothing to
    // lock.
    return port == 0 ? m_nextNode.lock() : nullptr;
}

} // namespace plugin
