/*
 * Keeps a shape layer's data in the layer's extra descriptor and fills it from fixture JSON, from
 * a new shape object or from later edits. readLayerShape reads the JSON through small helpers that
 * skip absent keys and stop at the first bad value. newShapeEntry turns a shape object into the
 * same kind of entry, and applyNewShape stores that entry on a layer. onChangePathDetails then
 * edits the first stored entry, while setShapeStyle changes fill and stroke. These paths meet in
 * the entry list under kIdKeyOriginType and the stroke under kIdAGMStrokeStyleInfo, so a change to
 * either layout affects both readers and writers.
 */
#include "platform/memhost/HostShapes.h"

#include <cmath>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostApplication.h"
#include "platform/memhost/HostFillLayers.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

using Json = rapidjson::Value;

// A four-character code given as text of four characters.
std::uint32_t unitCodeOf(const std::string& s)
{
    // The text must hold at least four characters, which is not tested here; readPolygon checks
    // the size before it calls.
    const char code[5] = {s[0], s[1], s[2], s[3], 0};
    return fourCharCode(code);
}

const Json* shapeMember(const Json& object, const char* key)
{
    const auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

bool finite(const Json& v)
{
    // GetDouble needs a number, so the type is tested first. Infinity and NaN are turned away as
    // well.
    return v.IsNumber() && std::isfinite(v.GetDouble());
}

bool fail(std::string& error, const std::string& message)
{
    // Returning false lets a reader set its message and give up in a single return statement.
    error = message;
    return false;
}

// The origin type of a shape type's name; 0 for a name that is none.
std::int32_t originTypeOf(const std::string& type)
{
    const std::pair<const char*, std::int32_t> types[] = {{"rectangle", 1}, {"line", 4},    {"ellipse", 5},
                                                          {"triangle", 7},  {"polygon", 8}, {"custom", 9}};
    for (const auto& [name, value] : types)
        if (type == name)
            return value;
    // Zero can stand for no match because none of the types above has that number.
    return 0;
}

// A number under key as the value make gives it; absent keys are skipped.
bool putNumber(const Json& object, const char* key, DescriptorKeyID hostKey,
               HostValue (*make)(double), HostDescriptor& out, std::string& error)
{
    const Json* v = shapeMember(object, key);
    if (!v)
        return true;
    // An absent key has already returned true by now, so the message concerns a value that is
    // there but is not usable.
    if (!finite(*v))
        return fail(error, std::string("\"") + key + "\" is no number");
    out.put(hostKey, make(v->GetDouble()));
    return true;
}

bool putInteger(const Json& object, const char* key, DescriptorKeyID hostKey, HostDescriptor& out,
                std::string& error)
{
    const Json* v = shapeMember(object, key);
    if (!v)
        return true;
    // A number written as 3.0 is refused too, since rapidjson parses it as a double and not as an
    // int.
    if (!v->IsInt())
        return fail(error, std::string("\"") + key + "\" is no whole number");
    out.put(hostKey, HostValue::integer32(v->GetInt()));
    return true;
}

bool putBoolean(const Json& object, const char* key, DescriptorKeyID hostKey, HostDescriptor& out,
                std::string& error)
{
    const Json* v = shapeMember(object, key);
    if (!v)
        return true;
    if (!v->IsBool())
        return fail(error, std::string("\"") + key + "\" is no true or false");
    out.put(hostKey, HostValue::boolValue(v->GetBool()));
    return true;
}

HostValue plain(double v)
{
    return HostValue::floating(v);
}

HostValue pixels(double v)
{
    return HostValue::unitFloat(kUnitPixels, v);
}

bool readBox(MemHost& host, const Json& shape, HostDescriptor& entry, std::string& error)
{
    const Json* bounds = shapeMember(shape, "bounds");
    if (!bounds)
        return true;
    // A "boundsClass" that is absent or not text means "unitRect". The class decides both the id
    // of the stored box and the form of its edges: pixel values for "unitRect", plain numbers for
    // "classFloatRect".
    const Json* boxClass = shapeMember(shape, "boundsClass");
    const std::string cls = boxClass && boxClass->IsString() ? boxClass->GetString() : kIdUnitRect;
    if (cls != kIdUnitRect && cls != kIdClassFloatRect)
        return fail(error, "\"boundsClass\" is \"unitRect\" or \"classFloatRect\"");
    HostDescriptor box;
    const std::pair<const char*, DescriptorKeyID> edges[] = {
        {"left", kKeyLeft}, {"top", kKeyTop}, {"right", kKeyRight}, {"bottom", kKeyBottom}};
    for (const auto& [edge, key] : edges) {
        // When "bounds" is no object, v is null at the first edge, so that case ends in the same
        // message as a missing edge.
        const Json* v = bounds->IsObject() ? shapeMember(*bounds, edge) : nullptr;
        if (!v || !finite(*v))
            return fail(error, "shape \"bounds\" needs the numbers left, top, right and bottom");
        box.put(key, cls == kIdUnitRect ? pixels(v->GetDouble()) : plain(v->GetDouble()));
    }
    entry.put(host.stringId(kIdKeyOriginShapeBBox), HostValue::objectValue(host.stringId(cls.c_str()), box));
    return true;
}

bool readRadii(MemHost& host, const Json& shape, HostDescriptor& entry, std::string& error)
{
    const Json* radii = shapeMember(shape, "radii");
    if (!radii)
        return true;
    if (!radii->IsArray() || radii->Size() != 4)
        return fail(error, "\"radii\" is no array of four numbers");
    HostDescriptor corners;
    // The array runs left to right and then down, not round the corners: [1, 2, 3, 4] puts 3 at
    // the bottom left and 4 at the bottom right.
    const char* keys[] = {kIdTopLeft, kIdTopRight, kIdBottomLeft, kIdBottomRight};
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        if (!finite((*radii)[i]))
            return fail(error, "\"radii\" is no array of four numbers");
        corners.put(host.stringId(keys[i]), pixels((*radii)[i].GetDouble()));
    }
    entry.put(host.stringId(kIdKeyOriginRRectRadii), HostValue::objectValue(host.stringId(kIdRadii), corners));
    return true;
}

