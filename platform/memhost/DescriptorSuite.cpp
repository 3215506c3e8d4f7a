// The in-memory host's action descriptor suite.
#include "platform/memhost/MemHostAccess.h"

namespace {

// Implements a table of plain functions through which a caller creates, inspects, edits and frees
// descriptors held by the in-memory host. The functions that manage whole descriptors run inside
// the callback of with, which supplies the host, and turn the caller's handle into a
// HostDescriptor with desc before touching it. The typed puts and gets instead pass the handle on
// to the inherited dPut, dPutHandle and dGet, together with a tag for the call, the key and the
// value or its type. All functions are static because the table stores ordinary function pointers,
// so they keep no state of their own between calls.
struct DescriptorOps : MemHost::Access
{
    static OSErr Make(PIActionDescriptor* d)
    {
        // The callback declares no return type, so all its return statements must have the same
        // type; keep to the OSErr constants when adding one.
        return with(HostCall::DescriptorMake, [&](MemHost& h) {
            // Tested before newDesc runs, so a call with nowhere to put the handle does not create
            // a descriptor that nobody could free.
            if (!d)
                return kHostErrBadParameter;
            *d = newDesc(h, HostDescriptor());
            return noErr;
        });
    }

    static OSErr Free(PIActionDescriptor d)
    {
        return with(HostCall::DescriptorFree, [&](MemHost& h) {
            HostDescriptor* p = desc(h, d);
            // The handle is tested before any output pointer here and in the functions below, so a
            // call with both wrong reports kHostErrBadHandle.
            if (!p)
                return kHostErrBadHandle;
            forget(h, p);
            return noErr;
        });
    }

    static OSErr GetType(PIActionDescriptor d, DescriptorKeyID key, DescriptorTypeID* type)
    {
        return with(HostCall::DescriptorGetType, [&](MemHost& h) {
            HostDescriptor* p = desc(h, d);
            if (!p)
                return kHostErrBadHandle;
            if (!type)
                return kHostErrBadParameter;
            const HostValue* v = p->find(key);
            // A missing key is an error here and *type keeps its old value; HasKey answers the
            // same question without failing.
            if (!v)
                return kHostErrNoSuchKey;
            *type = v->type;
            return noErr;
        });
    }

    static OSErr GetKey(PIActionDescriptor d, std::uint32_t index, DescriptorKeyID* key)
    {
        return with(HostCall::DescriptorGetKey, [&](MemHost& h) {
            HostDescriptor* p = desc(h, d);
            if (!p)
                return kHostErrBadHandle;
            if (!key)
                return kHostErrBadParameter;
            // Valid indexes run from 0 to one less than GetCount's result: with 3 items, 0 to 2
            // pass and 3 is refused. An empty descriptor refuses even 0. The index is unsigned, so
            // a caller's -1 arrives as a huge number and is refused too.
            if (index >= p->items.size())
                return kHostErrIndexRange;
            *key = p->items[index].first;
            return noErr;
        });
    }

    static OSErr HasKey(PIActionDescriptor d, DescriptorKeyID key, bool* has)
    {
        return with(HostCall::DescriptorHasKey, [&](MemHost& h) {
            HostDescriptor* p = desc(h, d);
            if (!p)
                return kHostErrBadHandle;
            // Only a bad handle or a null output pointer fails. An absent key is a normal answer,
            // noErr with *has false, so callers must look at both the result and the flag.
            if (!has)
                return kHostErrBadParameter;
            *has = p->find(key) != nullptr;
            return noErr;
        });
    }

    static OSErr GetCount(PIActionDescriptor d, std::uint32_t* count)
    {
        return with(HostCall::DescriptorGetCount, [&](MemHost& h) {
            HostDescriptor* p = desc(h, d);
            if (!p)
                return kHostErrBadHandle;
            if (!count)
                return kHostErrBadParameter;
            *count = static_cast<std::uint32_t>(p->items.size());
            return noErr;
        });
    }

