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

// Reads the type id through the model's variant. A variant that holds no NodeDataType gives a
// default constructed one, so the result is then the id of that default and not an error.
QString dataTypeId(const AbstractGraphModel& model, NodeId node, PortType side, PortIndex port)
{
    return model.portData(node, side, port, PortRole::DataType).value<NodeDataType>().id;
}

} // namespace

// Before the first press or drag there is no drag state, and asking must not create it, so a
// shared default id is returned. Otherwise the reference points into the drag state and changes
// with the candidate: copy it before calling clearInsertionCandidate.
const ConnectionId& NodeGraphicsObject::insertionCandidate() const
{
    static const ConnectionId none;
    return m_drag ? m_drag->candidate : none;
}

// Index 0 is the preview of the connection into this node, 1 the one out of it; the index is not
// checked. Null when no preview is shown or it was deleted elsewhere.
ConnectionGraphicsObject* NodeGraphicsObject::insertionPreview(int index) const
{
    return m_drag ? m_drag->previews[index].data() : nullptr;
}

double NodeGraphicsObject::nearestPortToPath(PortType side, const QString& typeId,
                                             const ConnectionGraphicsObject& connection, int& port) const
{
    port = -1;
    double best = std::numeric_limits<double>::max();
    const QPainterPath path = connection.connectionPath();
    // Port positions are in this node's coordinates and the path is in the connection's, so points
    // go from node to scene and from there into the connection. QTransform products apply the left
    // factor first.
    const QTransform toConnection = sceneTransform() * connection.sceneTransform().inverted();
    const unsigned count =
        m_graphModel
            .nodeData(m_nodeId, side == PortType::In ? NodeRole::NumberOfInPorts : NodeRole::NumberOfOutPorts)
            .toUInt();
    for (PortIndex k = 0; k < count; ++k) {
        if (dataTypeId(m_graphModel, m_nodeId, side, k) != typeId)
            continue;
        const QPointF centre = toConnection.map(portPosition(side, k));
        double nearest = std::numeric_limits<double>::max();
        // Both ends are included, so 33 points are measured. The result is approximate: on a
        // straight path 320 units long the samples lie 10 apart, and a port exactly on the line
        // midway between two of them measures 5, not 0.
        for (int j = 0; j <= PathSamples; ++j)
            nearest =
                std::min(nearest, QLineF(path.pointAtPercent(double(j) / PathSamples), centre).length());
        // The strict comparison leaves the lowest index in place when two ports are equally near.
        if (nearest < best) {
            best = nearest;
            port = static_cast<int>(k);
        }
    }
    return best;
}

bool NodeGraphicsObject::evaluateInsertion(const ConnectionGraphicsObject& connection, ConnectionId& first,
                                           ConnectionId& second, double& score) const
{
    const ConnectionId& c = connection.connectionId();
    const QString outType = dataTypeId(m_graphModel, c.outNodeId, PortType::Out, c.outPortIndex);
    const QString inType = dataTypeId(m_graphModel, c.inNodeId, PortType::In, c.inPortIndex);
    int a = -1;
    int b = -1;
    // The types cross over: this node's in port must carry what the connection's source gives out,
    // and its out port what the target takes in. The two types are read separately and may differ.
    const double d1 = nearestPortToPath(PortType::In, outType, connection, a);
    const double d2 = nearestPortToPath(PortType::Out, inType, connection, b);
    if (a < 0 || b < 0)
        return false;
    // For a candidate from node 1 port 0 to node 2 port 3, with this node 7, a = 1 and b = 0,
    // first runs from 1:0 to 7:1 and second from 7:0 to 2:3. Both outputs are written even if the
    // checks below fail, so callers must go by the return value.
    first = ConnectionId{c.outNodeId, c.outPortIndex, m_nodeId, static_cast<PortIndex>(a)};
    second = ConnectionId{m_nodeId, static_cast<PortIndex>(b), c.inNodeId, c.inPortIndex};
    // Each new connection may displace the candidate itself and nothing else.
    auto onlyDisplaces = [&](const ConnectionId& id, PortType side) {
        QList<ConnectionId> displaced;
        if (!m_graphModel.connectionPossible(id, side, false, &displaced, true))
            return false;
        for (const ConnectionId& d : displaced)
            if (!(d == c))
                return false;
        return true;
    };
    if (!onlyDisplaces(first, PortType::Out) || !onlyDisplaces(second, PortType::In))
        return false;
    score = d1 + d2;
    return true;
}

