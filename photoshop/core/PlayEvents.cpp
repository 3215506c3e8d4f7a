/*
 * Plays events on the host, with or without a descriptor, and passes the outcome to the node.
 * Every public play function ends in one helper, which chooses the synchronous or asynchronous
 * route by the process-wide flag. The synchronous route reports and frees the result itself; on
 * the asynchronous one the node travels as caller data to the completion, which does both.
 */
#include "photoshop/core/PlayEvents.h"

#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

bool playAsynchronously = false;

namespace {

OSErr play(DescriptorEventID event, PIActionDescriptor descriptor, PIDialogPlayOptions options,
           std::int32_t seed, NodeInterface* node)
{
    const ActionControlSuite* control = GetActionControlSuite();
    // The play's result is given back with the descriptor suite: taken now,
    // so that no completion holds a result it cannot free. Without the suite
    // nothing is played.
    GetActionDescriptorSuite();
    if (playAsynchronously) {
        // Passed by address: the seed goes in, and what the variable holds after a successful
        // request becomes the node's id.
        std::int32_t requestId = seed;
        const OSErr e =
            control->AsyncPlay(pluginRef, event, descriptor, options, OnCommandPlayed, node, &requestId);
        if (e != noErr)
            ReportToNode(node, e);
        else if (node)
            node->setRequestId(requestId);
        return e;
    }
    PIActionDescriptor result = nullptr;
    const OSErr e = control->Play(&result, event, descriptor, kDialogSilent);
    // The failure text is read from the result, so the report must come before the free.
    ReportToNode(node, e, e != noErr ? FailureTextOf(result) : std::string());
    FreeResultDescriptor(result);
    return e;
}

} // namespace

void FreeResultDescriptor(PIActionDescriptor result)
{
    if (!result)
        return;
    try {
        GetActionDescriptorSuite()->Free(result);
    } catch (...) {
    }
}

OSErr PlayDescriptorEvent(DescriptorEventID event, Auto_PIActionDescriptor& descriptor,
                          PIDialogPlayOptions options, NodeInterface* node)
{
    return play(event, descriptor.get(), options, 0, node);
}

OSErr PlayEventWithoutDescriptor(DescriptorEventID event, std::int32_t seed, NodeInterface* node)
{
    return play(event, nullptr, kDialogSilent, seed, node);
}

OSErr PlayEventByStringID(const char* stringID, NodeInterface* node)
{
    DescriptorEventID event = 0;
    // A text id that cannot be converted ends here, with nothing played.
    if (OSErr e = FillGuarded(node, [&] { return StringIDToTypeID(stringID, event); }))
        return e;
    return PlayEventWithoutDescriptor(event, 0, node);
}

void OnCommandPlayed(std::int32_t, OSErr error, PIActionDescriptor result, void* callerData, std::int32_t,
                     void*)
{
    // The pointer is the raw one given to AsyncPlay, so the node must still exist when the
    // completion arrives.
    ReportToNode(static_cast<NodeInterface*>(callerData), error,
                 error != noErr ? FailureTextOf(result) : std::string());
    FreeResultDescriptor(result);
}
