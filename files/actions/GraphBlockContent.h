#pragma once
// What a graph reader has read of a graph before it reports it: the nodes
// with their placement, and the connections and waypoints still by port
// name, so that the receivers of nodesLoaded can complete the nodes (give the
// Inputs and Outputs nodes their ports) before names are resolved.
#include <QList>
#include <QPair>
#include <QString>
#include <QVarLengthArray>

#include "files/actions/ActionFileTables.h"
#include "files/actions/BaseNodesFile.h"
#include "files/actions/GraphTables.h"

namespace graphblock {

using QtNodes::NodeId;

// A connection group, waypoint entry as stored: ports by name. Most groups
// have one or two targets, held in the group.
struct StoredGroup
{
    NodeId outId = 0;
    QString outName;
    QVarLengthArray<QPair<NodeId, QString>, 2> targets;
};

struct StoredWaypoints
{
    NodeId outId = 0;
    QString outName;
    NodeId inId = 0;
    QString inName;
    QList<QPointF> points;
};

// What one graph block holds once read; reported only when all of it was.
// The connections and waypoints stay by port name until the receivers of
// nodesLoaded have seen (and may have completed) the nodes.
struct GraphContent
{
    QList<StoredGroup> groups;
    QList<StoredWaypoints> storedWaypoints;
    NodesMap nodes;
    // Grown with the node table by the readers (GraphNodeIndex::fileNode).
    GraphNodeIndex filedIndex;
    PositionsMap positions;
    SizesMap sizes;
    SpecialNodesMap specialNodes;
    NodeId maxNodeId = 0;
    ConnectionsMap outConnections;
    ConnectionsMap inConnections;
    WaypointsList waypoints;
    CommentsList comments;
    // The records the registry could not make (see BaseNodesFile::unknownNodes).
    QStringList unknownNodes;
    // What was left out to keep the graph sound (see BaseNodesFile::loadWarnings).
    QStringList warnings;
};

// Whether a record's id can be taken: not the id that means no node, and not
// one an earlier record took. Notes a warning for a record that cannot.
bool noteRecordId(QStringList& warnings, const NodesMap& nodes, QtNodes::NodeId id, const QString& typeName);

// Takes out of the gathered connections those that close a cycle (a node to
// itself included), with a warning naming each; answers them.
std::vector<std::pair<PortRef, PortRef>> dropCycleClosing(GraphConnections& connections, const GraphNodeIndex& index,
                                                          QStringList& warnings);

// Notes a record the registry could not make.
void noteUnknownNode(GraphContent& content, const QString& typeName, const QString& libraryId);

// Resolves the stored connections against the node table (indexed as it is
// now): unknown nodes and ports, and ports of different data types, are
// dropped. With withWaypoints, also keeps the stored waypoint entries whose
// nodes and ports resolve (their points are moved out of the stored ones).
void resolvePorts(GraphContent& content, const GraphNodeIndex& index, bool withWaypoints);

// Reports a whole read graph on file: nodesLoaded, then, with the names
// resolved against the node table, connectionsLoaded, and waypointsLoaded and
// commentsLoaded when the form has them.
void report(BaseNodesFile& file, GraphContent& content, bool withWaypoints, bool withComments);

} // namespace graphblock
