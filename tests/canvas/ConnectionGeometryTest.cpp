/*
 * Checks the geometry of a connection item: control points, path, bent path, bounds, hit shape and
 * the waypoints it takes from the model. The fixture builds a scene on a model and an item on that
 * scene. Tests place the ends on the item directly but set waypoints through the model, so they
 * also exercise the route by which a change reaches the items of that connection. Later tests
 * destroy and create items to see that the remaining ones still hear changes.
 */
#include "canvas/BasicGraphicsScene.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/ConnectionPainter.h"
#include "canvas/StyleSet.h"

#include "tests/canvas/support/TestGraphModel.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace QtNodes;
using canvastest::TestGraphModel;

namespace {

// An item of a connection between nodes that have no items: its ends stay
// where the test puts them, in scene coordinates.
class CanvasConnectionGeometry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene = std::make_unique<BasicGraphicsScene>(model);
        item = std::make_unique<ConnectionGraphicsObject>(*scene, id, false);
    }
    void setEnds(QPointF out, QPointF in)
    {
        item->setEndPoint(PortType::Out, out);
        item->setEndPoint(PortType::In, in);
    }

    // The scene is built on the model and the item on the scene, so destruction in reverse order
    // takes the item first, then the scene, then the model.
    const ConnectionId id{7, 0, 8, 0};
    TestGraphModel model;
    std::unique_ptr<BasicGraphicsScene> scene;
    std::unique_ptr<ConnectionGraphicsObject> item;
};

struct ControlCase
{
    QPointF out, in, c1, c2;
};

// The first case caps dx 300 at 200 and halves it, so the control points stand 100 from the ends,
// at (100, 0) and (200, 50). Going backward, the capped distance is not halved: dx -510 moves c1
// by +200 and c2 by -200 sideways, and dy 390, capped too, does the same vertically.
TEST_F(CanvasConnectionGeometry, ControlPointsWithoutWaypoints)
{
    const ControlCase cases[] = {
        {{0, 0}, {300, 50}, {100, 0}, {200, 50}},         // forward: half of |dx|, no vertical pull
        {{0, 0}, {1000, 0}, {100, 0}, {900, 0}},          // |dx| capped at 200, halved
        {{0, 0}, {-100, 0}, {100, 20}, {-200, -20}},      // backward: e = 20
        {{0, 0}, {0, -300}, {0, -200}, {0, -100}},        // dx = 0 counts as backward, v capped and negated
        {{10, 10}, {-500, 400}, {210, 210}, {-700, 200}}, // both caps at 200
    };
    for (const ControlCase& c : cases) {
        setEnds(c.out, c.in);
        const auto [c1, c2] = item->controlPoints();
        EXPECT_EQ(c1, c.c1) << c.in.x() << "," << c.in.y();
        EXPECT_EQ(c2, c.c2) << c.in.x() << "," << c.in.y();
        const auto [r1, r2] = item->reversedControlPoints();
        EXPECT_EQ(r1, c.c2);
        EXPECT_EQ(r2, c.c1);
        const QPainterPath path = item->connectionPath();
        // One move element and three for the cubic: index 0 is the start, 1 and 2 are the control
        // points, 3 is the end.
        ASSERT_EQ(path.elementCount(), 4);
        EXPECT_EQ(QPointF(path.elementAt(1)), c.c1);
        EXPECT_EQ(QPointF(path.elementAt(2)), c.c2);
        EXPECT_EQ(QPointF(path.elementAt(3)), c.in);
        const QPainterPath reversed = reversedConnectionPath(*item);
        EXPECT_EQ(QPointF(reversed.elementAt(0)), c.in);
        EXPECT_EQ(QPointF(reversed.elementAt(1)), c.c2);
        EXPECT_EQ(QPointF(reversed.elementAt(3)), c.out);
    }
}

