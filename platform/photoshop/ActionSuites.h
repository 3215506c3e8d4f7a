#pragma once
// The suites through which a plug-in drives the image editor: tables of
// operations that the plug-in acquires by name and version from the host's
// basic suite. Every operation returns an OSErr, 0 for success. Objects that
// an operation hands out (descriptors, references, lists, ZStrings, alias
// handles) belong to the caller, which frees them through the same suite.
#include <cstddef>
#include <cstdint>

#include "platform/photoshop/PITypes.h"

// Names and versions as they are passed to the basic suite.
constexpr const char* kActionDescriptorSuiteName = "df135115-c769-11d0-8079-00c04fd7ec47";
constexpr std::int32_t kActionDescriptorSuiteVersion = 5;
constexpr const char* kActionReferenceSuiteName = "df135117-c769-11d0-8079-00c04fd7ec47";
constexpr std::int32_t kActionReferenceSuiteVersion = 3;
constexpr const char* kActionListSuiteName = "df135116-c769-11d0-8079-00c04fd7ec47";
constexpr std::int32_t kActionListSuiteVersion = 3;
constexpr const char* kActionControlSuiteName = "bc1e4d70-f953-11d0-8d9f-00c04fd5f7ee";
constexpr std::int32_t kActionControlSuiteVersion = 6;
constexpr const char* kZStringSuiteName = "AS ZString Suite";
constexpr std::int32_t kZStringSuiteVersion = 1;
constexpr std::int32_t kZStringSuite2Version = 2;
constexpr const char* kHandleSuiteName = "Photoshop Handle Suite for Plug-ins";
constexpr std::int32_t kHandleSuiteVersion = 2;
constexpr const char* kAliasUtilitySuiteName = "Photoshop Alias Utility Suite";
constexpr std::int32_t kAliasUtilitySuiteVersion = 2;

// The host's basic suite: acquires and releases the other suites.
struct SPBasicSuite
{
    OSErr (*AcquireSuite)(const char* name, std::int32_t version, const void** suite);
    OSErr (*ReleaseSuite)(const char* name, std::int32_t version);
    // True when the two host strings are equal (callers and selectors).
    bool (*IsEqual)(const char* a, const char* b);
};

// Action descriptors: ordered sets of (key, typed value).
struct ActionDescriptorSuite
{
    OSErr (*Make)(PIActionDescriptor* descriptor);
    OSErr (*Free)(PIActionDescriptor descriptor);
    OSErr (*GetType)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorTypeID* type);
    // Key at a 0-based position, in the order the keys were put.
    OSErr (*GetKey)(PIActionDescriptor descriptor, std::uint32_t index, DescriptorKeyID* key);
    OSErr (*HasKey)(PIActionDescriptor descriptor, DescriptorKeyID key, bool* hasKey);
    OSErr (*GetCount)(PIActionDescriptor descriptor, std::uint32_t* count);
    OSErr (*Erase)(PIActionDescriptor descriptor, DescriptorKeyID key);
    OSErr (*Clear)(PIActionDescriptor descriptor);
    // A deep copy of the whole descriptor, owned by the caller.
    OSErr (*Duplicate)(PIActionDescriptor source, PIActionDescriptor* copy);

    OSErr (*PutInteger)(PIActionDescriptor descriptor, DescriptorKeyID key, std::int32_t value);
    OSErr (*PutInteger64)(PIActionDescriptor descriptor, DescriptorKeyID key, std::int64_t value);
    OSErr (*PutFloat)(PIActionDescriptor descriptor, DescriptorKeyID key, double value);
    OSErr (*PutUnitFloat)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorUnitID unit,
                          double value);
    // Zero-terminated UTF-8 text, stored as 'TEXT'.
    OSErr (*PutString)(PIActionDescriptor descriptor, DescriptorKeyID key, const char* text);
    OSErr (*PutBoolean)(PIActionDescriptor descriptor, DescriptorKeyID key, bool value);
    // The put operations of lists, objects and references copy their value.
    OSErr (*PutList)(PIActionDescriptor descriptor, DescriptorKeyID key, PIActionList list);
    OSErr (*PutObject)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorClassID type,
                       PIActionDescriptor value);
    OSErr (*PutGlobalObject)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorClassID type,
                             PIActionDescriptor value);
    OSErr (*PutEnumerated)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorEnumTypeID type,
                           DescriptorEnumID value);
    OSErr (*PutReference)(PIActionDescriptor descriptor, DescriptorKeyID key, PIActionReference value);
    OSErr (*PutClass)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorClassID value);
    OSErr (*PutGlobalClass)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorClassID value);
    // The alias handle's content is copied; the caller keeps the handle.
    OSErr (*PutAlias)(PIActionDescriptor descriptor, DescriptorKeyID key, Handle alias);
    OSErr (*PutZString)(PIActionDescriptor descriptor, DescriptorKeyID key, ASZString text);

    OSErr (*GetInteger)(PIActionDescriptor descriptor, DescriptorKeyID key, std::int32_t* value);
    OSErr (*GetInteger64)(PIActionDescriptor descriptor, DescriptorKeyID key, std::int64_t* value);
    OSErr (*GetFloat)(PIActionDescriptor descriptor, DescriptorKeyID key, double* value);
    OSErr (*GetUnitFloat)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorUnitID* unit,
                          double* value);
    // Length of a 'TEXT' value in UTF-8 bytes, without the terminating zero.
    OSErr (*GetStringLength)(PIActionDescriptor descriptor, DescriptorKeyID key, std::uint32_t* length);
    // Copies at most maxLength - 1 bytes and a terminating zero.
    OSErr (*GetString)(PIActionDescriptor descriptor, DescriptorKeyID key, char* text,
                       std::uint32_t maxLength);
    OSErr (*GetBoolean)(PIActionDescriptor descriptor, DescriptorKeyID key, bool* value);
    OSErr (*GetList)(PIActionDescriptor descriptor, DescriptorKeyID key, PIActionList* list);
    OSErr (*GetObject)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorClassID* type,
                       PIActionDescriptor* value);
    OSErr (*GetGlobalObject)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorClassID* type,
                             PIActionDescriptor* value);
    OSErr (*GetEnumerated)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorEnumTypeID* type,
                           DescriptorEnumID* value);
    OSErr (*GetReference)(PIActionDescriptor descriptor, DescriptorKeyID key, PIActionReference* value);
    OSErr (*GetClass)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorClassID* value);
    OSErr (*GetGlobalClass)(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorClassID* value);
    OSErr (*GetAlias)(PIActionDescriptor descriptor, DescriptorKeyID key, Handle* alias);
    OSErr (*GetZString)(PIActionDescriptor descriptor, DescriptorKeyID key, ASZString* text);
};

