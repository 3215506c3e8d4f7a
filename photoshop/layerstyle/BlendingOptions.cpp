/*
 * Writes and reads three groups of a layer's blending settings through descriptors. A setter
 * collects its values, lets PlayWritten play one 'setd' on the target layer and returns the
 * outcome; a getter fetches the whole layer descriptor with getLayer and picks its keys from it.
 * The channel setter does both: it reads the present restrictions first, changes them and writes
 * the full list back. The option tables tie every field index to its input and, where it has one,
 * its descriptor key, so the loops over fields depend on tables and Field enums having the same
 * order.
 */
#include "photoshop/layerstyle/BlendingOptions.h"

#include <set>

#include "base/catalogue/InputDeclaration.h"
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

using Channels = BlendChannelsOptions;
using Blending = AdvancedBlendingOptions;
using BlendIf = BlendIfOptions;

// The rows must stay in the order of the Field enum, and kChannels in the same order too: the
// setter and getter use one index for the value and for its channel code.
const OptionTable& BlendChannelsOptions::table()
{
    // A channel is an enumeration in a list: written by hand, no key.
    static const OptionTable fields = {
        {booleanInput(Red, "Red", "red").byDefault(true)},
        {booleanInput(Green, "Green", "green").byDefault(true)},
        {booleanInput(Blue, "Blue", "blue").byDefault(true)},
        {booleanInput(Cyan, "Cyan", "cyan").byDefault(true)},
        {booleanInput(Magenta, "Magenta", "magenta").byDefault(true)},
        {booleanInput(Yellow, "Yellow", "yellow").byDefault(true)},
        {booleanInput(Black, "Black", "black").byDefault(true)},
        {booleanInput(Lightness, "Lightness", "lightness").byDefault(true)},
        {booleanInput(A, "A", "a").byDefault(true)},
        {booleanInput(B, "B", "b").byDefault(true)},
    };
    return fields;
}

// The list items are numbered by position, so None, Shallow and Deep are 0, 1 and 2, the numbers
// the setter and getter translate by hand. Knockout has to stay the first row, because the loops
// over the switches start at BlendInterior and run to the end of the table.
const OptionTable& AdvancedBlendingOptions::table()
{
    // The knockout is an enumeration under its key, written and read by hand.
    static const OptionTable fields = {
        {listInput(Knockout, "Knockout:", "knockout").options({"None", "Shallow", "Deep"}), kIdKnockout},
        {booleanInput(BlendInterior, "Blend Interior Effects as Group:", "blend_int").byDefault(false),
         kIdBlendInterior},
        {booleanInput(BlendClipped, "Blend Clipped Layers as Group:", "blend_clip").byDefault(true),
         kIdBlendClipped},
        {booleanInput(TransparencyShapes, "Transparency Shapes Layer:", "transp_shapes").byDefault(true),
         kIdTransparencyShapesLayer},
        {booleanInput(LayerMaskHidesEffects, "Layer Mask Hides Effects:", "layer_mask").byDefault(false),
         kIdLayerMaskAsGlobalMask},
        {booleanInput(VectorMaskHidesEffects, "Vector Mask Hides Effects:", "vector_mask").byDefault(false),
         kIdVectorMaskAsGlobalMask},
    };
    return fields;
}

const OptionTable& BlendIfOptions::table()
{
    // Builds one level row: an integer input limited to 0 to 255. Black levels default to 0 and
    // white levels to 255, which together describe a range that leaves nothing out.
    const auto level = [](int field, const char* caption, const char* key, std::int32_t byDefault,
                          DescriptorKeyID descriptorKey) {
        return OptionField(integerInput(field, caption, key).byDefault(byDefault).range(0, 255), descriptorKey);
    };
    // The channel is a reference in the range, written by hand; the levels
    // are the range's integers under their keys.
    static const OptionTable fields = {
        {listInput(Channel, "Blend If:", "blend_if")
             .options({"Gray", "Red", "Green", "Blue", "Cyan", "Magenta", "Yellow", "Black", "Lightness", "a", "b"})},
        level(ThisBlackMin, "This Layer Black (Min):", "src_layer_bl_min", 0, fourCharCode("SrcB")),
        level(ThisBlackMax, "This Layer Black (Max):", "src_layer_bl_max", 0, fourCharCode("Srcl")),
        level(ThisWhiteMin, "This Layer White (Min):", "src_layer_wh_min", 255, fourCharCode("SrcW")),
        level(ThisWhiteMax, "This Layer White (Max):", "src_layer_wh_max", 255, fourCharCode("Srcm")),
        level(UnderlyingBlackMin, "Underlying Layer Black (Min):", "dst_layer_bl_min", 0, fourCharCode("DstB")),
        level(UnderlyingBlackMax, "Underlying Layer Black (Max):", "dst_layer_bl_max", 0, fourCharCode("Dstl")),
        level(UnderlyingWhiteMin, "Underlying Layer White (Min):", "dst_layer_wh_min", 255, fourCharCode("DstW")),
        level(UnderlyingWhiteMax, "Underlying Layer White (Max):", "dst_layer_wh_max", 255, fourCharCode("Dstt")),
    };
    return fields;
}

