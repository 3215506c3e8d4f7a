/*
 * Translates between a GradientData and a Photoshop gradient descriptor, in both directions.
 * Writing sends name, smoothness and form, then the colour list and the opacity list through one
 * DescriptorWriter, whose final status decides whether the caller receives a handle. Reading
 * checks smoothness and form before it clears the gradient's old stops, then passes the items of
 * each list to a function that either adds a complete stop or skips it. Both kinds of stop share
 * the location and midpoint helpers, so a change of scale must be made on the writing and the
 * reading side together.
 */
#include "photoshop/core/GradientDescriptor.h"

#include <algorithm>
#include <cmath>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/ListWriter.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The host measures locations and smoothness in 4096ths.
constexpr double kHostScale = 4096.0;

// The range is limited before scaling, and the cast drops the fraction: 25.0 gives 1024, 150.0 is
// held at 100 and gives 4096, and 33.3 gives 1363.968, sent as 1363. Reading 1363 back yields
// about 33.28, so a location may shrink slightly on a round trip.
std::int32_t hostLocation(double location)
{
    return static_cast<std::int32_t>(std::clamp(location, 0.0, 100.0) / 100.0 * kHostScale);
}

// A midpoint has the same unit on both sides and is only limited, so -5 becomes 0 and 130 becomes
// 100.
std::int32_t hostMidpoint(std::int32_t midpoint)
{
    return std::clamp(midpoint, 0, 100);
}

// Must stay the mirror of stopTypeOf: a type added to one and not the other would come back as
// UserColor.
DescriptorEnumID stopTypeValue(std::int32_t type)
{
    if (type == BackgroundColor)
        return kEnumBackgroundStop;
    if (type == ForegroundColor)
        return kEnumForegroundStop;
    return kEnumUserStop;
}

// Any unknown value ends as UserColor, so reading a stop never fails because of its type value.
std::int32_t stopTypeOf(DescriptorEnumID value)
{
    if (value == kEnumBackgroundStop)
        return BackgroundColor;
    if (value == kEnumForegroundStop)
        return ForegroundColor;
    return UserColor;
}

// Written for colour and opacity stops alike; readLocationAndMidpoint expects both keys and drops
// a stop that lacks either.
void putLocationAndMidpoint(DescriptorWriter& stop, double location, std::int32_t midpoint)
{
    stop.putInteger(kKeyLocation, hostLocation(location)).putInteger(kKeyMidpoint, hostMidpoint(midpoint));
}

OSErr writeGradient(const GradientData& gradient, Auto_PIActionDescriptor& out, const std::string& name)
{
    // Scaled first, then limited to 0..4096: 50 gives 2048 and 120 gives 4915.2, held at 4096. It
    // stays a double, so unlike a location it keeps its fraction.
    const double smoothness = std::clamp(gradient.smoothness() / 100.0 * kHostScale, 0.0, kHostScale);
    DescriptorWriter writer(out);
    writer.putString(kKeyName, name)
        .putFloat(kKeySmoothness, smoothness)
        .putEnumerated(kKeyGradientForm, kEnumTypeGradientForm, kEnumCustomStops);
    putWrittenList(writer, kKeyColors, [&](ListWriter& colors) {
        for (const ColorPointPtr& point : gradient.colorPoints()) {
            colors.putObject(kClassColorStop, [&](DescriptorWriter& stop) {
                // The point's own colour is written whatever the stop type, because readColorStop
                // skips a stop without a colour, background and foreground stops included.
                stop.putRgbColor(kKeyColor, point->color)
                    .putEnumerated(kKeyStopType, kEnumTypeStopType, stopTypeValue(point->type));
                putLocationAndMidpoint(stop, point->location, point->midpoint);
            });
        }
    });
    putWrittenList(writer, kKeyTransparency, [&](ListWriter& opacities) {
        for (const OpacityPointPtr& point : gradient.opacityPoints()) {
            opacities.putObject(kClassOpacityStop, [&](DescriptorWriter& stop) {
                stop.putUnitFloat(kKeyOpacity, kUnitPercent, point->opacity);
                putLocationAndMidpoint(stop, point->location, point->midpoint);
            });
        }
    });
    // The single puts are not checked one by one; this status is all that toActionDescriptor looks
    // at to keep or free the result.
    return writer.status();
}

// An object item of a list, when it is one of the class.
bool objectItem(PIActionList list, std::uint32_t index, DescriptorClassID wanted,
                Auto_PIActionDescriptor& item)
{
    DescriptorClassID cls = 0;
    // The class is compared only after the get succeeded. On a mismatch the item already holds the
    // object of the other class, so a false result does not mean an empty handle.
    return GetActionListSuite()->GetObject(list, index, &cls, &item.handle) == noErr && cls == wanted;
}

// On false the midpoint may already have been overwritten while location is untouched, so callers
// must use neither.
bool readLocationAndMidpoint(const Auto_PIActionDescriptor& stop, double& location, std::int32_t& midpoint)
{
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    std::int32_t hostValue = 0;
    if (s->GetInteger(stop.get(), kKeyLocation, &hostValue) != noErr ||
        s->GetInteger(stop.get(), kKeyMidpoint, &midpoint) != noErr)
        return false;
    // kHostScale is a double, so this is no integer division: 1024 gives 25.0.
    location = hostValue / kHostScale * 100.0;
    return true;
}