// Action references: a chain of elements, the innermost (the property or the
// element addressed) first, its containers after it.
struct ActionReferenceSuite
{
    OSErr (*Make)(PIActionReference* reference);
    OSErr (*Free)(PIActionReference reference);
    OSErr (*PutClass)(PIActionReference reference, DescriptorClassID desiredClass);
    OSErr (*PutIndex)(PIActionReference reference, DescriptorClassID desiredClass, std::uint32_t index);
    OSErr (*PutIdentifier)(PIActionReference reference, DescriptorClassID desiredClass,
                           std::uint32_t identifier);
    OSErr (*PutOffset)(PIActionReference reference, DescriptorClassID desiredClass, std::int32_t offset);
    OSErr (*PutName)(PIActionReference reference, DescriptorClassID desiredClass, ASZString name);
    OSErr (*PutEnumerated)(PIActionReference reference, DescriptorClassID desiredClass,
                           DescriptorEnumTypeID type, DescriptorEnumID value);
    OSErr (*PutProperty)(PIActionReference reference, DescriptorClassID desiredClass, DescriptorKeyID key);

    // Readers of the first element.
    OSErr (*GetForm)(PIActionReference reference, DescriptorFormID* form);
    OSErr (*GetDesiredClass)(PIActionReference reference, DescriptorClassID* desiredClass);
    // A new reference without the first element; errors when there is none.
    OSErr (*GetContainer)(PIActionReference reference, PIActionReference* container);
    OSErr (*GetIndex)(PIActionReference reference, std::uint32_t* index);
    OSErr (*GetIdentifier)(PIActionReference reference, std::uint32_t* identifier);
    OSErr (*GetOffset)(PIActionReference reference, std::int32_t* offset);
    OSErr (*GetName)(PIActionReference reference, ASZString* name);
    OSErr (*GetEnumerated)(PIActionReference reference, DescriptorEnumTypeID* type, DescriptorEnumID* value);
    OSErr (*GetProperty)(PIActionReference reference, DescriptorKeyID* key);
};

// Action lists: ordered values without keys. Items are 0-based.
struct ActionListSuite
{
    OSErr (*Make)(PIActionList* list);
    OSErr (*Free)(PIActionList list);
    OSErr (*GetType)(PIActionList list, std::uint32_t index, DescriptorTypeID* type);
    OSErr (*GetCount)(PIActionList list, std::uint32_t* count);

    OSErr (*PutInteger)(PIActionList list, std::int32_t value);
    OSErr (*PutFloat)(PIActionList list, double value);
    OSErr (*PutUnitFloat)(PIActionList list, DescriptorUnitID unit, double value);
    OSErr (*PutString)(PIActionList list, const char* text);
    OSErr (*PutBoolean)(PIActionList list, bool value);
    OSErr (*PutList)(PIActionList list, PIActionList value);
    OSErr (*PutObject)(PIActionList list, DescriptorClassID type, PIActionDescriptor value);
    OSErr (*PutEnumerated)(PIActionList list, DescriptorEnumTypeID type, DescriptorEnumID value);
    OSErr (*PutReference)(PIActionList list, PIActionReference value);
    OSErr (*PutClass)(PIActionList list, DescriptorClassID value);
    OSErr (*PutAlias)(PIActionList list, Handle alias);
    OSErr (*PutZString)(PIActionList list, ASZString text);

