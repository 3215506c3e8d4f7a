#include "plugin/files/actions/BaseNodesFile.h"

namespace plugin {

const ConnectionWaypoints* findWaypoints(const std::vector<ConnectionWaypoints>& waypoints, const PortPoint& out,
                                         const PortPoint& in)
{
    for (const ConnectionWaypoints& record : waypoints) {
        if (record.outNodeId == out.nodeId && record.outPortIndex == out.portIndex && record.inNodeId == in.nodeId &&
            record.inPortIndex == in.portIndex)
            return &record;
    }
    return nullptr;
}

} // namespace plugin