bool readPolygon(MemHost& host, const Json& shape, HostDescriptor& entry, std::string& error)
{
    // The reads are chained so that the first failure ends them and its message is the one that
    // stays in error.
    if (!putInteger(shape, "sides", host.stringId(kIdKeyOriginPolySides), entry, error) ||
        !putNumber(shape, "cornerRadius", host.stringId(kIdKeyOriginPolyCornerRadius), plain, entry, error) ||
        !putBoolean(shape, "smoothIndents", host.stringId(kIdKeyOriginPolySmthIndnt), entry, error))
        return false;
    const Json* ratio = shapeMember(shape, "starRatio");
    if (!ratio)
        return true;
    if (!finite(*ratio))
        return fail(error, "\"starRatio\" is no number");
    const Json* unit = shapeMember(shape, "starRatioUnit");
    // Without a unit given as text, "#Prc" is used. The size test that follows is what allows
    // unitCodeOf to index four characters.
    const std::string code = unit && unit->IsString() ? unit->GetString() : "#Prc";
    if (code.size() != 4)
        return fail(error, "\"starRatioUnit\" is no four-character code");
    entry.put(host.stringId(kIdKeyOriginPolyStarRatio),
              HostValue::unitFloat(unitCodeOf(code), ratio->GetDouble()));
    return true;
}

bool putShapePoint(MemHost& host, const Json& line, const char* key, const char* hostKey, HostDescriptor& entry,
              std::string& error)
{
    const Json* p = shapeMember(line, key);
    if (!p)
        return true;
    // The size is tested before the elements are indexed, because rapidjson requires an index
    // within the array.
    if (!p->IsArray() || p->Size() != 2 || !finite((*p)[0]) || !finite((*p)[1]))
        return fail(error, std::string("\"") + key + "\" is no array of two numbers");
    HostDescriptor point;
    // The first number is the horizontal coordinate: [10, 20] lies 10 across and 20 down.
    point.put(kKeyHorizontal, plain((*p)[0].GetDouble()));
    point.put(kKeyVertical, plain((*p)[1].GetDouble()));
    entry.put(host.stringId(hostKey), HostValue::objectValue(kClassPoint, point));
    return true;
}

