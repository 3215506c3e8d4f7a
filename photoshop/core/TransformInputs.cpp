/*
 * Builds the inputs for amounts, reference point and resampling, and turns the chosen list
 * positions into descriptor values; each list and its conversion share one numbering, so an option
 * added or moved in one must be moved in the other.
 */
#include "photoshop/core/TransformInputs.h"

#include <limits>

DecimalInput unboundedAmountInput(std::int32_t index, const char* caption, const char* key)
{
    // lowest() is the most negative double; min() would be the smallest positive one and shut out
    // negative moves.
    return decimalInput(index, caption, key)
        .range(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max())
        .step(1.0);
}

ListInput transformCenterInput(std::int32_t index)
{
    // Separator positions count the separators before them, which is how 11 can exceed ten
    // options; the list's value does not, so Custom is 9.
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

DescriptorEnumID transformReferencePoint(std::int32_t position)
{
    // The codes run clockwise from the top left, corners 0 to 3 and edges 4 to 7, while the list
    // goes by rows: position 2, Top-Right, gives Qcs1.
    static constexpr DescriptorEnumID kPoints[] = {
        fourCharCode("Qcs0"), fourCharCode("Qcs4"), fourCharCode("Qcs1"), fourCharCode("Qcs7"),
        fourCharCode("Qcsa"), fourCharCode("Qcs5"), fourCharCode("Qcs3"), fourCharCode("Qcs6"),
        fourCharCode("Qcs2"), fourCharCode("Qcsi")};
    return position >= 0 && position <= kTransformCustomCenter ? kPoints[position] : fourCharCode("Qcsa");
}

DescriptorKey transformInterpolation(std::int32_t position)
{
    switch (position) {
    case 1:
        return kEnumBilinear;
    case 2:
        return kEnumBicubic;
    case 3:
        return "bicubicSmoother";
    case 4:
        return "bicubicSharper";
    case 5:
        return "bicubicAutomatic";
    default:
        return kEnumNearestNeighbor;
    }
}

void putUnitPoint(DescriptorWriter& w, DescriptorKey key, DescriptorKey type, DescriptorUnitID unit,
                  double horizontal, double vertical)
{
    w.putObject(key, type, [&](DescriptorWriter& point) {
        point.putUnitFloat(kKeyHorizontal, unit, horizontal).putUnitFloat(kKeyVertical, unit, vertical);
    });
}
