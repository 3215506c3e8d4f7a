#pragma once
// The neutral node interface: what shared code (the catalogue callbacks and
// the command core) may ask of a node. The editor's node model and the
// plug-in's node model both implement it, so one callback source serves both.
#include <cstdint>

#include "base/values/OSErr.h"

class NodeInterface
{
public:
    virtual ~NodeInterface() = default;

    // Reports the outcome of the node's command, exactly once per command;
    // lets the run go on.
    virtual void reportExecuted(OSErr result) = 0;

    // Id of the node's pending asynchronous request; 0 when none is pending.
    virtual std::int32_t requestId() const = 0;
    virtual void setRequestId(std::int32_t id) = 0;
};
