/*
 * Finds slices in the target document and turns their keys into plain values. Every lookup goes
 * through readSliceList, which fetches the whole list, and readElement, which moves one element
 * into the caller's descriptor; small readers then take single keys out of it. The exported
 * functions wrap this in guarded, and origin and info first let selectSlice pick the slice.
 * Nothing is cached between calls, so a position holds only as long as the document's slices stay
 * the same. ReadSliceID and ReadSliceBounds fetch nothing and work on a slice already obtained.
 */
#include "photoshop/slices/SliceReaders.h"

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/ReferenceWriter.h"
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
    // The one id serves three times: as the property asked for, as the key of the object in the
    // answer, and as the key of the list inside that object.
    DescriptorTypeID slicesId = 0;
    Auto_PIActionDescriptor answer(false);
    DescriptorClassID objectClass = 0;
    DescriptorReader reader;
    reader.resolve(kIdSlices, slicesId).step([&] {
        Auto_PIActionReference reference;
        return DescriptorReader()
            .get(reference, answer,
                 [&](ReferenceWriter& r) {
                     r.putProperty(kClassProperty, slicesId)
                         .putEnumerated(kClassDocument, kEnumTypeOrdinal, kEnumTarget);
                 })
            .status();
    });
    // Read as an object only: an answer of another type is the suite's error.
    return reader.in(answer)
        .getObject(slicesId, out.slices, objectClass)
        .in(out.slices)
        .getList(slicesId, out.list)
        .getCount(out.list, out.count)
        .status();
}

// Element at of the list into slice, replacing (and freeing) what it held;
// its class into elementClass.
OSErr readElement(const SliceList& list, std::uint32_t at, Auto_PIActionDescriptor& slice,
                  DescriptorClassID& elementClass)
{
    // The element lands in a local first, so a failed read leaves slice with what it held.
    PIActionDescriptor element = nullptr;
    if (OSErr e = GetActionListSuite()->GetObject(list.list.get(), at, &elementClass, &element))
        return e;
    // Only an owned handle is freed, and only once its replacement is in hand; without this a
    // search would leave the elements it passed over unfreed.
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

// Keeps exceptions from leaving the exported functions. The helpers in this namespace do not
// catch, so a new exported reader has to run its whole body through here.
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
    // Tested before the casts below, where -1 as an unsigned 32-bit number would be 4294967295.
    // The message names no count because the list has not been read yet.
    if (index < 0) {
        KeepRefusedGetReason("no slice " + std::to_string(index));
        return kErrBWer;
    }
    SliceList list;
    DescriptorClassID sliceClass = 0;
    DescriptorClassID elementClass = 0;
    // The order matters: the count is known only after the list is read, and the range test keeps
    // readElement from asking for a position past the end. With 3 slices, index 2 passes and index
    // 3 is refused. The class test comes last because the class arrives with the element.
    return DescriptorReader()
        .step([&] { return readSliceList(list); })
        .step([&] { return static_cast<std::uint32_t>(index) < list.count ? noErr : noSliceAt(index, list.count); })
        .resolve(kIdSlice, sliceClass)
        .step([&] { return readElement(list, static_cast<std::uint32_t>(index), slice, elementClass); })
        .step([&] { return elementClass == sliceClass ? noErr : kErrBWer; })
        .status();
}

// Walks the list from the front and stops at the first match: for ID 9 among the IDs 5, 9, 9 index
// becomes 1. Each element is read into slice itself, so it is index, not slice or the result, that
// tells whether the ID was found.
OSErr getSliceByID(std::int32_t id, Auto_PIActionDescriptor& slice, std::int32_t& index)
{
    index = -1;
    SliceList list;
    DescriptorClassID sliceClass = 0;
    DescriptorKeyID sliceIdKey = 0;
    DescriptorReader reader(slice);
    reader.step([&] { return readSliceList(list); })
        .resolve(kIdSlice, sliceClass)
        .resolve(kIdSliceID, sliceIdKey);
    for (std::uint32_t at = 0; reader.ok() && at < list.count; ++at) {
        DescriptorClassID elementClass = 0;
        if (!reader.step([&] { return readElement(list, at, slice, elementClass); }).ok())
            break;
        // An element of another class is skipped but still takes up a position, so index stays the
        // place in the full list, as getSliceByIndex expects it.
        if (elementClass != sliceClass)
            continue;
        std::int32_t elementId = 0;
        // A failed ID read also ends the loop, through its reader.ok() condition, and its error is
        // what the search returns.
        if (reader.getInteger(sliceIdKey, elementId).ok() && elementId == id) {
            index = static_cast<std::int32_t>(at);
            return noErr;
        }
    }
    return reader.status();
}