TEST_F(CanvasConnectionGeometry, PathThroughWaypointsUsesCentredTangents)
{
    setEnds({0, 0}, {600, 0});
    model.setConnectionWaypoints(id, {QPointF(300, 300)});
    ASSERT_EQ(item->waypoints().size(), 1);
    QList<QPointF> points, tangents;
    item->buildPathPoints(points, tangents);
    ASSERT_EQ(points.size(), 3);
    EXPECT_EQ(tangents[0], QPointF(1, 0));
    EXPECT_EQ(tangents[1], QPointF(1, 0)); // (600,0) - (0,0) normalised
    EXPECT_EQ(tangents[2], QPointF(1, 0));
    const QPainterPath path = item->connectionPath();
    ASSERT_EQ(path.elementCount(), 7);
    // Chord 424.26: k = min(141.42, 66.67) = 200 / 3.
    const qreal k = 200.0 / 3.0;
    // The control points lie k along the tangents: 0 + k on leaving the first point and 300 - k on
    // reaching the waypoint, at the waypoint's own height because its tangent is level.
    EXPECT_NEAR(path.elementAt(1).x, k, 1e-9);
    EXPECT_NEAR(path.elementAt(1).y, 0, 1e-9);
    EXPECT_NEAR(path.elementAt(2).x, 300 - k, 1e-9);
    EXPECT_NEAR(path.elementAt(2).y, 300, 1e-9);
    EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(300, 300));

    // A short chord takes a third of its length.
    setEnds({0, 0}, {60, 0});
    // Each chord is now 30, and its third, 10, is below the limit of 66.67.
    model.setConnectionWaypoints(id, {QPointF(30, 0)});
    const QPainterPath shortPath = item->connectionPath();
    EXPECT_NEAR(shortPath.elementAt(1).x, 10, 1e-9);
}

TEST_F(CanvasConnectionGeometry, TangentsOfCoincidentWaypoints)
{
    setEnds({0, 0}, {0, 0});
    // Points: (0,0) (100,0) (100,0) (0,0). Inner point 1: centred difference
    // (100,0)-(0,0) is used; inner point 2: centred difference (0,0)-(100,0)
    // is non-zero too.
    model.setConnectionWaypoints(id, {QPointF(100, 0), QPointF(100, 0)});
    QList<QPointF> points, tangents;
    item->buildPathPoints(points, tangents);
    ASSERT_EQ(tangents.size(), 4);
    EXPECT_EQ(tangents[1], QPointF(1, 0));
    EXPECT_EQ(tangents[2], QPointF(-1, 0));
    // All four at one place: both differences vanish, the tangent stays (1,0).
    model.setConnectionWaypoints(id, {QPointF(0, 0), QPointF(0, 0)});
    // The lists still hold the earlier result, whose tangents[2] was (-1, 0), so reading (1, 0)
    // below shows that the call replaces their content and does not append.
    item->buildPathPoints(points, tangents);
    EXPECT_EQ(tangents[1], QPointF(1, 0));
    EXPECT_EQ(tangents[2], QPointF(1, 0));
    // Centred difference zero, forward difference not: (0,0) (50,50) (0,0) (0,0).
    setEnds({0, 0}, {0, 0});
    model.setConnectionWaypoints(id, {QPointF(50, 50), QPointF(0, 0)});
    item->buildPathPoints(points, tangents);
    // Point 1 has (0, 0) on both sides, so the step forward from (50, 50) to (0, 0) is used: (-50,
    // -50), normalised to about -0.707 in each coordinate.
    EXPECT_NEAR(tangents[1].x(), -std::sqrt(0.5), 1e-9);
    EXPECT_NEAR(tangents[1].y(), -std::sqrt(0.5), 1e-9);
}

struct SegmentCase
{
    QPointF point;
    int segment;
};

