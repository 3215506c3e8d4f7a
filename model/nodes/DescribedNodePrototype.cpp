#include "model/nodes/DescribedNodePrototype.h"

#include <QJsonArray>
#include <QJsonObject>

#include <stdexcept>

#include "catalogue/core/ParameterSettingsKeys.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/NeutralValueBridge.h"
#include "model/nodes/NonSequenceNodeDataModel.h"
#include "model/nodes/QtEditorServices.h"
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

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

QJsonObject colorJson(const Color& color)
{
    return QJsonObject{{key(settingsKey::ColorRed), color.red()},
                       {key(settingsKey::ColorGreen), color.green()},
                       {key(settingsKey::ColorBlue), color.blue()}};
}

// The type data of a declaration in its settings class's JSON keys.
QJsonObject typeDataJson(const ParameterDeclaration& d)
{
    QJsonObject json;
    switch (d.type) {
    case NeutralParameterType::Boolean:
        json.insert(key(settingsKey::BooleanDefault), d.boolDefault);
        break;
    case NeutralParameterType::Integer:
        json.insert(key(settingsKey::IntegerDefault), d.intDefault);
        json.insert(key(settingsKey::IntegerMinimum), d.intMinimum);
        json.insert(key(settingsKey::IntegerMaximum), d.intMaximum);
        json.insert(key(settingsKey::IntegerStep), d.intStep);
        json.insert(key(settingsKey::IntegerUnits), text(d.units));
        json.insert(key(settingsKey::IntegerSpecialValue), text(d.specialValueText));
        break;
    case NeutralParameterType::Decimal:
        json.insert(key(settingsKey::DecimalDefault), d.decimalDefault);
        json.insert(key(settingsKey::DecimalMinimum), d.decimalMinimum);
        json.insert(key(settingsKey::DecimalMaximum), d.decimalMaximum);
        json.insert(key(settingsKey::DecimalStep), d.decimalStep);
        json.insert(key(settingsKey::DecimalUnits), text(d.units));
        json.insert(key(settingsKey::DecimalSpecialValue), text(d.specialValueText));
        break;
    case NeutralParameterType::String:
        json.insert(key(settingsKey::StringDefault), text(d.textDefault));
        json.insert(key(settingsKey::StringTextType), d.textType);
        break;
    case NeutralParameterType::List: {
        QJsonArray items;
        for (const ListEntry& entry : d.listEntries()) {
            QJsonObject item{{key(settingsKey::ListSeparator), entry.isSeparator}};
            if (!entry.isSeparator) {
                item.insert(key(settingsKey::ListIntValue), entry.intValue);
                item.insert(key(settingsKey::ListStringValue), text(entry.caption));
                item.insert(key(settingsKey::ListDefault), entry.isDefault);
            }
            items.append(item);
        }
        json.insert(key(settingsKey::ListItems), items);
        break;
    }
    case NeutralParameterType::Color:
        json.insert(key(settingsKey::ColorDefault), colorJson(d.colorDefault));
        break;
    case NeutralParameterType::Gradient: {
        QJsonObject gradient;
        gradientToJson(d.gradientDefault, gradient);
        json.insert(key(settingsKey::GradientDefault), gradient);
        break;
    }
    case NeutralParameterType::FileName: {
        QJsonArray filters;
        for (const std::string& filter : d.fileFilters) {
            filters.append(text(filter));
        }
        json.insert(key(settingsKey::FileNameDefault), text(d.textDefault));
        json.insert(key(settingsKey::FileNameTitle), text(d.dialogTitle));
        json.insert(key(settingsKey::FileNameIsSave), d.isSaveDialog);
        json.insert(key(settingsKey::FileNameFilters), filters);
        break;
    }
    case NeutralParameterType::Path:
        json.insert(key(settingsKey::PathDefault), text(d.textDefault));
        json.insert(key(settingsKey::PathDialogTitle), text(d.dialogTitle));
        break;
    case NeutralParameterType::FontList:
        json.insert(key(settingsKey::FontListDefault), text(d.textDefault));
        break;
    case NeutralParameterType::Action: {
        QJsonObject action;
        actionSelectorToJson(d.actionDefault, action);
        json.insert(key(settingsKey::ActionDefault), action);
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
    installQtEditorServices();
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
