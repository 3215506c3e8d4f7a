/*
 * Test helpers that build integer and string switch nodes and give typed access to an integer
 * switch's conditions.
 */
#pragma once
#include "model/select/IntegerSwitchNode.h"
#include "model/select/StringSwitchNode.h"

#include "model/parameters/BaseNodeParameter.h"
#include "model/types/TypesRegistry.h"

#include <memory>

// Switch nodes as the registry makes them: a clone of the prototype.
inline std::shared_ptr<IntegerSwitchNode> newIntegerSwitch(bool withWidgets = false)
{
    // Made on the first call and shared by later ones; each call returns its own clone.
    static const std::shared_ptr<BaseNodeDataModel> prototype = Instantiate_SwitchByIntegerNode();
    return std::static_pointer_cast<IntegerSwitchNode>(prototype->clone(withWidgets));
}

inline std::shared_ptr<StringSwitchNode> newStringSwitch(bool withWidgets = false)
{
    static const std::shared_ptr<BaseNodeDataModel> prototype = Instantiate_SwitchByStringNode();
    return std::static_pointer_cast<StringSwitchNode>(prototype->clone(withWidgets));
}

inline IntegerOutPortInfo& integerCondition(IntegerSwitchNode& node, int position)
{
    // The reference is borrowed from the node, so the position must exist and the condition must
    // not be removed while it is used.
    return *node.condition(position).staticCast<IntegerOutPortInfo>();
}
