#include "photoshop/layerstyle/EffectFields.h"

#include "photoshop/core/BlendModes.h"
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

// The object under key as an owned descriptor, with its class.
OSErr takeObject(PIActionDescriptor from, DescriptorKeyID key, DescriptorClassID& type,
                 Auto_PIActionDescriptor& object)
{
    return GetActionDescriptorSuite()->GetObject(from, key, &type, &object.handle);
}

OSErr readNamed(PIActionDescriptor effect, DescriptorKeyID key, DescriptorClassID wanted, std::string& name)
{
    DescriptorClassID type = 0;
    Auto_PIActionDescriptor object(false);
    if (OSErr e = takeObject(effect, key, type, object))
        return e;
    if (type != wanted || !descriptorHasKey(object.get(), kKeyName))
        return kErrBWer;
    return object.getString(kKeyName, name);
}

OSErr readColour(PIActionDescriptor effect, DescriptorKeyID key, Color& colour)
{
    DescriptorClassID type = 0;
    Auto_PIActionDescriptor object(false);
    if (OSErr e = takeObject(effect, key, type, object))
        return e;
    if (type != kClassRgbColor)
        return kErrBWer;
    double rgb[3] = {};
    const DescriptorKeyID keys[] = {kKeyRed, kKeyGreen, kKeyBlue};
    for (int i = 0; i < 3; ++i)
        if (OSErr e = GetActionDescriptorSuite()->GetFloat(object.get(), keys[i], &rgb[i]))
            return e;
    colour = Color(static_cast<std::int32_t>(rgb[0]), static_cast<std::int32_t>(rgb[1]),
                   static_cast<std::int32_t>(rgb[2]));
    return noErr;
}

// The layer numbering of the appearance getters: the table's position plus 1,
// 0 for pass through, -1 for a mode the table does not hold.
OSErr readBlendMode(PIActionDescriptor effect, DescriptorKeyID key, std::int32_t& mode)
{
    DescriptorEnumTypeID type = 0;
    DescriptorEnumID value = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetEnumerated(effect, key, &type, &value))
        return e;
    if (type != kEnumTypeBlendMode)
        return kErrBWer;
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
    if (OSErr e = GetActionDescriptorSuite()->GetEnumerated(effect, key, &type, &value))
        return e;
    DescriptorTypeID wantedType = 0;
    if (OSErr e = table.type.resolve(wantedType))
        return e;
    if (type != wantedType)
        return kErrBWer;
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
    DescriptorClassID type = 0;
    Auto_PIActionDescriptor point(false);
    if (OSErr e = takeObject(effect, key, type, point))
        return e;
    const DescriptorKeyID axis = coordinate == 0 ? kKeyHorizontal : kKeyVertical;
    if (type != kClassPoint || !descriptorHasKey(point.get(), axis))
        return kErrBWer;
    if (plain)
        return GetActionDescriptorSuite()->GetFloat(point.get(), axis, &out);
    DescriptorUnitID unit = 0;
    return GetActionDescriptorSuite()->GetUnitFloat(point.get(), axis, &unit, &out);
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
    if (OSErr e = f.key.resolve(key))
        return e;
    if (!descriptorHasKey(effect.get(), key))
        return kErrBWer;
    const PIActionDescriptor d = effect.get();
    switch (f.kind) {
    case EffectValue::Boolean:
        return effect.getBoolean(key, *std::get<bool*>(f.value));
    case EffectValue::BlendMode:
        return readBlendMode(d, key, *std::get<std::int32_t*>(f.value));
    case EffectValue::Colour:
        return readColour(d, key, *std::get<Color*>(f.value));
    case EffectValue::UnitFloat: {
        DescriptorUnitID unit = 0;
        return GetActionDescriptorSuite()->GetUnitFloat(d, key, &unit, std::get<double*>(f.value));
    }
    case EffectValue::Contour:
        return readNamed(d, key, kClassContour, *std::get<std::string*>(f.value));
    case EffectValue::Pattern:
        return readNamed(d, key, kClassPattern, *std::get<std::string*>(f.value));
    case EffectValue::Gradient: {
        DescriptorClassID type = 0;
        Auto_PIActionDescriptor object(false);
        if (OSErr e = takeObject(d, key, type, object))
            return e;
        if (type != kClassGradientPreset)
            return kErrBWer;
        return GradientDescriptor::fromActionDescriptor(*std::get<GradientData*>(f.value), object);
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