bool readLine(MemHost& host, const Json& shape, HostDescriptor& entry, std::string& error)
{
    const Json* line = shapeMember(shape, "line");
    if (!line)
        return true;
    if (!line->IsObject())
        return fail(error, "\"line\" is no object");
    // A failure part of the way through leaves the earlier members in entry, which does no harm
    // because readEntry then returns without handing that entry on.
    return putShapePoint(host, *line, "start", kIdKeyOriginLineStart, entry, error) &&
           putShapePoint(host, *line, "end", kIdKeyOriginLineEnd, entry, error) &&
           putNumber(*line, "weight", host.stringId(kIdKeyOriginLineWeight), plain, entry, error) &&
           putBoolean(*line, "arrowStart", host.stringId(kIdKeyOriginLineArrowSt), entry, error) &&
           putBoolean(*line, "arrowEnd", host.stringId(kIdKeyOriginLineArrowEnd), entry, error) &&
           putNumber(*line, "arrowWidth", host.stringId(kIdKeyOriginLineArrWdth), plain, entry, error) &&
           putNumber(*line, "arrowLength", host.stringId(kIdKeyOriginLineArrLngth), plain, entry, error) &&
           putInteger(*line, "arrowConcavity", host.stringId(kIdKeyOriginLineArrConc), entry, error);
}

bool readEntry(MemHost& host, const Json& shape, HostValue& out, std::string& error)
{
    if (!shape.IsObject())
        return fail(error, "a \"shape\" is no object");
    HostDescriptor entry;
    const Json* type = shapeMember(shape, "type");
    std::int32_t origin = type && type->IsString() ? originTypeOf(type->GetString()) : 0;
    // A "type" that is present but not text also leaves origin at 0 and is refused here. With no
    // "type" at all, 0 is accepted.
    if (type && !origin)
        return fail(error, "a shape \"type\" is rectangle, line, ellipse, triangle, polygon or custom");
    // A given "originType" replaces the number found through "type" and is not held to the numbers
    // in originTypeOf: "rectangle" together with 2 stores 2.
    if (const Json* given = shapeMember(shape, "originType")) {
        if (!given->IsInt())
            return fail(error, "\"originType\" is no whole number");
        origin = given->GetInt();
    }
    entry.put(host.stringId(kIdKeyOriginType), HostValue::integer32(origin));
    // The four readers run whatever the type is, so a member is stored wherever the fixture gives
    // it, such as "sides" on a rectangle.
    if (!readBox(host, shape, entry, error) || !readRadii(host, shape, entry, error) ||
        !readPolygon(host, shape, entry, error) || !readLine(host, shape, entry, error))
        return false;
    // kIdKeyOriginType does three jobs: it is the key of the type number inside the entry, the
    // class of the entry itself and the key of the entry list on the layer.
    out = HostValue::objectValue(host.stringId(kIdKeyOriginType), entry);
    return true;
}

bool readStroke(MemHost& host, const Json& stroke, HostLayer& layer, std::string& error)
{
    if (!stroke.IsObject())
        return fail(error, "a \"stroke\" is no object");
    HostDescriptor style;
    // The content is optional, and readFillFixture sets the error itself when it cannot read it.
    if (const Json* content = shapeMember(stroke, "content")) {
        HostValue fill;
        if (!readFillFixture(host, *content, fill, error))
            return false;
        style.put(host.stringId(kIdStrokeStyleContent), fill);
    }
    if (!putBoolean(stroke, "enabled", host.stringId(kIdStrokeEnabled), style, error))
        return false;
    // This is the key and class under which setShapeStyle later looks for the stroke, so the two
    // must agree.
    layer.extra.put(host.stringId(kIdAGMStrokeStyleInfo), HostValue::objectValue(host.stringId(kIdStrokeStyle), style));
    return true;
}

} // namespace

bool readLayerShape(MemHost& host, const Json& layer, HostLayer& target, std::string& error)
{
    if (const Json* shape = shapeMember(layer, "shape")) {
        // The entries are gathered first, so a bad one returns before target is changed. A single
        // object becomes a list of one. An empty array gives an empty list, which
        // onChangePathDetails treats as no shape layer.
        HostList entries;
        if (shape->IsArray()) {
            for (const Json& one : shape->GetArray()) {
                HostValue entry;
                if (!readEntry(host, one, entry, error))
                    return false;
                entries.items.push_back(entry);
            }
        } else {
            HostValue entry;
            if (!readEntry(host, *shape, entry, error))
                return false;
            entries.items.push_back(entry);
        }
        target.extra.put(host.stringId(kIdKeyOriginType), HostValue::listValue(entries));
        // A "kind" in the fixture takes precedence; the shape kind is filled in when there is
        // none.
        if (!shapeMember(layer, "kind"))
            target.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kLayerKindShape));
    }
    // A stroke is read whether or not the layer has a "shape".
    if (const Json* stroke = shapeMember(layer, "stroke"))
        return readStroke(host, *stroke, target, error);
    return true;
}

