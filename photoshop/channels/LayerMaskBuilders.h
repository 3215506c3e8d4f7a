#pragma once
// The layer mask of the current layer: make, delete or apply, enable and
// link it. Each builder plays one event silently and reports to its node
// exactly once.
#include "base/catalogue/NodeInterface.h"
#include "platform/photoshop/ActionSuites.h"

class Auto_PIActionReference;

// The mask of the target layer: 'Chnl' enumerated 'Chnl' 'Msk '.
OSErr PutLayerMaskReference(Auto_PIActionReference& reference);

// kind is the 'UsrM' value: 'RvlA' reveal all, 'HdAl' hide all, 'RvlS'
// reveal the selection, 'HdSl' hide the selection, 'Trns' from transparency.
OSErr PsMakeLayerMask(DescriptorEnumID kind, NodeInterface* node);
// Deletes the mask of the current channel, applying it to the layer first
// when apply is set.
OSErr PsDeleteLayerMask(bool apply, NodeInterface* node);
OSErr PsSetLayerMaskEnabled(bool enabled, NodeInterface* node);
OSErr PsSetLayerMaskLinked(bool linked, NodeInterface* node);
