#pragma once
#include "model/select/IntegerOutPortInfo.h"
#include "model/select/KeyedSwitchNode.h"

#include <QMap>

// Switch by Integer ("IntegerSwitch"): integer Index, integer case values.
class IntegerSwitchNode : public KeyedSwitchNode<IntegerOutPortInfo, QMap<qint32, int>>
{
    Q_OBJECT
public:
    explicit IntegerSwitchNode(bool withWidgets);

    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;
};

// The prototype: Sequence input "seq_in", Integer input "index" (default 0,
// full range), outputs "seq_out" (Default) and "index".
std::shared_ptr<BaseNodeDataModel> Instantiate_SwitchByIntegerNode();
