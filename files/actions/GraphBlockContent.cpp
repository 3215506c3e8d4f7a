#include "files/actions/GraphBlockContent.h"

#include "model/nodes/BaseNodeDataModel.h"

namespace graphblock {

namespace {

using QtNodes::PortIndex;
using QtNodes::PortType;

// The port index of a named port of a node in the table; -1 when the node or
// the port is not there.
int portIndex(const NodesMap& nodes, NodeId id, const QString& portName, PortType side)
{
    const auto it = nodes.constFind(id);
    if (it == nodes.constEnd())
        return -1;
    return side == PortType::Out ? (*it)->outPortIndex(portName) : (*it)->inPortIndex(portName);
}

// Resolves the stored connections against the node table: unknown nodes
// and ports, and ports of different data types, are dropped.
} // namespace

void resolveConnections(GraphContent& content)
{
    for (const StoredGroup& group : content.groups) {
        const int outPort = portIndex(content.nodes, group.outId, group.outName, PortType::Out);
        if (outPort < 0)
            continue;
        const QString outType =
            content.nodes.value(group.outId)->dataType(PortType::Out, PortIndex(outPort)).id;
        for (const auto& target : group.targets) {
            const int inPort = portIndex(content.nodes, target.first, target.second, PortType::In);
            if (inPort < 0 ||
                content.nodes.value(target.first)->dataType(PortType::In, PortIndex(inPort)).id != outType)
                continue;
            const PortRef out(group.outId, PortIndex(outPort));
            const PortRef in(target.first, PortIndex(inPort));
            content.outConnections[out].insert(in);
            content.inConnections[in].insert(out);
        }
    }
}

void resolveWaypoints(GraphContent& content)
{
    for (const StoredWaypoints& stored : content.storedWaypoints) {
        const int outPort = portIndex(content.nodes, stored.outId, stored.outName, PortType::Out);
        const int inPort = portIndex(content.nodes, stored.inId, stored.inName, PortType::In);
        if (outPort < 0 || inPort < 0)
            continue;
        content.waypoints.append(
            WaypointsEntry{stored.outId, PortIndex(outPort), stored.inId, PortIndex(inPort), stored.points});
    }
}

void noteUnknownNode(GraphContent& content, const QString& typeName, const QString& libraryId)
{
    content.unknownNodes.append(libraryId.isEmpty() ? typeName
                                                    : QStringLiteral("%1 (%2)").arg(typeName, libraryId));
}

void report(BaseNodesFile& file, GraphContent& content, bool withWaypoints, bool withComments)
{
    file.setUnknownNodes(content.unknownNodes);
    emit file.nodesLoaded(content.nodes, content.positions, content.sizes, content.specialNodes,
                          content.maxNodeId);
    resolveConnections(content);
    emit file.connectionsLoaded(content.outConnections, content.inConnections);
    if (withWaypoints) {
        resolveWaypoints(content);
        emit file.waypointsLoaded(content.waypoints);
    }
    if (withComments)
        emit file.commentsLoaded(content.comments);
}

} // namespace graphblock
