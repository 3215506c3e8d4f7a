// Photoshop's fonts by position: the number of families, a family's name, a
// style's name and a font's full name at 1-based font and style indexes, and
// the font index of a full name. The fonts come from the font list of the
// program the node runs in (PhotoshopLists.h), asked for on every read.
// Every node refuses its value where the font list could not be read. A
// lookup by index that finds nothing (an index outside the list) refuses it
// too, saying what was missing; the search by name answers 0 for a name the
// list does not hold, as its help says, so that a Branch can test whether a
// font is installed.
#include <limits>
#include <string>

#include "catalogue/commandkit/QueriedOutputs.h"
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

using Fonts = std::vector<FontFamilyEntry>;

// Reads the font list of the node's program into fonts; refused when it
// could not be read.
OSErr readFonts(CatalogueNode& node, Fonts& fonts)
{
    std::optional<Fonts> read = readPhotoshopFontList(node.side());
    if (!read)
        return refusedBecause("the font list could not be read");
    fonts = std::move(*read);
    return noErr;
}

// The family at a 1-based font index into family; refused outside the list.
OSErr familyAt(const Fonts& fonts, std::int32_t index, const FontFamilyEntry*& family)
{
    if (index < 1 || static_cast<std::size_t>(index) > fonts.size())
        return refusedBecause("no font " + std::to_string(index) + " (the list has " + std::to_string(fonts.size()) +
                              ")");
    family = &fonts[static_cast<std::size_t>(index) - 1];
    return noErr;
}

// The style at a 1-based style index of the family; refused outside its styles.
OSErr styleAt(const FontFamilyEntry& family, std::int32_t index, const std::string*& style)
{
    if (index < 1 || static_cast<std::size_t>(index) > family.styles.size())
        return refusedBecause("no style " + std::to_string(index) + " in the font family \"" + family.family +
                              "\" (it has " + std::to_string(family.styles.size()) + ")");
    style = &family.styles[static_cast<std::size_t>(index) - 1];
    return noErr;
}

std::string fullName(const FontFamilyEntry& family, const std::string& style)
{
    return family.family + " " + style;
}

// The 1-based index of the first family with a style whose full name is the
// text exactly; 0, an answer, when none has. A family name alone names no
// font, unless the family lists no styles (the editor's list may hold such a
// family).
OSErr Read_FindFontByName(CatalogueNode& node, std::int32_t& found)
{
    const std::string name = node.inputOr(FontName, std::string());
    Fonts fonts;
    if (OSErr e = readFonts(node, fonts))
        return e;
    found = 0;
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
    return noErr;
}

OSErr Read_GetFontsCount(CatalogueNode& node, std::int32_t& count)
{
    Fonts fonts;
    if (OSErr e = readFonts(node, fonts))
        return e;
    count = static_cast<std::int32_t>(fonts.size());
    return noErr;
}

OSErr Read_GetFontFamily(CatalogueNode& node, std::string& name)
{
    Fonts fonts;
    const FontFamilyEntry* family = nullptr;
    if (OSErr e = readFonts(node, fonts))
        return e;
    if (OSErr e = familyAt(fonts, node.inputOr(FontIndex, std::int32_t(-1)), family))
        return e;
    name = family->family;
    return noErr;
}

// The style the node's two indexes name: its name alone, or with full the
// font's full name (family, one space, style).
OSErr readStyleText(CatalogueNode& node, bool full, std::string& name)
{
    Fonts fonts;
    const FontFamilyEntry* family = nullptr;
    const std::string* style = nullptr;
    if (OSErr e = readFonts(node, fonts))
        return e;
    if (OSErr e = familyAt(fonts, node.inputOr(FontIndex, std::int32_t(-1)), family))
        return e;
    if (OSErr e = styleAt(*family, node.inputOr(StyleIndex, std::int32_t(-1)), style))
        return e;
    name = full ? fullName(*family, *style) : *style;
    return noErr;
}

OSErr Read_GetFontStyle(CatalogueNode& node, std::string& name)
{
    return readStyleText(node, false, name);
}

OSErr Read_GetFontName(CatalogueNode& node, std::string& name)
{
    return readStyleText(node, true, name);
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
    NodeDescription d = describeQueryNode("Find Font By Name", "FindFontByName", QueryScope::Application);
    d.addParameter(stringInput(FontName, "Font Name:", "font_name")
                       .tooltip("Font's name to search in fonts list. Returns index (that starts from 1) of that "
                                "font in the list or 0 if there is no font with such name."));
    addQueriedOutput(d, {NeutralValueType::Integer, "font_index", "Font Index"},
                     typedQuery<std::int32_t>(Read_FindFontByName));
    d.setHelp("Find Font By Name",
              "Searches for a font by the specified name and returns its index, or 0 if no such font is found.");
    return d;
}

NodeDescription Instantiate_GetFontFamilyNode()
{
    NodeDescription d = describeQueryNode("Get Font Family Name", "GetFontFamilyName", QueryScope::Application);
    d.addParameter(indexInput(FontIndex, "Font Index:", "font_index",
                              "Font's index in the fonts list. Index starts from 1. Returns font's family name at "
                              "this index."));
    addQueriedOutput(d, {NeutralValueType::String, "family_name", "Font Family Name"},
                     typedQuery<std::string>(Read_GetFontFamily));
    d.setHelp("Get Font Family Name", "Returns <b>Font Family Name</b> for the font specified by <b>Font Index</b>.");
    return d;
}

NodeDescription Instantiate_GetFontNameNode()
{
    const char* tooltipTail = " Returns full font's name (family name and style) at specified indexes.";
    NodeDescription d = describeQueryNode("Get Font Name", "GetFontName", QueryScope::Application);
    d.addParameter(indexInput(FontIndex, "Font Index:", "font_index",
                              std::string("Font's index in the fonts list. Index starts from 1.") + tooltipTail));
    d.addParameter(indexInput(StyleIndex, "Style Index:", "style_index",
                              std::string("Font style's index in the fonts list. Index starts from 1.") + tooltipTail));
    addQueriedOutput(d, {NeutralValueType::String, "font_name", "Font Name"}, typedQuery<std::string>(Read_GetFontName));
    d.setHelp("Get Font Name", "Returns <b>Font Name</b> for the font specified by <b>Font Index</b>.");
    return d;
}

NodeDescription Instantiate_GetFontsCountNode()
{
    NodeDescription d = describeQueryNode("Get Fonts Count", "GetFontsCount", QueryScope::Application);
    addQueriedOutput(d, {NeutralValueType::Integer, "count", "Count"}, typedQuery<std::int32_t>(Read_GetFontsCount));
    d.setHelp("Get Fonts Count", "Returns the number of fonts currently available in Photoshop.");
    return d;
}

NodeDescription Instantiate_GetFontStyleNode()
{
    NodeDescription d = describeQueryNode("Get Font Style Name", "GetFontStyleName", QueryScope::Application);
    d.addParameter(indexInput(FontIndex, "Font Index:", "font_index", "Font's index in the fonts list. Index starts from 1."));
    d.addParameter(indexInput(StyleIndex, "Style Index:", "style_index",
                              "Font's style index in the fonts list. Index starts from 1."));
    addQueriedOutput(d, {NeutralValueType::String, "font_style", "Font Style Name"},
                     typedQuery<std::string>(Read_GetFontStyle));
    d.setHelp("Get Font Style Name", "Returns <b>Font Style Name</b> for the font specified by <b>Font Index</b>.");
    return d;
}

} // namespace fontFamily
