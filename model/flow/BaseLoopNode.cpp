#include "model/flow/BaseLoopNode.h"

BaseLoopNode::BaseLoopNode(bool withWidgets)
    : BaseSequenceNodeDataModel(withWidgets, true, false, false)
{}

void BaseLoopNode::endLoop()
{
    m_completed = true;
    m_lastBreak = false;
}

QtNodes::ConnectionPolicy BaseLoopNode::outPortConnectionPolicy(QtNodes::PortIndex index) const
{
    // Value outputs feed any number of inputs; Loop Body and Completed lead
    // to one node each.
    const unsigned port = static_cast<unsigned>(index);
    const unsigned lastOutput = static_cast<unsigned>(outputCount() - 1);
    return port > 0 && port < lastOutput ? QtNodes::ConnectionPolicy::Many : QtNodes::ConnectionPolicy::One;
}

void BaseLoopNode::resetLoopState()
{
    m_completed = false;
    m_lastBreak = false;
}

std::weak_ptr<BaseNodeDataModel> BaseLoopNode::nextNode(int outPort) const
{
    return outPort == 0 ? m_nextNodeLink : m_completedNode;
}

std::weak_ptr<BaseNodeDataModel> BaseLoopNode::nextNodeToRun() const
{
    // A value a query could not get ends the loop's chain: neither its body
    // nor what follows it.
    if (!refusedBy().empty())
        return {};
    return m_completed ? m_completedNode : m_nextNodeLink;
}

int BaseLoopNode::nextNodeInPort() const
{
    if (!refusedBy().empty())
        return -1;
    return m_completed ? m_completedInPort : m_nextNodePort;
}

bool BaseLoopNode::isCompletedOutput(int outPort) const
{
    return outPort > 0 && outPort + 1 == outputCount();
}

void BaseLoopNode::outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort)
{
    if (outPort == 0) {
        m_nextNodeLink = target;
        m_nextNodePort = targetPort;
    } else if (isCompletedOutput(outPort)) {
        m_completedNode = target;
        m_completedInPort = targetPort;
    }
}

void BaseLoopNode::outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (outPort == 0) {
        m_nextNodeLink.reset();
        m_nextNodePort = -1;
    } else if (isCompletedOutput(outPort)) {
        m_completedNode.reset();
        m_completedInPort = -1;
    }
}
