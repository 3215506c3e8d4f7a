/*
 * Defines the table of fields behind each option class, one row per field with its input's
 * caption, key, default and range, and for some rows a start value or an output name. Values are
 * looked up by index, so the rows must stand in the order of the class's Field enumerators. Each
 * table is a local static, built at the first call and shared by all objects of its class.
 * ShapeRadii can also write itself to a descriptor, for the code that makes or changes a
 * rectangle.
 */
#include "photoshop/shapes/ShapeOptions.h"

#include <utility>

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/shapes/ShapeClamps.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// A length that steps by 1, with its range and suffix.
DecimalInput lengthInput(std::int32_t index, const char* caption, const char* key, double byDefault,
                         double low, double high, const char* units = " px")
{
    return decimalInput(index, caption, key).byDefault(byDefault).range(low, high).step(1.0).units(units);
}

// A corner's or an end's coordinate.
DecimalInput coordinateInput(std::int32_t index, const char* caption, const char* key, double byDefault = 0.0)
{
    return lengthInput(index, caption, key, byDefault, -32000.0, 32000.0);
}

// An extent is at least 1. The bounds are the same numbers as in edgesOf of the makers, so change
// them together.
DecimalInput extentInput(std::int32_t index, const char* caption, const char* key, double byDefault)
{
    return lengthInput(index, caption, key, byDefault, 1.0, 300000.0);
}

// The range matches the clamp in putCorners and in putPolygonLayout.
DecimalInput radiusInput(std::int32_t index, const char* caption, const char* key)
{
    return lengthInput(index, caption, key, 0.0, 0.0, 150000.0);
}

} // namespace

const OptionTable& ShapeGradient::table()
{
    static const OptionTable fields = [] {
        using Fill = GradientFillOptions;
        // The fill gradient's record of field from, at field at of this table.
        const auto shared = [](int from, int at, NodeValue start = {}) {
            // A copy, so that the new index and start value leave the fill layers' own table as it
            // was.
            OptionField record = Fill::table()[static_cast<std::size_t>(from)];
            // The index must be the row's place in this table; "method" stands before the two
            // offsets here, which puts them at 8 and 9.
            record.input.index = at;
            // This replaces the start value in each case: a row shared without a third argument
            // gets an empty NodeValue, not the one the fill table holds.
            record.start = std::move(start);
            return record;
        };
        // All rows but "method" are borrowed, so a changed caption or range of a fill gradient
        // shows up here too.
        return OptionTable{
            shared(Fill::Gradient, Gradient, GradientData()),
            shared(Fill::Style, Style),
            shared(Fill::Dither, Dither, true),
            shared(Fill::Angle, Angle, 0.0),
            shared(Fill::Reverse, Reverse),
            shared(Fill::Scale, Scale),
            shared(Fill::Align, Align),
            {listInput(Method, "Method:", "method").options({"Perceptual", "Linear", "Classic"})},
            shared(Fill::OffsetX, OffsetX),
            shared(Fill::OffsetY, OffsetY),
        };
    }();
    return fields;
}

const OptionTable& ShapeStrokeOptions::table()
{
    static const OptionTable fields = [] {
        // Not const, because the dash rows are appended below; the five rows here must come first,
        // as FirstDash follows DashStyle.
        OptionTable t = {
            {lengthInput(Width, "Width:", "width", 1.0, 0.0, 384.04)},
            {listInput(Alignment, "Align:", "align").options({"Inside", "Center", "Outside"}).byDefault(1)},
            {listInput(Caps, "Caps:", "caps").options({"Butt", "Round", "Square"})},
            {listInput(Corners, "Corners:", "corners").options({"Miter", "Round", "Bevel"})},
            {listInput(DashStyle, "Style:", "style")
                 .options({"Solid line", "Dashed line", "Dotted line", "Custom"})},
        };
        // Dashes and gaps alternate. There must be kDashes pairs, since a missing one would leave
        // null texts.
        const std::pair<const char*, const char*> dashes[kDashes] = {
            {"Dash 1:", "dash1"}, {"Gap 1:", "gap1"},   {"Dash 2:", "dash2"},
            {"Gap 2:", "gap2"},   {"Dash 3:", "dash3"}, {"Gap 3:", "gap3"}};
        // Fills indices 5 to 10: i = 3 gives "Gap 2:" at index 8. These lengths are in points, so
        // the suffix replaces the usual pixels.
        for (int i = 0; i < kDashes; ++i)
            t.emplace_back(
                lengthInput(FirstDash + i, dashes[i].first, dashes[i].second, 0.0, 0.0, 320.0, " pt"));
        return t;
    }();
    return fields;
}

const OptionTable& ShapeBounds::table()
{
    // Close to ShapeBox's table but not interchangeable with it: the keys are "w" and "h" and the
    // extents default to 100, where the new box uses "width" and "height" and defaults to 1.
    static const OptionTable fields = {
        {coordinateInput(X, "X:", "x")},
        {coordinateInput(Y, "Y:", "y")},
        {extentInput(Width, "Width:", "w", 100.0)},
        {extentInput(Height, "Height:", "h", 100.0)},
    };
    return fields;
}

