#pragma once
// The inputs the fill-layer families share: the creation options of the New
// nodes, the solid colour, and the gradient and pattern fields
// (photoshop/filllayers/FillContentOptions.h; checkable and unticked in the
// setters), with the reads that turn them into the builders' options.
#include <cstdint>

#include "base/catalogue/CatalogueNode.h"
#include "base/catalogue/NodeDescription.h"
#include "catalogue/commandkit/NewLayerInputs.h"
#include "catalogue/commandkit/OptionInputs.h"
#include "photoshop/filllayers/FillLayerBuilders.h"

// The New nodes' inputs 0 to 4 (catalogue/commandkit/NewLayerInputs.h):
// name, clipping mask, colour mark, mode, opacity.
constexpr std::int32_t kCreationInputs = kNewLayerInputs;
// Inputs 0 to 4 read, the opacity clamped to 0..100.
FillLayerCreation readCreation(CatalogueNode& node);

void addColorInput(NodeDescription& d, std::int32_t index);
Color readColor(CatalogueNode& node, std::int32_t index);

// The gradient's or the pattern's fields read from a layout of their inputs
// in table order: every input (the New nodes), or, where each has its check
// box, the ticked ones alone (the setters).
void readFillContent(CatalogueNode& node, OptionValues& fill, const OptionLayout& layout);

// The pattern's inputs over a layout in table order: the "Pattern:" list
// holds the pattern names of the moment the node type is described; adjust
// (if any) declares the others as its family does.
void addPatternInputs(NodeDescription& d, const OptionLayout& layout, AdjustOptionInput adjust = nullptr);
// The pattern's fields read as readFillContent reads them; the name is the
// one saved with the list's item, else the name at the list's value in the
// list of the moment (catalogue/filllayers/PatternPresets.h).
void readPatternOptions(CatalogueNode& node, PatternFillOptions& fill, const OptionLayout& layout);
