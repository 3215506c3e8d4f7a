/*
 * Looks up, counts and switches the effects of one layer, each effect named by its position in a
 * fixed table. The readers fetch the layer's effects object, let placeOf decide whether the effect
 * stands in a list or under its single key, and then count the copies or hand one out. Switching
 * an effect reads nothing first: it plays a show or hide event on a reference to the effect within
 * its layer. Copies are counted from 1 when one is looked up, while the list itself is read from
 * 0.
 */
#include "photoshop/layerstyle/LayerEffects.h"

#include <iterator>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/FirstError.h"
#include "photoshop/core/LayerKindReaders.h"
#include "photoshop/core/ReferenceWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

struct EffectKeys
{
    DescriptorKey key;
    const char* listKey; // null for an effect held once
};

// The position in this table is the effect number that callers pass, so inserting or reordering
// rows changes what existing numbers mean. For example, 1 is the stroke with its list key, and 4
// is satin, which has none.
const EffectKeys kEffects[] = {
    {kEffectBevelEmboss, nullptr},
    {kEffectStroke, kIdFrameFXMulti},
    {kEffectInnerShadow, kIdInnerShadowMulti},
    {kEffectInnerGlow, nullptr},
    {kEffectSatin, nullptr},
    {kEffectColorOverlay, kIdSolidFillMulti},
    {kEffectGradientOverlay, kIdGradientFillMulti},
    {kIdPatternFill, nullptr},
    {kEffectOuterGlow, nullptr},
    {kEffectDropShadow, kIdDropShadowMulti},
};

// The copy of the effect the state and count look at: the list (when the
// effect has one and the style holds it) or the single key.
struct EffectPlace
{
    DescriptorTypeID key = 0;
    DescriptorTypeID effectClass = 0;
    bool inList = false;
    DescriptorTypeID listKey = 0;
};

// A list key in the table is not enough: the style may hold the effect under its single key only.
// inList is therefore set only when the list is really there, and otherwise callers fall back to
// place.key.
OSErr placeOf(const Auto_PIActionDescriptor& effects, std::int32_t effect, EffectPlace& place)
{
    bool isList = false;
    const OSErr converted =
        LayerEffectIndexToKeys(effect, place.key, place.effectClass, isList, place.listKey);
    if (converted == noErr)
        place.inList = isList && descriptorHasKey(effects.get(), place.listKey);
    return converted;
}

} // namespace

OSErr LayerEffectIndexToKeys(std::int32_t effect, DescriptorTypeID& key, DescriptorTypeID& effectClass,
                             bool& isList, DescriptorTypeID& listKey)
{
    // With ten rows, 0 to 9 pass; -1 and 10 give kErrBWer with every output left as it was.
    if (effect < 0 || effect >= static_cast<std::int32_t>(std::size(kEffects)))
        return kErrBWer;
    const EffectKeys& keys = kEffects[effect];
    DescriptorTypeID id = 0;
    const OSErr result = keys.key.resolve(id);
    key = id;
    effectClass = id;
    isList = keys.listKey != nullptr;
    // listKey is not written for an effect held once, so test isList before using it.
    if (!isList)
        return result;
    return StringIDToTypeID(keys.listKey, listKey);
}

// found needs both a successful read and a non-null handle. An unknown target kind gives kErrParm
// and a null handle.
OSErr GetLayerEffects(const LayerTarget& target, Auto_PIActionDescriptor& effects, bool& found)
{
    PIActionDescriptor handle = nullptr;
    std::uint32_t type = 0;
    OSErr result = kErrParm;
    switch (target.kind) {
    case 0:
        // A negative index or identifier means the current target layer rather than a numbered
        // one.
        result = target.index < 0
                     ? GetOptionalPropertyOfTarget(kClassLayer, kKeyLayerEffects, &handle, &type)
                     : GetOptionalPropertyByIndex(target.index, kClassLayer, kKeyLayerEffects, &handle, &type);
        break;
    case 1:
        result = target.identifier < 0
                     ? GetOptionalPropertyOfTarget(kClassLayer, kKeyLayerEffects, &handle, &type)
                     : GetOptionalPropertyByID(target.identifier, kClassLayer, kKeyLayerEffects, &handle, &type);
        break;
    case 2:
        result = GetPropertyByName(target.name, kClassLayer, kKeyLayerEffects, &handle, &type);
        break;
    default:
        break;
    }
    // The old handle is overwritten, not freed, so pass in an object that holds nothing. From here
    // on effects owns the result.
    effects.handle = handle;
    effects.owns = true;
    found = result == noErr && handle != nullptr;
    return result;
}

