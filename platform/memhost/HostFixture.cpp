/*
 * Turns a JSON text into documents and application state of the in-memory host. Control runs from
 * loadHostFixture through readDocument to readLayers and readLayer, which call each other for
 * nested groups, and then to the readers of a layer's properties. Readers that can refuse input
 * return false and fill a shared error string, and the callers pass that straight up. Nothing is
 * rolled back, so what was added to the host before a failure stays there. Order matters: layers
 * exist before they are selected by name, and the active document is chosen before the "files"
 * documents pass through the model.
 */
#include "platform/memhost/HostFixture.h"

#include <rapidjson/document.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "model/values/RapidJsonBridge.h"
#include "platform/filesystem/RegularFileRead.h"
#include "platform/memhost/HostLayerKinds.h"
#include "platform/memhost/HostFillLayers.h"
#include "platform/memhost/HostShapes.h"
#include "platform/memhost/HostTextLayers.h"
#include "platform/memhost/LayerEffectsState.h"
#include "platform/memhost/AdjustmentLayers.h"
#include "platform/memhost/HostActionSets.h"
#include "platform/memhost/HostHistoryFixture.h"
#include "platform/memhost/HostTimelineFixture.h"
#include "platform/memhost/HostChannelFixture.h"
#include "platform/memhost/HostSavingFixture.h"
#include "platform/memhost/HostSmartFilters.h"
#include "platform/memhost/HostSliceFixture.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

using Json = rapidjson::Value;

// A missing member and one of another type are treated alike: both give the fallback, with no
// error. The value goes on as a C string, so text after an embedded zero character is dropped.
std::u16string text(const Json& object, const char* key, const char* fallback = "")
{
    const auto it = object.FindMember(key);
    return utf8ToUtf16(it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : fallback);
}

// Takes JSON integers and fractions alike (72 and 72.5) and checks no range. A string such as "72"
// is not converted and gives the fallback.
double memberNumber(const Json& object, const char* key, double fallback)
{
    const auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsNumber() ? it->value.GetDouble() : fallback;
}

// A whole number in min..max under the key, or the fallback when the key is
// absent. Anything else (a fraction, a number out of range) is refused
// before it is converted: a double beyond the int32 range has no value.
bool integer(const Json& object, const char* key, std::int32_t fallback, std::int32_t min, std::int32_t max,
             std::int32_t& out, std::string& error)
{
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd()) {
        out = fallback;
        return true;
    }
    // A member that is not a number becomes NaN, so one test refuses it together with the numbers
    // out of range.
    const double value = it->value.IsNumber() ? it->value.GetDouble() : std::nan("");
    // The range test is written as a negation because comparisons with NaN are false: with value
    // >= min && value <= max false, the ! turns NaN into a refusal. For 0 to 255, 255 passes, 256
    // fails the range and 12.5 fails the trunc comparison.
    if (!(value >= min && value <= max) || std::trunc(value) != value) {
        error = std::string("\"") + key + "\" is no whole number from " + std::to_string(min) + " to " +
                std::to_string(max);
        return false;
    }
    // The cast is defined here because the value is already known to be whole and within two int32
    // limits.
    out = static_cast<std::int32_t>(value);
    return true;
}

// Needs a real JSON true or false. A 0 or "false" counts as absent, so "visible": 0 leaves a layer
// visible, since its fallback is true.
bool flag(const Json& object, const char* key, bool fallback)
{
    const auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsBool() ? it->value.GetBool() : fallback;
}

// A four-character code as written ("Rd  "), or 0 when the text is not one.
DescriptorEnumID codeOf(const std::string& s)
{
    // The size counts UTF-8 bytes, and padding spaces belong to the code: "Rd  " is accepted,
    // while "Rd" gives 0. Callers use the 0 to tell a name from a code or to refuse the text.
    if (s.size() != 4)
        return 0;
    char code[5] = {s[0], s[1], s[2], s[3], 0};
    return fourCharCode(code);
}

// Layer groups nest this deep at most; deeper input is refused rather than
// read by ever deeper calls.
constexpr int kMaxGroupDepth = 64;
// Opacities in a fixture run from 0 to 255 and are not percentages; 255 is also the value of a
// layer that gives none.
constexpr std::int32_t kMaxOpacity = 255;
constexpr std::int32_t kMaxDepth = 32;

