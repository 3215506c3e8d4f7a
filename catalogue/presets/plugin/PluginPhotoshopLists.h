#pragma once
// The catalogue's Photoshop lists in the plug-in: the presets and fonts that
// the plug-in's information lists read from Photoshop itself (the
// application's "presetManager" and "fontList") while they are empty. The
// plug-in's node types list no item texts, so its factories hold no names.
#include "catalogue/presets/PhotoshopLists.h"

class PluginPhotoshopLists : public PhotoshopListsSource
{
public:
    std::optional<std::vector<std::string>> contours() override;
    std::optional<std::vector<std::string>> patterns() override;
    std::optional<std::vector<FontFamilyEntry>> fonts() override;
};

// Installs the plug-in's source for NodeSide::Plugin, over the information
// lists installed in the runner's seam.
void installPluginPhotoshopLists();
