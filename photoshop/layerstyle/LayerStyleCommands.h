#pragma once
// The commands of the Layer Style menu that work on whole styles: paste and
// clear the style of the current layer, the document's global light, layers
// made from the style, all effects of the document or of the current layer
// shown or hidden, and effects scaled. Each plays one event with the values
// as given (nothing is clamped) and reports the outcome to the node once.
#include "base/catalogue/NodeInterface.h"
#include "base/values/OSErr.h"

// 'CpFX' without descriptor.
OSErr PsCopyLayerStyle(NodeInterface* node);
// 'PaFX' with "allowPasteFXOnLayerSet" true.
OSErr PsPasteLayerStyle(NodeInterface* node);
// "disableLayerStyle" of the current layer.
OSErr PsClearLayerStyle(NodeInterface* node);
// 'setd' of the current document's 'gblA': 'gagl' and "globalAltitude" in degrees.
OSErr PsSetGlobalLight(bool dialog, double angle, double altitude, NodeInterface* node);
// 'Mk  ' of layers using the current layer's 'Lefx'.
OSErr PsMakeLayersFromLayerStyle(NodeInterface* node);
// 'setd' of the current document's 'lfxv'.
OSErr PsSetDocumentEffectsVisibility(bool visible, NodeInterface* node);
// "scaleEffectsEvent" with 'Scl ' in percent.
OSErr PsScaleEffects(bool dialog, double scale, NodeInterface* node);
// 'Shw ' or 'Hd  ' of the current layer's 'Lefx'.
OSErr PsSetLayerEffectsVisibility(bool visible, NodeInterface* node);
