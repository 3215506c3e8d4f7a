#include "photoshop/slices/SliceReaders.h"

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/PITypes.h"

namespace {

// The document's list of slices, held while its elements are read.
struct SliceList
{
    Auto_PIActionDescriptor slices{false};
    Auto_PIActionList list{false};
    std::uint32_t count = 0;
};

// Gets the "slices" property of the target document and takes the list
// under "slices" of its object.
OSErr readSliceList(SliceList& out)
{
    DescriptorTypeID slicesId = 0;
    if (OSErr e = StringIDToTypeID(kIdSlices, slicesId))
        return e;
    Auto_PIActionDescriptor answer(false);
    {
        Auto_PIActionReference reference;
        if (OSErr e = reference.putProperty(kClassProperty, slicesId))
            return e;
        if (OSErr e = reference.putEnumerated(kClassDocument, kEnumTypeOrdinal, kEnumTarget))
            return e;
        if (OSErr e = GetActionControlSuite()->Get(&answer.handle, reference.get()))
            return e;
    }
    // Read as an object only: an answer of another type is the suite's error.
    DescriptorClassID objectClass = 0;
    if (OSErr e =
            GetActionDescriptorSuite()->GetObject(answer.get(), slicesId, &objectClass, &out.slices.handle))
        return e;
    if (OSErr e = GetActionDescriptorSuite()->GetList(out.slices.get(), slicesId, &out.list.handle))
        return e;
    return GetActionListSuite()->GetCount(out.list.get(), &out.count);
}

// Element at of the list into slice, replacing (and freeing) what it held;
// its class into elementClass.
OSErr readElement(const SliceList& list, std::uint32_t at, Auto_PIActionDescriptor& slice,
                  DescriptorClassID& elementClass)
{
    PIActionDescriptor element = nullptr;
    if (OSErr e = GetActionListSuite()->GetObject(list.list.get(), at, &elementClass, &element))
        return e;
    if (slice.handle && slice.owns)
        GetActionDescriptorSuite()->Free(slice.handle);
    slice.handle = element;
    slice.owns = true;
    return noErr;
}

// A position the document's slices do not reach: refused, saying so.
OSErr noSliceAt(std::int32_t index, std::uint32_t count)
{
    KeepRefusedGetReason("no slice " + std::to_string(index) + " (the document has " + std::to_string(count) + ")");
    return kErrBWer;
}

OSErr noSliceWithId(std::int32_t id)
{
    KeepRefusedGetReason("no slice with ID " + std::to_string(id));
    return kErrBWer;
}

template<class Read> OSErr guarded(Read read)
{
    try {
        return read();
    } catch (...) {
        return kErrBWer;
    }
}

OSErr getSliceByIndex(std::int32_t index, Auto_PIActionDescriptor& slice)
{
    if (index < 0) {
        KeepRefusedGetReason("no slice " + std::to_string(index));
        return kErrBWer;
    }
    SliceList list;
    if (OSErr e = readSliceList(list))
        return e;
    if (static_cast<std::uint32_t>(index) >= list.count)
        return noSliceAt(index, list.count);
    DescriptorClassID sliceClass = 0;
    if (OSErr e = StringIDToTypeID(kIdSlice, sliceClass))
        return e;
    DescriptorClassID elementClass = 0;
    if (OSErr e = readElement(list, static_cast<std::uint32_t>(index), slice, elementClass))
        return e;
    return elementClass == sliceClass ? noErr : kErrBWer;
}

OSErr getSliceByID(std::int32_t id, Auto_PIActionDescriptor& slice, std::int32_t& index)
{
    index = -1;
    SliceList list;
    if (OSErr e = readSliceList(list))
        return e;
    DescriptorClassID sliceClass = 0;
    DescriptorKeyID sliceIdKey = 0;
    if (OSErr e = StringIDToTypeID(kIdSlice, sliceClass))
        return e;
    if (OSErr e = StringIDToTypeID(kIdSliceID, sliceIdKey))
        return e;
    for (std::uint32_t at = 0; at < list.count; ++at) {
        DescriptorClassID elementClass = 0;
        if (OSErr e = readElement(list, at, slice, elementClass))
            return e;
        if (elementClass != sliceClass)
            continue;
        std::int32_t elementId = 0;
        if (OSErr e = GetActionDescriptorSuite()->GetInteger(slice.get(), sliceIdKey, &elementId))
            return e;
        if (elementId == id) {
            index = static_cast<std::int32_t>(at);
            return noErr;
        }
    }
    return noErr;
}

// The slice the selector names; a slice ID no slice has is kErrBWer.
OSErr selectSlice(const SliceSelector& selector, Auto_PIActionDescriptor& slice)
{
    if (selector.byId == 0)
        return getSliceByIndex(selector.index, slice);
    std::int32_t index = -1;
    if (OSErr e = getSliceByID(selector.identifier, slice, index))
        return e;
    return index == -1 ? noSliceWithId(selector.identifier) : noErr;
}

// The enumeration under the key and whether its type is the expected one (a
// text id).
OSErr readEnumeration(const Auto_PIActionDescriptor& slice, DescriptorKey key, const char* expectedType,
                      bool& typeMatches, DescriptorEnumID& value)
{
    DescriptorKeyID keyId = 0;
    DescriptorEnumTypeID typeId = 0;
    if (OSErr e = key.resolve(keyId))
        return e;
    if (OSErr e = StringIDToTypeID(expectedType, typeId))
        return e;
    DescriptorEnumTypeID type = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetEnumerated(slice.get(), keyId, &type, &value))
        return e;
    typeMatches = type == typeId;
    return noErr;
}

