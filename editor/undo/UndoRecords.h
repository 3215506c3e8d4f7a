#pragma once
// The byte records undo commands keep of the nodes and connections they must
// make again, written with a QDataStream in Qt's default settings, and the
// waypoint and selection helpers the commands share.
//
// Node record: the type name and the library id as short names
// (nodeforms::writeShortName: Latin-1 where it holds them, else the whole
// text), the QPointF position, the qint32 kind (0 plain, 1 custom, 2
// library), then the qint32 size of the node's state and the state in the
// node model's stream form. A connection is four qint32 (out node, out port,
// in node, in port); a waypoint list a qint32 count and the QPointF points.
#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QPointF>

#include "canvas/AbstractGraphModel.h"
#include "editor/graph/BrindlewickGraphModel.h"

namespace QtNodes {
class BasicGraphicsScene;
}

using Waypoints = QList<QPointF>;

namespace undorecords {

// The record of a node as it is now; the kind and library id given, or
// taken from the node model.
void writeNodeRecord(QDataStream& out, BrindlewickGraphModel& model, QtNodes::NodeId id,
                     QtNodes::AbstractGraphModel::NodeType kind, const QString& libraryId);
void writeNodeRecord(QDataStream& out, BrindlewickGraphModel& model, QtNodes::NodeId id);

// Makes the recorded node again under id: created unannounced, positioned,
// its state read, then announced. The stream stands after the record
// whether or not the node could be made; false when it could not (its type
// is gone, the id is taken, or the record is damaged).
bool recreateNode(QDataStream& in, BrindlewickGraphModel& model, QtNodes::NodeId id);

void writeConnection(QDataStream& out, const QtNodes::ConnectionId& c);
bool readConnection(QDataStream& in, QtNodes::ConnectionId& c);
void writeWaypoints(QDataStream& out, const Waypoints& points);
bool readWaypoints(QDataStream& in, Waypoints& points);

// A recorded connection made again when both its nodes exist, with its
// waypoints when it had some.
void readdConnection(BrindlewickGraphModel& model, const QtNodes::ConnectionId& c, const Waypoints& points);

// Adds each connection of the list in order; the ids of those marked
// selected are returned, to be selected afterwards.
QtNodes::ConnectionIdSet addWithCollecting(BrindlewickGraphModel& model,
                                           const QtNodes::ConnectionSelectionList& list);
// Adds the connections to the scene's selection (nothing for none).
void selectNoted(QtNodes::BasicGraphicsScene* scene, const QtNodes::ConnectionIdSet& noted);
// Deletes each connection of the list.
void deleteEach(BrindlewickGraphModel& model, const QtNodes::ConnectionSelectionList& list);

// Whether none of the four fields is the invalid id.
bool isComplete(const QtNodes::ConnectionId& c);

} // namespace undorecords

// The connection's waypoints now, or, when it has none, those stashed when it
// was deleted (taken out of the stash); empty when neither.
Waypoints captureConnectionWaypoints(BrindlewickGraphModel& model, QtNodes::ConnectionId c);
// One list per entry, in order.
QList<Waypoints> captureWaypointsOfConnections(BrindlewickGraphModel& model,
                                               const QtNodes::ConnectionSelectionList& connections);
