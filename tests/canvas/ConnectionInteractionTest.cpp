/*
 * Presses, drags, clicks and hovers on connections in a shown canvas and checks three sides of the
 * result: the state of the connection item, the contents of the model, and the log lines that
 * start with user. A test places nodes, shows the view and clears the log where needed, so that
 * what it compares comes from the gesture. Input takes one of two ways: press, moveHeld and
 * release send exact scene positions for the threshold cases, while driver works through the view.
 * Tests that change the model in a loop call resetModel before build, because one fixture object
 * serves the whole loop.
 */
#include "canvas/ConnectionWaypointGraphicsObject.h"

#include "tests/canvas/ConnectionTestFixture.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGraphicsSceneHoverEvent>

using namespace QtNodes;
using canvastest::describe;

namespace {

// Source at the left, Sink at the right, their first ports at one height, so
// that the connection between them is a straight line.
class CanvasConnectionInteraction : public canvastest::CanvasViewFixture
{
protected:
    // Levels the two nodes by measured port positions, which can be read only once the scene has
    // its node items. A failing ASSERT here leaves build() but not the calling test, which then
    // runs on.
    void build()
    {
        a = model.addNodeAt("Source", QPointF(100, 200));
        b = model.addNodeAt("Sink", QPointF(900, 200));
        c = ConnectionId{a, 0, b, 0};
        model.addConnection(c);
        show();
        // The sink is moved by the difference in height: were the out port at y 250 and the in
        // port at 240, dy is 10, the sink goes to y 210 and its port to 250.
        const qreal dy = port(a, PortType::Out, 0).y() - port(b, PortType::In, 0).y();
        model.setNodeData(b, NodeRole::Position, QPointF(900, 200 + dy));
        // Both ports are read after the move; in would otherwise hold the old height.
        out = port(a, PortType::Out, 0);
        in = port(b, PortType::In, 0);
        ASSERT_EQ(out.y(), in.y());
        // The move of the sink went through the model after the log was made, so anything it
        // recorded is dropped here.
        log->clear();
    }
    // Makes room for another build() in the same test. The scene goes first, so it no longer
    // follows the model while the nodes are deleted. driver and log stay behind until show()
    // replaces them, and driver must not be used in between, as its view is gone. On the first
    // round scene and view are still null and the model is empty, so nothing happens.
    void resetModel()
    {
        scene.reset();
        view.reset();
        for (NodeId n : model.allNodeIds())
            model.deleteNode(n);
    }
    // percent runs from 0 at the out end to 1 at the in end, as QPainterPath::pointAtPercent takes
    // it. The point is in item coordinates and is used as a scene point without mapping, which
    // counts on the two being the same.
    QPointF along(ConnectionId id, qreal percent) const
    {
        return item(id)->connectionPath().pointAtPercent(percent);
    }
    // Remembers the press position, which moveHeld and release pass on as the button-down
    // position, so press has to come first in each gesture.
    void press(QPointF p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        pressAt = p;
        sendSceneMouse(QEvent::GraphicsSceneMousePress, p, Qt::LeftButton, Qt::LeftButton, p, m);
    }
    // A move has no button of its own and names the left one just as held, which is how Qt
    // describes a move during a drag.
    void moveHeld(QPointF p)
    {
        sendSceneMouse(QEvent::GraphicsSceneMouseMove, p, Qt::NoButton, Qt::LeftButton, pressAt);
    }
    // At the release the left button is the cause of the event and no longer among the held ones.
    void release(QPointF p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        sendSceneMouse(QEvent::GraphicsSceneMouseRelease, p, Qt::LeftButton, Qt::NoButton, pressAt, m);
    }

