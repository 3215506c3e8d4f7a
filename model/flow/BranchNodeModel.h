#pragma once

#include "model/nodes/BaseSequenceNodeDataModel.h"

// The two-way fork of the flow: executing it reads Condition, and the run
// goes on from True (output 0) or False (output 1). It does no work and
// always reports success; the choice is read afterwards through
// nextNodeToRun and nextNodeInPort.
class BranchNodeModel : public BaseSequenceNodeDataModel
{
    Q_OBJECT

public:
    BranchNodeModel();

    QString caption() const override { return QStringLiteral("Branch"); }
    QString name() const override { return QStringLiteral("Branch"); }
    QtNodes::ConnectionPolicy outPortConnectionPolicy(QtNodes::PortIndex index) const override;
    int sequenceOutputCount() const override { return 2; }
    std::weak_ptr<BaseNodeDataModel> nextNode(int outPort) const override;
    std::weak_ptr<BaseNodeDataModel> nextNodeToRun() const override;
    int nextNodeInPort() const override;
    void execute(int entryPort, bool flag) override;
    void outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort) override;
    void outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel> target) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;

    bool lastCondition() const { return m_condition; }

private:
    // Kept from the last execute (also between runs); True is the base's
    // link of output 0.
    bool m_condition = true;
    std::weak_ptr<BaseNodeDataModel> m_falseNode;
    int m_falseInPort = -1;
};

BranchNodeModel* Instantiate_BranchNode();
