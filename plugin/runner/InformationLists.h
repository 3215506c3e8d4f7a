#pragma once
// The seam between the information server (port 5557) and the plug-in's
// lists of Photoshop's fonts, action sets and presets. The lists' reader
// installs itself with setInformationLists; until one is installed every list
// is empty.
#include <memory>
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
};

InformationLists& informationLists();
void setInformationLists(std::unique_ptr<InformationLists> lists);
