// The in-memory host's action list suite.
#include "platform/memhost/MemHostAccess.h"

namespace {

// The functions have plain C signatures with no host argument, so each goes through a helper of
// MemHost::Access that supplies the host and is told which HostCall is being made. Puts and gets
// share a few helpers, and the functions here mostly choose the value type and the slots to fill.
struct ListOps : MemHost::Access
{
    static OSErr LMake(PIActionList* l)
    {
        return with(HostCall::ListMake, [&](MemHost& h) {
            if (!l)
                return kHostErrBadParameter;
            *l = newList(h, HostList());
            return noErr;
        });
    }

    // The handle is looked up before anything is released, so one that list() does not find ends
    // in kHostErrBadHandle and forget is not reached.
    static OSErr LFree(PIActionList l)
    {
        return with(HostCall::ListFree, [&](MemHost& h) {
            HostList* p = list(h, l);
            if (!p)
                return kHostErrBadHandle;
            forget(h, p);
            return noErr;
        });
    }

    // The checks run handle, then output pointer, then index, so a bad handle is reported as such
    // even with a null type. Indexes count from 0: a list of 3 items accepts 0 to 2, and 3 gives
    // kHostErrIndexRange.
    static OSErr LGetType(PIActionList l, std::uint32_t index, DescriptorTypeID* type)
    {
        return with(HostCall::ListGetType, [&](MemHost& h) {
            HostList* p = list(h, l);
            if (!p)
                return kHostErrBadHandle;
            if (!type)
                return kHostErrBadParameter;
            if (index >= p->items.size())
                return kHostErrIndexRange;
            *type = p->items[index].type;
            return noErr;
        });
    }

    // An empty list is no error: the count is 0 with noErr.
    static OSErr LGetCount(PIActionList l, std::uint32_t* count)
    {
        return with(HostCall::ListGetCount, [&](MemHost& h) {
            HostList* p = list(h, l);
            if (!p)
                return kHostErrBadHandle;
            if (!count)
                return kHostErrBadParameter;
            *count = static_cast<std::uint32_t>(p->items.size());
            return noErr;
        });
    }

    static OSErr LPutUnitFloat(PIActionList l, DescriptorUnitID u, double v)
    {
        return lPut(HostCall::ListPutUnitFloat, l, HostValue::unitFloat(u, v));
    }

    static OSErr LPutString(PIActionList l, const char* text)
    {
        // Checked ahead of the conversion, which needs a real string to read. A null text is
        // therefore refused before the list handle is looked at.
        if (!text)
            return kHostErrBadParameter;
        return lPut(HostCall::ListPutString, l, HostValue::string(utf8ToUtf16(text)));
    }

    // The handle arguments of lPutHandle are, in order, descriptor, list, reference, alias and
    // ZString, then a class. Each caller fills the one slot that matches its value type and leaves
    // the others null.
    static OSErr LPutList(PIActionList l, PIActionList v)
    {
        return lPutHandle(HostCall::ListPutList, l, kTypeValueList, nullptr, v, nullptr, nullptr, nullptr, 0);
    }

    // Of the lPutHandle callers this one alone passes a class; the others pass 0.
    static OSErr LPutObject(PIActionList l, DescriptorClassID c, PIActionDescriptor v)
    {
        return lPutHandle(HostCall::ListPutObject, l, kTypeObject, v, nullptr, nullptr, nullptr, nullptr, c);
    }

    static OSErr LPutEnumerated(PIActionList l, DescriptorEnumTypeID t, DescriptorEnumID v)
    {
        return lPut(HostCall::ListPutEnumerated, l, HostValue::enumerated(t, v));
    }

    static OSErr LPutReference(PIActionList l, PIActionReference v)
    {
        return lPutHandle(HostCall::ListPutReference, l, kTypeObjectReference, nullptr, nullptr, v, nullptr,
                          nullptr, 0);
    }

    static OSErr LPutClass(PIActionList l, DescriptorClassID c)
    {
        return lPut(HostCall::ListPutClass, l, HostValue::classValue(c));
    }

    static OSErr LPutAlias(PIActionList l, Handle a)
    {
        return lPutHandle(HostCall::ListPutAlias, l, kTypeAlias, nullptr, nullptr, nullptr, a, nullptr, 0);
    }

