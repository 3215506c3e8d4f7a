/*
 * Keeps two kinds of graph data, comments by id and waypoint lists by connection, and supplies
 * plain defaults for the rest of the model interface. Changes to comments and waypoints are stored
 * first and announced by signal afterwards, so a receiver that reads the model back sees the new
 * state; a setter given what is already stored emits nothing. When a connection is deleted, its
 * waypoints move from the live table to a stash, from which they can be read or taken back under
 * the same connection id.
 */
#include "canvas/AbstractGraphModel.h"

#include <algorithm>

namespace QtNodes {

AbstractGraphModel::AbstractGraphModel(QObject* parent)
    : QObject(parent)
{
    // Connected before anyone else can connect, so the waypoints of a deleted or
    // re-keyed connection are moved before other receivers (the scene) react.
    connect(this, &AbstractGraphModel::connectionDeleted, this,
            &AbstractGraphModel::stashWaypointsOfDeletedConnection);
    connect(this, &AbstractGraphModel::connectionUpdated, this, &AbstractGraphModel::rekeyWaypoints);
}

AbstractGraphModel::~AbstractGraphModel() = default;

bool AbstractGraphModel::portConnected(NodeId nodeId, PortType portType, PortIndex index) const
{
    return !connections(nodeId, portType, index).empty();
}

// Visits the out ports in ascending index order, with one call per connected peer. A port count
// that does not convert to a number reads as 0, so nothing is visited.
void AbstractGraphModel::visitOutConnections(NodeId nodeId, const OutConnectionVisit& visit) const
{
    const unsigned outPorts = nodeData(nodeId, NodeRole::NumberOfOutPorts).toUInt();
    for (PortIndex i = 0; i < outPorts; ++i)
        for (const NodePort& peer : connections(nodeId, PortType::Out, i))
            visit(i, peer);
}

QString AbstractGraphModel::captionButtonToolTip(NodeId, int, bool) const
{
    return {};
}

NodeFlags AbstractGraphModel::nodeFlags(NodeId) const
{
    return NoFlags;
}

// The notifications below have empty bodies: calling one changes no stored data and emits no
// signal.
void AbstractGraphModel::notifyUserConnectionWaypointAdded(ConnectionId, int, QPointF) {}
void AbstractGraphModel::notifyUserConnectionWaypointMoved(ConnectionId, int, QPointF, QPointF) {}
void AbstractGraphModel::notifyUserConnectionWaypointsRemoved(const QList<ConnectionWaypointRemoval>&) {}
void AbstractGraphModel::notifyUserCommentAdded(CommentId) {}
void AbstractGraphModel::notifyUserCommentsDeleted(const QList<DeletedComment>&) {}
void AbstractGraphModel::notifyUserCommentMoved(CommentId, QRectF, QRectF) {}
void AbstractGraphModel::notifyUserCommentResized(CommentId, QRectF, QRectF) {}
void AbstractGraphModel::notifyUserCommentColorChanged(CommentId, QColor, QColor) {}
void AbstractGraphModel::notifyUserCommentTextChanged(CommentId, const QString&, const QString&,
                                                      const QString&, const QString&)
{}

// --- comments ------------------------------------------------------------------

CommentId AbstractGraphModel::addComment(const CommentData& data, CommentId id)
{
    // Without a given id the counter supplies one. A given id that is already taken is refused
    // with InvalidCommentId, leaving the stored comment untouched. Otherwise the counter jumps
    // past it: with the counter at 3, adding id 7 sets it to 8, and the next automatic id is 8.
    if (id == InvalidCommentId) {
        id = m_nextCommentId++;
    } else {
        if (m_comments.count(id) != 0)
            return InvalidCommentId;
        // Automatic ids are never reused while the model lives, so the counter
        // always stays above every id in use.
        if (id >= m_nextCommentId)
            m_nextCommentId = id + 1;
    }
    m_comments[id] = data;
    emit commentCreated(id);
    return id;
}

bool AbstractGraphModel::deleteComment(CommentId id)
{
    if (m_comments.erase(id) == 0)
        return false;
    emit commentDeleted(id);
    return true;
}

void AbstractGraphModel::clearComments()
{
    // The ids are copied first because the table is emptied before any signal goes out: a receiver
    // of the first commentDeleted already finds none of the old comments. The automatic counter
    // restarts at 0.
    const QList<CommentId> ids = allCommentIds();
    m_comments.clear();
    m_nextCommentId = 0;
    for (CommentId id : ids)
        emit commentDeleted(id);
}

// An unknown id gives a default CommentData, which looks the same as a stored default one;
// commentExists tells them apart.
CommentData AbstractGraphModel::commentData(CommentId id) const
{
    auto it = m_comments.find(id);
    return it == m_comments.end() ? CommentData() : it->second;
}

bool AbstractGraphModel::commentExists(CommentId id) const
{
    return m_comments.count(id) != 0;
}

QList<CommentId> AbstractGraphModel::allCommentIds() const
{
    QList<CommentId> ids;
    ids.reserve(static_cast<qsizetype>(m_comments.size()));
    for (const auto& entry : m_comments)
        ids.append(entry.first);
    return ids;
}

bool AbstractGraphModel::setCommentRect(CommentId id, const QRectF& rect)
{
    auto it = m_comments.find(id);
    if (it == m_comments.end())
        return false;
    QRectF& stored = it->second.rect;
    // Qt compares points and sizes with a tolerance, so a difference within rounding counts as no
    // change: the old rectangle stays and false is returned.
    if (stored.topLeft() == rect.topLeft() && stored.size() == rect.size())
        return false;
    stored = rect;
    emit commentUpdated(id);
    return true;
}

bool AbstractGraphModel::setCommentColor(CommentId id, const QColor& color)
{
    auto it = m_comments.find(id);
    if (it == m_comments.end() || it->second.color == color)
        return false;
    it->second.color = color;
    emit commentUpdated(id);
    return true;
}

bool AbstractGraphModel::setCommentText(CommentId id, const QString& title, const QString& html)
{
    auto it = m_comments.find(id);
    if (it == m_comments.end())
        return false;
    if (it->second.title == title && it->second.html == html)
        return false;
    // Title and text are replaced together, so a change to both gives one commentUpdated.
    it->second.title = title;
    it->second.html = html;
    emit commentUpdated(id);
    return true;
}

// --- waypoints -----------------------------------------------------------------

QList<QPointF> AbstractGraphModel::connectionWaypoints(ConnectionId connectionId) const
{
    auto it = m_waypoints.find(connectionId);
    return it == m_waypoints.end() ? QList<QPointF>() : it->second;
}

bool AbstractGraphModel::hasConnectionWaypoints(ConnectionId connectionId) const
{
    auto it = m_waypoints.find(connectionId);
    return it != m_waypoints.end() && !it->second.isEmpty();
}

void AbstractGraphModel::setConnectionWaypoints(ConnectionId connectionId, const QList<QPointF>& waypoints)
{
    auto it = m_waypoints.find(connectionId);
    // An empty list is stored as no entry at all, and clearing a connection that has none is
    // silent.
    if (waypoints.isEmpty()) {
        if (it == m_waypoints.end())
            return;
        m_waypoints.erase(it);
        emit connectionWaypointsChanged(connectionId);
        return;
    }
    if (it != m_waypoints.end() && it->second == waypoints)
        return;
    m_waypoints[connectionId] = waypoints;
    emit connectionWaypointsChanged(connectionId);
}

void AbstractGraphModel::insertConnectionWaypoint(ConnectionId connectionId, int index, QPointF point)
{
    // The lookup creates an empty list for a connection without waypoints, which the insert fills
    // at once. The index is clamped, not refused: in a list of 2, index 9 appends at 2 and index
    // -1 inserts at 0.
    QList<QPointF>& list = m_waypoints[connectionId];
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(clamped, point);
    emit connectionWaypointsChanged(connectionId);
}

void AbstractGraphModel::moveConnectionWaypoint(ConnectionId connectionId, int index, QPointF point)
{
    auto it = m_waypoints.find(connectionId);
    if (it == m_waypoints.end() || index < 0 || index >= it->second.size())
        return;
    if (it->second[index] == point)
        return;
    it->second[index] = point;
    emit connectionWaypointsChanged(connectionId);
}

void AbstractGraphModel::removeConnectionWaypoint(ConnectionId connectionId, int index)
{
    auto it = m_waypoints.find(connectionId);
    if (it == m_waypoints.end() || index < 0 || index >= it->second.size())
        return;
    it->second.removeAt(index);
    // Removing the last waypoint drops the entry too, so no empty list stays in the table.
    if (it->second.isEmpty())
        m_waypoints.erase(it);
    emit connectionWaypointsChanged(connectionId);
}

void AbstractGraphModel::clearConnectionWaypoints()
{
    // The stash is emptied without a signal; only connections with live waypoints are announced,
    // after both tables are empty.
    m_stash.clear();
    QList<ConnectionId> had;
    had.reserve(static_cast<qsizetype>(m_waypoints.size()));
    for (const auto& entry : m_waypoints)
        had.append(entry.first);
    m_waypoints.clear();
    for (const ConnectionId& id : had)
        emit connectionWaypointsChanged(id);
}

QList<QPointF> AbstractGraphModel::stashedConnectionWaypoints(ConnectionId connectionId) const
{
    auto it = m_stash.find(connectionId);
    return it == m_stash.end() ? QList<QPointF>() : it->second;
}

QList<QPointF> AbstractGraphModel::takeStashedConnectionWaypoints(ConnectionId connectionId)
{
    auto it = m_stash.find(connectionId);
    if (it == m_stash.end())
        return {};
    // The list is moved out before the erase destroys its entry. A second take for the same
    // connection gives an empty list.
    QList<QPointF> list = std::move(it->second);
    m_stash.erase(it);
    return list;
}

void AbstractGraphModel::stashWaypointsOfDeletedConnection(ConnectionId connectionId)
{
    auto it = m_waypoints.find(connectionId);
    if (it == m_waypoints.end()) {
        // A connection deleted without waypoints also loses any older stash under its id.
        // Otherwise, one deleted with waypoints, created again and deleted bare would get the
        // outdated list back.
        m_stash.erase(connectionId);
        return;
    }
    m_stash[connectionId] = std::move(it->second);
    m_waypoints.erase(it);
}

void AbstractGraphModel::rekeyWaypoints(ConnectionId oldConnectionId, ConnectionId newConnectionId)
{
    // Both tables are re-keyed, so stashed waypoints follow the new id as well. A list already
    // held under the new id is replaced, and connectionWaypointsChanged is not emitted.
    for (WaypointTable* table : {&m_waypoints, &m_stash}) {
        auto it = table->find(oldConnectionId);
        if (it == table->end())
            continue;
        // The list is taken out and the old entry erased before the new key is written, so the
        // list survives even if both ids are equal.
        QList<QPointF> list = std::move(it->second);
        table->erase(it);
        (*table)[newConnectionId] = std::move(list);
    }
}

} // namespace QtNodes
