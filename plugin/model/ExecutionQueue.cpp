#include "plugin/model/ExecutionQueue.h"

namespace plugin {

ExecutionQueue::ExecutionQueue(BaseSceneContext& context)
    : m_context(context)
{}

void ExecutionQueue::run(const NodeModelPtr& node, int port, bool flag)
{
    m_flag = flag;
    if (!node)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_scheduled.emplace_back(node, port);
    }
    for (;;) {
        std::pair<NodeModelPtr, int> next;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return !m_scheduled.empty() || m_inFlight == 0; });
            if (m_scheduled.empty())
                return;
            next = std::move(m_scheduled.front());
            m_scheduled.pop_front();
            ++m_inFlight;
        }
        executeAndChain(next.first, next.second);
    }
}

void ExecutionQueue::executeAndChain(const NodeModelPtr& node, int port)
{
    node->setExecutedHandler([this](BaseNodeDataModel& executed, OSErr result) { onExecuted(executed, result); });
    {
        std::lock_guard<std::mutex> lock(m_context.runMutex());
        m_context.setStepCounter(m_context.stepCounter() + 1);
        node->setStep(m_context.stepCounter());
    }
    m_context.nodeStarting(*node, port);
    node->execute(port, m_flag);
}

void ExecutionQueue::onExecuted(BaseNodeDataModel& node, OSErr result)
{
    NodeModelPtr next;
    int port = -1;
    {
        std::lock_guard<std::mutex> lock(m_context.runMutex());
        if (node.runsNestedGraph())
            m_context.setStepCounter(node.step());
        if (m_context.continuesAfter(node, result))
            next = m_context.nextAfter(node, port);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (next)
        m_scheduled.emplace_back(next, port);
    --m_inFlight;
    m_changed.notify_all();
}

} // namespace plugin
