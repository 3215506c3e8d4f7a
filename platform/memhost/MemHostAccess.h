/*
 * Turns the opaque handles that suite callers pass around into live host objects and back, and
 * gives the suite operations their common shape. A handle is the address of a heap object, and it
 * counts only while that address is in the matching live set of the current MemHost. An operation
 * goes through with, which locks the host and lets it count or refuse the call; the body then
 * resolves its handles, checks its outputs and reads or writes. Puts build a HostValue and store
 * it, while gets find one and let copyOut fill the outputs the caller asked for.
 */
#pragma once
// The in-memory host's side of the suite tables: handle checks, object
// making and freeing, value copies and the call guard that every suite
// operation goes through. Private to platform/memhost.
#include <algorithm>
#include <cstring>

#include "platform/memhost/MemHost.h"
#include "platform/photoshop/TextUnits.h"

// Holds no state of its own: what lasts lives in the MemHost passed in. Being nested, it may use
// MemHost's members whatever their access, which a free function could not.
struct MemHost::Access
{
    using Guard = std::unique_lock<std::recursive_mutex>;

    // The cast proves nothing by itself. The pointer is looked up in the live set before anything
    // reads through it, so a handle the set does not hold comes back as null, and so does a null
    // handle. Call it with the host locked, since the set is shared.
    static HostDescriptor* desc(MemHost& h, PIActionDescriptor d)
    {
        auto* p = reinterpret_cast<HostDescriptor*>(d);
        return h.m_liveDescriptors.count(p) ? p : nullptr;
    }
    static HostReference* ref(MemHost& h, PIActionReference r)
    {
        auto* p = reinterpret_cast<HostReference*>(r);
        return h.m_liveReferences.count(p) ? p : nullptr;
    }
    static HostList* list(MemHost& h, PIActionList l)
    {
        auto* p = reinterpret_cast<HostList*>(l);
        return h.m_liveLists.count(p) ? p : nullptr;
    }
    // A ZString handle is a plain std::u16string on the heap, so callers that get a pointer back
    // may read and convert it directly.
    static std::u16string* zstr(MemHost& h, ASZString z)
    {
        auto* p = reinterpret_cast<std::u16string*>(z);
        return h.m_liveZStrings.count(p) ? p : nullptr;
    }
    static HostAliasHandle* alias(MemHost& h, Handle a)
    {
        auto* p = reinterpret_cast<HostAliasHandle*>(a);
        return h.m_liveHandles.count(p) ? p : nullptr;
    }
    // Takes its value by value, so the new object shares nothing with the caller's own variable.
    // The insert is what makes the handle valid: without it desc would refuse it. The object lives
    // until something erases it from the set and deletes it.
    static PIActionDescriptor newDesc(MemHost& h, HostDescriptor value)
    {
        auto* d = new HostDescriptor(std::move(value));
        h.m_liveDescriptors.insert(d);
        return reinterpret_cast<PIActionDescriptor>(d);
    }
    static PIActionReference newRef(MemHost& h, HostReference value)
    {
        auto* r = new HostReference(std::move(value));
        h.m_liveReferences.insert(r);
        return reinterpret_cast<PIActionReference>(r);
    }
    static PIActionList newList(MemHost& h, HostList value)
    {
        auto* l = new HostList(std::move(value));
        h.m_liveLists.insert(l);
        return reinterpret_cast<PIActionList>(l);
    }
    static ASZString newZString(MemHost& h, std::u16string value)
    {
        auto* z = new std::u16string(std::move(value));
        h.m_liveZStrings.insert(z);
        return reinterpret_cast<ASZString>(z);
    }
    // An alias travels as a Handle but points to a HostAliasHandle, so its address goes into
    // m_liveHandles, where alias looks for it.
    static Handle newAlias(MemHost& h, HostAliasHandle value)
    {
        auto* a = new HostAliasHandle(std::move(value));
        h.m_liveHandles.insert(a);
        return reinterpret_cast<Handle>(a);
    }

    // Runs body with the locked current host after the call was counted and
    // passed the fault rules.
    template<typename Body>
    static OSErr with(HostCall call, Body body, DescriptorEventID event = 0, const std::string& sid = {})
    {
        // With no current host there is nothing to lock or count, so the call fails as a bad
        // handle would.
        MemHost* h = MemHost::current();
        if (!h)
            return kHostErrBadHandle;
        Guard guard = h->lock();
        // This comes before the body, so a call refused here has resolved no handle and written no
        // output. The event and string are passed for this step alone; the body never sees them.
        if (OSErr e = h->enter(call, event, sid))
            return e;
        // The guard is still held here, so pointers the body gets from the live sets cannot be
        // freed by another thread that takes the same lock.
        return body(*h);
    }

