#pragma once
// The node types of the catalogue folders "Utilities" (the output line) and
// "Clipboard", one registration list per family source file. Each family's
// block is the inline namespace its source file lies in, so that the
// families' file-local names stay apart in a unity build.
#include <vector>

#include "base/catalogue/NodeDescription.h"

// Write To Output (OutputNodes.cpp).
inline namespace outputFamily {
std::vector<NodeDescription> outputNodeTypes();
NodeDescription Instantiate_WriteToOutputNode();
} // namespace outputFamily

// Clipboard Has File List, Get Clipboard File List Count, Get Clipboard File
// Name, Clipboard Has Image, Get Clipboard Image Width and Height
// (ClipboardNodes.cpp).
inline namespace clipboardFamily {
std::vector<NodeDescription> clipboardNodeTypes();
NodeDescription Instantiate_ClipboardHasFileListNode();
NodeDescription Instantiate_GetClipboardFileListCountNode();
NodeDescription Instantiate_GetClipboardFileNameNode();
NodeDescription Instantiate_ClipboardHasImageNode();
NodeDescription Instantiate_GetClipboardImageWidthNode();
NodeDescription Instantiate_GetClipboardImageHeightNode();
} // namespace clipboardFamily
