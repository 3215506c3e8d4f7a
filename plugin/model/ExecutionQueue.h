#pragma once
// Drives one run of a graph: before each execution it installs its handler in
// the node, raises the context's step counter and stamps the node with it,
// then calls execute; when the node reports its end (now or later, from any
// thread) the context picks the next node. run returns when no node is in
// flight and none is scheduled.
#include <condition_variable>
#include <deque>
#include <mutex>

#include "plugin/model/BaseSceneContext.h"

namespace plugin {

class ExecutionQueue
{
public:
    explicit ExecutionQueue(BaseSceneContext& context);

    // Runs from node, entered through port; flag is handed to every execute.
    void run(const NodeModelPtr& node, int port, bool flag = false);

private:
    void executeAndChain(const NodeModelPtr& node, int port);
    void onExecuted(BaseNodeDataModel& node, OSErr result);

    BaseSceneContext& m_context;
    bool m_flag = false;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::pair<NodeModelPtr, int>> m_scheduled;
    int m_inFlight = 0;
};

} // namespace plugin
