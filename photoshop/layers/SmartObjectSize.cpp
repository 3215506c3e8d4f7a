#include "photoshop/layers/SmartObjectSize.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PsGetSmartObjectSize(const LayerTarget& target, std::int32_t which, double& out)
{
    DescriptorKeyID moreKey = 0;
    if (OSErr e = StringIDToTypeID(kIdSmartObjectMore, moreKey))
        return e;
    Auto_PIActionDescriptor more(false);
    std::uint32_t moreClass = kKeyNull;
    if (OSErr e = GetElementProperty(target, kClassLayer, moreKey, &more.handle, &moreClass))
        return e;
    // The image editor answers the object with the class 'null'; anything
    // else holds no size to read.
    if (moreClass != kKeyNull)
        return kErrBWer;
    const ActionDescriptorSuite* suite = GetActionDescriptorSuite();
    double value = 0.0;
    if (which == kSmartObjectResolution) {
        DescriptorUnitID unit = 0;
        if (OSErr e = suite->GetUnitFloat(more.get(), kKeyResolution, &unit, &value))
            return e;
        out = value;
        return noErr;
    }
    Auto_PIActionDescriptor size(false);
    DescriptorClassID sizeClass = 0;
    if (OSErr e = suite->GetObject(more.get(), kKeySize, &sizeClass, &size.handle))
        return e;
    if (sizeClass != kClassPoint)
        return kErrBWer;
    if (OSErr e = suite->GetFloat(size.get(), which == kSmartObjectWidth ? kKeyWidth : kKeyHeight, &value))
        return e;
    out = value;
    return noErr;
}
