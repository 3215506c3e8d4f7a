/*
 * Builds select nodes and reads integers back out of them, so that tests can compare plain ints.
 * Nodes come from clones of the prototypes; integerOptionsNode then sets the option type, grows
 * the option list, fills in keys and constants, and drops the lookup last. Both integer readers
 * fall back to -99999, so a test should not use that number as a real value.
 */
#pragma once
#include "model/select/BooleanSelectNodeModel.h"
#include "model/select/IntegerSelectNodeModel.h"
#include "model/select/StringSelectNodeModel.h"

#include "model/parameters/BaseNodeParameter.h"
#include "model/types/NodeDataClasses.h"

#include <memory>

// Select nodes as the registry makes them: a clone of the prototype.
template<class Node>
std::shared_ptr<Node> cloneOf(std::shared_ptr<BaseNodeDataModel> (*factory)(), bool withWidgets)
{
    // The cast is unchecked: Node has to be the class that this factory's prototype clones to.
    return std::static_pointer_cast<Node>(factory()->clone(withWidgets));
}

inline std::shared_ptr<IntegerSelectNodeModel> newSelectByInteger(bool withWidgets = false)
{
    return cloneOf<IntegerSelectNodeModel>(&createSelectByIntegerNode, withWidgets);
}

inline std::shared_ptr<BooleanSelectNodeModel> newSelectByBoolean(bool withWidgets = false)
{
    return cloneOf<BooleanSelectNodeModel>(&createSelectByBooleanNode, withWidgets);
}

inline IntegerOptionInfo& integerOption(BaseSelectNodeModel& node, int k)
{
    return *node.option(k).staticCast<IntegerOptionInfo>();
}

// The Integer held by node data (-99999 for anything else).
inline int integerOf(const std::shared_ptr<QtNodes::NodeData>& data)
{
    const auto typed = std::dynamic_pointer_cast<IntegerNodeData>(data);
    return typed ? typed->value() : -99999;
}

inline int integerConstant(const BaseNodeParameter& parameter)
{
    // Preset so that a getValue() which writes nothing shows up as -99999.
    std::int32_t value = -99999;
    parameter.getValue(value);
    return value;
}

// Integer options 0..N-1 holding 100 + k, the default option -1, keys as
// given.
inline std::shared_ptr<IntegerSelectNodeModel> integerOptionsNode(std::initializer_list<int> keys,
                                                                  bool withWidgets = false)
{
    auto node = newSelectByInteger(withWidgets);
    node->changeOptionType(toInt(NodeParameterType::Integer), toInt(NodePortType::Integer));
    // This loop adds but does not remove: with fewer keys than the node already has options, the
    // surplus options stay.
    while (node->optionCount() < static_cast<int>(keys.size()))
        node->onAddOption();
    int k = 0;
    for (int key : keys) {
        integerOption(*node, k).setIndexValue(key);
        node->option(k)->parameter()->setValue<std::int32_t>(100 + k);
        ++k;
    }
    node->defaultOptionParameter()->setValue<std::int32_t>(-1);
    // Keys were written straight into the option infos, so a lookup built from earlier keys must
    // not survive.
    node->invalidateLookup();
    return node;
}