// Adds the stop in the last statement only, so every early return skips the whole stop and no
// half-read one reaches the gradient.
void readColorStop(GradientData& gradient, PIActionList list, std::uint32_t index)
{
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    Auto_PIActionDescriptor stop(false);
    if (!objectItem(list, index, kClassColorStop, stop) || !stop.hasKey(kKeyColor) ||
        !stop.hasKey(kKeyLocation) || !stop.hasKey(kKeyMidpoint))
        return;
    Auto_PIActionDescriptor rgb(false);
    DescriptorClassID cls = 0;
    // Only RGB colours are taken; a stop whose colour is of another class is skipped, not
    // converted.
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
    // The stop type is optional: when the key is missing, the read fails or the enum type differs,
    // the stop is still added, as UserColor.
    if (stop.hasKey(kKeyStopType) &&
        s->GetEnumerated(stop.get(), kKeyStopType, &typeType, &typeValue) == noErr &&
        typeType == kEnumTypeStopType)
        type = stopTypeOf(typeValue);
    // The channels arrive as floating point and lose their fraction here, so 127.9 becomes 127.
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
    // An opacity in another unit than percent is not converted; its stop is skipped, just as after
    // a failed read.
    if (GetActionDescriptorSuite()->GetUnitFloat(stop.get(), kKeyOpacity, &unit, &opacity) != noErr ||
        unit != kUnitPercent || !readLocationAndMidpoint(stop, location, midpoint))
        return;
    gradient.addOpacityPoint(opacity, location, midpoint);
}

// Reads the list under key and hands each item to read.
template<typename Read>
OSErr readStops(const Auto_PIActionDescriptor& descriptor, DescriptorKeyID key, Read read)
{
    // A missing list is an error, whereas a list that is present but empty gives count 0 and
    // success.
    if (!descriptor.hasKey(key))
        return kErrBWer;
    Auto_PIActionList list(false);
    std::uint32_t count = 0;
    DescriptorReader reader(descriptor);
    // The loop is entered only when both the list and its count were read; the local list object
    // holds the handle while the items are visited.
    if (reader.step([&] { return descriptor.getList(key, list.handle); }).getCount(list, count).ok()) {
        for (std::uint32_t i = 0; i < count; ++i)
            read(list.get(), i);
    }
    // Reports on the list alone. The read callbacks return nothing, so skipped stops never turn
    // into an error here.
    return reader.status();
}

} // namespace

OSErr GradientDescriptor::toActionDescriptor(const GradientData& gradient,
                                             Auto_PIActionDescriptor& descriptor, const std::string& name)
{
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    // Only an owned handle is freed; a borrowed one is merely let go, since its owner still has to
    // free it.
    if (descriptor.handle && descriptor.owns)
        s->Free(descriptor.handle);
    descriptor.handle = nullptr;
    // Set before Make, so that the new descriptor counts as owned even if the old handle was
    // borrowed.
    descriptor.owns = true;
    if (OSErr e = s->Make(&descriptor.handle)) {
        descriptor.handle = nullptr;
        return e;
    }
    const OSErr e = writeGradient(gradient, descriptor, name);
    if (e != noErr) {
        // A partly written gradient is not handed out. The handle is cleared after the free so
        // that it cannot be used or freed a second time.
        if (descriptor.owns)
            s->Free(descriptor.handle);
        descriptor.handle = nullptr;
    }
    return e;
}

OSErr GradientDescriptor::fromActionDescriptor(GradientData& gradient,
                                               const Auto_PIActionDescriptor& descriptor)
{
    if (!descriptor.hasKey(kKeySmoothness))
        return kErrBWer;
    double smoothness = 0;
    DescriptorReader reader(descriptor);
    if (!reader.getFloat(kKeySmoothness, smoothness).ok())
        return reader.status();
    // The reverse of writeGradient's scaling: 2048 gives 50.0. This happens before the form is
    // checked, so a rejected form still leaves the new smoothness in the gradient.
    gradient.setSmoothness(smoothness / kHostScale * 100.0);
    // A gradient without a form is accepted; a form that is present must be custom stops.
    if (descriptor.hasKey(kKeyGradientForm)) {
        DescriptorEnumTypeID type = 0;
        DescriptorEnumID value = 0;
        // The check is a step of the same reader, so type and value are judged only after they
        // were really read, and a suite error is not replaced by kErrBWer.
        reader.getEnumerated(kKeyGradientForm, type, value).step([&] {
            return type != kEnumTypeGradientForm || value != kEnumCustomStops ? kErrBWer : noErr;
        });
        if (!reader.ok())
            return reader.status();
    }
    // The stop readers only add, so old stops would otherwise mix with the new ones. Clearing
    // after the form check lets a rejected descriptor keep the old stops.
    gradient.clearColorPoints();
    gradient.clearOpacityPoints();
    // Transparency is read only if the colour list succeeded; if it then fails, the colour stops
    // already added remain in the gradient.
    return reader
        .step([&] {
            return readStops(descriptor, kKeyColors,
                             [&](PIActionList list, std::uint32_t i) { readColorStop(gradient, list, i); });
        })
        .step([&] {
            return readStops(descriptor, kKeyTransparency,
                             [&](PIActionList list, std::uint32_t i) { readOpacityStop(gradient, list, i); });
        })
        .status();
}
