/*
 * Turns the signals of a data-flow model into lines of text that tests can compare with literals.
 * The constructor connects a lambda to each signal it follows; the lambda formats the arguments
 * through the describe(), points() and ids() helpers and appends one line. A line starts with the
 * signal name, followed by the arguments separated by spaces, and named() relies on that layout to
 * pick lines out again. Lists go in brackets, so an empty one still shows as [] and the fields
 * after it keep their place.
 */
#include "tests/canvas/support/SignalLog.h"

namespace canvastest {

using namespace QtNodes;

QString describe(const ConnectionId& c)
{
    // The fields are out node, out port, in node, in port. A field with all 32 bits set prints as
    // "-", so an id with only its out side filled in, node 3 port 0, reads "(3,0,-,-)".
    auto n = [](std::uint32_t v) { return v == 0xFFFFFFFFU ? QStringLiteral("-") : QString::number(v); };
    return QStringLiteral("(%1,%2,%3,%4)")
        .arg(n(c.outNodeId), n(c.outPortIndex), n(c.inNodeId), n(c.inPortIndex));
}

QString describe(const ConnectionSelectionList& list)
{
    QStringList parts;
    // A star marks entries whose second member is true: a starred and a plain connection read
    // "[(0,0,1,0)* (0,1,1,1)]".
    for (const auto& entry : list)
        parts.append(describe(entry.first) + (entry.second ? QStringLiteral("*") : QString()));
    return QStringLiteral("[") + parts.join(QLatin1Char(' ')) + QStringLiteral("]");
}

namespace {
// Writes each point as x:y, so two points read "[0:0 10:20]". The colon keeps the coordinates of
// one point apart from the space between points.
QString points(const QList<QPointF>& list)
{
    QStringList parts;
    for (const QPointF& p : list)
        parts.append(QStringLiteral("%1:%2").arg(p.x()).arg(p.y()));
    return QStringLiteral("[") + parts.join(QLatin1Char(' ')) + QStringLiteral("]");
}

// Keeps the order of the list, which makes the order of the nodes in a signal part of what a test
// compares.
QString ids(const QList<NodeId>& list)
{
    QStringList parts;
    for (NodeId id : list)
        parts.append(QString::number(id));
    return QStringLiteral("[") + parts.join(QLatin1Char(' ')) + QStringLiteral("]");
}
} // namespace

// Passing this as the context object ties each connection to the log as well as to the model. The
// lambdas use the log, and Qt drops the connections when either object is destroyed, so a log may
// go away before its model.
SignalLog::SignalLog(DataFlowGraphModel& m)
{
    auto* model = &m;
    connect(model, &AbstractGraphModel::nodeCreated, this,
            [this](NodeId id) { add(QStringLiteral("nodeCreated %1").arg(id)); });
    connect(model, &AbstractGraphModel::nodeDeleted, this,
            [this](NodeId id) { add(QStringLiteral("nodeDeleted %1").arg(id)); });
    connect(model, &AbstractGraphModel::nodePositionUpdated, this,
            [this](NodeId id) { add(QStringLiteral("nodePositionUpdated %1").arg(id)); });
    connect(model, &AbstractGraphModel::connectionCreated, this,
            [this](ConnectionId c) { add(QStringLiteral("connectionCreated ") + describe(c)); });
    connect(model, &AbstractGraphModel::connectionDeleted, this,
            [this](ConnectionId c) { add(QStringLiteral("connectionDeleted ") + describe(c)); });
    // Both ids are written in the order the signal passes them, separated by a space.
    connect(model, &AbstractGraphModel::connectionUpdated, this, [this](ConnectionId a, ConnectionId b) {
        add(QStringLiteral("connectionUpdated ") + describe(a) + QStringLiteral(" ") + describe(b));
    });
    connect(model, &AbstractGraphModel::connectionWaypointsChanged, this,
            [this](ConnectionId c) { add(QStringLiteral("connectionWaypointsChanged ") + describe(c)); });
    connect(model, &AbstractGraphModel::commentCreated, this,
            [this](CommentId id) { add(QStringLiteral("commentCreated %1").arg(id)); });
    connect(model, &AbstractGraphModel::commentDeleted, this,
            [this](CommentId id) { add(QStringLiteral("commentDeleted %1").arg(id)); });
    connect(model, &AbstractGraphModel::commentUpdated, this,
            [this](CommentId id) { add(QStringLiteral("commentUpdated %1").arg(id)); });
    connect(model, &AbstractGraphModel::modelFullyUpdated, this,
            [this] { add(QStringLiteral("modelFullyUpdated")); });

    connect(model, &DataFlowGraphModel::userNodesMoved, this,
            [this](const QList<NodeId>& n, const QList<QPointF>& s, const QList<QPointF>& e,
                   const QList<AbstractGraphModel::ConnectionWaypointsMove>& w) {
                // Each waypoint move becomes the connection followed by its old and new points, as
                // in "(0,0,1,0)[5:5]->[8:5]". Moving node 1 from 0:0 to 10:0 with no waypoints
                // gives "userNodesMoved [1] [0:0] [10:0] {}".
                QStringList moves;
                for (const auto& m : w)
                    moves.append(describe(m.connectionId) + points(m.oldWaypoints) + QStringLiteral("->") +
                                 points(m.newWaypoints));
                add(QStringLiteral("userNodesMoved %1 %2 %3 {%4}")
                        .arg(ids(n), points(s), points(e), moves.join(QLatin1Char(' '))));
            });
    connect(model, &DataFlowGraphModel::userNodeResized, this, [this](NodeId n, QSize a, QSize b) {
        // Node 4 going from 100x50 to 120x60 reads "userNodeResized 4 100x50 120x60".
        add(QStringLiteral("userNodeResized %1 %2x%3 %4x%5")
                .arg(n)
                .arg(a.width())
                .arg(a.height())
                .arg(b.width())
                .arg(b.height()));
    });
    connect(model, &DataFlowGraphModel::userNodeAdded, this,
            [this](NodeId n, AbstractGraphModel::NodeType t, const QString& lib) {
                // The node type is logged as the integer value of its enum. The free text comes
                // last, so a percent sign with a digit in it cannot be taken for a marker by a
                // later arg() call.
                add(QStringLiteral("userNodeAdded %1 %2 %3").arg(n).arg(int(t)).arg(lib));
            });
    connect(model, &DataFlowGraphModel::userConnectedNodeAdded, this,
            [this](NodeId n, AbstractGraphModel::NodeType t, const QString& lib,
                   const ConnectionSelectionList& a, const ConnectionSelectionList& b) {
                // The text and both lists go into one arg() call, which replaces all its markers
                // in a single pass. Chained calls would also replace a marker such as %4 found
                // inside lib.
                add(QStringLiteral("userConnectedNodeAdded %1 %2 %3 %4 %5")
                        .arg(n)
                        .arg(int(t))
                        .arg(lib, describe(a), describe(b)));
            });
    connect(model, &DataFlowGraphModel::userConnectionsCreated, this,
            [this](const ConnectionSelectionList& l) {
                add(QStringLiteral("userConnectionsCreated ") + describe(l));
            });
    connect(model, &DataFlowGraphModel::userConnectionsRelinked, this,
            [this](const ConnectionSelectionList& a, const ConnectionSelectionList& b) {
                add(QStringLiteral("userConnectionsRelinked ") + describe(a) + QStringLiteral(" ") +
                    describe(b));
            });
    connect(model, &DataFlowGraphModel::userConnectionDeleted, this,
            [this](const ConnectionWithSelection& c) {
                // The single connection is wrapped in a list of one to reuse the list format, so
                // it gets brackets and the star: "userConnectionDeleted [(0,0,1,0)*]".
                add(QStringLiteral("userConnectionDeleted ") + describe(ConnectionSelectionList{c}));
            });
    connect(model, &DataFlowGraphModel::userConnectionsDeleted, this,
            [this](const ConnectionSelectionList& l) {
                add(QStringLiteral("userConnectionsDeleted ") + describe(l));
            });
    connect(model, &DataFlowGraphModel::userConnectionsReplaced, this,
            [this](const ConnectionSelectionList& a, const ConnectionSelectionList& b,
                   const ConnectionSelectionList& c) {
                // The three lists keep the order of the signal's arguments, and one without
                // entries prints as [], so the position of a field tells which argument it was.
                add(QStringLiteral("userConnectionsReplaced %1 %2 %3")
                        .arg(describe(a), describe(b), describe(c)));
            });
    connect(model, &DataFlowGraphModel::userConnectionsSwapped, this,
            [this](const ConnectionSelectionList& a, const ConnectionSelectionList& b,
                   const ConnectionSelectionList& c, const ConnectionSelectionList& d) {
                add(QStringLiteral("userConnectionsSwapped %1 %2 %3 %4")
                        .arg(describe(a), describe(b), describe(c), describe(d)));
            });
    connect(model, &DataFlowGraphModel::userNodeInsertedIntoConnection, this,
            [this](NodeId n, const ConnectionWithSelection& old, const ConnectionSelectionList& created,
                   const QList<NodeId>& moved, const QList<QPointF>& s, const QList<QPointF>& e) {
                // The number is filled in first, then the five texts together. The replaced
                // connection is wrapped in a list of one, so it reads like the created ones beside
                // it.
                add(QStringLiteral("userNodeInsertedIntoConnection %1 %2 %3 %4 %5 %6")
                        .arg(n)
                        .arg(describe(ConnectionSelectionList{old}), describe(created), ids(moved), points(s),
                             points(e)));
            });
    connect(model, &DataFlowGraphModel::userSelectedObjectsDeleted, this,
            [this](const ConnectionIdSet& c, const NodeIdSet& n) {
                // Both arguments are sets, so their contents are sorted before printing; the line
                // then does not depend on the order in which a set is walked. Nodes sort by
                // number, 2 before 10.
                QList<NodeId> nodes(n.begin(), n.end());
                std::sort(nodes.begin(), nodes.end());
                QStringList conns;
                for (const auto& id : c)
                    conns.append(describe(id));
                // Connections sort as text and not by number: "(10,0,1,0)" comes before
                // "(2,0,1,0)". Expected lines have to follow that order.
                conns.sort();
                add(QStringLiteral("userSelectedObjectsDeleted [%1] %2")
                        .arg(conns.join(QLatin1Char(' ')), ids(nodes)));
            });
    connect(model, &DataFlowGraphModel::userSingleNodeDeleted, this,
            [this](NodeId n) { add(QStringLiteral("userSingleNodeDeleted %1").arg(n)); });
    connect(model, &DataFlowGraphModel::userNodesCaptionChecked, this,
            [this](const QList<NodeId>& n, const QList<int>& prev, int value) {
                // The earlier values go in brackets and the new one stands alone: nodes 1 and 2
                // with earlier values 0 and 1 and the new value 1 give "userNodesCaptionChecked [1
                // 2] [0 1] 1".
                QStringList p;
                for (int v : prev)
                    p.append(QString::number(v));
                add(QStringLiteral("userNodesCaptionChecked %1 [%2] %3")
                        .arg(ids(n), p.join(QLatin1Char(' ')))
                        .arg(value));
            });
    connect(model, &DataFlowGraphModel::userNodeCaptionHeaderButtonClicked, this,
            [this](NodeId n, bool selected, int index) {
                // The selected flag prints as 1 or 0.
                add(QStringLiteral("userNodeCaptionHeaderButtonClicked %1 %2 %3")
                        .arg(n)
                        .arg(selected)
                        .arg(index));
            });
    connect(model, &DataFlowGraphModel::userConnectionWaypointAdded, this,
            [this](ConnectionId c, int index, QPointF p) {
                // The point is passed as a list of one, so it is bracketed:
                // "userConnectionWaypointAdded (0,0,1,0) 0 [5:6]".
                add(QStringLiteral("userConnectionWaypointAdded %1 %2 %3")
                        .arg(describe(c))
                        .arg(index)
                        .arg(points({p})));
            });
    connect(model, &DataFlowGraphModel::userConnectionWaypointMoved, this,
            [this](ConnectionId c, int index, QPointF a, QPointF b) {
                add(QStringLiteral("userConnectionWaypointMoved %1 %2 %3 %4")
                        .arg(describe(c))
                        .arg(index)
                        .arg(points({a}), points({b})));
            });
    connect(model, &DataFlowGraphModel::userConnectionWaypointsRemoved, this,
            [this](const QList<ConnectionWaypointRemoval>& removed) {
                QStringList parts;
                // Each removal joins connection, index and position without spaces, as in
                // "(0,0,1,0)#1[5:6]", because a space separates one removal from the next.
                for (const auto& r : removed)
                    parts.append(describe(r.connectionId) + QStringLiteral("#%1").arg(r.index) +
                                 points({r.position}));
                add(QStringLiteral("userConnectionWaypointsRemoved ") + parts.join(QLatin1Char(' ')));
            });
    connect(model, &DataFlowGraphModel::userCommentAdded, this,
            [this](CommentId id) { add(QStringLiteral("userCommentAdded %1").arg(id)); });
    connect(model, &DataFlowGraphModel::userCommentsDeleted, this, [this](const QList<DeletedComment>& d) {
        QStringList parts;
        // Of the comment's data only the title is recorded, after the first member and a colon.
        for (const auto& c : d)
            parts.append(QStringLiteral("%1:%2").arg(c.first).arg(c.second.title));
        add(QStringLiteral("userCommentsDeleted ") + parts.join(QLatin1Char(' ')));
    });
    connect(model, &DataFlowGraphModel::userCommentMoved, this, [this](CommentId id, QRectF a, QRectF b) {
        // Only the corner positions of the two rectangles are written; a change of size would not
        // show in this line.
        add(QStringLiteral("userCommentMoved %1 %2,%3 %4,%5")
                .arg(id)
                .arg(a.x())
                .arg(a.y())
                .arg(b.x())
                .arg(b.y()));
    });
    connect(model, &DataFlowGraphModel::userCommentResized, this, [this](CommentId id, QRectF a, QRectF b) {
        // The counterpart of the move line: only the sizes are written, so a resize that also
        // shifts the corner shows just the new measures.
        add(QStringLiteral("userCommentResized %1 %2x%3 %4x%5")
                .arg(id)
                .arg(a.width())
                .arg(a.height())
                .arg(b.width())
                .arg(b.height()));
    });
    connect(model, &DataFlowGraphModel::userCommentColorChanged, this,
            [this](CommentId id, QColor a, QColor b) {
                // QColor::name() gives the form #rrggbb without alpha, so two colours that differ
                // only in alpha print alike.
                add(QStringLiteral("userCommentColorChanged %1 %2 %3").arg(id).arg(a.name(), b.name()));
            });
    connect(model, &DataFlowGraphModel::userCommentTextChanged, this,
            [this](CommentId id, const QString& ot, const QString& oh, const QString& nt, const QString& nh) {
                // All four texts are filled in by one call, so a percent sign followed by a digit
                // in a comment's text stays as it is.
                add(QStringLiteral("userCommentTextChanged %1 %2 %3 %4 %5").arg(id).arg(ot, oh, nt, nh));
            });
}

QStringList SignalLog::named(const QString& signal) const
{
    QStringList out;
    // Compares the whole first word, not a prefix: asking for "userConnectionDeleted" does not
    // return "userConnectionsDeleted" lines. A line without a space, such as "modelFullyUpdated",
    // counts as one word. Matches keep their recorded order, and no match gives an empty list.
    for (const QString& line : lines)
        if (line.section(QLatin1Char(' '), 0, 0) == signal)
            out.append(line);
    return out;
}

} // namespace canvastest
