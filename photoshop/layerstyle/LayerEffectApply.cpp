// Moving one effect between an options object and the layer its target
// names: reading one field of the layer's effect, and setting the layer's
// style with the options written over its current effect.
//
// Both directions work on the addressed layer alone, never on the selected
// one. The image editor merges the effect keys of a set style into the
// layer's style, so the single form sends its one effect and the list form
// the whole changed style.
#include <cstdint>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/layerstyle/LayerEffectOptions.h"
#include "photoshop/layerstyle/LayerEffects.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

OSErr putStyleReference(Auto_PIActionReference& reference, const LayerTarget& target)
{
    if (OSErr e = reference.putProperty(kClassProperty, kKeyLayerEffects))
        return e;
    return PutLayerTarget(reference, target);
}

// The style the command changes: the addressed layer's 'Lefx', or a new
// empty one for a layer without effects. A failed read is the command's
// error.
OSErr styleToChange(const LayerTarget& target, Auto_PIActionDescriptor& style)
{
    Auto_PIActionReference reference;
    if (OSErr e = putStyleReference(reference, target))
        return e;
    Auto_PIActionDescriptor answer(false);
    if (OSErr e = GetActionControlSuite()->Get(&answer.handle, reference.get()))
        return e;
    PIActionDescriptor effects = nullptr;
    std::uint32_t type = 0;
    if (answer.get())
        if (OSErr e = GetOptionalDescriptorValue(answer.get(), kKeyLayerEffects, &effects, &type))
            return e;
    if (effects) {
        style.handle = effects;
        return noErr;
    }
    return GetActionDescriptorSuite()->Make(&style.handle);
}

// The object under key when it is of the class; found false otherwise.
OSErr takeEffect(PIActionDescriptor from, DescriptorKeyID key, DescriptorClassID effectClass,
                 Auto_PIActionDescriptor& effect, bool& found)
{
    found = false;
    if (!descriptorHasKey(from, key))
        return noErr;
    DescriptorClassID type = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetObject(from, key, &type, &effect.handle))
        return e;
    found = type == effectClass;
    return noErr;
}

OSErr makeEmpty(Auto_PIActionDescriptor& descriptor)
{
    if (descriptor.handle && descriptor.owns)
        GetActionDescriptorSuite()->Free(descriptor.handle);
    descriptor.handle = nullptr;
    descriptor.owns = true;
    return GetActionDescriptorSuite()->Make(&descriptor.handle);
}

// Reads the effect object of the layer's style that a reader looks at: the
// single key, or with a list copy copy (from 1). Nothing read is an error.
OSErr effectToRead(const LayerTarget& target, DescriptorKey keyOf, const DescriptorKey* listKeyOf, std::int32_t copy,
                   Auto_PIActionDescriptor& effect)
{
    Auto_PIActionDescriptor effects(false);
    bool found = false;
    if (OSErr e = GetLayerEffects(target, effects, found))
        return e;
    if (!found)
        return kErrBWer;
    DescriptorTypeID key = 0;
    if (OSErr e = keyOf.resolve(key))
        return e;
    DescriptorClassID type = 0;
    DescriptorTypeID listKey = 0;
    if (listKeyOf && listKeyOf->resolve(listKey) == noErr && descriptorHasKey(effects.get(), listKey)) {
        Auto_PIActionList list(false);
        std::uint32_t count = 0;
        if (OSErr e = effects.getList(listKey, list.handle))
            return e;
        if (OSErr e = GetActionListSuite()->GetCount(list.get(), &count))
            return e;
        if (copy < 1 || static_cast<std::uint32_t>(copy) > count)
            return kErrBWer;
        if (OSErr e =
                GetActionListSuite()->GetObject(list.get(), static_cast<std::uint32_t>(copy - 1), &type, &effect.handle))
            return e;
    } else {
        if (!descriptorHasKey(effects.get(), key))
            return kErrBWer;
        if (OSErr e = GetActionDescriptorSuite()->GetObject(effects.get(), key, &type, &effect.handle))
            return e;
    }
    return type == key ? noErr : kErrBWer;
}

} // namespace

OSErr BaseSingleLayerOptions::readFromLayer(std::int32_t field)
{
    Auto_PIActionDescriptor effect(false);
    if (OSErr e = effectToRead(target, effectKey(), nullptr, 1, effect))
        return e;
    return read(effect, field);
}

