// Photoshop's fonts by position: the number of families, a family's name, a
// style's name and a font's full name at 1-based font and style indexes, and
// the font index of a full name. The fonts come from the font list of the
// program the node runs in (PhotoshopLists.h); no node reports an error: a
// lookup that finds nothing (an index outside the list, a name not found)
// refuses its value to the reader, the node holding the empty text or 0.
#include <limits>

#include "catalogue/presets/PhotoshopLists.h"
#include "catalogue/presets/PresetNodeTypes.h"

inline namespace fontFamily {

NodeDescription Instantiate_FindFontByNameNode();
NodeDescription Instantiate_GetFontFamilyNode();
NodeDescription Instantiate_GetFontNameNode();
NodeDescription Instantiate_GetFontsCountNode();
NodeDescription Instantiate_GetFontStyleNode();

std::vector<NodeDescription> fontNodeTypes()
{
    return {Instantiate_FindFontByNameNode(), Instantiate_GetFontFamilyNode(), Instantiate_GetFontNameNode(),
            Instantiate_GetFontsCountNode(), Instantiate_GetFontStyleNode()};
}

namespace {

enum Input
{
    FontIndex,
    StyleIndex,
};

enum FindInput
{
    FontName,
};

// The family at a 1-based font index; null outside the list.
const FontFamilyEntry* familyAt(const std::vector<FontFamilyEntry>& fonts, std::int32_t index)
{
    if (index < 1 || static_cast<std::size_t>(index) > fonts.size())
        return nullptr;
    return &fonts[static_cast<std::size_t>(index) - 1];
}

// The style at a 1-based style index of the family; null outside its styles.
const std::string* styleAt(const FontFamilyEntry* family, std::int32_t index)
{
    if (!family || index < 1 || static_cast<std::size_t>(index) > family->styles.size())
        return nullptr;
    return &family->styles[static_cast<std::size_t>(index) - 1];
}

std::string fullName(const FontFamilyEntry& family, const std::string& style)
{
    return family.family + " " + style;
}

// The 1-based index of the first family with a style whose full name is the
// text exactly; refused when none has. A family name alone names no font, unless
// the family lists no styles (the editor's list may hold such a family).
void Compute_FindFontByNameNode(CatalogueNode& node, int output)
{
    const std::string name = node.inputOr(FontName, std::string());
    const std::vector<FontFamilyEntry> fonts = photoshopFontList(node.side());
    std::int32_t found = 0;
    for (std::size_t f = 0; f < fonts.size() && found == 0; ++f) {
        if (fonts[f].styles.empty() && fonts[f].family == name)
            found = static_cast<std::int32_t>(f) + 1;
        for (const std::string& style : fonts[f].styles) {
            if (fullName(fonts[f], style) == name) {
                found = static_cast<std::int32_t>(f) + 1;
                break;
            }
        }
    }
    setLookedUpOutput(node, output, found != 0 ? std::optional<NodeValue>(found) : std::nullopt, std::int32_t(0));
}

void Compute_GetFontsCountNode(CatalogueNode& node, int output)
{
    node.setOutput(output, NodeValue(static_cast<std::int32_t>(photoshopFontList(node.side()).size())));
}

void Compute_GetFontFamilyNode(CatalogueNode& node, int output)
{
    const std::int32_t font = node.inputOr(FontIndex, std::int32_t(-1));
    const std::vector<FontFamilyEntry> fonts = photoshopFontList(node.side());
    const FontFamilyEntry* family = familyAt(fonts, font);
    setLookedUpOutput(node, output, family ? std::optional<NodeValue>(family->family) : std::nullopt, std::string());
}

void Compute_GetFontStyleNode(CatalogueNode& node, int output)
{
    const std::int32_t font = node.inputOr(FontIndex, std::int32_t(-1));
    const std::int32_t style = node.inputOr(StyleIndex, std::int32_t(-1));
    const std::vector<FontFamilyEntry> fonts = photoshopFontList(node.side());
    const std::string* name = styleAt(familyAt(fonts, font), style);
    setLookedUpOutput(node, output, name ? std::optional<NodeValue>(*name) : std::nullopt, std::string());
}

void Compute_GetFontNameNode(CatalogueNode& node, int output)
{
    const std::int32_t font = node.inputOr(FontIndex, std::int32_t(-1));
    const std::int32_t style = node.inputOr(StyleIndex, std::int32_t(-1));
    const std::vector<FontFamilyEntry> fonts = photoshopFontList(node.side());
    const FontFamilyEntry* family = familyAt(fonts, font);
    const std::string* name = styleAt(family, style);
    setLookedUpOutput(node, output, name ? std::optional<NodeValue>(fullName(*family, *name)) : std::nullopt,
                      std::string());
}

ParameterDeclaration indexInput(std::int32_t index, const std::string& caption, const std::string& key,
                                const std::string& tooltip)
{
    return integerInput(index, caption, key)
        .byDefault(1)
        .range(1, std::numeric_limits<std::int32_t>::max())
        .tooltip(tooltip);
}

} // namespace

NodeDescription Instantiate_FindFontByNameNode()
{
    NodeDescription d = describePureNode(Compute_FindFontByNameNode, "Find Font By Name", "FindFontByName");
    d.addParameter(stringInput(FontName, "Font Name:", "font_name")
                       .tooltip("Font's name to search in fonts list. Returns index (that starts from 1) of that "
                                "font in the list or 0 if there is no font with such name."));
    d.addOutput(NeutralValueType::Integer, "font_index", "Font Index");
    d.setHelp("Find Font By Name",
              "Searches for a font by the specified name and returns its index, or 0 if no such font is found.");
    return d;
}

NodeDescription Instantiate_GetFontFamilyNode()
{
    NodeDescription d = describePureNode(Compute_GetFontFamilyNode, "Get Font Family Name", "GetFontFamilyName");
    d.addParameter(indexInput(FontIndex, "Font Index:", "font_index",
                              "Font's index in the fonts list. Index starts from 1. Returns font's family name at "
                              "this index."));
    d.addOutput(NeutralValueType::String, "family_name", "Font Family Name");
    d.setHelp("Get Font Family Name", "Returns <b>Font Family Name</b> for the font specified by <b>Font Index</b>.");
    return d;
}

NodeDescription Instantiate_GetFontNameNode()
{
    const char* tooltipTail = " Returns full font's name (family name and style) at specified indexes.";
    NodeDescription d = describePureNode(Compute_GetFontNameNode, "Get Font Name", "GetFontName");
    d.addParameter(indexInput(FontIndex, "Font Index:", "font_index",
                              std::string("Font's index in the fonts list. Index starts from 1.") + tooltipTail));
    d.addParameter(indexInput(StyleIndex, "Style Index:", "style_index",
                              std::string("Font style's index in the fonts list. Index starts from 1.") + tooltipTail));
    d.addOutput(NeutralValueType::String, "font_name", "Font Name");
    d.setHelp("Get Font Name", "Returns <b>Font Name</b> for the font specified by <b>Font Index</b>.");
    return d;
}

NodeDescription Instantiate_GetFontsCountNode()
{
    NodeDescription d = describePureNode(Compute_GetFontsCountNode, "Get Fonts Count", "GetFontsCount");
    d.addOutput(NeutralValueType::Integer, "count", "Count");
    d.setHelp("Get Fonts Count", "Returns the number of fonts currently available in Photoshop.");
    return d;
}

NodeDescription Instantiate_GetFontStyleNode()
{
    NodeDescription d = describePureNode(Compute_GetFontStyleNode, "Get Font Style Name", "GetFontStyleName");
    d.addParameter(indexInput(FontIndex, "Font Index:", "font_index", "Font's index in the fonts list. Index starts from 1."));
    d.addParameter(indexInput(StyleIndex, "Style Index:", "style_index",
                              "Font's style index in the fonts list. Index starts from 1."));
    d.addOutput(NeutralValueType::String, "font_style", "Font Style Name");
    d.setHelp("Get Font Style Name", "Returns <b>Font Style Name</b> for the font specified by <b>Font Index</b>.");
    return d;
}

} // namespace fontFamily