    // ---- values shared by descriptors and lists ----

    static OSErr valueFromHandle(MemHost& h, DescriptorTypeID type, PIActionDescriptor d, PIActionList l,
                                 PIActionReference r, Handle a, ASZString z, DescriptorClassID cls,
                                 HostValue& out)
    {
        // The type picks which one of the handles is looked at; the others are ignored and may be
        // null. On an error, out keeps what it had.
        switch (type) {
        case kTypeObject:
        case kTypeGlobalObject: {
            HostDescriptor* v = desc(h, d);
            if (!v)
                return kHostErrBadHandle;
            // Both object types take this path, and the flag is what tells them apart. The class
            // is used in this case alone, as the other kinds carry none.
            out = HostValue::objectValue(cls, *v, type == kTypeGlobalObject);
            return noErr;
        }
        case kTypeValueList: {
            HostList* v = list(h, l);
            if (!v)
                return kHostErrBadHandle;
            out = HostValue::listValue(*v);
            return noErr;
        }
        case kTypeObjectReference: {
            HostReference* v = ref(h, r);
            if (!v)
                return kHostErrBadHandle;
            out = HostValue::referenceValue(*v);
            return noErr;
        }
        case kTypeAlias: {
            HostAliasHandle* v = alias(h, a);
            if (!v)
                return kHostErrBadHandle;
            out = HostValue::alias(v->path, v->cloud);
            return noErr;
        }
        case kTypeText: {
            std::u16string* v = zstr(h, z);
            if (!v)
                return kHostErrBadHandle;
            out = HostValue::string(*v);
            return noErr;
        }
        // Numbers, booleans and other kinds that do not come as a handle end here.
        default:
            return kHostErrBadParameter;
        }
    }

    // The match is one-way: a stored path can be read as an alias, but a stored alias asked for as
    // a path does not match.
    static bool typeMatches(DescriptorTypeID stored, DescriptorTypeID wanted)
    {
        if (wanted == kTypeAlias)
            return stored == kTypeAlias || stored == kTypePath;
        return stored == wanted;
    }

    // Copies one stored value out to the caller by its kind.
    struct Out
    {
        // Each pointer that is set asks for one part of the value, and null parts are skipped, so
        // one struct serves getters with one output as well as those with two, such as number with
        // unit.
        std::int32_t* i32 = nullptr;
        std::int64_t* i64 = nullptr;
        double* number = nullptr;
        DescriptorUnitID* unit = nullptr;
        bool* boolean = nullptr;
        std::uint32_t* id = nullptr;     // class, enum type, class value
        std::uint32_t* value = nullptr;  // enum value
        std::uint32_t* length = nullptr; // string length
        char* text = nullptr;
        // Counts the terminating zero, so a buffer of 4 holds at most 3 bytes of text.
        std::uint32_t maxLength = 0;
        PIActionDescriptor* object = nullptr;
        PIActionList* list = nullptr;
        PIActionReference* reference = nullptr;
        Handle* alias = nullptr;
        ASZString* zstring = nullptr;
    };

    // The type is checked before any output is written, so a mismatch leaves them all untouched.
    // Objects, lists, references, aliases and ZStrings go out as new handles that the caller must
    // free.
    static OSErr copyOut(MemHost& h, const HostValue& v, DescriptorTypeID wanted, const Out& o)
    {
        if (!typeMatches(v.type, wanted))
            return kHostErrWrongType;
        if (o.i32)
            *o.i32 = static_cast<std::int32_t>(v.integer);
        if (o.i64)
            *o.i64 = v.integer;
        if (o.number)
            *o.number = v.number;
        if (o.unit)
            *o.unit = v.id;
        if (o.boolean)
            *o.boolean = v.boolean;
        if (o.id)
            *o.id = v.id;
        if (o.value)
            *o.value = v.enumValue;
        // Counts UTF-8 bytes without the terminating zero. A text of one é is one unit in the host
        // but gives 2 here, and needs a maxLength of 3 to come out whole.
        if (o.length)
            *o.length = static_cast<std::uint32_t>(utf16ToUtf8(v.text).size());
        if (o.text) {
            // maxLength is unsigned, so the subtraction below would wrap round to a huge number at
            // 0.
            if (o.maxLength == 0)
                return kHostErrBufferTooSmall;
            const std::string utf8 = utf16ToUtf8(v.text);
            // A text that is too long is cut, not refused: 10 bytes with a maxLength of 4 give n =
            // 3, the zero goes to text[3] and the call still succeeds.
            const std::size_t n = std::min<std::size_t>(utf8.size(), o.maxLength - 1);
            std::memcpy(o.text, utf8.data(), n);
            o.text[n] = '\0';
        }
        // The caller gets a copy, so changing it does not change the stored value. If the value
        // holds no object, the caller gets an empty descriptor rather than a null handle; lists
        // and references below do the same.
        if (o.object)
            *o.object = newDesc(h, v.object ? *v.object : HostDescriptor());
        if (o.list)
            *o.list = newList(h, v.list ? *v.list : HostList());
        if (o.reference)
            *o.reference = newRef(h, v.reference ? *v.reference : HostReference());
        if (o.alias)
            *o.alias = newAlias(h, HostAliasHandle{v.text, v.cloudAlias});
        if (o.zstring)
            *o.zstring = newZString(h, v.text);
        return noErr;
    }

