#pragma once
// The editor's File>Search node types: Start Search and Search Next keep
// their Search value as their result; Is Search Over and Search File Info
// read the value linked to their Search input. Every Search value copied from
// one Start Search execution shares its walk.
#include <memory>

class BaseNodeDataModel;

std::shared_ptr<BaseNodeDataModel> Instantiate_StartSearchNode();
std::shared_ptr<BaseNodeDataModel> Instantiate_SearchNextNode();
std::shared_ptr<BaseNodeDataModel> Instantiate_IsSearchOverNode();
std::shared_ptr<BaseNodeDataModel> Instantiate_SearchFileInfoNode();
