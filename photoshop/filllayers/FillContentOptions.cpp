#include "photoshop/filllayers/FillContentOptions.h"

#include <limits>

#include "base/catalogue/InputDeclaration.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/GradientDescriptor.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kHighest = std::numeric_limits<double>::max();

DecimalInput angleInput(std::int32_t index, double byDefault)
{
    return decimalInput(index, "Angle:", "angle").byDefault(byDefault).range(-360.0, 360.0).step(1.0).units(" °");
}

DecimalInput scaleInput(std::int32_t index)
{
    return decimalInput(index, "Scale:", "scale").byDefault(100.0).range(1.0, 1000.0).step(1.0).units(" %");
}

// A gradient's offset or a pattern's phase, horizontal or vertical.
DecimalInput offsetInput(std::int32_t index, bool horizontal)
{
    return decimalInput(index, horizontal ? "Offset X:" : "Offset Y:", horizontal ? "offset_x" : "offset_y")
        .byDefault(0.0)
        .range(kLowest, kHighest)
        .step(1.0)
        .units(" %");
}

// The 'Grad' object of a gradient, named "Custom".
void putGradient(DescriptorWriter& w, const GradientData& gradient)
{
    Auto_PIActionDescriptor object(false);
    w.step([&] { return GradientDescriptor::toActionDescriptor(gradient, object, "Custom"); });
    w.step([&] { return object.handle ? noErr : kErrBWer; });
    w.putObject(kKeyGradient, kClassGradientPreset, object);
}

// A point of the two components x and y of values, each one written or set.
void putPoint(DescriptorWriter& w, DescriptorKey key, const OptionValues& values, int x, int y, bool setOnly,
              bool withUnit)
{
    w.putObject(key, kClassPoint, [&](DescriptorWriter& p) {
        const std::pair<int, DescriptorKeyID> components[] = {{x, kKeyHorizontal}, {y, kKeyVertical}};
        for (const auto& [field, component] : components) {
            if (setOnly && !values.isSet(field))
                continue;
            const double value = values.decimal(field);
            withUnit ? p.putUnitFloat(component, kUnitPercent, value) : p.putFloat(component, value);
        }
    });
}

constexpr DescriptorEnumID kGradientTypes[] = {kEnumLinearGradient, kEnumRadialGradient, kEnumAngleGradient,
                                               kEnumReflectedGradient, kEnumDiamondGradient};

} // namespace

const OptionTable& GradientFillOptions::table()
{
    static const OptionTable fields = {
        {gradientInput(Gradient, "Gradient:", "gradient").byDefault(GradientData::makeDefault())},
        {listInput(Style, "Style:", "style").options({"Linear", "Radial", "Angle", "Reflected", "Diamond"})},
        {angleInput(Angle, 90.0)},
        {scaleInput(Scale)},
        {booleanInput(Reverse, "Reverse:", "reverse"), kKeyReverse},
        {booleanInput(Dither, "Dither:", "dither"), kKeyDither},
        {booleanInput(Align, "Align with layer:", "align").byDefault(true), kKeyAlign},
        {offsetInput(OffsetX, true)},
        {offsetInput(OffsetY, false)},
    };
    return fields;
}

void GradientFillOptions::putContents(DescriptorWriter& w, bool setOnly) const
{
    const auto written = [&](int field) { return !setOnly || isSet(field); };
    if (written(Style))
        w.putEnumerated(kKeyType, kEnumTypeGradientType, gradientTypeOf(integer(Style)));
    if (written(Angle))
        w.putUnitFloat(kKeyAngle, kUnitAngle, decimal(Angle));
    if (written(Scale))
        w.putUnitFloat(kKeyScale, kUnitPercent, decimal(Scale));
    putFields(w, {Reverse, Dither, Align}, setOnly);
    if (written(OffsetX) || written(OffsetY))
        putPoint(w, kKeyOffset, *this, OffsetX, OffsetY, setOnly, true);
    if (written(Gradient))
        putGradient(w, gradient(Gradient));
}

const OptionTable& PatternFillOptions::table()
{
    static const OptionTable fields = {
        {listInput(Pattern, "Pattern:", "pattern").keepsItemText(), DescriptorTypeID(0), std::string()},
        {angleInput(Angle, 0.0)},
        {scaleInput(Scale)},
        {booleanInput(Link, "Link with layer:", "link").byDefault(true), kKeyAlign},
        {offsetInput(PhaseX, true)},
        {offsetInput(PhaseY, false)},
    };
    return fields;
}

void PatternFillOptions::putContents(DescriptorWriter& w, bool setOnly) const
{
    const auto written = [&](int field) { return !setOnly || isSet(field); };
    if (written(Angle))
        w.putUnitFloat(kKeyAngle, kUnitAngle, decimal(Angle));
    if (written(Scale))
        w.putUnitFloat(kKeyScale, kUnitPercent, decimal(Scale));
    putField(w, Link, setOnly);
    if (written(PhaseX) || written(PhaseY))
        putPoint(w, kIdPhase, *this, PhaseX, PhaseY, setOnly, false);
    if (written(Pattern))
        w.putObject(kKeyPattern, kClassPattern, [&](DescriptorWriter& p) { p.putString(kKeyName, text(Pattern)); });
}

DescriptorEnumID gradientTypeOf(std::int32_t index)
{
    return index >= 0 && index < 5 ? kGradientTypes[index] : kEnumLinearGradient;
}
