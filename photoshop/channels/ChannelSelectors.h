#pragma once
// The channel selector inputs that the channel commands and queries and the
// loads of a selection from a channel share:
// the predefined channel list (its values are the predefined channel numbers
// of PredefinedChannelToTypeID) and the channel name.
#include <cstdint>

#include "base/catalogue/ParameterDeclaration.h"

ParameterDeclaration predefinedChannelInput(std::int32_t index);
ParameterDeclaration channelNameInput(std::int32_t index);