// Declared ahead because readLayer calls it for a group's children, while its own definition calls
// readLayer.
bool readLayers(MemHost& host, HostDocument& doc, const Json& layers, int depth, std::string& error);

// A rectangle {"left", "top", "right", "bottom"} in pixels, as the image
// editor answers a layer's bounds: a 'Rctn' object of six '#Pxl' unit floats,
// its width and height made from the edges.
bool readRectangle(const Json& layer, const char* key, HostDescriptor& out, std::string& error)
{
    // An absent rectangle is a success that leaves out empty. Callers must tell the two apart, by
    // testing out.items or by checking for the member first.
    const auto it = layer.FindMember(key);
    if (it == layer.MemberEnd())
        return true;
    const Json& r = it->value;
    const char* edges[] = {"left", "top", "right", "bottom"};
    // The four edges are checked before the first put, so a refused rectangle leaves out as it
    // was.
    for (const char* edge : edges) {
        if (!r.IsObject() || !r.HasMember(edge) || !r[edge].IsNumber() || !std::isfinite(r[edge].GetDouble())) {
            error = std::string("\"") + key + "\" needs the numbers left, top, right and bottom";
            return false;
        }
    }
    const double left = r["left"].GetDouble(), top = r["top"].GetDouble();
    const double right = r["right"].GetDouble(), bottom = r["bottom"].GetDouble();
    // Width and height are derived here, so a fixture cannot contradict its edges: left 10 and
    // right 110 give a width of 100.
    const std::pair<DescriptorKeyID, double> keys[] = {{kKeyLeft, left},          {kKeyTop, top},
                                                       {kKeyRight, right},        {kKeyBottom, bottom},
                                                       {kKeyWidth, right - left}, {kKeyHeight, bottom - top}};
    for (const auto& [k, v] : keys)
        out.put(k, HostValue::unitFloat(kUnitPixels, v));
    return true;
}

// The layer kind ("kind": the image editor's layerKind number) and the two
// rectangles ("bounds", and "boundingBox" of a text layer) that a fixture
// may give a layer, answered among its properties.
bool readLayerExtras(MemHost& host, const Json& layer, HostLayer& l, std::string& error)
{
    // The property is put just when "kind" is present. Its absence has to stay visible, because
    // later readers supply a layerKind of their own when none is there.
    std::int32_t kind = 0;
    if (layer.HasMember("kind")) {
        if (!integer(layer, "kind", 0, 0, 100, kind, error))
            return false;
        l.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kind));
    }
    // "text": a text layer holding that text object (HostTextLayers.h).
    if (!readTextLayer(host, layer, l, error))
        return false;
    const std::pair<const char*, const char*> rectangles[] = {{"bounds", kIdBounds}, {"boundingBox", kIdBoundingBox}};
    for (const auto& [member, stringId] : rectangles) {
        HostDescriptor rectangle;
        if (!readRectangle(layer, member, rectangle, error))
            return false;
        // An empty rectangle means the fixture had no such member, and then the layer gets no
        // property for it instead of one without edges.
        if (!rectangle.items.empty())
            l.extra.put(host.stringId(stringId), HostValue::objectValue(kClassRectangle, rectangle));
    }
    if (layer.HasMember("adjustment") && !readAdjustmentFixture(host, layer["adjustment"], l, error))
        return false;
    return readLayerKindProperties(host, layer, l, error);
}

// The values land in out in the order of keys, which callers rely on when they index them. On
// failure out may hold the numbers before the bad one, so it is to be used after a true result.
bool numbers(const Json& object, std::initializer_list<const char*> keys, std::vector<double>& out)
{
    out.clear();
    for (const char* key : keys) {
        const auto it = object.FindMember(key);
        if (it == object.MemberEnd() || !it->value.IsNumber() || !std::isfinite(it->value.GetDouble()))
            return false;
        out.push_back(it->value.GetDouble());
    }
    return true;
}

