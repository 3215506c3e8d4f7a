#include "photoshop/filllayers/FillLayerBuilders.h"

#include <functional>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/GradientDescriptor.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

PIDialogPlayOptions dialogOption(bool dialog)
{
    return dialog ? kDialogDisplay : kDialogSilent;
}


// The layer keys of a new fill layer, each under its condition, then the
// fill contents under 'Type'.
void putCreation(DescriptorWriter& w, const FillLayerCreation& layer, const char* fillClass,
                 const std::function<void(DescriptorWriter&)>& contents)
{
    w.putReference(kKeyNull, [](Auto_PIActionReference& r) { return r.putClassByStringID(kIdContentLayer); });
    w.putObject(kKeyUsing, kIdContentLayer, [&](DescriptorWriter& u) {
        if (!layer.name.empty())
            u.putString(kKeyName, layer.name);
        if (layer.opacity < 100.0)
            u.putUnitFloat(kKeyOpacity, kUnitPercent, layer.opacity);
        if (layer.blendMode > 0)
            u.putEnumerated(kKeyMode, kEnumTypeBlendMode, BlendModeToTypeID(layer.blendMode));
        if (layer.colorLabel > 0)
            u.putEnumerated(kKeyColorLabel, kEnumTypeColorLabel, ColorLabelToTypeID(layer.colorLabel));
        if (layer.clip)
            u.putBoolean(kKeyGroup, true);
        u.putObject(kKeyType, fillClass, contents);
    });
}

// The 'Grad' object of a gradient, named "Custom".
void putGradient(DescriptorWriter& w, const GradientData& gradient)
{
    Auto_PIActionDescriptor object(false);
    w.step([&] { return GradientDescriptor::toActionDescriptor(gradient, object, "Custom"); });
    w.step([&] { return object.handle ? noErr : kErrBWer; });
    w.putObject(kKeyGradient, kClassGradientPreset, object);
}

// A point of two components, each only when its flag is set.
void putPoint(DescriptorWriter& w, DescriptorKey key, bool horizontal, double x, bool vertical, double y,
              bool withUnit)
{
    w.putObject(key, kClassPoint, [&](DescriptorWriter& p) {
        if (horizontal)
            withUnit ? p.putUnitFloat(kKeyHorizontal, kUnitPercent, x) : p.putFloat(kKeyHorizontal, x);
        if (vertical)
            withUnit ? p.putUnitFloat(kKeyVertical, kUnitPercent, y) : p.putFloat(kKeyVertical, y);
    });
}

// The gradient contents, the flagged keys alone.
void putGradientContents(DescriptorWriter& w, const GradientFillOptions& fill, const GradientFillFlags& flags)
{
    if (flags.type)
        w.putEnumerated(kKeyType, kEnumTypeGradientType, gradientTypeOf(fill.type));
    if (flags.angle)
        w.putUnitFloat(kKeyAngle, kUnitAngle, fill.angle);
    if (flags.scale)
        w.putUnitFloat(kKeyScale, kUnitPercent, fill.scale);
    if (flags.reverse)
        w.putBoolean(kKeyReverse, fill.reverse);
    if (flags.dither)
        w.putBoolean(kKeyDither, fill.dither);
    if (flags.align)
        w.putBoolean(kKeyAlign, fill.align);
    if (flags.offsetX || flags.offsetY)
        putPoint(w, kKeyOffset, flags.offsetX, fill.offsetX, flags.offsetY, fill.offsetY, true);
    if (flags.gradient)
        putGradient(w, fill.gradient);
}

void putPatternContents(DescriptorWriter& w, const PatternFillOptions& fill, const PatternFillFlags& flags)
{
    if (flags.angle)
        w.putUnitFloat(kKeyAngle, kUnitAngle, fill.angle);
    if (flags.scale)
        w.putUnitFloat(kKeyScale, kUnitPercent, fill.scale);
    if (flags.align)
        w.putBoolean(kKeyAlign, fill.align);
    if (flags.phaseX || flags.phaseY)
        putPoint(w, kIdPhase, flags.phaseX, fill.phaseX, flags.phaseY, fill.phaseY, false);
    if (flags.pattern)
        w.putObject(kKeyPattern, kClassPattern, [&](DescriptorWriter& p) { p.putString(kKeyName, fill.pattern); });
}

