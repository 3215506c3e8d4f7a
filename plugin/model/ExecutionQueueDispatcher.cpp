#include "plugin/model/ExecutionQueueDispatcher.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <optional>
#include <string>

#include "photoshop/core/SuiteAccess.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "plugin/model/MissingAnswers.h"

namespace plugin {

namespace {

// How often a waiting run looks at the stop flag, which is set without a
// signal.
constexpr std::chrono::milliseconds kStopPoll(20);

std::atomic<std::int64_t> s_stopGraceMilliseconds{2000};

// The host drops a cancelled request without completing it.
void cancelPendingRequest(BaseNodeDataModel& node)
{
    const std::int32_t requestId = node.requestId();
    if (requestId == 0)
        return;
    try {
        GetActionControlSuite()->Cancel(pluginRef, requestId);
    } catch (...) {
        // Without a host there is nothing to cancel.
    }
}

} // namespace

struct ExecutionQueueDispatcher::State
{
    explicit State(BaseSceneContext& runContext)
        : context(runContext)
    {}

    void onExecuted(std::uint64_t number, BaseNodeDataModel& node, OSErr result);
    void runOne(const std::shared_ptr<State>& self, const NodeModelPtr& node, int port, std::uint64_t number);
    void failed(std::uint64_t number, BaseNodeDataModel& node, const std::string& what);

    BaseSceneContext& context;
    bool flag = false;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::pair<NodeModelPtr, int>> scheduled;
    // The node whose report is awaited, its execution's number, whether that
    // execution has reported, and whether its completion is still choosing
    // the next node (the context is in use on the completion's thread).
    NodeModelPtr inFlight;
    std::uint64_t execution = 0;
    bool reported = false;
    bool choosing = false;
    bool ended = false;
};

void ExecutionQueueDispatcher::State::onExecuted(std::uint64_t number, BaseNodeDataModel& node, OSErr result)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (ended || number != execution || reported)
            return;
        reported = true;
        choosing = true;
    }
    NodeModelPtr next;
    int port = -1;
    try {
        std::lock_guard<std::mutex> lock(context.runMutex());
        if (node.runsNestedGraph())
            context.setStepCounter(node.step());
        if (context.continuesAfter(node, result))
            next = context.nextAfter(node, port);
    } catch (...) {
        next.reset();
    }
    std::lock_guard<std::mutex> lock(mutex);
    choosing = false;
    if (next)
        scheduled.emplace_back(std::move(next), port);
    inFlight.reset();
    changed.notify_all();
}

void ExecutionQueueDispatcher::State::failed(std::uint64_t number, BaseNodeDataModel& node,
                                             const std::string& what)
{
    std::cerr << "Standard exception: " << what << std::endl;
    context.nodeFailed(node, what);
    std::lock_guard<std::mutex> lock(mutex);
    scheduled.clear();
    if (number == execution && !choosing) {
        reported = true;
        inFlight.reset();
    }
    changed.notify_all();
}

void ExecutionQueueDispatcher::State::runOne(const std::shared_ptr<State>& self, const NodeModelPtr& node,
                                             int port, std::uint64_t number)
{
    const std::weak_ptr<State> weak = self;
    node->setExecutedHandler([weak, number](BaseNodeDataModel& executed, OSErr result) {
        if (const std::shared_ptr<State> state = weak.lock())
            state->onExecuted(number, executed, result);
    });
    {
        std::lock_guard<std::mutex> lock(context.runMutex());
        context.setStepCounter(context.stepCounter() + 1);
        node->setStep(context.stepCounter());
    }
    try {
        context.nodeStarting(*node, port);
        node->clearRefusal();
        const NodeAtWork working(*node);
        node->execute(port, flag);
    } catch (const std::exception& error) {
        failed(number, *node, error.what());
    } catch (...) {
        failed(number, *node, "Unknown exception occurred in \"" + toUtf8(node->caption()) + "\".");
    }
}

ExecutionQueueDispatcher::ExecutionQueueDispatcher(BaseSceneContext& context)
    : m_state(std::make_shared<State>(context))
{}

ExecutionQueueDispatcher::~ExecutionQueueDispatcher()
{
    std::unique_lock<std::mutex> lock(m_state->mutex);
    m_state->ended = true;
    m_state->changed.wait(lock, [this] { return !m_state->choosing; });
}

std::chrono::milliseconds ExecutionQueueDispatcher::stopGrace()
{
    return std::chrono::milliseconds(s_stopGraceMilliseconds.load());
}

void ExecutionQueueDispatcher::setStopGrace(std::chrono::milliseconds grace)
{
    s_stopGraceMilliseconds.store(grace.count());
}

void ExecutionQueueDispatcher::start(const NodeModelPtr& node, int port, bool flag)
{
    State& state = *m_state;
    state.flag = flag;
    if (!node)
        return;
    std::unique_lock<std::mutex> lock(state.mutex);
    state.ended = false;
    state.scheduled.emplace_back(node, port);
    std::optional<std::chrono::steady_clock::time_point> stopSeen;
    for (;;) {
        if (!state.scheduled.empty()) {
            std::pair<NodeModelPtr, int> next = std::move(state.scheduled.front());
            state.scheduled.pop_front();
            state.inFlight = next.first;
            state.reported = false;
            const std::uint64_t number = ++state.execution;
            lock.unlock();
            state.runOne(m_state, next.first, next.second, number);
            lock.lock();
            continue;
        }
        if (!state.inFlight)
            break;
        if (state.context.isStopped()) {
            const auto now = std::chrono::steady_clock::now();
            if (!stopSeen)
                stopSeen = now;
            if (now - *stopSeen >= stopGrace() && !state.choosing) {
                std::cerr << "The run stopped while \"" << toUtf8(state.inFlight->caption())
                          << "\" still waited for its command; the command is cancelled." << std::endl;
                cancelPendingRequest(*state.inFlight);
                state.inFlight.reset();
                break;
            }
        }
        state.changed.wait_for(lock, kStopPoll);
    }
    // A report that comes after this is passed over.
    state.ended = true;
}

} // namespace plugin
