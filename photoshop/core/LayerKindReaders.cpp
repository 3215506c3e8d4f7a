#include "photoshop/core/LayerKindReaders.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/SuiteAccess.h"

namespace {

enum class MissingKey
{
    LeavesAnswer, // 0, the answer untouched
    Fails,        // kErrParm
};

// The layer's answer to a get of ('Prpr', key) then the layer part of the
// target. found tells whether the key is there with the type asked for.
OSErr getLayerProperty(const LayerTarget& target, DescriptorKey keyName, DescriptorTypeID type,
                       MissingKey missing, Auto_PIActionDescriptor& result, DescriptorKeyID& key, bool& found)
{
    found = false;
    if (OSErr e = keyName.resolve(key))
        return e;
    Auto_PIActionReference reference;
    if (OSErr e = reference.putProperty(kClassProperty, key))
        return e;
    if (OSErr e = PutLayerTarget(reference, target, kClassLayer))
        return e;
    if (OSErr e = GetActionControlSuite()->Get(&result.handle, reference.get()))
        return e;
    if (!result.handle)
        return kErrParm;
    const ActionDescriptorSuite* descriptors = GetActionDescriptorSuite();
    bool has = false;
    if (OSErr e = descriptors->HasKey(result.get(), key, &has))
        return e;
    if (!has)
        return missing == MissingKey::LeavesAnswer ? noErr : kErrParm;
    DescriptorTypeID held = 0;
    if (OSErr e = descriptors->GetType(result.get(), key, &held))
        return e;
    if (held != type)
        return kErrParm;
    found = true;
    return noErr;
}

// The lenient reads are those of a layer named by number or as the current
// layer; a name always needs the key.
MissingKey lenientUnlessNamed(const LayerTarget& target)
{
    return target.kind == 2 ? MissingKey::Fails : MissingKey::LeavesAnswer;
}

OSErr readBoolean(const LayerTarget& target, DescriptorKey keyName, MissingKey missing, bool& out)
{
    Auto_PIActionDescriptor result(false);
    DescriptorKeyID key = 0;
    bool found = false;
    if (OSErr e = getLayerProperty(target, keyName, kTypeBoolean, missing, result, key, found))
        return e;
    if (!found)
        return noErr;
    bool value = false;
    if (OSErr e = GetActionDescriptorSuite()->GetBoolean(result.get(), key, &value))
        return e;
    out = value;
    return noErr;
}

} // namespace

OSErr PsGetLayerKind(const LayerTarget& target, std::int32_t& kind)
{
    Auto_PIActionDescriptor result(false);
    DescriptorKeyID key = 0;
    bool found = false;
    if (OSErr e = getLayerProperty(target, kIdLayerKind, kTypeInteger, lenientUnlessNamed(target), result, key,
                                   found))
        return e;
    if (!found)
        return noErr;
    std::int32_t value = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetInteger(result.get(), key, &value))
        return e;
    kind = value;
    return noErr;
}

OSErr PsGetLayerFlag(const LayerTarget& target, LayerFlag flag, bool& out)
{
    switch (flag) {
    case LayerFlag::Background:
        return readBoolean(target, kKeyBackground, lenientUnlessNamed(target), out);
    case LayerFlag::Artboard:
        return readBoolean(target, kIdArtboardEnabled, lenientUnlessNamed(target), out);
    case LayerFlag::ClippingMask:
        break;
    }
    return readBoolean(target, kKeyGroup, MissingKey::Fails, out);
}

OSErr PsIsLayerLinkedSmartObject(const LayerTarget& target, bool& out)
{
    Auto_PIActionDescriptor result(false);
    DescriptorKeyID key = 0;
    bool found = false;
    if (OSErr e = getLayerProperty(target, kIdSmartObject, kTypeObject, MissingKey::Fails, result, key, found))
        return e;
    DescriptorClassID objectClass = 0;
    Auto_PIActionDescriptor object(false);
    if (OSErr e = GetActionDescriptorSuite()->GetObject(result.get(), key, &objectClass, &object.handle))
        return e;
    // The class must be the key's own id.
    if (objectClass != key)
        return kErrParm;
    bool linked = false;
    if (OSErr e = GetActionDescriptorSuite()->GetBoolean(object.get(), kKeyLinked, &linked))
        return e;
    out = linked;
    return noErr;
}

OSErr PsIsLayerAdjustmentOfClass(const LayerTarget& target, DescriptorKey adjustmentClass, bool& out)
{
    Auto_PIActionDescriptor result(false);
    DescriptorKeyID key = 0;
    bool found = false;
    if (OSErr e = getLayerProperty(target, kKeyAdjustments, kTypeValueList, MissingKey::Fails, result, key, found))
        return e;
    Auto_PIActionList adjustments(false);
    if (OSErr e = GetActionDescriptorSuite()->GetList(result.get(), key, &adjustments.handle))
        return e;
    const ActionListSuite* lists = GetActionListSuite();
    DescriptorTypeID type = 0;
    if (OSErr e = lists->GetType(adjustments.get(), 0, &type))
        return e;
    if (type != kTypeObject)
        return kErrParm;
    DescriptorClassID firstClass = 0;
    Auto_PIActionDescriptor first(false);
    if (OSErr e = lists->GetObject(adjustments.get(), 0, &firstClass, &first.handle))
        return e;
    DescriptorClassID wanted = 0;
    if (OSErr e = adjustmentClass.resolve(wanted))
        return e;
    out = firstClass == wanted;
    return noErr;
}
