#include "catalogue/registration/CatalogueFamilies.h"

#include "catalogue/values/math/MathNodeTypes.h"

const std::vector<CatalogueFamily>& catalogueFamilies()
{
    static const std::vector<CatalogueFamily> families = {
        {"Math", mathNodeTypes},
    };
    return families;
}
