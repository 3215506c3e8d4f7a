#pragma once
// A run of steps that keeps its first error, for what is neither a put nor a
// get (a chain of queued commands, a conversion before a call): each step runs
// only while every one before it succeeded, and status() gives the first
// error (0 while all succeeded).
#include <functional>

#include "photoshop/core/DescriptorKey.h"

class FirstError
{
public:
    OSErr status() const { return m_status; }
    bool ok() const { return m_status == noErr; }

    FirstError& step(const std::function<OSErr()>& step)
    {
        if (m_status == noErr)
            m_status = step();
        return *this;
    }
    // A conversion: the key's type id into id.
    FirstError& resolve(DescriptorKey key, DescriptorTypeID& id)
    {
        if (m_status == noErr)
            m_status = key.resolve(id);
        return *this;
    }

private:
    OSErr m_status = noErr;
};
