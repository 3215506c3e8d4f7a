#include "catalogue/filllayers/FillLayerOptions.h"

#include <algorithm>

#include "catalogue/filllayers/PatternPresets.h"

FillLayerCreation readCreation(CatalogueNode& node)
{
    FillLayerCreation layer;
    layer.name = node.inputOr(NewLayerName, std::string());
    layer.clip = node.inputOr(NewLayerClipMask, false);
    layer.colorLabel = node.inputOr(NewLayerColorMark, std::int32_t(0));
    layer.blendMode = node.inputOr(NewLayerMode, std::int32_t(0));
    layer.opacity = std::clamp(node.inputOr(NewLayerOpacity, 100.0), 0.0, 100.0);
    return layer;
}

void addColorInput(NodeDescription& d, std::int32_t index)
{
    d.addParameter(colorInput(index, "Color:", "color").byDefault(Color(255, 255, 255)));
}

Color readColor(CatalogueNode& node, std::int32_t index)
{
    return node.inputOr(index, Color(255, 255, 255));
}

void readFillContent(CatalogueNode& node, OptionValues& fill, const OptionLayout& layout)
{
    readOptionInputs(node, fill, layout);
}

void addPatternInputs(NodeDescription& d, const OptionLayout& layout, AdjustOptionInput adjust)
{
    const std::size_t first = d.parameters.size();
    addOptionInputs(d, PatternFillOptions::table(), layout, adjust);
    // The list's items are the names of the moment, not of the table's.
    d.parameters[first + PatternFillOptions::Pattern].listCaptions = patternPresetNames();
}

void readPatternOptions(CatalogueNode& node, PatternFillOptions& fill, const OptionLayout& layout)
{
    readFillContent(node, fill, layout);
    if (layout.unticked == Unticked::KeepsValue && !fill.isSet(PatternFillOptions::Pattern))
        return;
    const std::int32_t input = layout.first + PatternFillOptions::Pattern;
    fill.text(PatternFillOptions::Pattern) = patternNameOf(node, input, node.inputOr(input, std::int32_t(0)));
}