constexpr GradientFillFlags kAllGradient = {true, true, true, true, true, true, true, true, true};
constexpr PatternFillFlags kAllPattern = {true, true, true, true, true, true};

// 'setd' of the fill layer target names (as a "contentLayer" element) with
// 'T   ' an object of the fill's class.
OSErr playSet(const LayerTarget& target, bool dialog, const char* fillClass,
              const std::function<void(DescriptorWriter&)>& contents, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            DescriptorClassID contentLayer = 0;
            if (OSErr e = StringIDToTypeID(kIdContentLayer, contentLayer))
                return e;
            return PutLayerTarget(r, target, contentLayer);
        });
        w.putObject(kKeyTo, fillClass, contents);
    });
}

// The layer's fill descriptor when its class is the text id wanted: noErr,
// or the fetch's error, or mismatch when the class differs (kErrBWer when the
// text id cannot be converted).
OSErr fillOfClass(const LayerTarget& target, const char* wanted, OSErr mismatch, Auto_PIActionDescriptor& fill)
{
    DescriptorClassID fillClass = 0;
    if (OSErr e = PsGetLayerAdjustmentDescriptor(target, fill, fillClass))
        return e;
    DescriptorClassID wantedClass = 0;
    if (StringIDToTypeID(wanted, wantedClass) != noErr)
        return kErrBWer;
    return fillClass == wantedClass ? noErr : mismatch;
}

// A unit float of the unit named; another unit or a missing key is kErrBWer.
OSErr readUnit(const Auto_PIActionDescriptor& d, DescriptorKeyID key, DescriptorUnitID unit, double& out)
{
    if (!d.hasKey(key))
        return kErrBWer;
    DescriptorUnitID read = 0;
    double value = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetUnitFloat(d.get(), key, &read, &value))
        return e;
    if (read != unit)
        return kErrBWer;
    out = value;
    return noErr;
}

OSErr readBoolean(const Auto_PIActionDescriptor& d, DescriptorKeyID key, bool& out)
{
    if (!d.hasKey(key))
        return kErrBWer;
    bool value = false;
    if (OSErr e = GetActionDescriptorSuite()->GetBoolean(d.get(), key, &value))
        return e;
    out = value;
    return noErr;
}

// The object under key, which must be of class wanted.
OSErr readObject(const Auto_PIActionDescriptor& d, DescriptorKey keyOrId, DescriptorClassID wanted,
                 Auto_PIActionDescriptor& out)
{
    DescriptorKeyID key = 0;
    if (keyOrId.resolve(key) != noErr || !d.hasKey(key))
        return kErrBWer;
    DescriptorClassID cls = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetObject(d.get(), key, &cls, &out.handle))
        return e;
    return cls == wanted ? noErr : kErrBWer;
}

// One component of a point: a unit float in percent, or a plain double.
OSErr readPointComponent(const Auto_PIActionDescriptor& point, DescriptorKeyID key, double& out)
{
    if (!point.hasKey(key))
        return kErrBWer;
    DescriptorTypeID type = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetType(point.get(), key, &type))
        return e;
    if (type == kTypeUnitFloat)
        return readUnit(point, key, kUnitPercent, out);
    if (type != kTypeFloat)
        return kErrBWer;
    double value = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetFloat(point.get(), key, &value))
        return e;
    out = value;
    return noErr;
}

OSErr readPoint(const Auto_PIActionDescriptor& fill, DescriptorKey key, bool horizontal, double& out)
{
    Auto_PIActionDescriptor point(false);
    if (OSErr e = readObject(fill, key, kClassPoint, point))
        return e;
    return readPointComponent(point, horizontal ? kKeyHorizontal : kKeyVertical, out);
}


} // namespace

OSErr PsMakeSolidColorFillLayer(bool dialog, const FillLayerCreation& layer, const Color& color, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        putCreation(w, layer, kIdSolidColorLayer, [&](DescriptorWriter& c) { c.putRgbColor(kKeyColor, color); });
    });
}

