/*
 * Implements a loop whose only state is its Break input: each execution reads Break, marks the
 * loop completed or not, and reports at once. It chooses no output itself.
 */
#include "model/flow/WhileLoopNodeModel.h"

#include "base/catalogue/HelpText.h"
#include "model/flow/LoopPorts.h"
#include "model/flow/ParameterPull.h"
#include "model/parameters/BooleanNodeParameterSettings.h"

namespace {

QString whileLoopHelpText()
{
    return QString::fromStdString(makeHelpText(
        "While Loop",
        "Repeats the <b>Loop Body</b> until <b>Break</b> becomes <b>true</b>.<br>Once <b>Break</b> "
        "is set the loop ends and execution continues from the <b>Completed</b> output."));
}

} // namespace

WhileLoopNodeModel::WhileLoopNodeModel(bool withWidgets)
    : BaseLoopNode(withWidgets)
{}

void WhileLoopNodeModel::execute(int entryPort, bool)
{
    this->m_entryPort = entryPort;
    // The previous Break is the start value, so an input that yields no data repeats the last
    // answer instead of falling back to false.
    m_lastBreak = pullParameter(*this, 0, m_lastBreak);
    m_completed = m_lastBreak;
    // Reported last, because a directly connected receiver of nodeExecuted may already ask whether
    // the loop is completed.
    reportExecuted(noErr);
}

std::shared_ptr<BaseNodeDataModel> WhileLoopNodeModel::clone(bool withWidgets)
{
    auto node = std::make_shared<WhileLoopNodeModel>(withWidgets);
    node->copyFrom(*this, withWidgets);
    return node;
}

WhileLoopNodeModel* Instantiate_WhileLoopNode()
{
    auto* node = new WhileLoopNodeModel(false);
    node->setHelpFunction(&whileLoopHelpText);
    node->addParameter(booleanInput(0, "Break:", "break"));
    addLoopBodyOutput(*node);
    addLoopCompletedOutput(*node);
    return node;
}
