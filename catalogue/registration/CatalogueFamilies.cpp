#include "catalogue/registration/CatalogueFamilies.h"

#include "catalogue/layerdocument/LayerDocumentNodeTypes.h"
#include "catalogue/values/math/MathNodeTypes.h"

const std::vector<CatalogueFamily>& catalogueFamilies()
{
    static const std::vector<CatalogueFamily> families = {
        {"Math", mathNodeTypes},
        {"Layer and document commands", layerDocumentNodeTypes},
    };
    return families;
}
