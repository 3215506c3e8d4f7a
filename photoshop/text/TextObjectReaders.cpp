/*
 * Reaches into a text layer's text object and hands back nested objects or single values. A caller
 * fills a descriptor through ReadTextObject or ReadTextObjectOfKind, passes it to FindStyleAt or
 * FirstListObject to get at a style, and reads that with the typed helpers. Failures travel as
 * result codes, and nothing is kept between calls.
 */
#include "photoshop/text/TextObjectReaders.h"

#include "catalogue/core/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {
OSErr listOf(const Auto_PIActionDescriptor& d, DescriptorKey listKey, Auto_PIActionList& list, std::uint32_t& count)
{
    // The handle test stands between the two reads so that a list answered without a handle ends
    // as kErrBWer and is not asked for its count.
    return DescriptorReader(d)
        .getList(listKey, list)
        .step([&] { return list.handle ? noErr : kErrBWer; })
        .getCount(list, count)
        .status();
}
} // namespace

OSErr ReadTextObject(const LayerTarget& target, Auto_PIActionDescriptor& object)
{
    DescriptorClassID type = 0;
    const OSErr read = GetElementProperty(target, kClassLayer, kKeyText, &object.handle, &type);
    return read != noErr ? read : object.handle ? noErr : kErrBWer;
}

OSErr ReadTextObjectOfKind(const LayerTarget& target, Auto_PIActionDescriptor& object)
{
    // The kind is refused before the layer is read; ReadTextObject has no such test and passes the
    // target on as it is.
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
    DescriptorReader reader;
    reader.step([&] { return listOf(object, listKey, list, count); });
    for (std::uint32_t i = 0; reader.ok() && i < count; ++i) {
        Auto_PIActionDescriptor range(false);
        DescriptorClassID rangeClass = 0;
        std::int32_t from = 0;
        std::int32_t to = 0;
        // A failed read leaves the loop with found still false, and the status returned below
        // carries the error, so callers must test the result before found.
        if (!reader.getListObject(list, i, range, rangeClass)
                 .in(range)
                 .getInteger(kKeyFrom, from)
                 .getInteger(kKeyTo, to)
                 .ok())
            break;
        // Positions count from 1, 'From' from 0 and 'T   ' is one past the
        // range's last character.
        const std::int32_t at = int32::subtractHeld(position, 1);
        // With ranges 0 to 5 and 5 to 9, position 5 gives at = 4 and takes the first; position 6
        // gives 5, fails 5 < 5 and takes the second. Position 0 gives -1, which neither holds.
        if (from <= at && at < to) {
            // Set before the style is read, so found stays true when ObjectOf fails. Passing
            // &rangeClass makes ObjectOf accept a style of any class.
            found = true;
            return ObjectOf(range, styleKey, styleKey, style, &rangeClass);
        }
    }
    return reader.status();
}

OSErr FirstListObject(const Auto_PIActionDescriptor& d, DescriptorKey listKey, DescriptorKey wanted,
                      Auto_PIActionDescriptor& out)
{
    Auto_PIActionList list(false);
    std::uint32_t count = 0;
    DescriptorClassID cls = 0;
    DescriptorClassID wantedId = 0;
    // The class is compared after the item is fetched, so out may already hold an object when a
    // wrong class gives kErrBWer.
    return DescriptorReader()
        .step([&] { return listOf(d, listKey, list, count); })
        .step([&] { return count == 0 ? kErrBWer : noErr; })
        .getListObject(list, 0, out, cls)
        .resolve(wanted, wantedId)
        .step([&] { return cls == wantedId ? noErr : kErrBWer; })
        .status();
}

OSErr ObjectOf(const Auto_PIActionDescriptor& d, DescriptorKey key, DescriptorKey wanted,
               Auto_PIActionDescriptor& out, DescriptorClassID* classRead)
{
    if (!classRead)
        return DescriptorReader(d).getObjectOf(key, wanted, out).status();
    DescriptorClassID cls = 0;
    DescriptorReader reader(d);
    if (reader.getObject(key, out, cls).step([&] { return out.handle ? noErr : kErrBWer; }).ok())
        *classRead = cls;
    return reader.status();
}

OSErr IntegerOf(const Auto_PIActionDescriptor& d, DescriptorKey key, std::int32_t& out)
{
    return DescriptorReader(d).getInteger(key, out).status();
}

OSErr FloatOf(const Auto_PIActionDescriptor& d, DescriptorKey key, double& out)
{
    return DescriptorReader(d).getFloat(key, out).status();
}

// The unit found is not told to the caller: with wanted left at 0, the number alone cannot show
// whether it was in points.
OSErr UnitFloatOf(const Auto_PIActionDescriptor& d, DescriptorKey key, double& out, DescriptorUnitID wanted)
{
    return DescriptorReader(d).getUnitFloat(key, out, wanted).status();
}

OSErr BooleanOf(const Auto_PIActionDescriptor& d, DescriptorKey key, bool& out)
{
    return DescriptorReader(d).getBoolean(key, out).status();
}

OSErr EnumeratedOf(const Auto_PIActionDescriptor& d, DescriptorKey key, DescriptorEnumID& out)
{
    return DescriptorReader(d).getEnumerated(key, out).status();
}
