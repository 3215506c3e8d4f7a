#include "model/flow/ForLoopNodeModel.h"

#include <limits>

#include "base/catalogue/HelpText.h"
#include "catalogue/flow/LoopSteps.h"
#include "model/flow/LoopPorts.h"
#include "model/flow/ParameterPull.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/types/NodeDataClasses.h"

namespace {

constexpr int kFirstIndexInput = 0;
constexpr int kLastIndexInput = 1;
constexpr int kForBreakInput = 2;
constexpr int kForIndexOutput = 1;

QString forLoopHelpText()
{
    return QString::fromStdString(makeHelpText(
        "For Loop",
        "Repeats the <b>Loop Body</b> with <b>Index</b> running from <b>First Index</b> to "
        "<b>Last Index</b> inclusive.<br>When <b>Last Index</b> is less than <b>First Index</b> the "
        "loop counts down. Set <b>Break</b> to exit early; execution then continues from the "
        "<b>Completed</b> output."));
}

} // namespace

ForLoopNodeModel::ForLoopNodeModel(bool withWidgets)
    : BaseForLoopNode(withWidgets)
{}

std::shared_ptr<QtNodes::NodeData> ForLoopNodeModel::outData(QtNodes::PortIndex port)
{
    if (static_cast<int>(port) == kForIndexOutput)
        return std::make_shared<IntegerNodeData>(m_index);
    return std::make_shared<SequenceNodeData>();
}

void ForLoopNodeModel::resetLoopState()
{
    resetCounting();
}

void ForLoopNodeModel::execute(int entryPort, bool)
{
    this->m_entryPort = entryPort;
    if (m_firstEntryPending) {
        m_completed = false;
        m_firstEntryPending = false;
        m_first = pullParameter(*this, kFirstIndexInput, m_first);
        m_last = pullParameter(*this, kLastIndexInput, m_last);
        m_index = m_first;
        m_step = forLoopStep(m_first, m_last);
    } else {
        m_lastBreak = pullParameter(*this, kForBreakInput, m_lastBreak);
        if (m_lastBreak || !advanceLoopIndex(m_index, m_last, m_step))
            endLoop();
    }
    reportExecuted(noErr);
}

std::shared_ptr<BaseNodeDataModel> ForLoopNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<ForLoopNodeModel>(withWidgets);
    node->copyFrom(*this, withWidgets);
    return node;
}

ForLoopNodeModel* Instantiate_ForLoopNode()
{
    auto* node = new ForLoopNodeModel(false);
    node->setHelpFunction(&forLoopHelpText);
    node->addParameter(integerInput(kFirstIndexInput, "First Index:", "first_index"));
    node->addParameter(integerInput(kLastIndexInput, "Last Index:", "last_index"));
    node->addParameter(booleanInput(kForBreakInput, "Break:", "break"));
    addLoopBodyOutput(*node);
    node->addOutput(NeutralValueType::Integer, QStringLiteral("index"), QStringLiteral("Index"));
    addLoopCompletedOutput(*node);
    return node;
}
