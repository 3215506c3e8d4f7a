#pragma once
// The Layer > Align, Layer > Distribute and Layer > Arrange commands on the
// target layers. Each reports its outcome to the node exactly once and
// returns it; an exception (no host in the editor) is reported as kErrBWer.
#include <cstdint>

#include "base/catalogue/NodeInterface.h"
#include "platform/photoshop/PITypes.h"

// 0 top edges, 1 vertical centres, 2 bottom edges, 3 left edges,
// 4 horizontal centres, 5 right edges; any other value top edges.
OSErr PsAlignSelectedLayers(std::int32_t alignment, NodeInterface* node);
// 0 to 5 as the alignments, 6 horizontal spacing, 7 vertical spacing; any
// other value top edges.
OSErr PsDistributeSelectedLayers(std::int32_t distribution, NodeInterface* node);
// 0 bring to front, 1 bring forward, 2 send backward, 3 send to back,
// 4 reverse; any other value bring to front.
OSErr PsArrangeSelectedLayers(std::int32_t arrangement, NodeInterface* node);
// Where a move in the stacking order goes ('Ordn'): 1 forward ('Nxt '),
// 2 backward ('Prvs'), 3 to the back ('Back'), any other value to the front
// ('Frnt'). The layer arrangement and the slice order share it.
DescriptorEnumID stackingOrdinalOf(std::int32_t arrangement);