    NodeId a = InvalidNodeId;
    NodeId b = InvalidNodeId;
    ConnectionId c;
    QPointF out, in, pressAt;
};

// A press without a move picks the nearer end and keeps the item pressed until the release; no
// user line results.
TEST_F(CanvasConnectionInteraction, EndGrabSideWithoutWaypoints)
{
    build();
    struct Case
    {
        qreal x; // share of the way from the out end
        PortType side;
    };
    // Ties go to the In end.
    const Case cases[] = {
        {0.2, PortType::Out}, {0.49, PortType::Out}, {0.5, PortType::In}, {0.8, PortType::In}};
    for (const Case& k : cases) {
        // The path is straight and level, so a share of the way between the ports lies on the
        // connection: with out at x 200 and in at 900, a share of 0.2 gives 340.
        const QPointF p = out + (in - out) * k.x;
        press(p);
        EXPECT_TRUE(item(c)->pressed()) << k.x;
        EXPECT_EQ(item(c)->grabbedSide(), k.side) << k.x;
        // -1 means that an end is held and not a waypoint.
        EXPECT_EQ(item(c)->waypointIndex(), -1);
        release(p);
        EXPECT_FALSE(item(c)->pressed());
    }
    EXPECT_TRUE(userLines().isEmpty());
}

// With waypoints, the choice is between the two ends of the pressed segment: a port end gives a
// side and index -1, a waypoint gives its index and side None.
TEST_F(CanvasConnectionInteraction, GrabWithWaypoints)
{
    build();
    const qreal y = out.y();
    // Waypoints on the straight line: the path stays straight.
    model.setConnectionWaypoints(c, {QPointF(out.x() + 200, y), QPointF(out.x() + 400, y)});
    struct Case
    {
        qreal dx;
        PortType side;
        int waypoint;
        int segment;
    };
    // Distances with the waypoints at 200 and 400: 60 is 60 from the port and 140 from waypoint 0;
    // 290 is 90 from waypoint 0 and 110 from waypoint 1; 300 is 100 from both; 450 is 50 past
    // waypoint 1.
    const Case cases[] = {
        {60, PortType::Out, -1, 0},                               // first segment nearer the out end
        {150, PortType::None, 0, 0},                              // first segment nearer the first waypoint
        {290, PortType::None, 0, 1},                              // middle segment, nearer waypoint 0
        {300, PortType::None, 0, 1},                              // exactly half-way: the earlier waypoint
        {310, PortType::None, 1, 1}, {450, PortType::None, 1, 2}, // last segment nearer the last waypoint
    };
    for (const Case& k : cases) {
        const QPointF p(out.x() + k.dx, y);
        press(p);
        EXPECT_EQ(item(c)->grabbedSide(), k.side) << k.dx;
        EXPECT_EQ(item(c)->waypointIndex(), k.waypoint) << k.dx;
        EXPECT_EQ(item(c)->segmentIndex(), k.segment) << k.dx;
        release(p);
    }
    // Last segment nearer the in end than the last waypoint: In end.
    ASSERT_GT(in.x() - out.x(), 560);
    // The assertion puts this point more than 500 from the out end, so more than 100 past the last
    // waypoint at 400, while the in end is 60 away.
    const QPointF nearIn(in.x() - 60, y);
    press(nearIn);
    EXPECT_EQ(item(c)->grabbedSide(), PortType::In);
    release(nearIn);
    EXPECT_TRUE(userLines().isEmpty());
}

// A body drag has to go more than 30 from the press point, measured in a straight line, before the
// grabbed end comes loose: (18, 24) is exactly 30 long and does not relink, although its two parts
// add up to 42.
TEST_F(CanvasConnectionInteraction, BodyDragThresholdBeforeRelink)
{
    struct Case
    {
        QPointF offset;
        bool relinks;
    };
    const Case cases[] = {{{30, 0}, false}, {{18, 24}, false}, {{30.01, 0}, true}, {{0, -30.01}, true}};
    for (const Case& k : cases) {
        resetModel();
        build();
        // Three quarters along is nearer the in end, so that is the end that bends or detaches.
        const QPointF p = out + (in - out) * 0.75;
        press(p);
        moveHeld(p + k.offset);
        // Once the relink starts, the connection is out of the model and a construction item takes
        // its place.
        EXPECT_EQ(model.connectionExists(c), !k.relinks) << k.offset.x();
        EXPECT_EQ(scene->constructionItems().size(), k.relinks ? 1 : 0);
        if (!k.relinks) {
            EXPECT_TRUE(item(c)->pressed());
            // Element 2 of a single cubic path is its second control point, after the start and
            // the first control point. It moves by twice the drag: an offset of (30, 0) shifts it
            // by (60, 0).
            EXPECT_EQ(QPointF(item(c)->bentPath().elementAt(2)),
                      item(c)->controlPoints().second + 2 * k.offset);
        }
        // Away from where the relink started (not a long connection), onto
        // empty canvas.
        moveHeld(p + k.offset + QPointF(0, 100));
        // For the cases that stayed within the threshold, the last move is itself far enough, (30,
        // 100) being about 104 from the press. Their relink thus begins at the very spot of the
        // release, and such a release reports nothing.
        release(p + k.offset + QPointF(0, 100));
        // A relink dropped on empty canvas deletes the connection: one report.
        const QStringList expected =
            k.relinks ? QStringList{"userConnectionDeleted " + describe(ConnectionSelectionList{{c, false}})}
                      : QStringList{};
        EXPECT_EQ(userLines(), expected) << k.offset.x();
    }
}

// The detach and the drop are one gesture and end as a single relinked line with the old and the
// new connection, without a deleted or a created line beside it.
TEST_F(CanvasConnectionInteraction, RelinkThroughTheViewReportsOnce)
{
    build();
    // Added after show(), so the scene has to make the node's item in response to the model before
    // port() can look it up.
    const NodeId other = model.addNodeAt("Sink", QPointF(600, 500));
    const QPointF target = port(other, PortType::In, 0);
    driver->drag(along(c, 0.85), target);
    const ConnectionId moved{a, 0, other, 0};
    EXPECT_FALSE(model.connectionExists(c));
    EXPECT_TRUE(model.connectionExists(moved));
    EXPECT_NE(item(moved), nullptr);
    EXPECT_EQ(userLines(),
              QStringList{"userConnectionsRelinked " + describe(ConnectionSelectionList{{c, false}}) + " " +
                          describe(ConnectionSelectionList{{moved, false}})});
}

// Pressing one selected connection near a port takes along the other selected ones at that same
// port.
TEST_F(CanvasConnectionInteraction, SelectedConnectionsAtThePortDetachTogether)
{
    const NodeId src = model.addNodeAt("Source", QPointF(100, 400));
    QList<ConnectionId> ids;
    // Four connections share out port 0. The sinks stand 220 apart, at y 50, 270, 490 and 710, so
    // the paths fan out.
    for (int i = 0; i < 4; ++i) {
        const NodeId sink = model.addNodeAt("Sink", QPointF(700, 50 + 220 * i));
        ids.append(ConnectionId{src, 0, sink, 0});
        model.addConnection(ids.back());
    }
    show();
    for (int i = 0; i < 3; ++i)
        item(ids[i])->setSelected(true);
    log->clear();

    // 0.3 lies in the out half, so the shared port is the end that detaches.
    const QPointF p = along(ids[0], 0.3);
    press(p);
    ASSERT_TRUE(item(ids[0])->pressed());
    EXPECT_EQ(item(ids[0])->grabbedSide(), PortType::Out);
    // The other selected ones bend along; the unselected one does not.
    EXPECT_TRUE(item(ids[1])->pressed());
    EXPECT_TRUE(item(ids[2])->pressed());
    EXPECT_FALSE(item(ids[3])->pressed());
    // 40 is past the threshold of 30, so this one move detaches the three selected connections.
    moveHeld(p + QPointF(0, 40));
    EXPECT_EQ(scene->constructionItems().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(model.connectionExists(ids[i])) << i;
    EXPECT_TRUE(model.connectionExists(ids[3]));
    moveHeld(p + QPointF(0, 140));
    release(p + QPointF(0, 140));
    // The three deletions are gathered in one line, which carries one '*' for each connection that
    // was selected.
    ASSERT_EQ(userLines().size(), 1);
    EXPECT_TRUE(userLines().first().startsWith("userConnectionsDeleted ["));
    EXPECT_EQ(userLines().first().count('*'), 3);
}

// The pressed connection decides: it is not selected itself, so the selected one at the same port
// stays in place.
TEST_F(CanvasConnectionInteraction, UnselectedConnectionDetachesAlone)
{
    const NodeId src = model.addNodeAt("Source", QPointF(100, 400));
    QList<ConnectionId> ids;
    for (int i = 0; i < 2; ++i) {
        const NodeId sink = model.addNodeAt("Sink", QPointF(700, 100 + 500 * i));
        ids.append(ConnectionId{src, 0, sink, 0});
        model.addConnection(ids.back());
    }
    show();
    item(ids[0])->setSelected(true);
    const QPointF p = along(ids[1], 0.3);
    press(p);
    moveHeld(p + QPointF(0, 40));
    EXPECT_EQ(scene->constructionItems().size(), 1);
    EXPECT_TRUE(model.connectionExists(ids[0]));
    EXPECT_FALSE(model.connectionExists(ids[1]));
    release(p + QPointF(0, 40));
}

// A plain click on a connection that is already selected leaves the rest of the selection alone,
// and a click with Control takes out just the clicked one.
TEST_F(CanvasConnectionInteraction, ClickOnASelectedConnectionKeepsTheSelection)
{
    build();
    item(c)->setSelected(true);
    node(a)->setSelected(true);
    const QPointF p = along(c, 0.5);
    driver->click(p);
    EXPECT_TRUE(item(c)->isSelected());
    EXPECT_TRUE(node(a)->isSelected());
    driver->click(p, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(item(c)->isSelected());
    EXPECT_TRUE(node(a)->isSelected());
    // A plain click on an unselected connection selects it alone.
    driver->click(p);
    EXPECT_TRUE(item(c)->isSelected());
    EXPECT_FALSE(node(a)->isSelected());
    EXPECT_TRUE(userLines().isEmpty());
}

TEST_F(CanvasConnectionInteraction, DoubleClickInsertsAWaypointOnTheClickedSegment)
{
    build();
    const qreal y = out.y();
    // These waypoints split the path into segments 0, 1 and 2. The click at 200 falls between
    // those at 100 and 300, in segment 1, so the new waypoint gets index 1 and the one at 300
    // moves up to index 2.
    model.setConnectionWaypoints(c, {QPointF(out.x() + 100, y), QPointF(out.x() + 300, y)});
    log->clear();
    const QPointF p(out.x() + 200, y);
    doubleClick(p);
    const QList<QPointF> expected{QPointF(out.x() + 100, y), p, QPointF(out.x() + 300, y)};
    EXPECT_EQ(model.connectionWaypoints(c), expected);
    // There is one handle for each waypoint, so the insert has to add a handle too.
    EXPECT_EQ(item(c)->waypointHandles().size(), 3);
    EXPECT_EQ(
        userLines(),
        QStringList{
            QStringLiteral("userConnectionWaypointAdded %1 1 [%2:%3]").arg(describe(c)).arg(p.x()).arg(y)});
}

TEST_F(CanvasConnectionInteraction, WaypointDragThroughTheBody)
{
    struct Case
    {
        QPointF end; // final offset from the waypoint's start
        bool reported;
    };
    const Case cases[] = {
        {{2, 2}, false}, {{-2, -2}, false}, {{2.01, 0}, true}, {{0, -2.01}, true}, {{60, 40}, true}};
    for (const Case& k : cases) {
        resetModel();
        build();
        const QPointF w(out.x() + 200, out.y());
        model.setConnectionWaypoints(c, {w});
        log->clear();
        // Beside the handle, on the body.
        const QPointF p = w + QPointF(20, 0);
        // The press lies in the second segment but much nearer the waypoint than the in end, so
        // waypoint 0 is grabbed.
        press(p);
        EXPECT_EQ(item(c)->waypointIndex(), 0);
        moveHeld(p + QPointF(0, 30)); // exactly 30: still a press
        EXPECT_FALSE(item(c)->draggingWaypoint());
        EXPECT_EQ(model.connectionWaypoints(c).first(), w);
        moveHeld(p + QPointF(0, 30.01));
        EXPECT_TRUE(item(c)->draggingWaypoint());
        // The waypoint jumps to the mouse position; the 20 between the press point and the
        // waypoint is not kept as an offset.
        EXPECT_EQ(model.connectionWaypoints(c).first(), p + QPointF(0, 30.01));
        moveHeld(w + k.end);
        release(w + k.end);
        // The model keeps even a move that is too small to be reported.
        EXPECT_EQ(model.connectionWaypoints(c).first(), w + k.end);
        // The first position in the line is the one before the press, not one passed on the way.
        const QStringList expected =
            k.reported ? QStringList{QStringLiteral("userConnectionWaypointMoved %1 0 [%2:%3] [%4:%5]")
                                         .arg(describe(c))
                                         .arg(w.x())
                                         .arg(w.y())
                                         .arg((w + k.end).x())
                                         .arg((w + k.end).y())}
                       : QStringList{};
        EXPECT_EQ(userLines(), expected) << k.end.x() << "," << k.end.y();
    }
}

// During a drag the action that clears the selection ends the drag instead: the waypoint goes
// back, the mouse grab is given up and the selected node stays selected.
TEST_F(CanvasConnectionInteraction, EscapeCancelsABodyWaypointDrag)
{
    build();
    const QPointF w(out.x() + 200, out.y());
    model.setConnectionWaypoints(c, {w});
    node(b)->setSelected(true);
    log->clear();
    press(w + QPointF(20, 0));
    // Seen from the press point this is (-20, 80), about 82 away and so past the 30 that starts
    // the drag.
    moveHeld(w + QPointF(0, 80));
    ASSERT_TRUE(item(c)->draggingWaypoint());
    view->clearSelectionAction()->trigger();
    EXPECT_FALSE(item(c)->draggingWaypoint());
    EXPECT_EQ(model.connectionWaypoints(c).first(), w);
    EXPECT_EQ(scene->mouseGrabberItem(), nullptr);
    EXPECT_TRUE(node(b)->isSelected());
    // The button is still down when the action runs, so a release follows, and it must not report
    // a move.
    release(w + QPointF(0, 80));
    EXPECT_TRUE(userLines().isEmpty());
}

TEST_F(CanvasConnectionInteraction, HandleDragReportsOneMove)
{
    build();
    // The waypoint lies 100 below the line between the ports, and here the mouse goes down on its
    // handle rather than on the connection's body.
    const QPointF w(out.x() + 200, out.y() + 100);
    model.setConnectionWaypoints(c, {w});
    ASSERT_EQ(item(c)->waypointHandles().size(), 1);
    log->clear();
    driver->drag(w, w + QPointF(40, 20));
    EXPECT_EQ(model.connectionWaypoints(c).first(), w + QPointF(40, 20));
    EXPECT_EQ(item(c)->waypointHandles().first()->scenePos(), w + QPointF(40, 20));
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userConnectionWaypointMoved %1 0 [%2:%3] [%4:%5]")
                                           .arg(describe(c))
                                           .arg(w.x())
                                           .arg(w.y())
                                           .arg(w.x() + 40)
                                           .arg(w.y() + 20)});
    // Moved by 2 in both directions: nothing reported.
    log->clear();
    const QPointF now = w + QPointF(40, 20);
    // The drag starts from the new position, as the handle has moved along with its waypoint. The
    // model takes the small move, but 2 in each direction is not more than 2.
    driver->drag(now, now + QPointF(2, 2));
    EXPECT_EQ(model.connectionWaypoints(c).first(), now + QPointF(2, 2));
    EXPECT_TRUE(userLines().isEmpty());
}

// The handle is itself the mouse grabber in this drag. Cancelling puts both the model and the
// handle back, and the handle stays selected.
TEST_F(CanvasConnectionInteraction, EscapeMovesADraggedHandleBack)
{
    build();
    const QPointF w(out.x() + 200, out.y() + 100);
    model.setConnectionWaypoints(c, {w});
    log->clear();
    driver->press(w);
    driver->move(w + QPointF(50, 50));
    ASSERT_EQ(model.connectionWaypoints(c).first(), w + QPointF(50, 50));
    ConnectionWaypointGraphicsObject* handle = item(c)->waypointHandles().first();
    ASSERT_EQ(scene->mouseGrabberItem(), handle);
    ASSERT_TRUE(handle->isSelected());
    view->clearSelectionAction()->trigger();
    EXPECT_EQ(model.connectionWaypoints(c).first(), w);
    EXPECT_EQ(handle->scenePos(), w);
    EXPECT_TRUE(handle->isSelected());
    // The mouse is still 50 away from the start in both directions; the release must not carry the
    // waypoint there again.
    driver->release(w + QPointF(50, 50));
    EXPECT_EQ(model.connectionWaypoints(c).first(), w);
    EXPECT_TRUE(userLines().isEmpty());
}

TEST_F(CanvasConnectionInteraction, DoubleClickOnAHandleRemovesItsWaypoint)
{
    build();
    const QPointF w0(out.x() + 100, out.y() + 100);
    const QPointF w1(out.x() + 300, out.y() + 100);
    model.setConnectionWaypoints(c, {w0, w1});
    log->clear();
    doubleClick(w1);
    // The removal is queued: it runs after the event.
    EXPECT_EQ(model.connectionWaypoints(c).size(), 2);
    // Runs the queued removal; without it the checks below would still find two waypoints.
    QCoreApplication::processEvents();
    EXPECT_EQ(model.connectionWaypoints(c), QList<QPointF>{w0});
    EXPECT_EQ(item(c)->waypointHandles().size(), 1);
    // The line names the removed waypoint by its index, 1, and its last position.
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userConnectionWaypointsRemoved %1#1[%2:%3]")
                                           .arg(describe(c))
                                           .arg(w1.x())
                                           .arg(w1.y())});
}

