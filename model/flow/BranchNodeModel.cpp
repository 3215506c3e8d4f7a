#include "model/flow/BranchNodeModel.h"

#include "base/catalogue/HelpText.h"
#include "model/flow/ParameterPull.h"
#include "model/parameters/BooleanNodeParameterSettings.h"

namespace {

QString branchHelpText()
{
    return QString::fromStdString(makeHelpText(
        "Branch", "Routes execution to one of two sequence outputs based on <b>Condition</b>.<br>"
                  "Execution continues from the <b>True</b> output when <b>Condition</b> is "
                  "<b>true</b>, otherwise from the <b>False</b> output."));
}

} // namespace

BranchNodeModel::BranchNodeModel()
    : BaseSequenceNodeDataModel(false, true, false, false)
{}

QtNodes::ConnectionPolicy BranchNodeModel::outPortConnectionPolicy(QtNodes::PortIndex) const
{
    return QtNodes::ConnectionPolicy::One;
}

std::weak_ptr<BaseNodeDataModel> BranchNodeModel::nextNode(int outPort) const
{
    return outPort == 0 ? m_nextNodeLink : m_falseNode;
}

std::weak_ptr<BaseNodeDataModel> BranchNodeModel::nextNodeToRun() const
{
    // A condition a query could not get ends the chain.
    if (!refusedBy().empty())
        return {};
    return m_condition ? m_nextNodeLink : m_falseNode;
}

int BranchNodeModel::nextNodeInPort() const
{
    if (!refusedBy().empty())
        return -1;
    return m_condition ? m_nextNodePort : m_falseInPort;
}

void BranchNodeModel::execute(int entryPort, bool)
{
    this->m_entryPort = entryPort;
    m_condition = pullParameter(*this, 0, m_condition);
    reportExecuted(noErr);
}

void BranchNodeModel::outputConnected(int outPort, std::shared_ptr<BaseNodeDataModel> target, int targetPort)
{
    if (outPort == 0) {
        m_nextNodeLink = target;
        m_nextNodePort = targetPort;
    } else {
        m_falseNode = target;
        m_falseInPort = targetPort;
    }
}

void BranchNodeModel::outputDisconnected(int outPort, std::shared_ptr<BaseNodeDataModel>)
{
    if (outPort == 0) {
        m_nextNodeLink.reset();
        m_nextNodePort = -1;
    } else {
        m_falseNode.reset();
        m_falseInPort = -1;
    }
}

std::shared_ptr<BaseNodeDataModel> BranchNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<BranchNodeModel>();
    node->copyFrom(*this, withWidgets);
    return node;
}

BranchNodeModel* Instantiate_BranchNode()
{
    auto* node = new BranchNodeModel();
    node->setHelpFunction(&branchHelpText);
    node->addParameter(booleanInput(0, "Condition:", "condition").byDefault(true));
    node->addOutput(NeutralValueType::Sequence, QStringLiteral("true_out"), QStringLiteral("True"));
    node->addOutput(NeutralValueType::Sequence, QStringLiteral("false_out"), QStringLiteral("False"));
    return node;
}