OSErr PsMakeGradientFillLayer(bool dialog, const FillLayerCreation& layer, const GradientFillOptions& fill,
                              NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        putCreation(w, layer, kIdGradientLayer,
                    [&](DescriptorWriter& c) { putGradientContents(c, fill, kAllGradient); });
    });
}

OSErr PsMakePatternFillLayer(bool dialog, const FillLayerCreation& layer, const PatternFillOptions& fill,
                             NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        putCreation(w, layer, kIdPatternLayer, [&](DescriptorWriter& c) { putPatternContents(c, fill, kAllPattern); });
    });
}

OSErr PsSetSolidColorFillLayer(const LayerTarget& target, bool dialog, const Color& color, NodeInterface* node)
{
    return playSet(target, dialog, kIdSolidColorLayer, [&](DescriptorWriter& c) { c.putRgbColor(kKeyColor, color); },
                   node);
}

OSErr PsSetGradientFillLayer(const LayerTarget& target, bool dialog, const GradientFillOptions& fill,
                             const GradientFillFlags& flags, NodeInterface* node)
{
    if (!flags.any()) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return playSet(target, dialog, kIdGradientLayer,
                   [&](DescriptorWriter& c) { putGradientContents(c, fill, flags); }, node);
}

OSErr PsSetPatternFillLayer(const LayerTarget& target, bool dialog, const PatternFillOptions& fill,
                            const PatternFillFlags& flags, NodeInterface* node)
{
    return playSet(target, dialog, kIdPatternLayer, [&](DescriptorWriter& c) { putPatternContents(c, fill, flags); },
                   node);
}

OSErr PsGetLayerAdjustmentDescriptor(const LayerTarget& target, Auto_PIActionDescriptor& owner,
                                     DescriptorClassID& fillClass)
{
    if (OSErr e = PsGetLayerFillContent(target, owner, fillClass))
        return e;
    return owner.handle ? noErr : kErrParm;
}

OSErr PsGetLayerFillContent(const LayerTarget& target, Auto_PIActionDescriptor& owner, DescriptorClassID& fillClass)
{
    Auto_PIActionList list(false);
    OSErr result = kErrParm;
    switch (target.kind) {
    case 0:
        result = target.index >= 0
                     ? GetOptionalPropertyByIndex(target.index, kClassLayer, kKeyAdjustment, &list.handle, nullptr)
                     : GetOptionalPropertyOfTarget(kClassLayer, kKeyAdjustment, &list.handle, nullptr);
        break;
    case 1:
        result = target.identifier >= 0
                     ? GetOptionalPropertyByID(target.identifier, kClassLayer, kKeyAdjustment, &list.handle, nullptr)
                     : GetOptionalPropertyOfTarget(kClassLayer, kKeyAdjustment, &list.handle, nullptr);
        break;
    case 2:
        result = GetPropertyByName(target.name, kClassLayer, kKeyAdjustment, &list.handle, nullptr);
        break;
    default:
        return kErrParm;
    }
    if (result != noErr)
        return result;
    // A layer without fill contents has no list to read.
    if (!list.handle)
        return noErr;
    const ActionListSuite* l = GetActionListSuite();
    DescriptorTypeID type = 0;
    if (OSErr e = l->GetType(list.get(), 0, &type))
        return e;
    if (type != kTypeObject)
        return noErr;
    Auto_PIActionDescriptor item(false);
    DescriptorClassID cls = 0;
    if (OSErr e = l->GetObject(list.get(), 0, &cls, &item.handle))
        return e;
    // The caller's owner takes the handle over.
    owner.handle = item.handle;
    owner.owns = true;
    item.owns = false;
    fillClass = cls;
    return noErr;
}

