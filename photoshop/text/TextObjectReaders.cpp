#include "photoshop/text/TextObjectReaders.h"

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {
OSErr keyOf(DescriptorKey key, DescriptorKeyID& id)
{
    return key.resolve(id);
}

OSErr listOf(const Auto_PIActionDescriptor& d, DescriptorKey listKey, Auto_PIActionList& list, std::uint32_t& count)
{
    DescriptorKeyID id = 0;
    if (OSErr e = keyOf(listKey, id))
        return e;
    if (OSErr e = GetActionDescriptorSuite()->GetList(d.get(), id, &list.handle))
        return e;
    if (!list.handle)
        return kErrBWer;
    return GetActionListSuite()->GetCount(list.handle, &count);
}
} // namespace

OSErr ReadTextObject(const LayerTarget& target, Auto_PIActionDescriptor& object)
{
    DescriptorClassID type = 0;
    if (OSErr e = GetElementProperty(target, kClassLayer, kKeyText, &object.handle, &type))
        return e;
    return object.handle ? noErr : kErrBWer;
}

OSErr ReadTextObjectOfKind(const LayerTarget& target, Auto_PIActionDescriptor& object)
{
    if (target.kind < 0 || target.kind > 2)
        return kErrPARM;
    return ReadTextObject(target, object);
}

OSErr FindStyleAt(const Auto_PIActionDescriptor& object, DescriptorKey listKey, DescriptorKey styleKey,
                  std::int32_t position, Auto_PIActionDescriptor& style, bool& found)
{
    found = false;
    Auto_PIActionList list(false);
    std::uint32_t count = 0;
    if (OSErr e = listOf(object, listKey, list, count))
        return e;
    for (std::uint32_t i = 0; i < count; ++i) {
        Auto_PIActionDescriptor range(false);
        DescriptorClassID rangeClass = 0;
        if (OSErr e = GetActionListSuite()->GetObject(list.handle, i, &rangeClass, &range.handle))
            return e;
        std::int32_t from = 0;
        std::int32_t to = 0;
        if (OSErr e = IntegerOf(range, kKeyFrom, from))
            return e;
        if (OSErr e = IntegerOf(range, kKeyTo, to))
            return e;
        // Positions count from 1, 'From' from 0 and 'T   ' is one past the
        // range's last character.
        const std::int32_t at = int32::subtractHeld(position, 1);
        if (from <= at && at < to) {
            found = true;
            return ObjectOf(range, styleKey, styleKey, style, &rangeClass);
        }
    }
    return noErr;
}

OSErr FirstListObject(const Auto_PIActionDescriptor& d, DescriptorKey listKey, DescriptorKey wanted,
                      Auto_PIActionDescriptor& out)
{
    Auto_PIActionList list(false);
    std::uint32_t count = 0;
    if (OSErr e = listOf(d, listKey, list, count))
        return e;
    if (count == 0)
        return kErrBWer;
    DescriptorClassID cls = 0;
    if (OSErr e = GetActionListSuite()->GetObject(list.handle, 0, &cls, &out.handle))
        return e;
    DescriptorClassID wantedId = 0;
    if (OSErr e = wanted.resolve(wantedId))
        return e;
    return cls == wantedId ? noErr : kErrBWer;
}

OSErr ObjectOf(const Auto_PIActionDescriptor& d, DescriptorKey key, DescriptorKey wanted,
               Auto_PIActionDescriptor& out, DescriptorClassID* classRead)
{
    DescriptorKeyID id = 0;
    if (OSErr e = keyOf(key, id))
        return e;
    DescriptorClassID cls = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetObject(d.get(), id, &cls, &out.handle))
        return e;
    if (!out.handle)
        return kErrBWer;
    if (classRead) {
        *classRead = cls;
        return noErr;
    }
    DescriptorClassID wantedId = 0;
    if (OSErr e = wanted.resolve(wantedId))
        return e;
    return cls == wantedId ? noErr : kErrBWer;
}

OSErr IntegerOf(const Auto_PIActionDescriptor& d, DescriptorKey key, std::int32_t& out)
{
    DescriptorKeyID id = 0;
    if (OSErr e = keyOf(key, id))
        return e;
    return GetActionDescriptorSuite()->GetInteger(d.get(), id, &out);
}

OSErr FloatOf(const Auto_PIActionDescriptor& d, DescriptorKey key, double& out)
{
    DescriptorKeyID id = 0;
    if (OSErr e = keyOf(key, id))
        return e;
    return GetActionDescriptorSuite()->GetFloat(d.get(), id, &out);
}

OSErr UnitFloatOf(const Auto_PIActionDescriptor& d, DescriptorKey key, double& out, DescriptorUnitID wanted)
{
    DescriptorKeyID id = 0;
    if (OSErr e = keyOf(key, id))
        return e;
    DescriptorUnitID unit = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetUnitFloat(d.get(), id, &unit, &out))
        return e;
    return wanted && unit != wanted ? kErrBWer : noErr;
}

OSErr BooleanOf(const Auto_PIActionDescriptor& d, DescriptorKey key, bool& out)
{
    DescriptorKeyID id = 0;
    if (OSErr e = keyOf(key, id))
        return e;
    return GetActionDescriptorSuite()->GetBoolean(d.get(), id, &out);
}

OSErr EnumeratedOf(const Auto_PIActionDescriptor& d, DescriptorKey key, DescriptorEnumID& out)
{
    DescriptorKeyID id = 0;
    if (OSErr e = keyOf(key, id))
        return e;
    DescriptorEnumTypeID type = 0;
    return GetActionDescriptorSuite()->GetEnumerated(d.get(), id, &type, &out);
}
