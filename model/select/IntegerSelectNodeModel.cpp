/*
 * Fits the keyed select node to integers by creating its Index input and giving each added option
 * a key. A clone is built anew and initialised, without taking over this node's options.
 */
#include "model/select/IntegerSelectNodeModel.h"

#include "model/select/SelectNodeSupport.h"

#include "model/nodes/DescribedNodePrototype.h"

#include "model/parameters/IntegerNodeParameterSettings.h"

#include <limits>

IntegerSelectNodeModel::IntegerSelectNodeModel(bool withWidgets)
    : KeyedSelectNodeModel(withWidgets)
{}

QString IntegerSelectNodeModel::caption() const
{
    return QStringLiteral("Select By Integer");
}

QString IntegerSelectNodeModel::name() const
{
    return QStringLiteral("SelectByInteger");
}

std::shared_ptr<BaseNodeDataModel> IntegerSelectNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<IntegerSelectNodeModel>(withWidgets);
    node->initialize(withWidgets);
    if (withWidgets)
        node->createEmbeddedWidget();
    return node;
}

void IntegerSelectNodeModel::createIndexParameter()
{
    const QSharedPointer<BaseNodeParameterSettings> settings = settingsFromDeclaration(
        integerInput(0, "Index:", "index")
            .tooltip(
                "Specifies the number corresponding to which the option whose index matches the value of "
                "this parameter is selected."));
    addParameter(settings);
    // The parameter shares the settings object registered just above.
    connectIndexRow(createNodeParameter(this, toInt(NodeParameterType::Integer), m_withWidgets, settings));
}

void IntegerSelectNodeModel::addOption(int position)
{
    // The base call comes first because the key is set on the option it leaves at this position:
    // adding at 2 gives that option key 2. The range check skips positions at which no option
    // exists.
    BaseSelectNodeModel::addOption(position);
    if (position >= 0 && position < optionCount())
        m_options.at(position).staticCast<IntegerOptionInfo>()->setIndexValue(position);
}

std::shared_ptr<BaseNodeDataModel> createSelectByIntegerNode()
{
    return std::make_shared<IntegerSelectNodeModel>(false);
}
