#include "photoshop/core/GradientDescriptor.h"

#include <algorithm>
#include <cmath>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The host measures locations and smoothness in 4096ths.
constexpr double kHostScale = 4096.0;

std::int32_t hostLocation(double location)
{
    return static_cast<std::int32_t>(std::clamp(location, 0.0, 100.0) / 100.0 * kHostScale);
}

std::int32_t hostMidpoint(std::int32_t midpoint)
{
    return std::clamp(midpoint, 0, 100);
}

DescriptorEnumID stopTypeValue(std::int32_t type)
{
    if (type == BackgroundColor)
        return kEnumBackgroundStop;
    if (type == ForegroundColor)
        return kEnumForegroundStop;
    return kEnumUserStop;
}

std::int32_t stopTypeOf(DescriptorEnumID value)
{
    if (value == kEnumBackgroundStop)
        return BackgroundColor;
    if (value == kEnumForegroundStop)
        return ForegroundColor;
    return UserColor;
}

OSErr putLocationAndMidpoint(const ActionDescriptorSuite* s, PIActionDescriptor stop, double location,
                             std::int32_t midpoint)
{
    if (OSErr e = s->PutInteger(stop, kKeyLocation, hostLocation(location)))
        return e;
    return s->PutInteger(stop, kKeyMidpoint, hostMidpoint(midpoint));
}

OSErr writeGradient(const GradientData& gradient, PIActionDescriptor out, const std::string& name,
                    Auto_PIActionDescriptor& owner)
{
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    const ActionListSuite* l = GetActionListSuite();
    if (OSErr e = owner.putString(kKeyName, name))
        return e;
    const double smoothness = std::clamp(gradient.smoothness() / 100.0 * kHostScale, 0.0, kHostScale);
    if (OSErr e = s->PutFloat(out, kKeySmoothness, smoothness))
        return e;
    if (OSErr e = s->PutEnumerated(out, kKeyGradientForm, kEnumTypeGradientForm, kEnumCustomStops))
        return e;

    Auto_PIActionList colors;
    for (const ColorPointPtr& point : gradient.colorPoints()) {
        Auto_PIActionDescriptor stop;
        Auto_PIActionDescriptor rgb;
        if (OSErr e = s->PutFloat(rgb.get(), kKeyRed, point->color.red()))
            return e;
        if (OSErr e = s->PutFloat(rgb.get(), kKeyGreen, point->color.green()))
            return e;
        if (OSErr e = s->PutFloat(rgb.get(), kKeyBlue, point->color.blue()))
            return e;
        if (OSErr e = s->PutObject(stop.get(), kKeyColor, kClassRgbColor, rgb.get()))
            return e;
        if (OSErr e =
                s->PutEnumerated(stop.get(), kKeyStopType, kEnumTypeStopType, stopTypeValue(point->type)))
            return e;
        if (OSErr e = putLocationAndMidpoint(s, stop.get(), point->location, point->midpoint))
            return e;
        if (OSErr e = l->PutObject(colors.get(), kClassColorStop, stop.get()))
            return e;
    }
    if (OSErr e = s->PutList(out, kKeyColors, colors.get()))
        return e;

    Auto_PIActionList opacities;
    for (const OpacityPointPtr& point : gradient.opacityPoints()) {
        Auto_PIActionDescriptor stop;
        if (OSErr e = s->PutUnitFloat(stop.get(), kKeyOpacity, kUnitPercent, point->opacity))
            return e;
        if (OSErr e = putLocationAndMidpoint(s, stop.get(), point->location, point->midpoint))
            return e;
        if (OSErr e = l->PutObject(opacities.get(), kClassOpacityStop, stop.get()))
            return e;
    }
    return s->PutList(out, kKeyTransparency, opacities.get());
}

// An object item of a list, when it is one of the class.
bool objectItem(PIActionList list, std::uint32_t index, DescriptorClassID wanted,
                Auto_PIActionDescriptor& item)
{
    DescriptorClassID cls = 0;
    return GetActionListSuite()->GetObject(list, index, &cls, &item.handle) == noErr && cls == wanted;
}

bool readLocationAndMidpoint(const Auto_PIActionDescriptor& stop, double& location, std::int32_t& midpoint)
{
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    std::int32_t hostValue = 0;
    if (s->GetInteger(stop.get(), kKeyLocation, &hostValue) != noErr ||
        s->GetInteger(stop.get(), kKeyMidpoint, &midpoint) != noErr)
        return false;
    location = hostValue / kHostScale * 100.0;
    return true;
}

