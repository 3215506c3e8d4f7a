/*
 * One macro list, BW_HOST_CALLS, is the source of the operation names: the macro passed as X is
 * applied to every entry in turn. The enumeration is built from that list, so its enumerators run
 * from 0 in list order without gaps, and Count, placed after the last entry, equals the number of
 * operations. An array of Count elements can therefore be indexed by a call cast to std::size_t.
 */
#pragma once
// Every operation the in-memory host serves, by name: the unit of call
// counting and of fault injection.
#include <cstddef>

// clang-format off
// EventExecution is the execution of a played event, synchronous or
// asynchronous: a fault there makes the play (or the completion) carry the error.
#define BW_HOST_CALLS(X) \
    X(AcquireSuite) X(ReleaseSuite) X(DescriptorMake) X(DescriptorFree) X(DescriptorGetType) \
    X(DescriptorGetKey) X(DescriptorHasKey) X(DescriptorGetCount) X(DescriptorErase) \
    X(DescriptorClear) X(DescriptorDuplicate) X(DescriptorPutInteger) X(DescriptorPutInteger64) \
    X(DescriptorPutFloat) X(DescriptorPutUnitFloat) X(DescriptorPutString) X(DescriptorPutBoolean) \
    X(DescriptorPutList) X(DescriptorPutObject) X(DescriptorPutGlobalObject) \
    X(DescriptorPutEnumerated) X(DescriptorPutReference) X(DescriptorPutClass) \
    X(DescriptorPutGlobalClass) X(DescriptorPutAlias) X(DescriptorPutZString) \
    X(DescriptorGetInteger) X(DescriptorGetInteger64) X(DescriptorGetFloat) \
    X(DescriptorGetUnitFloat) X(DescriptorGetStringLength) X(DescriptorGetString) \
    X(DescriptorGetBoolean) X(DescriptorGetList) X(DescriptorGetObject) X(DescriptorGetGlobalObject) \
    X(DescriptorGetEnumerated) X(DescriptorGetReference) X(DescriptorGetClass) \
    X(DescriptorGetGlobalClass) X(DescriptorGetAlias) X(DescriptorGetZString) X(ReferenceMake) \
    X(ReferenceFree) X(ReferencePutClass) X(ReferencePutIndex) X(ReferencePutIdentifier) \
    X(ReferencePutOffset) X(ReferencePutName) X(ReferencePutEnumerated) X(ReferencePutProperty) \
    X(ReferenceGetForm) X(ReferenceGetDesiredClass) X(ReferenceGetContainer) X(ReferenceGetIndex) \
    X(ReferenceGetIdentifier) X(ReferenceGetOffset) X(ReferenceGetName) X(ReferenceGetEnumerated) \
    X(ReferenceGetProperty) X(ListMake) X(ListFree) X(ListGetType) X(ListGetCount) X(ListPutInteger) \
    X(ListPutFloat) X(ListPutUnitFloat) X(ListPutString) X(ListPutBoolean) X(ListPutList) \
    X(ListPutObject) X(ListPutEnumerated) X(ListPutReference) X(ListPutClass) X(ListPutAlias) \
    X(ListPutZString) X(ListGetInteger) X(ListGetFloat) X(ListGetUnitFloat) X(ListGetStringLength) \
    X(ListGetString) X(ListGetBoolean) X(ListGetList) X(ListGetObject) X(ListGetEnumerated) \
    X(ListGetReference) X(ListGetClass) X(ListGetAlias) X(ListGetZString) X(ControlPlay) \
    X(ControlGet) X(ControlStringIDToTypeID) X(ControlTypeIDToStringID) X(ControlAsyncPlay) \
    X(ControlCancel) X(EventExecution) X(ZStringMakeFromUnicode) X(ZStringLengthAsUnicode) \
    X(ZStringAsUnicode) X(ZStringRelease) X(ZStringMakeFromCString) X(ZStringLengthAsCString) \
    X(ZStringAsCString) X(HandleGetSize) X(HandleDispose) X(AliasFromWidePath) X(AliasFromCloudPath) \
    X(AliasIsCloud) X(AliasGetWidePath) X(AliasGetCloudPath)
// clang-format on

enum class HostCall : std::size_t
{
// Turns one entry into one enumerator with its comma: X(AcquireSuite) becomes AcquireSuite with
// value 0, X(ReleaseSuite) becomes ReleaseSuite with value 1. It is undefined right after use so
// that the helper does not reach the files including this header.
#define BW_HOST_CALL_ENUM(name) name,
    // Inserting or moving an entry renumbers those after it, so code should use the names and not
    // stored numbers.
    BW_HOST_CALLS(BW_HOST_CALL_ENUM)
#undef BW_HOST_CALL_ENUM
        Count
};

// Meant for the listed operations; Count is a bound and has no entry in the list.
const char* hostCallName(HostCall call);
