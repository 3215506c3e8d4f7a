/*
 * Makes, changes and reads from fixtures the fill of a layer: solid colour, gradient or pattern.
 * The fill is kept as the first item of the list under kKeyAdjustment in the layer's extra
 * descriptor, with the matching layer kind beside it, and setLayerFill writes the two together.
 * makeFillLayer builds on makeLayer and then gives the layer its shape or its bounds, while
 * setFillLayer merges an update into the present fill. The fixture readers turn JSON into the same
 * host objects; they return false and set error when a value they require has the wrong form.
 */
#include "platform/memhost/HostFillLayers.h"

#include <algorithm>
#include <cmath>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/HostSelection.h"
#include "platform/memhost/HostShapes.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

using Json = rapidjson::Value;

// A four-character code given as text of four characters.
std::uint32_t codeOfText(const std::string& s)
{
    // Reads four characters without a check, so the caller must make sure the text has that
    // length, as gradientContents does.
    const char code[5] = {s[0], s[1], s[2], s[3], 0};
    return fourCharCode(code);
}

// Gradient stop locations, midpoints and smoothness travel in 4096ths.
constexpr double kHostScale = 4096.0;

// A class that is neither gradient nor pattern counts as solid colour, which is also the class
// makeFillLayer falls back on.
std::int32_t fillKindOf(MemHost& host, DescriptorClassID fillClass)
{
    if (fillClass == host.stringId(kIdGradientLayer))
        return kLayerKindGradientFill;
    if (fillClass == host.stringId(kIdPatternLayer))
        return kLayerKindPatternFill;
    return kLayerKindSolidColorFill;
}

} // namespace

// Lays update over a copy of base: keys that update lacks keep their old value, and the others are
// replaced whole, except points. With an offset of (10, 20) in base and an update that holds only
// a horizontal 5, the result is (5, 20). A colour or a gradient is not merged this way, so its
// update must be complete.
HostDescriptor mergedDescriptor(const HostDescriptor& base, const HostDescriptor& update)
{
    HostDescriptor out = base;
    for (const auto& [key, value] : update.items) {
        const HostValue* old = out.find(key);
        if (old && old->type == kTypeObject && value.type == kTypeObject && old->id == kClassPoint &&
            value.id == kClassPoint && old->object && value.object) {
            out.put(key, HostValue::objectValue(kClassPoint, mergedDescriptor(*old->object, *value.object)));
            continue;
        }
        out.put(key, value);
    }
    return out;
}

// Merges only when both are objects of the same class. A change from, say, a solid colour to a
// gradient takes the update alone, so no keys of the old kind are left in the new fill.
HostValue mergedContent(const HostValue& current, const HostValue& update)
{
    if (current.type == kTypeObject && update.type == kTypeObject && current.id == update.id && current.object &&
        update.object)
        return HostValue::objectValue(current.id, mergedDescriptor(*current.object, *update.object));
    return update;
}

