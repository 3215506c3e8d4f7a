#pragma once
// Owner of one action descriptor: frees it exactly once, when the owner is
// destroyed, if the handle is set and owned. With a host set, the descriptor
// suite it frees through is acquired when the owner is made, before any
// handle can be put into it (a refusal is thrown then, with nothing to free). Code that hands the handle on (a
// result returned to a caller, a descriptor given to a queued step) clears
// owns first.
//
// The put and get members return the OSErr of the first suite call that
// fails, else 0. Members with a text-id key ("ByStringID") convert the id
// first; a failed conversion is returned and nothing is put. They throw only
// through the suite getters.
#include <cstdint>
#include <string>

#include "platform/photoshop/ActionSuites.h"

class Auto_PIActionList;

class Auto_PIActionDescriptor
{
public:
    // With make, an empty descriptor is made at once (a failed make throws its
    // error); without, the handle stays null until the caller fills it.
    explicit Auto_PIActionDescriptor(bool make = true);
    virtual ~Auto_PIActionDescriptor();
    Auto_PIActionDescriptor(const Auto_PIActionDescriptor&) = delete;
    Auto_PIActionDescriptor& operator=(const Auto_PIActionDescriptor&) = delete;

    virtual PIActionDescriptor get() const;
    // Empties the descriptor when the clear flag is set; the handle stays.
    virtual OSErr clear();

    PIActionDescriptor handle = nullptr;
    bool owns = true;
    bool clearFlag = false;

    // Writing.
    OSErr putInteger(DescriptorKeyID key, std::int32_t value);
    OSErr putIntegerByStringID(const char* key, std::int32_t value);
    OSErr putFloat(DescriptorKeyID key, double value);
    OSErr putFloatByStringID(const char* key, double value);
    OSErr putUnitFloat(DescriptorKeyID key, DescriptorUnitID unit, double value);
    OSErr putUnitFloatByStringID(const char* key, DescriptorUnitID unit, double value);
    OSErr putBoolean(DescriptorKeyID key, bool value);
    OSErr putBooleanByStringID(const char* key, bool value);
    OSErr putEnumerated(DescriptorKeyID key, DescriptorEnumTypeID type, DescriptorEnumID value);
    OSErr putEnumeratedByStringID(const char* key, DescriptorEnumTypeID type, DescriptorEnumID value);
    OSErr putEnumeratedStringValue(DescriptorKeyID key, DescriptorEnumTypeID type, const char* value);
    OSErr putObject(DescriptorKeyID key, DescriptorClassID type, const Auto_PIActionDescriptor& value);
    OSErr putObjectByStringID(const char* key, DescriptorClassID type, const Auto_PIActionDescriptor& value);
    OSErr putObjectWithClassID(DescriptorKeyID key, const char* type, const Auto_PIActionDescriptor& value);
    OSErr putObjectByStringIDs(const char* key, const char* type, const Auto_PIActionDescriptor& value);
    OSErr putList(DescriptorKeyID key, const Auto_PIActionList& list);
    OSErr putListByStringID(const char* key, const Auto_PIActionList& list);
    OSErr putReference(DescriptorKeyID key, PIActionReference reference);
    // Text as UTF-8; it goes to the host as UTF-16 through a ZString.
    OSErr putString(DescriptorKeyID key, const std::string& text);
    OSErr putStringByStringID(const char* key, const std::string& text);

    // Reading.
    bool hasKey(DescriptorKeyID key) const;
    bool hasKeyByStringID(const char* key) const;
    OSErr getBoolean(DescriptorKeyID key, bool& value) const;
    OSErr getBooleanByStringID(const char* key, bool& value) const;
    // 'Lnkd': whether a smart object is linked.
    OSErr getLinked(bool& value) const;
    // The caller owns the list handle.
    OSErr getList(DescriptorKeyID key, PIActionList& list) const;
    // Text as UTF-8; on failure text is left as it was.
    OSErr getString(DescriptorKeyID key, std::string& text) const;
    OSErr getStringByStringID(const char* key, std::string& text) const;
    // The path of a linked smart object's file ('Lnk ').
    OSErr getLinkedFilePath(std::string& path) const;
    // A "timecode" object under the key; outputs unchanged when there is none.
    OSErr getTimecode(const char* key, std::int32_t& frame, std::int32_t& seconds, std::int32_t& minutes,
                      std::int32_t& hours) const;
};

// Whether a descriptor holds the key; false when the suite cannot tell.
bool descriptorHasKey(PIActionDescriptor descriptor, DescriptorKeyID key);
