#include "photoshop/core/TransformInputs.h"

ListInput transformCenterInput(std::int32_t index)
{
    return listInput(index, "Center Position:", "center_pos")
        .options({"Top-Left", "Top", "Top-Right", "Left", "Center", "Right", "Bottom-Left", "Bottom",
                  "Bottom-Right", "Custom"})
        .separatorsAt({3, 7, 11})
        .byDefault(4);
}

ListInput transformInterpolationInput(std::int32_t index)
{
    return listInput(index, "Interpolation:", "interpolation")
        .options({"Nearest Neighbor", "Bilinear", "Bicubic", "Bicubic Smoother", "Bicubic Sharper",
                  "Bicubic Automatic"})
        .byDefault(2);
}
