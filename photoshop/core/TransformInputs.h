#pragma once
// The inputs that the options of the transforming commands share: where the
// reference point stands and how the pixels are resampled.
#include <cstdint>

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/OptionFields.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/PITypes.h"

// A decimal of any value, in steps of 1: a move, a scale, a centre or an
// angle, none of which is clamped.
DecimalInput unboundedAmountInput(std::int32_t index, const char* caption, const char* key);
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

// A point of class type under key: 'Hrzn' and 'Vrtc', both in unit.
void putUnitPoint(DescriptorWriter& w, DescriptorKey key, DescriptorKey type, DescriptorUnitID unit,
                  double horizontal, double vertical);

// What a free transform puts after its reference point and centre, in the
// command's order: 'Ofst' in pixels, 'Wdth' and 'Hght' in percent, 'Angl',
// 'Skew' in degrees and 'Intr'; from the values of an options table whose
// fields have these names.
template<class Fields> void putFreeTransformAmounts(DescriptorWriter& w, const OptionValues& values)
{
    putUnitPoint(w, kKeyOffset, kClassOffset, kUnitPixels, values.decimal(Fields::OffsetX),
                 values.decimal(Fields::OffsetY));
    w.putUnitFloat(kKeyWidth, kUnitPercent, values.decimal(Fields::Width));
    w.putUnitFloat(kKeyHeight, kUnitPercent, values.decimal(Fields::Height));
    w.putUnitFloat(kKeyAngle, kUnitAngle, values.decimal(Fields::Angle));
    putUnitPoint(w, kKeySkew, kClassPoint, kUnitAngle, values.decimal(Fields::HorizontalSkew),
                 values.decimal(Fields::VerticalSkew));
    w.putEnumerated(kKeyInterpolation, kEnumTypeInterpolation,
                    transformInterpolation(values.integer(Fields::Interpolation)));
}
