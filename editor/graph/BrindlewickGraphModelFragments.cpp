/*
 * Turns a selection of nodes, connections and comments into a GraphFragment and builds new items
 * from one, which is how copy, cut, paste and duplicate work. Positions are written relative to
 * one reference point, so the reader places the whole group with a single offset. Writing and
 * reading streams must both go through GraphFragment::prepare, or the bytes may be understood
 * differently. Nodes read back get new ids unless keepIds asks for the recorded ones, and
 * connections are translated through the map built along the way. Cut, paste and duplicate each
 * finish their report in one signal carrying the whole group.
 */
#include "editor/graph/BrindlewickGraphModel.h"

#include "editor/graph/GraphFragment.h"
#include "model/nodes/BaseNodeDataModel.h"

#include <QtCore/QBuffer>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <map>
#include <set>

using namespace QtNodes;

const char* const BrindlewickGraphModel::kNodesMimeType = "brindlewick/nodes";
// Carries the number of comments as decimal text beside the fragment; pasteNodes does not need it,
// since the fragment holds the comments themselves.
const char* const BrindlewickGraphModel::kCommentsCountMimeType = "brindlewick/comments-count";

namespace {

// The version node states are read with from fragments.
constexpr int kStateVersion = 252;
// Where a duplicate lands from its original (scene y grows downwards).
constexpr QPointF kDuplicateShift(20, -20);

// A strict order with x first and y breaking ties: (10, 50) comes before (20, 0), and (10, 5)
// before (10, 50).
bool leftThenTop(QPointF a, QPointF b)
{
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
}

} // namespace

// Keeps the order of ids and leaves out comments that no longer exist.
BrindlewickGraphModel::CommentRecords
BrindlewickGraphModel::copyCommentRecords(const QList<CommentId>& ids) const
{
    CommentRecords records;
    for (CommentId id : ids)
        if (commentExists(id))
            records.append({id, commentData(id)});
    return records;
}

// Gives the corner of one particular comment, not of the box around them all: corners (0, 100) and
// (50, 0) yield (0, 100), not (0, 0). Without comments the result is (0, 0).
QPointF BrindlewickGraphModel::commentsTopLeft(const CommentRecords& comments)
{
    if (comments.isEmpty())
        return {};
    QPointF best = comments.first().second.rect.topLeft();
    for (const CommentRecord& c : comments)
        if (leftThenTop(c.second.rect.topLeft(), best))
            best = c.second.rect.topLeft();
    return best;
}

// Picks the point that the written positions are measured from: the anchor if it is one of the
// nodes, else the leftmost node, else the leftmost comment. An anchor outside the set is ignored.
// Comments never decide while there is a node.
QPointF BrindlewickGraphModel::referencePoint(const NodeIdSet& nodes, NodeId anchor,
                                              const CommentRecords& comments) const
{
    if (nodes.count(anchor))
        return nodeData(anchor, NodeRole::Position).toPointF();
    if (!nodes.empty()) {
        bool first = true;
        QPointF best;
        for (NodeId id : nodes) {
            const QPointF p = nodeData(id, NodeRole::Position).toPointF();
            if (first || leftThenTop(p, best))
                best = p;
            first = false;
        }
        return best;
    }
    return commentsTopLeft(comments);
}

// An inner connection is taken from its output end only; the walk over input ports adds just what
// comes from outside. For nodes {1, 2} with 0→1, 1→2 and 2→3, the first walk finds 1→2 as inner
// and 2→3 as boundary, the second adds 0→1. Both sets are added to, not cleared.
void BrindlewickGraphModel::splitNodeConnections(const NodeIdSet& nodes, ConnectionIdSet& inner,
                                                 ConnectionIdSet& boundary) const
{
    for (NodeId id : nodes) {
        forEachPeer(id, PortType::Out, [&](PortIndex i, const NodePort& peer) {
            (nodes.count(peer.first) ? inner : boundary).insert(ConnectionId{id, i, peer.first, peer.second});
        });
        forEachPeer(id, PortType::In, [&](PortIndex i, const NodePort& peer) {
            if (!nodes.count(peer.first))
                boundary.insert(ConnectionId{peer.first, peer.second, id, i});
        });
    }
}

void BrindlewickGraphModel::innerConnections(const NodeIdSet& nodes, ConnectionIdSet& inner) const
{
    ConnectionIdSet boundary;
    splitNodeConnections(nodes, inner, boundary);
}

