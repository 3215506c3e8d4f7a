#pragma once
#include "model/select/IntegerOptionInfo.h"
#include "model/select/KeyedSelectNodeModel.h"

// Select By Integer ("SelectByInteger"): integer index and integer keys; a
// new option takes its position as key.
class IntegerSelectNodeModel : public KeyedSelectNodeModel<IntegerOptionInfo>
{
    Q_OBJECT
public:
    explicit IntegerSelectNodeModel(bool withWidgets);

    QString caption() const override;
    QString name() const override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;
    void createIndexParameter() override;
    void addOption(int position) override;
};

// The prototype: constructed without widgets, not initialised.
std::shared_ptr<BaseNodeDataModel> createSelectByIntegerNode();
