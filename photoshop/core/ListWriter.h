#pragma once
// The list counterpart of DescriptorWriter: a builder fills an action list one
// put per item, in item order, and the list keeps its first error as the
// descriptor writer does. putWrittenList makes the list, lets fill write it
// and puts it into the descriptor under key; a failed item leaves the list
// unput and becomes the descriptor writer's error.
#include <cstdint>
#include <functional>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/DescriptorWriter.h"

class ListWriter
{
public:
    explicit ListWriter(Auto_PIActionList& list)
        : m_list(list)
    {}

    OSErr status() const { return m_status; }

    ListWriter& putInteger(std::int32_t value);
    // An object of class type that fill writes with a descriptor writer.
    ListWriter& putObject(DescriptorKey type, const std::function<void(DescriptorWriter&)>& fill);

private:
    Auto_PIActionList& m_list;
    OSErr m_status = noErr;
};

DescriptorWriter& putWrittenList(DescriptorWriter& writer, DescriptorKey key,
                                 const std::function<void(ListWriter&)>& fill);
