#pragma once
// Commands on the channels of the current document: select or deselect,
// delete, duplicate, show or hide, rename and make a channel, and the table
// of the predefined (component) channels.
//
// A channel is named by a ChannelRef: a reference kind and the argument that
// kind uses: kChannelByName the name, kChannelByIndex the 1-based index, any
// other kind the predefined channel number (0 red .. 10 b). The arguments the
// kind does not use are ignored (-1 and an empty name). Where a builder
// says so, an index of 0 or less names the current (target) channels.
//
// Every builder plays one event silently and reports the outcome to its node
// exactly once, returning the same code: a failing put is reported and
// nothing is played; any exception (no host in the editor, a failed make) is
// reported as kErrBWer.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "base/values/Color.h"
#include "platform/photoshop/ActionSuites.h"

class Auto_PIActionReference;

constexpr std::int32_t kChannelPredefined = 0;
constexpr std::int32_t kChannelByName = 1;
constexpr std::int32_t kChannelByIndex = 2;

struct ChannelRef
{
    std::int32_t kind = kChannelPredefined;
    std::int32_t predefined = -1;
    std::string name;
    std::int32_t index = -1;
};

// The channel enumeration value of a predefined channel number: 0 'Rd  ',
// 1 'Grn ', 2 'Bl  ', 3 (gray) and 7 (black) 'Blck', 4 'Cyn ', 5 'Mgnt',
// 6 'Yllw', 8 'Lght', 9 'A   ', 10 'B   '; any other number 'Rd  '.
DescriptorEnumID PredefinedChannelToTypeID(std::int32_t channel);

// How a by-index reference with an index of 0 or less is written: as the
// index itself, or as the current channel.
enum class LowIndex
{
    Unchanged,
    CurrentChannel,
};

// Adds the channel element the kind names to the reference (class 'Chnl').
OSErr PutChannelReference(Auto_PIActionReference& reference, const ChannelRef& channel, LowIndex low);

// 'slct' when select, else 'Dslc'; with select and extend both set the
// channel joins the channels already selected. An index of 0 or less is sent
// as it is.
OSErr PsSelectChannel(bool select, const ChannelRef& channel, bool extend, NodeInterface* node);
OSErr PsDeleteChannel(const ChannelRef& channel, NodeInterface* node);
// The copy's name goes also when empty; invert always.
OSErr PsDuplicateChannel(const ChannelRef& channel, const std::string& newName, bool invert, NodeInterface* node);
// 'Shw ' when show, else 'Hd  ', on a list of the one channel.
OSErr PsSetChannelVisibility(const ChannelRef& channel, bool show, NodeInterface* node);
// Kind kChannelByName renames the channel of that name; every other kind the
// channel at index.
OSErr PsRenameChannel(std::int32_t kind, const std::string& name, std::int32_t index, const std::string& newName,
                      NodeInterface* node);
// A new alpha channel whose colour marks the masked areas; the opacity goes
// as given (no unit, no clamp).
OSErr PsMakeChannel(const std::string& name, const Color& color, std::int32_t opacity, NodeInterface* node);
