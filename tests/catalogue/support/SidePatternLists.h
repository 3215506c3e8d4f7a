#pragma once

// Pattern lists that differ between the program that saves a node and the
// program that runs it, for the tests of nodes that save a pattern by name.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/presets/PhotoshopLists.h"

class SidePatternLists : public PhotoshopListsSource
{
public:
    explicit SidePatternLists(std::vector<std::string> names)
        : m_names(std::move(names))
    {}
    std::optional<std::vector<std::string>> contours() override { return {}; }
    std::optional<std::vector<std::string>> patterns() override { return m_names; }
    std::optional<std::vector<FontFamilyEntry>> fonts() override { return {}; }
    std::vector<std::string> heldPatterns() override { return m_names; }

private:
    std::vector<std::string> m_names;
};

// Installs one pattern list per program for the scope of the object.
class InstalledPatternLists
{
public:
    InstalledPatternLists(std::vector<std::string> editor, std::vector<std::string> plugin)
    {
        installPhotoshopLists(NodeSide::Editor, std::make_shared<SidePatternLists>(std::move(editor)));
        installPhotoshopLists(NodeSide::Plugin, std::make_shared<SidePatternLists>(std::move(plugin)));
    }
    ~InstalledPatternLists()
    {
        installPhotoshopLists(NodeSide::Editor, nullptr);
        installPhotoshopLists(NodeSide::Plugin, nullptr);
    }
    InstalledPatternLists(const InstalledPatternLists&) = delete;
    InstalledPatternLists& operator=(const InstalledPatternLists&) = delete;
};

// A node saved with a pattern chosen in the editor's list and run by the
// plug-in with its own: what the plug-in must play.
struct SavedPatternCase
{
    const char* what;
    const char* identifier;
    std::vector<std::string> pluginList;
    // The saved record keeps the position alone, as older files do.
    bool positionOnly;
    std::string played;
};
