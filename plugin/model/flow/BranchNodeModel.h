#pragma once
// "Branch": reads its Boolean "condition" and goes on along "true_out" or
// "false_out". A condition that cannot be read reports -50 and takes no
// successor, so no commands of either side run on a guess.
#include "plugin/model/BaseSequenceNodeDataModel.h"

namespace plugin {

class BranchNodeModel : public BaseSequenceNodeDataModel
{
public:
    BranchNodeModel();

    bool execute(int inPort, bool flag) override;
    NodeModelPtr nextNode() const override;
    int nextNodeInPort() const override;
    NodeModelPtr nextNodeAt(PortIndex port) const override;
    int sequenceOutputCount() const override { return 2; }
    bool connectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort) override;
    bool disconnectOutput(const NodeModelPtr& target, PortIndex targetPort, PortIndex outPort) override;
    std::string name() const override { return "Branch"; }
    std::u16string caption() const override { return u"Branch"; }
    NodeModelPtr clone() const override;

private:
    bool m_conditionValue = true;
    bool m_readFailed = false;
    std::weak_ptr<BaseNodeDataModel> m_trueNext;
    std::int32_t m_trueNextInPort = -1;
    std::weak_ptr<BaseNodeDataModel> m_falseNext;
    std::int32_t m_falseNextInPort = -1;
};

} // namespace plugin
