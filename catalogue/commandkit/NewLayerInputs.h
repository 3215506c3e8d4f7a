#pragma once
// The inputs every node that makes a new adjustment or fill layer starts
// with, in this order: the layer's name, clipping mask, colour mark (0 none,
// 1..7), blend mode (0 Normal .. 26 Luminosity) and opacity in percent. The
// node's own inputs follow from kNewLayerInputs on.
#include "base/catalogue/NodeDescription.h"

enum NewLayerInput
{
    NewLayerName,
    NewLayerClipMask,
    NewLayerColorMark,
    NewLayerMode,
    NewLayerOpacity,
    kNewLayerInputs,
};

void addNewLayerInputs(NodeDescription& d);