// A group's "artboard": {"rect": {"left", "top", "right", "bottom"},
// "backgroundType": 1..4, "color": {"red", "green", "blue"} or {"cyan",
// "magenta", "yellow", "black"} or {"class": "LbCl"} (a colour of another
// model, without components)}, answered as the layer's "artboard" object.
bool readArtboard(MemHost& host, const Json& group, HostLayer& start, std::string& error)
{
    const auto it = group.FindMember("artboard");
    if (it == group.MemberEnd())
        return true;
    const Json& a = it->value;
    std::vector<double> edges;
    // The tests run from left to right, so "rect" is looked up in an object that has it, and
    // numbers gets an object to search.
    if (!a.IsObject() || !a.HasMember("rect") || !a["rect"].IsObject() ||
        !numbers(a["rect"], {"left", "top", "right", "bottom"}, edges)) {
        error = "\"artboard\" needs a \"rect\" of the numbers left, top, right and bottom";
        return false;
    }
    HostDescriptor rect;
    // Must keep the order of the names passed to numbers above, since edges[i] is stored under
    // edgeKeys[i].
    const DescriptorKeyID edgeKeys[] = {kKeyLeft, kKeyTop, kKeyRight, kKeyBottom};
    for (std::size_t i = 0; i < 4; ++i)
        rect.put(edgeKeys[i], HostValue::floating(edges[i]));
    HostDescriptor artboard;
    artboard.put(host.stringId(kIdArtboardRect), HostValue::objectValue(host.stringId(kIdClassFloatRect), rect));
    std::int32_t type = 1;
    if (!integer(a, "backgroundType", 1, 1, 4, type, error))
        return false;
    artboard.put(host.stringId(kIdArtboardBackgroundType), HostValue::integer32(type));
    HostDescriptor colour;
    // Without a "color" the artboard is given white: an RGB colour with the components 255, 255,
    // 255.
    DescriptorClassID colourClass = kClassRgbColor;
    std::vector<double> components = {255, 255, 255};
    if (a.HasMember("color")) {
        const Json& c = a["color"];
        // A "class" is tested first and wins over components given beside it. A class text that is
        // not four characters long becomes 0 and is refused below.
        if (c.IsObject() && c.HasMember("class") && c["class"].IsString()) {
            colourClass = codeOf(c["class"].GetString());
            // Drops the default white, so that its three numbers are not stored as components of
            // another colour model.
            components.clear();
        } else if (c.IsObject() && c.HasMember("cyan")) {
            colourClass = kClassCmykColor;
            if (!numbers(c, {"cyan", "magenta", "yellow", "black"}, components))
                colourClass = 0;
        } else if (!c.IsObject() || !numbers(c, {"red", "green", "blue"}, components)) {
            // Zero marks a colour that could not be read, so the branches share the one error
            // below. That return also keeps a partly filled components list from being used.
            colourClass = 0;
        }
        if (!colourClass) {
            error = "an artboard's \"color\" needs red, green and blue, cyan to black, or a class";
            return false;
        }
    }
    const DescriptorKeyID rgb[] = {kKeyRed, kKeyGreen, kKeyBlue};
    const DescriptorKeyID cmyk[] = {kKeyCyan, kKeyMagenta, kKeyYellow, kKeyBlack};
    // There are 4 components for CMYK read from numbers, 3 for RGB and 0 for a colour given by
    // class, so the index stays inside the chosen key array. A new colour model with components
    // needs its own key array here.
    for (std::size_t i = 0; i < components.size(); ++i)
        colour.put(colourClass == kClassCmykColor ? cmyk[i] : rgb[i], HostValue::floating(components[i]));
    artboard.put(kKeyColor, HostValue::objectValue(colourClass, colour));
    // Stored last, so an artboard refused on the way leaves no half-built property on the group.
    start.extra.put(host.stringId(kIdArtboard), HostValue::objectValue(host.stringId(kIdArtboard), artboard));
    return true;
}

