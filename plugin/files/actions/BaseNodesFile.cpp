#include "plugin/files/actions/BaseNodesFile.h"

namespace plugin {

WaypointsIndex::WaypointsIndex(const std::vector<ConnectionWaypoints>& waypoints)
{
    for (const ConnectionWaypoints& record : waypoints)
        m_records.emplace(std::make_pair(PortPoint{record.outNodeId, record.outPortIndex},
                                         PortPoint{record.inNodeId, record.inPortIndex}),
                          &record);
}

const ConnectionWaypoints* WaypointsIndex::find(const PortPoint& out, const PortPoint& in) const
{
    const auto found = m_records.find({out, in});
    return found == m_records.end() ? nullptr : found->second;
}

} // namespace plugin