namespace {

// Gives null unless the list under kKeyAdjustment starts with an object. The pointer leads into
// the layer's own descriptor, so it must not be used after setLayerFill has replaced that list.
const HostValue* fillOf(const HostLayer& layer)
{
    const HostValue* adjustments = layer.extra.find(kKeyAdjustment);
    if (!adjustments || adjustments->type != kTypeValueList || !adjustments->list ||
        adjustments->list->items.empty())
        return nullptr;
    const HostValue& first = adjustments->list->items.front();
    return first.type == kTypeObject && first.object ? &first : nullptr;
}

// The order of the tests matters: rapidjson's Size and operator[] may be called only on an array,
// and the index must lie inside it. out is left alone on failure.
bool numberAt(const Json& array, rapidjson::SizeType i, double& out)
{
    if (!array.IsArray() || i >= array.Size() || !array[i].IsNumber() || !std::isfinite(array[i].GetDouble()))
        return false;
    out = array[i].GetDouble();
    return true;
}

bool rgbObject(const Json& color, HostValue& out, std::string& error)
{
    double rgb[3] = {};
    for (rapidjson::SizeType i = 0; i < 3; ++i) {
        // numberAt stands first because it proves that color is an array before Size is called.
        // The length test refuses longer arrays, so [255, 0, 0, 1] fails on the first pass.
        if (!numberAt(color, i, rgb[i]) || color.Size() != 3) {
            error = "a colour is no array of red, green and blue";
            return false;
        }
    }
    HostDescriptor d;
    d.put(kKeyRed, HostValue::floating(rgb[0]));
    d.put(kKeyGreen, HostValue::floating(rgb[1]));
    d.put(kKeyBlue, HostValue::floating(rgb[2]));
    out = HostValue::objectValue(kClassRgbColor, d);
    return true;
}

// Gives null for a missing key. FindMember works on objects only, so callers must know that the
// value is one.
const Json* member(const Json& object, const char* key)
{
    const auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// A missing key is no error: the function returns true and writes nothing, so the descriptor holds
// just what the fixture gave. Only a value that is present but no finite number fails. putFlag and
// putPoint follow the same rule.
bool putUnit(const Json& object, const char* key, DescriptorKeyID hostKey, DescriptorUnitID unit,
             HostDescriptor& out, std::string& error)
{
    const Json* v = member(object, key);
    if (!v)
        return true;
    if (!v->IsNumber() || !std::isfinite(v->GetDouble())) {
        error = std::string("\"") + key + "\" is no number";
        return false;
    }
    out.put(hostKey, HostValue::unitFloat(unit, v->GetDouble()));
    return true;
}

bool putFlag(const Json& object, const char* key, DescriptorKeyID hostKey, HostDescriptor& out, std::string& error)
{
    const Json* v = member(object, key);
    if (!v)
        return true;
    if (!v->IsBool()) {
        error = std::string("\"") + key + "\" is no true or false";
        return false;
    }
    out.put(hostKey, HostValue::boolValue(v->GetBool()));
    return true;
}

// A point [x, y] as a 'Pnt ' of two unit floats in percent, or of two plain
// doubles.
bool putPoint(const Json& object, const char* key, DescriptorKeyID hostKey, bool withUnit, HostDescriptor& out,
              std::string& error)
{
    const Json* v = member(object, key);
    if (!v)
        return true;
    double x = 0, y = 0;
    // Both numberAt calls come before Size, which needs an array; exactly two numbers are
    // accepted.
    if (!numberAt(*v, 0, x) || !numberAt(*v, 1, y) || v->Size() != 2) {
        error = std::string("\"") + key + "\" is no array of two numbers";
        return false;
    }
    HostDescriptor point;
    point.put(kKeyHorizontal, withUnit ? HostValue::unitFloat(kUnitPercent, x) : HostValue::floating(x));
    point.put(kKeyVertical, withUnit ? HostValue::unitFloat(kUnitPercent, y) : HostValue::floating(y));
    out.put(hostKey, HostValue::objectValue(kClassPoint, point));
    return true;
}

// Turns a percentage into 4096ths, clamped to 0 to 100 first and with the fraction cut off: 25
// gives 1024, 33 gives 1351 (from 1351.68) and 150 gives 4096.
std::int32_t hostLocation(double percent)
{
    return static_cast<std::int32_t>(std::clamp(percent, 0.0, 100.0) / 100.0 * kHostScale);
}

// One stop's location and midpoint.
void putStopPlace(const Json& stop, HostDescriptor& out)
{
    const Json* location = member(stop, "location");
    const Json* midpoint = member(stop, "midpoint");
    // Unlike the fill's own settings, a stop's place is never refused: a location that is missing
    // or no number becomes 0.
    out.put(kKeyLocation,
            HostValue::integer32(hostLocation(location && location->IsNumber() ? location->GetDouble() : 0)));
    // Only an integer counts as a midpoint. 120 is clamped to 100, while 30.5 or a missing value
    // gives 50.
    out.put(kKeyMidpoint,
            HostValue::integer32(midpoint && midpoint->IsInt() ? std::clamp(midpoint->GetInt(), 0, 100) : 50));
}

// The 'Grad' object of a gradient whose stops the fixture gives.
bool gradientObject(MemHost&, const Json& g, HostValue& out, std::string& error)
{
    HostDescriptor d;
    const Json* name = member(g, "name");
    d.put(kKeyName, HostValue::string(utf8ToUtf16(name && name->IsString() ? name->GetString() : "Custom")));
    const Json* smoothness = member(g, "smoothness");
    // A missing smoothness is 100 percent, stored as 4096.0; 50 is stored as 2048.0.
    const double percent = smoothness && smoothness->IsNumber() ? smoothness->GetDouble() : 100.0;
    d.put(kKeySmoothness, HostValue::floating(std::clamp(percent, 0.0, 100.0) / 100.0 * kHostScale));
    d.put(kKeyGradientForm, HostValue::enumerated(kEnumTypeGradientForm, kEnumCustomStops));
    HostList colors;
    // Uses the "colors" member without a test, so the caller must have found it and checked that
    // it is an array.
    for (const Json& stop : member(g, "colors")->GetArray()) {
        HostValue rgb;
        const Json* color = stop.IsObject() ? member(stop, "color") : nullptr;
        if (!color || !rgbObject(*color, rgb, error)) {
            // Replaces the words rgbObject may have set, so that a missing colour and a malformed
            // one read the same.
            error = "a colour stop needs \"color\": [red, green, blue]";
            return false;
        }
        HostDescriptor s;
        s.put(kKeyColor, rgb);
        s.put(kKeyStopType, HostValue::enumerated(kEnumTypeStopType, kEnumUserStop));
        putStopPlace(stop, s);
        colors.items.push_back(HostValue::objectValue(kClassColorStop, s));
    }
    d.put(kKeyColors, HostValue::listValue(colors));
    // Opacity stops are optional and read leniently: an entry that is no object is skipped, a
    // missing opacity is 100 percent, and without a list the transparency is an empty list.
    HostList opacities;
    if (const Json* list = member(g, "opacities"); list && list->IsArray()) {
        for (const Json& stop : list->GetArray()) {
            if (!stop.IsObject())
                continue;
            const Json* opacity = member(stop, "opacity");
            HostDescriptor s;
            s.put(kKeyOpacity,
                  HostValue::unitFloat(kUnitPercent, opacity && opacity->IsNumber() ? opacity->GetDouble() : 100.0));
            putStopPlace(stop, s);
            opacities.items.push_back(HostValue::objectValue(kClassOpacityStop, s));
        }
    }
    d.put(kKeyTransparency, HostValue::listValue(opacities));
    out = HostValue::objectValue(kClassGradientPreset, d);
    return true;
}

// The gradient types the fixture names by their four-character codes.
bool gradientContents(MemHost& host, const Json& g, HostDescriptor& d, std::string& error)
{
    if (!g.IsObject()) {
        error = "\"gradient\" is no object";
        return false;
    }
    if (const Json* type = member(g, "type")) {
        const std::string code = type->IsString() ? type->GetString() : "";
        // Must come before codeOfText, which reads four characters. A type that is no string was
        // turned into empty text above and fails here too.
        if (code.size() != 4) {
            error = "a gradient \"type\" is no four-character code";
            return false;
        }
        d.put(kKeyType, HostValue::enumerated(kEnumTypeGradientType, codeOfText(code)));
    }
    if (!putUnit(g, "angle", kKeyAngle, kUnitAngle, d, error) ||
        !putUnit(g, "scale", kKeyScale, kUnitPercent, d, error) || !putFlag(g, "reverse", kKeyReverse, d, error) ||
        !putFlag(g, "dither", kKeyDither, d, error) || !putFlag(g, "align", kKeyAlign, d, error) ||
        !putPoint(g, "offset", kKeyOffset, true, d, error))
        return false;
    // The gradient itself is optional: without "colors" the fill has its settings but no
    // kKeyGradient, and a name or smoothness given alone is not read.
    if (const Json* colors = member(g, "colors")) {
        if (!colors->IsArray()) {
            error = "\"colors\" is no array";
            return false;
        }
        HostValue gradient;
        if (!gradientObject(host, g, gradient, error))
            return false;
        d.put(kKeyGradient, gradient);
    }
    return true;
}

bool patternContents(MemHost& host, const Json& p, HostDescriptor& d, std::string& error)
{
    if (!p.IsObject()) {
        error = "\"pattern\" is no object";
        return false;
    }
    // The phase is a point of plain numbers, whereas a gradient's offset is in percent; hence the
    // false passed to putPoint.
    if (!putUnit(p, "angle", kKeyAngle, kUnitAngle, d, error) ||
        !putUnit(p, "scale", kKeyScale, kUnitPercent, d, error) || !putFlag(p, "align", kKeyAlign, d, error) ||
        !putPoint(p, "phase", host.stringId(kIdPhase), false, d, error))
        return false;
    if (const Json* name = member(p, "name")) {
        if (!name->IsString()) {
            error = "a pattern \"name\" is no text";
            return false;
        }
        HostDescriptor pattern;
        pattern.put(kKeyName, HostValue::string(utf8ToUtf16(name->GetString())));
        d.put(kKeyPattern, HostValue::objectValue(kClassPattern, pattern));
    }
    return true;
}

} // namespace

// Replaces the whole adjustment list and then reads fill.id for the layer kind. For that reason
// fill must not refer to a value inside layer.extra, which the first put may overwrite; the
// callers here pass a value of their own.
void setLayerFill(MemHost& host, HostLayer& layer, const HostValue& fill)
{
    HostList adjustments;
    adjustments.items.push_back(fill);
    layer.extra.put(kKeyAdjustment, HostValue::listValue(adjustments));
    layer.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(fillKindOf(host, fill.id)));
}