// A smart object layer's "smartObject": {"width", "height", "resolution"},
// answered as its "smartObjectMore" (an object of the class 'null'), and
// {"link", "linkMissing", "linkChanged"}, answered as its "smartObject"; its
// layerKind is 5 unless "kind" gives another.
bool readSmartObject(MemHost& host, const Json& layer, HostLayer& l, std::string& error)
{
    const auto it = layer.FindMember("smartObject");
    if (it == layer.MemberEnd())
        return true;
    // Without a size it is the kind tests' smart object (HostLayerKinds.h).
    if (it->value.IsObject() && !it->value.HasMember("width") && !it->value.HasMember("height") &&
        !it->value.HasMember("resolution"))
        return true;
    std::vector<double> size;
    // Once one of the three size members is present, the other two are required: {"width": 100}
    // alone is an error, while an object with none of them has already returned above.
    if (!it->value.IsObject() || !numbers(it->value, {"width", "height", "resolution"}, size)) {
        error = "\"smartObject\" needs the numbers width, height and resolution";
        return false;
    }
    HostDescriptor point;
    point.put(kKeyWidth, HostValue::floating(size[0]));
    point.put(kKeyHeight, HostValue::floating(size[1]));
    HostDescriptor more;
    more.put(kKeySize, HostValue::objectValue(kClassPoint, point));
    more.put(kKeyResolution, HostValue::unitFloat(kUnitDensity, size[2]));
    l.extra.put(host.stringId(kIdSmartObjectMore), HostValue::objectValue(kKeyNull, more));
    // Its "smartObject": linked with a "link" path, embedded without one.
    const DescriptorKeyID objectKey = host.stringId(kIdSmartObject);
    HostDescriptor object;
    const auto link = it->value.FindMember("link");
    // A "link" that is not a string counts as none, so the object is answered as embedded, without
    // a link key.
    const bool linked = link != it->value.MemberEnd() && link->value.IsString();
    object.put(kKeyLinked, HostValue::boolValue(linked));
    if (linked)
        object.put(kKeyLink, HostValue::alias(utf8ToUtf16(link->value.GetString()), false));
    object.put(host.stringId(kIdLinkMissing), HostValue::boolValue(flag(it->value, "linkMissing", false)));
    object.put(host.stringId(kIdLinkChanged), HostValue::boolValue(flag(it->value, "linkChanged", false)));
    l.extra.put(objectKey, HostValue::objectValue(objectKey, object));
    // A layerKind set by an earlier reader is kept, which is why this reader has to run after the
    // one that handles "kind".
    if (!l.extra.find(host.stringId(kIdLayerKind)))
        l.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kLayerKindSmartObject));
    return true;
}

// A layer's "vectorMask": {"enabled", "linked"} (both true when left out),
// answered as "hasVectorMask", "vectorMaskEnabled" and "vectorMaskLinked".
bool readVectorMask(MemHost& host, const Json& layer, HostLayer& l, std::string& error)
{
    const auto it = layer.FindMember("vectorMask");
    if (it == layer.MemberEnd())
        return true;
    // Presence of the member is what makes the mask: {} gives one that is enabled and linked,
    // while "vectorMask": false is an error and not a way to say there is none. Leave the member
    // out for that.
    if (!it->value.IsObject()) {
        error = "\"vectorMask\" is not an object";
        return false;
    }
    l.extra.put(host.stringId(kIdHasVectorMask), HostValue::boolValue(true));
    l.extra.put(host.stringId(kIdVectorMaskEnabled), HostValue::boolValue(flag(it->value, "enabled", true)));
    l.extra.put(host.stringId(kIdVectorMaskLinked), HostValue::boolValue(flag(it->value, "linked", true)));
    return true;
}

