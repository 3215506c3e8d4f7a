#include "platform/memhost/AdjustmentLayers.h"

#include <cmath>
#include <functional>
#include <memory>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/FourCharCode.h"
#include "platform/photoshop/TextUnits.h"

namespace {

constexpr std::int32_t kAdjustmentLayerKind = 2;
// Fixture descriptors nest this deep at most.
constexpr int kMaxFixtureDepth = 16;

// An adjustment as stored: item 0 of the layer's 'Adjs' list.
const HostValue* adjustmentOf(const HostLayer& layer)
{
    const HostValue* list = layer.extra.find(kKeyAdjustments);
    if (!list || list->type != kTypeValueList || !list->list || list->list->items.empty())
        return nullptr;
    const HostValue& first = list->list->items.front();
    return first.type == kTypeObject && first.object ? &first : nullptr;
}

void storeAdjustment(MemHost& host, HostLayer& layer, DescriptorClassID adjustmentClass,
                     const HostDescriptor& values)
{
    HostList list;
    list.items.push_back(HostValue::objectValue(adjustmentClass, values));
    layer.extra.put(kKeyAdjustments, HostValue::listValue(list));
    layer.extra.put(host.stringId(kIdLayerKind), HostValue::integer32(kAdjustmentLayerKind));
}

// The adjustment layer an element names: a layer that holds an adjustment.
class AdjustmentLayerResolver : public ElementResolver
{
public:
    OSErr resolve(MemHost& host, const ReferenceElement& e, const ResolvedElement* container,
                  ResolvedElement& out) override
    {
        if (OSErr err = resolveLayerElement(host, e, container, out))
            return err;
        HostDocument* doc = host.documents().byId(out.documentId);
        const HostLayer* layer = doc ? doc->layerById(out.layerId) : nullptr;
        if (layer && !adjustmentOf(*layer))
            return host.refuse(kHostErrNoSuchElement, layerWords(*layer) + " is not an adjustment layer");
        return layer ? noErr : kHostErrNoSuchElement;
    }

