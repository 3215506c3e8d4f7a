#pragma once
// The contents of a gradient and of a pattern fill, as the fill layers and
// the shapes' fills and strokes hold them: values by index over one table of
// fields each (photoshop/core/OptionFields.h), from which the nodes make
// their inputs and the getters their outputs. A set flag says which fields a
// setter changes; a make writes every field.
#include <cstdint>
#include <string>

#include "photoshop/core/OptionFields.h"
#include "platform/photoshop/PITypes.h"

// Style: 0 linear, 1 radial, 2 angle, 3 reflected, 4 diamond (any other
// index is written as linear). Angle in degrees, scale and offsets in
// percent.
class GradientFillOptions : public OptionValues
{
public:
    enum Field { Gradient, Style, Angle, Scale, Reverse, Dither, Align, OffsetX, OffsetY };
    static const OptionTable& table();
    GradientFillOptions()
        : OptionValues(table())
    {}

    // The contents in the order 'Type', 'Angl', 'Scl ', 'Rvrs', 'Dthr',
    // 'Algn', 'Ofst' (holding the components written), 'Grad': every field,
    // or the set ones alone.
    void putContents(DescriptorWriter& w, bool setOnly) const;
};

// The pattern preset's name, angle in degrees, scale and phase in percent,
// and whether the pattern moves with the layer. The name's input is a list
// of the preset names the program holds; the field holds the name (text),
// which the nodes read by hand from the list's item (a kit read of the list
// into the name reads nothing) and a getter gives as a String.
class PatternFillOptions : public OptionValues
{
public:
    enum Field { Pattern, Angle, Scale, Link, PhaseX, PhaseY };
    static const OptionTable& table();
    PatternFillOptions()
        : OptionValues(table())
    {}

    // The contents in the order 'Angl', 'Scl ', 'Algn', "phase" (holding the
    // components written, as plain doubles), 'Ptrn': every field, or the set
    // ones alone.
    void putContents(DescriptorWriter& w, bool setOnly) const;
};

// The gradient styles by number (0 linear, 1 radial, 2 angle, 3 reflected, 4
// diamond) as the values of 'GrdT'; any other number is linear.
DescriptorEnumID gradientTypeOf(std::int32_t index);
