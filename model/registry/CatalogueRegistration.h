#pragma once

#include <memory>
#include <utility>
#include <vector>

class BaseNodeDataModel;
class BrindlewickRegistry;

// A node type the editor builds with a model of its own rather than from a
// shared description: its node id and its factory.
using EditorNodeFactory = std::pair<const char*, std::shared_ptr<BaseNodeDataModel> (*)()>;

// The Start, flow-control, select and variable node types, typed variants included.
const std::vector<EditorNodeFactory>& editorNodeFactories();

// Registers every catalogue entry the editor has a node type for, in the
// catalogue's order, under its path and with its hidden flag: the editor's own
// models and every shared family's descriptions. Called once by
// BrindlewickRegistry::instance.
void registerCatalogue(BrindlewickRegistry& registry);
