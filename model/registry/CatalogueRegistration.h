#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "model/registry/BrindlewickRegistry.h"

class BaseNodeDataModel;

// A node type the editor builds with a model of its own rather than from a
// shared description: its node id and its factory.
using EditorNodeFactory = std::pair<const char*, std::shared_ptr<BaseNodeDataModel> (*)()>;

// The Start, flow-control, select and variable node types, typed variants included.
const std::vector<EditorNodeFactory>& editorNodeFactories();

// The shared families' descriptions of the editor's catalogue, filed under
// their catalogue paths and hidden flags as the registry files them, without
// the entries an editor model of its own fills. No QObject: the descriptions
// are made on worker threads and filed on the calling one, which may be any
// thread (BrindlewickRegistry::describeCatalogueAhead starts it before the
// registry is first asked for).
BrindlewickRegistry::DescribedTypes describeEditorCatalogue();

// Registers every catalogue entry the editor has a node type for, under its
// path and with its hidden flag (the registry's tables are keyed, so the order
// carries nothing): each description (its prototype made when first needed,
// on the GUI thread) and the editor's own models. Called once by BrindlewickRegistry::instance; without
// descriptions it describes the catalogue first.
void registerCatalogue(BrindlewickRegistry& registry);
void registerCatalogue(BrindlewickRegistry& registry, BrindlewickRegistry::DescribedTypes described);
