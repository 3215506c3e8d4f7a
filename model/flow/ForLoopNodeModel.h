#pragma once

#include "model/flow/BaseForLoopNode.h"

// Runs its body with Index from First Index to Last Index inclusive,
// counting down when Last Index < First Index. Both ends are read once, at
// the first entry; Break is read at every re-entry, so the first pass always
// runs. Index reads 0 before the first entry and after the loop completed.
class ForLoopNodeModel : public BaseForLoopNode
{
    Q_OBJECT

public:
    explicit ForLoopNodeModel(bool withWidgets);

    QString caption() const override { return QStringLiteral("For Loop"); }
    QString name() const override { return QStringLiteral("ForLoop"); }
    std::shared_ptr<QtNodes::NodeData> outData(QtNodes::PortIndex index) override;
    void resetLoopState() override;
    void execute(int entryPort, bool flag) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;
};

ForLoopNodeModel* Instantiate_ForLoopNode();
