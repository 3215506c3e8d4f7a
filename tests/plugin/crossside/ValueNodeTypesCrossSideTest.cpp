// Every value node type of the catalogue made in both programs' node models
// from its one description: the same identifier, caption, input keys and
// types, defaults, output keys and types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/values/math/MathNodeTypes.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/OutPortSettings.h"
#include "plugin/model/DescribedNodeModel.h"
#include "plugin/model/NodeValueConversion.h"
#include "plugin/model/VariableParamsCountNodeModel.h"

namespace {

std::vector<NodeDescription> valueNodeTypes()
{
    return mathNodeTypes();
}

// The type and constant an input of the neutral interface reads: the first
// value type whose read succeeds.
NodeValue readAny(CatalogueNode& node, int input)
{
    const NodeValue probes[] = {NodeValue(false),    NodeValue(std::int32_t(0)), NodeValue(0.0),
                                NodeValue(std::string()), NodeValue(Color()),   NodeValue(GradientData()),
                                NodeValue(ActionSelector())};
    for (NodeValue probe : probes) {
        if (node.readInput(input, probe))
            return probe;
    }
    return std::monostate();
}

// The plug-in keeps a declaration's default in the input's settings (its
// port data start at zero until a file gives them their value).
NodeValue pluginDefault(const plugin::BaseNodeDataModel& node, int input)
{
    const plugin::PortSettingsPtr settings =
        node.portSettings(plugin::PortType::In, static_cast<plugin::PortIndex>(input));
    if (!settings || !settings->hasDefaultValue())
        return std::monostate();
    plugin::ValueHolder value = settings->defaultValue();
    if (const std::string* text = std::any_cast<std::string>(&value))
        return *text;
    NodeValue result;
    plugin::neutralFromHolder(value, static_cast<NeutralValueType>(settings->typeId()), result);
    return result;
}

} // namespace

TEST(ValueNodeTypesCrossSide, BothModelsMakeTheSameNodeTypes)
{
    const std::vector<NodeDescription> types = valueNodeTypes();
    ASSERT_FALSE(types.empty());
    for (const NodeDescription& d : types) {
        SCOPED_TRACE(d.identifier);
        const auto editor = prototypeFromDescription(d)->clone(false);
        const plugin::NodeModelPtr pluginNode = plugin::modelFromDescription(d)->clone();
        EXPECT_EQ(editor->identifier(), pluginNode->identifier());
        EXPECT_EQ(editor->captionText(), pluginNode->captionText());
        ASSERT_EQ(editor->inputCount(), pluginNode->inputCount());
        ASSERT_EQ(editor->declaredOutputCount(), pluginNode->declaredOutputCount());
        const int firstInput = static_cast<int>(pluginNode->firstParameterInput());
        for (int i = 0; i < editor->inputCount(); ++i) {
            EXPECT_EQ(editor->inPortName(i).toStdString(),
                      pluginNode->portName(plugin::PortType::In, static_cast<plugin::PortIndex>(firstInput + i)))
                << "input " << i;
            const NodeValue editorDefault = readAny(*editor, i);
            EXPECT_EQ(static_cast<std::int32_t>(valueTypeOf(editorDefault)),
                      pluginNode->portValueType(plugin::PortType::In, static_cast<plugin::PortIndex>(firstInput + i)))
                << "input " << i;
            EXPECT_TRUE(editorDefault == pluginDefault(*pluginNode, firstInput + i)) << "input " << i;
        }
        const int firstOutput = static_cast<int>(pluginNode->firstDeclaredOutput());
        for (int i = 0; i < editor->declaredOutputCount(); ++i) {
            const auto settings = editor->outputSettings(editor->firstDeclaredOutput() + i);
            const auto port = static_cast<plugin::PortIndex>(firstOutput + i);
            EXPECT_EQ(settings->name().toStdString(), pluginNode->portName(plugin::PortType::Out, port));
            EXPECT_EQ(settings->typeId(), pluginNode->portValueType(plugin::PortType::Out, port));
        }
    }
}