OSErr setShapeStyle(MemHost& host, HostLayer& layer, const HostDescriptor& style)
{
    // Fill and stroke are handled apart, so a style may carry one without the other. A style with
    // neither changes nothing and still succeeds.
    if (const HostValue* content = style.find(kKeyFillContents); content && content->type == kTypeObject) {
        const HostValue* adjustments = layer.extra.find(kKeyAdjustment);
        // These tests guard the front() call below as well as deciding between merging and
        // replacing.
        const bool hasFill = adjustments && adjustments->type == kTypeValueList && adjustments->list &&
                             !adjustments->list->items.empty();
        // The new list holds a single item. The first old adjustment is merged into it, and any
        // further ones are dropped.
        HostList list;
        list.items.push_back(hasFill ? mergedContent(adjustments->list->items.front(), *content) : *content);
        layer.extra.put(kKeyAdjustment, HostValue::listValue(list));
    }
    const DescriptorKeyID strokeKey = host.stringId(kIdStrokeStyle);
    const HostValue* stroke = style.find(strokeKey);
    if (!stroke || stroke->type != kTypeObject || !stroke->object)
        return noErr;
    const DescriptorKeyID infoKey = host.stringId(kIdAGMStrokeStyleInfo);
    const DescriptorKeyID contentKey = host.stringId(kIdStrokeStyleContent);
    const HostValue* info = layer.extra.find(infoKey);
    // Starting from a copy of the stored stroke keeps the settings that the new style does not
    // mention; without a usable stored one it starts empty.
    HostDescriptor next = info && info->type == kTypeObject && info->object ? *info->object : HostDescriptor();
    for (const auto& [key, value] : stroke->object->items) {
        const HostValue* old = next.find(key);
        // The stroke's content is merged with the old one, while other keys are replaced. If
        // enabled and content are stored and the new style brings enabled alone, the content stays
        // as it was.
        next.put(key, key == contentKey && old ? mergedContent(*old, value) : value);
    }
    layer.extra.put(infoKey, HostValue::objectValue(strokeKey, next));
    return noErr;
}

namespace {

OSErr onChangePathDetails(MemHost& host, HostDocument& doc, const HostDescriptor* d)
{
    HostLayer* layer = doc.layerById(doc.targetLayerId());
    const DescriptorKeyID listKey = host.stringId(kIdKeyOriginType);
    const HostValue* list = layer ? layer->extra.find(listKey) : nullptr;
    // The tests go from the outside in, since each later one relies on those before it. The
    // refusal distinguishes a missing layer from a layer that has no shape entries.
    if (!list || list->type != kTypeValueList || !list->list || list->list->items.empty() ||
        !list->list->items.front().object)
        return host.refuse(kHostErrNoSuchElement, layer ? layerWords(*layer) + " is not a shape layer"
                                                        : std::string("no layer is selected"));
    // The edit is made on copies of the list and its first entry, which are put back whole at the
    // end. Entries after the first keep their content.
    HostList entries = *list->list;
    HostDescriptor entry = *entries.items.front().object;
    if (d) {
        for (const auto& [key, value] : d->items) {
            // Skipping listKey protects the entry's type number, which is stored under the same
            // id. Comparing rfind at position 0 with 0 is a test for the prefix, so text ids that
            // begin with "keyAction" do not end up in the shape.
            if (key == listKey || host.textOfId(key).rfind("keyAction", 0) == 0)
                continue;
            entry.put(key, value);
        }
    }
    entries.items.front() = HostValue::objectValue(entries.items.front().id, entry);
    layer->extra.put(listKey, HostValue::listValue(entries));
    // The layer's bounds follow the shape's new box.
    const HostValue* box = d ? d->find(host.stringId(kIdKeyOriginShapeBBox)) : nullptr;
    // The box comes from the event and not from the merged entry, so an event without one leaves
    // the layer's bounds alone.
    if (box && box->type == kTypeObject && box->object) {
        const auto edge = [&](DescriptorKeyID key) {
            const HostValue* v = box->object->find(key);
            return v ? v->number : 0.0;
        };
        setLayerBounds(host, *layer, {edge(kKeyLeft), edge(kKeyTop), edge(kKeyRight), edge(kKeyBottom)});
    }
    return noErr;
}

} // namespace

