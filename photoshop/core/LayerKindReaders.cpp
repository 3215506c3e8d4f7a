#include "photoshop/core/LayerKindReaders.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/SuiteAccess.h"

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

MissingKey lenientUnlessNamed(const LayerTarget& target)
{
    return target.kind == 2 ? MissingKey::Fails : MissingKey::LeavesAnswer;
}

OSErr readLayerBoolean(const LayerTarget& target, DescriptorKey keyName, MissingKey missing, bool& out)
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
        return readLayerBoolean(target, kKeyBackground, lenientUnlessNamed(target), out);
    case LayerFlag::Artboard:
        return readLayerBoolean(target, kIdArtboardEnabled, lenientUnlessNamed(target), out);
    case LayerFlag::ClippingMask:
        break;
    }
    return readLayerBoolean(target, kKeyGroup, MissingKey::Fails, out);
}

OSErr readLayerObject(const LayerTarget& target, DescriptorKey keyName, Auto_PIActionDescriptor& object,
                      DescriptorClassID& objectClass, DescriptorKeyID& key, bool& found)
{
    Auto_PIActionDescriptor answer(false);
    found = false;
    if (OSErr e = getLayerProperty(target, keyName, kTypeObject, MissingKey::LeavesAnswer, answer, key, found))
        return e;
    if (!found)
        return noErr;
    return GetActionDescriptorSuite()->GetObject(answer.get(), key, &objectClass, &object.handle);
}

OSErr readLayerObject(const LayerTarget& target, DescriptorKey keyName, Auto_PIActionDescriptor& object,
                      bool& found)
{
    DescriptorClassID objectClass = 0;
    DescriptorKeyID key = 0;
    return readLayerObject(target, keyName, object, objectClass, key, found);
}

OSErr PsIsLayerLinkedSmartObject(const LayerTarget& target, bool& out)
{
    Auto_PIActionDescriptor object(false);
    DescriptorClassID objectClass = 0;
    DescriptorKeyID key = 0;
    bool found = false;
    if (OSErr e = readLayerObject(target, kIdSmartObject, object, objectClass, key, found))
        return e;
    // A layer that answers without a smart object is none: a "no".
    if (!found) {
        out = false;
        return noErr;
    }
    // The class must be the key's own id; an object of another class is no
    // smart object.
    if (objectClass != key) {
        out = false;
        return noErr;
    }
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
    if (OSErr e =
            getLayerProperty(target, kKeyAdjustments, kTypeValueList, MissingKey::LeavesAnswer, result, key, found))
        return e;
    // A layer that answers without adjustments, or with an empty list or a
    // first element that is no adjustment object, is no adjustment layer of
    // any class: a "no".
    out = false;
    if (!found)
        return noErr;
    Auto_PIActionList adjustments(false);
    if (OSErr e = GetActionDescriptorSuite()->GetList(result.get(), key, &adjustments.handle))
        return e;
    const ActionListSuite* lists = GetActionListSuite();
    std::uint32_t count = 0;
    if (OSErr e = lists->GetCount(adjustments.get(), &count))
        return e;
    if (count == 0)
        return noErr;
    DescriptorTypeID type = 0;
    if (OSErr e = lists->GetType(adjustments.get(), 0, &type))
        return e;
    if (type != kTypeObject)
        return noErr;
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
