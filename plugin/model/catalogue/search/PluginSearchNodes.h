#pragma once
// The plug-in's File>Search node types over its own folder search: a Search
// value is a shared pointer to one search, so every value that comes from one
// Start Search execution advances together.
#include "plugin/model/BaseNodeDataModel.h"

namespace plugin {

NodeModelPtr Instantiate_StartSearchNode();
NodeModelPtr Instantiate_SearchNextNode();
NodeModelPtr Instantiate_IsSearchOverNode();
NodeModelPtr Instantiate_SearchFileInfoNode();

} // namespace plugin
