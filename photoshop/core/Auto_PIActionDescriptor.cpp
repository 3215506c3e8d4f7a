#include "photoshop/core/Auto_PIActionDescriptor.h"

#include <vector>

#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/PathToAlias.h"
#include "photoshop/core/ScopedZString.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

Auto_PIActionDescriptor::Auto_PIActionDescriptor(bool make)
{
    AcquireToGiveBack(GetActionDescriptorSuite);
    if (make) {
        if (OSErr e = GetActionDescriptorSuite()->Make(&handle))
            throw e;
    }
}

Auto_PIActionDescriptor::~Auto_PIActionDescriptor()
{
    try {
        if (handle && owns)
            GetActionDescriptorSuite()->Free(handle);
    } catch (...) {
    }
    handle = nullptr;
}

PIActionDescriptor Auto_PIActionDescriptor::get() const
{
    return handle;
}

OSErr Auto_PIActionDescriptor::clear()
{
    if (!clearFlag)
        return noErr;
    return GetActionDescriptorSuite()->Clear(handle);
}

OSErr Auto_PIActionDescriptor::putInteger(DescriptorKeyID key, std::int32_t value)
{
    return GetActionDescriptorSuite()->PutInteger(handle, key, value);
}

OSErr Auto_PIActionDescriptor::putIntegerByStringID(const char* key, std::int32_t value)
{
    return DescriptorKey(key).with([&](DescriptorTypeID id) { return putInteger(id, value); });
}

OSErr Auto_PIActionDescriptor::putFloat(DescriptorKeyID key, double value)
{
    return GetActionDescriptorSuite()->PutFloat(handle, key, value);
}

OSErr Auto_PIActionDescriptor::putFloatByStringID(const char* key, double value)
{
    return DescriptorKey(key).with([&](DescriptorTypeID id) { return putFloat(id, value); });
}

OSErr Auto_PIActionDescriptor::putUnitFloat(DescriptorKeyID key, DescriptorUnitID unit, double value)
{
    return GetActionDescriptorSuite()->PutUnitFloat(handle, key, unit, value);
}

OSErr Auto_PIActionDescriptor::putUnitFloatByStringID(const char* key, DescriptorUnitID unit, double value)
{
    return DescriptorKey(key).with([&](DescriptorTypeID id) { return putUnitFloat(id, unit, value); });
}

OSErr Auto_PIActionDescriptor::putBoolean(DescriptorKeyID key, bool value)
{
    return GetActionDescriptorSuite()->PutBoolean(handle, key, value);
}

OSErr Auto_PIActionDescriptor::putBooleanByStringID(const char* key, bool value)
{
    return DescriptorKey(key).with([&](DescriptorTypeID id) { return putBoolean(id, value); });
}

OSErr Auto_PIActionDescriptor::putEnumerated(DescriptorKeyID key, DescriptorEnumTypeID type,
                                             DescriptorEnumID value)
{
    return GetActionDescriptorSuite()->PutEnumerated(handle, key, type, value);
}

OSErr Auto_PIActionDescriptor::putEnumeratedByStringID(const char* key, DescriptorEnumTypeID type,
                                                       DescriptorEnumID value)
{
    return DescriptorKey(key).with([&](DescriptorTypeID id) { return putEnumerated(id, type, value); });
}

OSErr Auto_PIActionDescriptor::putEnumeratedStringValue(DescriptorKeyID key, DescriptorEnumTypeID type,
                                                        const char* value)
{
    return DescriptorKey(value).with([&](DescriptorTypeID id) { return putEnumerated(key, type, id); });
}

OSErr Auto_PIActionDescriptor::putObject(DescriptorKeyID key, DescriptorClassID type,
                                         const Auto_PIActionDescriptor& value)
{
    return GetActionDescriptorSuite()->PutObject(handle, key, type, value.get());
}

OSErr Auto_PIActionDescriptor::putObjectByStringID(const char* key, DescriptorClassID type,
                                                   const Auto_PIActionDescriptor& value)
{
    return DescriptorKey(key).with([&](DescriptorTypeID id) { return putObject(id, type, value); });
}

OSErr Auto_PIActionDescriptor::putObjectWithClassID(DescriptorKeyID key, const char* type,
                                                    const Auto_PIActionDescriptor& value)
{
    return DescriptorKey(type).with([&](DescriptorTypeID id) { return putObject(key, id, value); });
}

OSErr Auto_PIActionDescriptor::putObjectByStringIDs(const char* key, const char* type,
                                                    const Auto_PIActionDescriptor& value)
{
    return DescriptorKey(key).with([&](DescriptorKeyID keyId) {
        return DescriptorKey(type).with(
            [&](DescriptorClassID classId) { return putObject(keyId, classId, value); });
    });
}

