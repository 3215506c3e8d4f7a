#pragma once
// How the host answers a reference: one resolver per class finds the element
// inside its container and gives its properties. The host knows documents,
// layers and the background layer; catalogue work adds resolvers for the
// further classes it reads back (channels, history states, action sets ...).
#include <cstdint>

#include "platform/memhost/HostValue.h"

class MemHost;

// An element the host found: its class and where it lives.
struct ResolvedElement
{
    DescriptorClassID elementClass = 0;
    std::int32_t documentId = 0;
    std::int32_t layerId = 0;
    // Free for resolvers of other classes (an index, an id of their own).
    std::int64_t value = 0;
};

class ElementResolver
{
public:
    virtual ~ElementResolver() = default;
    // Finds the element that element names inside container (null for the
    // outermost element: the application).
    virtual OSErr resolve(MemHost& host, const ReferenceElement& element, const ResolvedElement* container,
                          ResolvedElement& out) = 0;
    // Every property of a found element, in the host's key order.
    virtual OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) = 0;
    // The answer to a get of one property of a found element, for elements
    // that answer a property otherwise than with its own entry among their
    // properties (a timeline answers "enabled" under 'enab'). Sets answered
    // when it did; by default the host answers from properties().
    virtual OSErr answerProperty(MemHost& host, const ResolvedElement& element, DescriptorKeyID property,
                                 HostDescriptor& out, bool& answered);
    // 'setd' of one property of a found element, with the request that names
    // it. An element that keeps no such property accepts the set unchanged.
    virtual OSErr setProperty(MemHost& host, const ResolvedElement& element, DescriptorKeyID property,
                              const HostDescriptor& request);
};
