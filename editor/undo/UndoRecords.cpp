#include "editor/undo/UndoRecords.h"

#include <QBuffer>

#include "canvas/BasicGraphicsScene.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/NodeForms.h"

using namespace QtNodes;

namespace undorecords {

namespace {

// The version node states are read with from undo records.
constexpr int kStateVersion = 252;
// Waypoint lists longer than this are taken as a damaged record.
constexpr qint32 kMostWaypoints = 1 << 20;

bool ok(const QDataStream& s)
{
    return s.status() == QDataStream::Ok;
}

} // namespace

void writeNodeRecord(QDataStream& out, BrindlewickGraphModel& model, NodeId id,
                     AbstractGraphModel::NodeType kind, const QString& libraryId)
{
    const auto node = model.nodeModel(id);
    QByteArray state;
    if (node) {
        QDataStream stateOut(&state, QIODevice::WriteOnly);
        node->write(stateOut);
    }
    nodeforms::writeShortName(out, node ? node->name() : QString());
    out << model.nodeData(id, NodeRole::Position).toPointF();
    out << static_cast<qint32>(kind);
    nodeforms::writeShortName(out, libraryId);
    out << static_cast<qint32>(state.size());
    out.writeRawData(state.constData(), static_cast<int>(state.size()));
}

void writeNodeRecord(QDataStream& out, BrindlewickGraphModel& model, NodeId id)
{
    const auto node = model.nodeModel(id);
    const auto kind = node ? BrindlewickGraphModel::kindOfModel(*node) : AbstractGraphModel::RegularNode;
    writeNodeRecord(out, model, id, kind, node ? node->libraryNodeId() : QString());
}

bool recreateNode(QDataStream& in, BrindlewickGraphModel& model, NodeId id)
{
    // A damaged record leaves the stream failed, so that readers of further
    // records stop instead of reading from the wrong place.
    auto damaged = [&in] {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    };
    QString type;
    QString libraryId;
    QPointF position;
    qint32 kind = 0;
    qint32 size = 0;
    if (!nodeforms::readShortName(in, type))
        return damaged();
    in >> position >> kind;
    if (!nodeforms::readShortName(in, libraryId))
        return damaged();
    in >> size;
    if (!ok(in) || size < 0)
        return damaged();
    const QIODevice* device = in.device();
    if (device && !device->isSequential() && size > device->size() - device->pos())
        return damaged();
    QByteArray state(size, '\0');
    if (in.readRawData(state.data(), size) != size)
        return damaged();

    if (!model.addNodeWithId(type, id, static_cast<AbstractGraphModel::NodeType>(kind), libraryId, false))
        return false;
    const auto node = model.nodeModel(id);
    if (!node)
        return false;
    model.setNodeData(id, NodeRole::Position, position);
    QDataStream stateIn(state);
    node->read(stateIn, kStateVersion);
    model.announceNode(id, node);
    return true;
}

void writeConnection(QDataStream& out, const ConnectionId& c)
{
    out << static_cast<qint32>(c.outNodeId) << static_cast<qint32>(c.outPortIndex)
        << static_cast<qint32>(c.inNodeId) << static_cast<qint32>(c.inPortIndex);
}

bool readConnection(QDataStream& in, ConnectionId& c)
{
    qint32 fields[4] = {};
    for (qint32& f : fields)
        in >> f;
    c = ConnectionId{static_cast<NodeId>(fields[0]), static_cast<PortIndex>(fields[1]),
                     static_cast<NodeId>(fields[2]), static_cast<PortIndex>(fields[3])};
    return ok(in);
}

void writeWaypoints(QDataStream& out, const Waypoints& points)
{
    out << static_cast<qint32>(points.size());
    for (const QPointF& p : points)
        out << p;
}

bool readWaypoints(QDataStream& in, Waypoints& points)
{
    qint32 count = 0;
    in >> count;
    points.clear();
    if (!ok(in) || count < 0 || count > kMostWaypoints)
        return false;
    for (qint32 i = 0; i < count && ok(in); ++i) {
        QPointF p;
        in >> p;
        points.append(p);
    }
    return ok(in);
}

void readdConnection(BrindlewickGraphModel& model, const ConnectionId& c, const Waypoints& points)
{
    if (!model.nodeExists(c.outNodeId) || !model.nodeExists(c.inNodeId))
        return;
    model.addConnection(c);
    if (!points.isEmpty())
        model.setConnectionWaypoints(c, points);
}

ConnectionIdSet addWithCollecting(BrindlewickGraphModel& model, const ConnectionSelectionList& list)
{
    ConnectionIdSet noted;
    for (const auto& [c, selected] : list) {
        model.addConnection(c);
        if (selected)
            noted.insert(c);
    }
    return noted;
}

void selectNoted(BasicGraphicsScene* scene, const ConnectionIdSet& noted)
{
    if (scene && !noted.empty())
        scene->selectConnections(noted);
}

void deleteEach(BrindlewickGraphModel& model, const ConnectionSelectionList& list)
{
    for (const auto& entry : list)
        model.deleteConnection(entry.first);
}

bool isComplete(const ConnectionId& c)
{
    return c.outNodeId != InvalidNodeId && c.outPortIndex != InvalidPortIndex &&
           c.inNodeId != InvalidNodeId && c.inPortIndex != InvalidPortIndex;
}

} // namespace undorecords

Waypoints captureConnectionWaypoints(BrindlewickGraphModel& model, ConnectionId c)
{
    Waypoints points = model.connectionWaypoints(c);
    if (points.isEmpty())
        points = model.takeStashedConnectionWaypoints(c);
    return points;
}

QList<Waypoints> captureWaypointsOfConnections(BrindlewickGraphModel& model,
                                               const ConnectionSelectionList& connections)
{
    QList<Waypoints> lists;
    lists.reserve(connections.size());
    for (const auto& entry : connections)
        lists.append(captureConnectionWaypoints(model, entry.first));
    return lists;
}
