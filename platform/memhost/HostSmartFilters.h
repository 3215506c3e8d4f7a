#pragma once
// The smart filters of smart-object layers in the in-memory host, and their
// shared filter mask, kept among the layer's properties as the image editor
// answers them: "smartObjectMore" (an object of class 'null') holds
// "filterFX" {'enab': the filters are on, "filterMaskEnable": the mask is on},
// and the layer answers "hasFilterMask".
//
// The document fixture gives a smart-object layer smart filters with
//
//   {"name": "S", "smartFilters": {"enabled": true, "filterMask": true, "filterMaskEnabled": true}}
//
// each flag true when left out; "filterMask": false leaves the layer without
// a mask (and without "filterMaskEnable"). A layer with smart filters is a
// smart object (layerKind 5); one whose "kind" says otherwise is refused.
//
// The events, rows by their target but for 'Mk  ', which the channels'
// row of a new 'Chnl' asks first (makeFilterMaskAt); the row of 'setd' of a
// layer takes "filterMaskEnable" and hands the rest of the play on:
// 'Shw ' / 'Hd  ' of "filterFX" over a layer switch the filters on or off;
// 'Dlt ' of "filterFX" clears them (the mask goes with them); 'Dlt ' of
// ('Chnl' 'Chnl' "filterMask") over a layer deletes the mask; 'Mk  ' of a
// 'Chnl' at ('Chnl' 'Chnl' "filterMask") adds one to the current layer, its
// 'Usng' one of the four 'UsrM' fills; 'setd' of a layer whose 'T   ' holds
// "filterMaskEnable" switches the mask. A layer without smart filters, or
// without the mask the event needs, is kHostErrNoSuchElement; a mask where
// there is one already, or a fill that is none of the four, is
// kHostErrBadParameter. Rasterizing a layer drops its "hasFilterMask" with
// its smart-object properties.
#include <rapidjson/document.h>

#include <string>

#include "platform/memhost/MemHost.h"

// A fixture layer's "smartFilters", when it has one.
bool readSmartFiltersFixture(MemHost& host, const rapidjson::Value& layer, HostLayer& l, std::string& error);
void registerSmartFilterEvents(MemHost& host);
// 'Mk  ' of a new channel ('Nw  ' the class 'Chnl') at the filter mask
// ('At  ' ('Chnl' 'Chnl' "filterMask")): one added to the current layer;
// kHostEventPassedOn when 'At  ' names no filter mask.
OSErr makeFilterMaskAt(MemHost& host, const HostDescriptor& d);
// Rasterizing leaves no smart object behind it: a layer that lost its
// "smartObjectMore" loses its "hasFilterMask" too.
void dropMasksOfPlainLayers(MemHost& host);
