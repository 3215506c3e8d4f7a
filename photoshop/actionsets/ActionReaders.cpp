#include "photoshop/actionsets/ActionReaders.h"

#include <algorithm>
#include <limits>

#include "photoshop/core/Auto_PIActionDescriptor.h"
#include "photoshop/core/Auto_PIActionReference.h"
#include "photoshop/core/DescriptorReaders.h"
#include "photoshop/core/LayerTarget.h"
#include "photoshop/core/SuiteAccess.h"

namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

} // namespace

OSErr PsGetActionName(std::int32_t setIndex, std::int32_t actionIndex, std::string& name)
{
    Auto_PIActionReference reference;
    if (OSErr e = reference.putProperty(kClassProperty, kKeyName))
        return e;
    if (OSErr e = PutLayerTarget(reference, LayerTarget::byIndex(actionIndex), kClassAction))
        return e;
    if (OSErr e = PutLayerTarget(reference, LayerTarget::byIndex(setIndex), kClassActionSet))
        return e;
    Auto_PIActionDescriptor result(false);
    if (OSErr e = GetActionControlSuite()->Get(&result.handle, reference.get()))
        return e;
    std::string read;
    if (OSErr e = result.getString(kKeyName, read))
        return e;
    name = read;
    return noErr;
}

OSErr PsGetActionSetsCount(std::int32_t& count)
{
    Auto_PIActionReference reference;
    if (OSErr e = reference.putProperty(kClassProperty, kKeyCount))
        return e;
    if (OSErr e = reference.putIndex(kClassActionSet, 0))
        return e;
    Auto_PIActionDescriptor result(false);
    if (OSErr e = GetActionControlSuite()->Get(&result.handle, reference.get()))
        return e;
    // The strict read: an answer without 'Cnt ' is kErrParm, not a count.
    std::int32_t read = 0;
    if (OSErr e = GetDescriptorValue(result.get(), kKeyCount, &read, nullptr))
        return e;
    // Computed wide: the largest answer must not overflow.
    count = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t(read) + 1, kInt32Max));
    return noErr;
}
