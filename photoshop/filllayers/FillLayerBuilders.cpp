#include "photoshop/filllayers/FillLayerBuilders.h"

#include <functional>

#include "photoshop/core/Auto_PIActionList.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/DescriptorWriter.h"
#include "photoshop/core/FailureReason.h"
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

// 'setd' of the fill layer target names (as a "contentLayer" element) with
// 'T   ' an object of the fill's class.
OSErr playSet(const LayerTarget& target, bool dialog, const char* fillClass,
              const std::function<void(DescriptorWriter&)>& contents, NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventSet, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        w.putReference(kKeyNull, [&](Auto_PIActionReference& r) {
            return DescriptorKey(kIdContentLayer).with([&](DescriptorClassID contentLayer) {
                return PutLayerTarget(r, target, contentLayer);
            });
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
    DescriptorClassID wantedClass = 0;
    return DescriptorReader(fill)
        .step([&] { return PsGetLayerAdjustmentDescriptor(target, fill, fillClass); })
        .step([&] { return StringIDToTypeID(wanted, wantedClass) != noErr ? kErrBWer : noErr; })
        .step([&] {
            return fillClass == wantedClass
                       ? noErr
                       : RefusedGet(mismatch, std::string("the layer's fill is no \"") + wanted + "\"");
        })
        .status();
}

// A unit float of the unit named; another unit or a missing key is kErrBWer.
OSErr readUnit(const Auto_PIActionDescriptor& d, DescriptorKeyID key, DescriptorUnitID unit, double& out)
{
    double value = 0;
    DescriptorReader reader(d);
    if (reader.require(key).getUnitFloat(key, value, unit).ok())
        out = value;
    return reader.status();
}

OSErr readBoolean(const Auto_PIActionDescriptor& d, DescriptorKeyID key, bool& out)
{
    bool value = false;
    DescriptorReader reader(d);
    if (reader.require(key).getBoolean(key, value).ok())
        out = value;
    return reader.status();
}

// The object under key, which must be of class wanted.
DescriptorReader& readObject(DescriptorReader& reader, DescriptorKey keyOrId, DescriptorClassID wanted,
                             Auto_PIActionDescriptor& out)
{
    DescriptorKeyID key = 0;
    DescriptorClassID cls = 0;
    return reader.step([&] { return keyOrId.resolve(key) != noErr ? kErrBWer : noErr; })
        .require(key)
        .getObject(key, out, cls)
        .step([&] { return cls == wanted ? noErr : kErrBWer; });
}

// One component of a point: a unit float in percent, or a plain double.
OSErr readPointComponent(const Auto_PIActionDescriptor& point, DescriptorKeyID key, double& out)
{
    DescriptorTypeID type = 0;
    DescriptorReader reader(point);
    if (!reader.require(key)
             .step([&] { return GetActionDescriptorSuite()->GetType(point.get(), key, &type); })
             .ok())
        return reader.status();
    if (type == kTypeUnitFloat)
        return readUnit(point, key, kUnitPercent, out);
    double value = 0;
    if (reader.step([&] { return type != kTypeFloat ? kErrBWer : noErr; }).getFloat(key, value).ok())
        out = value;
    return reader.status();
}

OSErr readPoint(const Auto_PIActionDescriptor& fill, DescriptorKey key, bool horizontal, double& out)
{
    Auto_PIActionDescriptor point(false);
    DescriptorReader reader(fill);
    return readObject(reader, key, kClassPoint, point)
        .step([&] { return readPointComponent(point, horizontal ? kKeyHorizontal : kKeyVertical, out); })
        .status();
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
                    [&](DescriptorWriter& c) { fill.putContents(c, false); });
    });
}

OSErr PsMakePatternFillLayer(bool dialog, const FillLayerCreation& layer, const PatternFillOptions& fill,
                             NodeInterface* node)
{
    return PlayWritten<BuilderGuard::Whole>(kEventMake, dialogOption(dialog), node, [&](DescriptorWriter& w) {
        putCreation(w, layer, kIdPatternLayer, [&](DescriptorWriter& c) { fill.putContents(c, false); });
    });
}

OSErr PsSetSolidColorFillLayer(const LayerTarget& target, bool dialog, const Color& color, NodeInterface* node)
{
    return playSet(target, dialog, kIdSolidColorLayer, [&](DescriptorWriter& c) { c.putRgbColor(kKeyColor, color); },
                   node);
}

OSErr PsSetGradientFillLayer(const LayerTarget& target, bool dialog, const GradientFillOptions& fill,
                             NodeInterface* node)
{
    if (!fill.anySet(0, fill.fieldCount())) {
        ReportToNode(node, noErr);
        return noErr;
    }
    return playSet(target, dialog, kIdGradientLayer, [&](DescriptorWriter& c) { fill.putContents(c, true); }, node);
}

OSErr PsSetPatternFillLayer(const LayerTarget& target, bool dialog, const PatternFillOptions& fill,
                            NodeInterface* node)
{
    return playSet(target, dialog, kIdPatternLayer, [&](DescriptorWriter& c) { fill.putContents(c, true); }, node);
}

