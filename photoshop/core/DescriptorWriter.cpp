#include "photoshop/core/DescriptorWriter.h"

#include "base/values/Color.h"
#include "photoshop/core/Auto_Handle.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/PathToAlias.h"
#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

bool DescriptorWriter::resolve(const DescriptorKey& key, DescriptorTypeID& id)
{
    if (m_status == noErr)
        m_status = key.resolve(id);
    return m_status == noErr;
}

template<typename Put> DescriptorWriter& DescriptorWriter::put(const DescriptorKey& key, Put put)
{
    DescriptorKeyID id = 0;
    if (resolve(key, id))
        m_status = put(id);
    return *this;
}

DescriptorWriter& DescriptorWriter::putInteger(DescriptorKey key, std::int32_t value)
{
    return put(key, [&](DescriptorKeyID id) { return m_descriptor.putInteger(id, value); });
}

DescriptorWriter& DescriptorWriter::putFloat(DescriptorKey key, double value)
{
    return put(key, [&](DescriptorKeyID id) { return m_descriptor.putFloat(id, value); });
}

DescriptorWriter& DescriptorWriter::putUnitFloat(DescriptorKey key, DescriptorUnitID unit, double value)
{
    return put(key, [&](DescriptorKeyID id) { return m_descriptor.putUnitFloat(id, unit, value); });
}

DescriptorWriter& DescriptorWriter::putBoolean(DescriptorKey key, bool value)
{
    return put(key, [&](DescriptorKeyID id) { return m_descriptor.putBoolean(id, value); });
}

DescriptorWriter& DescriptorWriter::putEnumerated(DescriptorKey key, DescriptorKey type, DescriptorKey value)
{
    DescriptorKeyID keyId = 0;
    DescriptorEnumTypeID typeId = 0;
    DescriptorEnumID valueId = 0;
    if (resolve(key, keyId) && resolve(type, typeId) && resolve(value, valueId))
        m_status = m_descriptor.putEnumerated(keyId, typeId, valueId);
    return *this;
}

DescriptorWriter& DescriptorWriter::putString(DescriptorKey key, const std::string& text)
{
    return put(key, [&](DescriptorKeyID id) { return m_descriptor.putString(id, text); });
}

DescriptorWriter& DescriptorWriter::putObject(DescriptorKey key, DescriptorKey type,
                                              const std::function<void(DescriptorWriter&)>& fill)
{
    DescriptorKeyID keyId = 0;
    DescriptorClassID classId = 0;
    if (!resolve(key, keyId) || !resolve(type, classId))
        return *this;
    Auto_PIActionDescriptor object;
    DescriptorWriter writer(object);
    fill(writer);
    m_status = writer.status();
    if (m_status == noErr)
        m_status = m_descriptor.putObject(keyId, classId, object);
    return *this;
}

DescriptorWriter& DescriptorWriter::putObject(DescriptorKey key, DescriptorKey type,
                                              const Auto_PIActionDescriptor& object)
{
    DescriptorKeyID keyId = 0;
    DescriptorClassID classId = 0;
    if (resolve(key, keyId) && resolve(type, classId))
        m_status = m_descriptor.putObject(keyId, classId, object);
    return *this;
}

DescriptorWriter& DescriptorWriter::putList(DescriptorKey key, const Auto_PIActionList& list)
{
    return put(key, [&](DescriptorKeyID id) { return m_descriptor.putList(id, list); });
}

DescriptorWriter& DescriptorWriter::putClass(DescriptorKey key, DescriptorKey type)
{
    DescriptorKeyID keyId = 0;
    DescriptorClassID classId = 0;
    if (resolve(key, keyId) && resolve(type, classId))
        m_status = GetActionDescriptorSuite()->PutClass(m_descriptor.get(), keyId, classId);
    return *this;
}

DescriptorWriter& DescriptorWriter::putReference(DescriptorKey key,
                                                 const std::function<OSErr(Auto_PIActionReference&)>& fill)
{
    DescriptorKeyID id = 0;
    if (!resolve(key, id))
        return *this;
    // The descriptor keeps its own copy of the reference.
    Auto_PIActionReference reference;
    m_status = fill(reference);
    if (m_status == noErr)
        m_status = m_descriptor.putReference(id, reference.get());
    return *this;
}

DescriptorWriter& DescriptorWriter::putReference(DescriptorKey key, const LayerTarget& target,
                                                 DescriptorClassID type)
{
    return putReference(key, [&](Auto_PIActionReference& r) { return PutLayerTarget(r, target, type); });
}

DescriptorWriter& DescriptorWriter::putAlias(DescriptorKey key, const std::string& path)
{
    return putAliasOf(key, path, false);
}

DescriptorWriter& DescriptorWriter::putCheckedAlias(DescriptorKey key, const std::string& path)
{
    return putAliasOf(key, path, true);
}

DescriptorWriter& DescriptorWriter::putAliasOf(const DescriptorKey& key, const std::string& path, bool checked)
{
    DescriptorKeyID id = 0;
    if (!resolve(key, id))
        return *this;
    if (checked && path.empty()) {
        m_status = RefusedGet(kErrBWer, PathRefusalWords(path));
        return *this;
    }
    Auto_Handle alias;
    // Nothing is played with a null alias: a path that gives none is the
    // writer's error (the checked form's own error for a file input).
    const OSErr made = PathToAlias(path, alias.handle);
    if (made != noErr || !alias.handle) {
        m_status = made != noErr ? made : RefusedGet(checked ? kErrBWer : kErrParm, PathRefusalWords(path));
        return *this;
    }
    m_status = GetActionDescriptorSuite()->PutAlias(m_descriptor.get(), id, alias.handle);
    return *this;
}

DescriptorWriter& DescriptorWriter::putRgbColor(DescriptorKey key, const Color& color)
{
    return putObject(key, kClassRgbColor, [&](DescriptorWriter& rgb) {
        rgb.putFloat(kKeyRed, color.red())
            .putFloat(kKeyGreen, color.green())
            .putFloat(kKeyBlue, color.blue());
    });
}

DescriptorWriter& DescriptorWriter::step(const std::function<OSErr()>& step)
{
    if (m_status == noErr)
        m_status = step();
    return *this;
}

OSErr detail::playWritten(BuilderGuard guard, DescriptorKey event, PIDialogPlayOptions options,
                          NodeInterface* node, const std::function<void(DescriptorWriter&)>& fill)
{
    const auto build = [&] {
        Auto_PIActionDescriptor descriptor;
        DescriptorEventID id = 0;
        // The event is converted after the keys are written.
        if (OSErr e = FillGuarded(node, [&] {
                DescriptorWriter writer(descriptor);
                fill(writer);
                return writer.status() != noErr ? writer.status() : event.resolve(id);
            }))
            return e;
        return PlayDescriptorEvent(id, descriptor, options, node);
    };
    return guard == BuilderGuard::Whole ? RunBuilder(node, build) : build();
}
