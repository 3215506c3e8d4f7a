#include "base/values/NodeRecordIds.h"

namespace noderecords {

std::string recordIdWarning(std::uint32_t id, const std::string& typeName)
{
    return "Left out a node " + typeName + ": its id " + std::to_string(id) +
           (id == kNoNodeId ? " means no node" : " is taken by an earlier node");
}

} // namespace noderecords
