#pragma once
// Copy, paste and paste in place, and the selection and edge refinements:
// mask all objects, decontaminate colours, defringe. Each plays one event and
// reports to its node exactly once; a dialog flag plays with the command's
// dialog, the others play silently. Events without a descriptor of their own
// (Copy Merged, Cut, Paste Into, Paste Outside, Clear, Flatten Image, the
// mattes) go through PlayEventGuarded.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "platform/photoshop/ActionSuites.h"

OSErr PsMaskAllObjects(bool sampleAllLayers, bool hardEdge, NodeInterface* node);
// amount in percent, width in pixels, both unclamped.
OSErr PsDecontaminateColors(bool dialog, std::int32_t amount, NodeInterface* node);
OSErr PsDefringe(bool dialog, std::int32_t width, NodeInterface* node);
// Copies the pixels of the selection or the current layer.
OSErr PsCopy(NodeInterface* node);
// Pastes as pixels without anti-aliasing.
OSErr PsPaste(NodeInterface* node);
OSErr PsPasteInPlace(NodeInterface* node);
// The event without a descriptor, silently; an exception (no host in the
// editor) is reported and returned as kErrBWer.
OSErr PlayEventGuarded(DescriptorEventID event, NodeInterface* node);
