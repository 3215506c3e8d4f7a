#include "platform/memhost/HostFixture.h"

#include <rapidjson/document.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "model/values/RapidJsonBridge.h"
#include "platform/memhost/HostLayerKinds.h"
#include "platform/memhost/HostFillLayers.h"
#include "platform/memhost/HostShapes.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

using Json = rapidjson::Value;

std::u16string text(const Json& object, const char* key, const char* fallback = "")
{
    const auto it = object.FindMember(key);
    return utf8ToUtf16(it != object.MemberEnd() && it->value.IsString() ? it->value.GetString() : fallback);
}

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
    const double value = it->value.IsNumber() ? it->value.GetDouble() : std::nan("");
    if (!(value >= min && value <= max) || std::trunc(value) != value) {
        error = std::string("\"") + key + "\" is no whole number from " + std::to_string(min) + " to " +
                std::to_string(max);
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

bool flag(const Json& object, const char* key, bool fallback)
{
    const auto it = object.FindMember(key);
    return it != object.MemberEnd() && it->value.IsBool() ? it->value.GetBool() : fallback;
}

// A four-character code as written ("Rd  "), or 0 when the text is not one.
DescriptorEnumID codeOf(const std::string& s)
{
    if (s.size() != 4)
        return 0;
    char code[5] = {s[0], s[1], s[2], s[3], 0};
    return fourCharCode(code);
}

// Layer groups nest this deep at most; deeper input is refused rather than
// read by ever deeper calls.
constexpr int kMaxGroupDepth = 64;
constexpr std::int32_t kMaxOpacity = 255;
constexpr std::int32_t kMaxDepth = 32;

bool readLayers(MemHost& host, HostDocument& doc, const Json& layers, int depth, std::string& error);

// A rectangle {"left", "top", "right", "bottom"} in pixels, as the image
// editor answers a layer's bounds: a 'Rctn' object of six '#Pxl' unit floats,
// its width and height made from the edges.
bool readRectangle(const Json& layer, const char* key, HostDescriptor& out, std::string& error)
{
    const auto it = layer.FindMember(key);
    if (it == layer.MemberEnd())
        return true;
    const Json& r = it->value;
    const char* edges[] = {"left", "top", "right", "bottom"};
    for (const char* edge : edges) {
        if (!r.IsObject() || !r.HasMember(edge) || !r[edge].IsNumber() || !std::isfinite(r[edge].GetDouble())) {
            error = std::string("\"") + key + "\" needs the numbers left, top, right and bottom";
            return false;
        }
    }
    const double left = r["left"].GetDouble(), top = r["top"].GetDouble();
    const double right = r["right"].GetDouble(), bottom = r["bottom"].GetDouble();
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
    std::int32_t kind = 0;
    if (layer.HasMember("kind")) {
        if (!integer(layer, "kind", 0, 0, 100, kind, error))
            return false;
        l.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kind));
    }
    // "text": a text layer holding that text in its text object.
    if (const auto it = layer.FindMember("text"); it != layer.MemberEnd()) {
        if (!it->value.IsString()) {
            error = "\"text\" is no text";
            return false;
        }
        HostDescriptor textObject;
        textObject.put(kKeyText, HostValue::string(utf8ToUtf16(it->value.GetString())));
        l.extra.put(kKeyText, HostValue::objectValue(kClassTextLayer, textObject));
        if (!layer.HasMember("kind"))
            l.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(3));
    }
    const std::pair<const char*, const char*> rectangles[] = {{"bounds", kIdBounds}, {"boundingBox", kIdBoundingBox}};
    for (const auto& [member, stringId] : rectangles) {
        HostDescriptor rectangle;
        if (!readRectangle(layer, member, rectangle, error))
            return false;
        if (!rectangle.items.empty())
            l.extra.put(host.stringId(stringId), HostValue::objectValue(kClassRectangle, rectangle));
    }
    return readLayerKindProperties(host, layer, l, error);
}

