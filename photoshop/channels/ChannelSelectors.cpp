/*
 * Declares the two shared channel inputs, each at the index its caller gives.
 */
#include "photoshop/channels/ChannelSelectors.h"

#include "base/catalogue/InputDeclaration.h"

ParameterDeclaration predefinedChannelInput(std::int32_t index)
{
    // An option's position is its channel number, so the order is fixed: Black is 7.
    return listInput(index, "Channel:", "channel")
        .options({"Red", "Green", "Blue", "Gray", "Cyan", "Magenta", "Yellow", "Black", "Lightness", "a", "b"})
        .separatorsAt({3, 5, 10});
}

ParameterDeclaration channelNameInput(std::int32_t index)
{
    return stringInput(index, "Channel Name:", "ch_name");
}
