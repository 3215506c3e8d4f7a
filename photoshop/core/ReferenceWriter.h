#pragma once
// The writer a reference is built with, the reference's form of
// DescriptorWriter: each put records its result, and once a put has failed
// every later put does nothing; status() gives the first error (0 while all
// succeeded). Elements go in innermost first, as Auto_PIActionReference takes
// them.
#include <cstdint>
#include <string>

#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/FirstError.h"
#include "photoshop/core/LayerTarget.h"

class ReferenceWriter
{
public:
    explicit ReferenceWriter(Auto_PIActionReference& reference)
        : m_reference(reference)
    {}

    OSErr status() const { return m_first.status(); }

    ReferenceWriter& putProperty(DescriptorClassID type, DescriptorKeyID key);
    ReferenceWriter& putIndex(DescriptorClassID type, std::uint32_t index);
    ReferenceWriter& putIdentifier(DescriptorClassID type, std::uint32_t identifier);
    ReferenceWriter& putName(DescriptorClassID type, const std::string& name);
    ReferenceWriter& putEnumerated(DescriptorKey type, DescriptorKey enumType, DescriptorKey value);
    ReferenceWriter& putClass(DescriptorClassID type);
    // The current element of a class.
    ReferenceWriter& putTarget(DescriptorClassID type);
    // The element target names (PutLayerTarget), of class type.
    ReferenceWriter& putElement(const LayerTarget& target, DescriptorClassID type);

private:
    template<typename Put> ReferenceWriter& put(Put put);

    Auto_PIActionReference& m_reference;
    FirstError m_first;
};