// Adds one layer, or a group with its children, to the end of what is being built in doc. The
// presence of "group" decides which, and its text is the group's name. For a group, only "group",
// "layers" and "artboard" are read here; members such as "opacity" or "visible" have no effect on
// it.
bool readLayer(MemHost& host, HostDocument& doc, const Json& layer, int depth, std::string& error)
{
    if (!layer.IsObject()) {
        error = "a layer is not an object";
        return false;
    }
    const auto group = layer.FindMember("group");
    if (group != layer.MemberEnd()) {
        // The document's own layers have depth 0, so a group at depth 63 is the 64th level and
        // still accepted; a group inside it arrives with depth 64 and is refused.
        if (depth >= kMaxGroupDepth) {
            error = "layer groups nest deeper than " + std::to_string(kMaxGroupDepth);
            return false;
        }
        // The children must be added between beginGroup and endGroup to fall inside the group. The
        // id is kept, and the group is looked up by it afterwards, so no reference to it is held
        // while children are added.
        const std::int32_t group = doc.beginGroup(text(layer, "group"));
        const auto children = layer.FindMember("layers");
        if (children != layer.MemberEnd() && !readLayers(host, doc, children->value, depth + 1, error))
            return false;
        doc.endGroup();
        if (!readArtboard(host, layer, *doc.layerById(group), error))
            return false;
        markGroupKinds(host, doc, group);
        return true;
    }
    const std::int32_t id = flag(layer, "background", false)
                                ? doc.addBackground(text(layer, "name", "Background"))
                                : doc.addLayer(text(layer, "name", "Layer"));
    // This reference is used while the one layer's properties are filled in; no further layer is
    // added to the document by this function after it is taken.
    HostLayer& l = *doc.layerById(id);
    l.visible = flag(layer, "visible", true);
    // The limits of the opacities fit the field, and a link group may be 0 or a positive number.
    // An absent "linked" gives 0.
    if (!integer(layer, "opacity", kMaxOpacity, 0, kMaxOpacity, l.opacity, error) ||
        !integer(layer, "fillOpacity", kMaxOpacity, 0, kMaxOpacity, l.fillOpacity, error) ||
        !integer(layer, "linked", 0, 0, std::numeric_limits<std::int32_t>::max(), l.linkGroup, error))
        return false;
    const std::string mode = utf16ToUtf8(text(layer, "blendMode", "Nrml"));
    // Four characters are taken as a code and other lengths as a name: "Nrml" becomes a fourCC id,
    // "linearBurn" a text id. A name that happens to have four characters is therefore read as a
    // code.
    l.blendMode = codeOf(mode) ? HostId::fourCC(codeOf(mode)) : HostId::text(mode);
    const std::string label = utf16ToUtf8(text(layer, "colorLabel", "None"));
    // Unlike a blend mode, a colour label has no text form, so what is not a code is refused here.
    if (!codeOf(label)) {
        error = "colour label \"" + label + "\" is no four-character code";
        return false;
    }
    l.colorLabel = codeOf(label);
    // Without a "locks" object the layer keeps the locks it was created with; with one, the flags
    // it leaves out are set to false.
    const auto locks = layer.FindMember("locks");
    if (locks != layer.MemberEnd() && locks->value.IsObject()) {
        l.locks.transparency = flag(locks->value, "transparency", false);
        l.locks.composite = flag(locks->value, "composite", false);
        l.locks.position = flag(locks->value, "position", false);
        l.locks.artboardAutonest = flag(locks->value, "artboardAutonest", false);
        l.locks.all = flag(locks->value, "all", false);
    }
    // The chain stops at the first reader that fails. readLayerExtras comes first because it
    // stores an explicit "kind", which the fill and smart object readers must find in order not to
    // put their own layerKind over it.
    return readLayerExtras(host, layer, l, error) && readLayerFill(host, layer, l, error) &&
           readLayerShape(host, layer, l, error) && readSmartObject(host, layer, l, error) &&
           readLayerStyleFixture(host, layer, l, error) && readVectorMask(host, layer, l, error) &&
           readSmartFiltersFixture(host, layer, l, error);
}

bool readLayers(MemHost& host, HostDocument& doc, const Json& layers, int depth, std::string& error)
{
    if (!layers.IsArray()) {
        error = "\"layers\" is not an array";
        return false;
    }
    // Layers are added in array order, and the first one refused ends the reading.
    for (const Json& layer : layers.GetArray())
        if (!readLayer(host, doc, layer, depth, error))
            return false;
    return true;
}

