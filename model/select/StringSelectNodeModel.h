#pragma once
#include "model/select/KeyedSelectNodeModel.h"
#include "model/select/StringOptionInfo.h"

// Select By String ("SelectByString"): text index and text keys matched
// exactly (case-sensitive, whole text, no trimming); new keys are empty.
class StringSelectNodeModel : public KeyedSelectNodeModel<StringOptionInfo>
{
    Q_OBJECT
public:
    explicit StringSelectNodeModel(bool withWidgets);

    QString caption() const override;
    QString name() const override;
    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;
    void createIndexParameter() override;
};

// The prototype: constructed without widgets, not initialised.
std::shared_ptr<BaseNodeDataModel> createSelectByStringNode();