// "bgColor": an object of class "NativeQuad" of the integers 'Rd  ', 'Grn '
// and 'Bl  '; another class is kErrBWer.
OSErr readBackgroundColor(const Auto_PIActionDescriptor& slice, std::int32_t& red, std::int32_t& green,
                          std::int32_t& blue)
{
    DescriptorKeyID key = 0;
    DescriptorClassID quad = 0;
    if (OSErr e = StringIDToTypeID(kIdBgColor, key))
        return e;
    if (OSErr e = StringIDToTypeID(kIdNativeQuad, quad))
        return e;
    Auto_PIActionDescriptor color(false);
    DescriptorClassID colorClass = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetObject(slice.get(), key, &colorClass, &color.handle))
        return e;
    if (colorClass != quad)
        return kErrBWer;
    std::int32_t r = 0, g = 0, b = 0;
    const ActionDescriptorSuite* suite = GetActionDescriptorSuite();
    if (OSErr e = suite->GetInteger(color.get(), kKeyRed, &r))
        return e;
    if (OSErr e = suite->GetInteger(color.get(), kKeyGreen, &g))
        return e;
    if (OSErr e = suite->GetInteger(color.get(), kKeyBlue, &b))
        return e;
    red = r;
    green = g;
    blue = b;
    return noErr;
}

OSErr readBackgroundType(const Auto_PIActionDescriptor& slice, std::int32_t& backgroundType)
{
    bool typeMatches = false;
    DescriptorEnumID value = 0;
    if (OSErr e = readEnumeration(slice, kIdBgColorType, kIdESliceBGColorType, typeMatches, value))
        return e;
    if (!typeMatches)
        return kErrBWer;
    DescriptorEnumID matte = 0;
    if (OSErr e = StringIDToTypeID(kIdMatte, matte))
        return e;
    if (value == kEnumNone) {
        backgroundType = 0;
        return noErr;
    }
    if (value == matte) {
        backgroundType = 1;
        return noErr;
    }
    if (value != kEnumOtherColor)
        return kErrBWer;
    std::int32_t r = 0, g = 0, b = 0;
    if (OSErr e = readBackgroundColor(slice, r, g, b))
        return e;
    backgroundType = r == 255 && g == 255 && b == 255 ? 2 : r == 0 && g == 0 && b == 0 ? 3 : 4;
    return noErr;
}

OSErr readSliceType(const Auto_PIActionDescriptor& slice, std::int32_t& sliceType)
{
    bool typeMatches = false;
    DescriptorEnumID value = 0;
    if (OSErr e = readEnumeration(slice, kKeyType, kIdESliceType, typeMatches, value))
        return e;
    DescriptorEnumID noImage = 0;
    if (OSErr e = StringIDToTypeID(kIdNoImage, noImage))
        return e;
    sliceType = !typeMatches ? -1 : value == kEnumImage ? 1 : value == noImage ? 0 : -1;
    return noErr;
}

OSErr readText(const Auto_PIActionDescriptor& slice, DescriptorKey key, std::string& out)
{
    DescriptorKeyID id = 0;
    if (OSErr e = key.resolve(id))
        return e;
    return slice.getString(id, out);
}

} // namespace