    static OSErr Erase(PIActionDescriptor d, DescriptorKeyID key)
    {
        return with(HostCall::DescriptorErase, [&](MemHost& h) {
            HostDescriptor* p = desc(h, d);
            if (!p)
                return kHostErrBadHandle;
            // Erasing a key that is not there is reported as kHostErrNoSuchKey, so a caller that
            // does not care whether the key existed has to accept that code as well.
            return p->erase(key) ? noErr : kHostErrNoSuchKey;
        });
    }

    static OSErr Clear(PIActionDescriptor d)
    {
        return with(HostCall::DescriptorClear, [&](MemHost& h) {
            HostDescriptor* p = desc(h, d);
            if (!p)
                return kHostErrBadHandle;
            // Empties the descriptor but does not forget it, unlike Free: the handle stays usable,
            // GetCount then gives 0, and the caller still has to free it.
            p->items.clear();
            return noErr;
        });
    }

    static OSErr Duplicate(PIActionDescriptor d, PIActionDescriptor* copy)
    {
        return with(HostCall::DescriptorDuplicate, [&](MemHost& h) {
            HostDescriptor* p = desc(h, d);
            if (!p)
                return kHostErrBadHandle;
            // As in Make, this comes before newDesc so that a failed call leaves no descriptor
            // behind. The new one starts from the source's content where Make starts from an empty
            // HostDescriptor.
            if (!copy)
                return kHostErrBadParameter;
            *copy = newDesc(h, *p);
            return noErr;
        });
    }

    static OSErr PutUnitFloat(PIActionDescriptor d, DescriptorKeyID k, DescriptorUnitID u, double v)
    {
        return dPut(HostCall::DescriptorPutUnitFloat, d, k, HostValue::unitFloat(u, v));
    }

    static OSErr PutString(PIActionDescriptor d, DescriptorKeyID k, const char* text)
    {
        // Has to happen here and not in dPut, because utf8ToUtf16 runs while dPut's arguments are
        // being evaluated. A null text is therefore reported before the handle is looked at.
        if (!text)
            return kHostErrBadParameter;
        return dPut(HostCall::DescriptorPutString, d, k, HostValue::string(utf8ToUtf16(text)));
    }

    static OSErr PutList(PIActionDescriptor d, DescriptorKeyID k, PIActionList l)
    {
        // The five pointer arguments after the type are, in order, descriptor, list, reference,
        // alias and ZString; a put fills the one that matches its type and leaves the others null.
        // The last argument is the class, which only objects have, so it is 0 here.
        return dPutHandle(HostCall::DescriptorPutList, d, k, kTypeValueList, nullptr, l, nullptr, nullptr,
                          nullptr, 0);
    }

    static OSErr PutObject(PIActionDescriptor d, DescriptorKeyID k, DescriptorClassID c, PIActionDescriptor v)
    {
        return dPutHandle(HostCall::DescriptorPutObject, d, k, kTypeObject, v, nullptr, nullptr, nullptr,
                          nullptr, c);
    }

    static OSErr PutGlobalObject(PIActionDescriptor d, DescriptorKeyID k, DescriptorClassID c,
                                 PIActionDescriptor v)
    {
        // Differs from PutObject in the call tag and in the stored type, which is what the two
        // instances of GetObjectOf ask for separately.
        return dPutHandle(HostCall::DescriptorPutGlobalObject, d, k, kTypeGlobalObject, v, nullptr, nullptr,
                          nullptr, nullptr, c);
    }

    static OSErr PutEnumerated(PIActionDescriptor d, DescriptorKeyID k, DescriptorEnumTypeID t,
                               DescriptorEnumID v)
    {
        return dPut(HostCall::DescriptorPutEnumerated, d, k, HostValue::enumerated(t, v));
    }

