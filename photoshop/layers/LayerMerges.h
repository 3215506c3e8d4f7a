#pragma once
// Merging the selected layers ('Mrg2') and the visible layers ('MrgV'): an
// empty descriptor (present, with no keys), played silently. The outcome is
// reported to the node exactly once; a failure to make the descriptor and
// any exception (no host in the editor) are reported too, as kErrBWer.
#include "base/catalogue/NodeInterface.h"

OSErr PsMergeLayers(NodeInterface* node);
OSErr PsMergeVisible(NodeInterface* node);