// Finds which ports of the selection face outward: inputs fed from outside and outputs feeding
// outside. A port with several outside connections is listed once, because the ports of a node are
// gathered in a set.
void BrindlewickGraphModel::collectSelectionBoundary(const NodeIdSet& nodes, ConnectionIdSet& inner,
                                                     ConnectionIdSet& boundary, NodePortList& inputs,
                                                     NodePortList& outputs) const
{
    splitNodeConnections(nodes, inner, boundary);
    // Nodes by y as first met (equal y keeps the order met), each with its
    // border ports ascending.
    struct Side
    {
        QList<NodeId> order;
        std::map<NodeId, std::set<PortIndex>> ports;
    };
    auto meet = [this](Side& side, NodeId node, PortIndex port) {
        // A node gets its place in the order with its first border port; later ports only join its
        // set. Nodes met at y 30, 10 and 30 end up as second, first, third.
        if (!side.ports.count(node)) {
            const qreal y = nodeData(node, NodeRole::Position).toPointF().y();
            auto at = std::find_if(side.order.begin(), side.order.end(), [&](NodeId other) {
                return nodeData(other, NodeRole::Position).toPointF().y() > y;
            });
            side.order.insert(at, node);
        }
        side.ports[node].insert(port);
    };
    Side in;
    Side out;
    for (const ConnectionId& c : boundary) {
        // Exactly one end of a boundary connection lies in the selection, so when it is not the
        // input end it must be the output end.
        if (nodes.count(c.inNodeId))
            meet(in, c.inNodeId, c.inPortIndex);
        else
            meet(out, c.outNodeId, c.outPortIndex);
    }
    for (NodeId id : in.order)
        for (PortIndex p : in.ports[id])
            inputs.append({id, p});
    for (NodeId id : out.order)
        for (PortIndex p : out.ports[id])
            outputs.append({id, p});
}

void BrindlewickGraphModel::writeFragment(QDataStream& out, const NodeIdSet& nodes,
                                          const ConnectionIdSet& connections, NodeId anchor,
                                          const CommentRecords& comments) const
{
    // Node positions, waypoints and comment corners are all measured from this one point, so the
    // group keeps its shape wherever it lands. With a reference of (100, 50), a node at (130, 40)
    // is written as (30, -10).
    const QPointF reference = referencePoint(nodes, anchor, comments);
    GraphFragment fragment;
    for (NodeId id : nodes) {
        const NodeModelPtr model = nodeModel(id);
        if (!model)
            continue;
        GraphFragment::Node n;
        n.id = static_cast<qint32>(id);
        n.position = nodeData(id, NodeRole::Position).toPointF() - reference;
        n.size = nodeData(id, NodeRole::Size).toSize();
        n.type = model->name();
        n.kind = static_cast<qint32>(kindOfModel(*model));
        n.libraryId = model->libraryNodeId();
        // The model's state goes into a byte array of its own inside the node record, so the
        // reader gets each state apart from the others and one model's reading cannot run on into
        // the next record.
        QDataStream data(&n.data, QIODevice::WriteOnly);
        GraphFragment::prepare(data);
        model->write(data);
        fragment.nodes.append(n);
    }
    for (const ConnectionId& c : connections) {
        GraphFragment::Connection record{c, connectionWaypoints(c)};
        for (QPointF& p : record.waypoints)
            p -= reference;
        fragment.connections.append(record);
    }
    for (const auto& [id, data] : comments) {
        fragment.comments.append(GraphFragment::Comment{static_cast<qint32>(id),
                                                        data.rect.topLeft() - reference, data.rect.size(),
                                                        data.color.rgba(), data.title, data.html});
    }
    fragment.write(out);
}

