#pragma once
// What a reader reports of a custom node's graph block, completed inside
// nodesLoaded (before the reader resolves connections by port name) with an
// Inputs node at (0, 0) and an Outputs node at (100, 0) where the graph has
// none, both carrying the definition's ports. Every reader of a custom node's
// graph that writes it again goes through this, so that connections to the
// port nodes are never dropped.
#include <memory>

#include "files/actions/ActionFileTables.h"
#include "files/actions/BaseNodesFile.h"

class BrindlewickRegistry;
class CustomNodeInfo;

struct CustomGraphCollector
{
    // The special names a custom node's graph is read with.
    static const QSet<QString>& portNodeNames();

    CustomGraphCollector(BaseNodesFile& reader, const CustomNodeInfo& definition);

    std::shared_ptr<BrindlewickRegistry> registry;
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap outConnections;
    WaypointsList waypoints;
    CommentsList comments;

private:
    std::shared_ptr<BaseNodeDataModel> ensureNode(const QString& name, const SpecialNodesMap& special,
                                                  QtNodes::NodeId id, QPointF position);
    void complete(const CustomNodeInfo& definition, const SpecialNodesMap& special, QtNodes::NodeId maxNodeId);
};
