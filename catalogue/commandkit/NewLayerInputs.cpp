/*
 * Declares the shared inputs in the order of their enum, at 0 to 4, so a node must call this
 * before adding its own from 5 on.
 */
#include "catalogue/commandkit/NewLayerInputs.h"

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/BlendModes.h"

void addNewLayerInputs(NodeDescription& d)
{
    d.addParameter(stringInput(NewLayerName, "Name:", "name"));
    d.addParameter(booleanInput(NewLayerClipMask, "Create Clipping Mask:", "clip_mask"));
    d.addParameter(colorLabelInput(NewLayerColorMark, "Color Mark:", "color_mark"));
    d.addParameter(blendModeInput(NewLayerMode, "Mode:", "mode"));
    // Held in percent, not as a fraction: half is 50.0.
    d.addParameter(decimalInput(NewLayerOpacity, "Opacity:", "opacity")
                       .byDefault(100.0)
                       .range(0.0, 100.0)
                       .step(1.0)
                       .units(" %"));
}