bool readDocument(MemHost& host, const Json& d, std::string& error)
{
    if (!d.IsObject()) {
        error = "a document is not an object";
        return false;
    }
    // The document joins the model before its contents are read, and the rest of the function
    // fills it in place. loadHostFixture relies on this when it takes the last document of the
    // model after a call.
    HostDocument& doc =
        host.documents().addDocument(text(d, "name", "Untitled-1"), memberNumber(d, "width", 504),
                                     memberNumber(d, "height", 360), memberNumber(d, "resolution", 72));
    // The current depth serves as the fallback too, so a document without "depth" keeps the one it
    // was created with.
    if (!integer(d, "depth", doc.depth, 1, kMaxDepth, doc.depth, error))
        return false;
    doc.dirty = flag(d, "dirty", false);
    doc.pixelScaleFactor = memberNumber(d, "pixelScaleFactor", 1.0);
    // An object under "selection" gives false here and is handled below. The default bounds are
    // the canvas converted from points to pixels: 504 points wide at a resolution of 144 make 504
    // * 144 / 72 = 1008 pixels.
    doc.hasSelection = flag(d, "selection", false);
    // true selects the whole canvas; an object gives the bounds in pixels.
    doc.selectionBounds = {0.0, 0.0, doc.widthPoints * doc.resolution / 72.0, doc.heightPoints * doc.resolution / 72.0};
    // The object test keeps a plain true or false away from readRectangle, which would refuse it
    // for lacking edges. It also ensures the member exists, so after a success the four find calls
    // below have an edge to return.
    if (d.HasMember("selection") && d["selection"].IsObject()) {
        HostDescriptor bounds;
        if (!readRectangle(d, "selection", bounds, error))
            return false;
        doc.hasSelection = true;
        doc.selectionBounds = {bounds.find(kKeyLeft)->number, bounds.find(kKeyTop)->number,
                               bounds.find(kKeyRight)->number, bounds.find(kKeyBottom)->number};
    }
    if (d.HasMember("file") && d["file"].IsString())
        doc.filePath = text(d, "file");
    if (d.HasMember("layers") && !readLayers(host, doc, d["layers"], 0, error))
        return false;
    if (!readHostTimeline(host, doc, d, error) || !readHostChannels(doc, d, error) ||
        !readHostHistory(host, doc, d, error) || !readHostSlices(doc, d, error))
        return false;
    // Comes after the layers because names are looked up among them. An empty array clears the
    // selection, while leaving the member out keeps the selection the document has by now.
    if (d.HasMember("selected") && d["selected"].IsArray()) {
        doc.clearSelection();
        for (const Json& name : d["selected"].GetArray()) {
            if (!name.IsString()) {
                error = "a selected layer is not named";
                return false;
            }
            const std::u16string wanted = utf8ToUtf16(name.GetString());
            bool found = false;
            for (const HostLayer& l : doc.layers) {
                // A group's end entry in the layer list is passed over, so it cannot be selected
                // by name. Of several layers with one name, the first in doc.layers is taken.
                if (l.name == wanted && l.section != LayerSection::GroupEnd) {
                    doc.addToSelection(l.id);
                    found = true;
                    break;
                }
            }
            if (!found) {
                error = std::string("no layer \"") + name.GetString() + "\" to select";
                return false;
            }
        }
    }
    return true;
}

// Items that are not strings are skipped, and a value that is no array gives an empty list;
// neither is an error.
std::vector<std::u16string> texts(const Json& array)
{
    std::vector<std::u16string> out;
    if (array.IsArray())
        for (const Json& item : array.GetArray())
            if (item.IsString())
                out.push_back(utf8ToUtf16(item.GetString()));
    return out;
}

