#include "photoshop/core/Auto_PIActionReference.h"

#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/ScopedZString.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

Auto_PIActionReference::Auto_PIActionReference(bool make)
{
    AcquireToGiveBack(GetActionReferenceSuite);
    if (make) {
        if (OSErr e = GetActionReferenceSuite()->Make(&handle))
            throw e;
    }
}

Auto_PIActionReference::~Auto_PIActionReference()
{
    try {
        if (handle && owns)
            GetActionReferenceSuite()->Free(handle);
    } catch (...) {
    }
}

PIActionReference Auto_PIActionReference::get() const
{
    return handle;
}

OSErr Auto_PIActionReference::putIndex(DescriptorClassID type, std::uint32_t index)
{
    return GetActionReferenceSuite()->PutIndex(handle, type, index);
}

OSErr Auto_PIActionReference::putIdentifier(DescriptorClassID type, std::uint32_t identifier)
{
    return GetActionReferenceSuite()->PutIdentifier(handle, type, identifier);
}

OSErr Auto_PIActionReference::putOffset(DescriptorClassID type, std::int32_t offset)
{
    return GetActionReferenceSuite()->PutOffset(handle, type, offset);
}

OSErr Auto_PIActionReference::putEnumerated(DescriptorKey type, DescriptorKey enumType, DescriptorKey value)
{
    DescriptorClassID typeId = 0;
    DescriptorEnumTypeID enumTypeId = 0;
    DescriptorEnumID valueId = 0;
    return DescriptorReader()
        .resolve(type, typeId)
        .resolve(enumType, enumTypeId)
        .resolve(value, valueId)
        .step([&] { return GetActionReferenceSuite()->PutEnumerated(handle, typeId, enumTypeId, valueId); })
        .status();
}

OSErr Auto_PIActionReference::putProperty(DescriptorClassID type, DescriptorKeyID key)
{
    return GetActionReferenceSuite()->PutProperty(handle, type, key);
}

OSErr Auto_PIActionReference::putClass(DescriptorClassID type)
{
    return GetActionReferenceSuite()->PutClass(handle, type);
}

OSErr Auto_PIActionReference::putName(DescriptorClassID type, const std::string& name)
{
    // The ZString is released also when making it failed half-way.
    ScopedZString zstring;
    if (OSErr e = zstring.makeFromText(name))
        return e;
    return GetActionReferenceSuite()->PutName(handle, type, zstring.handle);
}

OSErr Auto_PIActionReference::putClassByStringID(const char* type)
{
    return DescriptorKey(type).with([&](DescriptorClassID id) { return putClass(id); });
}

OSErr Auto_PIActionReference::putContentLayerByName(const std::string& name)
{
    return DescriptorKey("contentLayer").with([&](DescriptorClassID id) { return putName(id, name); });
}

OSErr Auto_PIActionReference::putTarget(DescriptorClassID type)
{
    return putEnumerated(type, kEnumTypeOrdinal, kEnumTarget);
}
