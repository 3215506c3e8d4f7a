#include "photoshop/core/PlayEvents.h"

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/SuiteAccess.h"

bool playAsynchronously = false;

namespace {

constexpr DescriptorEventID kEventSelect = fourCharCode("slct");
constexpr DescriptorKeyID kKeyNull = fourCharCode("null");
constexpr DescriptorClassID kClassMenuItem = fourCharCode("Mn  ");
constexpr DescriptorEnumTypeID kTypeMenuItem = fourCharCode("MnIt");

void report(NodeInterface* node, OSErr result)
{
    if (node)
        node->reportExecuted(result);
}

OSErr play(DescriptorEventID event, PIActionDescriptor descriptor, PIDialogPlayOptions options, std::int32_t seed,
           NodeInterface* node)
{
    const ActionControlSuite* control = GetActionControlSuite();
    if (playAsynchronously) {
        std::int32_t requestId = seed;
        const OSErr e = control->AsyncPlay(pluginRef, event, descriptor, options, OnCommandPlayed, node, &requestId);
        if (e != noErr)
            report(node, e);
        else if (node)
            node->setRequestId(requestId);
        return e;
    }
    PIActionDescriptor result = nullptr;
    const OSErr e = control->Play(&result, event, descriptor, kDialogSilent);
    report(node, e);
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

OSErr PlayDescriptorEvent(DescriptorEventID event, Auto_PIActionDescriptor& descriptor, PIDialogPlayOptions options,
                          NodeInterface* node)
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
    try {
        if (OSErr e = StringIDToTypeID(stringID, event)) {
            report(node, e);
            return e;
        }
    } catch (...) {
        report(node, kErrBWer);
        return kErrBWer;
    }
    return PlayEventWithoutDescriptor(event, 0, node);
}

OSErr RunMenuCommandByStringID(const char* stringID, NodeInterface* node)
{
    Auto_PIActionDescriptor descriptor;
    Auto_PIActionReference reference;
    try {
        DescriptorEnumID item = 0;
        OSErr e = StringIDToTypeID(stringID, item);
        if (!e)
            e = reference.putEnumerated(kClassMenuItem, kTypeMenuItem, item);
        if (!e)
            e = descriptor.putReference(kKeyNull, reference.get());
        if (e) {
            report(node, e);
            return e;
        }
    } catch (...) {
        report(node, kErrBWer);
        return kErrBWer;
    }
    return PlayDescriptorEvent(kEventSelect, descriptor, kDialogSilent, node);
}

void OnCommandPlayed(std::int32_t, OSErr error, PIActionDescriptor result, void* callerData, std::int32_t, void*)
{
    report(static_cast<NodeInterface*>(callerData), error);
    FreeResultDescriptor(result);
}
