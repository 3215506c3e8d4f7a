#pragma once
// The options of the shape commands, each held by index over one table of
// fields (photoshop/core/OptionFields.h), from which the shape nodes make and
// read their inputs and the getters their outputs. A set flag says which
// fields a setter changes. Lengths are in pixels unless said otherwise.
#include "photoshop/core/OptionFields.h"
#include "photoshop/filllayers/FillContentOptions.h"

// A shape's gradient content, in the order of the setters' inputs. Style as
// the fill layers number it; method 0 perceptual, 1 linear, 2 classic. The
// fields a fill layer's gradient has too are its records; the values start
// where the nodes leave the inputs that are not ticked (an empty gradient,
// dither on, angle 0).
class ShapeGradient : public OptionValues
{
public:
    enum Field
    {
        Gradient,
        Style,
        Dither,
        Angle,
        Reverse,
        Scale,
        Align,
        Method,
        OffsetX,
        OffsetY
    };
    static const OptionTable& table();
    ShapeGradient()
        : OptionValues(table())
    {}
};

// The stroke's line options. Alignment 0 inside, 1 centre, 2 outside; caps 0
// butt, 1 round, 2 square; corners 0 miter, 1 round, 2 bevel; dash style 0
// solid, 1 dashed, 2 dotted, 3 custom; then the custom dash set in points,
// dash 1, gap 1, dash 2, gap 2, dash 3, gap 3 (FirstDash + i).
class ShapeStrokeOptions : public OptionValues
{
public:
    enum Field
    {
        Width,
        Alignment,
        Caps,
        Corners,
        DashStyle,
        FirstDash
    };
    static constexpr int kDashes = 6;
    static const OptionTable& table();
    ShapeStrokeOptions()
        : OptionValues(table())
    {}
};

// A shape's bounding box as Set Shape Bounds names it and Get Shape Bounds
// gives it: the top left corner, the width and the height.
class ShapeBounds : public OptionValues
{
public:
    enum Field
    {
        X,
        Y,
        Width,
        Height
    };
    static const OptionTable& table();
    ShapeBounds()
        : OptionValues(table())
    {}
};

// The box of a new shape: its left and top edges, its width and height.
class ShapeBox : public OptionValues
{
public:
    enum Field
    {
        Left,
        Top,
        Width,
        Height
    };
    static const OptionTable& table();
    ShapeBox()
        : OptionValues(table())
    {}
};

// A rectangle's corner radii.
class ShapeRadii : public OptionValues
{
public:
    enum Field
    {
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight
    };
    static const OptionTable& table();
    ShapeRadii()
        : OptionValues(table())
    {}

    // Each radius clamped to 0..150000 pixels, in the order top right, top
    // left, bottom left, bottom right.
    void putCorners(DescriptorWriter& w) const;
};

// A polygon or star: its sides, corner radius, star ratio (percent) and
// whether the star's indents are smooth. The corner radius is a triangle's
// one option too.
class ShapePolygon : public OptionValues
{
public:
    enum Field
    {
        Sides,
        CornerRadius,
        StarRatio,
        SmoothIndents
    };
    static const OptionTable& table();
    ShapePolygon()
        : OptionValues(table())
    {}
};

// A line: its end points, its weight, the length between the end points (a
// getter's alone), and its arrowheads (concavity in percent), in the order
// Get Shape Line Options gives them.
class ShapeLine : public OptionValues
{
public:
    enum Field
    {
        StartX,
        StartY,
        EndX,
        EndY,
        Weight,
        Length,
        ArrowStart,
        ArrowEnd,
        ArrowWidth,
        ArrowLength,
        ArrowConcavity,
    };
    static const OptionTable& table();
    ShapeLine()
        : OptionValues(table())
    {}
};

// The fill and stroke of a new shape: the set flag of a colour says whether
// the new layer shows its fill or its stroke. The options start from the fill
// on in white and the stroke off in black; a node sets each flag from its
// colour's check box.
class ShapePaint : public OptionValues
{
public:
    enum Field
    {
        FillColor,
        StrokeColor,
        StrokeWidth
    };
    static const OptionTable& table();
    ShapePaint()
        : OptionValues(table())
    {
        markSet(FillColor);
    }
};
