/*
 * Reads single channel properties, mostly through the shared property getters, and builds a
 * reference of its own only to test for a component channel. Several queries collect the answer in
 * a local and copy it to out after noErr, so a failed get can't disturb the caller's value.
 * PsHasPredefinedChannel builds on the visibility query and turns some of its failures into an
 * answer.
 */
#include "photoshop/channels/ChannelQueries.h"

#include <string>

#include "photoshop/channels/ChannelBuilders.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/FailureReason.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PsGetChannelsCount(std::int32_t& out)
{
    // Starts from the caller's value, not 0: an answer without the count still succeeds, and the
    // copy below then writes back what was there instead of reporting no channels.
    std::int32_t count = out;
    const OSErr result = GetOptionalPropertyOfTarget(kClassDocument, kKeyChannelCount, &count, nullptr);
    if (result == noErr)
        out = count;
    return result;
}

OSErr PsGetChannelNameByIndex(std::int32_t index, std::string& out)
{
    return GetStringPropertyOfElement(LayerTarget::byIndex(index), kClassChannel, kKeyChannelName, out);
}

OSErr PsGetPredefinedChannelVisible(std::int32_t channel, bool& out)
{
    bool visible = false;
    // The number is mapped first, so an unknown one such as 12 asks about red.
    const OSErr result = GetPropertyOfPredefinedChannel(PredefinedChannelToTypeID(channel), kKeyVisible, &visible);
    if (result == noErr)
        out = visible;
    return result;
}

OSErr PsGetPredefinedChannelIndex(std::int32_t channel, std::int32_t& out)
{
    std::int32_t index = 0;
    const OSErr result = GetPropertyOfPredefinedChannel(PredefinedChannelToTypeID(channel), kKeyItemIndex, &index);
    if (result == noErr)
        out = index;
    return result;
}

OSErr PsHasPredefinedChannel(std::int32_t channel, bool& out)
{
    bool visible = false;
    // Only the return code counts: a hidden channel gives visible false but still noErr, so it
    // exists.
    if (PsGetPredefinedChannelVisible(channel, visible) == noErr) {
        out = true;
        return noErr;
    }
    // The failed get doesn't tell a missing channel from a missing document. For red in a CMYK
    // document the get fails, the document answers, and out becomes false.
    if (OSErr e = AskTargetDocument())
        return e;
    out = false;
    return noErr;
}

OSErr PsIsPredefinedChannelByIndex(std::int32_t index, bool& out)
{
    // Indexes start at 1: one below addresses no channel, as one past the end.
    if (index < 1) {
        KeepRefusedGetReason("no channel " + std::to_string(index));
        return kErrBWer;
    }
    Auto_PIActionReference reference;
    // The property goes in ahead of the channel it is read from, which limits the get to the
    // identifier.
    if (OSErr e = reference.putProperty(kClassProperty, kKeyIdentifier))
        return e;
    if (OSErr e = reference.putIndex(kClassChannel, static_cast<std::uint32_t>(index)))
        return e;
    Auto_PIActionDescriptor result(false);
    if (OSErr e = GetActionControlSuite()->Get(&result.handle, reference.get()))
        return e;
    // A get that reports success without a descriptor counts as a failure, before hasKey needs the
    // handle.
    if (!result.handle)
        return kErrParm;
    out = !result.hasKey(kKeyIdentifier);
    return noErr;
}

OSErr PsGetChannelVisibleByName(const std::string& name, bool& out)
{
    bool visible = false;
    const OSErr result = GetPropertyByName(name, kClassChannel, kKeyVisible, &visible, nullptr);
    if (result == noErr)
        out = visible;
    return result;
}

OSErr PsGetChannelVisibleByIndex(std::int32_t index, bool& out)
{
    return GetOptionalPropertyByIndex(index, kClassChannel, kKeyVisible, &out, nullptr);
}
