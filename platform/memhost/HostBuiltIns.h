#pragma once
// What every MemHost knows from the start: documents, layers and the
// background layer as reference elements, and the events that select,
// delete, hide, show, set and make them and read properties ('getd').
#include "base/values/OSErr.h"

class MemHost;
struct ReferenceElement;
struct ResolvedElement;

void registerDocumentResolvers(MemHost& host);
void registerDocumentEvents(MemHost& host);
// 'Mk  ' of documents and layers; 'CpTL' and 'CtTL' make a layer above the
// current one.
void registerMakeEvents(MemHost& host);
// The application, its action sets and their actions (HostApplication.h).
void registerApplicationResolvers(MemHost& host);
// 'Opn ' of the host's files and 'Cls ' (HostDocumentFiles.cpp).
void registerDocumentFileEvents(MemHost& host);
// 'save' of an alias, writing the file (HostSaving.h).
void registerSaveEvents(MemHost& host);
// Live-shape changes of shape layers (HostShapes.h).
void registerShapeEvents(MemHost& host);
// Layer styles: 'Lefx' set, shown and hidden per effect copy
// (LayerEffectsState.cpp).
void registerLayerStyleEvents(MemHost& host);
// The layer a reference element names in its document (the active one when
// no container is given), by target, index, identifier or name.
OSErr resolveLayerElement(MemHost& host, const ReferenceElement& element, const ResolvedElement* container,
                          ResolvedElement& out);
// Adjustment layers: their resolver and 'setd' of class 'AdjL'; 'Mk  ' makes
// them with the other layers (AdjustmentLayers.cpp, MakeEvents.cpp).
void registerAdjustmentLayerEvents(MemHost& host);
// The selection's events (HostSelection.h).
void registerSelectionEvents(MemHost& host);
// Channels and layer masks (HostChannels.h): their resolver and the rows of
// the events by a channel, which leave every other form to the event's own
// handler.
void registerChannelModel(MemHost& host);
// The script events (HostScripting.h).
void registerScriptEvents(MemHost& host);
// Copy, the pastes, Clear, Flatten Image, find and replace in text layers
// and moving layers by an offset (HostClipboard.h, EditEvents.cpp).
void registerEditEvents(MemHost& host);
// The Image menu on documents (ImageEvents.cpp): 'Rtte' turns the canvas (a
// quarter turn swaps width and height, any other angle gives the turned
// canvas's bounding box); 'Dplc' of a document adds a copy, named by 'Nm  '
// or "<name> copy", one background layer when 'Mrgd', and makes it active.
// 'ImgS' sets the resolution or the size in pixels, 'CnvS' the canvas's size
// in pixels (added with 'Rltv'), 'Crop' crops to the selection's bounds.
void registerImageEvents(MemHost& host);
