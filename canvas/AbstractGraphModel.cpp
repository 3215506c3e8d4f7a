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

QString AbstractGraphModel::captionButtonToolTip(NodeId, int, bool) const
{
    return {};
}

NodeFlags AbstractGraphModel::nodeFlags(NodeId) const
{
    return NoFlags;
}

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
    if (id == InvalidCommentId) {
        id = _nextCommentId++;
    } else {
        if (_comments.count(id) != 0)
            return InvalidCommentId;
        // Automatic ids are never reused while the model lives, so the counter
        // always stays above every id in use.
        if (id >= _nextCommentId)
            _nextCommentId = id + 1;
    }
    _comments[id] = data;
    Q_EMIT commentCreated(id);
    return id;
}

bool AbstractGraphModel::deleteComment(CommentId id)
{
    if (_comments.erase(id) == 0)
        return false;
    Q_EMIT commentDeleted(id);
    return true;
}

void AbstractGraphModel::clearComments()
{
    const QList<CommentId> ids = allCommentIds();
    _comments.clear();
    _nextCommentId = 0;
    for (CommentId id : ids)
        Q_EMIT commentDeleted(id);
}

CommentData AbstractGraphModel::commentData(CommentId id) const
{
    auto it = _comments.find(id);
    return it == _comments.end() ? CommentData() : it->second;
}

bool AbstractGraphModel::commentExists(CommentId id) const
{
    return _comments.count(id) != 0;
}

QList<CommentId> AbstractGraphModel::allCommentIds() const
{
    QList<CommentId> ids;
    ids.reserve(static_cast<qsizetype>(_comments.size()));
    for (const auto& entry : _comments)
        ids.append(entry.first);
    return ids;
}

bool AbstractGraphModel::setCommentRect(CommentId id, const QRectF& rect)
{
    auto it = _comments.find(id);
    if (it == _comments.end())
        return false;
    QRectF& stored = it->second.rect;
    if (stored.topLeft() == rect.topLeft() && stored.size() == rect.size())
        return false;
    stored = rect;
    Q_EMIT commentUpdated(id);
    return true;
}

bool AbstractGraphModel::setCommentColor(CommentId id, const QColor& color)
{
    auto it = _comments.find(id);
    if (it == _comments.end() || it->second.color == color)
        return false;
    it->second.color = color;
    Q_EMIT commentUpdated(id);
    return true;
}

bool AbstractGraphModel::setCommentText(CommentId id, const QString& title, const QString& html)
{
    auto it = _comments.find(id);
    if (it == _comments.end())
        return false;
    if (it->second.title == title && it->second.html == html)
        return false;
    it->second.title = title;
    it->second.html = html;
    Q_EMIT commentUpdated(id);
    return true;
}

// --- waypoints -----------------------------------------------------------------

QList<QPointF> AbstractGraphModel::connectionWaypoints(ConnectionId connectionId) const
{
    auto it = _waypoints.find(connectionId);
    return it == _waypoints.end() ? QList<QPointF>() : it->second;
}

bool AbstractGraphModel::hasConnectionWaypoints(ConnectionId connectionId) const
{
    auto it = _waypoints.find(connectionId);
    return it != _waypoints.end() && !it->second.isEmpty();
}

void AbstractGraphModel::setConnectionWaypoints(ConnectionId connectionId, const QList<QPointF>& waypoints)
{
    auto it = _waypoints.find(connectionId);
    if (waypoints.isEmpty()) {
        if (it == _waypoints.end())
            return;
        _waypoints.erase(it);
        Q_EMIT connectionWaypointsChanged(connectionId);
        return;
    }
    if (it != _waypoints.end() && it->second == waypoints)
        return;
    _waypoints[connectionId] = waypoints;
    Q_EMIT connectionWaypointsChanged(connectionId);
}

void AbstractGraphModel::insertConnectionWaypoint(ConnectionId connectionId, int index, QPointF point)
{
    QList<QPointF>& list = _waypoints[connectionId];
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(clamped, point);
    Q_EMIT connectionWaypointsChanged(connectionId);
}

void AbstractGraphModel::moveConnectionWaypoint(ConnectionId connectionId, int index, QPointF point)
{
    auto it = _waypoints.find(connectionId);
    if (it == _waypoints.end() || index < 0 || index >= it->second.size())
        return;
    if (it->second[index] == point)
        return;
    it->second[index] = point;
    Q_EMIT connectionWaypointsChanged(connectionId);
}

void AbstractGraphModel::removeConnectionWaypoint(ConnectionId connectionId, int index)
{
    auto it = _waypoints.find(connectionId);
    if (it == _waypoints.end() || index < 0 || index >= it->second.size())
        return;
    it->second.removeAt(index);
    if (it->second.isEmpty())
        _waypoints.erase(it);
    Q_EMIT connectionWaypointsChanged(connectionId);
}

void AbstractGraphModel::clearConnectionWaypoints()
{
    _stash.clear();
    QList<ConnectionId> had;
    had.reserve(static_cast<qsizetype>(_waypoints.size()));
    for (const auto& entry : _waypoints)
        had.append(entry.first);
    _waypoints.clear();
    for (const ConnectionId& id : had)
        Q_EMIT connectionWaypointsChanged(id);
}

QList<QPointF> AbstractGraphModel::stashedConnectionWaypoints(ConnectionId connectionId) const
{
    auto it = _stash.find(connectionId);
    return it == _stash.end() ? QList<QPointF>() : it->second;
}

QList<QPointF> AbstractGraphModel::takeStashedConnectionWaypoints(ConnectionId connectionId)
{
    auto it = _stash.find(connectionId);
    if (it == _stash.end())
        return {};
    QList<QPointF> list = std::move(it->second);
    _stash.erase(it);
    return list;
}

void AbstractGraphModel::stashWaypointsOfDeletedConnection(ConnectionId connectionId)
{
    auto it = _waypoints.find(connectionId);
    if (it == _waypoints.end()) {
        _stash.erase(connectionId);
        return;
    }
    _stash[connectionId] = std::move(it->second);
    _waypoints.erase(it);
}

void AbstractGraphModel::rekeyWaypoints(ConnectionId oldConnectionId, ConnectionId newConnectionId)
{
    for (WaypointTable* table : {&_waypoints, &_stash}) {
        auto it = table->find(oldConnectionId);
        if (it == table->end())
            continue;
        QList<QPointF> list = std::move(it->second);
        table->erase(it);
        (*table)[newConnectionId] = std::move(list);
    }
}

} // namespace QtNodes