const OptionTable& ShapeBox::table()
{
    static const OptionTable fields = {
        {coordinateInput(Left, "Left:", "left")},
        {coordinateInput(Top, "Top:", "top")},
        {extentInput(Width, "Width:", "width", 1.0)},
        {extentInput(Height, "Height:", "height", 1.0)},
    };
    return fields;
}

const OptionTable& ShapeRadii::table()
{
    // PsGetShapeRectangleOptions keeps its corner names in this same order and indexes them by
    // field.
    static const OptionTable fields = {
        {radiusInput(TopLeft, "Top Left Radius:", "tl_rad")},
        {radiusInput(TopRight, "Top Right Radius:", "tr_rad")},
        {radiusInput(BottomLeft, "Bot. Left Radius:", "bl_rad")},
        {radiusInput(BottomRight, "Bot. Right Radius:", "br_rad")},
    };
    return fields;
}

void ShapeRadii::putCorners(DescriptorWriter& w) const
{
    // The descriptor's order differs from the enumerators', so each key is paired with its field
    // and is not taken from a running index.
    const std::pair<const char*, int> corners[] = {{kIdTopRight, TopRight},
                                                   {kIdTopLeft, TopLeft},
                                                   {kIdBottomLeft, BottomLeft},
                                                   {kIdBottomRight, BottomRight}};
    // A radius that was never set is written as well, with the value it holds. Out of range, -5
    // becomes 0 and 200000 becomes 150000.
    for (const auto& [key, field] : corners)
        w.putUnitFloat(key, kUnitPixels, clampTo(decimal(field), 0.0, 150000.0));
}

const OptionTable& ShapePolygon::table()
{
    // The corner radius row also serves the triangle's setter, which uses this class for that one
    // field.
    static const OptionTable fields = {
        {integerInput(Sides, "Sides:", "sides").byDefault(5).range(3, 100).step(1)},
        {radiusInput(CornerRadius, "Corner Radius:", "radius")},
        {lengthInput(StarRatio, "Star Ratio:", "ratio", 100.0, 0.0, 100.0, " %")},
        {booleanInput(SmoothIndents, "Smooth Star Indents", "smooth").byDefault(false)},
    };
    return fields;
}

const OptionTable& ShapeLine::table()
{
    // Fills the second place of a record so that a start value can follow it in the third.
    const DescriptorKey none = DescriptorTypeID(0);
    // The row numbers are also the selectors of PsGetShapeLineOptions, 0 to 10. For the end point
    // the input's default and the start value differ on purpose: the input shows 100, the bare
    // options hold 0. The arrow's length has "arr_len" as its input and "arr_length" as its
    // output.
    static const OptionTable fields = {
        OptionField(coordinateInput(StartX, "Start X:", "start_x")).output("x1", "Start X"),
        OptionField(coordinateInput(StartY, "Start Y:", "start_y")).output("y1", "Start Y"),
        // A line made without its end given ends at the origin.
        OptionField(coordinateInput(EndX, "End X:", "end_x", 100.0), none, 0.0).output("x2", "End X"),
        OptionField(coordinateInput(EndY, "End Y:", "end_y", 100.0), none, 0.0).output("y2", "End Y"),
        OptionField(extentInput(Weight, "Width:", "width", 1.0)).output("weight", "Weight"),
        // No node sets the length: it is the getter's, between the end points.
        {decimalInput(Length, "Length:", "length"), none, 1.0},
        OptionField(booleanInput(ArrowStart, "Start Arrow", "arr_start").byDefault(false))
            .output("arr_start", "Arrow Start"),
        OptionField(booleanInput(ArrowEnd, "End Arrow", "arr_end").byDefault(false))
            .output("arr_end", "Arrow End"),
        {lengthInput(ArrowWidth, "Arrow Width:", "arr_width", 5.0, 0.1, 10000.0)},
        OptionField(lengthInput(ArrowLength, "Arrow Length:", "arr_len", 10.0, 0.1, 50000.0))
            .output("arr_length", "Arrow Length"),
        {integerInput(ArrowConcavity, "Arrow Concavity:", "arr_conc")
             .byDefault(0)
             .range(-50, 50)
             .step(1)
             .units(" %")},
    };
    return fields;
}

const OptionTable& ShapePaint::table()
{
    // The check boxes start with the fill ticked and the stroke not, which must agree with the
    // constructor's markSet. The stroke's width starts at 0, so ticking its colour alone leaves a
    // stroke of no width.
    static const OptionTable fields = {
        {colorInput(FillColor, "Fill Color:", "fill_color").byDefault(Color(255, 255, 255)).checkable(true)},
        {colorInput(StrokeColor, "Stroke Color:", "stroke_color").byDefault(Color(0, 0, 0)).checkable(false)},
        {lengthInput(StrokeWidth, "Stroke Width:", "stroke_width", 0.0, 0.0, 384.04)},
    };
    return fields;
}
