// The suite tables of the in-memory host. Every operation finds the current
// host, locks it, counts the call and applies injected faults before it
// touches anything, and checks every handle it is given against the handles
// the host gave out.
#include <cstring>

#include "platform/memhost/MemHost.h"
#include "platform/photoshop/TextUnits.h"

struct MemHost::Access
{
    using Guard = std::unique_lock<std::recursive_mutex>;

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
        MemHost* h = MemHost::current();
        if (!h)
            return kHostErrBadHandle;
        Guard guard = h->lock();
        if (OSErr e = h->enter(call, event, sid))
            return e;
        return body(*h);
    }

    // ---- values shared by descriptors and lists ----

    static OSErr valueFromHandle(MemHost& h, DescriptorTypeID type, PIActionDescriptor d, PIActionList l,
                                 PIActionReference r, Handle a, ASZString z, DescriptorClassID cls,
                                 HostValue& out)
    {
        switch (type) {
        case kTypeObject:
        case kTypeGlobalObject: {
            HostDescriptor* v = desc(h, d);
            if (!v)
                return kHostErrBadHandle;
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
        default:
            return kHostErrBadParameter;
        }
    }

    static bool typeMatches(DescriptorTypeID stored, DescriptorTypeID wanted)
    {
        if (wanted == kTypeAlias)
            return stored == kTypeAlias || stored == kTypePath;
        return stored == wanted;
    }

    // Copies one stored value out to the caller by its kind.
    struct Out
    {
        std::int32_t* i32 = nullptr;
        std::int64_t* i64 = nullptr;
        double* number = nullptr;
        DescriptorUnitID* unit = nullptr;
        bool* boolean = nullptr;
        std::uint32_t* id = nullptr;     // class, enum type, class value
        std::uint32_t* value = nullptr;  // enum value
        std::uint32_t* length = nullptr; // string length
        char* text = nullptr;
        std::uint32_t maxLength = 0;
        PIActionDescriptor* object = nullptr;
        PIActionList* list = nullptr;
        PIActionReference* reference = nullptr;
        Handle* alias = nullptr;
        ASZString* zstring = nullptr;
    };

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
        if (o.length)
            *o.length = static_cast<std::uint32_t>(utf16ToUtf8(v.text).size());
        if (o.text) {
            if (o.maxLength == 0)
                return kHostErrBufferTooSmall;
            const std::string utf8 = utf16ToUtf8(v.text);
            const std::size_t n = std::min<std::size_t>(utf8.size(), o.maxLength - 1);
            std::memcpy(o.text, utf8.data(), n);
            o.text[n] = '\0';
        }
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

    static bool outMissing(const Out& o)
    {
        return !o.i32 && !o.i64 && !o.number && !o.boolean && !o.id && !o.length && !o.text && !o.object &&
               !o.list && !o.reference && !o.alias && !o.zstring;
    }

    // ---- descriptor suite ----

    static OSErr dPut(HostCall call, PIActionDescriptor d, DescriptorKeyID key, HostValue value)
    {
        return with(call, [&](MemHost& h) {
            HostDescriptor* target = desc(h, d);
            if (!target)
                return kHostErrBadHandle;
            target->put(key, std::move(value));
            return noErr;
        });
    }
    static OSErr dPutHandle(HostCall call, PIActionDescriptor d, DescriptorKeyID key, DescriptorTypeID type,
                            PIActionDescriptor od, PIActionList l, PIActionReference r, Handle a, ASZString z,
                            DescriptorClassID cls)
    {
        return with(call, [&](MemHost& h) {
            HostDescriptor* target = desc(h, d);
            if (!target)
                return kHostErrBadHandle;
            HostValue value;
            if (OSErr e = valueFromHandle(h, type, od, l, r, a, z, cls, value))
                return e;
            target->put(key, std::move(value));
            return noErr;
        });
    }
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

    static OSErr Make(PIActionDescriptor* d)
    {
        return with(HostCall::DescriptorMake, [&](MemHost& h) {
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
            if (!p)
                return kHostErrBadHandle;
            h.m_liveDescriptors.erase(p);
            delete p;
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
            return p->erase(key) ? noErr : kHostErrNoSuchKey;
        });
    }
    static OSErr Clear(PIActionDescriptor d)
    {
        return with(HostCall::DescriptorClear, [&](MemHost& h) {
            HostDescriptor* p = desc(h, d);
            if (!p)
                return kHostErrBadHandle;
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
            if (!copy)
                return kHostErrBadParameter;
            *copy = newDesc(h, *p);
            return noErr;
        });
    }
    static OSErr PutInteger(PIActionDescriptor d, DescriptorKeyID k, std::int32_t v)
    {
        return dPut(HostCall::DescriptorPutInteger, d, k, HostValue::integer32(v));
    }
    static OSErr PutInteger64(PIActionDescriptor d, DescriptorKeyID k, std::int64_t v)
    {
        return dPut(HostCall::DescriptorPutInteger64, d, k, HostValue::integer64(v));
    }
    static OSErr PutFloat(PIActionDescriptor d, DescriptorKeyID k, double v)
    {
        return dPut(HostCall::DescriptorPutFloat, d, k, HostValue::floating(v));
    }
    static OSErr PutUnitFloat(PIActionDescriptor d, DescriptorKeyID k, DescriptorUnitID u, double v)
    {
        return dPut(HostCall::DescriptorPutUnitFloat, d, k, HostValue::unitFloat(u, v));
    }
    static OSErr PutString(PIActionDescriptor d, DescriptorKeyID k, const char* text)
    {
        if (!text)
            return kHostErrBadParameter;
        return dPut(HostCall::DescriptorPutString, d, k, HostValue::string(utf8ToUtf16(text)));
    }
    static OSErr PutBoolean(PIActionDescriptor d, DescriptorKeyID k, bool v)
    {
        return dPut(HostCall::DescriptorPutBoolean, d, k, HostValue::boolValue(v));
    }
    static OSErr PutList(PIActionDescriptor d, DescriptorKeyID k, PIActionList l)
    {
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
        return dPut(HostCall::DescriptorPutGlobalClass, d, k, HostValue::classValue(c, true));
    }
    static OSErr PutAlias(PIActionDescriptor d, DescriptorKeyID k, Handle a)
    {
        return dPutHandle(HostCall::DescriptorPutAlias, d, k, kTypeAlias, nullptr, nullptr, nullptr, a,
                          nullptr, 0);
    }
    static OSErr PutZString(PIActionDescriptor d, DescriptorKeyID k, ASZString z)
    {
        return dPutHandle(HostCall::DescriptorPutZString, d, k, kTypeText, nullptr, nullptr, nullptr, nullptr,
                          z, 0);
    }
    static OSErr GetInteger(PIActionDescriptor d, DescriptorKeyID k, std::int32_t* v)
    {
        Out o;
        o.i32 = v;
        return dGet(HostCall::DescriptorGetInteger, d, k, kTypeInteger, o);
    }
    static OSErr GetInteger64(PIActionDescriptor d, DescriptorKeyID k, std::int64_t* v)
    {
        Out o;
        o.i64 = v;
        return dGet(HostCall::DescriptorGetInteger64, d, k, kTypeInteger64, o);
    }
    static OSErr GetFloat(PIActionDescriptor d, DescriptorKeyID k, double* v)
    {
        Out o;
        o.number = v;
        return dGet(HostCall::DescriptorGetFloat, d, k, kTypeFloat, o);
    }
    static OSErr GetUnitFloat(PIActionDescriptor d, DescriptorKeyID k, DescriptorUnitID* u, double* v)
    {
        Out o;
        o.unit = u;
        o.number = v;
        if (!u || !v)
            return kHostErrBadParameter;
        return dGet(HostCall::DescriptorGetUnitFloat, d, k, kTypeUnitFloat, o);
    }
    static OSErr GetStringLength(PIActionDescriptor d, DescriptorKeyID k, std::uint32_t* length)
    {
        Out o;
        o.length = length;
        return dGet(HostCall::DescriptorGetStringLength, d, k, kTypeText, o);
    }
    static OSErr GetString(PIActionDescriptor d, DescriptorKeyID k, char* text, std::uint32_t maxLength)
    {
        Out o;
        o.text = text;
        o.maxLength = maxLength;
        return dGet(HostCall::DescriptorGetString, d, k, kTypeText, o);
    }
    static OSErr GetBoolean(PIActionDescriptor d, DescriptorKeyID k, bool* v)
    {
        Out o;
        o.boolean = v;
        return dGet(HostCall::DescriptorGetBoolean, d, k, kTypeBoolean, o);
    }
    static OSErr GetList(PIActionDescriptor d, DescriptorKeyID k, PIActionList* v)
    {
        Out o;
        o.list = v;
        return dGet(HostCall::DescriptorGetList, d, k, kTypeValueList, o);
    }
    static OSErr GetObject(PIActionDescriptor d, DescriptorKeyID k, DescriptorClassID* c,
                           PIActionDescriptor* v)
    {
        Out o;
        o.id = c;
        o.object = v;
        if (!c || !v)
            return kHostErrBadParameter;
        return dGet(HostCall::DescriptorGetObject, d, k, kTypeObject, o);
    }
    static OSErr GetGlobalObject(PIActionDescriptor d, DescriptorKeyID k, DescriptorClassID* c,
                                 PIActionDescriptor* v)
    {
        Out o;
        o.id = c;
        o.object = v;
        if (!c || !v)
            return kHostErrBadParameter;
        return dGet(HostCall::DescriptorGetGlobalObject, d, k, kTypeGlobalObject, o);
    }
    static OSErr GetEnumerated(PIActionDescriptor d, DescriptorKeyID k, DescriptorEnumTypeID* t,
                               DescriptorEnumID* v)
    {
        Out o;
        o.id = t;
        o.value = v;
        if (!t || !v)
            return kHostErrBadParameter;
        return dGet(HostCall::DescriptorGetEnumerated, d, k, kTypeEnumerated, o);
    }
    static OSErr GetReference(PIActionDescriptor d, DescriptorKeyID k, PIActionReference* v)
    {
        Out o;
        o.reference = v;
        return dGet(HostCall::DescriptorGetReference, d, k, kTypeObjectReference, o);
    }
    static OSErr GetClass(PIActionDescriptor d, DescriptorKeyID k, DescriptorClassID* v)
    {
        Out o;
        o.id = v;
        return dGet(HostCall::DescriptorGetClass, d, k, kTypeClass, o);
    }
    static OSErr GetGlobalClass(PIActionDescriptor d, DescriptorKeyID k, DescriptorClassID* v)
    {
        Out o;
        o.id = v;
        return dGet(HostCall::DescriptorGetGlobalClass, d, k, kTypeGlobalClass, o);
    }
    static OSErr GetAlias(PIActionDescriptor d, DescriptorKeyID k, Handle* v)
    {
        Out o;
        o.alias = v;
        return dGet(HostCall::DescriptorGetAlias, d, k, kTypeAlias, o);
    }
    static OSErr GetZString(PIActionDescriptor d, DescriptorKeyID k, ASZString* v)
    {
        Out o;
        o.zstring = v;
        return dGet(HostCall::DescriptorGetZString, d, k, kTypeText, o);
    }

    // ---- reference suite ----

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
    static ReferenceElement element(DescriptorClassID c, DescriptorFormID form)
    {
        ReferenceElement e;
        e.desiredClass = c;
        e.form = form;
        return e;
    }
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

    static OSErr RMake(PIActionReference* r)
    {
        return with(HostCall::ReferenceMake, [&](MemHost& h) {
            if (!r)
                return kHostErrBadParameter;
            *r = newRef(h, HostReference());
            return noErr;
        });
    }
    static OSErr RFree(PIActionReference r)
    {
        return with(HostCall::ReferenceFree, [&](MemHost& h) {
            HostReference* p = ref(h, r);
            if (!p)
                return kHostErrBadHandle;
            h.m_liveReferences.erase(p);
            delete p;
            return noErr;
        });
    }
    static OSErr RPutClass(PIActionReference r, DescriptorClassID c)
    {
        return rPut(HostCall::ReferencePutClass, r, element(c, kFormClass));
    }
    static OSErr RPutIndex(PIActionReference r, DescriptorClassID c, std::uint32_t index)
    {
        ReferenceElement e = element(c, kFormIndex);
        e.index = index;
        return rPut(HostCall::ReferencePutIndex, r, e);
    }
    static OSErr RPutIdentifier(PIActionReference r, DescriptorClassID c, std::uint32_t id)
    {
        ReferenceElement e = element(c, kFormIdentifier);
        e.identifier = id;
        return rPut(HostCall::ReferencePutIdentifier, r, e);
    }
    static OSErr RPutOffset(PIActionReference r, DescriptorClassID c, std::int32_t offset)
    {
        ReferenceElement e = element(c, kFormOffset);
        e.offset = offset;
        return rPut(HostCall::ReferencePutOffset, r, e);
    }
    static OSErr RPutName(PIActionReference r, DescriptorClassID c, ASZString name)
    {
        return with(HostCall::ReferencePutName, [&](MemHost& h) {
            HostReference* p = ref(h, r);
            std::u16string* z = zstr(h, name);
            if (!p || !z)
                return kHostErrBadHandle;
            ReferenceElement e = element(c, kFormName);
            e.name = *z;
            p->elements.push_back(e);
            return noErr;
        });
    }
    static OSErr RPutEnumerated(PIActionReference r, DescriptorClassID c, DescriptorEnumTypeID t,
                                DescriptorEnumID v)
    {
        ReferenceElement e = element(c, kFormEnumerated);
        e.enumType = t;
        e.enumValue = v;
        return rPut(HostCall::ReferencePutEnumerated, r, e);
    }
    static OSErr RPutProperty(PIActionReference r, DescriptorClassID c, DescriptorKeyID key)
    {
        ReferenceElement e = element(c, kFormProperty);
        e.property = key;
        return rPut(HostCall::ReferencePutProperty, r, e);
    }
    static OSErr RGetForm(PIActionReference r, DescriptorFormID* form)
    {
        return rGet(HostCall::ReferenceGetForm, r, [&](MemHost&, HostReference&, const ReferenceElement& e) {
            if (!form)
                return kHostErrBadParameter;
            *form = e.form;
            return noErr;
        });
    }
    static OSErr RGetDesiredClass(PIActionReference r, DescriptorClassID* c)
    {
        return rGet(HostCall::ReferenceGetDesiredClass, r,
                    [&](MemHost&, HostReference&, const ReferenceElement& e) {
                        if (!c)
                            return kHostErrBadParameter;
                        *c = e.desiredClass;
                        return noErr;
                    });
    }
    static OSErr RGetContainer(PIActionReference r, PIActionReference* container)
    {
        return rGet(HostCall::ReferenceGetContainer, r,
                    [&](MemHost& h, HostReference& p, const ReferenceElement&) {
                        if (!container)
                            return kHostErrBadParameter;
                        if (p.elements.size() < 2)
                            return kHostErrNoSuchElement;
                        HostReference rest;
                        rest.elements.assign(p.elements.begin() + 1, p.elements.end());
                        *container = newRef(h, rest);
                        return noErr;
                    });
    }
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
    static OSErr RGetIndex(PIActionReference r, std::uint32_t* v)
    {
        return rField(HostCall::ReferenceGetIndex, r, kFormIndex, v,
                      [](const ReferenceElement& e) { return e.index; });
    }
    static OSErr RGetIdentifier(PIActionReference r, std::uint32_t* v)
    {
        return rField(HostCall::ReferenceGetIdentifier, r, kFormIdentifier, v,
                      [](const ReferenceElement& e) { return e.identifier; });
    }
    static OSErr RGetOffset(PIActionReference r, std::int32_t* v)
    {
        return rField(HostCall::ReferenceGetOffset, r, kFormOffset, v,
                      [](const ReferenceElement& e) { return e.offset; });
    }
    static OSErr RGetName(PIActionReference r, ASZString* v)
    {
        return rGet(HostCall::ReferenceGetName, r,
                    [&](MemHost& h, HostReference&, const ReferenceElement& e) {
                        if (!v)
                            return kHostErrBadParameter;
                        if (e.form != kFormName)
                            return kHostErrWrongType;
                        *v = newZString(h, e.name);
                        return noErr;
                    });
    }
    static OSErr RGetEnumerated(PIActionReference r, DescriptorEnumTypeID* t, DescriptorEnumID* v)
    {
        return rGet(HostCall::ReferenceGetEnumerated, r,
                    [&](MemHost&, HostReference&, const ReferenceElement& e) {
                        if (!t || !v)
                            return kHostErrBadParameter;
                        if (e.form != kFormEnumerated)
                            return kHostErrWrongType;
                        *t = e.enumType;
                        *v = e.enumValue;
                        return noErr;
                    });
    }
    static OSErr RGetProperty(PIActionReference r, DescriptorKeyID* v)
    {
        return rField(HostCall::ReferenceGetProperty, r, kFormProperty, v,
                      [](const ReferenceElement& e) { return e.property; });
    }

    // ---- list suite ----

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

    static OSErr LMake(PIActionList* l)
    {
        return with(HostCall::ListMake, [&](MemHost& h) {
            if (!l)
                return kHostErrBadParameter;
            *l = newList(h, HostList());
            return noErr;
        });
    }
    static OSErr LFree(PIActionList l)
    {
        return with(HostCall::ListFree, [&](MemHost& h) {
            HostList* p = list(h, l);
            if (!p)
                return kHostErrBadHandle;
            h.m_liveLists.erase(p);
            delete p;
            return noErr;
        });
    }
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
    static OSErr LPutInteger(PIActionList l, std::int32_t v)
    {
        return lPut(HostCall::ListPutInteger, l, HostValue::integer32(v));
    }
    static OSErr LPutFloat(PIActionList l, double v)
    {
        return lPut(HostCall::ListPutFloat, l, HostValue::floating(v));
    }
    static OSErr LPutUnitFloat(PIActionList l, DescriptorUnitID u, double v)
    {
        return lPut(HostCall::ListPutUnitFloat, l, HostValue::unitFloat(u, v));
    }
    static OSErr LPutString(PIActionList l, const char* text)
    {
        if (!text)
            return kHostErrBadParameter;
        return lPut(HostCall::ListPutString, l, HostValue::string(utf8ToUtf16(text)));
    }
    static OSErr LPutBoolean(PIActionList l, bool v)
    {
        return lPut(HostCall::ListPutBoolean, l, HostValue::boolValue(v));
    }
    static OSErr LPutList(PIActionList l, PIActionList v)
    {
        return lPutHandle(HostCall::ListPutList, l, kTypeValueList, nullptr, v, nullptr, nullptr, nullptr, 0);
    }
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
    static OSErr LPutZString(PIActionList l, ASZString z)
    {
        return lPutHandle(HostCall::ListPutZString, l, kTypeText, nullptr, nullptr, nullptr, nullptr, z, 0);
    }
    static OSErr LGetInteger(PIActionList l, std::uint32_t i, std::int32_t* v)
    {
        Out o;
        o.i32 = v;
        return lGet(HostCall::ListGetInteger, l, i, kTypeInteger, o);
    }
    static OSErr LGetFloat(PIActionList l, std::uint32_t i, double* v)
    {
        Out o;
        o.number = v;
        return lGet(HostCall::ListGetFloat, l, i, kTypeFloat, o);
    }
    static OSErr LGetUnitFloat(PIActionList l, std::uint32_t i, DescriptorUnitID* u, double* v)
    {
        Out o;
        o.unit = u;
        o.number = v;
        if (!u || !v)
            return kHostErrBadParameter;
        return lGet(HostCall::ListGetUnitFloat, l, i, kTypeUnitFloat, o);
    }
    static OSErr LGetStringLength(PIActionList l, std::uint32_t i, std::uint32_t* v)
    {
        Out o;
        o.length = v;
        return lGet(HostCall::ListGetStringLength, l, i, kTypeText, o);
    }
    static OSErr LGetString(PIActionList l, std::uint32_t i, char* text, std::uint32_t maxLength)
    {
        Out o;
        o.text = text;
        o.maxLength = maxLength;
        return lGet(HostCall::ListGetString, l, i, kTypeText, o);
    }
    static OSErr LGetBoolean(PIActionList l, std::uint32_t i, bool* v)
    {
        Out o;
        o.boolean = v;
        return lGet(HostCall::ListGetBoolean, l, i, kTypeBoolean, o);
    }
    static OSErr LGetList(PIActionList l, std::uint32_t i, PIActionList* v)
    {
        Out o;
        o.list = v;
        return lGet(HostCall::ListGetList, l, i, kTypeValueList, o);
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
    static OSErr LGetEnumerated(PIActionList l, std::uint32_t i, DescriptorEnumTypeID* t, DescriptorEnumID* v)
    {
        Out o;
        o.id = t;
        o.value = v;
        if (!t || !v)
            return kHostErrBadParameter;
        return lGet(HostCall::ListGetEnumerated, l, i, kTypeEnumerated, o);
    }
    static OSErr LGetReference(PIActionList l, std::uint32_t i, PIActionReference* v)
    {
        Out o;
        o.reference = v;
        return lGet(HostCall::ListGetReference, l, i, kTypeObjectReference, o);
    }
    static OSErr LGetClass(PIActionList l, std::uint32_t i, DescriptorClassID* v)
    {
        Out o;
        o.id = v;
        return lGet(HostCall::ListGetClass, l, i, kTypeClass, o);
    }
    static OSErr LGetAlias(PIActionList l, std::uint32_t i, Handle* v)
    {
        Out o;
        o.alias = v;
        return lGet(HostCall::ListGetAlias, l, i, kTypeAlias, o);
    }
    static OSErr LGetZString(PIActionList l, std::uint32_t i, ASZString* v)
    {
        Out o;
        o.zstring = v;
        return lGet(HostCall::ListGetZString, l, i, kTypeText, o);
    }

    // ---- action control suite ----

    static OSErr Play(PIActionDescriptor* result, DescriptorEventID event, PIActionDescriptor d,
                      PIDialogPlayOptions options)
    {
        return with(
            HostCall::ControlPlay,
            [&](MemHost& h) {
                if (result)
                    *result = nullptr;
                HostDescriptor* source = nullptr;
                if (d && !(source = desc(h, d)))
                    return kHostErrBadHandle;
                PlayRecord record;
                record.event = event;
                record.hasDescriptor = source != nullptr;
                if (source)
                    record.descriptor = *source;
                record.options = options;
                h.m_plays.push_back(record);
                const std::size_t index = h.m_plays.size() - 1;
                HostDescriptor answer;
                const OSErr e = h.execute(event, source, answer);
                h.m_plays[index].result = e;
                h.m_plays[index].executed = true;
                if (e)
                    return e;
                if (result)
                    *result = newDesc(h, std::move(answer));
                return noErr;
            },
            event);
    }
    static OSErr Get(PIActionDescriptor* result, PIActionReference r)
    {
        MemHost* h = MemHost::current();
        if (!h)
            return kHostErrBadHandle;
        Guard guard = h->lock();
        if (result)
            *result = nullptr;
        bool withoutResult = false;
        if (OSErr e = h->enter(HostCall::ControlGet, 0, {}, &withoutResult))
            return e;
        if (withoutResult)
            return noErr;
        HostReference* p = ref(*h, r);
        if (!p)
            return kHostErrBadHandle;
        if (!result)
            return kHostErrBadParameter;
        HostDescriptor answer;
        if (OSErr e = h->get(*p, answer))
            return e;
        *result = newDesc(*h, std::move(answer));
        return noErr;
    }
    static OSErr StringIDToTypeID(const char* text, DescriptorTypeID* id)
    {
        const std::string s = text ? text : "";
        return with(
            HostCall::ControlStringIDToTypeID,
            [&](MemHost& h) {
                if (s.empty() || !id)
                    return kHostErrBadParameter;
                *id = h.m_stringIds.idFor(s);
                return noErr;
            },
            0, s);
    }
    static OSErr TypeIDToStringID(DescriptorTypeID id, char* text, std::uint32_t maxLength)
    {
        return with(HostCall::ControlTypeIDToStringID, [&](MemHost& h) {
            std::string s;
            if (!h.m_stringIds.textOf(id, s))
                return kHostErrUnknownId;
            if (!text || maxLength <= s.size())
                return kHostErrBufferTooSmall;
            std::memcpy(text, s.c_str(), s.size() + 1);
            return noErr;
        });
    }
    static OSErr AsyncPlay(SPPluginRef plugin, DescriptorEventID event, PIActionDescriptor d,
                           PIDialogPlayOptions options, AsyncPlayCompletion completion, void* callerData,
                           std::int32_t* requestId)
    {
        MemHost* h = MemHost::current();
        if (!h)
            return kHostErrBadHandle;
        Guard guard = h->lock();
        if (OSErr e = h->enter(HostCall::ControlAsyncPlay, event))
            return e;
        if (plugin != h->pluginRef() || !requestId)
            return kHostErrBadParameter;
        HostDescriptor* source = nullptr;
        if (d && !(source = desc(*h, d)))
            return kHostErrBadHandle;
        PlayRecord record;
        record.event = event;
        record.hasDescriptor = source != nullptr;
        if (source)
            record.descriptor = *source;
        record.options = options;
        record.asynchronous = true;
        record.requestId = h->m_nextRequestId++;
        h->m_plays.push_back(record);
        // The copy the host keeps: the caller may free its descriptor at once.
        Pending pending{record.requestId, event,      record.hasDescriptor, record.descriptor,
                        completion,       callerData, h->m_plays.size() - 1};
        *requestId = record.requestId;
        switch (h->m_mode) {
        case AsyncMode::Immediate:
            guard.unlock();
            h->complete(std::move(pending));
            break;
        case AsyncMode::Never:
            h->m_never.push_back(std::move(pending));
            break;
        case AsyncMode::HostThread:
        case AsyncMode::Queued:
            h->m_queue.push_back(std::move(pending));
            h->m_wake.notify_all();
            break;
        }
        return noErr;
    }
    static OSErr Cancel(SPPluginRef plugin, std::int32_t requestId)
    {
        return with(HostCall::ControlCancel, [&](MemHost& h) {
            if (plugin != h.pluginRef())
                return kHostErrBadParameter;
            for (auto* pending : {&h.m_queue, &h.m_never}) {
                for (auto it = pending->begin(); it != pending->end(); ++it) {
                    if (it->requestId == requestId) {
                        pending->erase(it);
                        ++h.m_cancelled;
                        h.m_idle.notify_all();
                        return noErr;
                    }
                }
            }
            return kHostErrNoSuchRequest;
        });
    }

    // ---- ZString suites ----

    static OSErr ZMakeFromUnicode(const UTF16Unit* units, std::size_t count, ASZString* z)
    {
        return with(HostCall::ZStringMakeFromUnicode, [&](MemHost& h) {
            if (!z || (!units && count))
                return kHostErrBadParameter;
            std::u16string text(reinterpret_cast<const char16_t*>(units), count);
            // A count that takes in the terminating zero does not make it text.
            while (!text.empty() && text.back() == u'\0')
                text.pop_back();
            *z = newZString(h, text);
            return noErr;
        });
    }
    static OSErr ZLengthAsUnicode(ASZString z, std::size_t* units)
    {
        return with(HostCall::ZStringLengthAsUnicode, [&](MemHost& h) {
            std::u16string* p = zstr(h, z);
            if (!p)
                return kHostErrBadHandle;
            if (!units)
                return kHostErrBadParameter;
            *units = p->size() + 1;
            return noErr;
        });
    }
    static OSErr ZAsUnicode(ASZString z, UTF16Unit* buffer, std::size_t bufferUnits)
    {
        return with(HostCall::ZStringAsUnicode, [&](MemHost& h) {
            std::u16string* p = zstr(h, z);
            if (!p)
                return kHostErrBadHandle;
            if (!buffer || bufferUnits < p->size() + 1)
                return kHostErrBufferTooSmall;
            std::memcpy(buffer, p->data(), p->size() * sizeof(UTF16Unit));
            buffer[p->size()] = 0;
            return noErr;
        });
    }
    static OSErr ZRelease(ASZString z)
    {
        return with(HostCall::ZStringRelease, [&](MemHost& h) {
            std::u16string* p = zstr(h, z);
            if (!p)
                return kHostErrBadHandle;
            h.m_liveZStrings.erase(p);
            delete p;
            return noErr;
        });
    }
    static OSErr ZMakeFromCString(const char* text, std::size_t byteCount, ASZString* z)
    {
        return with(HostCall::ZStringMakeFromCString, [&](MemHost& h) {
            if (!z || (!text && byteCount))
                return kHostErrBadParameter;
            std::string utf8(text ? text : "", byteCount);
            while (!utf8.empty() && utf8.back() == '\0')
                utf8.pop_back();
            *z = newZString(h, utf8ToUtf16(utf8));
            return noErr;
        });
    }
    static OSErr ZLengthAsCString(ASZString z, std::size_t* bytes)
    {
        return with(HostCall::ZStringLengthAsCString, [&](MemHost& h) {
            std::u16string* p = zstr(h, z);
            if (!p)
                return kHostErrBadHandle;
            if (!bytes)
                return kHostErrBadParameter;
            *bytes = utf16ToUtf8(*p).size() + 1;
            return noErr;
        });
    }
    static OSErr ZAsCString(ASZString z, char* buffer, std::size_t bufferBytes)
    {
        return with(HostCall::ZStringAsCString, [&](MemHost& h) {
            std::u16string* p = zstr(h, z);
            if (!p)
                return kHostErrBadHandle;
            const std::string utf8 = utf16ToUtf8(*p);
            if (!buffer || bufferBytes < utf8.size() + 1)
                return kHostErrBufferTooSmall;
            std::memcpy(buffer, utf8.c_str(), utf8.size() + 1);
            return noErr;
        });
    }

    // ---- handle and alias suites ----

    static std::int32_t HGetSize(Handle a)
    {
        std::int32_t size = 0;
        with(HostCall::HandleGetSize, [&](MemHost& h) {
            if (HostAliasHandle* p = alias(h, a))
                size = static_cast<std::int32_t>((p->path.size() + 1) * sizeof(UTF16Unit));
            return noErr;
        });
        return size;
    }
    static void HDispose(Handle a)
    {
        with(HostCall::HandleDispose, [&](MemHost& h) {
            if (HostAliasHandle* p = alias(h, a)) {
                h.m_liveHandles.erase(p);
                delete p;
            }
            return noErr;
        });
    }
    static OSErr AFromWidePath(const UTF16Unit* path, Handle* a)
    {
        return with(HostCall::AliasFromWidePath, [&](MemHost& h) {
            if (!path || !a || !*path)
                return kHostErrBadParameter;
            std::u16string text(reinterpret_cast<const char16_t*>(path));
            *a = newAlias(h, HostAliasHandle{text, false});
            return noErr;
        });
    }
    static OSErr AFromCloudPath(const char* path, Handle* a)
    {
        return with(HostCall::AliasFromCloudPath, [&](MemHost& h) {
            if (!path || !a || !*path)
                return kHostErrBadParameter;
            *a = newAlias(h, HostAliasHandle{utf8ToUtf16(path), true});
            return noErr;
        });
    }
    static OSErr AIsCloud(Handle a, bool* cloud)
    {
        return with(HostCall::AliasIsCloud, [&](MemHost& h) {
            HostAliasHandle* p = alias(h, a);
            if (!p)
                return kHostErrBadHandle;
            if (!cloud)
                return kHostErrBadParameter;
            *cloud = p->cloud;
            return noErr;
        });
    }
    static OSErr AGetWidePath(Handle a, UTF16Unit* buffer, std::size_t bufferUnits)
    {
        return with(HostCall::AliasGetWidePath, [&](MemHost& h) {
            HostAliasHandle* p = alias(h, a);
            if (!p)
                return kHostErrBadHandle;
            if (!buffer || bufferUnits < p->path.size() + 1)
                return kHostErrBufferTooSmall;
            std::memcpy(buffer, p->path.data(), p->path.size() * sizeof(UTF16Unit));
            buffer[p->path.size()] = 0;
            return noErr;
        });
    }
    static OSErr AGetCloudPath(Handle a, ASZString* z)
    {
        return with(HostCall::AliasGetCloudPath, [&](MemHost& h) {
            HostAliasHandle* p = alias(h, a);
            if (!p)
                return kHostErrBadHandle;
            if (!z)
                return kHostErrBadParameter;
            *z = newZString(h, p->path);
            return noErr;
        });
    }

    // ---- basic suite ----

    static const void* suiteTable(const std::string& name, std::int32_t version);

    static OSErr Acquire(const char* name, std::int32_t version, const void** suite)
    {
        const std::string n = name ? name : "";
        return with(HostCall::AcquireSuite, [&](MemHost& h) {
            if (!suite)
                return kHostErrBadParameter;
            for (const auto& f : h.m_acquireFaults)
                if (f.name == n && f.version == version)
                    return f.error;
            const void* table = suiteTable(n, version);
            if (!table)
                return kHostErrNoSuchSuite;
            h.m_acquired.insert({n, version});
            *suite = table;
            return noErr;
        });
    }
    static OSErr Release(const char* name, std::int32_t version)
    {
        const std::string n = name ? name : "";
        return with(HostCall::ReleaseSuite, [&](MemHost& h) {
            const auto it = h.m_acquired.find({n, version});
            if (it == h.m_acquired.end())
                return kHostErrNoSuchSuite;
            h.m_acquired.erase(it);
            return noErr;
        });
    }
    static bool IsEqual(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
};

namespace {

using A = MemHost::Access;

const ActionDescriptorSuite kDescriptorSuite = {
    A::Make,         A::Free,           A::GetType,         A::GetKey,          A::HasKey,
    A::GetCount,     A::Erase,          A::Clear,           A::Duplicate,       A::PutInteger,
    A::PutInteger64, A::PutFloat,       A::PutUnitFloat,    A::PutString,       A::PutBoolean,
    A::PutList,      A::PutObject,      A::PutGlobalObject, A::PutEnumerated,   A::PutReference,
    A::PutClass,     A::PutGlobalClass, A::PutAlias,        A::PutZString,      A::GetInteger,
    A::GetInteger64, A::GetFloat,       A::GetUnitFloat,    A::GetStringLength, A::GetString,
    A::GetBoolean,   A::GetList,        A::GetObject,       A::GetGlobalObject, A::GetEnumerated,
    A::GetReference, A::GetClass,       A::GetGlobalClass,  A::GetAlias,        A::GetZString,
};

const ActionReferenceSuite kReferenceSuite = {
    A::RMake,     A::RFree,          A::RPutClass,    A::RPutIndex, A::RPutIdentifier,   A::RPutOffset,
    A::RPutName,  A::RPutEnumerated, A::RPutProperty, A::RGetForm,  A::RGetDesiredClass, A::RGetContainer,
    A::RGetIndex, A::RGetIdentifier, A::RGetOffset,   A::RGetName,  A::RGetEnumerated,   A::RGetProperty,
};

const ActionListSuite kListSuite = {
    A::LMake,         A::LFree,          A::LGetType,      A::LGetCount,     A::LPutInteger,
    A::LPutFloat,     A::LPutUnitFloat,  A::LPutString,    A::LPutBoolean,   A::LPutList,
    A::LPutObject,    A::LPutEnumerated, A::LPutReference, A::LPutClass,     A::LPutAlias,
    A::LPutZString,   A::LGetInteger,    A::LGetFloat,     A::LGetUnitFloat, A::LGetStringLength,
    A::LGetString,    A::LGetBoolean,    A::LGetList,      A::LGetObject,    A::LGetEnumerated,
    A::LGetReference, A::LGetClass,      A::LGetAlias,     A::LGetZString,
};

const ActionControlSuite kControlSuite = {
    A::Play, A::Get, A::StringIDToTypeID, A::TypeIDToStringID, A::AsyncPlay, A::Cancel,
};

const ZStringSuite kZStringSuite = {A::ZMakeFromUnicode, A::ZLengthAsUnicode, A::ZAsUnicode, A::ZRelease};

const ZStringSuite2 kZStringSuite2 = {A::ZMakeFromUnicode, A::ZLengthAsUnicode, A::ZAsUnicode, A::ZRelease,
                                      A::ZMakeFromCString, A::ZLengthAsCString, A::ZAsCString};

const HandleSuite kHandleSuite = {A::HGetSize, A::HDispose};

const AliasUtilitySuite kAliasSuite = {A::AFromWidePath, A::AFromCloudPath, A::AIsCloud, A::AGetWidePath,
                                       A::AGetCloudPath};

SPBasicSuite kBasicSuite = {A::Acquire, A::Release, A::IsEqual};

} // namespace

const void* MemHost::Access::suiteTable(const std::string& name, std::int32_t version)
{
    struct Entry
    {
        const char* name;
        std::int32_t version;
        const void* table;
    };
    static const Entry entries[] = {
        {kActionDescriptorSuiteName, kActionDescriptorSuiteVersion, &kDescriptorSuite},
        {kActionReferenceSuiteName, kActionReferenceSuiteVersion, &kReferenceSuite},
        {kActionListSuiteName, kActionListSuiteVersion, &kListSuite},
        {kActionControlSuiteName, kActionControlSuiteVersion, &kControlSuite},
        {kZStringSuiteName, kZStringSuiteVersion, &kZStringSuite},
        {kZStringSuiteName, kZStringSuite2Version, &kZStringSuite2},
        {kHandleSuiteName, kHandleSuiteVersion, &kHandleSuite},
        {kAliasUtilitySuiteName, kAliasUtilitySuiteVersion, &kAliasSuite},
    };
    for (const auto& e : entries)
        if (name == e.name && version == e.version)
            return e.table;
    return nullptr;
}

SPBasicSuite* MemHost::basicSuite()
{
    return &kBasicSuite;
}
