#include "photoshop/layerstyle/BlendingOptions.h"

#include <set>

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/DialogChoice.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/FirstError.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

const DescriptorEnumID kChannels[kBlendChannelCount] = {
    fourCharCode("Rd  "), fourCharCode("Grn "), fourCharCode("Bl  "), fourCharCode("Cyn "), fourCharCode("Mgnt"),
    fourCharCode("Yllw"), fourCharCode("Blck"), fourCharCode("Lght"), fourCharCode("A   "), fourCharCode("B   "),
};
constexpr DescriptorEnumID kCompositeChannel = fourCharCode("Gry ");

const char* const kBlendingKeys[] = {kIdBlendInterior, kIdBlendClipped, kIdTransparencyShapesLayer,
                                     kIdLayerMaskAsGlobalMask, kIdVectorMaskAsGlobalMask};

// The whole descriptor of the addressed layer.
OSErr getLayer(const LayerTarget& target, Auto_PIActionDescriptor& layer)
{
    if (target.kind < 0 || target.kind > 2)
        return kErrParm;
    Auto_PIActionReference reference;
    return DescriptorReader()
        .step([&] { return PutLayerTarget(reference, target); })
        .get(reference, layer)
        .status();
}

// The 'Chnl' enumerations of the layer's "channelRestrictions"; items of
// another type, or that cannot be read, are skipped. found false without
// the key.
OSErr restrictionsOf(const Auto_PIActionDescriptor& layer, std::set<DescriptorEnumID>& channels, bool& found)
{
    found = false;
    DescriptorKeyID key = 0;
    bool has = false;
    DescriptorReader reader(layer);
    if (!reader.resolve("channelRestrictions", key).ok() || !layer.get() ||
        GetActionDescriptorSuite()->HasKey(layer.get(), key, &has) != noErr || !has)
        return reader.status();
    Auto_PIActionList list(false);
    std::uint32_t count = 0;
    reader.step([&] { return layer.getList(key, list.handle); })
        .step([&] {
            found = true;
            return noErr;
        })
        .getCount(list, count);
    for (std::uint32_t i = 0; reader.ok() && i < count; ++i) {
        DescriptorTypeID type = 0;
        DescriptorEnumTypeID enumType = 0;
        DescriptorEnumID value = 0;
        if (GetActionListSuite()->GetType(list.get(), i, &type) == noErr && type == kTypeEnumerated &&
            GetActionListSuite()->GetEnumerated(list.get(), i, &enumType, &value) == noErr &&
            enumType == kEnumTypeChannel)
            channels.insert(value);
    }
    return reader.status();
}

} // namespace

OSErr PsSetLayerBlendChannels(const BlendChannelsOptions& options, NodeInterface* node)
{
    bool any = false;
    for (bool present : options.present)
        any = any || present;
    if (!any) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        std::set<DescriptorEnumID> channels;
        Auto_PIActionList list;
        // The restrictions of the layer the command writes, never of another.
        w.step([&] {
             Auto_PIActionDescriptor layer(false);
             if (OSErr e = getLayer(options.target, layer))
                 return e;
             bool found = false;
             restrictionsOf(layer, channels, found);
             for (int c = 0; c < kBlendChannelCount; ++c) {
                 if (!options.present[c])
                     continue;
                 if (options.channels[c])
                     channels.insert(kChannels[c]);
                 else
                     channels.erase(kChannels[c]);
             }
             FirstError puts;
             for (DescriptorEnumID channel : channels)
                 puts.step([&] {
                     return GetActionListSuite()->PutEnumerated(list.get(), kEnumTypeChannel, channel);
                 });
             return puts.status();
         })
            .putReference(kKeyNull, options.target)
            .putObject(kKeyTo, kClassLayer,
                       [&](DescriptorWriter& layer) { layer.putList("channelRestrictions", list); });
    });
}

OSErr PsGetLayerBlendChannels(BlendChannelsOptions& options)
{
    Auto_PIActionDescriptor layer(false);
    std::set<DescriptorEnumID> channels;
    bool found = false;
    if (OSErr e = FirstError()
                      .step([&] { return getLayer(options.target, layer); })
                      .step([&] { return restrictionsOf(layer, channels, found); })
                      .step([&] {
                          return found ? noErr : RefusedGet(kErrBWer, "the image editor gave the layer no blend channels");
                      })
                      .status())
        return e;
    for (int c = 0; c < kBlendChannelCount; ++c)
        options.channels[c] = channels.count(kChannels[c]) != 0;
    return noErr;
}

