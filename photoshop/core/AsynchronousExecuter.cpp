#include "photoshop/core/AsynchronousExecuter.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "photoshop/core/FailureReason.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// A completion's result belongs to the host and is freed after the callback;
// whoever receives it gets its own copy, and only of a successful play. A
// copy that fails gives no result.
PIActionDescriptor duplicateResult(OSErr error, PIActionDescriptor result)
{
    PIActionDescriptor copy = nullptr;
    if (error != noErr || !result)
        return nullptr;
    try {
        if (GetActionDescriptorSuite()->Duplicate(result, &copy) != noErr)
            copy = nullptr;
    } catch (...) {
        copy = nullptr;
    }
    return copy;
}

} // namespace

AsynchronousExecuter::~AsynchronousExecuter()
{
    if (requestId == 0)
        return;
    try {
        GetActionControlSuite()->Cancel(pluginRef, requestId);
    } catch (...) {
    }
}

OSErr AsynchronousExecuter::doWork(DescriptorEventID event, PIActionDescriptor descriptor,
                                   PIDialogPlayOptions options)
{
    return GetActionControlSuite()->AsyncPlay(pluginRef, event, descriptor, options, onPlayed, this,
                                              &requestId);
}

void AsynchronousExecuter::onPlayed(std::int32_t id, OSErr error, PIActionDescriptor result, void* executer,
                                    std::int32_t, void*)
{
    auto* self = static_cast<AsynchronousExecuter*>(executer);
    if (self && id == self->requestId) {
        self->requestId = 0;
        PIActionDescriptor copy = duplicateResult(error, result);
        if (self->resultGot)
            self->resultGot(copy);
        else
            FreeResultDescriptor(copy);
    }
    FreeResultDescriptor(result);
}

namespace {

// What the waiting caller and the completion share. The completion holds its
// own reference (the caller data), so the state outlives whichever side ends
// first.
struct PostState
{
    std::mutex mutex;
    std::condition_variable arrived;
    bool done = false;
    bool abandoned = false;
    PIActionDescriptor result = nullptr;
    // The completion's error and the image editor's words with a failed one.
    OSErr error = noErr;
    std::string failureText;
};

// What the caller learns of a finished request: its answer, or none, the
// image editor's words with a failed one kept for the reader that asked.
PIActionDescriptor takeAnswer(PostState& state)
{
    if (state.error != noErr)
        KeepRefusedGetReason(state.failureText);
    return state.result;
}

void onPostCommandPlayed(std::int32_t, OSErr error, PIActionDescriptor result, void* callerData, std::int32_t,
                         void*)
{
    std::unique_ptr<std::shared_ptr<PostState>> holder(static_cast<std::shared_ptr<PostState>*>(callerData));
    PostState& state = **holder;
    PIActionDescriptor copy = duplicateResult(error, result);
    std::string failureText = error != noErr ? FailureTextOf(result) : std::string();
    FreeResultDescriptor(result);
    std::lock_guard<std::mutex> lock(state.mutex);
    state.error = error;
    state.failureText = std::move(failureText);
    if (state.abandoned) {
        FreeResultDescriptor(copy);
        return;
    }
    state.result = copy;
    state.done = true;
    state.arrived.notify_all();
}

} // namespace

PIActionDescriptor executePostCommandSync(PIActionDescriptor descriptor, int timeoutMs, int graceMs)
{
    auto state = std::make_shared<PostState>();
    auto* completionRef = new std::shared_ptr<PostState>(state);
    std::int32_t requestId = 0;
    const ActionControlSuite* control = GetActionControlSuite();
    if (control->AsyncPlay(pluginRef, kEventGet, descriptor, kDialogSilent, onPostCommandPlayed,
                           completionRef, &requestId) != noErr) {
        delete completionRef; // a failed request never completes
        return nullptr;
    }
    std::unique_lock<std::mutex> lock(state->mutex);
    const auto arrived = [&] { return state->done; };
    if (timeoutMs < 0) {
        state->arrived.wait(lock, arrived);
        return takeAnswer(*state);
    }
    if (state->arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), arrived))
        return takeAnswer(*state);
    lock.unlock();
    // A request the host dropped never completes: its reference is ours to free.
    if (control->Cancel(pluginRef, requestId) == noErr) {
        lock.lock();
        if (!state->done) {
            delete completionRef;
            return nullptr;
        }
        return takeAnswer(*state);
    }
    lock.lock();
    if (state->arrived.wait_for(lock, std::chrono::milliseconds(graceMs), arrived))
        return takeAnswer(*state);
    state->abandoned = true;
    return nullptr;
}