// Adds nodes first, then connections, then comments, as connections need the id map. False means
// the fragment itself could not be read, and then the graph is unchanged; single records that do
// not fit are left out and the result is still true. The output sets are added to, not cleared.
bool BrindlewickGraphModel::readFragment(QDataStream& in, NodeIdSet& nodesOut,
                                         ConnectionIdSet& connectionsOut, QPointF offset, bool keepIds,
                                         IdMap* idMap, QList<CommentId>* commentsOut)
{
    GraphFragment fragment;
    if (!fragment.read(in))
        return false;
    IdMap localMap;
    IdMap& ids = idMap ? *idMap : localMap;

    for (const GraphFragment::Node& n : fragment.nodes) {
        const NodeId recorded = static_cast<NodeId>(n.id);
        NodeId id = InvalidNodeId;
        // The recorded id is used only if it is valid and free here. Keeping id 25 while the
        // counter stands at 10 moves the counter to 26, so that id cannot be handed out a second
        // time.
        if (keepIds && recorded != InvalidNodeId && !nodeExists(recorded)) {
            id = recorded;
            // Every id stays below the counter.
            m_nextNodeId = std::max(m_nextNodeId, id + 1);
        } else {
            id = takeNextNodeId();
        }
        const NodeModelPtr model = makeModel(n.type, static_cast<NodeType>(n.kind), n.libraryId);
        // A node that cannot be made gets no entry in the id map, so without keepIds its
        // connections fail to resolve below and are dropped.
        if (!model)
            continue;
        model->setNodeId(id);
        QDataStream data(n.data);
        GraphFragment::prepare(data);
        // The state is read before the node enters the graph, and announceNode comes last, once
        // position and size are set, so those told of the node find it complete.
        model->read(data, kStateVersion);
        // Recorded 4 may become 31 here; a connection record naming 4 then resolves to 31.
        ids[recorded] = id;
        nodesOut.insert(id);
        enterNode(id, model, kindOfModel(*model), model->name());
        setNodeData(id, NodeRole::Position, n.position + offset);
        setNodeData(id, NodeRole::Size, n.size);
        announceNode(id, model);
    }

    for (const GraphFragment::Connection& record : fragment.connections) {
        // A connection names a node of the fragment, or (keeping ids, as
        // undo does) a node of this graph; a paste never wires itself to
        // whatever node happens to carry an id here.
        auto resolve = [&](NodeId recorded) -> NodeId {
            auto it = ids.find(recorded);
            if (it != ids.end())
                return it->second;
            return keepIds && nodeExists(recorded) ? recorded : InvalidNodeId;
        };
        const ConnectionId c{resolve(record.id.outNodeId), record.id.outPortIndex,
                             resolve(record.id.inNodeId), record.id.inPortIndex};
        if (c.outNodeId == InvalidNodeId || c.inNodeId == InvalidNodeId)
            continue;
        const BaseNodeDataModel* out = peekModel(c.outNodeId);
        const BaseNodeDataModel* inModel = peekModel(c.inNodeId);
        // The port indexes are checked before the types are asked for, since a restored model may
        // have fewer ports than the record expects.
        if (c.outPortIndex >= outPortCount(c.outNodeId) || c.inPortIndex >= inPortCount(c.inNodeId))
            continue;
        if (out->dataType(PortType::Out, c.outPortIndex).id !=
            inModel->dataType(PortType::In, c.inPortIndex).id)
            continue;
        // A connection already in the graph is neither announced again nor reported as made by
        // this call.
        if (connectionExists(c))
            continue;
        enterConnection(c);
        emit connectionCreated(c);
        if (!record.waypoints.isEmpty()) {
            QList<QPointF> points = record.waypoints;
            for (QPointF& p : points)
                p += offset;
            // Waypoints are set after connectionCreated, when receivers already know the
            // connection.
            setConnectionWaypoints(c, points);
        }
        // The models are told only for a connection new to connectionsOut, so one the caller
        // already listed there is not told twice.
        if (connectionsOut.insert(c).second)
            tellConnected(c);
    }

    for (const GraphFragment::Comment& record : fragment.comments) {
        // Written so that a size that is not a number fails as well as a zero or negative one.
        if (!(record.size.width() > 0 && record.size.height() > 0))
            continue;
        const CommentData data{QRectF(record.topLeft + offset, record.size), QColor::fromRgba(record.rgba),
                               record.title, record.body};
        const CommentId wanted = static_cast<CommentId>(record.id);
        // A recorded id that is taken, or not to be kept, is replaced by InvalidCommentId, which
        // leaves the choice to addComment.
        const CommentId id = addComment(data, keepIds && wanted != InvalidCommentId && !commentExists(wanted)
                                                  ? wanted
                                                  : InvalidCommentId);
        if (commentsOut && id != InvalidCommentId)
            commentsOut->append(id);
    }
    return true;
}

