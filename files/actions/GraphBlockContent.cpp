#include "files/actions/GraphBlockContent.h"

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

void resolveConnections(GraphContent& content, const GraphNodeIndex& index)
{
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

void resolveWaypoints(GraphContent& content, const GraphNodeIndex& index)
{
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
    // The receivers may have completed the table: it is indexed as they left
    // it, and again for the waypoints should the table change in between
    // (the kept copy holds the indexed models).
    const GraphNodeIndex& index = announceNodes(content.nodes, content.filedIndex, [&] {
        emit file.nodesLoaded(content.nodes, content.positions, content.sizes, content.specialNodes,
                              content.maxNodeId);
    });
    const NodesMap indexed = content.nodes;
    resolveConnections(content, index);
    emit file.connectionsLoaded(content.outConnections, content.inConnections);
    if (withWaypoints) {
        if (content.nodes.isSharedWith(indexed))
            resolveWaypoints(content, index);
        else
            resolveWaypoints(content, GraphNodeIndex(content.nodes));
        emit file.waypointsLoaded(content.waypoints);
    }
    if (withComments)
        emit file.commentsLoaded(content.comments);
}

} // namespace graphblock