OSErr BaseListLayerOptions::readFromLayer(std::int32_t copy, std::int32_t field)
{
    Auto_PIActionDescriptor effect(false);
    const DescriptorKey list = listKey();
    if (OSErr e = effectToRead(target, effectKey(), &list, copy, effect))
        return e;
    return read(effect, field);
}

OSErr BaseSingleLayerOptions::applyToLayer(bool dialog, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        Auto_PIActionDescriptor style(false);
        Auto_PIActionDescriptor effect(false);
        DescriptorTypeID key = 0;
        bool existing = false;
        w.step([&] { return styleToChange(target, style); })
            .step([&] { return effectKey().resolve(key); })
            .step([&] { return takeEffect(style.get(), key, key, effect, existing); })
            .step([&] { return existing ? noErr : makeEmpty(effect); })
            .putReference(kKeyNull, [&](Auto_PIActionReference& r) { return putStyleReference(r, target); })
            .step([&] { return write(effect, !existing); })
            .putObject(kKeyTo, kClassLayerEffects,
                       [&](DescriptorWriter& lefx) { lefx.putObject(key, key, effect); });
    });
}

OSErr BaseListLayerOptions::applyToLayer(std::int32_t& copy, bool dialog, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        Auto_PIActionDescriptor style(false);
        Auto_PIActionDescriptor base(false);
        Auto_PIActionDescriptor kept(false); // the single effect that becomes the list's first copy
        Auto_PIActionList copies(false);     // the style's list, when it has one
        DescriptorTypeID key = 0;
        DescriptorTypeID list = 0;
        std::uint32_t count = 0;
        bool hasList = false;
        bool fresh = true;
        bool keepSingle = false;
        std::int32_t at = copy; // a negative copy is past the end, as any copy past the count
        w.step([&] { return styleToChange(target, style); })
            .step([&] { return effectKey().resolve(key); })
            .step([&] { return listKey().resolve(list); })
            .step([&] {
                hasList = descriptorHasKey(style.get(), list);
                if (hasList) {
                    // A list that cannot be read, or a copy of it that cannot
                    // be taken, stops here: going on would drop copies.
                    if (OSErr e = style.getList(list, copies.handle))
                        return e;
                    if (OSErr e = GetActionListSuite()->GetCount(copies.get(), &count))
                        return e;
                    if (at < 0 || static_cast<std::uint32_t>(at) >= count) {
                        at = static_cast<std::int32_t>(count);
                        return makeEmpty(base);
                    }
                    DescriptorClassID type = 0;
                    if (OSErr e = GetActionListSuite()->GetObject(copies.get(), static_cast<std::uint32_t>(at), &type,
                                                                  &base.handle))
                        return e;
                    fresh = false;
                    return noErr;
                }
                bool single = false;
                if (OSErr e = takeEffect(style.get(), key, key, at == 0 ? base : kept, single))
                    return e;
                count = single ? 1 : 0;
                if (at == 0) {
                    fresh = !single;
                    return single ? noErr : makeEmpty(base);
                }
                keepSingle = single;
                at = single ? 1 : 0;
                return makeEmpty(base);
            })
            .putReference(kKeyNull, [&](Auto_PIActionReference& r) { return putStyleReference(r, target); })
            .step([&] { return write(base, fresh); })
            .step([&] {
                Auto_PIActionList changed;
                const ActionListSuite* lists = GetActionListSuite();
                if (hasList) {
                    for (std::uint32_t p = 0; p < count; ++p) {
                        if (static_cast<std::int32_t>(p) == at) {
                            if (OSErr e = lists->PutObject(changed.get(), key, base.get()))
                                return e;
                            continue;
                        }
                        Auto_PIActionDescriptor item(false);
                        DescriptorClassID type = 0;
                        if (OSErr e = lists->GetObject(copies.get(), p, &type, &item.handle))
                            return e;
                        if (OSErr e = lists->PutObject(changed.get(), key, item.get()))
                            return e;
                    }
                    if (fresh)
                        if (OSErr e = lists->PutObject(changed.get(), key, base.get()))
                            return e;
                } else {
                    if (keepSingle)
                        if (OSErr e = lists->PutObject(changed.get(), key, kept.get()))
                            return e;
                    if (OSErr e = lists->PutObject(changed.get(), key, base.get()))
                        return e;
                }
                return style.putList(list, changed);
            })
            .putObject(kKeyTo, kClassLayerEffects, style);
        copy = at;
    });
}
