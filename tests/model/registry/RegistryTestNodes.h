/*
 * Builds ready-made objects for registry tests: one node model that can be evaluated and one
 * custom node description filled in by hand. Both helpers make fresh objects on each call, so a
 * test can change one without touching another.
 */
#pragma once
// Test node types and definitions for the registry tests.
#include <QSharedPointer>
#include <QString>

#include <memory>

#include "model/context/VariableData.h"
#include "model/customnodes/CustomNodeInfo.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/NonSequenceNodeDataModel.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/types/NodeDataClasses.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace registrytest {

// A pure node "id" with one Integer input "a" and one Decimal output.
inline NonSequenceNodeDataModel* integerToDecimalNode(const QString& id, const QString& caption)
{
    // The output function ignores its node and port arguments and yields 0.0, so the node has a
    // typed result that does not depend on "a".
    auto* node = new NonSequenceNodeDataModel(
        [](BaseNodeDataModel*, int) { return std::make_shared<DecimalNodeData>(0.0); }, caption, id);
    node->addParameter(QSharedPointer<BaseNodeParameterSettings>(
        newIntegerNodeParameterSettings(0, QStringLiteral("A"), QStringLiteral("a"), 0, QString(), -100, 100,
                                        1, QString(), QString(), false)));
    // The output is declared as Decimal to match the DecimalNodeData that the function above
    // returns.
    node->addOutput(toInt(NodePortType::Decimal), QStringLiteral("result"), QStringLiteral("Result"));
    return node;
}

// A definition with a String input and an Integer output.
inline QSharedPointer<CustomNodeInfo> definition(const QString& name, const QString& caption = QString(),
                                                 const QString& description = QString())
{
    auto info = QSharedPointer<CustomNodeInfo>::create();
    info->name = name;
    info->caption = caption;
    info->description = description;
    auto input = QSharedPointer<BaseNodeParameterSettings>(new StringNodeParameterSettings());
    input->id = QStringLiteral("text");
    info->addInput(input);
    auto output = QSharedPointer<VariableData>::create(NodePortType::Integer);
    output->setId(QStringLiteral("count"));
    info->addOutput(output);
    // Input and output were added by hand above, so the flag marks the variables as present
    // without a parse having run.
    info->variablesParsed = true;
    return info;
}

} // namespace registrytest
