#pragma once
// The clipboard as the in-memory host plays the Edit menu: Copy and Cut
// ('copy', 'cut ') hold the current layer of the active document, Copy Merged
// ('CpyM') holds the document's visible result; Paste, Paste in Place
// ('past') and Paste Into / Paste Outside ('PstI', 'PstO', which also need a
// selection) make a new layer above the current one from what it holds, and
// fail while it holds nothing. No pixels are modelled: the clipboard keeps
// where the copied pixels lay, which a pasted layer's bounds come from (in
// place there, else centred on the selection or the canvas).
#include <cstdint>

#include "platform/memhost/HostDocument.h"

struct HostClipboard
{
    bool holdsPixels = false;
    bool merged = false;
    std::int32_t documentId = 0;
    std::int32_t layerId = 0; // 0 for a merged copy
    // The copied pixels' bounds in their document; unknown where a layer
    // copied had none the host knows.
    bool boundsKnown = false;
    HostRect bounds;
    // How many pastes made a layer, in all.
    std::int32_t pastes = 0;
};