void readColorStop(GradientData& gradient, PIActionList list, std::uint32_t index)
{
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    Auto_PIActionDescriptor stop(false);
    if (!objectItem(list, index, kClassColorStop, stop) || !stop.hasKey(kKeyColor) ||
        !stop.hasKey(kKeyLocation) || !stop.hasKey(kKeyMidpoint))
        return;
    Auto_PIActionDescriptor rgb(false);
    DescriptorClassID cls = 0;
    if (s->GetObject(stop.get(), kKeyColor, &cls, &rgb.handle) != noErr || cls != kClassRgbColor ||
        !rgb.hasKey(kKeyRed) || !rgb.hasKey(kKeyGreen) || !rgb.hasKey(kKeyBlue))
        return;
    double red = 0, green = 0, blue = 0;
    double location = 0;
    std::int32_t midpoint = 0;
    if (s->GetFloat(rgb.get(), kKeyRed, &red) != noErr ||
        s->GetFloat(rgb.get(), kKeyGreen, &green) != noErr ||
        s->GetFloat(rgb.get(), kKeyBlue, &blue) != noErr ||
        !readLocationAndMidpoint(stop, location, midpoint))
        return;
    // The stop type comes back as it was written; a stop without one is the
    // stop's own colour.
    std::int32_t type = UserColor;
    DescriptorEnumTypeID typeType = 0;
    DescriptorEnumID typeValue = 0;
    if (stop.hasKey(kKeyStopType) &&
        s->GetEnumerated(stop.get(), kKeyStopType, &typeType, &typeValue) == noErr &&
        typeType == kEnumTypeStopType)
        type = stopTypeOf(typeValue);
    gradient.addColorPoint(type,
                           Color(static_cast<std::int32_t>(red), static_cast<std::int32_t>(green),
                                 static_cast<std::int32_t>(blue)),
                           location, midpoint);
}

void readOpacityStop(GradientData& gradient, PIActionList list, std::uint32_t index)
{
    Auto_PIActionDescriptor stop(false);
    if (!objectItem(list, index, kClassOpacityStop, stop))
        return;
    DescriptorUnitID unit = 0;
    double opacity = 0;
    double location = 0;
    std::int32_t midpoint = 0;
    if (GetActionDescriptorSuite()->GetUnitFloat(stop.get(), kKeyOpacity, &unit, &opacity) != noErr ||
        unit != kUnitPercent || !readLocationAndMidpoint(stop, location, midpoint))
        return;
    gradient.addOpacityPoint(opacity, location, midpoint);
}

// Reads the list under key and hands each item to read.
template<typename Read>
OSErr readStops(const Auto_PIActionDescriptor& descriptor, DescriptorKeyID key, Read read)
{
    if (!descriptor.hasKey(key))
        return kErrBWer;
    Auto_PIActionList list(false);
    if (OSErr e = descriptor.getList(key, list.handle))
        return e;
    std::uint32_t count = 0;
    if (OSErr e = GetActionListSuite()->GetCount(list.get(), &count))
        return e;
    for (std::uint32_t i = 0; i < count; ++i)
        read(list.get(), i);
    return noErr;
}

} // namespace

OSErr GradientDescriptor::toActionDescriptor(const GradientData& gradient,
                                             Auto_PIActionDescriptor& descriptor, const std::string& name)
{
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    if (descriptor.handle && descriptor.owns)
        s->Free(descriptor.handle);
    descriptor.handle = nullptr;
    descriptor.owns = true;
    if (OSErr e = s->Make(&descriptor.handle)) {
        descriptor.handle = nullptr;
        return e;
    }
    const OSErr e = writeGradient(gradient, descriptor.handle, name, descriptor);
    if (e != noErr) {
        if (descriptor.owns)
            s->Free(descriptor.handle);
        descriptor.handle = nullptr;
    }
    return e;
}

OSErr GradientDescriptor::fromActionDescriptor(GradientData& gradient,
                                               const Auto_PIActionDescriptor& descriptor)
{
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    if (!descriptor.hasKey(kKeySmoothness))
        return kErrBWer;
    double smoothness = 0;
    if (OSErr e = s->GetFloat(descriptor.get(), kKeySmoothness, &smoothness))
        return e;
    gradient.setSmoothness(smoothness / kHostScale * 100.0);
    if (descriptor.hasKey(kKeyGradientForm)) {
        DescriptorEnumTypeID type = 0;
        DescriptorEnumID value = 0;
        if (OSErr e = s->GetEnumerated(descriptor.get(), kKeyGradientForm, &type, &value))
            return e;
        if (type != kEnumTypeGradientForm || value != kEnumCustomStops)
            return kErrBWer;
    }
    gradient.clearColorPoints();
    gradient.clearOpacityPoints();
    if (OSErr e = readStops(descriptor, kKeyColors,
                            [&](PIActionList list, std::uint32_t i) { readColorStop(gradient, list, i); }))
        return e;
    return readStops(descriptor, kKeyTransparency,
                     [&](PIActionList list, std::uint32_t i) { readOpacityStop(gradient, list, i); });
}