    OSErr properties(MemHost& host, const ResolvedElement& element, HostDescriptor& out) override
    {
        return host.propertiesOf(element, out); // answered as the layer it is
    }
};

bool sameValue(const HostDescriptor& a, const HostDescriptor& b, DescriptorKeyID key)
{
    const HostValue* x = a.find(key);
    const HostValue* y = b.find(key);
    return x && y && *x == *y;
}

void mergeInto(HostDescriptor& stored, const HostDescriptor& patch);

// A list of entries merges entry by entry: an entry that names its channel
// ('Chnl') merges into the stored entry of that channel, any other into the
// entry at its position; an entry with no match is added.
HostList mergedList(const HostList& stored, const HostList& patch)
{
    HostList out = stored;
    for (std::size_t i = 0; i < patch.items.size(); ++i) {
        const HostValue& item = patch.items[i];
        if (item.type != kTypeObject || !item.object) {
            if (i < out.items.size())
                out.items[i] = item;
            else
                out.items.push_back(item);
            continue;
        }
        HostValue* match = nullptr;
        for (std::size_t j = 0; j < out.items.size() && !match; ++j) {
            HostValue& candidate = out.items[j];
            if (candidate.type != kTypeObject || !candidate.object || candidate.id != item.id)
                continue;
            const bool byChannel = item.object->find(kKeyChannel) != nullptr;
            if (byChannel ? sameValue(*candidate.object, *item.object, kKeyChannel) : j == i)
                match = &candidate;
        }
        if (!match) {
            out.items.push_back(item);
            continue;
        }
        HostDescriptor merged = *match->object;
        mergeInto(merged, *item.object);
        *match = HostValue::objectValue(match->id, merged);
    }
    return out;
}

// The keys of patch replace those of stored; an object of the same class
// merges key by key, and a list of entries entry by entry.
void mergeInto(HostDescriptor& stored, const HostDescriptor& patch)
{
    for (const auto& [key, value] : patch.items) {
        HostValue* old = stored.find(key);
        if (old && old->type == kTypeObject && value.type == kTypeObject && old->id == value.id && old->object &&
            value.object) {
            HostDescriptor merged = *old->object;
            mergeInto(merged, *value.object);
            stored.put(key, HostValue::objectValue(value.id, merged));
        } else if (old && old->type == kTypeValueList && value.type == kTypeValueList && old->list && value.list) {
            stored.put(key, HostValue::listValue(mergedList(*old->list, *value.list)));
        } else {
            stored.put(key, value);
        }
    }
}

// 'setd' of an 'AdjL': 'T   ' merges into the adjustment, which must be of
// the same class.
OSErr setAdjustment(MemHost& host, const HostReference& r, const HostDescriptor& d)
{
    const HostValue* to = d.find(kKeyTo);
    if (!to || to->type != kTypeObject || !to->object)
        return kHostErrBadParameter;
    ResolvedElement element;
    if (OSErr e = host.resolveElements(r, 0, element))
        return e;
    HostLayer* layer = host.documents().byId(element.documentId)->layerById(element.layerId);
    const HostValue* stored = adjustmentOf(*layer);
    if (stored->id != to->id)
        return host.refuse(kHostErrWrongType, layerWords(*layer) + " holds an adjustment of another kind");
    HostDescriptor values = *stored->object;
    mergeInto(values, *to->object);
    storeAdjustment(host, *layer, stored->id, values);
    return noErr;
}

DescriptorTypeID keyOf(MemHost& host, const std::string& key)
{
    if (key.size() != 4)
        return host.stringId(key);
    const char code[5] = {key[0], key[1], key[2], key[3], 0};
    return fourCharCode(code);
}

bool readFixtureValue(MemHost& host, const rapidjson::Value& v, int depth, HostValue& out, std::string& error);

bool readFixtureDescriptor(MemHost& host, const rapidjson::Value& keys, int depth, HostDescriptor& out,
                           std::string& error)
{
    if (!keys.IsObject()) {
        error = "\"keys\" is not an object";
        return false;
    }
    for (const auto& member : keys.GetObject()) {
        HostValue value;
        if (!readFixtureValue(host, member.value, depth, value, error))
            return false;
        out.put(keyOf(host, member.name.GetString()), value);
    }
    return true;
}

bool readObject(MemHost& host, const rapidjson::Value& v, int depth, std::uint32_t& objectClass,
                HostDescriptor& out, std::string& error)
{
    if (depth > kMaxFixtureDepth) {
        error = "a descriptor nests deeper than " + std::to_string(kMaxFixtureDepth);
        return false;
    }
    if (!v.IsObject() || !v.HasMember("class") || !v["class"].IsString()) {
        error = "an object needs its \"class\"";
        return false;
    }
    objectClass = keyOf(host, v["class"].GetString());
    return !v.HasMember("keys") || readFixtureDescriptor(host, v["keys"], depth + 1, out, error);
}

bool readFixtureValue(MemHost& host, const rapidjson::Value& v, int depth, HostValue& out, std::string& error)
{
    if (depth > kMaxFixtureDepth) {
        error = "a descriptor nests deeper than " + std::to_string(kMaxFixtureDepth);
        return false;
    }
    if (v.IsBool()) {
        out = HostValue::boolValue(v.GetBool());
    } else if (v.IsInt()) {
        out = HostValue::integer32(v.GetInt());
    } else if (v.IsNumber() && std::isfinite(v.GetDouble())) {
        out = HostValue::floating(v.GetDouble());
    } else if (v.IsString()) {
        out = HostValue::string(utf8ToUtf16(v.GetString()));
    } else if (v.IsArray()) {
        HostList list;
        for (const auto& item : v.GetArray()) {
            HostValue value;
            if (!readFixtureValue(host, item, depth + 1, value, error))
                return false;
            list.items.push_back(value);
        }
        out = HostValue::listValue(list);
    } else if (v.IsObject() && v.HasMember("unit") && v.HasMember("value")) {
        if (!v["unit"].IsString() || !v["value"].IsNumber()) {
            error = "a unit float needs a \"unit\" text and a \"value\" number";
            return false;
        }
        out = HostValue::unitFloat(keyOf(host, v["unit"].GetString()), v["value"].GetDouble());
    } else if (v.IsObject() && v.HasMember("enum")) {
        const auto& e = v["enum"];
        if (!e.IsArray() || e.Size() != 2 || !e[0].IsString() || !e[1].IsString()) {
            error = "an enumeration is [type, value]";
            return false;
        }
        out = HostValue::enumerated(keyOf(host, e[0].GetString()), keyOf(host, e[1].GetString()));
    } else if (v.IsObject()) {
        std::uint32_t objectClass = 0;
        HostDescriptor object;
        if (!readObject(host, v, depth, objectClass, object, error))
            return false;
        out = HostValue::objectValue(objectClass, object);
    } else {
        error = "a descriptor value is neither number, text, truth value, list nor object";
        return false;
    }
    return true;
}

} // namespace

