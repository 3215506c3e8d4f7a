#include "photoshop/core/LayerTarget.h"

#include "photoshop/core/Auto_PIActionReference.h"

OSErr PutLayerTarget(Auto_PIActionReference& reference, const LayerTarget& target, DescriptorClassID type)
{
    if (target.kind == 0 && target.index >= 0)
        return reference.putIndex(type, static_cast<std::uint32_t>(target.index));
    if (target.kind == 1 && target.identifier >= 0)
        return reference.putIdentifier(type, static_cast<std::uint32_t>(target.identifier));
    if (target.kind == 2)
        return reference.putName(type, target.name);
    return reference.putTarget(type);
}
