/*
 * Drives a chain of nodes step by step through the event loop. start clears the record and runs
 * the first node; the slot for nodeExecuted logs the step and goes on to the next node, back to an
 * open loop, or to the end. m_loopStack and m_loopPorts are pushed and popped together, so equal
 * positions belong to one loop. Nodes must be added before start, and runToEnd must follow it so
 * that the queued steps arrive.
 */
#include "tests/model/nodes/support/RunContextDouble.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include "tests/model/nodes/support/NodeTestSupport.h"

void RunContextDouble::addNode(std::shared_ptr<BaseNodeDataModel> node)
{
    m_nodes.push_back(std::move(node));
}

void RunContextDouble::connectNodes(const std::shared_ptr<BaseNodeDataModel>& out, int outPort,
                                    const std::shared_ptr<BaseNodeDataModel>& in, int inPort)
{
    in->inputConnected(inPort, out, outPort);
    out->outputConnected(outPort, in, inPort);
}

void RunContextDouble::disconnectNodes(const std::shared_ptr<BaseNodeDataModel>& out, int outPort,
                                       const std::shared_ptr<BaseNodeDataModel>& in, int inPort)
{
    in->inputDisconnected(inPort, out);
    out->outputDisconnected(outPort, in);
}

void RunContextDouble::start(const std::shared_ptr<BaseNodeDataModel>& first, bool flag)
{
    // Each run gets its own flag, so a stop asked of an earlier run does not carry over.
    // m_released is not reset and counts on over several runs.
    m_stopFlag = std::make_shared<bool>(false);
    m_flag = flag;
    m_finished = false;
    m_running = true;
    m_steps.clear();
    m_started.clear();
    m_loopStack.clear();
    m_loopPorts.clear();
    for (const auto& node : m_nodes) {
        node->setRunContext(m_stopFlag);
        node->resetLoopState();
    }
    run(first, -1);
}

void RunContextDouble::run(const std::shared_ptr<BaseNodeDataModel>& node, int entryPort)
{
    Q_EMIT nodeStarted(node->caption());
    m_started.append(node->caption());
    // Connected before the node runs, since it may emit during run. The slot disconnects again, so
    // each pass through the node makes the connection anew.
    connect(node.get(), &BaseNodeDataModel::nodeExecuted, this, &RunContextDouble::onNodeExecuted,
            static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
    node->run(entryPort, m_flag);
}

std::shared_ptr<BaseNodeDataModel> RunContextDouble::holderOf(BaseNodeDataModel* node) const
{
    for (const auto& held : m_nodes) {
        if (held.get() == node) {
            return held;
        }
    }
    return nullptr;
}

void RunContextDouble::onNodeExecuted(BaseNodeDataModel* node, OSErr result)
{
    disconnect(node, &BaseNodeDataModel::nodeExecuted, this, &RunContextDouble::onNodeExecuted);
    m_steps.append(Step{node->caption(), result, node->storedEntryPort()});
    // A stopped run does not go through finish: m_finished stays false and no node is released,
    // yet runToEnd returns true.
    if (*m_stopFlag) {
        m_running = false;
        return;
    }
    if (node->isLoop() && !node->isCompleted()) {
        m_loopStack.push_back(holderOf(node));
        m_loopPorts.push_back(node->storedEntryPort());
    }
    const std::shared_ptr<BaseNodeDataModel> next = node->nextNodeToRun().lock();
    if (next) {
        run(next, node->nextNodeInPort());
        return;
    }
    if (!m_loopStack.empty()) {
        const std::shared_ptr<BaseNodeDataModel> loop = m_loopStack.back();
        const int port = m_loopPorts.back();
        m_loopStack.pop_back();
        m_loopPorts.pop_back();
        run(loop, port);
        return;
    }
    finish();
}

void RunContextDouble::finish()
{
    m_finished = true;
    m_running = false;
    Q_EMIT finished();
    for (const auto& node : m_nodes) {
        node->releaseRunContext();
        ++m_released;
    }
}

bool RunContextDouble::runToEnd(int timeoutMs)
{
    ensureApplication();
    QElapsedTimer timer;
    timer.start();
    while (m_running && timer.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return !m_running;
}

void RunContextDouble::requestStop()
{
    // Null until the first start.
    if (m_stopFlag) {
        *m_stopFlag = true;
    }
}

QStringList RunContextDouble::executedCaptions() const
{
    QStringList captions;
    for (const Step& step : m_steps) {
        captions.append(step.caption);
    }
    return captions;
}