// "fonts": [{"family", "style", "postScript"}], "presets": {"contours"|"patterns"|"gradients"|"customShapes": [...]},
// "applicationAnswers": false (a Get of the application's properties fails).
void readApplication(MemHost& host, const Json& root)
{
    // This function has no error to report: a member of the wrong type or out of range is passed
    // over, or gives its fallback.
    host.application().answersGet = flag(root, "applicationAnswers", true);
    // The range is checked before the cast, so a number that does not fit an OSErr leaves the
    // result as it was instead of being cut to another code.
    if (root.HasMember("scriptResult") && root["scriptResult"].IsInt() &&
        root["scriptResult"].GetInt() >= std::numeric_limits<OSErr>::min() &&
        root["scriptResult"].GetInt() <= std::numeric_limits<OSErr>::max())
        host.application().scripting.result = static_cast<OSErr>(root["scriptResult"].GetInt());
    // The image editor's History States preference, and what its histories
    // may hold (HostHistory.h).
    HostHistoryPreferences& history = host.application().historyPreferences;
    // A count of 0 is ignored like a negative one, so the preference keeps its earlier value.
    if (root.HasMember("historyStates") && root["historyStates"].IsUint() && root["historyStates"].GetUint() > 0)
        history.keptStates = root["historyStates"].GetUint();
    if (root.HasMember("historyMemoryMB") && root["historyMemoryMB"].IsUint())
        history.memoryBytes = std::size_t(root["historyMemoryMB"].GetUint()) << 20;
    // Pixels on the clipboard from elsewhere, which a paste makes a layer of.
    host.application().clipboard.holdsPixels = flag(root, "clipboard", false);
    // An empty array still reaches setHostFonts, with no fonts in it; without the member the call
    // is not made. Entries that are not objects are skipped.
    if (root.HasMember("fonts") && root["fonts"].IsArray()) {
        std::vector<HostFont> fonts;
        for (const Json& font : root["fonts"].GetArray())
            if (font.IsObject())
                fonts.push_back({text(font, "family"), text(font, "style"), text(font, "postScript")});
        setHostFonts(host, fonts);
    }
    if (root.HasMember("presets") && root["presets"].IsObject()) {
        const Json& presets = root["presets"];
        for (const auto& [key, presetClass] :
             {std::pair<const char*, DescriptorClassID>{"contours", kClassContourPreset},
              {"patterns", kClassPatternPreset},
              {"gradients", kClassGradientPreset}})
            if (presets.HasMember(key))
                addHostPresets(host, presetClass, texts(presets[key]));
        // Handled apart from the table above because its class is an id obtained from the host by
        // name, not a constant.
        if (presets.HasMember("customShapes"))
            addHostPresets(host, host.stringId(kIdCustomShape), texts(presets["customShapes"]));
    }
}

} // namespace

bool loadHostFixture(MemHost& host, const std::string& json, std::string& error)
{
    rapidjson::Document root;
    // Text that does not parse, or whose root is not an object, is refused before the lock is
    // taken and before the host is touched.
    if (!parseJsonText(root, json.data(), json.size()) || !root.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    // Held to the end of the function, so the documents, the active one and the application's
    // state change under one lock.
    auto guard = host.lock();
    const auto documents = root.FindMember("documents");
    if (documents == root.MemberEnd() || !documents->value.IsArray()) {
        error = "no \"documents\" array";
        return false;
    }
    for (const Json& d : documents->value.GetArray())
        if (!readDocument(host, d, error))
            return false;
    // The name is looked up before "files" are read, so it can name an entry of "documents" but
    // not a document that is still to be opened.
    if (root.HasMember("active") && root["active"].IsString()) {
        HostDocument* active = host.documents().byName(utf8ToUtf16(root["active"].GetString()));
        if (!active) {
            error = std::string("no document \"") + root["active"].GetString() + "\" to activate";
            return false;
        }
        host.documents().setActive(active->id);
    }
    // "files": documents described as above that 'Opn ' of their "file" opens.
    if (root.HasMember("files") && root["files"].IsArray()) {
        HostDocumentModel& model = host.documents();
        // The id is copied out at once, because the pointer should not be relied on while
        // documents are added and removed below.
        const HostDocument* active = model.active();
        const std::int32_t activeId = active ? active->id : 0;
        for (const Json& f : root["files"].GetArray()) {
            if (!readDocument(host, f, error))
                return false;
            // The document just read is the last in the model. It is copied to files first and
            // then removed, so that it is described but not open; the other order would lose it.
            model.files.push_back(model.documents().back());
            model.removeDocument(model.documents().back().id);
        }
        // Passing each file through the model may change which document is active, so the earlier
        // choice is put back, with 0 standing for none.
        model.setActive(activeId);
    }
    readApplication(host, root);
    if (!readHostActionSets(host, root, error))
        return false;
    return readSavingFixture(host, root, error);
}

// Reads the file under the configuration file bound and hands its text to loadHostFixture. A
// failed read returns before the host is involved, with the path and the reader's reason in error.
bool loadHostFixtureFile(MemHost& host, const std::string& path, std::string& error)
{
    std::string content;
    const FileReadResult read = readRegularFile(path, filebounds::kConfigurationFile, content);
    if (!read.read()) {
        error = "cannot open " + path + ": " + read.reason;
        return false;
    }
    return loadHostFixture(host, content, error);
}