OSErr PsGetSliceCount(std::int32_t& count)
{
    return guarded([&] {
        SliceList list;
        if (OSErr e = readSliceList(list))
            return e;
        count = static_cast<std::int32_t>(list.count);
        return noErr;
    });
}

OSErr PsGetSliceByIndex(std::int32_t index, Auto_PIActionDescriptor& slice)
{
    return guarded([&] { return getSliceByIndex(index, slice); });
}

OSErr PsGetSliceByID(std::int32_t id, Auto_PIActionDescriptor& slice, std::int32_t& index)
{
    return guarded([&] { return getSliceByID(id, slice, index); });
}

OSErr PsGetSliceOrigin(const SliceSelector& selector, std::int32_t& origin)
{
    return guarded([&] {
        Auto_PIActionDescriptor slice(false);
        if (OSErr e = selectSlice(selector, slice))
            return e;
        bool typeMatches = false;
        DescriptorEnumID value = 0;
        if (OSErr e = readEnumeration(slice, kIdOrigin, kIdESliceOrigin, typeMatches, value))
            return e;
        if (!typeMatches)
            return noErr;
        const char* origins[] = {kIdAutoGenerated, kIdLayerGenerated, kIdUserGenerated};
        for (std::int32_t i = 0; i < 3; ++i) {
            DescriptorEnumID known = 0;
            if (OSErr e = StringIDToTypeID(origins[i], known))
                return e;
            if (value == known) {
                origin = i;
                return noErr;
            }
        }
        origin = -1;
        return noErr;
    });
}

OSErr PsGetSliceInfo(const SliceSelector& selector, std::int32_t item, SliceInfoValues& values)
{
    return guarded([&] {
        Auto_PIActionDescriptor slice(false);
        if (OSErr e = selectSlice(selector, slice))
            return e;
        switch (item) {
        case 1:
            return readText(slice, kIdCellText, values.cellText);
        case 2:
            return readText(slice, kKeyName, values.name);
        case 3:
            return readText(slice, kIdUrl, values.url);
        case 4:
            return readText(slice, kKeyNull, values.target);
        case 5:
            return readText(slice, kKeyMessage, values.message);
        case 6:
            return readText(slice, kIdAltTag, values.altTag);
        case 7:
            return readBackgroundType(slice, values.backgroundType);
        case 8: {
            std::int32_t r = 0, g = 0, b = 0;
            if (OSErr e = readBackgroundColor(slice, r, g, b))
                return e;
            values.backgroundColor = Color(RgbaChannels{r, g, b, 255});
            return noErr;
        }
        default:
            return readSliceType(slice, values.sliceType);
        }
    });
}

OSErr ReadSliceID(const Auto_PIActionDescriptor& slice, std::int32_t& id)
{
    return guarded([&] {
        DescriptorKeyID key = 0;
        if (OSErr e = StringIDToTypeID(kIdSliceID, key))
            return e;
        std::int32_t value = 0;
        if (OSErr e = GetActionDescriptorSuite()->GetInteger(slice.get(), key, &value))
            return e;
        id = value;
        return noErr;
    });
}

OSErr ReadSliceBounds(const Auto_PIActionDescriptor& slice, SliceBounds& bounds)
{
    return guarded([&] {
        DescriptorKeyID key = 0;
        if (OSErr e = StringIDToTypeID(kIdBounds, key))
            return e;
        Auto_PIActionDescriptor rectangle(false);
        DescriptorClassID rectangleClass = 0;
        const ActionDescriptorSuite* suite = GetActionDescriptorSuite();
        if (OSErr e = suite->GetObject(slice.get(), key, &rectangleClass, &rectangle.handle))
            return e;
        if (rectangleClass != kClassRectangleIntegers)
            return kErrBWer;
        SliceBounds read;
        const std::pair<DescriptorKeyID, std::int32_t*> sides[] = {{kKeyLeft, &read.left},
                                                                   {kKeyTop, &read.top},
                                                                   {kKeyBottom, &read.bottom},
                                                                   {kKeyRight, &read.right}};
        for (const auto& [side, value] : sides)
            if (OSErr e = suite->GetInteger(rectangle.get(), side, value))
                return e;
        bounds = read;
        return noErr;
    });
}
