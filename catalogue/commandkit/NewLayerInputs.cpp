#include "catalogue/commandkit/NewLayerInputs.h"

#include "base/catalogue/InputDeclaration.h"

void addNewLayerInputs(NodeDescription& d)
{
    d.addParameter(stringInput(NewLayerName, "Name:", "name"));
    d.addParameter(booleanInput(NewLayerClipMask, "Create Clipping Mask:", "clip_mask"));
    d.addParameter(listInput(NewLayerColorMark, "Color Mark:", "color_mark")
                       .options({"None", "Red", "Orange", "Yellow", "Green", "Blue", "Violet", "Gray"})
                       .separatorsAt({1}));
    d.addParameter(listInput(NewLayerMode, "Mode:", "mode")
                       .options({"Normal",        "Dissolve",     "Darken",      "Multiply",
                                 "Color Burn",    "Linear Burn",  "Darker Color", "Lighten",
                                 "Screen",        "Color Dodge",  "Linear Dodge (Add)", "Lighter Color",
                                 "Overlay",       "Soft Light",   "Hard Light",  "Vivid Light",
                                 "Linear Light",  "Pin Light",    "Hard Mix",    "Difference",
                                 "Exclusion",     "Subtract",     "Divide",      "Hue",
                                 "Saturation",    "Color",        "Luminosity"})
                       .separatorsAt({2, 8, 14, 22, 27}));
    d.addParameter(decimalInput(NewLayerOpacity, "Opacity:", "opacity")
                       .byDefault(100.0)
                       .range(0.0, 100.0)
                       .step(1.0)
                       .units(" %"));
}