bool readLayer(MemHost& host, HostDocument& doc, const Json& layer, int depth, std::string& error)
{
    if (!layer.IsObject()) {
        error = "a layer is not an object";
        return false;
    }
    const auto group = layer.FindMember("group");
    if (group != layer.MemberEnd()) {
        if (depth >= kMaxGroupDepth) {
            error = "layer groups nest deeper than " + std::to_string(kMaxGroupDepth);
            return false;
        }
        const std::int32_t group = doc.beginGroup(text(layer, "group"));
        const auto children = layer.FindMember("layers");
        if (children != layer.MemberEnd() && !readLayers(host, doc, children->value, depth + 1, error))
            return false;
        doc.endGroup();
        markGroupKinds(host, doc, group);
        return true;
    }
    const std::int32_t id = flag(layer, "background", false)
                                ? doc.addBackground(text(layer, "name", "Background"))
                                : doc.addLayer(text(layer, "name", "Layer"));
    HostLayer& l = *doc.layerById(id);
    l.visible = flag(layer, "visible", true);
    if (!integer(layer, "opacity", kMaxOpacity, 0, kMaxOpacity, l.opacity, error) ||
        !integer(layer, "fillOpacity", kMaxOpacity, 0, kMaxOpacity, l.fillOpacity, error))
        return false;
    const std::string mode = utf16ToUtf8(text(layer, "blendMode", "Nrml"));
    l.blendMode = codeOf(mode) ? HostId::fourCC(codeOf(mode)) : HostId::text(mode);
    const std::string label = utf16ToUtf8(text(layer, "colorLabel", "None"));
    if (!codeOf(label)) {
        error = "colour label \"" + label + "\" is no four-character code";
        return false;
    }
    l.colorLabel = codeOf(label);
    const auto locks = layer.FindMember("locks");
    if (locks != layer.MemberEnd() && locks->value.IsObject()) {
        l.locks.transparency = flag(locks->value, "transparency", false);
        l.locks.composite = flag(locks->value, "composite", false);
        l.locks.position = flag(locks->value, "position", false);
        l.locks.artboardAutonest = flag(locks->value, "artboardAutonest", false);
        l.locks.all = flag(locks->value, "all", false);
    }
    return readLayerExtras(host, layer, l, error) && readLayerFill(host, layer, l, error) &&
           readLayerShape(host, layer, l, error);
}

bool readLayers(MemHost& host, HostDocument& doc, const Json& layers, int depth, std::string& error)
{
    if (!layers.IsArray()) {
        error = "\"layers\" is not an array";
        return false;
    }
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
    HostDocument& doc =
        host.documents().addDocument(text(d, "name", "Untitled-1"), memberNumber(d, "width", 504),
                                     memberNumber(d, "height", 360), memberNumber(d, "resolution", 72));
    if (!integer(d, "depth", doc.depth, 1, kMaxDepth, doc.depth, error))
        return false;
    doc.hasSelection = flag(d, "selection", false);
    // true selects the whole canvas; an object gives the bounds in pixels.
    doc.selectionBounds = {0.0, 0.0, doc.widthPoints * doc.resolution / 72.0, doc.heightPoints * doc.resolution / 72.0};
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

std::vector<std::u16string> texts(const Json& array)
{
    std::vector<std::u16string> out;
    if (array.IsArray())
        for (const Json& item : array.GetArray())
            if (item.IsString())
                out.push_back(utf8ToUtf16(item.GetString()));
    return out;
}

// "fonts": [{"family", "style", "postScript"}], "actionSets": [{"name",
// "actions": [...]}], "presets": {"contours"|"patterns"|"gradients": [...]},
// "applicationAnswers": false (a Get of the application's properties fails).
void readApplication(MemHost& host, const Json& root)
{
    host.application().answersGet = flag(root, "applicationAnswers", true);
    if (root.HasMember("fonts") && root["fonts"].IsArray()) {
        std::vector<HostFont> fonts;
        for (const Json& font : root["fonts"].GetArray())
            if (font.IsObject())
                fonts.push_back({text(font, "family"), text(font, "style"), text(font, "postScript")});
        setHostFonts(host, fonts);
    }
    if (root.HasMember("actionSets") && root["actionSets"].IsArray()) {
        for (const Json& set : root["actionSets"].GetArray()) {
            if (!set.IsObject())
                continue;
            HostActionSet entry;
            entry.name = text(set, "name");
            if (set.HasMember("actions"))
                for (const std::u16string& action : texts(set["actions"]))
                    entry.actions.emplace_back(action);
            host.application().actionSets.push_back(std::move(entry));
        }
    }
    if (root.HasMember("presets") && root["presets"].IsObject()) {
        const Json& presets = root["presets"];
        for (const auto& [key, presetClass] :
             {std::pair<const char*, DescriptorClassID>{"contours", kClassContourPreset},
              {"patterns", kClassPatternPreset},
              {"gradients", kClassGradientPreset}})
            if (presets.HasMember(key))
                addHostPresets(host, presetClass, texts(presets[key]));
    }
}

} // namespace

bool loadHostFixture(MemHost& host, const std::string& json, std::string& error)
{
    rapidjson::Document root;
    if (!parseJsonText(root, json.data(), json.size()) || !root.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    auto guard = host.lock();
    const auto documents = root.FindMember("documents");
    if (documents == root.MemberEnd() || !documents->value.IsArray()) {
        error = "no \"documents\" array";
        return false;
    }
    for (const Json& d : documents->value.GetArray())
        if (!readDocument(host, d, error))
            return false;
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
        const HostDocument* active = model.active();
        const std::int32_t activeId = active ? active->id : 0;
        for (const Json& f : root["files"].GetArray()) {
            if (!readDocument(host, f, error))
                return false;
            model.files.push_back(model.documents().back());
            model.removeDocument(model.documents().back().id);
        }
        model.setActive(activeId);
    }
    readApplication(host, root);
    return true;
}

bool loadHostFixtureFile(MemHost& host, const std::string& path, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::stringstream content;
    content << in.rdbuf();
    return loadHostFixture(host, content.str(), error);
}
