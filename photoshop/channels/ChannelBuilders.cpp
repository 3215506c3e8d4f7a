/*
 * Writes a ChannelRef as one channel element of an action reference and plays the channel commands
 * built on it. Each command gives PlayWritten an event, the silent dialog option, its node and a
 * lambda that fills the descriptor. Delete, duplicate, select and rename name their channel
 * through putChannel; show and hide need the reference inside a list and call PutChannelReference
 * themselves. Making a channel takes no reference, only a description of the new one.
 */
#include "photoshop/channels/ChannelBuilders.h"

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BuilderGuard.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

DescriptorEnumID PredefinedChannelToTypeID(std::int32_t channel)
{
    switch (channel) {
    case 1:
        return kEnumChannelGreen;
    case 2:
        return kEnumChannelBlue;
    // Two channel numbers share this value, so an enumeration value can't be turned back into one
    // number.
    case 3:
    case 7:
        return kEnumChannelBlack;
    case 4:
        return kEnumChannelCyan;
    case 5:
        return kEnumChannelMagenta;
    case 6:
        return kEnumChannelYellow;
    case 8:
        return kEnumChannelLightness;
    case 9:
        return kEnumChannelA;
    case 10:
        return kEnumChannelB;
    // Red (0) has no case of its own. The -1 that ChannelRef::predefined starts with also lands
    // here, so a reference left unset names red instead of failing.
    default:
        return kEnumChannelRed;
    }
}

OSErr PutChannelReference(Auto_PIActionReference& reference, const ChannelRef& channel, LowIndex low)
{
    if (channel.kind == kChannelByName)
        return reference.putName(kClassChannel, channel.name);
    if (channel.kind == kChannelByIndex) {
        // Tested before the cast below, which would turn -1 into 4294967295. Under
        // LowIndex::Unchanged that large number is what goes out; by name and predefined channels
        // never look at low.
        if (channel.index <= 0 && low == LowIndex::CurrentChannel)
            return reference.putTarget(kClassChannel);
        return reference.putIndex(kClassChannel, static_cast<std::uint32_t>(channel.index));
    }
    return reference.putEnumerated(kClassChannel, kEnumTypeChannel, PredefinedChannelToTypeID(channel.predefined));
}

namespace {

// 'null' = the channel the kind names.
void putChannel(DescriptorWriter& w, const ChannelRef& channel, LowIndex low)
{
    w.putReference(kKeyNull, [&](Auto_PIActionReference& r) { return PutChannelReference(r, channel, low); });
}

} // namespace

OSErr PsSelectChannel(bool select, const ChannelRef& channel, bool extend, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(select ? kEventSelect : kEventDeselect, kDialogSilent, node,
                                            [&](DescriptorWriter& w) {
        putChannel(w, channel, LowIndex::Unchanged);
        // The key is written only for true, and a deselect drops extend: select false with extend
        // true sends the channel reference alone.
        if (select && extend)
            w.putBoolean(kKeyExtend, true);
    });
}

OSErr PsDeleteChannel(const ChannelRef& channel, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDelete, kDialogSilent, node, [&](DescriptorWriter& w) {
        putChannel(w, channel, LowIndex::CurrentChannel);
    });
}

OSErr PsDuplicateChannel(const ChannelRef& channel, const std::string& newName, bool invert, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventDuplicate, kDialogSilent, node, [&](DescriptorWriter& w) {
        putChannel(w, channel, LowIndex::CurrentChannel);
        w.putString(kKeyName, newName);
        w.putBoolean(kKeyInvert, invert);
    });
}

OSErr PsSetChannelVisibility(const ChannelRef& channel, bool show, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(show ? kEventShow : kEventHide, kDialogSilent, node,
                                            [&](DescriptorWriter& w) {
        Auto_PIActionList list;
        // These puts bypass the writer, so they run as a step that returns their code. The list
        // has to be filled before putList writes it.
        w.step([&] {
            Auto_PIActionReference reference;
            if (OSErr e = PutChannelReference(reference, channel, LowIndex::CurrentChannel))
                return e;
            return GetActionListSuite()->PutReference(list.get(), reference.get());
        });
        w.putList(kKeyNull, list);
    });
}

OSErr PsRenameChannel(std::int32_t kind, const std::string& name, std::int32_t index, const std::string& newName,
                      NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, kDialogSilent, node, [&](DescriptorWriter& w) {
        // Narrows the kind to two: kChannelPredefined (0) turns into kChannelByIndex, so
        // predefined is never read and can stay -1. An index of 0 renames the target channel.
        putChannel(w, {kind == kChannelByName ? kChannelByName : kChannelByIndex, -1, name, index},
                   LowIndex::CurrentChannel);
        // Here channel is the writer of the nested object and hides nothing but the reference
        // argument's usual name; the object holds the name alone, so the event sets no other
        // property.
        w.putObject(kKeyTo, kClassChannel, [&](DescriptorWriter& channel) { channel.putString(kKeyName, newName); });
    });
}

OSErr PsMakeChannel(const std::string& name, const Color& color, std::int32_t opacity, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, kDialogSilent, node, [&](DescriptorWriter& w) {
        w.putObject(kKeyNew, kClassChannel, [&](DescriptorWriter& channel) {
            channel.putEnumerated(kKeyColorIndicates, kEnumTypeMaskIndicator, kEnumMaskedAreas)
                .putRgbColor(kKeyColor, color)
                .putInteger(kKeyOpacity, opacity)
                .putString(kKeyName, name);
        });
    });
}
