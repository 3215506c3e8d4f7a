/*
 * Lists the families of node types as pairs of a name and a function pointer. Building the list
 * describes nothing: a family's descriptions are made when a caller such as forEachDescribed calls
 * its pointer. The order matters, because the first description of an id is the one taken.
 */
#include "catalogue/registration/CatalogueFamilies.h"

#include "catalogue/filllayers/FillLayerNodeTypes.h"
#include "catalogue/filters/FilterNodeTypes.h"
#include "catalogue/getters/GetterNodeTypes.h"
#include "catalogue/layerdocument/LayerDocumentNodeTypes.h"
#include "catalogue/presets/PresetNodeTypes.h"
#include "catalogue/shapes/ShapeNodeTypes.h"
#include "catalogue/text/TextNodeTypes.h"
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
    // Built once, on the first call, and safe to reach from several threads since C++ guards the
    // initialisation of a local static. Callers may keep the reference, and the name pointers in
    // it, for the rest of the run. If "Math" and "Color" both described one id, the one from
    // "Math" would be taken.
    static const std::vector<CatalogueFamily> families = {
        {"Math", mathNodeTypes},
        {"Layer and document commands", layerDocumentNodeTypes},
        {"Information getters and layer tests", getterNodeTypes},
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
        {"Filters", filterNodeTypes},
        {"Contour, pattern and font lists", presetNodeTypes},
        {"Fill layers", fillLayerNodeTypes},
        {"Shapes", shapeNodeTypes},
        {"Text layers", textNodeTypes},
    };
    return families;
}
