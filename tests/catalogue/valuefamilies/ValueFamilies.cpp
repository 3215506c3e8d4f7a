// The value families of the catalogue, in the order the whole list has them.
// Registries filled from this list leave every other catalogue entry out.
#include "catalogue/registration/CatalogueFamilies.h"

#include "catalogue/utilities/UtilityNodeTypes.h"
#include "catalogue/values/color/ColorNodeTypes.h"
#include "catalogue/values/comparison/ComparisonNodeTypes.h"
#include "catalogue/values/conversion/ConversionNodeTypes.h"
#include "catalogue/values/files/FileNodeTypes.h"
#include "catalogue/values/gradient/GradientNodeTypes.h"
#include "catalogue/values/math/MathNodeTypes.h"
#include "catalogue/values/strings/StringNodeTypes.h"

const std::vector<CatalogueFamily>& catalogueFamilies()
{
    static const std::vector<CatalogueFamily> families = {
        {"Math", mathNodeTypes},
        {"Color", colorNodeTypes},
        {"Comparison", comparisonNodeTypes},
        {"Conversion", conversionNodeTypes},
        {"String Functions", stringNodeTypes},
        {"Gradient points", gradientPointNodeTypes},
        {"File names", fileNameNodeTypes},
        {"File operations", fileOperationNodeTypes},
        {"File name masks", fileNameMaskNodeTypes},
        {"Output", outputNodeTypes},
        {"Clipboard", clipboardNodeTypes},
    };
    return families;
}
