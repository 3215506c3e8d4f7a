#include "photoshop/layerstyle/EffectFields.h"

#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/GradientDescriptor.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The gradient name every effect gradient is written under.
constexpr char kGradientName[] = "Custom";

double clamped(double value, double minimum, double maximum)
{
    if (value > maximum)
        value = maximum;
    if (value < minimum)
        value = minimum;
    return value;
}

// A named object ('ShpC' or 'Ptrn' holding 'Nm  ').
void putNamed(DescriptorWriter& w, DescriptorKey key, DescriptorClassID type, const std::string& name)
{
    w.putObject(key, type, [&](DescriptorWriter& object) { object.putString(kKeyName, name); });
}

// The object under key, which must be of class wanted (else kErrBWer), read
// from here on.
DescriptorReader& objectOfClass(DescriptorReader& reader, DescriptorKeyID key, DescriptorClassID wanted,
                                Auto_PIActionDescriptor& object)
{
    DescriptorClassID type = 0;
    return reader.getObject(key, object, type)
        .step([&] { return type != wanted ? kErrBWer : noErr; })
        .in(object);
}

OSErr readNamed(PIActionDescriptor effect, DescriptorKeyID key, DescriptorClassID wanted, std::string& name)
{
    Auto_PIActionDescriptor object(false);
    DescriptorReader reader(effect);
    return objectOfClass(reader, key, wanted, object).require(kKeyName).getString(kKeyName, name).status();
}

OSErr readColour(PIActionDescriptor effect, DescriptorKeyID key, Color& colour)
{
    Auto_PIActionDescriptor object(false);
    double rgb[3] = {};
    DescriptorReader reader(effect);
    objectOfClass(reader, key, kClassRgbColor, object)
        .getFloat(kKeyRed, rgb[0])
        .getFloat(kKeyGreen, rgb[1])
        .getFloat(kKeyBlue, rgb[2]);
    if (reader.ok())
        colour = Color(static_cast<std::int32_t>(rgb[0]), static_cast<std::int32_t>(rgb[1]),
                       static_cast<std::int32_t>(rgb[2]));
    return reader.status();
}

// The layer numbering of the appearance getters: the table's position plus 1,
// 0 for pass through, -1 for a mode the table does not hold.
OSErr readBlendMode(PIActionDescriptor effect, DescriptorKeyID key, std::int32_t& mode)
{
    DescriptorEnumTypeID type = 0;
    DescriptorEnumID value = 0;
    DescriptorReader reader(effect);
    if (!reader.getEnumerated(key, type, value)
             .step([&] { return type != kEnumTypeBlendMode ? kErrBWer : noErr; })
             .ok())
        return reader.status();
    const std::int32_t n = TypeIDToBlendMode(value);
    if (n >= 0) {
        mode = n + 1;
        return noErr;
    }
    DescriptorTypeID passThrough = 0;
    mode = StringIDToTypeID(kIdPassThrough, passThrough) == noErr && passThrough == value ? 0 : -1;
    return noErr;
}

OSErr readEnumeration(PIActionDescriptor effect, DescriptorKeyID key, const EffectEnumeration& table,
                      std::int32_t& number)
{
    DescriptorEnumTypeID type = 0;
    DescriptorEnumID value = 0;
    DescriptorTypeID wantedType = 0;
    DescriptorReader reader(effect);
    reader.getEnumerated(key, type, value).resolve(table.type, wantedType).step([&] {
        return type != wantedType ? kErrBWer : noErr;
    });
    if (!reader.ok())
        return reader.status();
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        DescriptorTypeID id = 0;
        if (table.values[i].resolve(id) == noErr && id == value) {
            number = static_cast<std::int32_t>(i);
            return noErr;
        }
    }
    return kErrBWer;
}

OSErr readCoordinate(PIActionDescriptor effect, DescriptorKeyID key, bool plain, int coordinate, double& out)
{
    Auto_PIActionDescriptor point(false);
    const DescriptorKeyID axis = coordinate == 0 ? kKeyHorizontal : kKeyVertical;
    DescriptorReader reader(effect);
    objectOfClass(reader, key, kClassPoint, point).require(axis);
    return (plain ? reader.getFloat(axis, out) : reader.getUnitFloat(axis, out)).status();
}

} // namespace

OSErr putEnabled(Auto_PIActionDescriptor& effect, bool enabled)
{
    return effect.putBoolean(kKeyEnabled, enabled);
}

