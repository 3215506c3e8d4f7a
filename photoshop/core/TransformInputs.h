#pragma once
// The inputs that the options of the transforming commands share: where the
// reference point stands and how the pixels are resampled.
#include <cstdint>

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/DescriptorKey.h"
#include "platform/photoshop/PITypes.h"

// The 3 x 3 grid read row by row (0 top-left .. 8 bottom-right), then 9
// Custom; the centre (4) by default.
ListInput transformCenterInput(std::int32_t index);
// 0 nearest neighbour, 1 bilinear, 2 bicubic (the default), 3 bicubic
// smoother, 4 bicubic sharper, 5 bicubic automatic.
ListInput transformInterpolationInput(std::int32_t index);

// What the commands put for a position of those lists.
constexpr std::int32_t kTransformCustomCenter = 9;
// The reference point's 'QCSt' value; any other position is the centre.
DescriptorEnumID transformReferencePoint(std::int32_t position);
// The interpolation's value; any other position is nearest neighbour.
DescriptorKey transformInterpolation(std::int32_t position);