    // The unit and the enum value are left out on purpose of the test: a caller that sets just
    // those two, without the number or id they go with, counts as having given no output.
    static bool outMissing(const Out& o)
    {
        return !o.i32 && !o.i64 && !o.number && !o.boolean && !o.id && !o.length && !o.text && !o.object &&
               !o.list && !o.reference && !o.alias && !o.zstring;
    }

    // Expects a pointer that desc has just returned under the same lock. The entry leaves the set
    // before the object is deleted, so the set never holds the address of a freed object.
    static void forget(MemHost& h, HostDescriptor* p)
    {
        h.m_liveDescriptors.erase(p);
        delete p;
    }
    static void forget(MemHost& h, HostReference* p)
    {
        h.m_liveReferences.erase(p);
        delete p;
    }
    static void forget(MemHost& h, HostList* p)
    {
        h.m_liveLists.erase(p);
        delete p;
    }

    // ---- descriptor, reference and list helpers ----

    static OSErr dPut(HostCall call, PIActionDescriptor d, DescriptorKeyID key, HostValue value)
    {
        // The value was built before the lock was taken, and it is dropped unused if the call is
        // refused or the handle is unknown.
        return with(call, [&](MemHost& h) {
            HostDescriptor* target = desc(h, d);
            if (!target)
                return kHostErrBadHandle;
            target->put(key, std::move(value));
            return noErr;
        });
    }

    // Unlike dPut, this must build the value inside the guarded body, because the handles can only
    // be resolved against the live sets while the host is locked.
    static OSErr dPutHandle(HostCall call, PIActionDescriptor d, DescriptorKeyID key, DescriptorTypeID type,
                            PIActionDescriptor od, PIActionList l, PIActionReference r, Handle a, ASZString z,
                            DescriptorClassID cls)
    {
        return with(call, [&](MemHost& h) {
            HostDescriptor* target = desc(h, d);
            if (!target)
                return kHostErrBadHandle;
            HostValue value;
            // Comes before the put, so a bad inner handle leaves the target descriptor as it was.
            if (OSErr e = valueFromHandle(h, type, od, l, r, a, z, cls, value))
                return e;
            target->put(key, std::move(value));
            return noErr;
        });
    }

    // The order of the checks decides which error wins: unknown handle, then no output, then
    // missing key, then wrong type. A null output on a missing key is therefore reported as a bad
    // parameter.
    static OSErr dGet(HostCall call, PIActionDescriptor d, DescriptorKeyID key, DescriptorTypeID wanted,
                      const Out& o)
    {
        return with(call, [&](MemHost& h) {
            HostDescriptor* source = desc(h, d);
            if (!source)
                return kHostErrBadHandle;
            if (outMissing(o))
                return kHostErrBadParameter;
            const HostValue* v = source->find(key);
            if (!v)
                return kHostErrNoSuchKey;
            return copyOut(h, *v, wanted, o);
        });
    }

    // Elements are kept in the order they are put, which matters because rGet answers from the
    // first one.
    static OSErr rPut(HostCall call, PIActionReference r, ReferenceElement element)
    {
        return with(call, [&](MemHost& h) {
            HostReference* p = ref(h, r);
            if (!p)
                return kHostErrBadHandle;
            p->elements.push_back(std::move(element));
            return noErr;
        });
    }

    // Sets the two fields shared by the forms; the caller fills in what its own form needs before
    // passing the element to rPut.
    static ReferenceElement element(DescriptorClassID c, DescriptorFormID form)
    {
        ReferenceElement e;
        e.desiredClass = c;
        e.form = form;
        return e;
    }

