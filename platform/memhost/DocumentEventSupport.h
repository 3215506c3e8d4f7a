#pragma once
// What the host's event handlers share: the references under 'null', the
// layers they name, and layer properties applied from a command's object.
#include <functional>
#include <vector>

#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

// The references under 'null': one reference, or a list of them.
std::vector<HostReference> targetsOf(const HostDescriptor* descriptor);
// The first element of the reference under key, null without one.
const ReferenceElement* firstTarget(const HostDescriptor* d, DescriptorKeyID key = kKeyNull);
// Whether an element is ('Ordn' 'Trgt'), the target one of its class.
bool isOrdinalTarget(const ReferenceElement& e);
// Whether a reference names the selected layers ('Lyr ' 'Ordn' 'Trgt').
bool namesSelectedLayers(const HostReference& r);
// The layers a reference names: every selected layer for 'Ordn' 'Trgt', else
// the one element.
OSErr layersOf(MemHost& host, const HostReference& r, HostDocument*& doc, std::vector<std::int32_t>& ids);
// Percent of a command to the host's 0..255.
std::int32_t hostOpacity(double percent);
// Applies the keys of a layer object ('Nm  ', 'Opct', "fillOpacity", 'Md  ',
// 'Clr ', 'Vsbl'); other keys are kept as the layer's extra properties.
void applyLayerProperties(MemHost& host, HostLayer& layer, const HostDescriptor& properties);
// A layer's bounds ("bounds") in pixels; false for a layer without them.
bool layerBounds(MemHost& host, const HostLayer& layer, HostRect& out);
// Puts a layer's bounds, with their width and height; a rectangle there
// keeps its class and its other keys.
void setLayerBounds(MemHost& host, HostLayer& layer, const HostRect& bounds);
// Leaves a layer a command made without bounds, saying why the host cannot
// know them (a text that lasts as long as the program).
void forgetLayerBounds(MemHost& host, HostLayer& layer, const char* why);
// The bounds of a group made of children: its start's hold theirs (empty
// for none; unknown where one of theirs is), its end marker's are empty.
void boundGroup(MemHost& host, HostLayer& start, HostLayer& end, const std::vector<HostLayer>& children);
// 'Mk  ' of a layer: a new layer right above the current one, its properties
// from 'Usng'; the answer holds its 'LyrI'.
OSErr makeLayer(MemHost& host, const HostDescriptor* d, HostDescriptor& result);
// The same, giving the layer made, for a kind of layer made as a plain one
// first.
OSErr makeLayer(MemHost& host, const HostDescriptor* d, HostDescriptor& result, HostLayer*& made);
// The active document, or the refusal of a command with none open: the one
// place the host checks for it, for the handlers that refuse something else
// first and for the helpers they share.
OSErr activeDocument(MemHost& host, HostDocument*& doc);
// The document the elements of a reference from first on name, else (with
// none there) the active one.
OSErr documentFrom(MemHost& host, const HostReference& r, std::size_t first, HostDocument*& doc);
// For a resolver: the document of the container, else the active one; a
// container in no document gives lost.
OSErr documentIn(MemHost& host, const ResolvedElement* container, HostDocument*& doc,
                 OSErr lost = kHostErrNoSuchElement);
// A handler of an event on the active document or on state it keeps (its
// guides, its slices): without a document it answers activeDocument's
// refusal.
using ActiveDocumentEvent = std::function<OSErr(MemHost& host, HostDocument& doc, const HostDescriptor* d)>;
HostEventHandler onActiveDocument(ActiveDocumentEvent event);
// The row of a target some other row would take that is left to the event's
// own handler.
OSErr passedOn(MemHost& host, const HostDescriptor* d, HostDescriptor& result);
