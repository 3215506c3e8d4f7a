#include "photoshop/core/LayerInfoReaders.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Host opacities run 0..255; the nodes show percent.
constexpr double kOpacityPerPercent = 2.55;

// Reads one key of the layer by kind.
OSErr readLayerKey(std::int32_t kind, std::int32_t index, std::int32_t identifier, const std::string& name,
                   DescriptorKeyID key, void* out, std::uint32_t* extra)
{
    switch (kind) {
    case 0:
        return index >= 0 ? GetOptionalPropertyByIndex(index, kClassLayer, key, out, extra)
                          : GetOptionalPropertyOfTarget(kClassLayer, key, out, extra);
    case 1:
        return identifier >= 0 ? GetOptionalPropertyByID(identifier, kClassLayer, key, out, extra)
                               : GetOptionalPropertyOfTarget(kClassLayer, key, out, extra);
    case 2:
        return GetPropertyByName(name, kClassLayer, key, out, extra);
    default:
        return kErrParm;
    }
}

OSErr readLayerKey(std::int32_t kind, std::int32_t index, std::int32_t identifier, const std::string& name,
                   const char* keyStringID, void* out, std::uint32_t* extra)
{
    DescriptorKeyID key = 0;
    if (OSErr e = StringIDToTypeID(keyStringID, key))
        return e;
    return readLayerKey(kind, index, identifier, name, key, out, extra);
}

template<typename Key>
OSErr readOpacity(std::int32_t kind, std::int32_t index, std::int32_t identifier, const std::string& name,
                  Key key, double& out)
{
    std::int32_t value = 0;
    if (OSErr e = readLayerKey(kind, index, identifier, name, key, &value, nullptr))
        return e;
    out = value / kOpacityPerPercent;
    return noErr;
}

// Reads an enumerated key; value stays 0 (no enumeration value is 0) when the
// host leaves the key out.
OSErr readEnumerated(std::int32_t kind, std::int32_t index, std::int32_t identifier, const std::string& name,
                     DescriptorKeyID key, DescriptorEnumID& value)
{
    value = 0;
    std::uint32_t type = 0;
    return readLayerKey(kind, index, identifier, name, key, &value, &type);
}

} // namespace

OSErr PsGetLayerIndex(std::int32_t kind, std::int32_t index, std::int32_t identifier, const std::string& name,
                      std::int32_t& out)
{
    if (kind == 0) {
        out = index - 1;
        return noErr;
    }
    // Starts so that a key the host leaves out leaves out unchanged.
    std::int32_t itemIndex = out + 1;
    if (OSErr e = readLayerKey(kind, index, identifier, name, kKeyItemIndex, &itemIndex, nullptr))
        return e;
    out = itemIndex - 1;
    return noErr;
}

OSErr PsGetLayerID(std::int32_t kind, std::int32_t index, std::int32_t identifier, const std::string& name,
                   std::int32_t& out)
{
    if (kind == 1) {
        out = identifier;
        return noErr;
    }
    return readLayerKey(kind, index, identifier, name, kKeyLayerId, &out, nullptr);
}

OSErr PsGetLayerParentID(std::int32_t kind, std::int32_t index, std::int32_t identifier,
                         const std::string& name, std::int32_t& out)
{
    return readLayerKey(kind, index, identifier, name, "parentLayerID", &out, nullptr);
}

OSErr PsGetLayerVisibility(std::int32_t kind, std::int32_t index, std::int32_t identifier,
                           const std::string& name, bool& out)
{
    return readLayerKey(kind, index, identifier, name, kKeyVisible, &out, nullptr);
}

OSErr PsGetLayerOpacity(std::int32_t kind, std::int32_t index, std::int32_t identifier,
                        const std::string& name, double& out)
{
    return readOpacity(kind, index, identifier, name, kKeyOpacity, out);
}

OSErr PsGetLayerFillOpacity(std::int32_t kind, std::int32_t index, std::int32_t identifier,
                            const std::string& name, double& out)
{
    return readOpacity(kind, index, identifier, name, "fillOpacity", out);
}

OSErr PsGetLayerBlendMode(std::int32_t kind, std::int32_t index, std::int32_t identifier,
                          const std::string& name, std::int32_t& out)
{
    DescriptorEnumID mode = 0;
    if (OSErr e = readEnumerated(kind, index, identifier, name, kKeyMode, mode))
        return e;
    if (mode == 0)
        return noErr; // left out of the answer: nothing to convert
    const std::int32_t plain = TypeIDToBlendMode(mode);
    if (plain != -1) {
        out = plain + 1;
        return noErr;
    }
    out = -1;
    DescriptorTypeID passThrough = 0;
    if (StringIDToTypeID("passThrough", passThrough) == noErr && passThrough == mode)
        out = 0;
    return noErr;
}

OSErr PsGetLayerColorLabel(std::int32_t kind, std::int32_t index, std::int32_t identifier,
                           const std::string& name, std::int32_t& out)
{
    DescriptorEnumID label = 0;
    if (OSErr e = readEnumerated(kind, index, identifier, name, kKeyColorLabel, label))
        return e;
    if (label != 0)
        out = TypeIDToColorLabel(label);
    return noErr;
}

OSErr PsGetLayerLocking(std::int32_t kind, std::int32_t index, std::int32_t identifier,
                        const std::string& name, bool& transparency, bool& composite, bool& position,
                        bool& artboardAutonest, bool& all)
{
    Auto_PIActionDescriptor locking(false);
    std::uint32_t lockingClass = 0;
    if (OSErr e = readLayerKey(kind, index, identifier, name, "layerLocking", &locking.handle, &lockingClass))
        return e;
    if (!locking.get())
        return noErr; // left out of the answer
    const struct
    {
        const char* key;
        bool* out;
    } locks[] = {{"protectTransparency", &transparency},
                 {"protectComposite", &composite},
                 {"protectPosition", &position},
                 {"protectArtboardAutonest", &artboardAutonest},
                 {"protectAll", &all}};
    for (const auto& lock : locks)
        if (OSErr e = locking.getBooleanByStringID(lock.key, *lock.out))
            return e;
    return noErr;
}
