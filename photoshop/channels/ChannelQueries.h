#pragma once
// What the channel query nodes read of the current document's channels: the
// number of channels, a channel's name, whether a predefined channel exists,
// its item index and visibility, whether a channel by index is a component
// channel, and a channel's visibility by name or index. Each asks the image
// editor with one get, writes its answer only on success, reports to no node
// and lets the suite getters' exceptions pass to the caller.
#include <cstdint>
#include <string>

#include "base/values/OSErr.h"

// 'NmbO' of the current document; an answer without it leaves out as it was.
OSErr PsGetChannelsCount(std::int32_t& out);
// 'ChnN' of the channel at the 1-based index; a negative index is the current
// channel.
OSErr PsGetChannelNameByIndex(std::int32_t index, std::string& out);
// 'Vsbl' and 'ItmI' of a predefined channel (the channel number of
// PredefinedChannelToTypeID); a channel the document lacks fails.
OSErr PsGetPredefinedChannelVisible(std::int32_t channel, bool& out);
OSErr PsGetPredefinedChannelIndex(std::int32_t channel, std::int32_t& out);
// Whether the current document has the predefined channel: the channel's
// 'Vsbl' answered is yes; when it is not, the current document decides:
// there, it lacks the channel (no, a success); not there, its error.
OSErr PsHasPredefinedChannel(std::int32_t channel, bool& out);
// Whether the channel at the 1-based index is a component channel: one that
// the image editor answers without an identifier 'Idnt' (alpha and spot
// channels have one). A failed get, a channel that does not exist among
// them, fails and leaves out as it was; an index below 1 addresses no
// channel and fails without asking, saying so.
OSErr PsIsPredefinedChannelByIndex(std::int32_t index, bool& out);
OSErr PsGetChannelVisibleByName(const std::string& name, bool& out);
// The index goes as it is; an answer without 'Vsbl' leaves out as it was.
OSErr PsGetChannelVisibleByIndex(std::int32_t index, bool& out);