namespace {

// The number a value holds, whatever its numeric type.
double numberOf(const HostValue* v)
{
    // Null counts as 0, which lets callers pass the result of find straight in.
    if (!v)
        return 0.0;
    return v->type == kTypeInteger || v->type == kTypeInteger64 ? static_cast<double>(v->integer) : v->number;
}

const HostDescriptor* objectIn(const HostDescriptor& d, DescriptorKeyID key)
{
    const HostValue* v = d.find(key);
    // The pointer leads into a value held by d, so it must not be used once d is gone or that key
    // has been replaced.
    return v && v->type == kTypeObject && v->object ? v->object.get() : nullptr;
}

// The box edges of a made shape as the readers read them: a "unitRect" of
// pixels.
void putUnitRect(MemHost& host, const HostDescriptor& shape, HostDescriptor& entry)
{
    HostDescriptor box;
    // The number is taken without its unit and stored as pixels, so the edges are expected in
    // pixels. A missing edge becomes 0.
    for (DescriptorKeyID key : {kKeyTop, kKeyLeft, kKeyBottom, kKeyRight})
        box.put(key, HostValue::unitFloat(kUnitPixels, numberOf(shape.find(key))));
    entry.put(host.stringId(kIdKeyOriginShapeBBox), HostValue::objectValue(host.stringId(kIdUnitRect), box));
}

void putPlainPoint(MemHost& host, const HostDescriptor* point, const char* key, HostDescriptor& entry)
{
    HostDescriptor plainPoint;
    // A null point gives (0, 0), so a line's entry holds both points even when the shape object
    // lacks one.
    plainPoint.put(kKeyHorizontal, plain(point ? numberOf(point->find(kKeyHorizontal)) : 0.0));
    plainPoint.put(kKeyVertical, plain(point ? numberOf(point->find(kKeyVertical)) : 0.0));
    entry.put(host.stringId(key), HostValue::objectValue(kClassPoint, plainPoint));
}

void copyKey(MemHost& host, const HostDescriptor& from, const char* key, HostDescriptor& to)
{
    // A key that is absent stays absent in the copy, whereas putUnitRect fills a gap with 0.
    if (const HostValue* v = from.find(host.stringId(key)))
        to.put(host.stringId(key), *v);
}

bool knownCustomShape(MemHost& host, const std::u16string& name)
{
    // The known names come from an application property: a list of preset objects, of which those
    // of class kIdCustomShape are searched. Without that list no name is known, and newShapeEntry
    // refuses custom shapes.
    const HostValue* manager = host.application().properties.find(host.stringId(kIdPresetManager));
    if (!manager || manager->type != kTypeValueList || !manager->list)
        return false;
    for (const HostValue& presets : manager->list->items) {
        if (presets.id != host.stringId(kIdCustomShape) || !presets.object)
            continue;
        const HostValue* names = presets.object->find(kKeyName);
        if (!names || !names->list)
            continue;
        // The comparison is exact, so case and spaces count.
        for (const HostValue& known : names->list->items)
            if (known.text == name)
                return true;
    }
    return false;
}

} // namespace