OSErr PsGetLayerAdjustmentDescriptor(const LayerTarget& target, Auto_PIActionDescriptor& owner,
                                     DescriptorClassID& fillClass)
{
    const OSErr read = PsGetLayerFillContent(target, owner, fillClass);
    if (read != noErr)
        return read;
    return owner.handle ? noErr : RefusedGet(kErrParm, "the layer is neither a fill nor an adjustment layer");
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
    DescriptorTypeID type = 0;
    DescriptorReader reader;
    if (!reader.step([&] { return GetActionListSuite()->GetType(list.get(), 0, &type); }).ok() ||
        type != kTypeObject)
        return reader.status();
    Auto_PIActionDescriptor item(false);
    DescriptorClassID cls = 0;
    if (!reader.getListObject(list, 0, item, cls).ok())
        return reader.status();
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
    Auto_PIActionDescriptor rgb(false);
    DescriptorClassID cls = 0;
    DescriptorReader reader(fill);
    return reader.step([&] { return fillOfClass(target, kIdSolidColorLayer, 1, fill); })
        .require(kKeyColor, 1)
        .getObject(kKeyColor, rgb, cls)
        .step([&] { return cls != kClassRgbColor ? kErrBWer : noErr; })
        .in(rgb)
        .getRgbComponents(out)
        .status();
}

OSErr PsGetGradientFillLayer(const LayerTarget& target, std::int32_t property, GradientFillOptions& out)
{
    Auto_PIActionDescriptor fill(false);
    DescriptorReader reader(fill);
    if (!reader.step([&] { return fillOfClass(target, kIdGradientLayer, kErrBWer, fill); }).ok())
        return reader.status();
    using G = GradientFillOptions;
    switch (property) {
    case G::Gradient: {
        Auto_PIActionDescriptor gradient(false);
        GradientData read;
        readObject(reader, kKeyGradient, kClassGradientPreset, gradient).step([&] {
            return GradientDescriptor::fromActionDescriptor(read, gradient);
        });
        if (reader.ok())
            out.gradient(G::Gradient) = read;
        return reader.status();
    }
    case G::Style:
        return fill.hasKey(kKeyType) ? readGradientType(fill, out.integer(G::Style)) : kErrBWer;
    case G::Angle:
        return readUnit(fill, kKeyAngle, kUnitAngle, out.decimal(G::Angle));
    case G::Scale:
        return readUnit(fill, kKeyScale, kUnitPercent, out.decimal(G::Scale));
    case G::Reverse:
        return readBoolean(fill, kKeyReverse, out.boolean(G::Reverse));
    case G::Dither:
        return readBoolean(fill, kKeyDither, out.boolean(G::Dither));
    case G::Align:
        return readBoolean(fill, kKeyAlign, out.boolean(G::Align));
    case G::OffsetX:
        return readPoint(fill, kKeyOffset, true, out.decimal(G::OffsetX));
    case G::OffsetY:
        return readPoint(fill, kKeyOffset, false, out.decimal(G::OffsetY));
    default:
        return kErrBWer;
    }
}

OSErr PsGetPatternFillLayer(const LayerTarget& target, std::int32_t property, PatternFillOptions& out)
{
    Auto_PIActionDescriptor fill(false);
    DescriptorReader reader(fill);
    if (!reader.step([&] { return fillOfClass(target, kIdPatternLayer, kErrBWer, fill); }).ok())
        return reader.status();
    using P = PatternFillOptions;
    switch (property) {
    case P::Pattern: {
        Auto_PIActionDescriptor pattern(false);
        return readObject(reader, kKeyPattern, kClassPattern, pattern)
            .in(pattern)
            .require(kKeyName)
            .getString(kKeyName, out.text(P::Pattern))
            .status();
    }
    case P::Angle:
        return readUnit(fill, kKeyAngle, kUnitAngle, out.decimal(P::Angle));
    case P::Scale:
        return readUnit(fill, kKeyScale, kUnitPercent, out.decimal(P::Scale));
    case P::Link:
        return readBoolean(fill, kKeyAlign, out.boolean(P::Link));
    case P::PhaseX:
        return readPoint(fill, kIdPhase, true, out.decimal(P::PhaseX));
    case P::PhaseY:
        return readPoint(fill, kIdPhase, false, out.decimal(P::PhaseY));
    default:
        return kErrBWer;
    }
}

OSErr readGradientType(const Auto_PIActionDescriptor& content, std::int32_t& out)
{
    DescriptorEnumTypeID type = 0;
    DescriptorEnumID value = 0;
    DescriptorReader reader(content);
    if (!reader.getEnumerated(kKeyType, type, value)
             .step([&] { return type != kEnumTypeGradientType ? kErrBWer : noErr; })
             .ok())
        return reader.status();
    for (std::int32_t i = 0; i < 5; ++i) {
        if (gradientTypeOf(i) == value) {
            out = i;
            return noErr;
        }
    }
    return kErrBWer;
}
