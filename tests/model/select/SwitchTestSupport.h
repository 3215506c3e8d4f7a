#pragma once
#include "model/select/IntegerSwitchNode.h"
#include "model/select/StringSwitchNode.h"

#include "model/parameters/BaseNodeParameter.h"
#include "model/types/TypesRegistry.h"

#include <memory>

// Switch nodes as the registry makes them: a clone of the prototype.
inline std::shared_ptr<IntegerSwitchNode> newIntegerSwitch(bool withWidgets = false)
{
    static const std::shared_ptr<BaseNodeDataModel> prototype = Instantiate_SwitchByIntegerNode();
    return std::static_pointer_cast<IntegerSwitchNode>(prototype->clone(withWidgets));
}

inline std::shared_ptr<StringSwitchNode> newStringSwitch(bool withWidgets = false)
{
    static const std::shared_ptr<BaseNodeDataModel> prototype = Instantiate_SwitchByStringNode();
    return std::static_pointer_cast<StringSwitchNode>(prototype->clone(withWidgets));
}

// The String parameter's classes come with the String type's own library
// part; until the registry can make them, text nodes cannot be built.
inline bool stringParametersAvailable()
{
    return TypesRegistry::instance()->hasParameterEditor(1);
}

inline IntegerOutPortInfo& integerCondition(IntegerSwitchNode& node, int position)
{
    return *node.condition(position).staticCast<IntegerOutPortInfo>();
}