OSErr PsSetLayerEffectEnabled(const LayerTarget& target, std::int32_t effect, std::int32_t instance, bool enable,
                              NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(enable ? kEventShow : kEventHide, kDialogSilent, node,
                                            [&](DescriptorWriter& w) {
        // Declared outside the step because putList needs it after the step has filled it.
        Auto_PIActionList list;
        w.step([&] {
            DescriptorTypeID key = 0, effectClass = 0, listKey = 0;
            bool isList = false;
            if (OSErr e = LayerEffectIndexToKeys(effect, key, effectClass, isList, listKey))
                return e;
            Auto_PIActionReference reference;
            return FirstError()
                .step([&] {
                    // The reference runs from the inside out: first the effect's class and index,
                    // then the layer that contains it.
                    return ReferenceWriter(reference)
                        .putIndex(effectClass, static_cast<std::uint32_t>(instance))
                        .putElement(target, kClassLayer)
                        .status();
                })
                .step([&] { return GetActionListSuite()->PutReference(list.get(), reference.get()); })
                .status();
        });
        w.putList(kKeyNull, list);
    });
}

// A missing effect or copy is not an error: the result is noErr with found false, and copy keeps
// what it held. copy is replaced only once the object has been read and its class matches.
OSErr PsFindLayerEffectCopy(const LayerTarget& target, std::int32_t effect, std::int32_t instance,
                            Auto_PIActionDescriptor& copy, bool& found)
{
    found = false;
    // A layer without effects has no copy of any.
    Auto_PIActionDescriptor effects(false);
    bool hasEffects = false;
    const OSErr read = readLayerObject(target, kKeyLayerEffects, effects, hasEffects);
    if (read != noErr || !hasEffects)
        return read;
    EffectPlace place;
    Auto_PIActionDescriptor object(false);
    DescriptorClassID type = 0;
    DescriptorReader reader(effects);
    if (!reader.step([&] { return placeOf(effects, effect, place); }).ok())
        return reader.status();
    if (place.inList) {
        Auto_PIActionList list(false);
        std::uint32_t count = 0;
        // With a count of 3, instances 1 to 3 go on to be read as list items 0 to 2; 0 and 4 end
        // here with found false.
        if (!reader.step([&] { return effects.getList(place.listKey, list.handle); })
                 .getCount(list, count)
                 .ok() ||
            instance < 1 || static_cast<std::uint32_t>(instance) > count)
            return reader.status();
        reader.getListObject(list, static_cast<std::uint32_t>(instance - 1), object, type);
    } else {
        // A single effect counts as copy 1, so any other instance finds nothing.
        if (!descriptorHasKey(effects.get(), place.key) || instance != 1)
            return noErr;
        reader.getObject(place.key, object, type);
    }
    // An object of another class than the effect's is no copy of it.
    if (!reader.ok() || type != place.effectClass)
        return reader.status();
    // The owner lets go of what it held and takes the copy.
    if (copy.handle && copy.owns)
        GetActionDescriptorSuite()->Free(copy.handle);
    copy.handle = object.handle;
    copy.owns = true;
    // Ownership has moved to copy; leaving it set here would give one handle two owners.
    object.owns = false;
    found = true;
    return noErr;
}

// A failed read and an absent copy both come back as false; call PsFindLayerEffectCopy to tell
// them apart.
bool PsGetLayerEffectState(const LayerTarget& target, std::int32_t effect, std::int32_t instance,
                           Auto_PIActionDescriptor& copy)
{
    bool found = false;
    return PsFindLayerEffectCopy(target, effect, instance, copy, found) == noErr && found;
}

// count is not written when the layer has no effects or a step before the counting fails, so set
// it before the call.
OSErr PsGetLayerEffectCount(const LayerTarget& target, std::int32_t effect, std::uint32_t& count)
{
    Auto_PIActionDescriptor effects(false);
    bool found = false;
    EffectPlace place;
    DescriptorReader reader(effects);
    reader.step([&] { return readLayerObject(target, kKeyLayerEffects, effects, found); });
    if (!reader.ok() || !found || !reader.step([&] { return placeOf(effects, effect, place); }).ok())
        return reader.status();
    if (place.inList) {
        Auto_PIActionList list(false);
        return reader.step([&] { return effects.getList(place.listKey, list.handle); })
            .getCount(list, count)
            .status();
    }
    count = descriptorHasKey(effects.get(), place.key) ? 1 : 0;
    return noErr;
}