OSErr Auto_PIActionDescriptor::putList(DescriptorKeyID key, const Auto_PIActionList& list)
{
    return GetActionDescriptorSuite()->PutList(handle, key, list.get());
}

OSErr Auto_PIActionDescriptor::putListByStringID(const char* key, const Auto_PIActionList& list)
{
    return DescriptorKey(key).with([&](DescriptorTypeID id) { return putList(id, list); });
}

OSErr Auto_PIActionDescriptor::putReference(DescriptorKeyID key, PIActionReference reference)
{
    return GetActionDescriptorSuite()->PutReference(handle, key, reference);
}

OSErr Auto_PIActionDescriptor::putString(DescriptorKeyID key, const std::string& text)
{
    ScopedZString zstring;
    if (OSErr e = zstring.makeFromText(text))
        return e;
    return GetActionDescriptorSuite()->PutZString(handle, key, zstring.handle);
}

OSErr Auto_PIActionDescriptor::putStringByStringID(const char* key, const std::string& text)
{
    return DescriptorKey(key).with([&](DescriptorTypeID id) { return putString(id, text); });
}

bool descriptorHasKey(PIActionDescriptor descriptor, DescriptorKeyID key)
{
    bool has = false;
    return GetActionDescriptorSuite()->HasKey(descriptor, key, &has) == noErr && has;
}

bool Auto_PIActionDescriptor::hasKey(DescriptorKeyID key) const
{
    return descriptorHasKey(handle, key);
}

bool Auto_PIActionDescriptor::hasKeyByStringID(const char* key) const
{
    DescriptorKeyID id = 0;
    if (StringIDToTypeID(key, id) != noErr)
        return false;
    return hasKey(id);
}

OSErr Auto_PIActionDescriptor::getBoolean(DescriptorKeyID key, bool& value) const
{
    return GetActionDescriptorSuite()->GetBoolean(handle, key, &value);
}

OSErr Auto_PIActionDescriptor::getBooleanByStringID(const char* key, bool& value) const
{
    return DescriptorKey(key).with([&](DescriptorTypeID id) { return getBoolean(id, value); });
}

OSErr Auto_PIActionDescriptor::getLinked(bool& value) const
{
    return getBoolean(kKeyLinked, value);
}

OSErr Auto_PIActionDescriptor::getList(DescriptorKeyID key, PIActionList& list) const
{
    // The caller gives the list back through the list suite.
    GetActionListSuite();
    return GetActionDescriptorSuite()->GetList(handle, key, &list);
}

OSErr Auto_PIActionDescriptor::getString(DescriptorKeyID key, std::string& text) const
{
    ScopedZString owner;
    if (OSErr e = GetActionDescriptorSuite()->GetZString(handle, key, &owner.handle))
        return e;
    return ZStringToText(owner.handle, text);
}

OSErr Auto_PIActionDescriptor::getStringByStringID(const char* key, std::string& text) const
{
    return DescriptorKey(key).with([&](DescriptorTypeID id) { return getString(id, text); });
}

OSErr Auto_PIActionDescriptor::getLinkedFilePath(std::string& path) const
{
    Auto_Handle alias;
    alias.handle = noAliasMarkerHandle();
    const OSErr result = GetActionDescriptorSuite()->GetAlias(handle, kKeyLink, &alias.handle);
    if (result != noErr)
        return result;
    FileHandleToPath(alias.handle, &path);
    return result;
}

OSErr Auto_PIActionDescriptor::getTimecode(const char* key, std::int32_t& frame, std::int32_t& seconds,
                                           std::int32_t& minutes, std::int32_t& hours) const
{
    try {
        DescriptorKeyID keyId = 0;
        DescriptorClassID timecodeClass = 0;
        DescriptorReader reader(*this);
        if (!reader.resolve(key, keyId).resolve("timecode", timecodeClass).ok() || !hasKey(keyId))
            return reader.status();
        Auto_PIActionDescriptor object(false);
        DescriptorClassID cls = 0;
        if (GetActionDescriptorSuite()->GetObject(handle, keyId, &cls, &object.handle) != noErr ||
            cls != timecodeClass)
            return noErr;
        frame = seconds = minutes = hours = 0;
        struct Field
        {
            const char* id;
            std::int32_t* out;
            DescriptorKeyID key;
        };
        Field fields[] = {
            {"hours", &hours, 0}, {"minutes", &minutes, 0}, {"seconds", &seconds, 0}, {"frame", &frame, 0}};
        for (Field& f : fields)
            reader.resolve(f.id, f.key);
        reader.in(object);
        for (const Field& f : fields) {
            if (reader.ok() && object.hasKey(f.key))
                reader.getInteger(f.key, *f.out);
        }
        return reader.status();
    } catch (...) {
        return kErrBWer;
    }
}
