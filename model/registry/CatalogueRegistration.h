#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "catalogue/core/NodeDescription.h"

class BaseNodeDataModel;
class BrindlewickRegistry;

// A node type the editor builds with a model of its own rather than from a
// shared description: its node id and its factory.
using EditorNodeFactory = std::pair<const char*, std::shared_ptr<BaseNodeDataModel> (*)()>;

// The Start, flow-control, select and variable node types, typed variants included.
const std::vector<EditorNodeFactory>& editorNodeFactories();

// The shared families' descriptions of the editor's catalogue by entry
// position, empty where an editor model of its own fills the entry or no
// family describes it. No Qt: made on worker threads, and callable from any
// thread (BrindlewickRegistry::describeCatalogueAhead starts it before the
// registry is first asked for).
using DescribedEntries = std::vector<std::unique_ptr<NodeDescription>>;
DescribedEntries describeEditorCatalogue();

// Registers every catalogue entry the editor has a node type for, under its
// path and with its hidden flag (the registry's tables are keyed, so the order
// carries nothing): each description (its prototype made when first needed,
// on the GUI thread) and the editor's own models. Called once by BrindlewickRegistry::instance; without
// descriptions it describes the catalogue first.
void registerCatalogue(BrindlewickRegistry& registry);
void registerCatalogue(BrindlewickRegistry& registry, DescribedEntries described);