    static OSErr PutReference(PIActionDescriptor d, DescriptorKeyID k, PIActionReference r)
    {
        return dPutHandle(HostCall::DescriptorPutReference, d, k, kTypeObjectReference, nullptr, nullptr, r,
                          nullptr, nullptr, 0);
    }

    static OSErr PutClass(PIActionDescriptor d, DescriptorKeyID k, DescriptorClassID c)
    {
        return dPut(HostCall::DescriptorPutClass, d, k, HostValue::classValue(c));
    }

    static OSErr PutGlobalClass(PIActionDescriptor d, DescriptorKeyID k, DescriptorClassID c)
    {
        // The true flag is the sole difference in the value from PutClass; the table reads the two
        // back under separate types, kTypeClass and kTypeGlobalClass.
        return dPut(HostCall::DescriptorPutGlobalClass, d, k, HostValue::classValue(c, true));
    }

    static OSErr PutAlias(PIActionDescriptor d, DescriptorKeyID k, Handle a)
    {
        return dPutHandle(HostCall::DescriptorPutAlias, d, k, kTypeAlias, nullptr, nullptr, nullptr, a,
                          nullptr, 0);
    }

    static OSErr PutZString(PIActionDescriptor d, DescriptorKeyID k, ASZString z)
    {
        // Stored as kTypeText, not as a type of its own. GetString, GetStringLength and GetZString
        // all ask for kTypeText, so the form in which text was put does not decide which getter
        // fits.
        return dPutHandle(HostCall::DescriptorPutZString, d, k, kTypeText, nullptr, nullptr, nullptr, nullptr,
                          z, 0);
    }

    static OSErr GetUnitFloat(PIActionDescriptor d, DescriptorKeyID k, DescriptorUnitID* u, double* v)
    {
        // Out carries the caller's own pointers to dGet, and a getter sets just the slots it
        // needs. GetFloat uses the number slot too; the type passed to dGet tells the two apart.
        Out o;
        o.unit = u;
        o.number = v;
        // Both outputs are required, so a value is not delivered without its unit. This comes
        // before dGet, so here a null pointer is reported even when the handle is bad too, the
        // reverse of GetType and its neighbours.
        if (!u || !v)
            return kHostErrBadParameter;
        return dGet(HostCall::DescriptorGetUnitFloat, d, k, kTypeUnitFloat, o);
    }

    static OSErr GetString(PIActionDescriptor d, DescriptorKeyID k, char* text, std::uint32_t maxLength)
    {
        Out o;
        o.text = text;
        // The buffer's size travels with its pointer, since dGet has no other way to learn it.
        // GetStringLength in the table reads the length for the same key.
        o.maxLength = maxLength;
        return dGet(HostCall::DescriptorGetString, d, k, kTypeText, o);
    }

    // Objects and global objects: the class and a copy of the object.
    template<HostCall C, DescriptorTypeID T>
    static OSErr GetObjectOf(PIActionDescriptor d, DescriptorKeyID k, DescriptorClassID* c,
                             PIActionDescriptor* v)
    {
        Out o;
        o.id = c;
        o.object = v;
        if (!c || !v)
            return kHostErrBadParameter;
        // C and T are fixed when the table is built, so one body serves both kinds of object and
        // each entry still has its own call tag and type.
        return dGet(C, d, k, T, o);
    }