namespace {

// The 'Chnl' enumeration of each blend channel, by its field.
const DescriptorEnumID kChannels[kBlendChannelCount] = {
    fourCharCode("Rd  "), fourCharCode("Grn "), fourCharCode("Bl  "), fourCharCode("Cyn "), fourCharCode("Mgnt"),
    fourCharCode("Yllw"), fourCharCode("Blck"), fourCharCode("Lght"), fourCharCode("A   "), fourCharCode("B   "),
};
// Stands for Gray, which has no entry among the ten blend channels.
constexpr DescriptorEnumID kCompositeChannel = fourCharCode("Gry ");

// The whole descriptor of the addressed layer.
OSErr getLayer(const LayerTarget& target, Auto_PIActionDescriptor& layer)
{
    // Refuses an unknown kind before any reference is built, so the image editor is not asked
    // about it.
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
    // Cleared first, so that each early return reports the list as absent.
    found = false;
    DescriptorKeyID key = 0;
    bool has = false;
    DescriptorReader reader(layer);
    // A key that cannot be resolved returns its error; no descriptor, a failing HasKey or an
    // absent key returns the reader's good status with found still false. Callers therefore have
    // to look at found as well as at the result.
    if (!reader.resolve("channelRestrictions", key).ok() || !layer.get() ||
        GetActionDescriptorSuite()->HasKey(layer.get(), key, &has) != noErr || !has)
        return reader.status();
    Auto_PIActionList list(false);
    std::uint32_t count = 0;
    // The flag is raised between reading the list and counting it: an empty list still counts as
    // found, while a list that cannot be read does not.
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
        // The item type is checked before the value is read as an enumeration, and the enumeration
        // type after it, so that an equal code from another enumeration is not taken for a
        // channel.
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
    if (!options.anySet(Channels::Red, kBlendChannelCount)) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        // A set holds each channel once, so turning on one that is already there adds no second
        // item, and turning off one that is absent changes nothing.
        std::set<DescriptorEnumID> channels;
        Auto_PIActionList list;
        // The restrictions of the layer the command writes, never of another.
        w.step([&] {
             Auto_PIActionDescriptor layer(false);
             // An error here fails the writer's step, so no list is played that was built without
             // knowing the layer.
             if (OSErr e = getLayer(options.target, layer))
                 return e;
             bool found = false;
             restrictionsOf(layer, channels, found);
             // Only set fields touch the collection. With 'Rd  ', 'Grn ' and 'Bl  ' read from the
             // layer, Green set to false and Red set to true, the result is 'Rd  ' and 'Bl  ';
             // channels whose field is not set stay as they were read.
             for (int c = Channels::Red; c < kBlendChannelCount; ++c) {
                 if (!options.isSet(c))
                     continue;
                 if (options.boolean(c))
                     channels.insert(kChannels[c]);
                 else
                     channels.erase(kChannels[c]);
             }
             // Keeps the first failing put as the result of the whole step.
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
    // The steps depend on one another: the layer has to be there before its list is read, and
    // found means something only after that. A failure in any of them returns before the ten
    // fields are touched.
    if (OSErr e = FirstError()
                      .step([&] { return getLayer(options.target, layer); })
                      .step([&] { return restrictionsOf(layer, channels, found); })
                      .step([&] {
                          return found ? noErr : RefusedGet(kErrBWer, "the image editor gave the layer no blend channels");
                      })
                      .status())
        return e;
    // Presence in the list is the value, so every field is overwritten. A list of 'Rd  ' and 'Bl
    // ' gives true for Red and Blue and false for the other eight.
    for (int c = Channels::Red; c < kBlendChannelCount; ++c)
        options.boolean(c) = channels.count(kChannels[c]) != 0;
    return noErr;
}

OSErr PsSetAdvancedBlendingOptions(bool dialog, const AdvancedBlendingOptions& options, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, options.target).putObject(kKeyTo, kClassLayer, [&](DescriptorWriter& layer) {
            if (options.isSet(Blending::Knockout)) {
                const std::int32_t knockout = options.integer(Blending::Knockout);
                // 0 writes 'None' and 1 "shallow"; any other number, such as 2 or 7, writes
                // "deep".
                layer.putEnumerated(options.fields()[Blending::Knockout].key, kIdKnockout,
                                    knockout == 0   ? DescriptorKey(fourCharCode("None"))
                                    : knockout == 1 ? DescriptorKey("shallow")
                                                    : DescriptorKey("deep"));
            }
            // Starts after Knockout, which was put by hand above because its number has to become
            // an enumeration value.
            for (int field = Blending::BlendInterior; field < options.fieldCount(); ++field)
                options.putField(layer, field, true);
        });
    });
}