    // Answers from the front element, however many follow. The empty check must come first, since
    // front on an empty container is undefined. The body also gets the whole reference, for
    // operations that need more than that element.
    template<typename Body> static OSErr rGet(HostCall call, PIActionReference r, Body body)
    {
        return with(call, [&](MemHost& h) {
            HostReference* p = ref(h, r);
            if (!p)
                return kHostErrBadHandle;
            if (p->elements.empty())
                return kHostErrIndexRange;
            return body(h, *p, p->elements.front());
        });
    }
    // Reads one field of the front element through the field callback, but only if the element has
    // the expected form. Otherwise the field would hold nothing meaningful, so the call fails and
    // leaves out untouched.
    template<typename T, typename Field>
    static OSErr rField(HostCall call, PIActionReference r, DescriptorFormID form, T* out, Field field)
    {
        return rGet(call, r, [&](MemHost&, HostReference&, const ReferenceElement& e) {
            if (!out)
                return kHostErrBadParameter;
            if (e.form != form)
                return kHostErrWrongType;
            *out = field(e);
            return noErr;
        });
    }

    // Appends, so the new item's index is the size the list had before the call.
    static OSErr lPut(HostCall call, PIActionList l, HostValue value)
    {
        return with(call, [&](MemHost& h) {
            HostList* p = list(h, l);
            if (!p)
                return kHostErrBadHandle;
            p->items.push_back(std::move(value));
            return noErr;
        });
    }

    // Here l is the list that grows and ll a list to be stored as an item. As in dPutHandle, a
    // failed lookup returns before the target changes.
    static OSErr lPutHandle(HostCall call, PIActionList l, DescriptorTypeID type, PIActionDescriptor d,
                            PIActionList ll, PIActionReference r, Handle a, ASZString z, DescriptorClassID c)
    {
        return with(call, [&](MemHost& h) {
            HostList* p = list(h, l);
            if (!p)
                return kHostErrBadHandle;
            HostValue value;
            if (OSErr e = valueFromHandle(h, type, d, ll, r, a, z, c, value))
                return e;
            p->items.push_back(std::move(value));
            return noErr;
        });
    }

    // The index starts at 0, so in a list of 3 items 2 is the last and 3 gives a range error. It
    // is checked after the outputs.
    static OSErr lGet(HostCall call, PIActionList l, std::uint32_t index, DescriptorTypeID wanted,
                      const Out& o)
    {
        return with(call, [&](MemHost& h) {
            HostList* p = list(h, l);
            if (!p)
                return kHostErrBadHandle;
            if (outMissing(o))
                return kHostErrBadParameter;
            if (index >= p->items.size())
                return kHostErrIndexRange;
            return copyOut(h, p->items[index], wanted, o);
        });
    }

    // Makes a plain getter out of template arguments: F names the member of Out that receives v,
    // so each instance has the simple signature a suite table entry needs. A null v leaves Out
    // empty, which dGet reports as a bad parameter.
    template<HostCall C, DescriptorTypeID T, typename V, V* Out::*F>
    static OSErr dGetOne(PIActionDescriptor d, DescriptorKeyID k, V* v)
    {
        Out o;
        o.*F = v;
        return dGet(C, d, k, T, o);
    }

    template<HostCall C, DescriptorTypeID T, typename V, V* Out::*F>
    static OSErr lGetOne(PIActionList l, std::uint32_t i, V* v)
    {
        Out o;
        o.*F = v;
        return lGet(C, l, i, T, o);
    }

    // Make turns the plain argument into a HostValue before dPut takes the lock, so it must not
    // depend on the host.
    template<HostCall C, typename V, HostValue (*Make)(V)>
    static OSErr dPutOne(PIActionDescriptor d, DescriptorKeyID k, V v)
    {
        return dPut(C, d, k, Make(v));
    }
    template<HostCall C, typename V, HostValue (*Make)(V)> static OSErr lPutOne(PIActionList l, V v)
    {
        return lPut(C, l, Make(v));
    }

    // ---- operations that need the host's own state ----

    static const void* suiteTable(const std::string& name, std::int32_t version);
    // Only declared here, because it derives from Access, and a base class must be complete before
    // another can derive from it.
    struct Control;
};

// The tables of the three object suites, each in its own source.
const ActionDescriptorSuite* memHostDescriptorSuite();
const ActionReferenceSuite* memHostReferenceSuite();
const ActionListSuite* memHostListSuite();
