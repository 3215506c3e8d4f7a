#pragma once
// A text layer's whole text: the setter replaces it, the reader reads it from
// the layer's text object ('Txt ').
#include <string>

#include "catalogue/core/NodeInterface.h"
#include "photoshop/core/LayerTarget.h"
#include "platform/photoshop/OSErr.h"

// 'setd' of the text layer target names (the rule of PutTextLayerReference)
// with 'T   ' an object of class 'TxLr' whose 'Txt ' is text, also when it is
// empty; played silently, reported to node.
OSErr PsSetTextLayerText(const LayerTarget& target, const std::string& text, NodeInterface* node);

// The text of the layer target names (a negative index or identifier the
// current layer): its text object's 'Txt '. A failed read of the text object
// or of its text is returned; nothing is reported.
OSErr PsGetTextLayerText(const LayerTarget& target, std::string& text);