// The slice the selector names; a slice ID no slice has is kErrBWer.
OSErr selectSlice(const SliceSelector& selector, Auto_PIActionDescriptor& slice)
{
    if (selector.byId == 0)
        return getSliceByIndex(selector.index, slice);
    std::int32_t index = -1;
    const OSErr read = getSliceByID(selector.identifier, slice, index);
    // The search gives an unknown ID as success with index -1. Origin and info need a slice to
    // read from, so that case becomes an error here, while a real failure keeps its own code.
    return read != noErr ? read : index == -1 ? noSliceWithId(selector.identifier) : noErr;
}

// The enumeration under the key and whether its type is the expected one (a
// text id).
OSErr readEnumeration(const Auto_PIActionDescriptor& slice, DescriptorKey key, const char* expectedType,
                      bool& typeMatches, DescriptorEnumID& value)
{
    DescriptorKeyID keyId = 0;
    DescriptorEnumTypeID typeId = 0;
    DescriptorEnumTypeID type = 0;
    DescriptorReader reader(slice);
    // A foreign enumeration type is no error here, because the callers differ: readBackgroundType
    // refuses it, readSliceType answers -1 and PsGetSliceOrigin leaves its output alone. They must
    // look at typeMatches before using value.
    if (reader.resolve(key, keyId).resolve(expectedType, typeId).getEnumerated(keyId, type, value).ok())
        typeMatches = type == typeId;
    return reader.status();
}

// "bgColor": an object of class "NativeQuad" of the integers 'Rd  ', 'Grn '
// and 'Bl  '; another class is kErrBWer.
OSErr readBackgroundColor(const Auto_PIActionDescriptor& slice, std::int32_t& red, std::int32_t& green,
                          std::int32_t& blue)
{
    DescriptorKeyID key = 0;
    DescriptorClassID quad = 0;
    Auto_PIActionDescriptor color(false);
    DescriptorClassID colorClass = 0;
    // Collected in locals so that the three outputs change together or not at all, for instance
    // when blue fails after red and green were read.
    std::int32_t r = 0, g = 0, b = 0;
    DescriptorReader reader(slice);
    reader.resolve(kIdBgColor, key)
        .resolve(kIdNativeQuad, quad)
        .getObject(key, color, colorClass)
        .step([&] { return colorClass == quad ? noErr : kErrBWer; })
        .in(color)
        .getInteger(kKeyRed, r)
        .getInteger(kKeyGreen, g)
        .getInteger(kKeyBlue, b);
    if (!reader.ok())
        return reader.status();
    red = r;
    green = g;
    blue = b;
    return noErr;
}

// Combines two keys into one number: the enumeration settles none and matte, and for the one other
// accepted value the stored colour tells white, black and the rest apart.
OSErr readBackgroundType(const Auto_PIActionDescriptor& slice, std::int32_t& backgroundType)
{
    bool typeMatches = false;
    DescriptorEnumID value = 0;
    DescriptorEnumID matte = 0;
    DescriptorReader reader(slice);
    reader
        .step(
            [&] { return readEnumeration(slice, kIdBgColorType, kIdESliceBGColorType, typeMatches, value); })
        .step([&] { return typeMatches ? noErr : kErrBWer; })
        .resolve(kIdMatte, matte);
    if (!reader.ok())
        return reader.status();
    // None and matte return before the colour is touched, so a slice of these types needs no
    // readable "bgColor".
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
    if (!reader.step([&] { return readBackgroundColor(slice, r, g, b); }).ok())
        return reader.status();
    // Only exact values count: 255, 255, 255 gives 2 and 0, 0, 0 gives 3, while 255, 255, 254
    // gives 4.
    backgroundType = r == 255 && g == 255 && b == 255 ? 2 : r == 0 && g == 0 && b == 0 ? 3 : 4;
    return noErr;
}

