#include "model/nodes/DescribedNodePrototype.h"

#include <QJsonArray>
#include <QJsonObject>

#include <stdexcept>

#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/NeutralValueBridge.h"
#include "model/nodes/NonSequenceNodeDataModel.h"
#include "model/nodes/SequenceNodeDataModel.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"
#include "model/types/ValueForms.h"

namespace {
QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QJsonObject colorJson(const Color& color)
{
    return QJsonObject{{QStringLiteral("r"), color.red()},
                       {QStringLiteral("g"), color.green()},
                       {QStringLiteral("b"), color.blue()}};
}

// The type data of a declaration in its settings class's JSON keys.
QJsonObject typeDataJson(const ParameterDeclaration& d)
{
    QJsonObject json;
    switch (d.type) {
    case NeutralParameterType::Boolean:
        json.insert(QStringLiteral("bool_def"), d.boolDefault);
        break;
    case NeutralParameterType::Integer:
        json.insert(QStringLiteral("int_def"), d.intDefault);
        json.insert(QStringLiteral("int_min"), d.intMinimum);
        json.insert(QStringLiteral("int_max"), d.intMaximum);
        json.insert(QStringLiteral("int_inc"), d.intStep);
        json.insert(QStringLiteral("int_units"), text(d.units));
        json.insert(QStringLiteral("int_spec"), text(d.specialValueText));
        break;
    case NeutralParameterType::Decimal:
        json.insert(QStringLiteral("dbl_def"), d.decimalDefault);
        json.insert(QStringLiteral("dbl_min"), d.decimalMinimum);
        json.insert(QStringLiteral("dbl_max"), d.decimalMaximum);
        json.insert(QStringLiteral("dbl_inc"), d.decimalStep);
        json.insert(QStringLiteral("dbl_units"), text(d.units));
        json.insert(QStringLiteral("dbl_spec"), text(d.specialValueText));
        break;
    case NeutralParameterType::String:
        json.insert(QStringLiteral("str_def"), text(d.textDefault));
        json.insert(QStringLiteral("str_type"), d.textType);
        break;
    case NeutralParameterType::List: {
        QJsonArray items;
        for (const ListEntry& entry : d.listEntries()) {
            QJsonObject item{{QStringLiteral("separator"), entry.isSeparator}};
            if (!entry.isSeparator) {
                item.insert(QStringLiteral("int_val"), entry.intValue);
                item.insert(QStringLiteral("str_val"), text(entry.caption));
                item.insert(QStringLiteral("default"), entry.isDefault);
            }
            items.append(item);
        }
        json.insert(QStringLiteral("list_items"), items);
        break;
    }
    case NeutralParameterType::Color:
        json.insert(QStringLiteral("color_def"), colorJson(d.colorDefault));
        break;
    case NeutralParameterType::Gradient: {
        QJsonObject gradient;
        gradientToJson(d.gradientDefault, gradient);
        json.insert(QStringLiteral("gradient_def"), gradient);
        break;
    }
    case NeutralParameterType::FileName: {
        QJsonArray filters;
        for (const std::string& filter : d.fileFilters) {
            filters.append(text(filter));
        }
        json.insert(QStringLiteral("fn_def"), text(d.textDefault));
        json.insert(QStringLiteral("fn_title"), text(d.dialogTitle));
        json.insert(QStringLiteral("fn_is_save"), d.isSaveDialog);
        json.insert(QStringLiteral("fn_filters"), filters);
        break;
    }
    case NeutralParameterType::Path:
        json.insert(QStringLiteral("path_def"), text(d.textDefault));
        json.insert(QStringLiteral("path_dlg_title"), text(d.dialogTitle));
        break;
    case NeutralParameterType::FontList:
        json.insert(QStringLiteral("default"), text(d.textDefault));
        break;
    case NeutralParameterType::Action: {
        QJsonObject action;
        actionSelectorToJson(d.actionDefault, action);
        json.insert(QStringLiteral("default"), action);
        break;
    }
    case NeutralParameterType::Search:
    case NeutralParameterType::Sequence:
        break;
    }
    return json;
}

// Pure nodes compute the asked output afresh on every read.
NodeOutputCallback valueOutputCallback(ComputeCallback compute)
{
    return [compute](BaseNodeDataModel* node, int port) {
        const int output = port - node->firstDeclaredOutput();
        node->resetDeclaredOutput(output);
        if (compute) {
            compute(*node, output);
        }
        return nodeDataFromValue(node->declaredOutputValue(output));
    };
}

// Commands with results report what the execution (or the compute callback)
// set last.
NodeOutputCallback resultOutputCallback(ComputeCallback compute)
{
    return [compute](BaseNodeDataModel* node, int port) {
        const int output = port - node->firstDeclaredOutput();
        if (compute) {
            compute(*node, output);
        }
        return nodeDataFromValue(node->declaredOutputValue(output));
    };
}

NodeExecuteCallback executeCallback(ExecuteCallback execute)
{
    return [execute](BaseNodeDataModel* node, bool flag) {
        if (execute) {
            execute(*node, flag);
        }
    };
}

VariableParamsCountNodeModel::OperandTextCallback operandText(OperandTextFunction function)
{
    return [function](VariableParamsCountNodeModel*, int operand) {
        return function ? text(function(operand)) : QString();
    };
}

std::shared_ptr<BaseNodeDataModel> makeModel(const NodeDescription& d)
{
    const QString caption = text(d.caption);
    const QString id = text(d.identifier);
    switch (d.kind) {
    case NodeKind::Pure:
        return std::make_shared<NonSequenceNodeDataModel>(valueOutputCallback(d.compute), caption, id);
    case NodeKind::Command:
        return std::make_shared<SequenceNodeDataModel>(executeCallback(d.execute), caption, id,
                                                       d.hasCheckStatus, d.flag, d.withSequenceOutput);
    case NodeKind::CommandWithResults:
        return std::make_shared<SequenceMultiOutputNodeDataModel>(executeCallback(d.execute),
                                                                  resultOutputCallback(d.compute), caption,
                                                                  id, d.hasCheckStatus, d.withSequenceOutput);
    case NodeKind::VariableOperands: {
        const OperandDeclaration& operands = d.operands;
        auto node = std::make_shared<VariableParamsCountNodeModel>(
            false, caption, id, valueOutputCallback(d.compute), operandText(operands.portName),
            operandText(operands.caption), operandText(operands.tooltip));
        QSharedPointer<BaseNodeParameterSettings> operandTemplate =
            settingsFromDeclaration(operands.operandTemplate);
        if (!operandTemplate) {
            throw std::logic_error("node type \"" + d.identifier + "\": no settings class for its operands");
        }
        node->setDynamicParameterSettings(operandTemplate);
        node->setMinOperandCount(operands.minimumCount);
        node->setAddButtonText(text(operands.addButtonText));
        for (const auto& [oldName, currentName] : operands.aliases) {
            node->addAlias(text(oldName), text(currentName));
        }
        return node;
    }
    }
    return nullptr;
}
} // namespace

