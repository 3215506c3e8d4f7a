/*
 * Keeps a layer's style as one descriptor among the layer's extra properties, and handles the
 * events that set, show, hide, copy, paste, clear, scale or split it into layers.
 * registerLayerStyleEvents binds the handlers, which find their layer through styledLayer, the
 * document's selection or a list of ids. Edits to a style go through a copy: styleOf fetches it,
 * the handler changes it and setStyle stores it, so a refused edit leaves the stored style as it
 * was. Copy and paste share the application's copiedLayerStyle, so a copy has to come before a
 * paste. Fixture styles arrive as JSON, which readMembers and readValue turn into descriptors by
 * calling each other.
 */
#include "platform/memhost/LayerEffectsState.h"

#include <cmath>
#include <utility>

#include "platform/memhost/DocumentEventSupport.h"
#include "platform/memhost/HostBuiltIns.h"
#include "platform/memhost/HostEffectDefaults.h"
#include "platform/memhost/HostRefusals.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"
#include "platform/photoshop/TextUnits.h"

namespace {

using Json = rapidjson::Value;

// Descriptors nest this deep at most in a fixture; deeper input is refused
// rather than read by ever deeper calls.
constexpr int kMaxNesting = 32;

DescriptorTypeID typeIdOf(MemHost& host, const std::string& name)
{
    // The length is counted with its spaces: "Md  " is a four-character code, while "Md" would be
    // looked up as a text id.
    if (name.size() == 4) {
        char code[5] = {name[0], name[1], name[2], name[3], 0};
        return fourCharCode(code);
    }
    return host.stringId(name);
}

// Declared ahead because readMembers and readValue call each other.
bool readValue(MemHost& host, const Json& json, HostValue& out, int depth, std::string& error);

// Puts members into out as they are read, so after a failure out still holds those that came
// before the bad one.
bool readMembers(MemHost& host, const Json& object, HostDescriptor& out, int depth, std::string& error)
{
    // The depth counts calls, not objects: the top object's members are read at 0, their values at
    // 1, and the members of an object among those at 2. A nested object thus costs two levels and
    // an array one.
    if (depth > kMaxNesting) {
        error = "descriptors nest deeper than " + std::to_string(kMaxNesting);
        return false;
    }
    for (auto it = object.MemberBegin(); it != object.MemberEnd(); ++it) {
        const std::string name = it->name.GetString();
        // The class is not a key of the descriptor: readValue has already taken it as the id of
        // the object value. On the outermost object it is ignored.
        if (name == "class")
            continue;
        HostValue value;
        if (!readValue(host, it->value, value, depth + 1, error)) {
            // Each level puts its own name in front, so the message reads as a path from the
            // outside in, such as "DrSh": "Opct": no descriptor value. List items add no position.
            error = "\"" + name + "\": " + error;
            return false;
        }
        out.put(typeIdOf(host, name), std::move(value));
    }
    return true;
}

bool readValue(MemHost& host, const Json& json, HostValue& out, int depth, std::string& error)
{
    // Checked here as well as in readMembers, since arrays within arrays come back to this
    // function without passing through readMembers.
    if (depth > kMaxNesting) {
        error = "descriptors nest deeper than " + std::to_string(kMaxNesting);
        return false;
    }
    if (json.IsBool()) {
        out = HostValue::boolValue(json.GetBool());
    } else if (json.IsString()) {
        out = HostValue::string(utf8ToUtf16(json.GetString()));
    } else if (json.IsNumber()) {
        // Whole numbers become floats too: 255 is stored as 255.0. A field whose reader expects an
        // integer value has to be written {"long": 255}.
        out = HostValue::floating(json.GetDouble());
    } else if (json.IsArray()) {
        HostList list;
        for (const Json& item : json.GetArray()) {
            HostValue value;
            if (!readValue(host, item, value, depth + 1, error))
                return false;
            list.items.push_back(std::move(value));
        }
        // Tested before the unit and enum forms, so an object with a "class" text is read as an
        // object even if it also has "unit" and "value"; those then become ordinary keys.
        out = HostValue::listValue(list);
    } else if (json.IsObject() && json.HasMember("class") && json["class"].IsString()) {
        HostDescriptor object;
        if (!readMembers(host, json, object, depth + 1, error))
            return false;
        out = HostValue::objectValue(typeIdOf(host, json["class"].GetString()), object);
    } else if (json.IsObject() && json.HasMember("unit") && json["unit"].IsString() && json.HasMember("value") &&
               json["value"].IsNumber()) {
        out = HostValue::unitFloat(typeIdOf(host, json["unit"].GetString()), json["value"].GetDouble());
    } else if (json.IsObject() && json.HasMember("enum") && json["enum"].IsString() && json.HasMember("value") &&
               json["value"].IsString()) {
        out = HostValue::enumerated(typeIdOf(host, json["enum"].GetString()), typeIdOf(host, json["value"].GetString()));
    } else if (json.IsObject() && json.HasMember("long") && json["long"].IsInt()) {
        // IsInt holds only for numbers that fit 32 bits with a sign, so {"long": 3000000000} or
        // {"long": 1.5} ends in the error below.
        out = HostValue::integer32(json["long"].GetInt());
    } else {
        // Reached by a JSON null and by an object that fits none of the forms, for example one
        // with a "unit" but no number as its "value".
        error = "no descriptor value";
        return false;
    }
    return true;
}

// The list of copies of an effect that a layer may hold several times.
const char* listKeyOf(DescriptorClassID effect)
{
    // A null result means the effect has no list of copies; showEffect and effectsOf then look
    // only at the single effect under its class key.
    switch (effect) {
    case kEffectDropShadow:
        return kIdDropShadowMulti;
    case kEffectInnerShadow:
        return kIdInnerShadowMulti;
    case kEffectStroke:
        return kIdFrameFXMulti;
    case kEffectColorOverlay:
        return kIdSolidFillMulti;
    case kEffectGradientOverlay:
        return kIdGradientFillMulti;
    default:
        return nullptr;
    }
}

// The layer a style reference names (its elements from first on).
OSErr styledLayer(MemHost& host, const HostReference& r, std::size_t first, HostLayer*& layer)
{
    ResolvedElement element;
    // Callers pass 1 as first to skip the leading property or effect element. If nothing follows
    // it, or the reference is empty, a reference to the target layer by ordinal is built and
    // resolved instead, so both cases end in the same lookup.
    if (r.elements.size() <= first) {
        ReferenceElement current;
        current.desiredClass = kClassLayer;
        current.form = kFormEnumerated;
        current.enumType = kEnumTypeOrdinal;
        current.enumValue = kEnumTarget;
        HostReference target;
        target.elements.push_back(current);
        if (OSErr e = host.resolveElements(target, 0, element))
            return e;
    } else if (OSErr e = host.resolveElements(r, first, element)) {
        return e;
    }
    HostDocument* doc = host.documents().byId(element.documentId);
    // A reference may resolve to something that is not a layer, so the lookup by id is what
    // decides. The pointer belongs to the document and must not be kept across an insertion into
    // its layers.
    layer = doc ? doc->layerById(element.layerId) : nullptr;
    return layer ? noErr : kHostErrNoSuchElement;
}

HostDescriptor styleOf(const HostLayer& layer)
{
    // Gives a copy, and an empty descriptor when the layer has no style or the entry is not an
    // object. A caller that must tell a missing style from an empty one has to look for the key
    // itself, as copyStyle and scaleEffects do.
    const HostValue* style = layer.extra.find(kKeyLayerEffects);
    return style && style->type == kTypeObject && style->object ? *style->object : HostDescriptor();
}

void setStyle(HostLayer& layer, const HostDescriptor& style)
{
    // Replaces the whole stored style, so keys that are to survive must already be in the
    // descriptor passed in.
    layer.extra.put(kKeyLayerEffects, HostValue::objectValue(kClassLayerEffects, style));
}

// 'setd' of ('Prpr' 'Lefx', layer): every effect key of the set style
// replaces the layer's, the others stay.
OSErr mergeStyle(MemHost& host, const HostReference& r, const HostDescriptor& d)
{
    const HostValue* to = d.find(kKeyTo);
    // Checked before the layer is resolved, so a command without an object to set fails the same
    // way whatever layer it names.
    if (!to || to->type != kTypeObject || !to->object)
        return kHostErrBadParameter;
    HostLayer* layer = nullptr;
    if (OSErr e = styledLayer(host, r, 1, layer))
        return e;
    HostDescriptor style = styleOf(*layer);
    // Merging goes by top-level key and not field by field: setting 'DrSh' with only an opacity
    // replaces the old shadow entirely, and wholeEffects supplies the other fields from the
    // defaults instead of from the old shadow. A single effect and its list are different keys, so
    // setting one leaves the other.
    for (const auto& [key, value] : to->object->items)
        style.put(key, wholeEffects(host, value));
    setStyle(*layer, style);
    return noErr;
}

// `the layer "Title" has no effect 2 of that kind`.
std::string noEffectText(const HostLayer& layer, const ReferenceElement& effect)
{
    return layerWords(layer) + " has no effect " + std::to_string(effect.index) + " of that kind";
}

// 'Shw ' / 'Hd  ' of (effect class by index, layer): the copy's 'enab'; the
// list when the layer has one, else the single effect as copy 1.
OSErr showEffect(MemHost& host, const HostReference& r, bool shown)
{
    // The front element carries the effect's class and its index, counted from 1; the elements
    // after it name the layer.
    const ReferenceElement& effect = r.elements.front();
    HostLayer* layer = nullptr;
    if (OSErr e = styledLayer(host, r, 1, layer))
        return e;
    HostDescriptor style = styleOf(*layer);
    // Both calls below pass the same value as copy and out, so the object is copied and changed
    // first and out is assigned last. False means the value is no effect object, and then out is
    // untouched.
    const auto enabled = [shown](const HostValue& copy, HostValue& out) {
        if (copy.type != kTypeObject || !copy.object)
            return false;
        HostDescriptor object = *copy.object;
        object.put(kKeyEnabled, HostValue::boolValue(shown));
        out = HostValue::objectValue(copy.id, object);
        return true;
    };
    const char* listKey = listKeyOf(effect.desiredClass);
    // This points into the local style, so an assignment through it changes the copy that setStyle
    // stores at the end.
    HostValue* list = listKey ? style.find(host.stringId(listKey)) : nullptr;
    if (list && list->type == kTypeValueList && list->list) {
        HostList copies = *list->list;
        // Index 0 must be refused before the subtraction below. With two copies, index 2 picks
        // items[1] and index 3 is refused.
        if (effect.index < 1 || effect.index > copies.items.size())
            return host.refuse(kHostErrNoSuchElement, noEffectText(*layer, effect));
        HostValue& copy = copies.items[effect.index - 1];
        if (!enabled(copy, copy))
            return host.refuse(kHostErrNoSuchElement, noEffectText(*layer, effect));
        *list = HostValue::listValue(copies);
    } else {
        HostValue* single = style.find(effect.desiredClass);
        // Without a list there is just one copy, so an index other than 1 is refused. The null
        // test has to stay first, as the last test dereferences single.
        if (!single || effect.index != 1 || !enabled(*single, *single))
            return host.refuse(kHostErrNoSuchElement, noEffectText(*layer, effect));
    }
    setStyle(*layer, style);
    return noErr;
}

// 'Shw ' and 'Hd  ' of effect copies, each by its index in a class of its
// own; a layer or a document by index goes on to the event's own handler,
// and the style as a whole ('Lefx') is accepted, not modelled.
void registerVisibility(MemHost& host, DescriptorEventID event, bool shown)
{
    host.registerFormEventHandler(event, kFormIndex, 0, [shown](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        // Targets are handled in order and the first error ends the loop; layers already changed
        // by earlier targets stay changed.
        for (const HostReference& r : targetsOf(d))
            if (OSErr e = showEffect(h, r, shown))
                return e;
        return noErr;
    });
    for (const DescriptorClassID notACopy : {kClassLayer, kClassDocument})
        host.registerTargetEventHandler(event, notACopy, kFormIndex, 0, passedOn);
    host.registerTargetEventHandler(event, kClassLayerEffects, 0,
                                    [](MemHost&, const HostDescriptor*, HostDescriptor&) { return noErr; });
}

// 'setd' of ('Prpr' 'gblA') or ('Prpr' 'lfxv') of a document: kept among the
// document's properties as the command's object gives them ('lfxv' as its
// boolean).
OSErr setDocumentProperty(MemHost& host, const HostReference& r, const HostDescriptor& d)
{
    const HostValue* to = d.find(kKeyTo);
    if (!to || to->type != kTypeObject || !to->object)
        return kHostErrBadParameter;
    ResolvedElement element;
    // Elements after the property name the document; a property on its own means the active one.
    if (r.elements.size() > 1) {
        if (OSErr e = host.resolveElements(r, 1, element))
            return e;
    } else if (host.documents().active()) {
        element.documentId = host.documents().active()->id;
    }
    HostDocument* doc = host.documents().byId(element.documentId);
    if (!doc)
        return kHostErrNoDocument;
    const DescriptorKeyID property = r.elements.front().property;
    if (property == kKeyLayerEffectsVisible) {
        // The command wraps the flag in an object under the same key, and it is taken out here so
        // that the document holds the bare value. The global light below is stored with its object
        // around it.
        const HostValue* visible = to->object->find(kKeyLayerEffectsVisible);
        if (!visible)
            return kHostErrBadParameter;
        doc->extra.put(property, *visible);
    } else {
        doc->extra.put(property, *to);
    }
    return noErr;
}

// The selected layers of the active document.
OSErr selectedLayers(MemHost& host, std::vector<HostLayer*>& layers)
{
    HostDocument* doc = nullptr;
    if (OSErr e = activeDocument(host, doc))
        return e;
    // Ids without a layer are skipped. The result is appended to layers, which must come in empty,
    // because the emptiness test below is what reports that nothing is selected.
    for (std::int32_t id : doc->targetLayerIds)
        if (HostLayer* layer = doc->layerById(id))
            layers.push_back(layer);
    return layers.empty() ? host.refuse(kHostErrNoSuchElement, "no layer is selected") : noErr;
}

OSErr copyStyle(MemHost& host)
{
    HostLayer* layer = nullptr;
    // An empty reference makes styledLayer fall back to the target layer.
    if (OSErr e = styledLayer(host, HostReference(), 0, layer))
        return e;
    // Tests for the key and not for effects in it, so an empty style can be copied while a missing
    // one is refused.
    if (!layer->extra.find(kKeyLayerEffects))
        return host.refuse(kHostErrNoSuchElement, layerWords(*layer) + " has no layer style");
    host.application().copiedLayerStyle = styleOf(*layer);
    return noErr;
}

OSErr pasteStyle(MemHost& host)
{
    // Tested before the selection is read, so with nothing copied this is the refusal given even
    // if no layer is selected either.
    if (!host.application().copiedLayerStyle)
        return host.refuse(kHostErrNoSuchElement, "no layer style was copied");
    std::vector<HostLayer*> layers;
    if (OSErr e = selectedLayers(host, layers))
        return e;
    for (HostLayer* layer : layers)
        setStyle(*layer, *host.application().copiedLayerStyle);
    return noErr;
}

OSErr clearStyle(MemHost& host, const HostDescriptor* d)
{
    const auto targets = targetsOf(d);
    // Only the first target is used, though it may stand for several layers.
    if (targets.empty())
        return kHostErrBadParameter;
    HostDocument* doc = nullptr;
    std::vector<std::int32_t> ids;
    if (OSErr e = layersOf(host, targets.front(), doc, ids))
        return e;
    for (std::int32_t id : ids)
        doc->layerById(id)->extra.erase(kKeyLayerEffects);
    return noErr;
}

// The effect objects of a style, each copy of a list on its own, in the
// style's key order.
std::vector<std::pair<DescriptorKeyID, HostDescriptor>> effectsOf(MemHost& host, const HostDescriptor& style)
{
    std::vector<std::pair<DescriptorKeyID, HostDescriptor>> effects;
    for (const auto& [key, value] : style.items) {
        if (value.type == kTypeObject && value.object) {
            bool listed = false;
            // When the list for this effect is present, the single one is left out so that it is
            // not counted twice: 'DrSh' beside a "dropShadowMulti" of two copies gives two
            // effects, not three.
            if (const char* listKey = listKeyOf(key))
                listed = style.find(host.stringId(listKey)) != nullptr;
            if (!listed)
                effects.emplace_back(key, *value.object);
        } else if (value.type == kTypeValueList && value.list) {
            // Copies are reported under their own class id, since the list's key names no effect
            // class. Values that are neither objects nor lists, such as a number set for the whole
            // style, yield nothing.
            for (const HostValue& copy : value.list->items)
                if (copy.type == kTypeObject && copy.object)
                    effects.emplace_back(copy.id, *copy.object);
        }
    }
    return effects;
}

// 'Mk  ' of layers 'Usng' ('Prpr' 'Lefx', layer): one new layer per effect
// copy, right above the layer, which keeps no style.
OSErr makeLayersFromStyle(MemHost& host, const HostReference& from)
{
    HostLayer* layer = nullptr;
    if (OSErr e = styledLayer(host, from, 1, layer))
        return e;
    HostDocument* doc = host.documents().active();
    // The effects are copied out here, ahead of the erase below, and a layer without effects is
    // refused before anything changes.
    const auto effects = effectsOf(host, styleOf(*layer));
    if (!doc || effects.empty())
        return host.refuse(kHostErrNoSuchElement, layerWords(*layer) + " has no layer effects");
    // Counts up with each insertion: for a layer at position 3 with two effects the new layers
    // land at 4 and 5, so the last effect in key order ends up topmost.
    std::int32_t position = doc->positionOf(layer->id) + 1;
    // Parent and name are copied before the loop, because inserting into doc->layers can move its
    // elements and leave the layer pointer dangling.
    const std::int32_t parent = layer->parentId;
    const std::u16string name = layer->name;
    layer->extra.erase(kKeyLayerEffects);
    for (const auto& effect : effects) {
        HostLayer made;
        // Taking the id from the document's counter and advancing it keeps the new layers' ids
        // distinct from one another.
        made.id = doc->nextLayerId++;
        made.parentId = parent;
        made.name = name + u"'s " + utf8ToUtf16(host.textOfId(effect.first));
        forgetLayerBounds(host, made, "its pixels are a layer effect's, which pshost does not render");
        doc->layers.insert(doc->layers.begin() + position++, made);
    }
    return noErr;
}

// "scaleEffectsEvent": every pixel size of the current layer's effects
// scaled by 'Scl ' percent.
OSErr scaleEffects(MemHost& host, const HostDescriptor* d)
{
    const HostValue* scale = d ? d->find(kKeyScale) : nullptr;
    if (!scale || scale->type != kTypeUnitFloat)
        return kHostErrBadParameter;
    HostLayer* layer = nullptr;
    if (OSErr e = styledLayer(host, HostReference(), 0, layer))
        return e;
    // At 50 percent the factor is 0.5 and a 10 pixel size becomes 5. Values in other units, such
    // as an opacity in percent, pass through unchanged, and only the effect's own fields are
    // visited, not those of objects inside it.
    const double factor = scale->number / 100.0;
    const auto scaled = [factor](const HostDescriptor& effect) {
        HostDescriptor out = effect;
        for (auto& item : out.items)
            if (item.second.type == kTypeUnitFloat && item.second.id == kUnitPixels)
                item.second.number *= factor;
        return out;
    };
    HostDescriptor style = styleOf(*layer);
    // Values are replaced in place and no key is added or removed, so the loop can go on over the
    // same items. Numbers directly in the style, outside an effect, are not scaled.
    for (auto& [key, value] : style.items) {
        if (value.type == kTypeObject && value.object) {
            value = HostValue::objectValue(value.id, scaled(*value.object));
        } else if (value.type == kTypeValueList && value.list) {
            HostList copies = *value.list;
            for (HostValue& copy : copies.items)
                if (copy.type == kTypeObject && copy.object)
                    copy = HostValue::objectValue(copy.id, scaled(*copy.object));
            value = HostValue::listValue(copies);
        }
    }
    // A layer without a style must not gain an empty one here, since copyStyle would then take it
    // as having a style; the event still succeeds.
    if (layer->extra.find(kKeyLayerEffects))
        setStyle(*layer, style);
    return noErr;
}

} // namespace

