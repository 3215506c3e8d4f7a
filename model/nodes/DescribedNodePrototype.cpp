#include "model/nodes/DescribedNodePrototype.h"

#include <array>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/NeutralValueBridge.h"
#include "model/nodes/NonSequenceNodeDataModel.h"
#include "model/nodes/QtEditorServices.h"
#include "model/nodes/SequenceNodeDataModel.h"
#include "model/nodes/VariableParamsCountNodeModel.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"

namespace {
QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Runs the compute of one output; a query that could not get its value
// refuses it to the node that reads it.
void computeRefusing(const ComputeCallback& compute, BaseNodeDataModel& node, int output)
{
    if (!compute) {
        return;
    }
    node.resetOutputRefusal();
    compute(node, output);
    if (const OSErr refusal = node.outputRefusal()) {
        node.resetOutputRefusal();
        throw ValueRefused(node.nodeLabel(), refusal);
    }
}

// Pure nodes compute the asked output afresh on every read.
NodeOutputCallback valueOutputCallback(ComputeCallback compute)
{
    return [compute = std::move(compute)](BaseNodeDataModel* node, int port) {
        const int output = port - node->firstDeclaredOutput();
        node->resetDeclaredOutput(output);
        computeRefusing(compute, *node, output);
        return nodeDataFromValue(node->declaredOutputValue(output));
    };
}

// Commands with results report what the execution (or the compute callback)
// set last.
NodeOutputCallback resultOutputCallback(ComputeCallback compute)
{
    return [compute = std::move(compute)](BaseNodeDataModel* node, int port) {
        const int output = port - node->firstDeclaredOutput();
        computeRefusing(compute, *node, output);
        return nodeDataFromValue(node->declaredOutputValue(output));
    };
}

// A command that needs a value a query could not get plays nothing and
// reports the query's error.
NodeExecuteCallback executeCallback(ExecuteCallback execute)
{
    return [execute = std::move(execute)](BaseNodeDataModel* node, bool flag) {
        node->clearRefusal();
        if (!execute) {
            return;
        }
        try {
            execute(*node, flag);
        } catch (const ValueRefused& refused) {
            node->noteRefusal(refused);
            node->reportExecuted(refused.error());
        }
    };
}

// The texts of one operand text function by position. The catalogue's
// operand texts depend on the position alone, so each is made once for the
// node type and its nodes share it (a large action's load makes thousands of
// operands); any thread may make nodes.
class OperandTexts
{
public:
    // The texts of the first positions, which every node has, are made here,
    // so that reading them takes no lock.
    explicit OperandTexts(OperandTextFunction function)
        : m_function(std::move(function))
    {
        if (m_function)
            for (int operand = 0; operand < kFirstPositions; ++operand)
                m_first[operand] = text(m_function(operand));
    }

    QString at(int operand)
    {
        if (!m_function)
            return QString();
        if (operand >= 0 && operand < kFirstPositions)
            return m_first[operand];
        if (operand < 0 || operand >= kKeptPositions)
            return text(m_function(operand));
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_texts.size() <= operand)
            m_texts.resize(operand + 1);
        std::optional<QString>& kept = m_texts[operand];
        if (!kept)
            kept = text(m_function(operand));
        return *kept;
    }

private:
    // Positions beyond are made afresh each time.
    static constexpr int kKeptPositions = 256;
    static constexpr int kFirstPositions = 4;

    OperandTextFunction m_function;
    std::array<QString, kFirstPositions> m_first;
    std::mutex m_mutex;
    QList<std::optional<QString>> m_texts;
};

VariableParamsCountNodeModel::OperandTextCallback operandText(OperandTextFunction function)
{
    auto texts = std::make_shared<OperandTexts>(std::move(function));
    return [texts](VariableParamsCountNodeModel*, int operand) { return texts->at(operand); };
}

// Takes the callbacks over from a description that is about to be dropped
// (Description an rvalue), copies them from one that is kept.
template<class Description> std::shared_ptr<BaseNodeDataModel> makeModel(Description&& d)
{
    const QString caption = text(d.caption);
    const QString id = text(d.identifier);
    switch (d.kind) {
    case NodeKind::Pure:
        return std::make_shared<NonSequenceNodeDataModel>(
            valueOutputCallback(std::forward<Description>(d).compute), caption, id);
    case NodeKind::Command:
        return std::make_shared<SequenceNodeDataModel>(executeCallback(std::forward<Description>(d).execute),
                                                       caption, id, d.hasCheckStatus, d.flag,
                                                       d.withSequenceOutput);
    case NodeKind::CommandWithResults:
        return std::make_shared<SequenceMultiOutputNodeDataModel>(
            executeCallback(std::forward<Description>(d).execute),
            resultOutputCallback(std::forward<Description>(d).compute), caption, id, d.hasCheckStatus,
            d.withSequenceOutput);
    case NodeKind::VariableOperands: {
        const OperandDeclaration& operands = d.operands;
        auto node = std::make_shared<VariableParamsCountNodeModel>(
            false, caption, id, valueOutputCallback(std::forward<Description>(d).compute),
            operandText(operands.portName), operandText(operands.caption), operandText(operands.tooltip));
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
    return QSharedPointer<BaseNodeParameterSettings>(
        TypesRegistry::instance()->createParameterSettings(declaration));
}

void addDescribedPorts(const NodeDescription& description, BaseNodeDataModel& node)
{
    for (const ParameterDeclaration& declaration : description.parameters) {
        QSharedPointer<BaseNodeParameterSettings> settings = settingsFromDeclaration(declaration);
        if (!settings) {
            throw std::logic_error("node type \"" + description.identifier +
                                   "\": no settings class for parameter \"" + declaration.key + "\"");
        }
        node.addParameter(settings);
    }
    for (const OutputDeclaration& output : description.outputs) {
        node.addOutput(static_cast<int>(output.type), text(output.key), text(output.caption));
    }
    const QString help = text(description.helpText);
    node.setHelpFunction([help] { return help; });
}

namespace {
template<class Description> std::shared_ptr<BaseNodeDataModel> buildPrototype(Description&& description)
{
    installQtEditorServices();
    // A command without execute callback would never report and stall every
    // run it is in: faulty descriptions are programming errors.
    const std::string fault = descriptionFault(description);
    if (!fault.empty()) {
        throw std::logic_error("node type \"" + description.identifier + "\": " + fault);
    }
    std::shared_ptr<BaseNodeDataModel> node = makeModel(std::forward<Description>(description));
    addDescribedPorts(description, *node);
    node->keepNewNodesInPortNames();
    return node;
}
} // namespace

std::shared_ptr<BaseNodeDataModel> prototypeFromDescription(const NodeDescription& description)
{
    return buildPrototype(description);
}

std::shared_ptr<BaseNodeDataModel> prototypeFromDescription(NodeDescription&& description)
{
    return buildPrototype(std::move(description));
}
