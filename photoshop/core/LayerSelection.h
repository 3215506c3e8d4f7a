#pragma once
// Builders that delete layers, switch the active document, change the layer
// selection and show one layer alone. Each reports its outcome to the node
// once and returns it; all play without dialog.
#include <cstdint>
#include <string>

#include "base/catalogue/NodeInterface.h"
#include "photoshop/core/LayerTarget.h"

// Selection mode of the layer selectors.
enum LayerSelectionMode : std::int32_t
{
    kSelectOnly = 0, // also every value outside 1..3
    kAddToSelection = 1,
    kRemoveFromSelection = 2,
    kAddToSelectionContinuous = 3,
};

// A negative index (kind 0) or identifier (kind 1) deletes the current layer.
OSErr PsDeleteLayer(const LayerTarget& target, NodeInterface* node);
OSErr PsDeleteHiddenLayers(NodeInterface* node);

// Index, identifier, name and offset go to the host unchanged.
OSErr PsSelectDocumentByIndex(std::int32_t index, NodeInterface* node);
OSErr PsSelectDocumentByID(std::int32_t identifier, NodeInterface* node);
OSErr PsSelectDocumentByName(const std::string& name, NodeInterface* node);
// Offset from the active document (1 the next, -1 the previous).
OSErr PsSelectDocumentByOffset(std::int32_t offset, NodeInterface* node);

OSErr PsSelectLayerByIndex(std::int32_t index, std::int32_t selectionMode, NodeInterface* node);
OSErr PsSelectLayerByID(std::int32_t identifier, std::int32_t selectionMode, NodeInterface* node);
OSErr PsSelectLayerByName(const std::string& name, std::int32_t selectionMode, NodeInterface* node);
OSErr PsSelectAllLayers(NodeInterface* node);
OSErr PsSelectNoLayers(NodeInterface* node);

// Hides every layer of the target document but the one with the identifier,
// which it shows: five queued events. The identifier is checked before
// anything is queued, so a layer that does not exist hides nothing; a
// negative identifier stands for the layer current when the builder starts.
OSErr Layer_ShowExclusively(std::int32_t layerIdentifier, NodeInterface* node);
