#pragma once
// Records what an action file reports while it loads.
#include <QStringList>

#include "files/actions/BaseActionFile.h"
#include "model/context/ParameterData.h"
#include "model/context/VariableData.h"

namespace filetest {

struct GraphReceiver
{
    explicit GraphReceiver(BaseNodesFile& file);

    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    SpecialNodesMap specialNodes;
    QtNodes::NodeId maxNodeId = 0;
    ConnectionsMap outConnections;
    ConnectionsMap inConnections;
    WaypointsList waypoints;
    CommentsList comments;
    QList<QSharedPointer<ParameterData>> parameters;
    QList<QSharedPointer<VariableData>> variables;
    QList<QSharedPointer<CustomNodeInfo>> customNodes;
    // The signals in the order they came.
    QStringList order;
};

} // namespace filetest