QSharedPointer<BaseNodeParameterSettings> settingsFromDeclaration(const ParameterDeclaration& declaration)
{
    QSharedPointer<BaseNodeParameterSettings> settings(
        TypesRegistry::instance()->createParameterSettings(static_cast<int>(declaration.type)));
    if (!settings) {
        return settings;
    }
    int typeRead = 0;
    settings->loadFromJson(typeDataJson(declaration), SettingsPart::TypeData, typeRead);
    settings->index = declaration.index;
    settings->caption = text(declaration.caption);
    settings->id = text(declaration.key);
    settings->tooltip = text(declaration.tooltip);
    settings->checkable = declaration.checkable;
    settings->checked = declaration.checked;
    return settings;
}

std::shared_ptr<BaseNodeDataModel> prototypeFromDescription(const NodeDescription& description)
{
    // A command without execute callback would never report and stall every
    // run it is in: faulty descriptions are programming errors.
    const std::string fault = descriptionFault(description);
    if (!fault.empty()) {
        throw std::logic_error("node type \"" + description.identifier + "\": " + fault);
    }
    std::shared_ptr<BaseNodeDataModel> node = makeModel(description);
    for (const ParameterDeclaration& declaration : description.parameters) {
        QSharedPointer<BaseNodeParameterSettings> settings = settingsFromDeclaration(declaration);
        if (!settings) {
            throw std::logic_error("node type \"" + description.identifier +
                                   "\": no settings class for parameter \"" + declaration.key + "\"");
        }
        node->addParameter(settings);
    }
    for (const OutputDeclaration& output : description.outputs) {
        node->addOutput(static_cast<int>(output.type), text(output.key), text(output.caption));
    }
    const QString help = text(description.helpText);
    node->setHelpFunction([help] { return help; });
    return node;
}