TEST_F(CanvasConnectionGeometry, NearestSegment)
{
    setEnds({0, 0}, {900, 0});
    EXPECT_EQ(item->nearestSegment(QPointF(450, 300)), 0); // no waypoints
    model.setConnectionWaypoints(id, {QPointF(300, 0), QPointF(600, 0)});
    // Waypoints at x 300 and 600 split the line into segments 0 to 2, counted from the out end.
    // The points lie on either side of a waypoint, such as 590 and 610, but not on one, where two
    // segments are equally near. The point at 1000 is past the in end and still belongs to the
    // last segment.
    const SegmentCase cases[] = {
        {{100, 5}, 0}, {{299, 40}, 0}, {{450, -10}, 1}, {{590, 0}, 1}, {{610, 0}, 2}, {{1000, 50}, 2},
    };
    for (const SegmentCase& c : cases)
        EXPECT_EQ(item->nearestSegment(c.point), c.segment) << c.point.x();
}

TEST_F(CanvasConnectionGeometry, BentPathShiftsOneControlPoint)
{
    setEnds({0, 0}, {300, 50});
    // Out grab without waypoints: c1 moves by twice the drag.
    item->beginPress(QPointF(10, 0), PortType::Out);
    // The drag is (10, 5), doubled to (20, 10), which takes c1 from (100, 0) to (120, 10) and
    // leaves c2 alone.
    item->setPressDragPoint(QPointF(20, 5));
    QPainterPath bent = item->bentPath();
    EXPECT_EQ(QPointF(bent.elementAt(1)), QPointF(120, 10));
    EXPECT_EQ(QPointF(bent.elementAt(2)), QPointF(200, 50));
    item->clearPress();
    item->beginPress(QPointF(290, 50), PortType::In);
    // The drag (-10, 0), doubled, moves c2 from (200, 50) to (180, 50). c1 must be back at (100,
    // 0), with nothing left of the first press.
    item->setPressDragPoint(QPointF(280, 50));
    bent = item->bentPath();
    EXPECT_EQ(QPointF(bent.elementAt(1)), QPointF(100, 0));
    EXPECT_EQ(QPointF(bent.elementAt(2)), QPointF(180, 50));
    item->clearPress();

    // With waypoints: an In grab bends the last segment at its in side.
    setEnds({0, 0}, {900, 0});
    model.setConnectionWaypoints(id, {QPointF(300, 0), QPointF(600, 0)});
    const QPainterPath plain = item->connectionPath();
    item->beginPress(QPointF(850, 0), PortType::In);
    item->setPressDragPoint(QPointF(850, 10));
    bent = item->bentPath();
    ASSERT_EQ(bent.elementCount(), plain.elementCount());
    for (int e = 0; e < plain.elementCount(); ++e) {
        // Three segments give ten elements; index 8 is the second control point of the last
        // segment, just before the end at 9, and moves by twice the drag of (0, 10).
        const QPointF expected =
            e == 8 ? QPointF(plain.elementAt(e)) + QPointF(0, 20) : QPointF(plain.elementAt(e));
        EXPECT_EQ(QPointF(bent.elementAt(e)), expected) << e;
    }
    item->clearPress();
}

TEST_F(CanvasConnectionGeometry, BoundingRectGrowsWhilePressed)
{
    ConnectionStyle().makeDefault();
    setEnds({0, 0}, {300, 50});
    const qreal d = StyleSet::connectionStyle().pointDiameter();
    const QRectF idle = item->boundingRect();
    // Left and top move out by d, right and bottom by 2d, so width and height each grow by 3d.
    EXPECT_EQ(idle, QRectF(-d, -d, 300 + 3 * d, 50 + 3 * d));
    item->beginPress(QPointF(150, 25), PortType::In);
    const QRectF pressed = item->boundingRect();
    // The press alone, before any drag, adds 30 above and 60 below.
    EXPECT_EQ(pressed.top(), idle.top() - 30);
    EXPECT_EQ(pressed.bottom(), idle.bottom() + 60);
    EXPECT_EQ(pressed.left(), idle.left());
    item->clearPress();
}

