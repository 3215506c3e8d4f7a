#pragma once
// The families of node types written once in shared code (catalogue/...).
// Both programs' registries call each family's list once and file every
// description under its catalogue entry (CatalogueTable.h): the path, the
// hidden flag and whether the plug-in has it come from the table, never from
// the family.
//
// The list is not defined here but by one object library each program links:
// catalogue/families has every family (the editor, the plug-in, and the tests
// that walk the whole catalogue); a test may link a list of a few families
// instead, and its registries then leave the other entries out. A program
// with no list fails to link, one with two as well. A new family hooks in
// with one line in catalogueFamilies() (catalogue/families/CatalogueFamilies.cpp)
// and its library in that folder's CMakeLists.txt.
#include <vector>

#include "base/catalogue/NodeDescription.h"

struct CatalogueFamily
{
    // Names the family in test reports ("Math").
    const char* name;
    // Every node type of the family; called once per registry.
    std::vector<NodeDescription> (*nodeTypes)();
};

const std::vector<CatalogueFamily>& catalogueFamilies();
