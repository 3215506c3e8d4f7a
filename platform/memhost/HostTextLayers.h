#pragma once
// Text layers of the in-memory host: 'Mk  ' of class 'TxLr' makes a layer of
// layerKind 3 above the current one, holding the 'Usng' object as its text
// object ('Txt ', class 'TxLr'), named after its text as the image editor
// names a new text layer. 'setd' of a 'TxLr' element merges the keys of its
// 'T   ' object into the layer's text object; a layer that is no text layer
// is no such element.
#include "platform/memhost/MemHost.h"

OSErr makeTextLayer(MemHost& host, const HostDescriptor* d, HostDescriptor& result);
OSErr setTextLayer(MemHost& host, const HostReference& reference, const HostDescriptor& descriptor);