TEST(CanvasConnectionShape, SampleCountIsBounded)
{
    // Twenty samples for each segment, of which there is one more than waypoints, up to 200: 8
    // waypoints give 9 * 20 = 180, 9 reach the limit, and 20 would give 420 without it.
    const std::pair<qsizetype, int> cases[] = {{0, 20}, {1, 40}, {8, 180}, {9, 200}, {20, 200}, {1000, 200}};
    for (const auto& [waypoints, samples] : cases)
        EXPECT_EQ(connectionShapeSamples(waypoints), samples) << waypoints;
}

TEST_F(CanvasConnectionGeometry, ShapeFollowsThePathWithinFiveUnits)
{
    setEnds({0, 0}, {400, 100});
    const QPainterPath shape = item->shape();
    const QPainterPath path = item->connectionPath();
    for (int i = 0; i <= 10; ++i) {
        const QPointF p = path.pointAtPercent(i / 10.0);
        EXPECT_TRUE(shape.contains(p + QPointF(0, 3))) << i;
    }
    // The path runs at a slope of 1/3 here, so a vertical offset of 15 is still about 14 away from
    // it, well outside the shape.
    EXPECT_FALSE(shape.contains(path.pointAtPercent(0.5) + QPointF(0, 15)));
}

TEST_F(CanvasConnectionGeometry, WaypointChangesReachTheItemsOfTheirConnectionOnly)
{
    const ConnectionId otherId{9, 0, 10, 1};
    auto other = std::make_unique<ConnectionGraphicsObject>(*scene, otherId, false);
    // A second item of the same connection, as a relink makes for a moment.
    auto twin = std::make_unique<ConnectionGraphicsObject>(*scene, id, false);
    const QList<QPointF> two{QPointF(10, 20), QPointF(30, 40)};

    // The test adds no connection to the model first: waypoints are stored and signalled by id
    // alone.
    model.setConnectionWaypoints(id, two);
    EXPECT_EQ(item->waypoints(), two);
    EXPECT_EQ(twin->waypoints(), two);
    EXPECT_EQ(item->waypointHandles().size(), 2);
    EXPECT_TRUE(other->waypoints().isEmpty());

    model.setConnectionWaypoints(otherId, {QPointF(5, 5)});
    EXPECT_EQ(other->waypoints(), (QList<QPointF>{QPointF(5, 5)}));
    EXPECT_EQ(item->waypoints(), two);

    twin.reset();
    model.moveConnectionWaypoint(id, 0, QPointF(11, 22));
    EXPECT_EQ(item->waypoints().first(), QPointF(11, 22));

    // A re-keyed item follows its new id and no longer the old one.
    const ConnectionId moved{7, 0, 8, 1};
    item->setConnectionId(moved);
    model.setConnectionWaypoints(id, {QPointF(1, 1)});
    // The item held two waypoints under its old id. The new id has none in the model yet, so the
    // list must be empty, neither left over nor refilled with (1, 1).
    EXPECT_TRUE(item->waypoints().isEmpty());
    model.setConnectionWaypoints(moved, {QPointF(2, 2), QPointF(3, 3), QPointF(4, 4)});
    EXPECT_EQ(item->waypoints().size(), 3);
    EXPECT_EQ(item->waypointHandles().size(), 3);
    EXPECT_EQ(other->waypoints().size(), 1);
}

TEST_F(CanvasConnectionGeometry, WaypointChangesReachTheItemsLeftWhenTheFirstOfAConnectionGoes)
{
    // The fixture's item was made first; two more of the same connection
    // follow. Each item that goes leaves the others hearing of changes,
    // whichever was made first.
    auto second = std::make_unique<ConnectionGraphicsObject>(*scene, id, false);
    auto third = std::make_unique<ConnectionGraphicsObject>(*scene, id, false);
    item.reset();
    model.setConnectionWaypoints(id, {QPointF(1, 2)});
    EXPECT_EQ(second->waypoints(), (QList<QPointF>{QPointF(1, 2)}));
    EXPECT_EQ(third->waypoints(), (QList<QPointF>{QPointF(1, 2)}));

    second.reset();
    model.setConnectionWaypoints(id, {QPointF(3, 4), QPointF(5, 6)});
    EXPECT_EQ(third->waypoints().size(), 2);
    EXPECT_EQ(third->waypointHandles().size(), 2);

    // Gone as well: a change reaches no item, and a new item of the
    // connection hears the next one.
    third.reset();
    model.setConnectionWaypoints(id, {QPointF(7, 8)});
    // Made when the model already holds (7, 8), so no signal for that change reaches it and it
    // must read the waypoints as it is built.
    auto fourth = std::make_unique<ConnectionGraphicsObject>(*scene, id, false);
    EXPECT_EQ(fourth->waypoints(), (QList<QPointF>{QPointF(7, 8)}));
    EXPECT_EQ(fourth->waypointHandles().size(), 1);
    model.setConnectionWaypoints(id, {});
    EXPECT_TRUE(fourth->waypoints().isEmpty());
    EXPECT_TRUE(fourth->waypointHandles().isEmpty());
}

