#pragma once
// Owner of one host handle (an alias), filled by the caller. It disposes the
// handle through the handle suite unless the handle is null, not owned, or
// the 'utxt' marker that stands for no handle.
#include "platform/photoshop/ActionSuites.h"

class Auto_Handle
{
public:
    // With a host set, the handle suite is acquired at once (see
    // AcquireToGiveBack); its refusal is thrown.
    Auto_Handle();
    virtual ~Auto_Handle();
    Auto_Handle(const Auto_Handle&) = delete;
    Auto_Handle& operator=(const Auto_Handle&) = delete;

    Handle handle = nullptr;
    bool owns = true;
};
