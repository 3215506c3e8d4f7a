#pragma once
// Owner of one action list; frees it when destroyed if set and owned.
// With a host set, its suite is acquired when the owner is made, before any
// handle can be put into it (a refusal is thrown then).
#include "platform/photoshop/ActionSuites.h"

class Auto_PIActionList
{
public:
    explicit Auto_PIActionList(bool make = true);
    virtual ~Auto_PIActionList();
    Auto_PIActionList(const Auto_PIActionList&) = delete;
    Auto_PIActionList& operator=(const Auto_PIActionList&) = delete;

    PIActionList get() const { return handle; }

    PIActionList handle = nullptr;
    bool owns = true;
};
