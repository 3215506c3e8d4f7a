#include "photoshop/core/ConsecutiveCommandsExecuter.h"

#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"

PhotoshopCommandInfo::PhotoshopCommandInfo(DescriptorEventID event, Auto_PIActionDescriptor& descriptor,
                                           PIDialogPlayOptions options)
    : m_event(event)
    , m_descriptor(descriptor.get())
    , m_options(options)
{
    descriptor.owns = false;
}

PhotoshopCommandInfo::~PhotoshopCommandInfo()
{
    FreeResultDescriptor(m_descriptor);
}

OSErr PhotoshopCommandInfo::execute(AsyncPlayCompletion completion, void* callerData, std::int32_t* requestId,
                                    NodeInterface*)
{
    return GetActionControlSuite()->AsyncPlay(pluginRef, m_event, m_descriptor, m_options, completion,
                                              callerData, requestId);
}

std::shared_ptr<ConsecutiveCommandsExecuter> ConsecutiveCommandsExecuter::create(NodeInterface* node)
{
    auto* queue = new ConsecutiveCommandsExecuter(node);
    const std::shared_ptr<std::atomic<bool>> started = queue->m_started;
    return std::shared_ptr<ConsecutiveCommandsExecuter>(queue, [started](ConsecutiveCommandsExecuter* q) {
        if (!started->load())
            delete q;
    });
}

void ConsecutiveCommandsExecuter::append(std::shared_ptr<BaseCommandInfo> step)
{
    m_steps.push_back(std::move(step));
}

std::shared_ptr<BaseCommandInfo> ConsecutiveCommandsExecuter::takeFirst()
{
    if (m_steps.empty())
        return nullptr;
    auto step = m_steps.front();
    m_steps.pop_front();
    return step;
}

void ConsecutiveCommandsExecuter::releaseIfIdle()
{
    if (isIdle())
        delete this;
}

OSErr ConsecutiveCommandsExecuter::start(std::shared_ptr<ConsecutiveCommandsExecuter>& queue)
{
    ConsecutiveCommandsExecuter* q = queue.get();
    NodeInterface* node = q->m_node;
    if (q->isEmpty()) {
        ReportToNode(node, noErr);
        queue.reset();
        return noErr;
    }
    auto step = q->takeFirst();
    q->m_started->store(true);
    std::int32_t requestId = 0;
    // The chain may end inside execute (a step that completes at once), and
    // with it the queue: nothing of it is touched after a successful request.
    OSErr e = noErr;
    try {
        e = step->execute(OnQueuedCommandPlayed, q, &requestId, node);
    } catch (...) {
        // The request never reached the host (a suite it could not give):
        // no chain owns the queue, so the builder's pointer frees it, and the
        // exception goes on to the builder's caller as a play's would.
        q->m_started->store(false);
        queue.reset();
        throw;
    }
    if (e != noErr) {
        ReportToNode(node, e);
        q->m_started->store(false); // no chain started: the builder's pointer frees the queue
    } else if (node) {
        node->setRequestId(requestId);
    }
    queue.reset(); // a started queue belongs to the chain; the deleter leaves it alone
    return e;
}

void OnQueuedCommandPlayed(std::int32_t, OSErr error, PIActionDescriptor result, void* queue, std::int32_t,
                           void*)
{
    auto* q = static_cast<ConsecutiveCommandsExecuter*>(queue);
    if (!q) {
        FreeResultDescriptor(result);
        return;
    }
    NodeInterface* node = q->m_node;
    if (error != noErr || q->isEmpty()) {
        delete q;
        const std::string reason = error != noErr ? FailureTextOf(result) : std::string();
        FreeResultDescriptor(result);
        ReportToNode(node, error, reason);
        return;
    }
    FreeResultDescriptor(result);
    auto step = q->takeFirst();
    std::int32_t requestId = 0;
    // No exception may leave the host's callback: one from the request (a
    // suite the host no longer gives) ends the chain with its error.
    OSErr e = noErr;
    try {
        e = step->execute(OnQueuedCommandPlayed, q, &requestId, node);
    } catch (OSErr thrown) {
        e = thrown != noErr ? thrown : kErrBWer;
    } catch (...) {
        e = kErrBWer;
    }
    if (e != noErr) {
        delete q;
        ReportToNode(node, e);
    } else if (node) {
        node->setRequestId(requestId);
    }
}
