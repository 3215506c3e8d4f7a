#pragma once
// One asynchronous request whose result is handed to a callback, and the
// blocking 'getd' built on it.
#include <cstdint>
#include <functional>

#include "platform/photoshop/ActionSuites.h"

class AsynchronousExecuter
{
public:
    AsynchronousExecuter() = default;
    // Cancels the request that is still pending.
    ~AsynchronousExecuter();
    AsynchronousExecuter(const AsynchronousExecuter&) = delete;
    AsynchronousExecuter& operator=(const AsynchronousExecuter&) = delete;

    // Called on the thread that delivers the completion, with a copy of the
    // result (the receiver frees it) or null when the play failed.
    std::function<void(PIActionDescriptor result)> resultGot;

    // Requests the play; returns the request's result.
    OSErr doWork(DescriptorEventID event, PIActionDescriptor descriptor, PIDialogPlayOptions options);
    static void onPlayed(std::int32_t requestId, OSErr error, PIActionDescriptor result, void* executer,
                         std::int32_t reserved, void* reservedData);

    std::int32_t requestId = 0; // 0: none pending
};

// Plays 'getd' with the descriptor (whose 'null' holds the reference to read)
// and waits for the answer. Returns the result descriptor, owned by the
// caller, or null when the request failed, the completion carried an error
// (whose words the image editor gave are kept for TakeRefusedGetReason), or
// no answer came in time. A negative timeoutMs waits without limit; after
// a time-out the pending request is cancelled and a late completion is
// awaited at most graceMs more.
PIActionDescriptor executePostCommandSync(PIActionDescriptor descriptor, int timeoutMs = -1,
                                          int graceMs = 5000);


// The editor's form of the same blocking call, without a time-out.
class SynchronousPostCommand
{
public:
    PIActionDescriptor execute(PIActionDescriptor descriptor) { return executePostCommandSync(descriptor); }
};