TEST_F(CanvasConnectionGeometry, ItemsGoingTogetherLeaveTheOthersHearingOfChanges)
{
    const ConnectionId otherId{9, 0, 10, 1};
    auto other = std::make_unique<ConnectionGraphicsObject>(*scene, otherId, false);
    // Not all the model's items go: the one left still hears its changes.
    ConnectionGraphicsObject::goingTogether({item.get()});
    // goingTogether has to come before this, while the pointer passed to it still refers to a live
    // item.
    item.reset();
    model.setConnectionWaypoints(otherId, {QPointF(5, 5)});
    EXPECT_EQ(other->waypoints(), (QList<QPointF>{QPointF(5, 5)}));

    // All of them go: an item made afterwards hears the changes of its own
    // connection, and no other's.
    ConnectionGraphicsObject::goingTogether({other.get()});
    other.reset();
    // No earlier item is left at this point, so this one cannot rely on anything they set up to
    // hear the model.
    auto later = std::make_unique<ConnectionGraphicsObject>(*scene, id, false);
    model.setConnectionWaypoints(otherId, {QPointF(6, 6)});
    EXPECT_TRUE(later->waypoints().isEmpty());
    model.setConnectionWaypoints(id, {QPointF(1, 2), QPointF(3, 4)});
    EXPECT_EQ(later->waypoints().size(), 2);
    EXPECT_EQ(later->waypointHandles().size(), 2);
}

TEST_F(CanvasConnectionGeometry, BoundsFollowEndsWaypointsAndPlacement)
{
    ConnectionStyle().makeDefault();
    // Works out the bounds anew from the item's present ends, waypoints and path. It runs after
    // each step on the same item, so a boundingRect kept from an earlier step would differ.
    const auto expectBounds = [&](const char* step) {
        // The path's own extent, widened by the point diameter.
        const auto [c1, c2] = item->controlPoints();
        QRectF rect = QRectF(item->endPoint(PortType::Out), item->endPoint(PortType::In)).normalized() |
                      QRectF(c1, c2).normalized();
        if (!item->waypoints().isEmpty())
            rect |= item->connectionPath().controlPointRect();
        const qreal d = StyleSet::connectionStyle().pointDiameter();
        EXPECT_EQ(item->boundingRect(), rect.adjusted(-d, -d, 2 * d, 2 * d)) << step;
    };
    setEnds({0, 0}, {300, 50});
    expectBounds("ends set");
    setEnds({-400, 200}, {100, -900});
    expectBounds("ends moved, input to the right and above");
    model.setConnectionWaypoints(id, {QPointF(2000, 0), QPointF(0, 3000)});
    expectBounds("waypoints far out");
    model.removeConnectionWaypoint(id, 0);
    expectBounds("one waypoint gone");
    // Qt takes boundingRect in item coordinates, so a waypoint fixed in the scene shifts against
    // the item: the remaining (0, 3000) falls at (-500, 2500) once the item stands at (500, 500).
    item->setPos(500, 500);
    expectBounds("item moved, waypoints stay in the scene");
    model.setConnectionWaypoints(id, {});
    expectBounds("waypoints cleared");
}

} // namespace
