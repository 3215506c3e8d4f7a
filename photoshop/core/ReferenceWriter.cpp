/*
 * Builds a reference through chained puts that share one first-error record. Each public put wraps
 * its call on the reference in a lambda and hands it to a common helper, which lets the record
 * decide whether to run it. If putIndex fails, a following putClass is skipped and status() still
 * gives putIndex's error.
 */
#include "photoshop/core/ReferenceWriter.h"

// Defined ahead of the puts because each one instantiates it with its own lambda type.
template<typename Put> ReferenceWriter& ReferenceWriter::put(Put put)
{
    m_first.step(put);
    return *this;
}

ReferenceWriter& ReferenceWriter::putProperty(DescriptorClassID type, DescriptorKeyID key)
{
    return put([&] { return m_reference.putProperty(type, key); });
}

ReferenceWriter& ReferenceWriter::putIndex(DescriptorClassID type, std::uint32_t index)
{
    return put([&] { return m_reference.putIndex(type, index); });
}

ReferenceWriter& ReferenceWriter::putIdentifier(DescriptorClassID type, std::uint32_t identifier)
{
    return put([&] { return m_reference.putIdentifier(type, identifier); });
}

ReferenceWriter& ReferenceWriter::putName(DescriptorClassID type, const std::string& name)
{
    return put([&] { return m_reference.putName(type, name); });
}

ReferenceWriter& ReferenceWriter::putEnumerated(DescriptorKey type, DescriptorKey enumType,
                                                DescriptorKey value)
{
    return put([&] { return m_reference.putEnumerated(type, enumType, value); });
}

ReferenceWriter& ReferenceWriter::putClass(DescriptorClassID type)
{
    return put([&] { return m_reference.putClass(type); });
}

ReferenceWriter& ReferenceWriter::putTarget(DescriptorClassID type)
{
    return put([&] { return m_reference.putTarget(type); });
}

ReferenceWriter& ReferenceWriter::putElement(const LayerTarget& target, DescriptorClassID type)
{
    // A free function does this put, yet its error is recorded like the others.
    return put([&] { return PutLayerTarget(m_reference, target, type); });
}
