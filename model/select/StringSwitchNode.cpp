#include "model/select/StringSwitchNode.h"

#include "model/select/SwitchPrototypes.h"

#include "base/catalogue/InputDeclaration.h"

#include "model/parameters/StringNodeParameterSettings.h"

StringSwitchNode::StringSwitchNode(bool withWidgets)
    : KeyedSwitchNode(withWidgets, QString())
{
    m_nodeId = QStringLiteral("StringSwitch");
    m_nodeCaption = QStringLiteral("Switch by String");
}

std::shared_ptr<BaseNodeDataModel> StringSwitchNode::clone(bool withWidgets)
{
    auto node = std::make_shared<StringSwitchNode>(withWidgets);
    node->copyFrom(*this, withWidgets);
    return node;
}

std::shared_ptr<BaseNodeDataModel> Instantiate_SwitchByStringNode()
{
    auto prototype = std::make_shared<StringSwitchNode>(false);
    // Text type 0, "Simple text".
    describeSwitchPrototype(*prototype, prototype->caption(), QStringLiteral("string"),
                            stringInput(1, "Index", "index"), toInt(NodePortType::String));
    return prototype;
}
