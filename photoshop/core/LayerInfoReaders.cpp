/*
 * Reads single properties of a layer and converts them from host values to the numbers the nodes
 * show. The public readers go through readLayerKey, which resolves the key and picks the suite
 * getter by the target's kind; index and identifier are answered from the target itself when it
 * already holds them. Values that need converting are read into a local first, so that out changes
 * only after a successful read.
 */
#include "photoshop/core/LayerInfoReaders.h"

#include "base/catalogue/Int32Arithmetic.h"
#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/BlendModes.h"
#include "photoshop/core/DescriptorKey.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// Host opacities run 0..255; the nodes show percent.
constexpr double kOpacityPerPercent = 2.55;

// Reads one key (a code or a text id, converted first) of the layer by its
// kind. A key the host leaves out of its answer is an error (kErrParm)
// whatever the kind: a reader never reports success for a value it did not
// read, and out stays as it was.
OSErr readLayerKey(const LayerTarget& target, DescriptorKey keyOrID, void* out, std::uint32_t* extra)
{
    // A text id has to be converted before any getter can use it; if that fails, the host is not
    // asked for the property.
    DescriptorKeyID key = 0;
    if (OSErr e = keyOrID.resolve(key))
        return e;
    switch (target.kind) {
    case 0:
        // Index 0 and above name a layer directly; a negative index falls back to the current one,
        // as a negative identifier does below.
        return target.index >= 0 ? GetPropertyByIndex(target.index, kClassLayer, key, out, extra)
                                 : GetPropertyOfTarget(kClassLayer, key, out, extra);
    case 1:
        return target.identifier >= 0 ? GetPropertyByID(target.identifier, kClassLayer, key, out, extra)
                                      : GetPropertyOfTarget(kClassLayer, key, out, extra);
    case 2:
        return GetPropertyByName(target.name, kClassLayer, key, out, extra);
    default:
        return kErrParm;
    }
}

OSErr readOpacity(const LayerTarget& target, DescriptorKey key, double& out)
{
    std::int32_t value = 0;
    const OSErr read = readLayerKey(target, key, &value, nullptr);
    // The host value 255 gives 100 percent and 128 gives about 50.2; the result is not rounded.
    if (read == noErr)
        out = value / kOpacityPerPercent;
    return read;
}

// Only the value is handed back; the enum type is read because the getter delivers it too, and is
// not compared.
OSErr readEnumerated(const LayerTarget& target, DescriptorKeyID key, DescriptorEnumID& value)
{
    value = 0;
    std::uint32_t type = 0;
    return readLayerKey(target, key, &value, &type);
}

} // namespace

OSErr PsGetLayerIndex(const LayerTarget& target, std::int32_t& out)
{
    // The target's index counts from 1, so index 5 gives 4 without a call to the host.
    if (target.kind == 0) {
        out = int32::subtractHeld(target.index, 1);
        return noErr;
    }
    std::int32_t itemIndex = 0;
    const OSErr read = readLayerKey(target, kKeyItemIndex, &itemIndex, nullptr);
    if (read == noErr)
        out = int32::subtractHeld(itemIndex, 1);
    return read;
}

OSErr PsGetLayerID(const LayerTarget& target, std::int32_t& out)
{
    if (target.kind == 1) {
        out = target.identifier;
        return noErr;
    }
    return readLayerKey(target, kKeyLayerId, &out, nullptr);
}

OSErr PsGetLayerParentID(const LayerTarget& target, std::int32_t& out)
{
    return readLayerKey(target, kIdParentLayerID, &out, nullptr);
}

OSErr PsGetLayerVisibility(const LayerTarget& target, bool& out)
{
    // The getter writes straight through the untyped pointer, so out must have exactly the type
    // that belongs to the key, here a bool.
    return readLayerKey(target, kKeyVisible, &out, nullptr);
}

OSErr PsGetLayerOpacity(const LayerTarget& target, double& out)
{
    return readOpacity(target, kKeyOpacity, out);
}

OSErr PsGetLayerFillOpacity(const LayerTarget& target, double& out)
{
    return readOpacity(target, kIdFillOpacity, out);
}

OSErr PsGetLayerBlendMode(const LayerTarget& target, std::int32_t& out)
{
    DescriptorEnumID mode = 0;
    if (OSErr e = readEnumerated(target, kKeyMode, mode))
        return e;
    // Table modes are moved up by one to free 0 for pass-through: table index 0 gives 1, and index
    // 3 gives 4.
    const std::int32_t plain = TypeIDToBlendMode(mode);
    if (plain != -1) {
        out = plain + 1;
        return noErr;
    }
    out = -1;
    DescriptorTypeID passThrough = 0;
    // Pass-through is known by a text id, so its number must be asked for at run time. If the
    // conversion fails or the mode differs, the answer stays -1 and the read still counts as a
    // success.
    if (StringIDToTypeID(kIdPassThrough, passThrough) == noErr && passThrough == mode)
        out = 0;
    return noErr;
}

OSErr PsGetLayerColorLabel(const LayerTarget& target, std::int32_t& out)
{
    DescriptorEnumID label = 0;
    const OSErr read = readEnumerated(target, kKeyColorLabel, label);
    if (read == noErr)
        out = TypeIDToColorLabel(label);
    return read;
}

OSErr PsGetLayerLocking(const LayerTarget& target, LayerLocks& out)
{
    Auto_PIActionDescriptor locking(false);
    std::uint32_t lockingClass = 0;
    // The reader is set up on a descriptor that is still empty; the first step fills its handle,
    // and the second turns a success without a handle into kErrParm before any lock is read from
    // it.
    DescriptorReader reader(locking);
    reader.step([&] { return readLayerKey(target, kIdLayerLocking, &locking.handle, &lockingClass); })
        .step([&] { return locking.get() ? noErr : kErrParm; });
    // Pairs each key with its destination. The order must match the fields of LayerLocks, because
    // callers may rely on which locks were read before a failure.
    const struct
    {
        const char* key;
        bool* out;
    } locks[] = {{kIdProtectTransparency, &out.transparency},
                 {kIdProtectComposite, &out.composite},
                 {kIdProtectPosition, &out.position},
                 {kIdProtectArtboardAutonest, &out.artboardAutonest},
                 {kIdProtectAll, &out.all}};
    // Needs no break: once a read has failed, the reader skips the remaining ones and keeps the
    // first error.
    for (const auto& lock : locks)
        reader.getBoolean(lock.key, *lock.out);
    return reader.status();
}
