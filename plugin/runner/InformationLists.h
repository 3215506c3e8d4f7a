#pragma once
// The seam between the information server (port 5557) and the plug-in's
// lists of Photoshop's fonts, action sets and presets. The lists' reader
// installs itself with setInformationLists; until one is installed every list
// is empty.
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct FontStyleEntry
{
    std::u16string styleName;
    std::u16string postScriptName;
};

struct FontInfo
{
    std::u16string familyName;
    std::vector<FontStyleEntry> styles;
};

struct ActionSetInfo
{
    std::u16string name;
    std::vector<std::u16string> actions;
};

class InformationLists
{
public:
    virtual ~InformationLists() = default;

    // Each gives a copy of its list, reading Photoshop as its own rules say
    // (fonts and presets while empty, action sets on every call).
    virtual std::vector<FontInfo> fonts() = 0;
    virtual std::vector<ActionSetInfo> actionSets() = 0;
    virtual std::vector<std::u16string> contourPresets() = 0;
    virtual std::vector<std::u16string> patternPresets() = 0;
    virtual std::vector<std::u16string> gradientPresets() = 0;

    // The fonts and the contour and pattern presets as the catalogue's nodes
    // read them: nothing when Photoshop could not give the list; a list it
    // gave empty is an empty list.
    virtual std::optional<std::vector<FontInfo>> readFonts() = 0;
    virtual std::optional<std::vector<std::u16string>> readContourPresets() = 0;
    virtual std::optional<std::vector<std::u16string>> readPatternPresets() = 0;
};

InformationLists& informationLists();
void setInformationLists(std::unique_ptr<InformationLists> lists);
