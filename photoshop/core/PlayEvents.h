#pragma once
// Playing one event and telling the node the outcome, exactly once.
//
// Synchronous play (editor, flag cleared): the play's result is reported at
// once and the given dialog options are ignored (always 2). Asynchronous play:
// a failed request is reported at once and its completion never comes; a
// request that succeeds stores its id in the node, which hears the outcome
// from the completion on the host's thread.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"

// Process-wide; false at start. The editor's main window sets it; the
// plug-in sets it at start-up, as it always plays asynchronously.
extern bool playAsynchronously;

OSErr PlayDescriptorEvent(DescriptorEventID event, Auto_PIActionDescriptor& descriptor,
                          PIDialogPlayOptions options, NodeInterface* node);
// No descriptor, options 2. seed is the request id's start value (callers pass 0).
OSErr PlayEventWithoutDescriptor(DescriptorEventID event, std::int32_t seed, NodeInterface* node);
// Converts the text id to an event and plays it without descriptor.
OSErr PlayEventByStringID(const char* stringID, NodeInterface* node);

// Completion of single plays: reports the error to the node (caller data) and
// frees the result.
void OnCommandPlayed(std::int32_t requestId, OSErr error, PIActionDescriptor result, void* callerData,
                     std::int32_t reserved, void* reservedData);

// Frees a result descriptor handed over by the host; never throws.
void FreeResultDescriptor(PIActionDescriptor result);
