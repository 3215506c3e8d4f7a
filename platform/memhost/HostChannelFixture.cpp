/*
 * Reads the channel part of a fixture's JSON object into the document's channel model, one
 * optional key at a time. The order of the blocks matters: the mode sets the component channels,
 * the alphas go behind them, and then hidden and target channels can be found by name. Masks are
 * matched against doc.layers, so the layers must be there before the call. The first wrong value
 * ends the reading with a message and false, and what was read before it stays in the document.
 */
#include "platform/memhost/HostChannelFixture.h"

#include "platform/memhost/HostDocument.h"
#include "platform/photoshop/TextUnits.h"

namespace {

// The match is exact and case-sensitive; on a miss, mode keeps its value.
bool modeOf(const std::string& name, HostColorMode& mode)
{
    const std::pair<const char*, HostColorMode> modes[] = {{"RGB", HostColorMode::Rgb},
                                                           {"CMYK", HostColorMode::Cmyk},
                                                           {"Lab", HostColorMode::Lab},
                                                           {"Grayscale", HostColorMode::Grayscale}};
    for (const auto& [text, value] : modes) {
        if (name == text) {
            mode = value;
            return true;
        }
    }
    return false;
}

} // namespace

bool readHostChannels(HostDocument& doc, const rapidjson::Value& d, std::string& error)
{
    if (d.HasMember("mode")) {
        HostColorMode mode = HostColorMode::Rgb;
        // The type is tested first because RapidJSON's GetString requires a string value.
        if (!d["mode"].IsString() || !modeOf(d["mode"].GetString(), mode)) {
            error = "\"mode\" is none of RGB, CMYK, Lab and Grayscale";
            return false;
        }
        // Component channels get new ids here: a fresh model used 1 to 3 for RGB, so "CMYK" gives
        // 4 to 7.
        doc.channels.setMode(mode);
    }
    if (d.HasMember("channels")) {
        if (!d["channels"].IsArray()) {
            error = "\"channels\" is not an array";
            return false;
        }
        for (const rapidjson::Value& channel : d["channels"].GetArray()) {
            if (!channel.IsObject() || !channel.HasMember("name") || !channel["name"].IsString()) {
                error = "a channel is not an object with a name";
                return false;
            }
            // Only the boolean false hides the channel; a missing key or a value of another type,
            // such as 0, leaves it visible.
            const bool visible = !channel.HasMember("visible") || !channel["visible"].IsBool() ||
                                 channel["visible"].GetBool();
            doc.channels.addAlpha(utf8ToUtf16(channel["name"].GetString()), visible);
        }
    }
    if (d.HasMember("hiddenComponents")) {
        if (!d["hiddenComponents"].IsArray()) {
            error = "\"hiddenComponents\" is not an array";
            return false;
        }
        for (const rapidjson::Value& name : d["hiddenComponents"].GetArray()) {
            // byName returns the first match and components come before alphas, so an alpha that
            // is also named "Blue" does not hide the component from this search.
            HostChannel* channel = name.IsString() ? doc.channels.byName(utf8ToUtf16(name.GetString())) : nullptr;
            if (!channel || channel->isAlpha()) {
                error = "a hidden component names no component channel";
                return false;
            }
            channel->visible = false;
        }
    }
    if (d.HasMember("targetChannels")) {
        if (!d["targetChannels"].IsArray()) {
            error = "\"targetChannels\" is not an array";
            return false;
        }
        bool first = true;
        for (const rapidjson::Value& name : d["targetChannels"].GetArray()) {
            const HostChannel* channel =
                name.IsString() ? doc.channels.byName(utf8ToUtf16(name.GetString())) : nullptr;
            if (!channel) {
                error = "a target channel names no channel";
                return false;
            }
            // The first name replaces the default targets and later ones extend them, so an empty
            // array leaves the components targeted.
            doc.channels.target(channel->id, !first);
            first = false;
        }
    }
    if (d.HasMember("masks")) {
        if (!d["masks"].IsArray()) {
            error = "\"masks\" is not an array";
            return false;
        }
        for (const rapidjson::Value& mask : d["masks"].GetArray()) {
            // The search runs on after a match, so among layers of one name the last, which is the
            // topmost, gets the mask.
            const HostLayer* layer = nullptr;
            if (mask.IsObject() && mask.HasMember("layer") && mask["layer"].IsString())
                for (const HostLayer& l : doc.layers)
                    if (l.name == utf8ToUtf16(mask["layer"].GetString()) && l.section != LayerSection::GroupEnd)
                        layer = &l;
            if (!layer) {
                error = "a mask names no layer";
                return false;
            }
            // The subscript creates the mask entry if the layer has none; a second entry for the
            // same layer overwrites both flags.
            HostLayerMask& m = doc.channels.masks()[layer->id];
            m.enabled = !mask.HasMember("enabled") || !mask["enabled"].IsBool() || mask["enabled"].GetBool();
            m.linked = !mask.HasMember("linked") || !mask["linked"].IsBool() || mask["linked"].GetBool();
        }
    }
    return true;
}
