/*
 * Fills a layer's extra properties with what describes its kind. readLayerKindProperties takes
 * them from fixture JSON, the two flags first, then the smart object, then the adjustments, and
 * stops at the first bad member; what it stored before that stays in the layer. markGroupKinds
 * needs no JSON and sets the same two flag keys, along with the kind number, on the layers that
 * open and close a group.
 */
#include "platform/memhost/HostLayerKinds.h"

#include "platform/memhost/HostDocument.h"
#include "platform/memhost/MemHost.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

using Json = rapidjson::Value;


// A member that must be a Boolean when it is there; null counts as absent.
bool readFlag(const Json& object, const char* member, bool& out, bool& present, std::string& error)
{
    const auto it = object.FindMember(member);
    // False both for a missing member and for null, and out then keeps the caller's value. A
    // caller that must tell the two apart has to look the member up again.
    present = it != object.MemberEnd() && !it->value.IsNull();
    if (!present)
        return true;
    if (!it->value.IsBool()) {
        error = std::string("\"") + member + "\" is no Boolean";
        return false;
    }
    out = it->value.GetBool();
    return true;
}

// A class named by a four-character code or by a text id.
DescriptorClassID classOf(MemHost& host, const std::string& name)
{
    // The length decides: "Crvs" is packed as a code, "photoFilter" with its 11 characters is
    // looked up as a text id. A text id of exactly four characters can therefore not be named
    // here.
    if (name.size() == 4) {
        const char code[5] = {name[0], name[1], name[2], name[3], 0};
        return fourCharCode(code);
    }
    return host.stringId(name);
}

bool readSmartObjectFlags(MemHost& host, const Json& object, HostLayer& l, std::string& error)
{
    if (!object.IsObject()) {
        error = "\"smartObject\" is no object";
        return false;
    }
    HostDescriptor smartObject;
    const std::pair<const char*, DescriptorKeyID> flags[] = {
        {"linked", kKeyLinked},
        {"linkMissing", host.stringId(kIdLinkMissing)},
        {"linkChanged", host.stringId(kIdLinkChanged)},
    };
    for (const auto& [member, key] : flags) {
        bool value = false;
        bool present = false;
        if (!readFlag(object, member, value, present, error))
            return false;
        // Stored whether present or not, so the object has all three keys: {"linked": true} gives
        // true, false, false.
        smartObject.put(key, HostValue::boolValue(value));
    }
    const DescriptorKeyID key = host.stringId(kIdSmartObject);
    l.extra.put(key, HostValue::objectValue(key, smartObject));
    return true;
}

bool readAdjustments(MemHost& host, const Json& entries, HostLayer& l, std::string& error)
{
    if (!entries.IsArray()) {
        error = "\"adjustments\" is no array";
        return false;
    }
    // Collected apart from the layer, so a bad entry leaves no partial list there. An empty
    // string, a fraction, null and a number outside the signed 32-bit range are refused; an empty
    // array stores an empty list.
    HostList adjustments;
    for (const Json& entry : entries.GetArray()) {
        if (entry.IsString() && entry.GetStringLength() > 0) {
            adjustments.items.push_back(HostValue::objectValue(classOf(host, entry.GetString()), HostDescriptor()));
        } else if (entry.IsInt()) {
            adjustments.items.push_back(HostValue::integer32(entry.GetInt()));
        } else {
            error = "an adjustment is neither a class name nor a whole number";
            return false;
        }
    }
    l.extra.put(kKeyAdjustments, HostValue::listValue(adjustments));
    return true;
}

} // namespace

bool readLayerKindProperties(MemHost& host, const Json& layer, HostLayer& l, std::string& error)
{
    const std::pair<const char*, DescriptorKeyID> flags[] = {
        {"clipped", kKeyGroup},
        {"artboard", host.stringId(kIdArtboardEnabled)},
    };
    for (const auto& [member, key] : flags) {
        bool value = false;
        bool present = false;
        if (!readFlag(layer, member, value, present, error))
            return false;
        // Every layer answers both flags, false unless the fixture says
        // otherwise; an explicit null leaves the key out.
        const auto it = layer.FindMember(member);
        if (present || it == layer.MemberEnd())
            l.extra.put(key, HostValue::boolValue(value));
    }
    const auto smartObject = layer.FindMember("smartObject");
    if (smartObject != layer.MemberEnd() && !readSmartObjectFlags(host, smartObject->value, l, error))
        return false;
    const auto adjustments = layer.FindMember("adjustments");
    if (adjustments != layer.MemberEnd() && !readAdjustments(host, adjustments->value, l, error))
        return false;
    return true;
}

// Call this once the start layer has its artboard object, since the artboard flag is worked out
// from it; the end marker gets false in any case.
void markGroupKinds(MemHost& host, HostDocument& document, std::int32_t groupId)
{
    const DescriptorKeyID key = host.stringId(kIdLayerKind);
    // With groupId 12, layer 12 becomes kind 7 and the end marker whose parentId is 12 becomes 13.
    // The end marker of a group nested inside has another parentId and is skipped.
    for (std::size_t i = 0; i < document.layers.size(); ++i) {
        const HostLayer& seen = document.layers[i];
        const bool start = seen.id == groupId;
        if (!start && !(seen.section == LayerSection::GroupEnd && seen.parentId == groupId))
            continue;
        // Asked for only on matching layers, because history states share the layers a command
        // left alone. start is worked out before this, and seen is not read after it.
        HostLayer& layer = document.layers.edit(i);
        layer.extra.put(key, HostValue::integer32(start ? kLayerKindGroupStart : kLayerKindGroupEnd));
        layer.extra.put(kKeyGroup, HostValue::boolValue(false));
        // An artboard is a group with its artboard object.
        const bool artboard = start && layer.extra.find(host.stringId(kIdArtboard));
        layer.extra.put(host.stringId(kIdArtboardEnabled), HostValue::boolValue(artboard));
    }
}
