#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointF>
#include <QSet>
#include <QSize>
#include <QString>

#include <memory>

#include "canvas/CommentData.h"
#include "canvas/Definitions.h"

class BaseNodeDataModel;

// The tables a graph crosses the action file interface in. Ordered maps, so
// that what a writer walks is the same on every run.
using NodesMap = QMap<QtNodes::NodeId, std::shared_ptr<BaseNodeDataModel>>;
using PositionsMap = QMap<QtNodes::NodeId, QPointF>;
using SizesMap = QMap<QtNodes::NodeId, QSize>;
// Node type name to the (id, model) of the node of that name.
using SpecialNodesMap = QMap<QString, QPair<QtNodes::NodeId, std::shared_ptr<BaseNodeDataModel>>>;
// One end of a connection: node id and port index.
using PortRef = QPair<QtNodes::NodeId, QtNodes::PortIndex>;
// Out table: output port to the input ports it feeds. In table: input port to
// the output ports that feed it.
using ConnectionsMap = QMap<PortRef, QSet<PortRef>>;

// The waypoints of one connection, in waypoint order.
struct WaypointsEntry
{
    QtNodes::NodeId outNodeId = QtNodes::InvalidNodeId;
    QtNodes::PortIndex outPort = QtNodes::InvalidPortIndex;
    QtNodes::NodeId inNodeId = QtNodes::InvalidNodeId;
    QtNodes::PortIndex inPort = QtNodes::InvalidPortIndex;
    QList<QPointF> points;
};

inline bool operator==(const WaypointsEntry& a, const WaypointsEntry& b)
{
    return a.outNodeId == b.outNodeId && a.outPort == b.outPort && a.inNodeId == b.inNodeId &&
           a.inPort == b.inPort && a.points == b.points;
}

using WaypointsList = QList<WaypointsEntry>;
using CommentsList = QList<QtNodes::CommentData>;

// The name the special-nodes tables know the action's start node by.
inline const QString kStartNodeName = QStringLiteral("StartNode");
