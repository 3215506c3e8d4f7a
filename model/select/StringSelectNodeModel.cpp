#include "model/select/StringSelectNodeModel.h"

#include "model/select/SelectNodeSupport.h"

#include "model/nodes/DescribedNodePrototype.h"

#include "model/parameters/StringNodeParameterSettings.h"

StringSelectNodeModel::StringSelectNodeModel(bool withWidgets)
    : KeyedSelectNodeModel(withWidgets)
{}

QString StringSelectNodeModel::caption() const
{
    return QStringLiteral("Select By String");
}

QString StringSelectNodeModel::name() const
{
    return QStringLiteral("SelectByString");
}

std::shared_ptr<BaseNodeDataModel> StringSelectNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<StringSelectNodeModel>(withWidgets);
    node->initialize(withWidgets);
    if (withWidgets)
        node->createEmbeddedWidget();
    return node;
}

void StringSelectNodeModel::createIndexParameter()
{
    // Text type 0, "Simple text".
    const QSharedPointer<BaseNodeParameterSettings> settings = settingsFromDeclaration(
        stringInput(0, "Index:", "index")
            .tooltip("Specifies the text corresponding to which the option whose index value matches the "
                     "value of this parameter is selected."));
    addParameter(settings);
    connectIndexRow(createNodeParameter(this, toInt(NodeParameterType::String), m_withWidgets, settings));
}

std::shared_ptr<BaseNodeDataModel> createSelectByStringNode()
{
    return std::make_shared<StringSelectNodeModel>(false);
}