// 'Mk  ' of an 'AdjL': a new layer above the current one with the 'Usng'
// object's layer properties, holding the 'Type' adjustment (a class value,
// as Invert sends, holds no values).
OSErr makeAdjustmentLayer(MemHost& host, const HostDescriptor& d, HostDescriptor& result)
{
    const HostValue* with = d.find(kKeyUsing);
    if (!with || with->type != kTypeObject || !with->object)
        return kHostErrBadParameter;
    const HostValue* type = with->object->find(kKeyType);
    if (!type || (type->type != kTypeObject && type->type != kTypeClass))
        return kHostErrBadParameter;
    HostDescriptor properties = *with->object;
    properties.erase(kKeyType);
    const bool clipped = [&] {
        const HostValue* group = properties.find(kKeyGroup);
        return group && group->type == kTypeBoolean && group->boolean;
    }();
    properties.erase(kKeyGroup);
    HostReference layerClass;
    ReferenceElement element;
    element.desiredClass = kClassLayer;
    element.form = kFormClass;
    layerClass.elements.push_back(element);
    HostDescriptor asLayer;
    asLayer.put(kKeyNull, HostValue::referenceValue(layerClass));
    asLayer.put(kKeyUsing, HostValue::objectValue(kClassLayer, properties));
    HostLayer* layer = nullptr;
    if (OSErr e = makeLayer(host, &asLayer, result, layer))
        return e;
    if (clipped)
        layer->extra.put(kKeyGroup, HostValue::boolValue(true));
    storeAdjustment(host, *layer, type->id, type->object ? *type->object : HostDescriptor());
    return noErr;
}

bool readFixtureObject(MemHost& host, const rapidjson::Value& description, std::uint32_t& objectClass,
                       HostDescriptor& out, std::string& error)
{
    return readObject(host, description, 0, objectClass, out, error);
}

bool readAdjustmentFixture(MemHost& host, const rapidjson::Value& description, HostLayer& layer,
                           std::string& error)
{
    std::uint32_t adjustmentClass = 0;
    HostDescriptor values;
    if (!readFixtureObject(host, description, adjustmentClass, values, error))
        return false;
    storeAdjustment(host, layer, adjustmentClass, values);
    return true;
}

void registerAdjustmentLayerEvents(MemHost& host)
{
    host.registerResolver(kClassAdjustmentLayer, std::make_unique<AdjustmentLayerResolver>());
    // A property of an adjustment layer goes on to the event's own handler.
    host.registerTargetEventHandler(kEventSet, kClassAdjustmentLayer, 0, 0,
                                    [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
                                        return setAdjustment(h, targetsOf(d).front(), *d);
                                    });
    host.registerTargetEventHandler(kEventSet, kClassAdjustmentLayer, kFormProperty, 0, passedOn);
}
