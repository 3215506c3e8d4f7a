#pragma once
// The inputs the fill-layer families share: the creation options of the New
// nodes, the solid colour, and the gradient and pattern options (checkable
// and unticked in the setters), with the reads that turn them into the
// builders' option records.
#include <cstdint>

#include "base/catalogue/CatalogueNode.h"
#include "base/catalogue/NodeDescription.h"
#include "catalogue/commandkit/NewLayerInputs.h"
#include "photoshop/filllayers/FillLayerBuilders.h"

// Reads input index into value when the input is ticked, and says so in
// flag; an input that is not ticked is not read (value keeps what it holds).
template<class T> void readIfTicked(CatalogueNode& node, std::int32_t index, T& value, bool& flag)
{
    flag = node.isInputChecked(index);
    if (flag)
        node.input(index, value);
}

// The New nodes' inputs 0 to 4 (catalogue/commandkit/NewLayerInputs.h):
// name, clipping mask, colour mark, mode, opacity.
constexpr std::int32_t kCreationInputs = kNewLayerInputs;
// Inputs 0 to 4 read, the opacity clamped to 0..100.
FillLayerCreation readCreation(CatalogueNode& node);

void addColorInput(NodeDescription& d, std::int32_t index);
Color readColor(CatalogueNode& node, std::int32_t index);

// The nine gradient options from input first on.
void addGradientInputs(NodeDescription& d, std::int32_t first, bool checkable);
// Every option read (the New node).
GradientFillOptions readGradientOptions(CatalogueNode& node, std::int32_t first);
// The ticked options read, the others at their defaults (the setters).
GradientFillOptions readTickedGradientOptions(CatalogueNode& node, std::int32_t first, GradientFillFlags& flags);

// The six pattern options from input first on; the list holds the pattern
// names of the moment the node type is described.
void addPatternInputs(NodeDescription& d, std::int32_t first, bool checkable);
// The "pattern" value becomes the name at that place of the list of the
// moment.
PatternFillOptions readPatternOptions(CatalogueNode& node, std::int32_t first);
PatternFillOptions readTickedPatternOptions(CatalogueNode& node, std::int32_t first, PatternFillFlags& flags);

// The value of one option of a gradient (0 gradient, 1 style, 2 angle, 3
// scale, 4 reverse, 5 dither, 6 align, 7 offset X, 8 offset Y) or a pattern
// (0 name, 1 angle, 2 scale, 3 link, 4 offset X, 5 offset Y) as its output
// gives it.
NodeValue gradientFillValue(const GradientFillOptions& fill, int option);
NodeValue patternFillValue(const PatternFillOptions& fill, int option);