OSErr PsGetSolidColorFillLayer(const LayerTarget& target, Color& out)
{
    Auto_PIActionDescriptor fill(false);
    if (OSErr e = fillOfClass(target, kIdSolidColorLayer, 1, fill))
        return e;
    if (!fill.hasKey(kKeyColor))
        return 1;
    Auto_PIActionDescriptor rgb(false);
    DescriptorClassID cls = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetObject(fill.get(), kKeyColor, &cls, &rgb.handle))
        return e;
    if (cls != kClassRgbColor)
        return kErrBWer;
    if (!rgb.hasKey(kKeyRed) || !rgb.hasKey(kKeyGreen) || !rgb.hasKey(kKeyBlue))
        return kErrBWer;
    double red = 0, green = 0, blue = 0;
    const ActionDescriptorSuite* s = GetActionDescriptorSuite();
    if (OSErr e = s->GetFloat(rgb.get(), kKeyRed, &red))
        return e;
    if (OSErr e = s->GetFloat(rgb.get(), kKeyGreen, &green))
        return e;
    if (OSErr e = s->GetFloat(rgb.get(), kKeyBlue, &blue))
        return e;
    out = Color(static_cast<std::int32_t>(red), static_cast<std::int32_t>(green), static_cast<std::int32_t>(blue));
    return noErr;
}

OSErr PsGetGradientFillLayer(const LayerTarget& target, std::int32_t property, GradientFillOptions& out)
{
    Auto_PIActionDescriptor fill(false);
    if (OSErr e = fillOfClass(target, kIdGradientLayer, kErrBWer, fill))
        return e;
    switch (property) {
    case 0: {
        Auto_PIActionDescriptor gradient(false);
        if (OSErr e = readObject(fill, kKeyGradient, kClassGradientPreset, gradient))
            return e;
        GradientData read;
        if (OSErr e = GradientDescriptor::fromActionDescriptor(read, gradient))
            return e;
        out.gradient = read;
        return noErr;
    }
    case 1:
        return fill.hasKey(kKeyType) ? readGradientType(fill, out.type) : kErrBWer;
    case 2:
        return readUnit(fill, kKeyAngle, kUnitAngle, out.angle);
    case 3:
        return readUnit(fill, kKeyScale, kUnitPercent, out.scale);
    case 4:
        return readBoolean(fill, kKeyReverse, out.reverse);
    case 5:
        return readBoolean(fill, kKeyDither, out.dither);
    case 6:
        return readBoolean(fill, kKeyAlign, out.align);
    case 7:
        return readPoint(fill, kKeyOffset, true, out.offsetX);
    case 8:
        return readPoint(fill, kKeyOffset, false, out.offsetY);
    default:
        return kErrBWer;
    }
}

OSErr PsGetPatternFillLayer(const LayerTarget& target, std::int32_t property, PatternFillOptions& out)
{
    Auto_PIActionDescriptor fill(false);
    if (OSErr e = fillOfClass(target, kIdPatternLayer, kErrBWer, fill))
        return e;
    switch (property) {
    case 0: {
        Auto_PIActionDescriptor pattern(false);
        if (OSErr e = readObject(fill, kKeyPattern, kClassPattern, pattern))
            return e;
        if (!pattern.hasKey(kKeyName))
            return kErrBWer;
        return pattern.getString(kKeyName, out.pattern);
    }
    case 1:
        return readUnit(fill, kKeyAngle, kUnitAngle, out.angle);
    case 2:
        return readUnit(fill, kKeyScale, kUnitPercent, out.scale);
    case 3:
        return readBoolean(fill, kKeyAlign, out.align);
    case 4:
        return readPoint(fill, kIdPhase, true, out.phaseX);
    case 5:
        return readPoint(fill, kIdPhase, false, out.phaseY);
    default:
        return kErrBWer;
    }
}

namespace {

constexpr DescriptorEnumID kGradientTypes[] = {kEnumLinearGradient, kEnumRadialGradient, kEnumAngleGradient,
                                               kEnumReflectedGradient, kEnumDiamondGradient};

} // namespace

DescriptorEnumID gradientTypeOf(std::int32_t index)
{
    return index >= 0 && index < 5 ? kGradientTypes[index] : kEnumLinearGradient;
}

OSErr readGradientType(const Auto_PIActionDescriptor& content, std::int32_t& out)
{
    DescriptorEnumTypeID type = 0;
    DescriptorEnumID value = 0;
    if (OSErr e = GetActionDescriptorSuite()->GetEnumerated(content.get(), kKeyType, &type, &value))
        return e;
    if (type != kEnumTypeGradientType)
        return kErrBWer;
    for (std::int32_t i = 0; i < 5; ++i) {
        if (kGradientTypes[i] == value) {
            out = i;
            return noErr;
        }
    }
    return kErrBWer;
}
