// The plug-in's description of a node type by id, from one catalogue kept for
// the whole test program.
#pragma once

#include <stdexcept>
#include <string>

#include "catalogue/registration/DescribedCatalogue.h"

namespace catalogueInputsTest {

inline const NodeDescription& described(const std::string& identifier)
{
    static const DescribedCatalogue catalogue(CatalogueProgram::Plugin);
    const NodeDescription* description = catalogue.find(identifier);
    if (!description)
        throw std::invalid_argument("no node type " + identifier);
    return *description;
}

} // namespace catalogueInputsTest