OSErr makeFillLayer(MemHost& host, const HostDescriptor* descriptor, HostDescriptor& result)
{
    // A new shape layer: its shape is checked before the layer is made.
    const HostValue* with = descriptor ? descriptor->find(kKeyUsing) : nullptr;
    // Null when the command names no shape, in which case a plain fill layer is made.
    const HostValue* shape = with && with->object ? with->object->find(kKeyShape) : nullptr;
    HostValue shapeEntry;
    if (shape) {
        if (OSErr e = newShapeEntry(host, *shape, shapeEntry))
            return e;
    }
    HostLayer* layer = nullptr;
    if (OSErr e = makeLayer(host, descriptor, result, layer))
        return e;
    // The layer's properties took every key of 'Usng'; its 'Type' is the fill.
    const HostValue* type = layer->extra.find(kKeyType);
    // Copied out before the key is erased, since type points into the layer's descriptor. Without
    // a usable object the fill is a solid colour with no colour set.
    HostValue fill = type && type->type == kTypeObject && type->object
                         ? *type
                         : HostValue::objectValue(host.stringId(kIdSolidColorLayer), HostDescriptor());
    layer->extra.erase(kKeyType);
    setLayerFill(host, *layer, fill);
    // A shape layer ends here and gets neither the canvas bounds nor the mask below.
    if (shape) {
        applyNewShape(host, *layer, shapeEntry);
        return noErr;
    }
    // A fill layer covers the canvas; made within a selection, it has a
    // layer mask of the selection, which bounds it to the selection.
    HostDocument* doc = host.documents().active();
    HostRect bounds;
    // A layer that already has bounds with some area keeps them; only one without bounds, or with
    // empty ones, goes on.
    if (!doc || (layerBounds(host, *layer, bounds) && !isEmptyArea(bounds)))
        return noErr;
    // The bounds are those of the selection when there is one, else the whole canvas, and the mask
    // entry under the layer's id is added only in the first case.
    setLayerBounds(host, *layer, doc->hasSelection ? doc->selectionBounds : canvasBounds(*doc));
    if (doc->hasSelection)
        doc->channels.masks()[layer->id] = HostLayerMask{};
    return noErr;
}