// A release near the press point on a port starts a long connection, which goes on without a held
// button. Near means at most 3 in x and at most 3 in y: (3, 3) counts although it is 4.24 away,
// (3.01, 0) does not.
TEST_F(CanvasConnectionInteraction, LongConnectionThreshold)
{
    struct Case
    {
        QPointF offset;
        bool longConnection;
    };
    const Case cases[] = {
        {{0, 0}, true}, {{3, 3}, true}, {{-3, 3}, true}, {{3.01, 0}, false}, {{0, -3.01}, false}};
    for (const Case& k : cases) {
        resetModel();
        build();
        QList<NodeId> started;
        // Connected anew in each round, since build() makes a new scene.
        QObject::connect(scene.get(), &BasicGraphicsScene::startedLongConnection,
                         [&](NodeId n, PortType, PortIndex) { started.append(n); });
        // Out port 1 has no connection, so the press starts a new one, and its construction item
        // is there before the mouse moves.
        const QPointF p = port(a, PortType::Out, 1);
        press(p);
        ASSERT_EQ(scene->constructionItems().size(), 1);
        moveHeld(p + k.offset);
        release(p + k.offset);
        EXPECT_EQ(started, k.longConnection ? QList<NodeId>{a} : QList<NodeId>{}) << k.offset.x();
        EXPECT_EQ(view->longConnectionActive(), k.longConnection);
        // Within the limit the construction item lives on; beyond it the release ends the drag on
        // empty canvas and the item is discarded.
        EXPECT_EQ(scene->constructionItems().size(), k.longConnection ? 1 : 0);
    }
}

