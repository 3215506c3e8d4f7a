/*
 * Exercises the list of waypoints a graph model keeps for a connection, and the stash that
 * receives the list when the connection is deleted. Where signals are counted, the SignalLog is
 * attached after the set-up, so that only the calls under test are recorded. Real changes to the
 * list must signal once and calls that change nothing must stay silent. An empty list and a
 * missing entry are the same state, so emptying a list also removes its entry. The stash tests
 * follow a list through deletion, taking, re-keying and clearing.
 */
#include "tests/canvas/support/SignalLog.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <gtest/gtest.h>

namespace waypointsTest {

using namespace QtNodes;
using canvastest::SignalLog;
using canvastest::TestGraphModel;

namespace {

const ConnectionId C{0, 0, 1, 0};
// Indexes 0 and 1 name existing points here; 2 is valid only for an insertion, where it appends.
const QList<QPointF> TwoPoints{QPointF(1, 1), QPointF(2, 2)};

struct InsertCase
{
    int index;
    QList<QPointF> expected;
};

TEST(CanvasWaypoints, InsertClampsTheIndex)
{
    const QPointF p(9, 9);
    // The index is clamped to the range from 0 to the list size: -3 acts as 0 and puts p first,
    // while 99 acts as 2 and puts it last.
    const InsertCase cases[] = {
        {-3, {p, QPointF(1, 1), QPointF(2, 2)}}, {0, {p, QPointF(1, 1), QPointF(2, 2)}},
        {1, {QPointF(1, 1), p, QPointF(2, 2)}},  {2, {QPointF(1, 1), QPointF(2, 2), p}},
        {99, {QPointF(1, 1), QPointF(2, 2), p}},
    };
    for (const InsertCase& c : cases) {
        // Each case needs its own model, because the insertion changes the list the next case
        // would start from.
        TestGraphModel model;
        model.setConnectionWaypoints(C, TwoPoints);
        SignalLog log(model);
        model.insertConnectionWaypoint(C, c.index, p);
        EXPECT_EQ(model.connectionWaypoints(C), c.expected) << "index " << c.index;
        EXPECT_EQ(log.lines.size(), 1);
    }
}

TEST(CanvasWaypoints, InsertCreatesTheEntry)
{
    TestGraphModel model;
    SignalLog log(model);
    // With no entry the list size is 0, so index 5 is clamped to 0 and the point becomes the first
    // of a new list.
    model.insertConnectionWaypoint(C, 5, QPointF(3, 4));
    EXPECT_EQ(model.connectionWaypoints(C), (QList<QPointF>{QPointF(3, 4)}));
    EXPECT_EQ(log.lines, QStringList{"connectionWaypointsChanged (0,0,1,0)"});
}

TEST(CanvasWaypoints, SetWithIdenticalListIsSilent)
{
    TestGraphModel model;
    model.setConnectionWaypoints(C, TwoPoints);
    SignalLog log(model);
    model.setConnectionWaypoints(C, TwoPoints);
    EXPECT_TRUE(log.lines.isEmpty());
    model.setConnectionWaypoints(C, {QPointF(1, 1)});
    EXPECT_EQ(log.lines.size(), 1);
    // Setting an empty list removes the entry, and because there was one to remove this still
    // counts as a change and signals.
    model.setConnectionWaypoints(C, {});
    EXPECT_FALSE(model.hasConnectionWaypoints(C));
    EXPECT_EQ(log.lines.size(), 2);
    // Clearing an absent entry says nothing.
    model.setConnectionWaypoints(C, {});
    EXPECT_EQ(log.lines.size(), 2);
}

TEST(CanvasWaypoints, MoveIgnoresBadIndexesAndEqualPoints)
{
    TestGraphModel model;
    model.setConnectionWaypoints(C, TwoPoints);
    SignalLog log(model);
    // Moving does not clamp as inserting does: with two points, -1 and 2 are both out of range and
    // are ignored. The next two calls are silent because point 1 is already at (2,2) and because
    // connection (7,0,8,0) has no waypoints.
    model.moveConnectionWaypoint(C, -1, QPointF(5, 5));
    model.moveConnectionWaypoint(C, 2, QPointF(5, 5));
    model.moveConnectionWaypoint(C, 1, QPointF(2, 2));
    model.moveConnectionWaypoint(ConnectionId{7, 0, 8, 0}, 0, QPointF(5, 5));
    EXPECT_TRUE(log.lines.isEmpty());
    model.moveConnectionWaypoint(C, 1, QPointF(5, 5));
    EXPECT_EQ(model.connectionWaypoints(C), (QList<QPointF>{QPointF(1, 1), QPointF(5, 5)}));
    EXPECT_EQ(log.lines.size(), 1);
}

TEST(CanvasWaypoints, RemovingTheLastPointRemovesTheEntry)
{
    TestGraphModel model;
    model.setConnectionWaypoints(C, {QPointF(1, 1)});
    SignalLog log(model);
    // With a single point, index 1 is one past the end. Neither this call nor the one with -1 may
    // remove anything.
    model.removeConnectionWaypoint(C, 1);
    model.removeConnectionWaypoint(C, -1);
    EXPECT_TRUE(log.lines.isEmpty());
    model.removeConnectionWaypoint(C, 0);
    EXPECT_FALSE(model.hasConnectionWaypoints(C));
    // Reading a connection that has no entry gives an empty list, so callers need not check for
    // one first.
    EXPECT_TRUE(model.connectionWaypoints(C).isEmpty());
    EXPECT_EQ(log.lines.size(), 1);
}

TEST(CanvasWaypointStash, DeletedConnectionStashesBeforeOtherReceivers)
{
    TestGraphModel model;
    const NodeId a = model.addNode("Source");
    const NodeId b = model.addNode("Sink");
    const ConnectionId c{a, 0, b, 0};
    model.addConnection(c);
    model.setConnectionWaypoints(c, TwoPoints);

    // A receiver connected after construction already sees the stashed list.
    QList<QPointF> seenInStash;
    // Starts as true so that the later EXPECT_FALSE also proves that the receiver ran.
    bool stillHadWaypoints = true;
    // Qt calls directly connected receivers in the order they were connected. The model must
    // therefore have moved the list to the stash by the time this one runs, or it would find the
    // stash empty and the entry still present.
    QObject::connect(&model, &AbstractGraphModel::connectionDeleted, [&](ConnectionId id) {
        seenInStash = model.stashedConnectionWaypoints(id);
        stillHadWaypoints = model.hasConnectionWaypoints(id);
    });
    SignalLog log(model);
    ASSERT_TRUE(model.deleteConnection(c));
    EXPECT_EQ(seenInStash, TwoPoints);
    EXPECT_FALSE(stillHadWaypoints);
    // Moving the list to the stash is part of the deletion and is not reported as a waypoint
    // change.
    EXPECT_TRUE(log.named("connectionWaypointsChanged").isEmpty());

    // Taking returns the list and removes it from the stash, so a second take finds nothing.
    // stashedConnectionWaypoints only reads.
    EXPECT_EQ(model.takeStashedConnectionWaypoints(c), TwoPoints);
    EXPECT_TRUE(model.takeStashedConnectionWaypoints(c).isEmpty());
}

// Connects a new Source to a new Sink, gives the connection the waypoints and
// deletes it, so that its waypoints sit in the stash.
ConnectionId stashedConnection(TestGraphModel& model, const QList<QPointF>& waypoints)
{
    const NodeId a = model.addNode("Source");
    const NodeId b = model.addNode("Sink");
    const ConnectionId c{a, 0, b, 0};
    model.addConnection(c);
    model.setConnectionWaypoints(c, waypoints);
    // Deletion has to come last, since it stashes whatever waypoints the connection has at that
    // moment. The returned id then names a stash entry, no longer a live connection.
    model.deleteConnection(c);
    return c;
}

TEST(CanvasWaypointStash, DeletingWithoutWaypointsDropsAnOldStash)
{
    TestGraphModel model;
    const ConnectionId c = stashedConnection(model, TwoPoints);
    // Without this check the test could pass even if nothing had ever been stashed.
    ASSERT_EQ(model.stashedConnectionWaypoints(c), TwoPoints);
    // Recreated without waypoints and deleted again: the old stash goes.
    model.addConnection(c);
    model.deleteConnection(c);
    EXPECT_TRUE(model.stashedConnectionWaypoints(c).isEmpty());
}

TEST(CanvasWaypointStash, RekeyMovesTableAndStashEntries)
{
    TestGraphModel model;
    const ConnectionId oldA{0, 0, 1, 0}, newA{0, 0, 1, 1};
    const ConnectionId newB{2, 1, 3, 0};
    model.setConnectionWaypoints(oldA, TwoPoints);
    // The new id already has a list of its own, which the re-keyed one must replace: (7,7) gives
    // way to TwoPoints.
    model.setConnectionWaypoints(newA, {QPointF(7, 7)});
    // The signal is emitted by hand, without these connections being in the graph. Re-keying works
    // from the two ids alone.
    emit model.connectionUpdated(oldA, newA);
    EXPECT_FALSE(model.hasConnectionWaypoints(oldA));
    EXPECT_EQ(model.connectionWaypoints(newA), TwoPoints);

    // A stashed list follows the new id too.
    const ConnectionId real = stashedConnection(model, {QPointF(4, 4)});
    emit model.connectionUpdated(real, newB);
    EXPECT_TRUE(model.stashedConnectionWaypoints(real).isEmpty());
    EXPECT_EQ(model.stashedConnectionWaypoints(newB), (QList<QPointF>{QPointF(4, 4)}));
}

TEST(CanvasWaypoints, ClearSignalsEachConnectionAndEmptiesTheStash)
{
    TestGraphModel model;
    const ConnectionId gone = stashedConnection(model, TwoPoints);
    // These connections are never added to the graph; waypoints can be set for an id by itself.
    const ConnectionId x{5, 0, 6, 0}, y{5, 1, 6, 1};
    model.setConnectionWaypoints(x, TwoPoints);
    model.setConnectionWaypoints(y, TwoPoints);
    SignalLog log(model);
    model.clearConnectionWaypoints();
    QStringList signalled = log.named("connectionWaypointsChanged");
    // Sorting keeps the test independent of the order in which the connections are signalled.
    signalled.sort();
    EXPECT_EQ(signalled,
              (QStringList{"connectionWaypointsChanged (5,0,6,0)", "connectionWaypointsChanged (5,1,6,1)"}));
    EXPECT_FALSE(model.hasConnectionWaypoints(x));
    EXPECT_TRUE(model.stashedConnectionWaypoints(gone).isEmpty());
}

} // namespace

} // namespace waypointsTest
