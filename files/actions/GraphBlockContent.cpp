#include "files/actions/GraphBlockContent.h"

#include "base/values/NodeRecordIds.h"
#include "model/nodes/BaseNodeDataModel.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace graphblock {

namespace {

using QtNodes::PortIndex;
using QtNodes::PortType;

// The port indexes of named ports of the indexed nodes. Each node keeps the
// last name asked of each of its sides with the answer: the ends of a
// waypoint entry are those of a connection resolved just before, and in a
// large graph asking a node again costs a fetch of its cold memory. The
// names asked must stay in place while this is in use.
class PortResolver
{
public:
    explicit PortResolver(const GraphNodeIndex& index)
        : m_index(index)
        , m_asked(index.size())
    {}

    // Starts fetching the memory of the node under id, which is asked for
    // soon.
    void prefetch(NodeId id) const
    {
        const std::size_t place = m_index.placeOf(id);
        if (place == GraphNodeIndex::kNoPlace)
            return;
        const char* bytes = reinterpret_cast<const char*>(m_index.at(place));
        for (std::size_t offset = 0; offset < sizeof(BaseNodeDataModel); offset += 64)
            __builtin_prefetch(bytes + offset);
    }

    // The index of the named port of the node under id on side; -1 when the
    // node or the port is not there. node is set to the model (null when
    // none).
    int port(NodeId id, const QString& name, PortType side, BaseNodeDataModel*& node)
    {
        const std::size_t place = m_index.placeOf(id);
        node = place == GraphNodeIndex::kNoPlace ? nullptr : m_index.at(place);
        if (!node)
            return -1;
        Asked& asked = m_asked[place][side == PortType::Out ? 0 : 1];
        if (asked.name && *asked.name == name)
            return asked.port;
        asked.name = &name;
        asked.port = side == PortType::Out ? node->outPortIndex(name) : node->inPortIndex(name);
        return asked.port;
    }

private:
    struct Asked
    {
        const QString* name = nullptr;
        int port = -1;
    };

    const GraphNodeIndex& m_index;
    std::vector<std::array<Asked, 2>> m_asked;
};

// Answers the connections left out as closing a cycle.
std::vector<std::pair<PortRef, PortRef>> resolveConnections(GraphContent& content, const GraphNodeIndex& index,
                                                            PortResolver& ports)
{
    GraphConnections connections;
    constexpr qsizetype kAhead = 4;
    const qsizetype count = content.groups.size();
    for (qsizetype g = 0; g < count; ++g) {
        if (g + kAhead < count) {
            const StoredGroup& later = content.groups.at(g + kAhead);
            ports.prefetch(later.outId);
            for (const auto& target : later.targets)
                ports.prefetch(target.first);
        }
        const StoredGroup& group = content.groups.at(g);
        BaseNodeDataModel* source = nullptr;
        const int outPort = ports.port(group.outId, group.outName, PortType::Out, source);
        if (outPort < 0)
            continue;
        const QString outType = source->dataType(PortType::Out, PortIndex(outPort)).id;
        for (const auto& target : group.targets) {
            BaseNodeDataModel* sink = nullptr;
            const int inPort = ports.port(target.first, target.second, PortType::In, sink);
            if (inPort < 0 || sink->dataType(PortType::In, PortIndex(inPort)).id != outType)
                continue;
            connections.connect(PortRef(group.outId, PortIndex(outPort)),
                                PortRef(target.first, PortIndex(inPort)));
        }
    }
    std::vector<std::pair<PortRef, PortRef>> dropped = dropCycleClosing(connections, index, content.warnings);
    connections.file(content.outConnections, content.inConnections);
    return dropped;
}

// Keeps the stored waypoint entries whose nodes and ports resolve, but for
// those of a connection left out.
void resolveWaypoints(GraphContent& content, PortResolver& ports,
                      const std::vector<std::pair<PortRef, PortRef>>& leftOut)
{
    content.waypoints.reserve(content.storedWaypoints.size());
    for (StoredWaypoints& stored : content.storedWaypoints) {
        BaseNodeDataModel* node = nullptr;
        const int outPort = ports.port(stored.outId, stored.outName, PortType::Out, node);
        if (outPort < 0)
            continue;
        const int inPort = ports.port(stored.inId, stored.inName, PortType::In, node);
        if (inPort < 0)
            continue;
        const std::pair<PortRef, PortRef> ends(PortRef(stored.outId, PortIndex(outPort)),
                                               PortRef(stored.inId, PortIndex(inPort)));
        if (std::find(leftOut.begin(), leftOut.end(), ends) != leftOut.end())
            continue;
        content.waypoints.append(WaypointsEntry{stored.outId, PortIndex(outPort), stored.inId, PortIndex(inPort),
                                                std::move(stored.points)});
    }
}

} // namespace

void resolvePorts(GraphContent& content, const GraphNodeIndex& index, bool withWaypoints)
{
    PortResolver ports(index);
    const std::vector<std::pair<PortRef, PortRef>> leftOut = resolveConnections(content, index, ports);
    if (withWaypoints)
        resolveWaypoints(content, ports, leftOut);
}

bool noteRecordId(QStringList& warnings, const NodesMap& nodes, QtNodes::NodeId id, const QString& typeName)
{
    static_assert(QtNodes::InvalidNodeId == noderecords::kNoNodeId, "both programs' readers refuse one id");
    if (id != QtNodes::InvalidNodeId && !hasId(nodes, id))
        return true;
    warnings.append(QString::fromStdString(noderecords::recordIdWarning(id, typeName.toStdString())));
    return false;
}

std::vector<std::pair<PortRef, PortRef>> dropCycleClosing(GraphConnections& connections, const GraphNodeIndex& index,
                                                          QStringList& warnings)
{
    const auto end = [&index](const PortRef& ref, PortType side) {
        const BaseNodeDataModel* node = index.node(ref.first);
        const QString port = !node ? QString()
                             : side == PortType::Out ? node->outPortName(static_cast<int>(ref.second))
                                                     : node->inPortName(static_cast<int>(ref.second));
        return QStringLiteral("\"%1\" of %2 (node %3)").arg(port, node ? node->name() : QString()).arg(ref.first);
    };
    std::vector<std::pair<PortRef, PortRef>> dropped = connections.dropCycleClosing();
    for (const auto& [out, in] : dropped)
        warnings.append(QStringLiteral("Left out the connection from %1 to %2: it would close a cycle")
                            .arg(end(out, PortType::Out), end(in, PortType::In)));
    return dropped;
}

void noteUnknownNode(GraphContent& content, const QString& typeName, const QString& libraryId)
{
    content.unknownNodes.append(libraryId.isEmpty() ? typeName
                                                    : QStringLiteral("%1 (%2)").arg(typeName, libraryId));
}

void report(BaseNodesFile& file, GraphContent& content, bool withWaypoints, bool withComments)
{
    file.setUnknownNodes(content.unknownNodes);
    // The receivers may have completed the table: it is indexed as they left
    // it. The connections and the waypoints are resolved against that table
    // before either is reported, as the JSON form reads both in one walk.
    const GraphNodeIndex& index = announceNodes(content.nodes, content.filedIndex, [&] {
        emit file.nodesLoaded(content.nodes, content.positions, content.sizes, content.specialNodes,
                              content.maxNodeId);
    });
    resolvePorts(content, index, withWaypoints);
    file.setLoadWarnings(content.warnings);
    emit file.connectionsLoaded(content.outConnections, content.inConnections);
    if (withWaypoints)
        emit file.waypointsLoaded(content.waypoints);
    if (withComments)
        emit file.commentsLoaded(content.comments);
}

} // namespace graphblock
