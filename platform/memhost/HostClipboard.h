#pragma once
// The clipboard as the in-memory host plays the Edit menu: Copy and Cut
// ('copy', 'cut ') hold the current layer of the active document, Copy Merged
// ('CpyM') holds the document's visible result; Paste, Paste in Place
// ('past') and Paste Into / Paste Outside ('PstI', 'PstO', which also need a
// selection) make a new layer above the current one from what it holds, and
// fail while it holds nothing. No pixels are modelled.
#include <cstdint>

struct HostClipboard
{
    bool holdsPixels = false;
    bool merged = false;
    std::int32_t documentId = 0;
    std::int32_t layerId = 0; // 0 for a merged copy
    // How many pastes made a layer, in all.
    std::int32_t pastes = 0;
};
