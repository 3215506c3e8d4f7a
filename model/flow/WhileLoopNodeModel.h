#pragma once

#include "model/flow/BaseLoopNode.h"

// Repeats its body while Break is false. Break is read at every execution,
// the first included, so a Break that is true at the entry runs no pass.
class WhileLoopNodeModel : public BaseLoopNode
{
    Q_OBJECT

public:
    explicit WhileLoopNodeModel(bool withWidgets);

    QString caption() const override { return QStringLiteral("While Loop"); }
    QString name() const override { return QStringLiteral("WhileLoop"); }
    void execute(int entryPort, bool flag) override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;
};

WhileLoopNodeModel* Instantiate_WhileLoopNode();