    OSErr (*GetInteger)(PIActionList list, std::uint32_t index, std::int32_t* value);
    OSErr (*GetFloat)(PIActionList list, std::uint32_t index, double* value);
    OSErr (*GetUnitFloat)(PIActionList list, std::uint32_t index, DescriptorUnitID* unit, double* value);
    OSErr (*GetStringLength)(PIActionList list, std::uint32_t index, std::uint32_t* length);
    OSErr (*GetString)(PIActionList list, std::uint32_t index, char* text, std::uint32_t maxLength);
    OSErr (*GetBoolean)(PIActionList list, std::uint32_t index, bool* value);
    OSErr (*GetList)(PIActionList list, std::uint32_t index, PIActionList* value);
    OSErr (*GetObject)(PIActionList list, std::uint32_t index, DescriptorClassID* type,
                       PIActionDescriptor* value);
    OSErr (*GetEnumerated)(PIActionList list, std::uint32_t index, DescriptorEnumTypeID* type,
                           DescriptorEnumID* value);
    OSErr (*GetReference)(PIActionList list, std::uint32_t index, PIActionReference* value);
    OSErr (*GetClass)(PIActionList list, std::uint32_t index, DescriptorClassID* value);
    OSErr (*GetAlias)(PIActionList list, std::uint32_t index, Handle* alias);
    OSErr (*GetZString)(PIActionList list, std::uint32_t index, ASZString* text);
};

// Completion of an asynchronous play: called once by the host, on a thread of
// its choosing, after the request returned. The callee frees the result. The
// last two arguments carry nothing this system uses.
using AsyncPlayCompletion = void (*)(std::int32_t requestId, OSErr error, PIActionDescriptor result,
                                     void* callerData, std::int32_t reserved, void* reservedData);

// Playing events and reading elements back.
struct ActionControlSuite
{
    // Plays event with descriptor (or none); the result belongs to the caller.
    OSErr (*Play)(PIActionDescriptor* result, DescriptorEventID event, PIActionDescriptor descriptor,
                  PIDialogPlayOptions options);
    // The referenced element or property; the result belongs to the caller. A
    // host may succeed without a result.
    OSErr (*Get)(PIActionDescriptor* result, PIActionReference reference);
    OSErr (*StringIDToTypeID)(const char* stringID, DescriptorTypeID* typeID);
    // Writes at most maxLength - 1 bytes and a terminating zero.
    OSErr (*TypeIDToStringID)(DescriptorTypeID typeID, char* stringID, std::uint32_t maxLength);
    // Copies what it needs before returning. A request that fails here never
    // calls its completion.
    OSErr (*AsyncPlay)(SPPluginRef plugin, DescriptorEventID event, PIActionDescriptor descriptor,
                       PIDialogPlayOptions options, AsyncPlayCompletion completion, void* callerData,
                       std::int32_t* requestId);
    // Drops a pending asynchronous request; its completion is then never called.
    OSErr (*Cancel)(SPPluginRef plugin, std::int32_t requestId);
};

// ZStrings, version 1: UTF-16 text. Lengths count code units and include the
// terminating zero.
struct ZStringSuite
{
    OSErr (*MakeFromUnicode)(const UTF16Unit* units, std::size_t count, ASZString* text);
    OSErr (*LengthAsUnicodeCString)(ASZString text, std::size_t* units);
    // Copies the text and a terminating zero; errors when bufferUnits is too small.
    OSErr (*AsUnicodeCString)(ASZString text, UTF16Unit* buffer, std::size_t bufferUnits);
    OSErr (*Release)(ASZString text);
};

// ZStrings, version 2: adds C strings (UTF-8). UTF-8 lengths count bytes and
// include the terminating zero.
struct ZStringSuite2
{
    OSErr (*MakeFromUnicode)(const UTF16Unit* units, std::size_t count, ASZString* text);
    OSErr (*LengthAsUnicodeCString)(ASZString text, std::size_t* units);
    OSErr (*AsUnicodeCString)(ASZString text, UTF16Unit* buffer, std::size_t bufferUnits);
    OSErr (*Release)(ASZString text);
    OSErr (*MakeFromCString)(const char* text, std::size_t byteCount, ASZString* result);
    OSErr (*LengthAsCString)(ASZString text, std::size_t* bytes);
    OSErr (*AsCString)(ASZString text, char* buffer, std::size_t bufferBytes);
};

struct HandleSuite
{
    // Size of the handle's data in bytes.
    std::int32_t (*GetSize)(Handle handle);
    void (*Dispose)(Handle handle);
};

// File aliases (handles) made from and turned back into paths.
struct AliasUtilitySuite
{
    OSErr (*MakeAliasFromWidePath)(const UTF16Unit* path, Handle* alias);
    // For paths that begin with "/cloud-content".
    OSErr (*MakeAliasFromCloudPath)(const char* path, Handle* alias);
    // The form of an alias: true for a cloud-content alias.
    OSErr (*IsCloudAlias)(Handle alias, bool* isCloud);
    // The path of a file alias as zero-terminated UTF-16.
    OSErr (*GetWidePath)(Handle alias, UTF16Unit* buffer, std::size_t bufferUnits);
    // The path of a cloud-content alias, owned by the caller.
    OSErr (*GetCloudPath)(Handle alias, ASZString* path);
};