OSErr newShapeEntry(MemHost& host, const HostValue& shape, HostValue& out)
{
    if (shape.type != kTypeObject || !shape.object)
        return kHostErrBadParameter;
    const HostDescriptor& s = *shape.object;
    HostDescriptor entry;
    const DescriptorKeyID typeKey = host.stringId(kIdKeyOriginType);
    if (shape.id == kClassRectangle) {
        // The fixed numbers in these branches must agree with originTypeOf: 1 for a rectangle, 5
        // for an ellipse, 4 for a line and 9 for a custom shape.
        entry.put(typeKey, HostValue::integer32(1));
        putUnitRect(host, s, entry);
        HostDescriptor radii;
        // The radii are written even when the shape has none, as four zeros, so a plain rectangle
        // and a rounded one have the same layout.
        for (const char* corner : {kIdTopLeft, kIdTopRight, kIdBottomLeft, kIdBottomRight})
            radii.put(host.stringId(corner), pixels(numberOf(s.find(host.stringId(corner)))));
        entry.put(host.stringId(kIdKeyOriginRRectRadii), HostValue::objectValue(host.stringId(kIdRadii), radii));
    } else if (shape.id == kClassEllipse) {
        entry.put(typeKey, HostValue::integer32(5));
        putUnitRect(host, s, entry);
    } else if (shape.id == kClassPolygon || shape.id == kClassTriangle) {
        // Polygons and triangles bring their own type number. A missing one gives 0, and a
        // fraction is cut off by the cast.
        entry.put(typeKey, HostValue::integer32(static_cast<std::int32_t>(numberOf(s.find(typeKey)))));
        // The box is copied as it stands, with its own class and units, while the other branches
        // that store a box build a new one in pixels.
        copyKey(host, s, kIdKeyOriginShapeBBox, entry);
        copyKey(host, s, kIdKeyOriginPolySides, entry);
        // The radius with its fraction, as the readers read it.
        entry.put(host.stringId(kIdKeyOriginPolyCornerRadius),
                  plain(numberOf(s.find(host.stringId(kIdPolygonCornerRadius)))));
        copyKey(host, s, kIdKeyOriginPolyStarRatio, entry);
        copyKey(host, s, kIdKeyOriginPolySmthIndnt, entry);
    } else if (shape.id == kClassLine) {
        entry.put(typeKey, HostValue::integer32(4));
        putPlainPoint(host, objectIn(s, kKeyStart), kIdKeyOriginLineStart, entry);
        putPlainPoint(host, objectIn(s, kKeyEnd), kIdKeyOriginLineEnd, entry);
        // The shape's own kKeyWidth is the weight of the line; inside an arrowhead the same key is
        // the width of the arrow.
        entry.put(host.stringId(kIdKeyOriginLineWeight), plain(numberOf(s.find(kKeyWidth))));
        const HostDescriptor* start = objectIn(s, kKeyStartArrowhead);
        const HostDescriptor* end = objectIn(s, kKeyEndArrowhead);
        // The presence of an arrowhead object is what switches that end's arrow on; its contents
        // play no part.
        entry.put(host.stringId(kIdKeyOriginLineArrowSt), HostValue::boolValue(start != nullptr));
        entry.put(host.stringId(kIdKeyOriginLineArrowEnd), HostValue::boolValue(end != nullptr));
        // One set of arrow measures serves both ends, and the start wins: widths of 10 at the
        // start and 20 at the end store 10. With no arrowhead the three keys are left out.
        if (const HostDescriptor* arrow = start ? start : end) {
            entry.put(host.stringId(kIdKeyOriginLineArrWdth), plain(numberOf(arrow->find(kKeyWidth))));
            entry.put(host.stringId(kIdKeyOriginLineArrLngth), plain(numberOf(arrow->find(kKeyLength))));
            entry.put(host.stringId(kIdKeyOriginLineArrConc),
                      HostValue::integer32(static_cast<std::int32_t>(numberOf(arrow->find(kKeyConcavity)))));
        }
    } else if (shape.id == host.stringId(kIdCustomShape)) {
        const HostValue* name = s.find(kKeyName);
        // The null test must come first. A missing name is refused in the same words as an unknown
        // one, with nothing between the quotes.
        if (!name || !knownCustomShape(host, name->text)) {
            const std::string named = name ? utf16ToUtf8(name->text) : std::string();
            return host.refuse(kHostErrNoSuchElement, "no custom shape named \"" + named + "\"");
        }
        entry.put(typeKey, HostValue::integer32(9));
        entry.put(kKeyName, *name);
        putUnitRect(host, s, entry);
    } else {
        return kHostErrBadParameter;
    }
    // The refusals return before this point, so out is written on success alone.
    out = HostValue::objectValue(typeKey, entry);
    return noErr;
}

void applyNewShape(MemHost& host, HostLayer& layer, const HostValue& entry)
{
    HostList entries;
    entries.items.push_back(entry);
    // The value under kKeyShape goes because the entry list stored next takes its place. That list
    // replaces an earlier one whole.
    layer.extra.erase(kKeyShape);
    layer.extra.put(host.stringId(kIdKeyOriginType), HostValue::listValue(entries));
    layer.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kLayerKindShape));
    const DescriptorKeyID strokeKey = host.stringId(kIdStrokeStyle);
    if (const HostValue* stroke = layer.extra.find(strokeKey)) {
        // The stroke is copied before the erase, after which the pointer from find may no longer
        // be used. It then moves to the key where setShapeStyle expects it.
        const HostValue kept = *stroke;
        layer.extra.erase(strokeKey);
        layer.extra.put(host.stringId(kIdAGMStrokeStyleInfo), kept);
    }
}

void registerShapeEvents(MemHost& host)
{
    host.registerEventHandler(kIdChangePathDetails, onActiveDocument(onChangePathDetails));
}
