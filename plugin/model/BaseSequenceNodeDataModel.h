#pragma once
// A node in the flow of execution: input 0 is the sequence input, and with a
// sequence output the node linked to output 0 is its next node. Its value
// inputs are numbered from the first input after the sequence input.
#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

constexpr char kSequencePortId[] = "sequence";

class BaseSequenceNodeDataModel : public BaseNodeDataModel
{
public:
    BaseSequenceNodeDataModel(bool withSequenceOutput, bool hasCheckedValue);

    // Input index + 1: index 0 is the first input after the sequence input.
    bool getInputValue(PortIndex index, ValueHolder& value, NodeOutputCacheLifetime& lifetime) override;
    bool connectInput(const NodeModelPtr& source, PortIndex sourcePort, PortIndex inPort) override;
    bool disconnectInput(const NodeModelPtr& source, PortIndex sourcePort, PortIndex inPort) override;
    bool connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort) override;
    bool disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort) override;

    NodeModelPtr previousNode(PortIndex port) const override;
    NodeModelPtr nextNodeAt(PortIndex port) const override;
    NodeModelPtr nextNode() const override { return m_nextNode.lock(); }
    int nextNodeInPort() const override { return m_nextInPort; }
    int sequenceInputCount() const override { return 1; }
    int sequenceOutputCount() const override { return 1; }
    unsigned firstParameterInput() const override { return 1; }

private:
    std::int32_t m_nextInPort = -1;
    std::weak_ptr<BaseNodeDataModel> m_nextNode;
    std::weak_ptr<BaseNodeDataModel> m_previousNode;
};

} // namespace plugin