// The first click picks up a loose end at a port, and the second click sets it down on a free port
// of the other side.
TEST_F(CanvasConnectionInteraction, LongConnectionFinishedByAClick)
{
    build();
    const QPointF from = port(a, PortType::Out, 1);
    driver->click(from);
    ASSERT_TRUE(view->longConnectionActive());
    const QPointF target = port(b, PortType::In, 1);
    driver->move(target - QPointF(40, 0));
    // The loose end follows the mouse without a button held.
    ConnectionGraphicsObject* loose = scene->constructionItems().first().first.get();
    // endPoint() is in item coordinates, hence mapToScene. loose is a plain pointer, valid just as
    // long as the scene keeps the construction item, so it is not used after the finishing click.
    EXPECT_EQ(loose->mapToScene(loose->endPoint(PortType::In)), target - QPointF(40, 0));
    driver->move(target);
    driver->click(target);
    EXPECT_FALSE(view->longConnectionActive());
    const ConnectionId made{a, 1, b, 1};
    EXPECT_TRUE(model.connectionExists(made));
    EXPECT_EQ(userLines(),
              QStringList{"userConnectionsCreated " + describe(ConnectionSelectionList{{made, false}})});
}

TEST_F(CanvasConnectionInteraction, RightClickCancelsALongConnection)
{
    // A new connection cancelled reports nothing; a relinked one picked up at
    // its port and cancelled is reported deleted, once.
    struct Case
    {
        bool relink;
    };
    for (const Case k : {Case{false}, Case{true}}) {
        resetModel();
        build();
        // In port 0 of the sink is taken by c, so a click there picks c up, while out port 1 of
        // the source is free and starts a new connection.
        const QPointF from = k.relink ? port(b, PortType::In, 0) : port(a, PortType::Out, 1);
        driver->click(from);
        ASSERT_TRUE(view->longConnectionActive());
        // Picking c up takes it out of the model at once, and the cancel does not put it back, so
        // the gesture ends as a deletion.
        EXPECT_EQ(model.connectionExists(c), !k.relink);
        const QPointF empty(400, 700);
        driver->move(empty);
        driver->click(empty, Qt::RightButton);
        EXPECT_FALSE(view->longConnectionActive());
        EXPECT_TRUE(scene->constructionItems().isEmpty());
        EXPECT_FALSE(model.connectionExists(c) && k.relink);
        const QStringList expected =
            k.relink ? QStringList{"userConnectionDeleted " + describe(ConnectionSelectionList{{c, false}})}
                     : QStringList{};
        EXPECT_EQ(userLines(), expected) << k.relink;
    }
}

