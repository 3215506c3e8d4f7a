#pragma once
// The command node types of the editor's catalogue that a walk takes: those
// whose description keep accepts, in identifier order, never listed by hand.
#include <algorithm>
#include <vector>

#include "model/registry/CatalogueRegistration.h"

template<class Keep>
std::vector<const NodeDescription*> catalogueCommands(const BrindlewickRegistry::DescribedTypes& described, Keep keep)
{
    std::vector<const NodeDescription*> commands;
    for (const auto& [id, description] : described.descriptions)
        if (description->isCommand() && keep(*description))
            commands.push_back(description.get());
    std::sort(commands.begin(), commands.end(),
              [](const NodeDescription* a, const NodeDescription* b) { return a->identifier < b->identifier; });
    return commands;
}

// Whether the description declares an input that has accepts.
template<class Has> bool hasInput(const NodeDescription& description, Has has)
{
    return std::any_of(description.parameters.begin(), description.parameters.end(), has);
}