OSErr setFillLayer(MemHost& host, const HostReference& reference, const HostDescriptor& descriptor)
{
    const HostValue* to = descriptor.find(kKeyTo);
    if (!to || to->type != kTypeObject || !to->object)
        return kHostErrBadParameter;
    ResolvedElement element;
    if (OSErr e = host.resolveElements(reference, 0, element))
        return e;
    HostDocument* doc = host.documents().byId(element.documentId);
    HostLayer* layer = doc ? doc->layerById(element.layerId) : nullptr;
    if (!layer)
        return kHostErrNoSuchElement;
    const HostValue* fill = fillOf(*layer);
    // Tested before the missing fill is refused, so a shape style reaches setShapeStyle even on a
    // layer without a fill.
    if (to->id == host.stringId(kIdShapeStyle))
        return setShapeStyle(host, *layer, *to->object);
    if (!fill)
        return host.refuse(kHostErrNoSuchElement, layerWords(*layer) + " is not a fill layer");
    // mergedContent returns a new value before setLayerFill replaces the list that fill points
    // into.
    setLayerFill(host, *layer, mergedContent(*fill, *to));
    return noErr;
}

bool readFillFixture(MemHost& host, const Json& fill, HostValue& out, std::string& error)
{
    // Exactly one member is required, so {"solidColor": [255, 0, 0]} passes, while an empty object
    // or one with both a colour and a gradient is refused. A single member of another name gets as
    // far as the last error.
    if (!fill.IsObject() || fill.MemberCount() != 1) {
        error = "a \"fill\" is no object of one kind";
        return false;
    }
    HostDescriptor d;
    if (const Json* color = member(fill, "solidColor")) {
        HostValue rgb;
        if (!rgbObject(*color, rgb, error))
            return false;
        d.put(kKeyColor, rgb);
        out = HostValue::objectValue(host.stringId(kIdSolidColorLayer), d);
        return true;
    }
    if (const Json* gradient = member(fill, "gradient")) {
        if (!gradientContents(host, *gradient, d, error))
            return false;
        out = HostValue::objectValue(host.stringId(kIdGradientLayer), d);
        return true;
    }
    if (const Json* pattern = member(fill, "pattern")) {
        if (!patternContents(host, *pattern, d, error))
            return false;
        out = HostValue::objectValue(host.stringId(kIdPatternLayer), d);
        return true;
    }
    error = "a \"fill\" is \"solidColor\", \"gradient\" or \"pattern\"";
    return false;
}

// A layer without a "fill" is left untouched and counts as success.
bool readLayerFill(MemHost& host, const Json& layer, HostLayer& target, std::string& error)
{
    const Json* fill = member(layer, "fill");
    if (!fill)
        return true;
    HostValue value;
    if (!readFillFixture(host, *fill, value, error))
        return false;
    const HostValue* kind = target.extra.find(host.stringId(kIdLayerKind));
    // Copied, because setLayerFill writes its own kind over the entry that kind points to. A layer
    // kind already on the layer is then put back and wins over the one derived from the fill.
    const HostValue given = kind ? *kind : HostValue();
    setLayerFill(host, target, value);
    if (kind)
        target.extra.put(host.stringId(kIdLayerKind), given);
    return true;
}