void NodeGraphicsObject::findInsertionCandidate(QGraphicsSceneMouseEvent* event)
{
    BasicGraphicsScene* s = graphicsScene();
    DragState& state = drag();
    if (!state.mayInsert || event->modifiers().testFlag(Qt::AltModifier) || !s) {
        clearInsertionCandidate();
        return;
    }
    // The bounds reach two port diameters beyond the node's size on each side, so a connection can
    // become a candidate slightly before the frame touches it.
    const QRectF area = mapToScene(boundingRect()).boundingRect();
    ConnectionGraphicsObject* best = nullptr;
    double bestScore = 0;
    ConnectionId bestFirst, bestSecond;
    for (QGraphicsItem* item : s->items(area, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (item->type() != ConnectionItemType)
            continue;
        auto* connection = static_cast<ConnectionGraphicsObject*>(item);
        const ConnectionId& c = connection->connectionId();
        // The tests against this node's id also keep out its own previews, which lie in the same
        // area and each have one end here. Loops from a node to itself and connections with a
        // loose end cannot be split.
        if (connection->isConstruction() || c.outNodeId == InvalidNodeId || c.inNodeId == InvalidNodeId ||
            c.outNodeId == c.inNodeId || c.outNodeId == m_nodeId || c.inNodeId == m_nodeId)
            continue;
        ConnectionId first, second;
        double score = 0;
        if (!evaluateInsertion(*connection, first, second, score))
            continue;
        // At equal scores the higher z value wins; if that is equal too, the item met first stays,
        // which is the upper one because the list runs from top to bottom.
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
    // Same connection and same ports: only the node has moved, so the previews just follow it. If
    // another port has become the nearest, the code below gives the existing previews new ids.
    if (state.candidateValid && candidate == state.candidate && bestFirst == state.firstNew &&
        bestSecond == state.secondNew) {
        for (ConnectionGraphicsObject* preview : state.previews)
            if (preview)
                preview->updateEndPoints();
        return;
    }
    if (state.candidateValid && !(candidate == state.candidate)) {
        // Looked up by id and not kept as a pointer, since the connection may have been removed
        // during the drag.
        if (ConnectionGraphicsObject* old = s->connectionGraphicsObject(state.candidate)) {
            old->itemState().setHighlighted(false);
            old->update();
        }
    }
    best->itemState().setHighlighted(true);
    best->update();
    const ConnectionId ids[2] = {bestFirst, bestSecond};
    for (int i = 0; i < 2; ++i) {
        if (state.previews[i]) {
            state.previews[i]->setConnectionId(ids[i]);
        } else {
            state.previews[i] = new ConnectionGraphicsObject(*s, ids[i], true);
            state.previews[i]->setZValue(PreviewZ);
        }
    }
    state.candidate = candidate;
    state.firstNew = bestFirst;
    state.secondNew = bestSecond;
    state.candidateValid = true;
}

void NodeGraphicsObject::clearInsertionCandidate()
{
    if (!m_drag)
        return;
    DragState& state = *m_drag;
    for (QPointer<ConnectionGraphicsObject>& preview : state.previews) {
        delete preview.data();
        preview.clear();
    }
    // The highlight has to be taken off before the ids are reset below, as the stored candidate is
    // the only way to find the item.
    if (state.candidateValid) {
        if (BasicGraphicsScene* s = graphicsScene()) {
            if (ConnectionGraphicsObject* item = s->connectionGraphicsObject(state.candidate)) {
                item->itemState().setHighlighted(false);
                item->update();
            }
        }
    }
    state.candidate = state.firstNew = state.secondNew = ConnectionId();
    state.candidateValid = false;
}

bool NodeGraphicsObject::insertIntoCandidate(QGraphicsSceneMouseEvent* event)
{
    if (!insertionCandidateValid())
        return false;
    DragState& state = *m_drag;
    BasicGraphicsScene* s = graphicsScene();
    // Copies, because clearInsertionCandidate resets these fields. The selection is also read now,
    // while the connection's item still exists, for the report at the end.
    const ConnectionId candidate = state.candidate;
    const ConnectionId first = state.firstNew;
    const ConnectionId second = state.secondNew;
    ConnectionGraphicsObject* item = s ? s->connectionGraphicsObject(candidate) : nullptr;
    const bool existed = item != nullptr;
    const bool selected = item && item->isSelected();
    clearInsertionCandidate();
    // The candidate dates from the last mouse move, so it is checked again against the model. The
    // node must also still have no connections. A refusal leaves the model untouched, with
    // previews and highlight already gone.
    if (event->modifiers().testFlag(Qt::AltModifier) || !existed ||
        !m_graphModel.connectionExists(candidate) || !m_graphModel.nodeExists(candidate.outNodeId) ||
        !m_graphModel.nodeExists(candidate.inNodeId) || !m_graphModel.allConnectionIds(m_nodeId).empty())
        return false;

    // The three lists run in parallel and this node is entry 0. Its old position is where the drag
    // began, since pos() is already the place of the drop.
    QList<NodeId> ids{m_nodeId};
    QList<QPointF> oldPositions{state.pressPos};
    QList<QPointF> newPositions{pos()};
    const QPointF outPos = m_graphModel.nodeData(candidate.outNodeId, NodeRole::Position).toPointF();
    const QSize outSize = m_graphModel.nodeData(candidate.outNodeId, NodeRole::Size).toSize();
    const QPointF inPos = m_graphModel.nodeData(candidate.inNodeId, NodeRole::Position).toPointF();
    // With the source at x = 0 and 100 wide and the target at x = 300, the gap is 200. A node 150
    // wide needs 150 + 80 - 200 = 30, so the target and what follows it move right by 30. A gap of
    // 230 or more moves nothing.
    const double gap = inPos.x() - (outPos.x() + outSize.width());
    const double needed = nodeSize().width() + InsertionRoom - gap;
    if (needed > 0)
        shiftDownstreamNodes(candidate.inNodeId, needed, ids, oldPositions, newPositions);

    m_graphModel.setNodeData(m_nodeId, NodeRole::SetPositionInfo, pos());
    // The candidate goes first because the new connections use its two end ports and were accepted
    // on the understanding that they may displace it.
    m_graphModel.deleteConnection(candidate);
    m_graphModel.addConnection(first);
    m_graphModel.addConnection(second);
    // Starts at 1 because this node's own position was written above.
    for (qsizetype i = 1; i < ids.size(); ++i)
        m_graphModel.setNodeData(ids[i], NodeRole::Position, newPositions[i]);
    m_graphModel.notifyUserNodeInsertedIntoConnection(
        m_nodeId, {candidate, selected}, {{first, false}, {second, false}}, ids, oldPositions, newPositions);
    return true;
}

void NodeGraphicsObject::shiftDownstreamNodes(NodeId startNode, double dx, QList<NodeId>& ids,
                                              QList<QPointF>& oldPositions,
                                              QList<QPointF>& newPositions) const
{
    // Nodes are marked when queued, not when taken out, so each is shifted once and cycles end.
    // With A to B and C, and both to D, the result is A, B, C, D, with D moved by dx once. Results
    // are appended, which keeps the caller's entry for the inserted node in front.
    NodeIdSet visited{startNode};
    QQueue<NodeId> queue;
    queue.enqueue(startNode);
    while (!queue.isEmpty()) {
        const NodeId n = queue.dequeue();
        const QPointF at = m_graphModel.nodeData(n, NodeRole::Position).toPointF();
        oldPositions.append(at);
        newPositions.append(at + QPointF(dx, 0));
        ids.append(n);
        const unsigned outPorts = m_graphModel.nodeData(n, NodeRole::NumberOfOutPorts).toUInt();
        for (PortIndex k = 0; k < outPorts; ++k) {
            for (const NodePort& peer : m_graphModel.connections(n, PortType::Out, k)) {
                if (visited.insert(peer.first).second)
                    queue.enqueue(peer.first);
            }
        }
    }
}

} // namespace QtNodes