TEST_F(CanvasConnectionInteraction, ReplaceAndSwapThroughTheView)
{
    model.setReplacing(true);
    const NodeId s1 = model.addNodeAt("Source", QPointF(100, 100));
    const NodeId s2 = model.addNodeAt("Source", QPointF(100, 500));
    const NodeId t1 = model.addNodeAt("Sink", QPointF(700, 100));
    const NodeId t2 = model.addNodeAt("Sink", QPointF(700, 500));
    const ConnectionId x{s1, 0, t1, 0};
    const ConnectionId y{s2, 0, t2, 0};
    model.addConnection(x);
    model.addConnection(y);
    show();
    log->clear();

    // Relinking x's in end onto t2 with Shift swaps: y goes to t1.
    driver->drag(along(x, 0.85), port(t2, PortType::In, 0), Qt::LeftButton, Qt::ShiftModifier);
    const ConnectionId x2{s1, 0, t2, 0};
    const ConnectionId y2{s2, 0, t1, 0};
    EXPECT_TRUE(model.connectionExists(x2));
    EXPECT_TRUE(model.connectionExists(y2));
    ASSERT_EQ(userLines().size(), 1);
    EXPECT_TRUE(userLines().first().startsWith("userConnectionsSwapped"))
        << userLines().first().toStdString();

    // Without Shift a new connection onto an occupied port replaces.
    log->clear();
    // The swap has left y2 in this in port, so the drop finds the port taken and y2 has to go.
    driver->drag(port(s1, PortType::Out, 0), port(t1, PortType::In, 0));
    EXPECT_TRUE(model.connectionExists(ConnectionId{s1, 0, t1, 0}));
    EXPECT_FALSE(model.connectionExists(y2));
    ASSERT_EQ(userLines().size(), 1);
    EXPECT_TRUE(userLines().first().startsWith("userConnectionsReplaced"))
        << userLines().first().toStdString();
}

TEST_F(CanvasConnectionInteraction, HoverHighlightsAndSignals)
{
    build();
    QList<ConnectionId> hovered, left;
    QObject::connect(scene.get(), &BasicGraphicsScene::connectionHovered,
                     [&](ConnectionId id, QPoint) { hovered.append(id); });
    QObject::connect(scene.get(), &BasicGraphicsScene::connectionHoverLeft,
                     [&](ConnectionId id) { left.append(id); });
    // The mouse starts 60 below the line, off the connection, so that the next move is an entry.
    // The lists compared below hold one element, so each signal has to come exactly once.
    driver->move(along(c, 0.5) + QPointF(0, 60));
    driver->move(along(c, 0.5));
    EXPECT_TRUE(item(c)->itemState().highlighted());
    EXPECT_EQ(hovered, QList<ConnectionId>{c});
    driver->move(along(c, 0.5) + QPointF(0, 60));
    EXPECT_FALSE(item(c)->itemState().highlighted());
    EXPECT_EQ(left, QList<ConnectionId>{c});
}

} // namespace
