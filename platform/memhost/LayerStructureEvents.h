#pragma once
// The events that change the structure of a document's layer stack: new
// groups and artboards (with 'From' the selected layers move into them), the
// background made from a layer and back, duplicates of layers (within the
// document, into a named one, into a new one), placed files, ungrouping,
// artboard edits and clipping masks.
#include "platform/memhost/MemHost.h"

// 'Mk  ' of an element other than a document ('Nw  ') or a plain layer:
// "layerSection", "artboardSection", 'BckL', and 'Dcmn' from a layer under
// 'Usng'. Other elements are accepted, not modelled.
OSErr makeLayerStructure(MemHost& host, const HostDescriptor* descriptor, HostDescriptor& result);
// 'setd' of the property 'Bckg' of 'Lyr ': the background becomes a normal
// layer with the properties of 'T   ' (named "Layer 0" unless it names one).
OSErr setBackgroundToLayer(MemHost& host, const HostDescriptor* descriptor);
// 'Dplc' of layers, 'Plc ', "ungroupLayersEvent", "editArtboardEvent", 'GrpL',
// 'move' of the current layer to an index, 'Mrg2' and 'MrgV'.
void registerLayerStructureEvents(MemHost& host);
// "linkSelectedLayers", "unlinkSelectedLayers", "selectLinkedLayers"
// (LayerLinkEvents.cpp).
void registerLayerLinkEvents(MemHost& host);

// 'Fl  ' from a point, 'Flip' and 'Trnf' of the current layer, 'Algn' of the
// selected layers (LayerPixelEvents.cpp).
void registerLayerPixelEvents(MemHost& host);
// The smart object events: convert to a smart object, a copy, to layers,
// relink, replace, export, convert to linked and embed, the image-stack
// renderer, "rasterizeLayer" and "rasterizeAll" (SmartObjectEvents.cpp).
void registerSmartObjectEvents(MemHost& host);
// 'setd' of the application's 'FrgC' or 'BckC' (a property of 'Clr '): the
// colour object of 'T   ' becomes the application's property.
OSErr setApplicationColor(MemHost& host, const HostDescriptor* descriptor, DescriptorKeyID which);
// 'Mk  ' of a 'Path' at the vector mask: the current layer gets one,
// enabled and linked ("hasVectorMask", "vectorMaskEnabled",
// "vectorMaskLinked"); a layer that has one, or the background, cannot.
OSErr makeVectorMask(MemHost& host, const HostDescriptor* descriptor);
// 'Dlt ' of the current layer's vector mask; a layer without one fails.
OSErr deleteVectorMask(MemHost& host);
