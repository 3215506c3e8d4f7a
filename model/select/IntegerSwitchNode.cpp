/*
 * Gives the keyed switch its integer identity and makes its instances: clone copies this node's
 * state through copyFrom, while the prototype is built without widgets and then described.
 */
#include "model/select/IntegerSwitchNode.h"

#include "model/select/SwitchPrototypes.h"

#include "base/catalogue/InputDeclaration.h"

#include "model/parameters/IntegerNodeParameterSettings.h"

#include <limits>

IntegerSwitchNode::IntegerSwitchNode(bool withWidgets)
    : KeyedSwitchNode(withWidgets, -1)
{
    m_nodeId = QStringLiteral("IntegerSwitch");
    m_nodeCaption = QStringLiteral("Switch by Integer");
}

std::shared_ptr<BaseNodeDataModel> IntegerSwitchNode::clone(bool withWidgets)
{
    auto node = std::make_shared<IntegerSwitchNode>(withWidgets);
    node->copyFrom(*this, withWidgets);
    return node;
}

std::shared_ptr<BaseNodeDataModel> Instantiate_SwitchByIntegerNode()
{
    auto prototype = std::make_shared<IntegerSwitchNode>(false);
    // Index is declared as input 1, since input 0 is the sequence input.
    describeSwitchPrototype(*prototype, prototype->caption(), QStringLiteral("integer"),
                            integerInput(1, "Index", "index"), toInt(NodePortType::Integer));
    return prototype;
}