OSErr PsSetAdvancedBlendingOptions(bool dialog, const AdvancedBlendingOptions& options, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        const bool values[] = {options.blendInterior, options.blendClipped, options.transparencyShapes,
                               options.layerMaskHidesEffects, options.vectorMaskHidesEffects};
        w.putReference(kKeyNull, options.target).putObject(kKeyTo, kClassLayer, [&](DescriptorWriter& layer) {
            if (options.present[0])
                layer.putEnumerated(kIdKnockout, kIdKnockout,
                                    options.knockout == 0   ? DescriptorKey(fourCharCode("None"))
                                    : options.knockout == 1 ? DescriptorKey("shallow")
                                                            : DescriptorKey("deep"));
            for (int i = 0; i < 5; ++i)
                if (options.present[i + 1])
                    layer.putBoolean(kBlendingKeys[i], values[i]);
        });
    });
}

OSErr PsGetAdvancedBlendingOptions(AdvancedBlendingOptions& options)
{
    Auto_PIActionDescriptor layer(false);
    FirstError reads;
    if (!reads.step([&] { return getLayer(options.target, layer); }).ok())
        return reads.status();
    for (bool& present : options.present)
        present = false;
    if (!layer.get())
        return RefusedGet(kErrBWer, "the image editor gave no answer for the layer");
    const ActionDescriptorSuite* suite = GetActionDescriptorSuite();
    DescriptorKeyID key = 0;
    bool has = false;
    if (!reads.resolve(kIdKnockout, key).ok())
        return reads.status();
    if (suite->HasKey(layer.get(), key, &has) == noErr && has) {
        DescriptorEnumTypeID type = 0;
        DescriptorEnumID value = 0;
        DescriptorTypeID shallow = 0, deep = 0;
        if (suite->GetEnumerated(layer.get(), key, &type, &value) == noErr &&
            StringIDToTypeID("shallow", shallow) == noErr && StringIDToTypeID("deep", deep) == noErr &&
            (value == fourCharCode("None") || value == shallow || value == deep)) {
            options.knockout = value == shallow ? 1 : value == deep ? 2 : 0;
            options.present[0] = true;
        }
    }
    bool* values[] = {&options.blendInterior, &options.blendClipped, &options.transparencyShapes,
                      &options.layerMaskHidesEffects, &options.vectorMaskHidesEffects};
    for (int i = 0; i < 5; ++i) {
        if (!reads.resolve(kBlendingKeys[i], key).ok())
            return reads.status();
        has = false;
        if (suite->HasKey(layer.get(), key, &has) == noErr && has && layer.getBoolean(key, *values[i]) == noErr)
            options.present[i + 1] = true;
    }
    return noErr;
}

OSErr PsSetLayerBlendIfOptions(bool dialog, const BlendIfOptions& options, NodeInterface* node)
{
    static const std::int32_t kAbsent[8] = {0, 0, 255, 255, 0, 0, 255, 255};
    std::int32_t v[8];
    for (int i = 0; i < 8; ++i)
        v[i] = options.present[i] ? options.values[i] : kAbsent[i];
    // Per layer: black minimum, black maximum, white minimum, white maximum.
    for (int layer = 0; layer < 8; layer += 4) {
        if (options.present[layer] && v[layer] > v[layer + 1])
            v[layer] = v[layer + 1];
        if (options.present[layer + 3] && v[layer + 3] < v[layer + 2])
            v[layer + 3] = v[layer + 2];
    }
    const DescriptorEnumID channel =
        options.channel >= 1 && options.channel <= kBlendChannelCount ? kChannels[options.channel - 1]
                                                                       : kCompositeChannel;
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        Auto_PIActionList ranges;
        w.putReference(kKeyNull, options.target)
            .step([&] {
                Auto_PIActionDescriptor range;
                DescriptorWriter r(range);
                r.putReference(kKeyChannel, [&](Auto_PIActionReference& c) {
                    return c.putEnumerated(kClassChannel, kEnumTypeChannel, channel);
                });
                const DescriptorKeyID keys[8] = {fourCharCode("SrcB"), fourCharCode("Srcl"), fourCharCode("SrcW"),
                                                 fourCharCode("Srcm"), fourCharCode("DstB"), fourCharCode("Dstl"),
                                                 fourCharCode("DstW"), fourCharCode("Dstt")};
                for (int i = 0; i < 8; ++i)
                    r.putInteger(keys[i], v[i]);
                if (r.status() != noErr)
                    return r.status();
                return GetActionListSuite()->PutObject(ranges.get(), kClassBlendRange, range.get());
            })
            .putObject(kKeyTo, kClassLayer, [&](DescriptorWriter& layer) { layer.putList(kKeyBlendRange, ranges); });
    });
}
