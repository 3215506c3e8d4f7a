#include "files/actions/GraphBlockContent.h"

#include "files/actions/GraphTables.h"
#include "model/nodes/BaseNodeDataModel.h"

namespace graphblock {

namespace {

using QtNodes::PortIndex;
using QtNodes::PortType;

// The port index of a named port of an indexed node; -1 when the node or the
// port is not there.
int portIndex(BaseNodeDataModel* node, const QString& portName, PortType side)
{
    if (!node)
        return -1;
    return side == PortType::Out ? node->outPortIndex(portName) : node->inPortIndex(portName);
}

} // namespace

// Resolves the stored connections against the node table: unknown nodes
// and ports, and ports of different data types, are dropped.
void resolveConnections(GraphContent& content)
{
    const GraphNodeIndex index(content.nodes);
    GraphConnections connections;
    for (const StoredGroup& group : content.groups) {
        BaseNodeDataModel* source = index.node(group.outId);
        const int outPort = portIndex(source, group.outName, PortType::Out);
        if (outPort < 0)
            continue;
        const QString outType = source->dataType(PortType::Out, PortIndex(outPort)).id;
        for (const auto& target : group.targets) {
            BaseNodeDataModel* sink = index.node(target.first);
            const int inPort = portIndex(sink, target.second, PortType::In);
            if (inPort < 0 || sink->dataType(PortType::In, PortIndex(inPort)).id != outType)
                continue;
            connections.connect(PortRef(group.outId, PortIndex(outPort)),
                                PortRef(target.first, PortIndex(inPort)));
        }
    }
    connections.file(content.outConnections, content.inConnections);
}

void resolveWaypoints(GraphContent& content)
{
    const GraphNodeIndex index(content.nodes);
    for (const StoredWaypoints& stored : content.storedWaypoints) {
        const int outPort = portIndex(index.node(stored.outId), stored.outName, PortType::Out);
        const int inPort = portIndex(index.node(stored.inId), stored.inName, PortType::In);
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
