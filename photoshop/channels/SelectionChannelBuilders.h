#pragma once
// The selection and the channels: save the selection into a new channel,
// into an existing channel or into the layer mask, and load a channel or a
// layer mask as the selection.
//
// operation: 0 replace, 1 add, 2 subtract, 3 intersect; any other value
// replaces. Saving adds, subtracts or intersects the selection into the
// channel ('Add ', 'Sbtr', 'Intr' with 'null' the selection) or replaces the
// channel with it ('setd' of the channel to the selection); loading does the
// same the other way round. A dialog flag plays with the command's dialog.
// Each builder plays one event and reports to its node exactly once.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/channels/ChannelBuilders.h"
#include "photoshop/core/OptionFields.h"
#include "platform/photoshop/ActionSuites.h"

// With newDocument the selection becomes a new document holding the channel
// ('Mk  '); else a new channel of the document (documentId 1 or more), or of
// the current document ('Dplc').
struct SaveSelectionToNewChannelOptions
{
    enum Field
    {
        Name,
        NewDocument,
        DocumentId
    };
    static const OptionTable& table();
};
OSErr PsSaveSelectionToNewChannel(bool dialog, const OptionValues& values, NodeInterface* node);
// The channel by its index (sent as it is, 0 included) or its name, in the
// document documentId when that is 1 or more, else in the current document.
struct SaveSelectionToChannelByIndexOptions
{
    enum Field
    {
        DocumentId,
        ChannelIndex,
        Operation
    };
    static const OptionTable& table();
};
OSErr PsSaveSelectionToChannelByIndex(bool dialog, const OptionValues& values, NodeInterface* node);
struct SaveSelectionToChannelByNameOptions
{
    enum Field
    {
        DocumentId,
        ChannelName,
        Operation
    };
    static const OptionTable& table();
};
OSErr PsSaveSelectionToChannelByName(bool dialog, const OptionValues& values, NodeInterface* node);
// Into the layer mask of the current layer.
OSErr PsSaveSelectionToLayerMask(bool dialog, std::int32_t operation, NodeInterface* node);

// A load of the selection: the channel or mask it is loaded from (the
// source), whether it is inverted (which goes always) and the operation.
struct LoadSelectionFields
{
    enum Field
    {
        Source,
        Invert,
        Operation
    };
};
// The channel as ChannelBuilders.h names it: a predefined channel by its
// number, a channel by its name, or by its index (0 or less the current
// channel).
struct LoadSelectionFromPredefinedChannelOptions : LoadSelectionFields
{
    static const OptionTable& table();
};
OSErr PsLoadSelectionFromPredefinedChannel(bool dialog, const OptionValues& values, NodeInterface* node);
struct LoadSelectionFromChannelByNameOptions : LoadSelectionFields
{
    static const OptionTable& table();
};
OSErr PsLoadSelectionFromChannelByName(bool dialog, const OptionValues& values, NodeInterface* node);
struct LoadSelectionFromChannelByIndexOptions : LoadSelectionFields
{
    static const OptionTable& table();
};
OSErr PsLoadSelectionFromChannelByIndex(bool dialog, const OptionValues& values, NodeInterface* node);
// The layer mask of the layer with the identifier; a layer ID of 0 or less
// names the mask of the current layer (the nodes describe 0 so), not a layer
// with identifier 0, which no layer has.
struct LoadSelectionFromMaskOptions : LoadSelectionFields
{
    static const OptionTable& table();
};
OSErr PsLoadSelectionFromLayerMask(bool dialog, const OptionValues& values, NodeInterface* node);
