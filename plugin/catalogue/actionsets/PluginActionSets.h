#pragma once
// The action sets Play Action resolves against in the plug-in: those the
// plug-in's information lists read from Photoshop itself, again on every
// request.
#include "catalogue/actionsets/ActionSetLists.h"

class PluginActionSets : public ActionSetListSource
{
public:
    std::vector<ActionSetEntry> actionSets() override;
};

// Installs the plug-in's source for NodeSide::Plugin, over the information
// lists installed in the runner's seam.
void installPluginActionSets();