OSErr writeEffectField(Auto_PIActionDescriptor& effect, const FieldAccess& f, bool fresh)
{
    DescriptorWriter w(effect);
    if (f.kind == EffectValue::OffsetPair || f.kind == EffectValue::PhasePair) {
        if (!f.present && !f.presentY)
            return noErr;
        // One object replaces the whole pair: on an existing effect it holds
        // the coordinates given, on a new one both.
        const double x = *std::get<double*>(f.value);
        const double y = *f.valueY;
        w.putObject(f.key, kClassPoint, [&](DescriptorWriter& point) {
            if (f.kind == EffectValue::PhasePair) {
                if (f.present || fresh)
                    point.putFloat(kKeyHorizontal, x);
                if (f.presentY || fresh)
                    point.putFloat(kKeyVertical, y);
            } else {
                if (f.present || fresh)
                    point.putUnitFloat(kKeyHorizontal, kUnitPercent, x);
                if (f.presentY || fresh)
                    point.putUnitFloat(kKeyVertical, kUnitPercent, y);
            }
        });
        return w.status();
    }
    if (!f.present || f.blocked)
        return noErr;
    switch (f.kind) {
    case EffectValue::Boolean:
        w.putBoolean(f.key, *std::get<bool*>(f.value));
        break;
    case EffectValue::BlendMode:
        w.putEnumerated(f.key, kEnumTypeBlendMode, BlendModeToTypeID(*std::get<std::int32_t*>(f.value)));
        break;
    case EffectValue::Colour:
        w.putRgbColor(f.key, *std::get<Color*>(f.value));
        break;
    case EffectValue::UnitFloat:
        w.putUnitFloat(f.key, f.unit, clamped(*std::get<double*>(f.value), f.minimum, f.maximum));
        break;
    case EffectValue::Contour:
    case EffectValue::Pattern: {
        const std::string& name = *std::get<std::string*>(f.value);
        if (f.skipEmpty && name.empty())
            break;
        putNamed(w, f.key, f.kind == EffectValue::Contour ? kClassContour : kClassPattern, name);
        break;
    }
    case EffectValue::Gradient: {
        Auto_PIActionDescriptor gradient(false);
        w.step([&] {
             return GradientDescriptor::toActionDescriptor(*std::get<GradientData*>(f.value), gradient,
                                                           kGradientName);
         }).putObject(f.key, kClassGradientPreset, gradient);
        break;
    }
    case EffectValue::Enumeration: {
        const std::int32_t number = *std::get<std::int32_t*>(f.value);
        const EffectEnumeration& table = *f.enumeration;
        const std::size_t at = number >= 0 && static_cast<std::size_t>(number) < table.values.size()
                                   ? static_cast<std::size_t>(number)
                                   : table.fallback;
        w.putEnumerated(f.key, table.type, table.values[at]);
        break;
    }
    case EffectValue::OffsetPair:
    case EffectValue::PhasePair:
        break;
    }
    if (w.status() == noErr && f.erases && descriptorHasKey(effect.get(), f.erases))
        GetActionDescriptorSuite()->Erase(effect.get(), f.erases);
    return w.status();
}

OSErr readEffectField(const Auto_PIActionDescriptor& effect, const FieldAccess& f, int coordinate)
{
    DescriptorKeyID key = 0;
    DescriptorReader reader(effect);
    if (!reader.resolve(f.key, key).require(key).ok())
        return reader.status();
    const PIActionDescriptor d = effect.get();
    switch (f.kind) {
    case EffectValue::Boolean:
        return effect.getBoolean(key, *std::get<bool*>(f.value));
    case EffectValue::BlendMode:
        return readBlendMode(d, key, *std::get<std::int32_t*>(f.value));
    case EffectValue::Colour:
        return readColour(d, key, *std::get<Color*>(f.value));
    case EffectValue::UnitFloat:
        return reader.getUnitFloat(key, *std::get<double*>(f.value)).status();
    case EffectValue::Contour:
        return readNamed(d, key, kClassContour, *std::get<std::string*>(f.value));
    case EffectValue::Pattern:
        return readNamed(d, key, kClassPattern, *std::get<std::string*>(f.value));
    case EffectValue::Gradient: {
        Auto_PIActionDescriptor object(false);
        return objectOfClass(reader, key, kClassGradientPreset, object)
            .step([&] {
                return GradientDescriptor::fromActionDescriptor(*std::get<GradientData*>(f.value), object);
            })
            .status();
    }
    case EffectValue::Enumeration:
        return readEnumeration(d, key, *f.enumeration, *std::get<std::int32_t*>(f.value));
    case EffectValue::OffsetPair:
    case EffectValue::PhasePair:
        return readCoordinate(d, key, f.kind == EffectValue::PhasePair, coordinate,
                              coordinate == 0 ? *std::get<double*>(f.value) : *f.valueY);
    }
    return noErr;
}
