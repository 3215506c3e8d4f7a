#pragma once
// Drives one run of a graph on the thread that calls start: before each
// execution it installs its handler in the node, raises the context's step
// counter and stamps the node with it, then calls execute. The node reports
// its end once, now or later from any thread (a play the host completes on
// its own thread); the context then picks the next node, which this thread
// runs. start returns when no node is in flight and none is scheduled.
//
// What a run can meet besides a plain chain:
// - a node that reports twice: the second report is ignored;
// - a node whose execute throws: that is the node's error, the run's
//   context hears of it (nodeFailed) and the run ends there;
// - the stop flag while a node is in flight: the node gets the stop grace to
//   complete (a play normally does), then its pending request is cancelled
//   and the run ends without it, so a completion that never comes cannot
//   hold the run for ever;
// - a completion after the run ended: it finds the run gone and does
//   nothing (the run's state outlives the dispatcher for as long as a node
//   holds its handler).
#include <chrono>
#include <memory>

#include "plugin/model/BaseSceneContext.h"

namespace plugin {

class ExecutionQueueDispatcher
{
public:
    explicit ExecutionQueueDispatcher(BaseSceneContext& context);
    ~ExecutionQueueDispatcher();
    ExecutionQueueDispatcher(const ExecutionQueueDispatcher&) = delete;
    ExecutionQueueDispatcher& operator=(const ExecutionQueueDispatcher&) = delete;

    // Runs from node, entered through port; flag is handed to every execute.
    void start(const NodeModelPtr& node, int port, bool flag = false);

    // How long a node in flight may still complete once the run is stopped.
    static std::chrono::milliseconds stopGrace();
    static void setStopGrace(std::chrono::milliseconds grace);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace plugin