bool readHostDescriptorJson(MemHost& host, const Json& object, HostDescriptor& out, std::string& error)
{
    // The member iteration in readMembers needs a JSON object, so other values are turned away
    // first.
    if (!object.IsObject()) {
        error = "a descriptor is not an object";
        return false;
    }
    return readMembers(host, object, out, 0, error);
}

bool readLayerStyleFixture(MemHost& host, const Json& layer, HostLayer& out, std::string& error)
{
    const auto effects = layer.FindMember("effects");
    // A layer without "effects" is valid and keeps whatever out already held.
    if (effects == layer.MemberEnd())
        return true;
    HostDescriptor style;
    if (!readHostDescriptorJson(host, effects->value, style, error)) {
        error = "\"effects\": " + error;
        return false;
    }
    // Stored only after the whole style was read, so a bad fixture leaves out unchanged.
    // wholeEffects is not applied, so fields the fixture omits stay absent.
    setStyle(out, style);
    return true;
}

void registerLayerStyleEvents(MemHost& host)
{
    // 'setd' of a layer's 'Lefx', and of the document's global light and
    // effects' visibility, whatever class the property's element names.
    host.registerPropertyEventHandler(kEventSet, kKeyNull, kKeyLayerEffects,
                                      [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
                                          // The target's front and the descriptor are used without
                                          // a test, so this handler must be called with a
                                          // descriptor that has at least one target reference; the
                                          // same holds for the document properties below.
                                          return mergeStyle(h, targetsOf(d).front(), *d);
                                      });
    for (const DescriptorKeyID property : {kKeyGlobalLight, kKeyLayerEffectsVisible})
        host.registerPropertyEventHandler(kEventSet, kKeyNull, property,
                                          [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
                                              return setDocumentProperty(h, targetsOf(d).front(), *d);
                                          });
    registerVisibility(host, kEventShow, true);
    registerVisibility(host, kEventHide, false);
    host.registerEventHandler(kEventCopyEffects,
                              [](MemHost& h, const HostDescriptor*, HostDescriptor&) { return copyStyle(h); });
    host.registerEventHandler(kEventPasteEffects,
                              [](MemHost& h, const HostDescriptor*, HostDescriptor&) { return pasteStyle(h); });
    host.registerEventHandler(kIdDisableLayerStyle, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        return clearStyle(h, d);
    });
    host.registerEventHandler(kIdScaleEffectsEvent, [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
        return scaleEffects(h, d);
    });
    // 'Mk  ' using a layer's 'Lefx': a layer of each of its effects.
    host.registerPropertyEventHandler(kEventMake, kKeyUsing, kKeyLayerEffects,
                                      [](MemHost& h, const HostDescriptor* d, HostDescriptor&) {
                                          // Needs 'Usng' to be present and to hold a reference, as
                                          // both are dereferenced directly.
                                          return makeLayersFromStyle(h, *d->find(kKeyUsing)->reference);
                                      });
}
