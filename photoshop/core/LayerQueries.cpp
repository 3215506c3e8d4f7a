#include "photoshop/core/LayerQueries.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

namespace {

// The layer kind of a text layer.
constexpr std::int32_t kTextLayerKind = 3;

DescriptorKeyID rectangleKey(LayerBoundsKey key)
{
    switch (key) {
    case LayerBoundsKey::Left:
        return kKeyLeft;
    case LayerBoundsKey::Top:
        return kKeyTop;
    case LayerBoundsKey::Right:
        return kKeyRight;
    case LayerBoundsKey::Bottom:
        return kKeyBottom;
    case LayerBoundsKey::Width:
        return kKeyWidth;
    case LayerBoundsKey::Height:
        break;
    }
    return kKeyHeight;
}

} // namespace

OSErr PsGetLayerName(const LayerTarget& target, std::string& out)
{
    return GetStringPropertyOfElement(target, kClassLayer, kKeyName, out);
}

OSErr PsGetLayersCount(std::int32_t& out)
{
    return GetPropertyOfTarget(kClassDocument, kKeyLayerCount, &out, nullptr);
}

OSErr PsGetLayerBounds(const LayerTarget& target, LayerBoundsKey key, double& out)
{
    const char* property = kIdBounds;
    DescriptorKeyID kindKey = 0;
    std::int32_t kind = 0;
    if (StringIDToTypeID(kIdLayerKind, kindKey) == noErr && GetElementProperty(target, kClassLayer, kindKey, &kind, nullptr) == noErr &&
        kind == kTextLayerKind)
        property = kIdBoundingBox;
    DescriptorKeyID propertyKey = 0;
    if (OSErr e = StringIDToTypeID(property, propertyKey))
        return e;
    Auto_PIActionDescriptor rectangle(false);
    std::uint32_t rectangleClass = 0;
    if (OSErr e = GetElementProperty(target, kClassLayer, propertyKey, &rectangle.handle, &rectangleClass))
        return e;
    if (!rectangle.get() || rectangleClass != kClassRectangle)
        return kErrParm;
    std::uint32_t unit = 0;
    double value = 0.0;
    if (OSErr e = GetDescriptorValue(rectangle.get(), rectangleKey(key), &value, &unit))
        return e;
    out = value;
    return noErr;
}
