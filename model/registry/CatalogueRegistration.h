#pragma once

class BrindlewickRegistry;

// Registers every node type of the catalogue with its category path; called
// once by BrindlewickRegistry::instance.
void registerCatalogue(BrindlewickRegistry& registry);
