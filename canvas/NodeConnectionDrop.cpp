// Dropping a free node onto a connection (members of NodeGraphicsObject): while
// the node is dragged the best fitting connection is highlighted and the two
// connections that would replace it are previewed; on release the node is
// inserted into it, downstream nodes make room, and the whole change is
// reported as one user action.
#include "canvas/NodeGraphicsObject.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/NodeDataType.h"

#include <QtCore/QLineF>
#include <QtCore/QQueue>
#include <QtWidgets/QGraphicsSceneMouseEvent>

#include <limits>

namespace QtNodes {

namespace {

// Scene units kept free around an inserted node between its two neighbours.
constexpr double InsertionRoom = 80.0;
// Samples of a connection path taken when measuring port distances.
constexpr int PathSamples = 32;
// Stacking order of the previews, above connections and below nodes.
constexpr qreal PreviewZ = 3;

// Both callers compare only this id, so a difference in a type's name or colours doesn't keep a
// port from matching.
QString dataTypeId(const AbstractGraphModel& model, NodeId node, PortType side, PortIndex port)
{
    return model.portData(node, side, port, PortRole::DataType).value<NodeDataType>().id;
}

} // namespace

// Index 0 is the preview that leads into the node and 1 the one that leads out of it; no other
// index may be passed. The result is null while no candidate is shown.
ConnectionGraphicsObject* NodeGraphicsObject::insertionPreview(int index) const
{
    return _previews[index].data();
}

// Looks for the port on the given side that has the wanted type and lies closest to the path. With
// no such port, port stays -1 and the largest double comes back, so callers test port before they
// use the distance. On equal distances the lower port index is kept.
double NodeGraphicsObject::nearestPortToPath(PortType side, const QString& typeId,
                                             const ConnectionGraphicsObject& connection, int& port) const
{
    port = -1;
    double best = std::numeric_limits<double>::max();
    const QPainterPath path = connection.connectionPath();
    // Qt applies the left factor first: node coordinates go to the scene, then into the
    // connection's own coordinates, in which its path is given.
    const QTransform toConnection = sceneTransform() * connection.sceneTransform().inverted();
    const unsigned count =
        _graphModel
            .nodeData(_nodeId, side == PortType::In ? NodeRole::NumberOfInPorts : NodeRole::NumberOfOutPorts)
            .toUInt();
    for (PortIndex k = 0; k < count; ++k) {
        if (dataTypeId(_graphModel, _nodeId, side, k) != typeId)
            continue;
        const QPointF centre = toConnection.map(portPosition(side, k));
        double nearest = std::numeric_limits<double>::max();
        // Both ends are included, which makes 33 points at 0, 1/32, 2/32 up to 1. The distance is
        // to the nearest sample, not to the exact curve.
        for (int j = 0; j <= PathSamples; ++j)
            nearest =
                std::min(nearest, QLineF(path.pointAtPercent(double(j) / PathSamples), centre).length());
        if (nearest < best) {
            best = nearest;
            port = static_cast<int>(k);
        }
    }
    return best;
}

// Builds the two connections that would replace the given one and rates the fit. The ids may
// already be written when the answer is false, while score is set only on success, so callers use
// the results only after true.
bool NodeGraphicsObject::evaluateInsertion(const ConnectionGraphicsObject& connection, ConnectionId& first,
                                           ConnectionId& second, double& score) const
{
    const ConnectionId& c = connection.connectionId();
    const QString outType = dataTypeId(_graphModel, c.outNodeId, PortType::Out, c.outPortIndex);
    const QString inType = dataTypeId(_graphModel, c.inNodeId, PortType::In, c.inPortIndex);
    int a = -1;
    int b = -1;
    const double d1 = nearestPortToPath(PortType::In, outType, connection, a);
    const double d2 = nearestPortToPath(PortType::Out, inType, connection, b);
    if (a < 0 || b < 0)
        return false;
    first = ConnectionId{c.outNodeId, c.outPortIndex, _nodeId, static_cast<PortIndex>(a)};
    second = ConnectionId{_nodeId, static_cast<PortIndex>(b), c.inNodeId, c.inPortIndex};
    // Each new connection may displace the candidate itself and nothing else.
    auto onlyDisplaces = [&](const ConnectionId& id, PortType side) {
        QList<ConnectionId> displaced;
        if (!_graphModel.connectionPossible(id, side, false, &displaced, true))
            return false;
        // The candidate itself may be listed because insertIntoCandidate deletes it before adding
        // the replacements; any other entry would mean losing an unrelated connection.
        for (const ConnectionId& d : displaced)
            if (!(d == c))
                return false;
        return true;
    };
    if (!onlyDisplaces(first, PortType::Out) || !onlyDisplaces(second, PortType::In))
        return false;
    // Smaller is better: distances of 12 and 30 give 42 and win over 20 and 25, which give 45.
    score = d1 + d2;
    return true;
}

void NodeGraphicsObject::findInsertionCandidate(QGraphicsSceneMouseEvent* event)
{
    BasicGraphicsScene* s = graphicsScene();
    if (!_mayInsert || event->modifiers().testFlag(Qt::AltModifier) || !s) {
        clearInsertionCandidate();
        return;
    }
    const QRectF area = mapToScene(boundingRect()).boundingRect();
    ConnectionGraphicsObject* best = nullptr;
    double bestScore = 0;
    ConnectionId bestFirst, bestSecond;
    for (QGraphicsItem* item : s->items(area, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item->type() != ConnectionItemType)
            continue;
        auto* connection = static_cast<ConnectionGraphicsObject*>(item);
        const ConnectionId& c = connection->connectionId();
        // Half-open connections and loops on one node are passed over. The tests against _nodeId
        // also leave out this node's own previews, since each has the node at one end.
        if (connection->isConstruction() || c.outNodeId == InvalidNodeId || c.inNodeId == InvalidNodeId ||
            c.outNodeId == c.inNodeId || c.outNodeId == _nodeId || c.inNodeId == _nodeId)
            continue;
        ConnectionId first, second;
        double score = 0;
        if (!evaluateInsertion(*connection, first, second, score))
            continue;
        if (!best || score < bestScore || (score == bestScore && connection->zValue() > best->zValue())) {
            best = connection;
            bestScore = score;
            bestFirst = first;
            bestSecond = second;
        }
    }
    if (!best) {
        clearInsertionCandidate();
        return;
    }
    const ConnectionId candidate = best->connectionId();
    // Nothing but the node's position has changed, so the previews just follow it. If the same
    // connection now fits other ports, the code below gives the previews new ids instead.
    if (_candidateValid && candidate == _candidate && bestFirst == _firstNew && bestSecond == _secondNew) {
        for (ConnectionGraphicsObject* preview : _previews)
            if (preview)
                preview->updateEndPoints();
        return;
    }
    if (_candidateValid && !(candidate == _candidate)) {
        // The old candidate is looked up by id, not by a kept pointer, because its item may have
        // gone since the last move.
        if (ConnectionGraphicsObject* old = s->connectionGraphicsObject(_candidate)) {
            old->itemState().setHighlighted(false);
            old->update();
        }
    }
    best->itemState().setHighlighted(true);
    best->update();
    const ConnectionId ids[2] = {bestFirst, bestSecond};
    for (int i = 0; i < 2; ++i) {
        if (_previews[i]) {
            _previews[i]->setConnectionId(ids[i]);
        } else {
            _previews[i] = new ConnectionGraphicsObject(*s, ids[i], true);
            _previews[i]->setZValue(PreviewZ);
        }
    }
    _candidate = candidate;
    _firstNew = bestFirst;
    _secondNew = bestSecond;
    _candidateValid = true;
}

// Ends the preview state and may be called when nothing is shown. The ids are reset last because
// the highlight is removed through _candidate.
void NodeGraphicsObject::clearInsertionCandidate()
{
    for (QPointer<ConnectionGraphicsObject>& preview : _previews) {
        delete preview.data();
        preview.clear();
    }
    if (_candidateValid) {
        if (BasicGraphicsScene* s = graphicsScene()) {
            if (ConnectionGraphicsObject* item = s->connectionGraphicsObject(_candidate)) {
                item->itemState().setHighlighted(false);
                item->update();
            }
        }
    }
    _candidate = _firstNew = _secondNew = ConnectionId();
    _candidateValid = false;
}

// Returns true only when the graph was changed. On false the model is untouched, but the preview
// and candidate are gone.
bool NodeGraphicsObject::insertIntoCandidate(QGraphicsSceneMouseEvent* event)
{
    if (!_candidateValid)
        return false;
    BasicGraphicsScene* s = graphicsScene();
    // These copies, and the selection state below, must be taken before clearInsertionCandidate
    // resets the members.
    const ConnectionId candidate = _candidate;
    const ConnectionId first = _firstNew;
    const ConnectionId second = _secondNew;
    ConnectionGraphicsObject* item = s ? s->connectionGraphicsObject(candidate) : nullptr;
    const bool existed = item != nullptr;
    const bool selected = item && item->isSelected();
    clearInsertionCandidate();
    // The graph may have changed since the candidate was chosen, so its connection and both end
    // nodes are checked again, and the dropped node must still have no connections.
    if (event->modifiers().testFlag(Qt::AltModifier) || !existed ||
        !_graphModel.connectionExists(candidate) || !_graphModel.nodeExists(candidate.outNodeId) ||
        !_graphModel.nodeExists(candidate.inNodeId) || !_graphModel.allConnectionIds(_nodeId).empty())
        return false;

    // The three lists run in parallel, and entry 0 is the dropped node with the position it had
    // when pressed.
    QList<NodeId> ids{_nodeId};
    QList<QPointF> oldPositions{_pressPos};
    QList<QPointF> newPositions{pos()};
    const QPointF outPos = _graphModel.nodeData(candidate.outNodeId, NodeRole::Position).toPointF();
    const QSize outSize = _graphModel.nodeData(candidate.outNodeId, NodeRole::Size).toSize();
    const QPointF inPos = _graphModel.nodeData(candidate.inNodeId, NodeRole::Position).toPointF();
    const double gap = inPos.x() - (outPos.x() + outSize.width());
    // With the left node at x 100 and 150 wide and the right one at 400, the gap is 150; a node
    // 120 wide then needs 120 + 80 - 150 = 50 more. Zero or less moves nothing.
    const double needed = nodeSize().width() + InsertionRoom - gap;
    if (needed > 0)
        shiftDownstreamNodes(candidate.inNodeId, needed, ids, oldPositions, newPositions);

    _graphModel.setNodeData(_nodeId, NodeRole::SetPositionInfo, pos());
    // The old connection goes first because the second new one ends at the same input port.
    _graphModel.deleteConnection(candidate);
    _graphModel.addConnection(first);
    _graphModel.addConnection(second);
    // Starts at 1 because entry 0, the dropped node, was stored above.
    for (qsizetype i = 1; i < ids.size(); ++i)
        _graphModel.setNodeData(ids[i], NodeRole::Position, newPositions[i]);
    _graphModel.notifyUserNodeInsertedIntoConnection(
        _nodeId, {candidate, selected}, {{first, false}, {second, false}}, ids, oldPositions, newPositions);
    return true;
}

// Walks breadth first along the outputs and only appends to the lists; the caller writes the
// positions. All nodes found get the same dx, so their spacing to each other stays.
void NodeGraphicsObject::shiftDownstreamNodes(NodeId startNode, double dx, QList<NodeId>& ids,
                                              QList<QPointF>& oldPositions,
                                              QList<QPointF>& newPositions) const
{
    NodeIdSet visited{startNode};
    QQueue<NodeId> queue;
    queue.enqueue(startNode);
    while (!queue.isEmpty()) {
        const NodeId n = queue.dequeue();
        const QPointF at = _graphModel.nodeData(n, NodeRole::Position).toPointF();
        oldPositions.append(at);
        newPositions.append(at + QPointF(dx, 0));
        ids.append(n);
        const unsigned outPorts = _graphModel.nodeData(n, NodeRole::NumberOfOutPorts).toUInt();
        for (PortIndex k = 0; k < outPorts; ++k) {
            for (const NodePort& peer : _graphModel.connections(n, PortType::Out, k)) {
                // Marking a node when it is queued lists it once even if two branches meet there,
                // and lets the walk end on a cycle.
                if (visited.insert(peer.first).second)
                    queue.enqueue(peer.first);
            }
        }
    }
}

} // namespace QtNodes
