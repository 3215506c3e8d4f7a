#include "catalogue/filllayers/PatternPresets.h"

#include <algorithm>

#include "catalogue/presets/PhotoshopLists.h"

std::vector<std::string> patternPresetNames()
{
    return heldPatternNames();
}

std::string patternNameOf(const CatalogueNode& node, std::int32_t index, std::int32_t value)
{
    std::string name;
    if (node.readInputItemText(index, name))
        return name;
    return patternNameAt(node, value);
}

std::string patternNameAt(const CatalogueNode& node, std::int32_t value)
{
    const std::vector<std::string> names = photoshopPatternNames(node.side());
    if (names.empty())
        return {};
    const auto last = static_cast<std::int32_t>(names.size()) - 1;
    return names[static_cast<std::size_t>(std::clamp(value, 0, last))];
}
