#pragma once
#include "model/select/KeyedSwitchNode.h"
#include "model/select/StringOutPortInfo.h"

#include <QHash>

// Switch by String ("StringSwitch"): text Index and case texts compared
// exactly (case-sensitive, whole text, no trimming).
class StringSwitchNode : public KeyedSwitchNode<StringOutPortInfo, QHash<QString, int>>
{
    Q_OBJECT
public:
    explicit StringSwitchNode(bool withWidgets);

    std::shared_ptr<BaseNodeDataModel> clone(bool withWidgets) override;
};

// The prototype: Sequence input "seq_in", String input "index" (empty,
// simple text), outputs "seq_out" (Default) and "index".
std::shared_ptr<BaseNodeDataModel> Instantiate_SwitchByStringNode();
