/*
 * Reads one number through a chain of steps on a single reader that stops at its first error, so a
 * failed property read keeps the later lookups from running. The resolution lies directly in the
 * object read, while width and height are one level deeper, in its size point.
 */
#include "photoshop/layers/SmartObjectSize.h"

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/DescriptorReader.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/photoshop/DescriptorCodes.h"

OSErr PsGetSmartObjectSize(const LayerTarget& target, std::int32_t which, double& out)
{
    DescriptorKeyID moreKey = 0;
    Auto_PIActionDescriptor more(false);
    std::uint32_t moreClass = kKeyNull;
    double value = 0.0;
    DescriptorReader reader(more);
    // The image editor answers the object with the class 'null'; anything
    // else holds no size to read.
    reader.resolve(kIdSmartObjectMore, moreKey)
        .step([&] { return GetElementProperty(target, kClassLayer, moreKey, &more.handle, &moreClass); })
        .step([&] { return moreClass != kKeyNull ? kErrBWer : noErr; });
    Auto_PIActionDescriptor size(false);
    DescriptorClassID sizeClass = 0;
    if (which == kSmartObjectResolution)
        reader.getUnitFloat(kKeyResolution, value);
    else
        reader.getObject(kKeySize, size, sizeClass)
            .step([&] { return sizeClass != kClassPoint ? kErrBWer : noErr; })
            .in(size)
            .getFloat(which == kSmartObjectWidth ? kKeyWidth : kKeyHeight, value);
    // The number is held in a local until here, so a failure midway cannot leave a partial result.
    if (reader.ok())
        out = value;
    return reader.status();
}
