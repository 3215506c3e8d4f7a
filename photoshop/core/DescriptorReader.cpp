/*
 * Reads values out of host descriptors and lists as a chain of calls that stops at its first
 * error. The keyed getters go through read, which converts the key and then makes the suite call
 * as a step of m_first; list reads and the get of a reference go through step without a key. All
 * of them share m_first, and the keyed ones also share the current source, which get and in
 * redirect for the calls that follow.
 */
#include "photoshop/core/DescriptorReader.h"

#include "base/values/Color.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/ReferenceWriter.h"
#include "photoshop/core/ScopedZString.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

PIActionDescriptor DescriptorReader::descriptor() const
{
    // An owner wins over the raw handle, so after get or in a reader built on a handle no longer
    // uses that handle.
    return m_owner ? m_owner->get() : m_handle;
}

template<typename Read> DescriptorReader& DescriptorReader::read(const DescriptorKey& key, Read read)
{
    DescriptorKeyID id = 0;
    // id is captured by reference, so the step sees the value resolve has just written.
    m_first.resolve(key, id).step([&] {
        // The key's presence is looked up only after a failure, so a good read costs no extra host
        // call. The error returned is the read's own either way.
        const OSErr e = read(id);
        // A key the answer lacks is said in words, for the query that reads it.
        if (e != noErr && descriptor() && !descriptorHasKey(descriptor(), id))
            KeepMissingKeyReason(id);
        return e;
    });
    return *this;
}

DescriptorReader& DescriptorReader::get(const Auto_PIActionReference& reference,
                                        Auto_PIActionDescriptor& answer)
{
    // This happens outside the step, so the source moves to answer even after an earlier error;
    // the later gets then do nothing anyway. The pointer is kept, so answer must outlive the reads
    // that follow.
    m_owner = &answer;
    return step([&] { return GetActionControlSuite()->Get(&answer.handle, reference.get()); });
}

DescriptorReader& DescriptorReader::get(Auto_PIActionReference& reference, Auto_PIActionDescriptor& answer,
                                        const std::function<void(ReferenceWriter&)>& fill)
{
    // The writer's error becomes this step's result, which keeps a partly written reference from
    // being sent to the host.
    step([&] {
        ReferenceWriter writer(reference);
        fill(writer);
        return writer.status();
    });
    return get(reference, answer);
}

DescriptorReader& DescriptorReader::resolve(DescriptorKey key, DescriptorTypeID& id)
{
    m_first.resolve(key, id);
    return *this;
}

DescriptorReader& DescriptorReader::getInteger(DescriptorKey key, std::int32_t& out)
{
    return read(key, [&](DescriptorKeyID id) {
        return GetActionDescriptorSuite()->GetInteger(descriptor(), id, &out);
    });
}

DescriptorReader& DescriptorReader::getFloat(DescriptorKey key, double& out)
{
    return read(key, [&](DescriptorKeyID id) {
        return GetActionDescriptorSuite()->GetFloat(descriptor(), id, &out);
    });
}

DescriptorReader& DescriptorReader::getUnitFloat(DescriptorKey key, double& out, DescriptorUnitID wanted)
{
    return read(key, [&](DescriptorKeyID id) {
        DescriptorUnitID unit = 0;
        if (OSErr e = GetActionDescriptorSuite()->GetUnitFloat(descriptor(), id, &unit, &out))
            return e;
        return wanted && unit != wanted ? kErrBWer : noErr;
    });
}

DescriptorReader& DescriptorReader::getBoolean(DescriptorKey key, bool& out)
{
    return read(key, [&](DescriptorKeyID id) {
        return GetActionDescriptorSuite()->GetBoolean(descriptor(), id, &out);
    });
}

DescriptorReader& DescriptorReader::getEnumerated(DescriptorKey key, DescriptorEnumID& out)
{
    // The enumeration's type is read and dropped; a caller that must tell equal values of
    // different types apart needs the other overload.
    DescriptorEnumTypeID type = 0;
    return getEnumerated(key, type, out);
}

