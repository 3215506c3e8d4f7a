#include "photoshop/smartfilters/SmartFilterReaders.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/LayerKindReaders.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The answer starts false and takes the value read only on success; a kind
// other than 0 to 2 is kErrParm, and a read that throws kErrBWer.
template<class Read> OSErr readGuarded(const LayerTarget& target, bool& answer, Read read)
{
    answer = false;
    if (target.kind < 0 || target.kind > 2)
        return kErrParm;
    try {
        bool value = false;
        const OSErr result = read(value);
        if (result == noErr)
            answer = value;
        return result;
    } catch (...) {
        return kErrBWer;
    }
}

// Whether descriptor holds key with the type; a failed check counts as no.
bool holds(PIActionDescriptor descriptor, DescriptorKeyID key, DescriptorTypeID type)
{
    const ActionDescriptorSuite* suite = GetActionDescriptorSuite();
    bool has = false;
    DescriptorTypeID held = 0;
    return suite->HasKey(descriptor, key, &has) == noErr && has &&
           suite->GetType(descriptor, key, &held) == noErr && held == type;
}

// The boolean flag of the layer's "filterFX" object inside its
// "smartObjectMore". A layer without either, or an object without the flag,
// leaves value false with 0.
OSErr readFilterFlag(const LayerTarget& target, DescriptorKey flag, bool& value)
{
    Auto_PIActionDescriptor more(false);
    bool found = false;
    if (OSErr e = readLayerObject(target, kIdSmartObjectMore, more, found))
        return e;
    if (!found)
        return noErr;
    const ActionDescriptorSuite* suite = GetActionDescriptorSuite();
    DescriptorKeyID fxKey = 0;
    if (!more.handle || StringIDToTypeID(kIdFilterFX, fxKey) != noErr || !holds(more.get(), fxKey, kTypeObject))
        return noErr;
    Auto_PIActionDescriptor fx(false);
    DescriptorClassID fxClass = 0;
    if (OSErr e = suite->GetObject(more.get(), fxKey, &fxClass, &fx.handle))
        return e;
    DescriptorKeyID flagKey = 0;
    if (!fx.handle || flag.resolve(flagKey) != noErr || !holds(fx.get(), flagKey, kTypeBoolean))
        return noErr;
    return suite->GetBoolean(fx.get(), flagKey, &value);
}

} // namespace

OSErr PsHasFilterMask(const LayerTarget& target, bool& answer)
{
    return readGuarded(target, answer, [&](bool& value) {
        return readLayerBoolean(target, kIdHasFilterMask, MissingKey::LeavesAnswer, value);
    });
}

OSErr PsGetSmartFiltersEnabled(const LayerTarget& target, bool& answer)
{
    return readGuarded(target, answer, [&](bool& value) { return readFilterFlag(target, kKeyEnabled, value); });
}

OSErr PsGetFilterMaskEnabled(const LayerTarget& target, bool& answer)
{
    return readGuarded(target, answer,
                       [&](bool& value) { return readFilterFlag(target, kIdFilterMaskEnable, value); });
}
