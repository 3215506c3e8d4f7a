// Moving one effect between an options object and the layer its target
// names: reading one field of the layer's effect, and setting the layer's
// style with the options written over its current effect.
//
// Both directions work on the addressed layer alone, never on the selected
// one. The image editor merges the effect keys of a set style into the
// layer's style, so the single form sends its one effect and the list form
// the whole changed style.
#include <cstdint>
#include <string>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/FirstError.h"
#include "photoshop/core/ReferenceWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/layerstyle/LayerEffectOptions.h"
#include "photoshop/layerstyle/LayerEffects.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

OSErr putStyleReference(Auto_PIActionReference& reference, const LayerTarget& target)
{
    return ReferenceWriter(reference)
        .putProperty(kClassProperty, kKeyLayerEffects)
        .putElement(target, kClassLayer)
        .status();
}

// The style the command changes: the addressed layer's 'Lefx', or a new
// empty one for a layer without effects. A failed read is the command's
// error.
OSErr styleToChange(const LayerTarget& target, Auto_PIActionDescriptor& style)
{
    Auto_PIActionReference reference;
    Auto_PIActionDescriptor answer(false);
    PIActionDescriptor effects = nullptr;
    std::uint32_t type = 0;
    return DescriptorReader()
        .step([&] { return putStyleReference(reference, target); })
        .get(reference, answer)
        .step([&] {
            return answer.get() ? GetOptionalDescriptorValue(answer.get(), kKeyLayerEffects, &effects, &type)
                                : noErr;
        })
        .step([&] {
            if (!effects)
                return GetActionDescriptorSuite()->Make(&style.handle);
            style.handle = effects;
            return noErr;
        })
        .status();
}

// The object under key when it is of the class; found false otherwise.
OSErr takeEffect(PIActionDescriptor from, DescriptorKeyID key, DescriptorClassID effectClass,
                 Auto_PIActionDescriptor& effect, bool& found)
{
    found = false;
    if (!descriptorHasKey(from, key))
        return noErr;
    DescriptorClassID type = 0;
    DescriptorReader reader(from);
    if (reader.getObject(key, effect, type).ok())
        found = type == effectClass;
    return reader.status();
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
    DescriptorTypeID key = 0;
    DescriptorReader reader(effects);
    reader.step([&] { return GetLayerEffects(target, effects, found); })
        .step([&] { return found ? noErr : RefusedGet(kErrBWer, "the layer has no layer style"); })
        .resolve(keyOf, key);
    if (!reader.ok())
        return reader.status();
    DescriptorClassID type = 0;
    DescriptorTypeID listKey = 0;
    if (listKeyOf && listKeyOf->resolve(listKey) == noErr && descriptorHasKey(effects.get(), listKey)) {
        Auto_PIActionList list(false);
        std::uint32_t count = 0;
        reader.step([&] { return effects.getList(listKey, list.handle); })
            .getCount(list, count)
            .step([&] {
                return copy < 1 || static_cast<std::uint32_t>(copy) > count
                           ? RefusedGet(kErrBWer, "no copy " + std::to_string(copy) + " of the layer's " +
                                                      EffectWordsOf(key) + " (it has " +
                                                      std::to_string(count) + ")")
                           : noErr;
            })
            .getListObject(list, static_cast<std::uint32_t>(copy - 1), effect, type);
    } else {
        reader
            .step([&] {
                return descriptorHasKey(effects.get(), key)
                           ? noErr
                           : RefusedGet(kErrBWer, "the layer's style has no " + EffectWordsOf(key));
            })
            .getObject(key, effect, type);
    }
    return reader.step([&] { return type == key ? noErr : kErrBWer; }).status();
}

} // namespace

OSErr BaseSingleLayerOptions::readFromLayer(std::int32_t field)
{
    Auto_PIActionDescriptor effect(false);
    return FirstError()
        .step([&] { return effectToRead(target, effectKey(), nullptr, 1, effect); })
        .step([&] { return read(effect, field); })
        .status();
}

OSErr BaseListLayerOptions::readFromLayer(std::int32_t copy, std::int32_t field)
{
    Auto_PIActionDescriptor effect(false);
    const DescriptorKey list = listKey();
    return FirstError()
        .step([&] { return effectToRead(target, effectKey(), &list, copy, effect); })
        .step([&] { return read(effect, field); })
        .status();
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
                    DescriptorClassID type = 0;
                    DescriptorReader reader;
                    reader.step([&] { return style.getList(list, copies.handle); }).getCount(copies, count);
                    if (reader.ok() && (at < 0 || static_cast<std::uint32_t>(at) >= count)) {
                        at = static_cast<std::int32_t>(count);
                        return makeEmpty(base);
                    }
                    if (reader.getListObject(copies, static_cast<std::uint32_t>(at), base, type).ok())
                        fresh = false;
                    return reader.status();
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
                DescriptorReader items;
                const auto putCopy = [&](const Auto_PIActionDescriptor& item) {
                    items.step([&] { return lists->PutObject(changed.get(), key, item.get()); });
                };
                if (hasList) {
                    for (std::uint32_t p = 0; p < count && items.ok(); ++p) {
                        if (static_cast<std::int32_t>(p) == at) {
                            putCopy(base);
                            continue;
                        }
                        Auto_PIActionDescriptor item(false);
                        DescriptorClassID type = 0;
                        if (items.getListObject(copies, p, item, type).ok())
                            putCopy(item);
                    }
                    if (fresh)
                        putCopy(base);
                } else {
                    if (keepSingle)
                        putCopy(kept);
                    putCopy(base);
                }
                return items.step([&] { return style.putList(list, changed); }).status();
            })
            .putObject(kKeyTo, kClassLayerEffects, style);
        copy = at;
    });
}
