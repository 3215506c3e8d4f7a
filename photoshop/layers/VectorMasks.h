#pragma once
// The vector mask of the current layer: added revealing or hiding all, made
// from the current path, deleted, enabled or disabled, linked or unlinked.
// Each builder plays one event silently, reports its outcome to its node
// exactly once and returns it; a failing put is reported and nothing is
// played; any exception (no host in the editor) is reported as kErrBWer.
#include "base/catalogue/NodeInterface.h"
#include "platform/photoshop/PITypes.h"

// 'Mk  ' of a 'Path' at the vector mask 'Usng' contents ('RvlA' or 'HdAl'),
// passed on unchanged.
OSErr PsMakeVectorMask(DescriptorEnumID contents, NodeInterface* node);
// 'Mk  ' of a 'Path' at the vector mask using the target path.
OSErr PsMakeVectorMaskFromPath(NodeInterface* node);
// 'Dlt ' of the current layer's vector mask.
OSErr PsDeleteVectorMask(NodeInterface* node);
// 'setd' of the current layer's "vectorMaskEnabled", "vectorMaskLinked".
OSErr PsSetVectorMaskEnabled(bool enabled, NodeInterface* node);
OSErr PsSetVectorMaskLinked(bool linked, NodeInterface* node);