    // Stored as kTypeText, the type that LGetString asks for, so the item can be asked for as a C
    // string as well as a ZString.
    static OSErr LPutZString(PIActionList l, ASZString z)
    {
        return lPutHandle(HostCall::ListPutZString, l, kTypeText, nullptr, nullptr, nullptr, nullptr, z, 0);
    }

    // Both outputs are required, and a null one is refused before the handle, index or type is
    // examined, the reverse of the order in LGetType.
    static OSErr LGetUnitFloat(PIActionList l, std::uint32_t i, DescriptorUnitID* u, double* v)
    {
        Out o;
        o.unit = u;
        o.number = v;
        if (!u || !v)
            return kHostErrBadParameter;
        return lGet(HostCall::ListGetUnitFloat, l, i, kTypeUnitFloat, o);
    }

    static OSErr LGetString(PIActionList l, std::uint32_t i, char* text, std::uint32_t maxLength)
    {
        Out o;
        o.text = text;
        o.maxLength = maxLength;
        return lGet(HostCall::ListGetString, l, i, kTypeText, o);
    }

    static OSErr LGetObject(PIActionList l, std::uint32_t i, DescriptorClassID* c, PIActionDescriptor* v)
    {
        Out o;
        o.id = c;
        o.object = v;
        if (!c || !v)
            return kHostErrBadParameter;
        return lGet(HostCall::ListGetObject, l, i, kTypeObject, o);
    }

    // The enumeration's type travels in Out::id, the field LGetObject uses for the class, and its
    // value in Out::value.
    static OSErr LGetEnumerated(PIActionList l, std::uint32_t i, DescriptorEnumTypeID* t, DescriptorEnumID* v)
    {
        Out o;
        o.id = t;
        o.value = v;
        if (!t || !v)
            return kHostErrBadParameter;
        return lGet(HostCall::ListGetEnumerated, l, i, kTypeEnumerated, o);
    }
};

// The entries are positional and must follow the member order of ActionListSuite. The compiler
// does not catch each mix-up: the entries for ListGetStringLength and ListGetClass have the same
// signature, so swapping them would still build. Gets with a single output need no function of
// their own, as lGetOne takes the call, the expected type and the Out field to fill.
const ActionListSuite kListSuite = {
    ListOps::LMake,
    ListOps::LFree,
    ListOps::LGetType,
    ListOps::LGetCount,
    ListOps::lPutOne<HostCall::ListPutInteger, std::int32_t, HostValue::integer32>,
    ListOps::lPutOne<HostCall::ListPutFloat, double, HostValue::floating>,
    ListOps::LPutUnitFloat,
    ListOps::LPutString,
    ListOps::lPutOne<HostCall::ListPutBoolean, bool, HostValue::boolValue>,
    ListOps::LPutList,
    ListOps::LPutObject,
    ListOps::LPutEnumerated,
    ListOps::LPutReference,
    ListOps::LPutClass,
    ListOps::LPutAlias,
    ListOps::LPutZString,
    ListOps::lGetOne<HostCall::ListGetInteger, kTypeInteger, std::int32_t, &MemHost::Access::Out::i32>,
    ListOps::lGetOne<HostCall::ListGetFloat, kTypeFloat, double, &MemHost::Access::Out::number>,
    ListOps::LGetUnitFloat,
    ListOps::lGetOne<HostCall::ListGetStringLength, kTypeText, std::uint32_t, &MemHost::Access::Out::length>,
    ListOps::LGetString,
    ListOps::lGetOne<HostCall::ListGetBoolean, kTypeBoolean, bool, &MemHost::Access::Out::boolean>,
    ListOps::lGetOne<HostCall::ListGetList, kTypeValueList, PIActionList, &MemHost::Access::Out::list>,
    ListOps::LGetObject,
    ListOps::LGetEnumerated,
    ListOps::lGetOne<HostCall::ListGetReference, kTypeObjectReference, PIActionReference,
                     &MemHost::Access::Out::reference>,
    ListOps::lGetOne<HostCall::ListGetClass, kTypeClass, std::uint32_t, &MemHost::Access::Out::id>,
    ListOps::lGetOne<HostCall::ListGetAlias, kTypeAlias, Handle, &MemHost::Access::Out::alias>,
    ListOps::lGetOne<HostCall::ListGetZString, kTypeText, ASZString, &MemHost::Access::Out::zstring>,
};

} // namespace

// The table is constant, lives as long as the program and holds no host, so the pointer stays
// valid from one MemHost to the next and is not to be freed.
const ActionListSuite* memHostListSuite()
{
    return &kListSuite;
}