    static OSErr GetEnumerated(PIActionDescriptor d, DescriptorKeyID k, DescriptorEnumTypeID* t,
                               DescriptorEnumID* v)
    {
        Out o;
        // The id slot is shared: it receives the enumeration's type here, the class in
        // GetObjectOf, and the class value in the table's GetClass and GetGlobalClass entries.
        o.id = t;
        o.value = v;
        if (!t || !v)
            return kHostErrBadParameter;
        return dGet(HostCall::DescriptorGetEnumerated, d, k, kTypeEnumerated, o);
    }
};

// Entries are matched to the suite's members by position alone, so their order must follow the
// declaration of ActionDescriptorSuite. The compiler cannot catch a swap between functions of the
// same signature, such as Free and Clear or PutClass and PutGlobalClass. Simple values need no
// written function: dPutOne is given the call tag, the C type and the HostValue factory, and
// dGetOne the call tag, the type to ask for, the C type and the Out slot to fill.
const ActionDescriptorSuite kDescriptorSuite = {
    DescriptorOps::Make,
    DescriptorOps::Free,
    DescriptorOps::GetType,
    DescriptorOps::GetKey,
    DescriptorOps::HasKey,
    DescriptorOps::GetCount,
    DescriptorOps::Erase,
    DescriptorOps::Clear,
    DescriptorOps::Duplicate,
    DescriptorOps::dPutOne<HostCall::DescriptorPutInteger, std::int32_t, HostValue::integer32>,
    DescriptorOps::dPutOne<HostCall::DescriptorPutInteger64, std::int64_t, HostValue::integer64>,
    DescriptorOps::dPutOne<HostCall::DescriptorPutFloat, double, HostValue::floating>,
    DescriptorOps::PutUnitFloat,
    DescriptorOps::PutString,
    DescriptorOps::dPutOne<HostCall::DescriptorPutBoolean, bool, HostValue::boolValue>,
    DescriptorOps::PutList,
    DescriptorOps::PutObject,
    DescriptorOps::PutGlobalObject,
    DescriptorOps::PutEnumerated,
    DescriptorOps::PutReference,
    DescriptorOps::PutClass,
    DescriptorOps::PutGlobalClass,
    DescriptorOps::PutAlias,
    DescriptorOps::PutZString,
    DescriptorOps::dGetOne<HostCall::DescriptorGetInteger, kTypeInteger, std::int32_t,
                           &MemHost::Access::Out::i32>,
    DescriptorOps::dGetOne<HostCall::DescriptorGetInteger64, kTypeInteger64, std::int64_t,
                           &MemHost::Access::Out::i64>,
    DescriptorOps::dGetOne<HostCall::DescriptorGetFloat, kTypeFloat, double, &MemHost::Access::Out::number>,
    DescriptorOps::GetUnitFloat,
    DescriptorOps::dGetOne<HostCall::DescriptorGetStringLength, kTypeText, std::uint32_t,
                           &MemHost::Access::Out::length>,
    DescriptorOps::GetString,
    DescriptorOps::dGetOne<HostCall::DescriptorGetBoolean, kTypeBoolean, bool,
                           &MemHost::Access::Out::boolean>,
    DescriptorOps::dGetOne<HostCall::DescriptorGetList, kTypeValueList, PIActionList,
                           &MemHost::Access::Out::list>,
    DescriptorOps::GetObjectOf<HostCall::DescriptorGetObject, kTypeObject>,
    DescriptorOps::GetObjectOf<HostCall::DescriptorGetGlobalObject, kTypeGlobalObject>,
    DescriptorOps::GetEnumerated,
    DescriptorOps::dGetOne<HostCall::DescriptorGetReference, kTypeObjectReference, PIActionReference,
                           &MemHost::Access::Out::reference>,
    DescriptorOps::dGetOne<HostCall::DescriptorGetClass, kTypeClass, std::uint32_t,
                           &MemHost::Access::Out::id>,
    DescriptorOps::dGetOne<HostCall::DescriptorGetGlobalClass, kTypeGlobalClass, std::uint32_t,
                           &MemHost::Access::Out::id>,
    DescriptorOps::dGetOne<HostCall::DescriptorGetAlias, kTypeAlias, Handle, &MemHost::Access::Out::alias>,
    DescriptorOps::dGetOne<HostCall::DescriptorGetZString, kTypeText, ASZString,
                           &MemHost::Access::Out::zstring>,
};

} // namespace

const ActionDescriptorSuite* memHostDescriptorSuite()
{
    // The table is a constant with static storage, so each call gives the same pointer, it stays
    // valid until the program ends, and the caller must not free it.
    return &kDescriptorSuite;
}