OSErr readSliceType(const Auto_PIActionDescriptor& slice, std::int32_t& sliceType)
{
    bool typeMatches = false;
    DescriptorEnumID value = 0;
    DescriptorEnumID noImage = 0;
    DescriptorReader reader(slice);
    reader.step([&] { return readEnumeration(slice, kKeyType, kIdESliceType, typeMatches, value); })
        .resolve(kIdNoImage, noImage);
    if (!reader.ok())
        return reader.status();
    // The type test stands first because value means nothing under another enumeration. An unknown
    // type or value is a successful answer of -1, unlike in readBackgroundType, which fails.
    sliceType = !typeMatches ? -1 : value == kEnumImage ? 1 : value == noImage ? 0 : -1;
    return noErr;
}

OSErr readText(const Auto_PIActionDescriptor& slice, DescriptorKey key, std::string& out)
{
    return DescriptorReader(slice).getString(key, out).status();
}

} // namespace

OSErr PsGetSliceCount(std::int32_t& count)
{
    return guarded([&] {
        SliceList list;
        const OSErr read = readSliceList(list);
        if (read == noErr)
            count = static_cast<std::int32_t>(list.count);
        return read;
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
        bool typeMatches = false;
        DescriptorEnumID value = 0;
        DescriptorReader reader(slice);
        reader.step([&] { return selectSlice(selector, slice); }).step([&] {
            return readEnumeration(slice, kIdOrigin, kIdESliceOrigin, typeMatches, value);
        });
        // One exit for two outcomes: a failed read returns its error, a foreign enumeration type
        // returns 0, and both leave origin untouched.
        if (!reader.ok() || !typeMatches)
            return reader.status();
        // The place in this array is the number handed out, so the order must not change: a value
        // equal to the third id gives 2.
        const char* origins[] = {kIdAutoGenerated, kIdLayerGenerated, kIdUserGenerated};
        for (std::int32_t i = 0; i < 3; ++i) {
            DescriptorEnumID known = 0;
            if (!reader.resolve(origins[i], known).ok())
                return reader.status();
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
        // The slice is selected before item is looked at, so reading several items fetches the
        // list once per call.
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
            // In a slice object kKeyNull holds a text, though commands use the same key for the
            // reference they act on.
            return readText(slice, kKeyNull, values.target);
        case 5:
            return readText(slice, kKeyMessage, values.message);
        case 6:
            return readText(slice, kIdAltTag, values.altTag);
        case 7:
            return readBackgroundType(slice, values.backgroundType);
        case 8: {
            // Only three channels are read, so the alpha is set to 255 below.
            std::int32_t r = 0, g = 0, b = 0;
            const OSErr read = readBackgroundColor(slice, r, g, b);
            if (read == noErr)
                values.backgroundColor = Color(RgbaChannels{r, g, b, 255});
            return read;
        }
        default:
            return readSliceType(slice, values.sliceType);
        }
    });
}

OSErr ReadSliceID(const Auto_PIActionDescriptor& slice, std::int32_t& id)
{
    return guarded([&] {
        std::int32_t value = 0;
        DescriptorReader reader(slice);
        if (reader.getInteger(kIdSliceID, value).ok())
            id = value;
        return reader.status();
    });
}

OSErr ReadSliceBounds(const Auto_PIActionDescriptor& slice, SliceBounds& bounds)
{
    return guarded([&] {
        Auto_PIActionDescriptor rectangle(false);
        DescriptorClassID rectangleClass = 0;
        // Filled first and copied over whole, so a rectangle lacking one side never gives
        // half-changed bounds. The sides go by key, so the order of the reads does not affect the
        // result.
        SliceBounds read;
        DescriptorReader reader(slice);
        reader.getObject(kIdBounds, rectangle, rectangleClass)
            .step([&] { return rectangleClass == kClassRectangleIntegers ? noErr : kErrBWer; })
            .in(rectangle)
            .getInteger(kKeyLeft, read.left)
            .getInteger(kKeyTop, read.top)
            .getInteger(kKeyBottom, read.bottom)
            .getInteger(kKeyRight, read.right);
        if (reader.ok())
            bounds = read;
        return reader.status();
    });
}
