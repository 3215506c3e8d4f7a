/*
 * Builds node models from neutral descriptions: the kind selects the model class, and the declared
 * parameters and outputs become its ports. The neutral callbacks know nothing of ports, caches or
 * lifetimes, so they are wrapped in adapters that translate port numbers and hand out the values
 * the callbacks leave in the node. A description is checked before anything is built from it, and
 * the port data is created after the last port has been added. One template serves both a
 * description that is kept and one that is given up.
 */
#include "plugin/model/DescribedNodeModel.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "photoshop/core/FailureReason.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/NonSequenceNodeDataModel.h"
#include "plugin/model/SequenceMultiOutputNodeDataModel.h"
#include "plugin/model/SequenceNodeDataModel.h"
#include "plugin/model/TypesRegistry.h"
#include "plugin/model/VariableParamsCountNodeModel.h"

namespace plugin {

namespace {

// A settings default holds text as UTF-8, unlike the port values.
ValueHolder settingsDefaultFromNeutral(const NodeValue& value)
{
    // No value becomes an empty holder. Without this branch the holder would contain a
    // std::monostate and count as filled.
    return std::visit(
        [](const auto& held) -> ValueHolder {
            if constexpr (std::is_same<std::decay_t<decltype(held)>, std::monostate>::value)
                return ValueHolder();
            else
                return held;
        },
        value);
}

// Runs the neutral compute for the declared output behind port and hands out
// what it set.
bool computeDescribed(const ::ComputeCallback& compute, BaseNodeDataModel& node, PortIndex port,
                      ValueHolder& value, NodeOutputCacheLifetime& lifetime, bool freshEachRead)
{
    const unsigned first = node.firstDeclaredOutput();
    if (port < first || port >= node.outputCount())
        return false;
    // Ports in front of the declared outputs are not computed. With first equal to 1, port 0 gives
    // false and port 2 is declared output 1.
    const unsigned output = port - first;
    // Cleared so that a compute which sets nothing this time does not hand out the value of an
    // earlier read.
    if (freshEachRead)
        node.clearDeclaredOutput(output);
    // Has to come before compute, so that the lifetime taken below does not include what was noted
    // for an earlier read.
    node.resetReadLifetime();
    if (compute)
        compute(node, static_cast<int>(output));
    // Asked after compute, which may be what withholds the output; value and lifetime are then
    // left as the caller had them.
    if (node.outputWithheld())
        return false;
    value = node.declaredOutputValue(output);
    lifetime = node.readLifetime();
    raiseLifetime(lifetime, KeepForStep);
    return true;
}

// ComputeCallback without the colons is the plugin's own type, which fills in a value and a
// lifetime; ::ComputeCallback is the description's, which gets just the node and an output number.
ComputeCallback valueCompute(::ComputeCallback compute)
{
    return [compute = std::move(compute)](BaseNodeDataModel& node, PortIndex port, ValueHolder& value,
                                          NodeOutputCacheLifetime& lifetime) {
        return computeDescribed(compute, node, port, value, lifetime, true);
    };
}

// Passes false for freshEachRead: the outputs of a command hold what its execution set, and
// clearing them on a read would lose that. Without a compute callback the stored value is handed
// out as it is.
ComputeCallback resultCompute(::ComputeCallback compute)
{
    return [compute = std::move(compute)](BaseNodeDataModel& node, PortIndex port, ValueHolder& value,
                                          NodeOutputCacheLifetime& lifetime) {
        return computeDescribed(compute, node, port, value, lifetime, false);
    };
}

ExecuteCallback executeDescribed(::ExecuteCallback execute)
{
    return [execute = std::move(execute)](BaseNodeDataModel& node, bool flag) {
        // A refusal kept from before this command is none of its own.
        TakeRefusedGetReason();
        // With no callback nothing else here would report the end of the node, so it is reported
        // at once as a success.
        if (execute)
            execute(node, flag);
        else
            node.nodeExecuted(noErr);
        return true;
    };
}

// Takes the identifier and callbacks over from a description that is about
// to be dropped (Description an rvalue), copies them from one that is kept.
template<class Description> NodeModelPtr makeModel(Description&& d)
{
    const std::u16string caption = toUtf16(d.caption);
    // Forwarding d and then naming a member moves that member alone, so the rest of d stays usable
    // below. A member must not be read again after it has been forwarded.
    std::string identifier = std::forward<Description>(d).identifier;
    switch (d.kind) {
    case NodeKind::Pure:
        return std::make_shared<NonSequenceNodeDataModel>(valueCompute(std::forward<Description>(d).compute),
                                                          caption, std::move(identifier));
    case NodeKind::Command:
        return std::make_shared<SequenceNodeDataModel>(executeDescribed(std::forward<Description>(d).execute),
                                                       caption, std::move(identifier), d.hasCheckStatus,
                                                       d.flag, d.withSequenceOutput);
    case NodeKind::CommandWithResults:
        return std::make_shared<SequenceMultiOutputNodeDataModel>(
            executeDescribed(std::forward<Description>(d).execute),
            resultCompute(std::forward<Description>(d).compute), caption, std::move(identifier),
            d.hasCheckStatus, d.withSequenceOutput);
    case NodeKind::VariableOperands: {
        const OperandDeclaration& operands = d.operands;
        // A description names each operand by its position alone.
        OperandIdsByPosition operandIds;
        // Without a naming function idAt stays as OperandIdsByPosition sets it up.
        if (operands.portName)
            operandIds.idAt = operands.portName;
        auto node = std::make_shared<VariableParamsCountNodeModel>(
            caption, std::move(identifier), valueCompute(std::forward<Description>(d).compute),
            std::move(operandIds));
        node->setOperandTemplate(settingsFromDeclaration(operands.operandTemplate));
        node->setInitialOperandCount(operands.minimumCount);
        for (const auto& [oldId, operandId] : operands.aliases)
            node->addAlias(oldId, operandId);
        return node;
    }
    }
    return nullptr;
}

template<class Description> NodeModelPtr buildModel(Description&& description)
{
    // Checked before anything is moved out of the description, so the message can still name the
    // identifier.
    const std::string fault = descriptionFault(description);
    if (!fault.empty())
        throw std::invalid_argument("node type \"" + description.identifier + "\": " + fault);
    // For an rvalue this takes the identifier and callbacks. The parameters and outputs are
    // untouched, which is why they can still be read below.
    NodeModelPtr node = makeModel(std::forward<Description>(description));
    node->reservePorts(PortType::In, description.parameters.size());
    node->reservePorts(PortType::Out, description.outputs.size());
    // Ports are added in declaration order, behind those the model's constructor made, so a
    // sequence port keeps index 0.
    for (const ParameterDeclaration& parameter : description.parameters)
        node->addInput(settingsFromDeclaration(parameter));
    for (const OutputDeclaration& output : description.outputs)
        node->addOutput(static_cast<std::int32_t>(output.type), output.key);
    node->createPortData();
    return node;
}

} // namespace

PortSettingsPtr settingsFromDeclaration(const ParameterDeclaration& declaration)
{
    // The settings class follows the value type, while the List test below looks at the declared
    // type.
    const auto portType = static_cast<std::int32_t>(declaration.valueType());
    PortSettingsPtr settings = TypesRegistry::instance()->createPortSettings(portType, declaration.key);
    if (!settings)
        return nullptr;
    settings->setCheckable(declaration.checkable);
    settings->setChecked(declaration.checked);
    // Skipped for a type without a default. Otherwise the value must be of the default's own type,
    // since setDefaultValue throws on another one.
    if (settings->hasDefaultValue())
        settings->setDefaultValue(settingsDefaultFromNeutral(declaration.defaultValue()));
    if (declaration.type == NeutralParameterType::List)
        settings->setListItemValues(
            std::make_shared<const std::vector<std::int32_t>>(declaration.listItemValues()));
    return settings;
}

NodeModelPtr modelFromDescription(const NodeDescription& description)
{
    // Copies the identifier and callbacks, so the same description can build further nodes; the
    // overload below gives them up to the one node.
    return buildModel(description);
}

NodeModelPtr modelFromDescription(NodeDescription&& description)
{
    return buildModel(std::move(description));
}

} // namespace plugin
