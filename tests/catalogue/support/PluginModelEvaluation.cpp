/*
 * Builds the plug-in's model for a description, fills its input ports and converts its first
 * declared output back to a neutral value. Operands must be sized before any port is touched, and
 * defaults are set before the given inputs so that the latter win. An empty result means that the
 * input port was missing, the computation failed or the conversion failed.
 */
#include "tests/catalogue/support/PluginModelEvaluation.h"

#include <gtest/gtest.h>

#include "plugin/model/DescribedNodeModel.h"
#include "plugin/model/NodeValueConversion.h"
#include "plugin/model/VariableParamsCountNodeModel.h"

NodeValue evaluateInPluginModel(const NodeDescription& description, const std::vector<NodeValue>& inputs)
{
    const plugin::NodeModelPtr node = plugin::modelFromDescription(description)->clone();
    if (auto variadic = std::dynamic_pointer_cast<plugin::VariableParamsCountNodeModel>(node)) {
        const std::size_t fixed = description.parameters.size();
        // Inputs beyond the fixed parameters are operands: 4 inputs with 1 parameter give 3. The
        // test keeps the unsigned subtraction from wrapping when fewer are given.
        const std::size_t operands = inputs.size() > fixed ? inputs.size() - fixed : 0;
        variadic->resizeOperands(std::max<std::size_t>(operands, static_cast<std::size_t>(
                                                                     description.operands.minimumCount)));
    }
    const unsigned first = node->firstParameterInput();
    // Maps an input index to its port data. Operands are held apart from the fixed ports, so their
    // index is counted from the end of those.
    const auto portData = [&](std::size_t input) -> plugin::PortDataPtr {
        const auto port = static_cast<plugin::PortIndex>(first + input);
        if (auto variadic = std::dynamic_pointer_cast<plugin::VariableParamsCountNodeModel>(node);
            variadic && port >= variadic->fixedInputCount())
            return variadic->operandData(port - variadic->fixedInputCount());
        return node->inputPortData(port);
    };
    // A node loaded from a file the editor wrote carries every input's value,
    // which starts at the declared default.
    for (int i = 0; i < node->inputCount(); ++i) {
        const plugin::PortDataPtr data = portData(static_cast<std::size_t>(i));
        if (!data || !data->settings()->hasDefaultValue())
            continue;
        plugin::ValueHolder value = data->settings()->defaultValue();
        if (const std::string* text = std::any_cast<std::string>(&value))
            value = plugin::holderFromNeutral(NodeValue(*text));
        data->setValue(value);
    }
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // An empty entry leaves the declared default in place.
        if (std::holds_alternative<std::monostate>(inputs[i]))
            continue;
        const plugin::PortDataPtr data = portData(i);
        if (!data) {
            ADD_FAILURE() << description.identifier << ": no input " << i << " in the plug-in model";
            return std::monostate();
        }
        data->setValue(plugin::holderFromNeutral(inputs[i]));
    }
    plugin::ValueHolder value;
    plugin::NodeOutputCacheLifetime lifetime = plugin::KeepUntilReset;
    const plugin::PortIndex output = node->firstDeclaredOutput();
    if (!node->computeOutput(output, value, lifetime))
        return std::monostate();
    NodeValue result;
    // The cast relies on both value type enumerations using the same numbers.
    const auto type = static_cast<NeutralValueType>(node->portValueType(plugin::PortType::Out, output));
    if (!plugin::neutralFromHolder(value, type, result))
        return std::monostate();
    return result;
}