DescriptorReader& DescriptorReader::getEnumerated(DescriptorKey key, DescriptorEnumTypeID& type,
                                                  DescriptorEnumID& out)
{
    return read(key, [&](DescriptorKeyID id) {
        return GetActionDescriptorSuite()->GetEnumerated(descriptor(), id, &type, &out);
    });
}

DescriptorReader& DescriptorReader::getString(DescriptorKey key, std::string& out)
{
    return read(key, [&](DescriptorKeyID id) {
        // The owner holds the ZString during the conversion, so neither return has to release it.
        ScopedZString owner;
        if (OSErr e = GetActionDescriptorSuite()->GetZString(descriptor(), id, &owner.handle))
            return e;
        return ZStringToText(owner.handle, out);
    });
}

DescriptorReader& DescriptorReader::getObject(DescriptorKey key, Auto_PIActionDescriptor& out,
                                              DescriptorClassID& objectClass)
{
    return read(key, [&](DescriptorKeyID id) {
        return GetActionDescriptorSuite()->GetObject(descriptor(), id, &objectClass, &out.handle);
    });
}

DescriptorReader& DescriptorReader::getObjectOf(DescriptorKey key, DescriptorKey wanted,
                                                Auto_PIActionDescriptor& out)
{
    DescriptorClassID objectClass = 0;
    DescriptorClassID wantedClass = 0;
    // The handle is tested because a successful get may still bring no object. An object of the
    // wrong class stays in out although the status is kErrBWer.
    return getObject(key, out, objectClass)
        .step([&] { return out.handle ? noErr : kErrBWer; })
        .resolve(wanted, wantedClass)
        .step([&] { return objectClass == wantedClass ? noErr : kErrBWer; });
}

DescriptorReader& DescriptorReader::getList(DescriptorKey key, Auto_PIActionList& out)
{
    return read(key, [&](DescriptorKeyID id) {
        return GetActionDescriptorSuite()->GetList(descriptor(), id, &out.handle);
    });
}

DescriptorReader& DescriptorReader::getCount(const Auto_PIActionList& list, std::uint32_t& count)
{
    return step([&] { return GetActionListSuite()->GetCount(list.get(), &count); });
}

DescriptorReader& DescriptorReader::getListObject(const Auto_PIActionList& list, std::uint32_t index,
                                                  Auto_PIActionDescriptor& out,
                                                  DescriptorClassID& objectClass)
{
    return step(
        [&] { return GetActionListSuite()->GetObject(list.get(), index, &objectClass, &out.handle); });
}

DescriptorReader& DescriptorReader::getRgbComponents(Color& out)
{
    double red = 0, green = 0, blue = 0;
    // All three keys are checked before the first read, so a missing component gives kErrBWer and
    // not the suite's own error.
    require(kKeyRed).require(kKeyGreen).require(kKeyBlue);
    getFloat(kKeyRed, red).getFloat(kKeyGreen, green).getFloat(kKeyBlue, blue);
    // ok() covers the whole chain, so an error from before this call also leaves out unchanged.
    // The casts drop the fraction: 127.9 becomes 127.
    if (ok())
        out = Color(static_cast<std::int32_t>(red), static_cast<std::int32_t>(green),
                    static_cast<std::int32_t>(blue));
    return *this;
}

DescriptorReader& DescriptorReader::in(const Auto_PIActionDescriptor& descriptor)
{
    // Only the address is kept: descriptor must stay alive for as long as this reader reads from
    // it.
    m_owner = &descriptor;
    return *this;
}

DescriptorReader& DescriptorReader::require(DescriptorKey key, OSErr missing)
{
    // Going through read means that a missing key also keeps its words, provided that missing is
    // not noErr.
    return read(key,
                [&](DescriptorKeyID id) { return descriptorHasKey(descriptor(), id) ? noErr : missing; });
}

DescriptorReader& DescriptorReader::step(const std::function<OSErr()>& step)
{
    m_first.step(step);
    return *this;
}
