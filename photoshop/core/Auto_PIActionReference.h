#pragma once
// Owner of one action reference; frees it when destroyed if set and owned.
// With a host set, its suite is acquired when the owner is made, before any
// handle can be put into it (a refusal is thrown then).
// Elements go in innermost first: the property or the element addressed,
// then its containers.
#include <cstdint>
#include <string>

#include "photoshop/core/DescriptorKey.h"
#include "platform/photoshop/ActionSuites.h"

class Auto_PIActionReference
{
public:
    explicit Auto_PIActionReference(bool make = true);
    virtual ~Auto_PIActionReference();
    Auto_PIActionReference(const Auto_PIActionReference&) = delete;
    Auto_PIActionReference& operator=(const Auto_PIActionReference&) = delete;

    virtual PIActionReference get() const;

    PIActionReference handle = nullptr;
    bool owns = true;

    OSErr putIndex(DescriptorClassID type, std::uint32_t index);
    OSErr putIdentifier(DescriptorClassID type, std::uint32_t identifier);
    OSErr putOffset(DescriptorClassID type, std::int32_t offset);
    // Class, type and value as codes or text ids (converted in that order).
    OSErr putEnumerated(DescriptorKey type, DescriptorKey enumType, DescriptorKey value);
    OSErr putProperty(DescriptorClassID type, DescriptorKeyID key);
    OSErr putClass(DescriptorClassID type);
    // Text as UTF-8, put as a ZString.
    OSErr putName(DescriptorClassID type, const std::string& name);
    OSErr putClassByStringID(const char* type);
    OSErr putContentLayerByName(const std::string& name);
    // The current element of a class: enumerated 'Ordn' 'Trgt'.
    OSErr putTarget(DescriptorClassID type);
};
