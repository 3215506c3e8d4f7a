/*
 * Reads preset names and fonts through informationLists() on each call and turns their UTF-16
 * texts into UTF-8, keeping the order they were read in. The source has no state of its own and
 * leaves the held names at the base class's empty default.
 */
#include "catalogue/presets/plugin/PluginPhotoshopLists.h"

#include "platform/photoshop/TextUnits.h"
#include "plugin/runner/InformationLists.h"

namespace {

std::vector<std::string> utf8Names(const std::vector<std::u16string>& names)
{
    std::vector<std::string> out;
    out.reserve(names.size());
    for (const std::u16string& name : names)
        out.push_back(utf16ToUtf8(name));
    return out;
}

std::optional<std::vector<std::string>> namesOf(const std::optional<std::vector<std::u16string>>& names)
{
    // Absent and empty stay apart: an absent list is passed on as absent, while an empty one
    // becomes a list of no names, which a caller can count as 0. The editor's source treats empty
    // as unread instead.
    if (!names)
        return std::nullopt;
    return utf8Names(*names);
}

} // namespace

std::optional<std::vector<std::string>> PluginPhotoshopLists::contours()
{
    return namesOf(informationLists().readContourPresets());
}

std::optional<std::vector<std::string>> PluginPhotoshopLists::patterns()
{
    return namesOf(informationLists().readPatternPresets());
}

std::optional<std::vector<FontFamilyEntry>> PluginPhotoshopLists::fonts()
{
    const std::optional<std::vector<FontInfo>> fonts = informationLists().readFonts();
    if (!fonts)
        return std::nullopt;
    std::vector<FontFamilyEntry> out;
    for (const FontInfo& font : *fonts) {
        FontFamilyEntry entry{utf16ToUtf8(font.familyName), {}};
        for (const FontStyleEntry& style : font.styles)
            entry.styles.push_back(utf16ToUtf8(style.styleName));
        out.push_back(std::move(entry));
    }
    return out;
}

void installPluginPhotoshopLists()
{
    installPhotoshopLists(NodeSide::Plugin, std::make_shared<PluginPhotoshopLists>());
}
