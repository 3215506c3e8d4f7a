#include "catalogue/core/NodeDescription.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "catalogue/core/HelpText.h"
#include "catalogue/core/NodeFlags.h"

NodeDescription& NodeDescription::addParameter(ParameterDeclaration declaration)
{
    parameters.push_back(std::move(declaration));
    return *this;
}

NodeDescription& NodeDescription::addOutput(NeutralValueType type, const std::string& key,
                                            const std::string& caption)
{
    outputs.push_back(OutputDeclaration{type, key, caption});
    return *this;
}

NodeDescription& NodeDescription::setHelp(const std::string& title, const std::string& body)
{
    helpText = makeHelpText(title, body);
    return *this;
}

NodeDescription describePureNode(ComputeCallback compute, const std::string& caption,
                                 const std::string& identifier)
{
    NodeDescription description;
    description.identifier = identifier;
    description.caption = caption;
    description.kind = NodeKind::Pure;
    description.compute = std::move(compute);
    return description;
}

NodeDescription describeCommandNode(ExecuteCallback execute, const std::string& caption,
                                    const std::string& identifier, bool hasCheckStatus)
{
    NodeDescription description;
    description.identifier = identifier;
    description.caption = caption;
    description.kind = NodeKind::Command;
    description.hasCheckStatus = hasCheckStatus;
    description.flag = nodeTypeFlag(identifier);
    description.execute = std::move(execute);
    return description;
}

NodeDescription describeCommandWithResultsNode(ExecuteCallback execute, ComputeCallback compute,
                                               const std::string& caption, const std::string& identifier,
                                               bool hasCheckStatus)
{
    NodeDescription description =
        describeCommandNode(std::move(execute), caption, identifier, hasCheckStatus);
    description.kind = NodeKind::CommandWithResults;
    description.compute = std::move(compute);
    return description;
}

NodeDescription describeVariableOperandsNode(ComputeCallback compute, const std::string& caption,
                                             const std::string& identifier,
                                             ParameterDeclaration operandTemplate,
                                             OperandTextFunction portName, OperandTextFunction operandCaption,
                                             OperandTextFunction operandTooltip)
{
    NodeDescription description = describePureNode(std::move(compute), caption, identifier);
    description.kind = NodeKind::VariableOperands;
    description.operands.operandTemplate = std::move(operandTemplate);
    description.operands.portName = std::move(portName);
    description.operands.caption = std::move(operandCaption);
    description.operands.tooltip = std::move(operandTooltip);
    return description;
}

ParameterDeclaration operandDeclaration(const NodeDescription& description, int operand)
{
    const OperandDeclaration& operands = description.operands;
    ParameterDeclaration declaration = operands.operandTemplate;
    declaration.index = static_cast<std::int32_t>(description.parameters.size()) + operand;
    declaration.key = operands.portName ? operands.portName(operand) : std::string();
    declaration.caption = operands.caption ? operands.caption(operand) : std::string();
    declaration.tooltip = operands.tooltip ? operands.tooltip(operand) : std::string();
    return declaration;
}

namespace {
// Names the node models give their own ports; a parameter may not take them.
bool isReservedInputName(const std::string& key)
{
    return key == "checkStatus" || key == "sequence";
}

// The keys met so far. A node has a few dozen ports at most, so a search
// through the list costs less than a tree of copied keys.
class KeySet
{
public:
    // false when key was met before.
    bool insert(std::string_view key)
    {
        if (std::find(m_keys.begin(), m_keys.end(), key) != m_keys.end()) {
            return false;
        }
        m_keys.push_back(key);
        return true;
    }

private:
    std::vector<std::string_view> m_keys;
};

std::string parameterFault(const ParameterDeclaration& declaration, KeySet& keys)
{
    if (declaration.key.empty()) {
        return "a parameter has no key";
    }
    if (isReservedInputName(declaration.key)) {
        return "parameter key \"" + declaration.key + "\" is reserved";
    }
    if (!keys.insert(declaration.key)) {
        return "parameter key \"" + declaration.key + "\" is used twice";
    }
    if (declaration.type == NeutralParameterType::Sequence) {
        return "parameter \"" + declaration.key + "\" has the Sequence type";
    }
    return std::string();
}
} // namespace

std::string descriptionFault(const NodeDescription& description)
{
    if (description.identifier.empty()) {
        return "the node type has no identifier";
    }
    const bool needsExecute = description.isCommand();
    const bool needsCompute =
        description.kind == NodeKind::Pure || description.kind == NodeKind::VariableOperands;
    if (needsExecute && !description.execute) {
        return "a command node needs an execute callback";
    }
    if (needsCompute && !description.compute) {
        return "a value node needs a compute callback";
    }
    KeySet keys;
    for (std::size_t position = 0; position < description.parameters.size(); ++position) {
        const ParameterDeclaration& declaration = description.parameters[position];
        // Callbacks read inputs by the index their enum gives; a declaration
        // out of its place would make them read another input.
        if (declaration.index != static_cast<std::int32_t>(position)) {
            return "parameter \"" + declaration.key + "\" has index " + std::to_string(declaration.index) +
                   " at position " + std::to_string(position);
        }
        const std::string fault = parameterFault(declaration, keys);
        if (!fault.empty()) {
            return fault;
        }
    }
    KeySet outputKeys;
    if (description.isCommand() && description.withSequenceOutput) {
        outputKeys.insert("sequence");
    }
    for (const OutputDeclaration& output : description.outputs) {
        if (output.key.empty()) {
            return "an output has no key";
        }
        if (output.type == NeutralValueType::Sequence) {
            return "output \"" + output.key + "\" has the Sequence type";
        }
        if (!outputKeys.insert(output.key)) {
            return "output key \"" + output.key + "\" is used twice";
        }
    }
    if (description.query) {
        const std::vector<QueriedOutput>& queried = description.query->outputs;
        if (description.kind != NodeKind::Pure) {
            return "a query is a value node";
        }
        if (queried.size() != description.outputs.size()) {
            return "a query needs one reader per output";
        }
        for (std::size_t i = 0; i < queried.size(); ++i) {
            if (!queried[i].read || queried[i].type != description.outputs[i].type) {
                return "the reader of output \"" + description.outputs[i].key + "\" is missing or of another type";
            }
        }
    }
    if (description.kind == NodeKind::VariableOperands) {
        const OperandDeclaration& operands = description.operands;
        if (!operands.portName || !operands.caption || !operands.tooltip) {
            return "operands need port name, caption and tool tip functions";
        }
        if (operands.minimumCount < 1) {
            return "operands need a minimum count of at least 1";
        }
        if (operands.operandTemplate.type == NeutralParameterType::Sequence) {
            return "operands cannot have the Sequence type";
        }
        // Operand names must not collide with fixed keys for the operands a
        // new node starts with (later ones follow the same pattern).
        // The names are made here, so they are kept until the check ends.
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(operands.minimumCount));
        for (int i = 0; i < operands.minimumCount; ++i) {
            names.push_back(operands.portName(i));
            const std::string& name = names.back();
            if (name.empty() || isReservedInputName(name) || !keys.insert(name)) {
                return "operand port name \"" + name + "\" is empty, reserved or used twice";
            }
        }
    }
    return std::string();
}
