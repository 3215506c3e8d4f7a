#pragma once
// Owner of one action list; frees it when destroyed if set and owned.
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
