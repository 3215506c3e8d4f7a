#include "model/select/OptionTypeCheck.h"

#include "model/types/NodePortType.h"
#include "model/types/TypesRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

bool isUsableOptionType(int parameterType)
{
    return parameterType != toInt(NodeParameterType::Sequence) &&
           TypesRegistry::instance()->hasParameterEditor(parameterType);
}

void requireUsableOptionType(int parameterType)
{
    if (!isUsableOptionType(parameterType))
        throw std::runtime_error("Unknown option type: " + std::to_string(parameterType));
}

int boundedStoredCount(long long count)
{
    return static_cast<int>(std::clamp<long long>(count, 0, kMaxStoredItemCount));
}
