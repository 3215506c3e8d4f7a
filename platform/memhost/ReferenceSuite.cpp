// The in-memory host's action reference suite.
#include "platform/memhost/MemHostAccess.h"

namespace {

// The functions are static so that their addresses fit the plain function pointers of
// kReferenceSuite. A put function fills one ReferenceElement, whose form says which value field
// counts; the value getters name or test that form before such a field is handed out.
struct ReferenceOps : MemHost::Access
{
    static OSErr RMake(PIActionReference* r)
    {
        return with(HostCall::ReferenceMake, [&](MemHost& h) {
            // Tested before newRef, so that a refused call leaves no new reference behind without
            // an owner.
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
            // A handle that ref() cannot resolve ends here, before forget() is given a null
            // pointer.
            if (!p)
                return kHostErrBadHandle;
            forget(h, p);
            return noErr;
        });
    }

    static OSErr RPutClass(PIActionReference r, DescriptorClassID c)
    {
        // The class is all that this form carries, so the element goes on just as element() built
        // it.
        return rPut(HostCall::ReferencePutClass, r, element(c, kFormClass));
    }

    static OSErr RPutIndex(PIActionReference r, DescriptorClassID c, std::uint32_t index)
    {
        ReferenceElement e = element(c, kFormIndex);
        // The index is stored as given, 0 included; this function checks no range.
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
        // Offsets are signed, unlike indexes and identifiers, so -1 is kept as -1 and RGetOffset
        // reads it back through the same signed type.
        e.offset = offset;
        return rPut(HostCall::ReferencePutOffset, r, e);
    }

    static OSErr RPutName(PIActionReference r, DescriptorClassID c, ASZString name)
    {
        // This does not go through rPut like the other puts, because the name is itself a handle
        // and zstr() needs the host, which is at hand only inside the call.
        return with(HostCall::ReferencePutName, [&](MemHost& h) {
            HostReference* p = ref(h, r);
            std::u16string* z = zstr(h, name);
            // Both handles are resolved before anything is appended, so a bad name leaves the
            // reference as it was.
            if (!p || !z)
                return kHostErrBadHandle;
            ReferenceElement e = element(c, kFormName);
            e.name = *z;
            // Elements keep the order of the put calls, and RGetContainer drops them from the
            // front. A caller therefore puts the innermost target first, for example a layer and
            // then its document.
            p->elements.push_back(e);
            return noErr;
        });
    }

    static OSErr RPutEnumerated(PIActionReference r, DescriptorClassID c, DescriptorEnumTypeID t,
                                DescriptorEnumID v)
    {
        // Type and value are stored together, since RGetEnumerated gives back both or neither.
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
        // The form tells a caller which value getter suits the element; RGetName, for one, answers
        // kHostErrWrongType for another form.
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
                        // No form is tested here, because element() receives a class whatever the
                        // form is.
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
                        // With a single element nothing would remain after the first is dropped,
                        // so the call reports an error instead of returning an empty reference.
                        // This is also how a caller walking outwards finds the end.
                        if (p.elements.size() < 2)
                            return kHostErrNoSuchElement;
                        // The container is a separate reference holding the elements from the
                        // second on, and r itself is not changed. From elements A, B, C the first
                        // call gives B, C; a call on that result gives C; a third fails with
                        // kHostErrNoSuchElement. Each result has its own handle, to be released
                        // through RFree.
                        HostReference rest;
                        rest.elements.assign(p.elements.begin() + 1, p.elements.end());
                        *container = newRef(h, rest);
                        return noErr;
                    });
    }

    static OSErr RGetIndex(PIActionReference r, std::uint32_t* v)
    {
        // The form is passed along with the reader so that rField knows which kind of element the
        // field belongs to.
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
                        // The null test comes before the form test, so a null pointer on an
                        // element of the wrong form gives kHostErrBadParameter.
                        if (!v)
                            return kHostErrBadParameter;
                        // A mismatch returns before newZString, so no string is made for a call
                        // that fails.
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
                        // Both pointers are required, and neither is written until every test has
                        // passed, so a caller never sees a type without its value.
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
};

// The entries are matched to the suite's members by position alone. RPutIndex and RPutIdentifier
// have the same signature, so swapping them would still compile and would quietly store the wrong
// form; keep the order of the ActionReferenceSuite declaration.
const ActionReferenceSuite kReferenceSuite = {
    ReferenceOps::RMake,
    ReferenceOps::RFree,
    ReferenceOps::RPutClass,
    ReferenceOps::RPutIndex,
    ReferenceOps::RPutIdentifier,
    ReferenceOps::RPutOffset,
    ReferenceOps::RPutName,
    ReferenceOps::RPutEnumerated,
    ReferenceOps::RPutProperty,
    ReferenceOps::RGetForm,
    ReferenceOps::RGetDesiredClass,
    ReferenceOps::RGetContainer,
    ReferenceOps::RGetIndex,
    ReferenceOps::RGetIdentifier,
    ReferenceOps::RGetOffset,
    ReferenceOps::RGetName,
    ReferenceOps::RGetEnumerated,
    ReferenceOps::RGetProperty,
};

} // namespace

const ActionReferenceSuite* memHostReferenceSuite()
{
    // The table has static storage, so the pointer stays valid while the program runs and is the
    // same on every call.
    return &kReferenceSuite;
}