OSErr PsGetAdvancedBlendingOptions(AdvancedBlendingOptions& options)
{
    Auto_PIActionDescriptor layer(false);
    FirstError reads;
    if (!reads.step([&] { return getLayer(options.target, layer); }).ok())
        return reads.status();
    // Marks from an earlier read are cleared so that only options found now count. This comes
    // after the layer was fetched, so a failed fetch leaves the options as they were.
    for (int field = 0; field < options.fieldCount(); ++field)
        options.markSet(field, false);
    if (!layer.get())
        return RefusedGet(kErrBWer, "the image editor gave no answer for the layer");
    const ActionDescriptorSuite* suite = GetActionDescriptorSuite();
    DescriptorKeyID key = 0;
    bool has = false;
    if (!reads.resolve(options.fields()[Blending::Knockout].key, key).ok())
        return reads.status();
    if (suite->HasKey(layer.get(), key, &has) == noErr && has) {
        DescriptorEnumTypeID type = 0;
        DescriptorEnumID value = 0;
        DescriptorTypeID shallow = 0, deep = 0;
        // "shallow" and "deep" are string IDs that must be resolved in the running program before
        // comparing, unlike the fixed code 'None'. A value that is none of the three leaves the
        // field unset rather than guessing a number.
        if (suite->GetEnumerated(layer.get(), key, &type, &value) == noErr &&
            StringIDToTypeID("shallow", shallow) == noErr && StringIDToTypeID("deep", deep) == noErr &&
            (value == fourCharCode("None") || value == shallow || value == deep)) {
            options.integer(Blending::Knockout) = value == shallow ? 1 : value == deep ? 2 : 0;
            options.markSet(Blending::Knockout);
        }
    }
    for (int field = Blending::BlendInterior; field < options.fieldCount(); ++field) {
        // A key that cannot be resolved ends the read with its error, whereas one that is absent
        // or unreadable only leaves its own field unset. Fields read before such an error keep
        // their marks.
        if (!reads.resolve(options.fields()[field].key, key).ok())
            return reads.status();
        has = false;
        if (suite->HasKey(layer.get(), key, &has) == noErr && has &&
            layer.getBoolean(key, options.boolean(field)) == noErr)
            options.markSet(field);
    }
    return noErr;
}

OSErr PsSetLayerBlendIfOptions(bool dialog, const BlendIfOptions& options, NodeInterface* node)
{
    // The levels written: a set one as it is, any other at its input's
    // default.
    OptionValues levels(BlendIfOptions::table());
    // Starts after Channel, which is a list position and not a level.
    for (int field = BlendIf::ThisBlackMin; field < options.fieldCount(); ++field)
        if (options.isSet(field))
            levels.integer(field) = options.integer(field);
    // Per layer, this one and the underlying one.
    const struct
    {
        int blackMin, blackMax, whiteMin, whiteMax;
    } layers[] = {
        {BlendIf::ThisBlackMin, BlendIf::ThisBlackMax, BlendIf::ThisWhiteMin, BlendIf::ThisWhiteMax},
        {BlendIf::UnderlyingBlackMin, BlendIf::UnderlyingBlackMax, BlendIf::UnderlyingWhiteMin,
         BlendIf::UnderlyingWhiteMax},
    };
    for (const auto& layer : layers) {
        // Only a set minimum gives way. With a minimum of 100 and a maximum of 50 both become 50;
        // with the maximum not set it stands at 0, so the minimum becomes 0.
        if (options.isSet(layer.blackMin) && levels.integer(layer.blackMin) > levels.integer(layer.blackMax))
            levels.integer(layer.blackMin) = levels.integer(layer.blackMax);
        // The mirror case: a set white maximum of 100 with a minimum of 200 becomes 200, and with
        // the minimum not set it becomes 255.
        if (options.isSet(layer.whiteMax) && levels.integer(layer.whiteMax) < levels.integer(layer.whiteMin))
            levels.integer(layer.whiteMax) = levels.integer(layer.whiteMin);
    }
    // The list has Gray in front of the ten channels, so its numbers are one ahead of kChannels: 1
    // gives Red at index 0, 10 gives B at index 9. 0 and numbers outside the list give the
    // composite channel.
    const std::int32_t chosen = options.integer(BlendIf::Channel);
    const DescriptorEnumID channel =
        chosen >= 1 && chosen <= kBlendChannelCount ? kChannels[chosen - 1] : kCompositeChannel;
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOptionOf(dialog), node, [&](DescriptorWriter& w) {
        // Declared outside the steps because one step fills it and the later put of the layer
        // object reads it.
        Auto_PIActionList ranges;
        w.putReference(kKeyNull, options.target)
            .step([&] {
                Auto_PIActionDescriptor range;
                DescriptorWriter r(range);
                r.putReference(kKeyChannel, [&](Auto_PIActionReference& c) {
                    return c.putEnumerated(kClassChannel, kEnumTypeChannel, channel);
                });
                // All eight levels go in, set or not, taken from the adjusted copy and not from
                // options.
                for (int field = BlendIf::ThisBlackMin; field < levels.fieldCount(); ++field)
                    levels.putField(r, field);
                // The inner writer has a status of its own. It must be passed on before the range
                // joins the list, or an incomplete range could be played.
                if (r.status() != noErr)
                    return r.status();
                return GetActionListSuite()->PutObject(ranges.get(), kClassBlendRange, range.get());
            })
            .putObject(kKeyTo, kClassLayer, [&](DescriptorWriter& layer) { layer.putList(kKeyBlendRange, ranges); });
    });
}