// Both sets are filled even when there is nothing to copy, but then the clipboard keeps its
// content. The result counts nodes only, so 0 can also mean that just comments were copied.
int BrindlewickGraphModel::writeFragmentToClipboard(const NodeIdSet& nodes, ConnectionIdSet& inner,
                                                    ConnectionIdSet& boundary, NodeId anchor,
                                                    const CommentRecords& comments)
{
    splitNodeConnections(nodes, inner, boundary);
    if (nodes.empty() && comments.isEmpty())
        return 0;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    QDataStream out(&buffer);
    GraphFragment::prepare(out);
    writeFragment(out, nodes, inner, anchor, comments);
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kNodesMimeType), bytes);
    mime->setData(QString::fromLatin1(kCommentsCountMimeType), QByteArray::number(comments.size()));
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    return static_cast<int>(nodes.size());
}

int BrindlewickGraphModel::copyNodes(const NodeIdSet& nodes, NodeId anchor, const CommentRecords& comments)
{
    ConnectionIdSet inner;
    ConnectionIdSet boundary;
    return writeFragmentToClipboard(nodes, inner, boundary, anchor, comments);
}

int BrindlewickGraphModel::cutNodes(const NodeIdSet& nodes, NodeId anchor, const CommentRecords& comments)
{
    ConnectionIdSet inner;
    ConnectionIdSet boundary;
    const int count = writeFragmentToClipboard(nodes, inner, boundary, anchor, comments);
    // Comments are asked for separately because a cut of comments alone returns a count of 0.
    if (count > 0 || !comments.isEmpty()) {
        // Emitted while the nodes, connections and comments still exist, so a receiver can record
        // what it needs to bring them back; after the deletions below it would be too late.
        emit nodesCutted(nodes, inner, boundary, comments);
        deleteNodes(nodes, inner);
        for (const CommentRecord& c : comments)
            deleteComment(c.first);
    }
    return count;
}

// position is where the reference point of the copied group lands. False means there was no
// fragment or it could not be read.
bool BrindlewickGraphModel::pasteNodes(NodeIdSet& nodesOut, ConnectionIdSet& connectionsOut, QPointF position,
                                       QList<CommentId>* pastedComments)
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QString format = QString::fromLatin1(kNodesMimeType);
    if (!mime || !mime->hasFormat(format))
        return false;
    const QByteArray bytes = mime->data(format);
    QDataStream in(bytes);
    GraphFragment::prepare(in);
    QList<CommentId> localComments;
    QList<CommentId>& comments = pastedComments ? *pastedComments : localComments;
    if (!readFragment(in, nodesOut, connectionsOut, position, false, nullptr, &comments))
        return false;
    // A fragment that yields neither nodes nor comments is still a successful paste, but nothing
    // is announced for it.
    if (!nodesOut.empty() || !comments.isEmpty())
        emit nodesPasted(nodesOut, connectionsOut, comments);
    return true;
}

// Goes through the same bytes as copy and paste but leaves the clipboard alone. Only inner
// connections are written, so the copies are joined to each other and not to the nodes around the
// originals.
void BrindlewickGraphModel::duplicateNodes(const NodeIdSet& nodes, bool needToSelect,
                                           const CommentRecords& comments)
{
    ConnectionIdSet inner;
    innerConnections(nodes, inner);
    if (nodes.empty() && comments.isEmpty())
        return;
    // The first node serves as the anchor, so base is the very point writeFragment measures from.
    // With base (100, 50), a node at (130, 40) is written as (30, -10), read with offset (120, 30)
    // and lands at (150, 20): its original place plus the shift.
    const NodeId anchor = nodes.empty() ? InvalidNodeId : *nodes.begin();
    const QPointF base =
        nodes.empty() ? commentsTopLeft(comments) : nodeData(anchor, NodeRole::Position).toPointF();

    QByteArray bytes;
    {
        // The scope ends the writing stream before the bytes are read again.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        GraphFragment::prepare(out);
        writeFragment(out, nodes, inner, anchor, comments);
    }
    QDataStream in(bytes);
    GraphFragment::prepare(in);
    NodeIdSet made;
    ConnectionIdSet madeConnections;
    QList<CommentId> madeComments;
    readFragment(in, made, madeConnections, base + kDuplicateShift, false, nullptr, &madeComments);
    emit nodesDuplicated(made, madeConnections, needToSelect, madeComments);
}
