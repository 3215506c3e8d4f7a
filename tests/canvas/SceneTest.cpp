/*
 * Runs the graphics scene over a test graph model and checks that its items mirror the model:
 * built at construction and on a full reset, then added, moved, re-keyed and removed as the
 * model's signals arrive, or let go over several steps. The second half replays connection drags:
 * construction items are started directly or by a relink, their loose ends are moved, and the drag
 * is finished or cancelled. What counts afterwards is the model's connections, the reports to the
 * user's side and the waypoints kept in a stash. A scene is destroyed before the model it was
 * built over.
 */
#include "canvas/BasicGraphicsScene.h"
#include "canvas/CommentGraphicsObject.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/ConnectionWaypointGraphicsObject.h"
#include "canvas/NodeGraphicsObject.h"

#include "tests/canvas/support/SignalLog.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsView>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

using namespace QtNodes;
using canvastest::SignalLog;
using canvastest::TestGraphModel;

namespace {

class CanvasScene : public ::testing::Test
{
protected:
    // The test framework makes a new fixture object for each test, so node and comment ids start
    // over. Being a base class member, it also outlives scenes held by a test body or a derived
    // fixture.
    TestGraphModel model;
};

QList<NodeId> nodeCreationOrder(BasicGraphicsScene& scene)
{
    // Node items share one z value, so ascending stacking order is creation order.
    QList<NodeId> order;
    // Connections, comments and waypoint handles come in the same list. The type check filters
    // them out and is also what makes the static cast below valid.
    for (QGraphicsItem* item : scene.items(Qt::AscendingOrder))
        if (item->type() == NodeItemType)
            order.append(static_cast<NodeGraphicsObject*>(item)->nodeId());
    return order;
}

TEST_F(CanvasScene, PopulatesOneItemPerObjectComponentByComponent)
{
    const NodeId a = model.addNodeAt("Pass", QPointF(0, 0));
    const NodeId b = model.addNodeAt("Pass", QPointF(200, 0));
    const NodeId c = model.addNodeAt("Pass", QPointF(400, 0));
    const NodeId lone = model.addNodeAt("Source", QPointF(0, 300));
    // A connection id reads out node, out port, in node, in port. These two form the chain a to b
    // to c, while the Source node stays a component of its own.
    model.addConnection({a, 0, b, 1});
    model.addConnection({b, 0, c, 1});
    model.addComment(CommentData{QRectF(0, 0, 50, 50), Qt::red, "one", ""});
    model.addComment(CommentData{QRectF(0, 0, 60, 60), Qt::red, "two", ""});
    BasicGraphicsScene scene(model);

    int nodes = 0, connections = 0, comments = 0;
    for (QGraphicsItem* item : scene.items()) {
        // The comparison yields 0 or 1, so each item raises at most one of the three counters;
        // waypoint handles or other kinds would raise none.
        nodes += item->type() == NodeItemType;
        connections += item->type() == ConnectionItemType;
        comments += item->type() == CommentItemType;
    }
    EXPECT_EQ(nodes, 4);
    EXPECT_EQ(connections, 2);
    EXPECT_EQ(comments, 2);
    for (NodeId n : {a, b, c, lone})
        EXPECT_NE(scene.nodeGraphicsObject(n), nullptr);
    EXPECT_NE(scene.connectionGraphicsObject({a, 0, b, 1}), nullptr);
    EXPECT_NE(scene.commentGraphicsObject(1), nullptr);

    // A walk along out connections never lets another component in between a
    // node and the out peers it queued.
    const QList<NodeId> order = nodeCreationOrder(scene);
    ASSERT_EQ(order.size(), 4);
    // Where the walk starts is left open. Had it begun at c, b would come after it and the pair
    // would say nothing, so the place of the lone node is checked only when the out node was
    // created before its peer.
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, c}}) {
        const qsizetype i = order.indexOf(from), j = order.indexOf(to), k = order.indexOf(lone);
        if (i < j) {
            EXPECT_FALSE(k > i && k < j);
        }
    }
}

TEST_F(CanvasScene, PopulatesEveryNodeAndConnectionWhateverTheSpreadOfTheIds)
{
    // Close ids are met through flags over their span, ids spread wider
    // through a set: both must reach every node once.
    for (const int made : {3, 200}) {
        // A local model is used because each round needs its own spread of ids; the fixture's
        // model stays empty in this test.
        TestGraphModel spread;
        QList<NodeId> ids;
        for (int i = 0; i < made; ++i)
            ids.append(spread.addNodeAt("Pass", QPointF(100 * i, 0)));
        // First, middle and last: with 3 nodes these are neighbours and nothing is deleted, with
        // 200 they are the entries at 0, 100 and 199 and the 197 others go. The list has to be
        // ascending, because the sorted result is compared with it directly.
        const QList<NodeId> kept{ids.front(), ids.at(made / 2), ids.back()};
        for (const NodeId id : ids)
            if (!kept.contains(id))
                spread.deleteNode(id);
        // The chain runs from the first id to the last and back to the middle one, so following
        // connections does not meet the ids in numeric order.
        spread.addConnection({kept[0], 0, kept[2], 1});
        spread.addConnection({kept[2], 0, kept[1], 1});
        BasicGraphicsScene scene(spread);

        QList<NodeId> order = nodeCreationOrder(scene);
        // Creation order depends on the walk and is not the point here. Sorting leaves a
        // comparison that still fails on a missing node as well as on one created twice, since a
        // duplicate would lengthen the list.
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, kept) << made;
        int connections = 0;
        for (QGraphicsItem* item : scene.items())
            connections += item->type() == ConnectionItemType;
        EXPECT_EQ(connections, 2) << made;
        EXPECT_NE(scene.connectionGraphicsObject({kept[0], 0, kept[2], 1}), nullptr) << made;
        EXPECT_NE(scene.connectionGraphicsObject({kept[2], 0, kept[1], 1}), nullptr) << made;
    }
}

TEST_F(CanvasScene, FullResetRebuildsEverythingAndDropsTheDrag)
{
    const NodeId a = model.addNodeAt("Source", QPointF(0, 0));
    BasicGraphicsScene scene(model);
    // A QPointer turns null when its object is destroyed. Comparing addresses would prove less,
    // because the rebuilt item could be allocated where the old one was.
    QPointer<NodeGraphicsObject> before = scene.nodeGraphicsObject(a);
    // The in end is left invalid, which makes this a connection still being dragged. It exists in
    // the scene alone, so the reset cannot rebuild it from the model and has to discard it.
    scene.startConstructionItems({{ConnectionId{a, 0, InvalidNodeId, InvalidPortIndex}, false}},
                                 QPointF(5, 5));
    int resets = 0;
    QObject::connect(&scene, &BasicGraphicsScene::modelFullReset, [&] { ++resets; });
    emit model.modelFullyUpdated();
    EXPECT_EQ(resets, 1);
    EXPECT_TRUE(scene.constructionItems().isEmpty());
    EXPECT_TRUE(before.isNull()); // the old item was destroyed
    EXPECT_NE(scene.nodeGraphicsObject(a), nullptr);
}

// Remembers what each paint of its viewport covered.
class RecordingView : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;
    // In paint order, so the last entry is the newest. The tests clear it before the step they
    // look at, which keeps earlier paints out of the answer.
    QList<QRegion> painted;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The exact region is kept, not its bounding rectangle: two small paints in opposite
        // corners would otherwise look like a paint of the whole viewport.
        painted.append(event->region());
        QGraphicsView::paintEvent(event);
    }
};

// Subtracts the region from the rectangle and asks whether anything is left. Two halves, 0 to 5
// and 5 to 10 across, together cover a rectangle 10 wide although neither does alone.
bool covers(const QRegion& region, const QRect& rect)
{
    return (QRegion(rect) - region).isEmpty();
}

TEST_F(CanvasScene, FullResetPlacesEveryItemAndLaterChangesStillReachTheView)
{
    const NodeId a = model.addNodeAt("Source", QPointF(0, 0));
    const NodeId b = model.addNodeAt("Sink", QPointF(300, 120));
    const ConnectionId c{a, 0, b, 0};
    model.addConnection(c);
    model.setConnectionWaypoints(c, {QPointF(150, 300)});
    BasicGraphicsScene scene(model);
    // Set explicitly because Qt otherwise derives it from the items and grows it as they move. At
    // 600 by 500 it fits into the 620 by 520 view, so moving a node does not scroll the view and
    // cause a repaint of its own.
    scene.setSceneRect(-50, -50, 600, 500);
    RecordingView view(&scene);
    view.resize(620, 520);
    view.show();
    // Lets the first paint happen now, so that what is recorded later stems from the reset.
    QCoreApplication::processEvents();

    emit model.modelFullyUpdated();
    ConnectionGraphicsObject* item = scene.connectionGraphicsObject(c);
    ASSERT_NE(item, nullptr);
    // Both ends are compared in scene coordinates, since a connection and a node each give their
    // points in their own local system. An end that was never placed after the rebuild would show
    // up here.
    for (const auto& [side, node] : {std::pair{PortType::Out, a}, std::pair{PortType::In, b}}) {
        const NodeGraphicsObject* end = scene.nodeGraphicsObject(node);
        EXPECT_EQ(item->mapToScene(item->endPoint(side)), end->mapToScene(end->portPosition(side, 0)));
    }
    ASSERT_EQ(item->waypointHandles().size(), 1);
    EXPECT_EQ(item->waypointHandles().front()->scenePos(), QPointF(150, 300));
    // The handle, made before its connection entered the scene, came in with it.
    EXPECT_EQ(item->waypointHandles().front()->scene(), &scene);
    EXPECT_TRUE(scene.items().contains(item->waypointHandles().front()));
    // The grid files the item with the bounds of its placed ends and
    // waypoint (rounded outwards to floats).
    const QRectF filed = scene.itemGrid().filedBounds(item);
    // Containment is tested both ways: the filed rectangle must hold the bounds, and the bounds
    // grown by 0.01 must hold the filed rectangle. The first lets no part of the item be missed by
    // a lookup, the second rejects a filing that is merely far too large.
    const QRectF bounds = item->sceneBoundingRect();
    EXPECT_TRUE(filed.contains(bounds));
    EXPECT_TRUE(bounds.adjusted(-0.01, -0.01, 0.01, 0.01).contains(filed));
    EXPECT_TRUE(item->sceneBoundingRect().contains(QPointF(150, 300)));

    // The reset has only asked for a repaint so far; it runs in the event loop below. Clearing the
    // list first means the region checked next was painted with the rebuilt items.
    view.painted.clear();
    QCoreApplication::processEvents();
    ASSERT_FALSE(view.painted.isEmpty());
    EXPECT_TRUE(covers(view.painted.back(), view.viewport()->rect()));

    // A change after the reset is repainted where it is, not taken as covered.
    view.painted.clear();
    model.setNodeData(a, NodeRole::Position, QPointF(40, 260));
    QCoreApplication::processEvents();
    // Mapping a scene rectangle gives a polygon in viewport coordinates; its bounding rectangle
    // can be compared with the recorded regions, which use the same coordinates.
    const QRect moved = view.mapFromScene(scene.nodeGraphicsObject(a)->sceneBoundingRect()).boundingRect();
    ASSERT_FALSE(view.painted.isEmpty());
    EXPECT_TRUE(view.painted.back().intersects(moved));
    // The reset repainted the whole viewport. A single moved node must not do so again, which
    // shows that the scene went back to updating by area.
    EXPECT_FALSE(covers(view.painted.back(), view.viewport()->rect()));
}

// A scene that lets its items go over several steps: three nodes, two
// connections (one with two waypoint handles), a comment, and one item of
// another kind that the scene does not own.
struct DropFixture
{
    // The initialisers below run in declaration order: the nodes go into this model, the
    // connection ids are built from their ids, and the constructor body then fills in the rest
    // before it makes the scene. The scene comes later in the list and so is destroyed first.
    TestGraphModel model;
    NodeId a = model.addNodeAt("Source", QPointF(0, 0));
    NodeId b = model.addNodeAt("Pass", QPointF(300, 0));
    NodeId c = model.addNodeAt("Sink", QPointF(600, 100));
    ConnectionId first{a, 0, b, 1};
    ConnectionId second{b, 0, c, 0};
    std::unique_ptr<BasicGraphicsScene> scene;
    // Stands for no object of the model, so a drop must leave it alone. Once added, it belongs to
    // QGraphicsScene in Qt's sense and is deleted with the scene, which is why nothing here frees
    // it.
    QGraphicsRectItem* other = new QGraphicsRectItem(0, 0, 10, 10);
    // Weak pointers to the scene's node, connection and comment items. They turn null one by one
    // as items are destroyed, so they can still be asked after the scene itself is gone.
    std::vector<QPointer<QGraphicsObject>> owned;

    DropFixture()
    {
        model.addConnection(first);
        model.addConnection(second);
        model.setConnectionWaypoints(second, {QPointF(400, 200), QPointF(500, 200)});
        model.addComment(CommentData{QRectF(-20, -20, 80, 80), Qt::red, "note", ""});
        scene = std::make_unique<BasicGraphicsScene>(model);
        scene->addItem(other);
        // The list includes child items. The plain rectangle and the waypoint handles are no
        // QGraphicsObjects, give null and are skipped, which leaves six of the nine items.
        for (QGraphicsItem* item : scene->items())
            if (QGraphicsObject* object = item->toGraphicsObject())
                owned.emplace_back(object);
    }

    // Steps until the drop is done; how many it took, or -1 past a bound.
    int dropAll()
    {
        // The bound turns a drop that never reports its end into a failed check instead of a
        // hanging test. The step that returns true is counted too.
        for (int steps = 1; steps < 1000; ++steps)
            if (scene->dropItemsStep())
                return steps;
        return -1;
    }

    bool ownedAllGone() const
    {
        // An empty list would pass as well, so the first test to use this asserts that six items
        // were recorded.
        return std::all_of(owned.begin(), owned.end(), [](const auto& item) { return item.isNull(); });
    }
};

TEST_F(CanvasScene, ADropOverStepsLetsEveryItemGoAndKeepsTheOthers)
{
    DropFixture fixture;
    BasicGraphicsScene& scene = *fixture.scene;
    // The view is open during the drop, so items leave the scene while something is displaying it.
    RecordingView view(&scene);
    view.resize(700, 400);
    view.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(fixture.owned.size(), 6u); // three nodes, two connections, one comment
    ASSERT_EQ(scene.items().size(), 9);  // and the two handles and the other item

    scene.beginDroppingItems();
    EXPECT_TRUE(scene.droppingItems());
    const int steps = fixture.dropAll();
    // One step would mean that the work was not spread out at all.
    EXPECT_GT(steps, 1);
    EXPECT_FALSE(scene.droppingItems());
    EXPECT_TRUE(fixture.ownedAllGone());
    EXPECT_EQ(scene.items(), QList<QGraphicsItem*>{fixture.other});
    // The other item is still in the scene at this point, so the grid holds no entry for it.
    EXPECT_EQ(scene.itemGrid().size(), 0u);
    // The lookups by id have to forget the items along with the scene; an entry left behind would
    // hand out a pointer to a destroyed object.
    for (const NodeId node : {fixture.a, fixture.b, fixture.c})
        EXPECT_EQ(scene.nodeGraphicsObject(node), nullptr);
    EXPECT_EQ(scene.connectionGraphicsObject(fixture.second), nullptr);
    EXPECT_EQ(scene.commentGraphicsObject(1), nullptr);

    // The scene goes on taking items, and a view shows them.
    const NodeId later = fixture.model.addNodeAt("Pass", QPointF(50, 50));
    ASSERT_NE(scene.nodeGraphicsObject(later), nullptr);
    // The kept item and the new node. The dropped objects are still in the model, but adding a
    // node does not bring their items back.
    EXPECT_EQ(scene.items().size(), 2);
    EXPECT_TRUE(scene.itemGrid().contains(scene.nodeGraphicsObject(later)));
    view.painted.clear();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.painted.isEmpty());
}

// Whatever step a drop has reached, a full reset or a new item finishes it
// first: nothing is deleted twice or left behind, and the other item stays.
TEST_F(CanvasScene, ADropCutShortAtAnyStepIsFinishedFirst)
{
    // Measured once on a throwaway fixture. The later fixtures are built alike and need the same
    // number, so the loop can interrupt at each point before the end: a drop of 4 steps is cut
    // short after 0, 1, 2 and 3.
    int steps = 0;
    {
        DropFixture fixture;
        fixture.scene->beginDroppingItems();
        steps = fixture.dropAll();
    }
    ASSERT_GT(steps, 1);
    for (const bool reset : {true, false}) {
        for (int done = 0; done < steps; ++done) {
            DropFixture fixture;
            BasicGraphicsScene& scene = *fixture.scene;
            scene.beginDroppingItems();
            // None of these steps may report the end, since done stays below the measured count; a
            // true here would mean that the interruption came too late to test anything.
            for (int step = 0; step < done; ++step)
                ASSERT_FALSE(scene.dropItemsStep()) << done;
            if (reset) {
                // The model was never emptied, so the reset first finishes the drop and then
                // builds everything again: three nodes, two connections, one comment, two handles
                // and the other item make 9.
                emit fixture.model.modelFullyUpdated();
                EXPECT_FALSE(scene.droppingItems()) << done;
                EXPECT_TRUE(fixture.ownedAllGone()) << done;
                // The model's items are back, made anew.
                EXPECT_EQ(scene.items().size(), 9) << done;
                EXPECT_NE(scene.nodeGraphicsObject(fixture.b), nullptr) << done;
                ASSERT_NE(scene.connectionGraphicsObject(fixture.second), nullptr) << done;
                EXPECT_EQ(scene.connectionGraphicsObject(fixture.second)->waypointHandles().size(), 2) << done;
            } else {
                // Without a reset only the new node gets an item. The rest of the old ones must be
                // gone by the time the addition returns, which leaves it and the other item.
                const NodeId later = fixture.model.addNodeAt("Pass", QPointF(50, 50));
                EXPECT_FALSE(scene.droppingItems()) << done;
                EXPECT_TRUE(fixture.ownedAllGone()) << done;
                ASSERT_NE(scene.nodeGraphicsObject(later), nullptr) << done;
                EXPECT_EQ(scene.items().size(), 2) << done;
            }
            EXPECT_TRUE(scene.items().contains(fixture.other)) << done;
            // With no drop under way a step reports the end at once, so a caller that keeps
            // stepping after an interruption stops instead of looping.
            EXPECT_TRUE(scene.dropItemsStep()) << done;
        }
    }
    // A scene that goes with a drop under way takes every item with it.
    DropFixture fixture;
    fixture.scene->beginDroppingItems();
    ASSERT_FALSE(fixture.scene->dropItemsStep());
    // This is the reset of the unique_ptr, which destroys the scene and has nothing to do with a
    // model reset. The fixture lives on, so its weak pointers can tell whether the items not yet
    // dropped went too.
    fixture.scene.reset();
    EXPECT_TRUE(fixture.ownedAllGone());
}

// A node item enters the scene laid out and in its place, made by a reset or
// for a node added later: the scene's listeners learn that place, the grid
// files the item's bounds there, and a view finds it there.
TEST_F(CanvasScene, ANewNodeItemIsFiledAndReportedWhereItIs)
{
    const NodeId a = model.addNodeAt("Sizable", QPointF(120, 80));
    // A new graphics item already stands at (0, 0), and placing it there again is no move as far
    // as Qt is concerned. This node shows that its position is reported all the same.
    const NodeId origin = model.addNodeAt("Pass", QPointF(0, 0));
    BasicGraphicsScene scene(model);
    std::map<NodeId, QPointF> reported;
    QObject::connect(&scene, &BasicGraphicsScene::nodeMoved,
                     [&](NodeId id, QPointF at) { reported[id] = at; });
    // The items made by the scene's constructor were placed before the listener was connected. The
    // reset makes them again, this time with someone listening.
    emit model.modelFullyUpdated();
    const NodeId later = model.addNodeAt("Source", QPointF(-300, 500));
    for (NodeId id : {a, origin, later}) {
        const NodeGraphicsObject* item = scene.nodeGraphicsObject(id);
        ASSERT_NE(item, nullptr);
        // Must come before the lookup with square brackets, which would insert (0, 0) for an
        // unreported id, and that would pass for the node at the origin.
        ASSERT_EQ(reported.count(id), 1u) << id;
        EXPECT_EQ(reported[id], item->pos()) << id;
        EXPECT_EQ(item->pos(), model.nodeData(id, NodeRole::Position).toPointF()) << id;
        const QRectF bounds = item->sceneBoundingRect();
        const QRectF filed = scene.itemGrid().filedBounds(item);
        EXPECT_TRUE(filed.contains(bounds)) << id;
        EXPECT_TRUE(bounds.adjusted(-0.01, -0.01, 0.01, 0.01).contains(filed)) << id;
        // Asks the scene by point rather than by id, so the item must also be found through its
        // place. The cast only matches the list's pointer type; nothing is changed through it.
        EXPECT_TRUE(scene.items(bounds.center()).contains(const_cast<NodeGraphicsObject*>(item))) << id;
    }
}

TEST_F(CanvasScene, NodeDeletionRemovesConnectionItemsFirst)
{
    const NodeId a = model.addNodeAt("Source", QPointF(0, 0));
    const NodeId b = model.addNodeAt("Sink", QPointF(300, 0));
    const NodeId c = model.addNodeAt("Sink", QPointF(300, 200));
    BasicGraphicsScene scene(model);
    model.addConnection({a, 0, b, 0});
    model.addConnection({a, 1, c, 1});
    ASSERT_NE(scene.connectionGraphicsObject({a, 1, c, 1}), nullptr);
    QStringList seen;
    // Connected after the scene was built over the model. Qt calls receivers in the order they
    // were connected, so the scene has already dealt with the signal when this one looks.
    QObject::connect(&model, &AbstractGraphModel::connectionDeleted, [&](ConnectionId id) {
        seen.append(QStringLiteral("connection item %1, node item %2")
                        .arg(scene.connectionGraphicsObject(id) ? "kept" : "gone")
                        .arg(scene.nodeGraphicsObject(a) ? "kept" : "gone"));
    });
    QObject::connect(&model, &AbstractGraphModel::nodeDeleted, [&](NodeId) {
        seen.append(QStringLiteral("node item %1").arg(scene.nodeGraphicsObject(a) ? "kept" : "gone"));
    });
    model.deleteNode(a);
    // Node a has two connections, hence two lines before the one for the node. Its item has to
    // survive until both connection items are gone, because they are attached to it.
    EXPECT_EQ(seen, (QStringList{"connection item gone, node item kept",
                                 "connection item gone, node item kept", "node item gone"}));
    EXPECT_EQ(scene.nodeGraphicsObject(a), nullptr);
    EXPECT_NE(scene.nodeGraphicsObject(b), nullptr);
}

TEST_F(CanvasScene, FollowsPositionAndRekeying)
{
    const NodeId a = model.addNodeAt("Source", QPointF(0, 0));
    const NodeId b = model.addNodeAt("Sink", QPointF(300, 0));
    BasicGraphicsScene scene(model);
    model.addConnection({a, 0, b, 0});
    model.setNodeData(a, NodeRole::Position, QPointF(40, 70));
    EXPECT_EQ(scene.nodeGraphicsObject(a)->pos(), QPointF(40, 70));
    // Fetched after the node moved, so the check below shows that the connection's out end
    // followed the port to its new place.
    ConnectionGraphicsObject* item = scene.connectionGraphicsObject({a, 0, b, 0});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(
        item->mapToScene(item->endPoint(PortType::Out)),
        scene.nodeGraphicsObject(a)->mapToScene(scene.nodeGraphicsObject(a)->portPosition(PortType::Out, 0)));

    emit model.connectionUpdated({7, 0, 8, 0}, {7, 1, 8, 1}); // no item: nothing
    EXPECT_EQ(scene.connectionGraphicsObject({7, 1, 8, 1}), nullptr);
    // Only the signal is raised, the model's own connection stays as it was, so this tests the
    // scene's answer alone. The same item must be found under the new id, not a replacement, which
    // keeps its selection and pointers to it valid.
    emit model.connectionUpdated({a, 0, b, 0}, {a, 1, b, 1});
    EXPECT_EQ(scene.connectionGraphicsObject({a, 0, b, 0}), nullptr);
    EXPECT_EQ(scene.connectionGraphicsObject({a, 1, b, 1}), item);
    EXPECT_EQ(item->connectionId(), (ConnectionId{a, 1, b, 1}));
}

TEST_F(CanvasScene, CommentItemsAndEditingState)
{
    BasicGraphicsScene scene(model);
    const CommentId k = model.addComment(CommentData{QRectF(10, 10, 100, 80), Qt::blue, "t", ""});
    CommentGraphicsObject* item = scene.commentGraphicsObject(k);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pos(), QPointF(10, 10));
    model.setCommentRect(k, QRectF(30, 40, 100, 80));
    EXPECT_EQ(item->pos(), QPointF(30, 40));

    QList<bool> editing;
    QObject::connect(&scene, &BasicGraphicsScene::commentEditingChanged,
                     [&](bool on) { editing.append(on); });
    // The second call repeats the state already reached and must stay silent, so the list holds a
    // single true.
    scene.setActiveComment(item, true);
    scene.setActiveComment(item, true);
    EXPECT_EQ(editing, QList<bool>{true});
    // Deleting the comment being edited has to end the editing as well: listeners get their false,
    // and the scene drops its pointer to an item that no longer exists.
    model.deleteComment(k);
    EXPECT_EQ(editing, (QList<bool>{true, false}));
    EXPECT_EQ(scene.activeComment(), nullptr);
    EXPECT_EQ(scene.commentGraphicsObject(k), nullptr);
}

TEST_F(CanvasScene, ReleaseActiveCommentOnlyForTheActiveOne)
{
    const CommentId a = model.addComment(CommentData{QRectF(0, 0, 10, 10), Qt::blue, "a", ""});
    const CommentId b = model.addComment(CommentData{QRectF(0, 0, 10, 10), Qt::blue, "b", ""});
    BasicGraphicsScene scene(model);
    QList<bool> editing;
    QObject::connect(&scene, &BasicGraphicsScene::commentEditingChanged,
                     [&](bool on) { editing.append(on); });
    // Makes the comment active without editing it, and the signal speaks of editing only.
    scene.setActiveComment(scene.commentGraphicsObject(a), false);
    EXPECT_TRUE(editing.isEmpty());
    // Comment b is not the active one, so giving it up must not take the state away from a.
    scene.releaseActiveComment(scene.commentGraphicsObject(b));
    EXPECT_EQ(scene.activeComment(), scene.commentGraphicsObject(a));
    scene.setActiveComment(scene.commentGraphicsObject(a), true);
    scene.releaseActiveComment(scene.commentGraphicsObject(a));
    // One pair for the whole test: the true comes from switching editing on, the false from
    // releasing the active comment. The earlier calls added nothing.
    EXPECT_EQ(editing, (QList<bool>{true, false}));
    EXPECT_EQ(scene.activeComment(), nullptr);
}

TEST_F(CanvasScene, SnapsHalvesAwayFromZero)
{
    BasicGraphicsScene scene(model);
    // The results are multiples of 15, rounded per coordinate. 22.5 / 15 is 1.5 and goes up to 2,
    // giving 30, while -22.5 goes down to -30; rounding halves upwards would give -15. 52 / 15 is
    // about 3.47 and falls back to 3, giving 45.
    const struct
    {
        QPointF in;
        QPointF snapped;
    } cases[] = {
        {{22.5, -7.4}, {30, 0}},
        {{-22.5, 7.5}, {-30, 15}},
        {{7.4, 52}, {0, 45}},
        {{0, 0}, {0, 0}},
    };
    // Snapping is off at first, and points then come back unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(scene.snapPoint(c.in), c.in);
    scene.setSnapToGrid(true);
    for (const auto& c : cases)
        EXPECT_EQ(scene.snapPoint(c.in), c.snapped) << c.in.x() << "," << c.in.y();
}

TEST_F(CanvasScene, CommentAtPicksTheSmallestArea)
{
    const CommentId big = model.addComment(CommentData{QRectF(0, 0, 200, 100), Qt::blue, "big", ""});
    const CommentId small = model.addComment(CommentData{QRectF(20, 20, 50, 50), Qt::blue, "small", ""});
    const CommentId twin = model.addComment(CommentData{QRectF(300, 0, 40, 40), Qt::blue, "twin1", ""});
    model.addComment(CommentData{QRectF(300, 0, 40, 40), Qt::blue, "twin2", ""});
    BasicGraphicsScene scene(model);
    // The point lies in both the 200 by 100 rectangle and the 50 by 50 one. The areas are 20000
    // and 2500, so the inner comment wins and can be reached although the larger one surrounds it.
    EXPECT_EQ(scene.commentAt(QPointF(30, 30)), small);
    EXPECT_EQ(scene.commentAt(QPointF(150, 90)), big);
    EXPECT_EQ(scene.commentAt(QPointF(200, 100)), big); // edge belongs to the rectangle
    EXPECT_EQ(scene.commentAt(QPointF(310, 10)), twin); // equal areas: the first met
    EXPECT_EQ(scene.commentAt(QPointF(250, 50)), InvalidCommentId);
}

TEST_F(CanvasScene, ConnectionsAtPortSkipsExcludedAndUnselected)
{
    const NodeId s = model.addNodeAt("Source", QPointF(0, 0));
    const NodeId x = model.addNodeAt("Sink", QPointF(300, 0));
    const NodeId y = model.addNodeAt("Sink", QPointF(300, 200));
    model.addConnection({s, 0, x, 0});
    model.addConnection({s, 0, y, 0});
    BasicGraphicsScene scene(model);
    scene.connectionGraphicsObject({s, 0, y, 0})->setSelected(true);
    auto all = scene.connectionsAtPort(s, PortType::Out, 0, false);
    // The order in which a port's connections are listed is not promised, so they are sorted by in
    // node before comparing. Each entry pairs the id with whether its item is selected.
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.first.inNodeId < b.first.inNodeId; });
    EXPECT_EQ(all, (ConnectionSelectionList{{{s, 0, x, 0}, false}, {{s, 0, y, 0}, true}}));
    // With the last flag set, just the selected connections are listed.
    EXPECT_EQ(scene.connectionsAtPort(s, PortType::Out, 0, true),
              (ConnectionSelectionList{{{s, 0, y, 0}, true}}));
    // The extra node and port name the far end to leave out, here the connection that ends at port
    // 0 of y.
    EXPECT_EQ(scene.connectionsAtPort(s, PortType::Out, 0, false, y, 0),
              (ConnectionSelectionList{{{s, 0, x, 0}, false}}));
    EXPECT_EQ(scene.connectionsAtPort(x, PortType::In, 0, false),
              (ConnectionSelectionList{{{s, 0, x, 0}, false}}));
}

// --- ends of connection drags -------------------------------------------------------

class CanvasSceneDrag : public CanvasScene
{
protected:
    void SetUp() override
    {
        CanvasScene::SetUp();
        source = model.addNodeAt("Source", QPointF(0, 0));
        sink = model.addNodeAt("Sink", QPointF(300, 0));
        other = model.addNodeAt("Sink", QPointF(300, 200));
        scene = std::make_unique<BasicGraphicsScene>(model);
        // Made last, after the nodes and the scene, so that the log starts empty and holds only
        // what the test itself causes.
        log = std::make_unique<SignalLog>(model);
    }
    QPointF portAt(NodeId n, PortType side, PortIndex k) const
    {
        NodeGraphicsObject* node = scene->nodeGraphicsObject(n);
        return node->mapToScene(node->portPosition(side, k));
    }
    // Moves every loose end to the point and finishes there.
    void dropAt(QPointF point, NodeId target)
    {
        // The item's state names the side that is still open. Relinked connections can be loose at
        // either end, so the side is asked for instead of assumed.
        for (const auto& item : scene->constructionItems())
            item.first->moveDanglingEnd(item.first->itemState().requiredPort(), point);
        // A null target stands for a drop on empty canvas. The closing false means that shift is
        // not held.
        scene->finishConnectionDrag(
            point, QPoint(), target == InvalidNodeId ? nullptr : scene->nodeGraphicsObject(target), false);
    }
    QStringList userLines() const
    {
        // The log has lines for the model's own changes as well. Those beginning with "user" are
        // the ones that report a finished action, such as a created or deleted connection.
        QStringList out;
        for (const QString& line : log->lines)
            if (line.startsWith("user"))
                out.append(line);
        return out;
    }
    NodeId source{}, sink{}, other{};
    std::unique_ptr<BasicGraphicsScene> scene;
    std::unique_ptr<SignalLog> log;
};

TEST_F(CanvasSceneDrag, FinishWithoutConstructionDoesNothing)
{
    scene->finishConnectionDrag(QPointF(0, 0), QPoint(), scene->nodeGraphicsObject(sink), false);
    scene->cancelConstruction();
    // The complete log is checked here, not just the user's lines: without a drag, neither call
    // may touch the model.
    EXPECT_TRUE(log->lines.isEmpty());
}

TEST_F(CanvasSceneDrag, NewConnectionDroppedOnAPortIsCreated)
{
    const ConnectionSelectionList start{{ConnectionId{source, 0, InvalidNodeId, InvalidPortIndex}, false}};
    scene->startConstructionItems(start, portAt(source, PortType::Out, 0));
    // Tells the scene what the drag began with. The tests that begin with a relink do without this
    // call.
    scene->setStartList(start);
    dropAt(portAt(sink, PortType::In, 0), sink);
    EXPECT_TRUE(model.connectionExists({source, 0, sink, 0}));
    // The log writes a connection as out node, out port, in node, in port.
    EXPECT_EQ(userLines(),
              QStringList{QStringLiteral("userConnectionsCreated [(%1,0,%2,0)]").arg(source).arg(sink)});
    EXPECT_TRUE(scene->constructionItems().isEmpty());
    EXPECT_NE(scene->connectionGraphicsObject({source, 0, sink, 0}), nullptr);
}

TEST_F(CanvasSceneDrag, WrongTypeOrEmptyCanvasReportsNothingForANewConnection)
{
    const ConnectionSelectionList start{{ConnectionId{source, 0, InvalidNodeId, InvalidPortIndex}, false}};
    scene->startConstructionItems(start, portAt(source, PortType::Out, 0));
    scene->setStartList(start);
    dropAt(portAt(sink, PortType::In, 1), sink); // Integer onto String
    EXPECT_TRUE(model.allConnectionIds(source).empty());
    scene->startConstructionItems(start, portAt(source, PortType::Out, 0));
    dropAt(QPointF(150, 400), InvalidNodeId);
    // Covers both drops, as the log is not cleared between them. A new connection that is let go
    // leaves the model as it was before the drag, so there is nothing to report.
    EXPECT_TRUE(userLines().isEmpty());
    EXPECT_TRUE(scene->constructionItems().isEmpty());
}

TEST_F(CanvasSceneDrag, RelinkedConnectionDroppedOnEmptyCanvasIsDeleted)
{
    const ConnectionId c{source, 0, sink, 0};
    model.addConnection(c);
    log->clear();
    // The relink takes the connection out of the model right away and puts a construction item
    // with a loose in end in its place. The outcome is decided only when the drag ends.
    scene->relinkConnections({{c, false}}, PortType::In, portAt(sink, PortType::In, 0), true);
    EXPECT_FALSE(model.connectionExists(c));
    ASSERT_EQ(scene->constructionItems().size(), 1);
    dropAt(QPointF(150, 400), InvalidNodeId);
    // Unlike a new connection dropped on empty canvas, this one existed before the drag, so its
    // loss is a change and is reported.
    EXPECT_EQ(userLines(),
              QStringList{QStringLiteral("userConnectionDeleted [(%1,0,%2,0)]").arg(source).arg(sink)});
}

TEST_F(CanvasSceneDrag, RelinkOntoItsOwnPortReportsNothing)
{
    const ConnectionId c{source, 0, sink, 0};
    model.addConnection(c);
    model.setConnectionWaypoints(c, {QPointF(100, 100)});
    log->clear();
    scene->relinkConnections({{c, false}}, PortType::In, portAt(sink, PortType::In, 0), false);
    // The connection has left the model, but the item being dragged still shows its route.
    EXPECT_EQ(scene->constructionItems().first().first->waypoints(), (QList<QPointF>{QPointF(100, 100)}));
    dropAt(portAt(sink, PortType::In, 0), sink);
    EXPECT_TRUE(model.connectionExists(c));
    // Taken out and put back under the same id, the connection ends as it began; a report would
    // announce a change that did not happen.
    EXPECT_TRUE(userLines().isEmpty());
    // The waypoints came back from the stash.
    EXPECT_EQ(model.connectionWaypoints(c), (QList<QPointF>{QPointF(100, 100)}));
    EXPECT_TRUE(model.stashedConnectionWaypoints(c).isEmpty());
}

TEST_F(CanvasSceneDrag, RelinkToAnotherNodeIsReportedAndKeepsWaypoints)
{
    const ConnectionId c{source, 0, sink, 0};
    model.addConnection(c);
    model.setConnectionWaypoints(c, {QPointF(100, 100)});
    log->clear();
    scene->relinkConnections({{c, true}}, PortType::In, portAt(sink, PortType::In, 0), true);
    dropAt(portAt(other, PortType::In, 0), other);
    const ConnectionId moved{source, 0, other, 0};
    EXPECT_TRUE(model.connectionExists(moved));
    // The two lists hold the ids before and after. The star marks a connection as selected; the
    // flag went in with the relink and has to reach the new item.
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userConnectionsRelinked [(%1,0,%2,0)*] [(%1,0,%3,0)*]")
                                           .arg(source)
                                           .arg(sink)
                                           .arg(other)});
    EXPECT_EQ(model.connectionWaypoints(moved), (QList<QPointF>{QPointF(100, 100)}));
    EXPECT_TRUE(scene->connectionGraphicsObject(moved)->isSelected());
    // Copied, not taken: an undo can still find the old route.
    EXPECT_FALSE(model.stashedConnectionWaypoints(c).isEmpty());
}

TEST_F(CanvasSceneDrag, CancelReportsTheStartList)
{
    const ConnectionId a{source, 0, sink, 0};
    const ConnectionId b{source, 0, other, 0};
    model.addConnection(a);
    model.addConnection(b);
    log->clear();
    // Both connections share the out port and are loosened there together, each keeping its own in
    // end.
    scene->relinkConnections({{a, true}, {b, true}}, PortType::Out, portAt(source, PortType::Out, 0), true);
    EXPECT_EQ(scene->constructionItems().size(), 2);
    scene->cancelConstruction();
    // The connections left the model when the drag began, so cancelling amounts to deleting them.
    // The report names the start list with its order and selection, not the half-open ids of the
    // dragged items.
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userConnectionsDeleted [(%1,0,%2,0)* (%1,0,%3,0)*]")
                                           .arg(source)
                                           .arg(sink)
                                           .arg(other)});
    EXPECT_TRUE(scene->constructionItems().isEmpty());
}

TEST_F(CanvasSceneDrag, RelinkPreparesTheLoopCheck)
{
    const NodeId pass = model.addNodeAt("Pass", QPointF(600, 0));
    const NodeId tail = model.addNodeAt("Pass", QPointF(800, 0));
    model.addConnection({pass, 0, tail, 1});
    const ConnectionId c{source, 0, pass, 1};
    model.addConnection(c);
    // With the out end loose, the walk starts at pass and follows pass to tail. A new connection
    // from tail into pass would close a loop, which is why tail is in the set.
    scene->relinkConnections({{c, false}}, PortType::Out, portAt(source, PortType::Out, 0), true);
    // The fixed end is the in node; the walk follows its out ports.
    EXPECT_EQ(model.linkedNodes(), (NodeIdSet{tail}));
}

TEST_F(CanvasSceneDrag, LongConnectionStartIsReported)
{
    QList<QString> started;
    QObject::connect(scene.get(), &BasicGraphicsScene::startedLongConnection,
                     [&](NodeId n, PortType t, PortIndex p) {
                         // The side is logged as its number. The expected text has 0 for the in
                         // side, followed by port 1.
                         started.append(QStringLiteral("%1 %2 %3").arg(n).arg(int(t)).arg(p));
                     });
    scene->reportStartedLongConnection(sink, PortType::In, 1);
    EXPECT_EQ(started, QList<QString>{QStringLiteral("%1 0 1").arg(sink)});
}

TEST_F(CanvasSceneDrag, TransferStashedWaypoints)
{
    const ConnectionId c{source, 0, sink, 0};
    model.addConnection(c);
    model.setConnectionWaypoints(c, {QPointF(1, 2)});
    // Deleting the connection moves its waypoints into the stash under its id, from where the
    // transfers below read them.
    model.deleteConnection(c);
    const ConnectionId d{source, 1, sink, 1};
    // For a different id the route is copied and the stash keeps it. The target has not been added
    // as a connection here; waypoints can be set for it anyway.
    scene->transferStashedWaypoints(c, d);
    EXPECT_EQ(model.connectionWaypoints(d), (QList<QPointF>{QPointF(1, 2)}));
    EXPECT_FALSE(model.stashedConnectionWaypoints(c).isEmpty());
    // For the same id the route is taken back, which empties the stash.
    scene->transferStashedWaypoints(c, c);
    EXPECT_EQ(model.connectionWaypoints(c), (QList<QPointF>{QPointF(1, 2)}));
    EXPECT_TRUE(model.stashedConnectionWaypoints(c).isEmpty());
    log->clear();
    scene->transferStashedWaypoints(c, c); // nothing left: no change
    EXPECT_TRUE(log->lines.isEmpty());
}

struct ReplaceCase
{
    // Also becomes the last part of the test's name, so it must be unique and made of letters and
    // digits, as the test framework demands.
    const char* name;
    QList<ConnectionId> existing; // before the drag
    ConnectionId relinked;        // invalid out node: a new connection from source's out port 0
    PortType grabbed;             // end of the relinked connection that is dragged
    NodeId target;                // node whose port 0 on the grabbed side receives the drop
    // Shift held at the drop. It asks for a swap, which needs a connection that existed before the
    // drag; for a new one it makes no difference.
    bool shift;
    QList<ConnectionId> after; // exactly the connections of the model afterwards
    const char* report;        // empty: nothing reported
};

// Lets the test framework print a case by its name when it fails, instead of dumping the bytes of
// the struct.
std::ostream& operator<<(std::ostream& os, const ReplaceCase& c)
{
    return os << c.name;
}

// Nodes: 0 Source, 1 Sink, 2 Sink, 3 Source; the model lists what a drop replaces.
class CanvasSceneReplace : public CanvasScene, public ::testing::WithParamInterface<ReplaceCase>
{
};

TEST_P(CanvasSceneReplace, ReportsReplacementsAndSwaps)
{
    // The ids 0 to 3 follow from the order of these four calls, and the case table writes them as
    // plain numbers. Reordering the calls would change the meaning of the cases.
    model.addNodeAt("Source", QPointF(0, 0));
    model.addNodeAt("Sink", QPointF(300, 0));
    model.addNodeAt("Sink", QPointF(300, 200));
    model.addNodeAt("Source", QPointF(0, 300));
    model.setReplacing(true);
    for (const ConnectionId& c : GetParam().existing)
        model.addConnection(c);
    for (const ConnectionId& c : GetParam().existing)
        model.setConnectionWaypoints(c, {QPointF(c.outNodeId * 10, c.inNodeId * 10)});
    BasicGraphicsScene scene(model);
    SignalLog log(model);
    const ReplaceCase& p = GetParam();
    NodeGraphicsObject* target = scene.nodeGraphicsObject(p.target);
    const QPointF drop = target->mapToScene(target->portPosition(p.grabbed, 0));
    // An invalid out node picks the new connection, which starts at port 0 of node 0; the
    // remaining fields of that id are then not read. Otherwise the listed connection is relinked
    // by the end the case names.
    if (p.relinked.outNodeId == InvalidNodeId) {
        const ConnectionSelectionList start{{ConnectionId{0, 0, InvalidNodeId, InvalidPortIndex}, false}};
        scene.startConstructionItems(start, QPointF(0, 0));
        scene.setStartList(start);
    } else {
        scene.relinkConnections({{p.relinked, false}}, p.grabbed, QPointF(0, 0), true);
    }
    for (const auto& item : scene.constructionItems())
        item.first->moveDanglingEnd(p.grabbed, drop);
    scene.finishConnectionDrag(drop, QPoint(), target, p.shift);

    // A set, so that a connection listed under both of its nodes counts once. It is compared as a
    // whole, which also catches a connection that should have been removed.
    ConnectionIdSet after;
    for (NodeId n : model.allNodeIds())
        for (const ConnectionId& c : model.allConnectionIds(n))
            after.insert(c);
    EXPECT_EQ(after, ConnectionIdSet(p.after.begin(), p.after.end()));
    QStringList reports;
    for (const QString& line : log.lines)
        if (line.startsWith("user"))
            reports.append(line);
    // A drag yields at most one report. A drop that replaces something must not announce a
    // deletion and a creation separately.
    EXPECT_EQ(reports, QString(p.report).isEmpty() ? QStringList() : QStringList{QString(p.report)});
}

// This one and the next end at different Sinks, nodes 1 and 2, so dragging the in end of the first
// to node 2 meets the second.
const ConnectionId S{0, 0, 1, 0};
const ConnectionId R{3, 0, 2, 0};

// A replacement reports what was removed, what the drag began with and what it made; dashes stand
// for an open end. In the swap, (0,0,1,0) goes to node 2 and (3,0,2,0) takes the port it left,
// becoming (3,0,1,0). In the duplicate case, dragging the out end to node 3 yields (3,0,1,0),
// which is already there. In the impossible swap, (3,1,2,0) would have to become (3,1,1,0).
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasSceneReplace,
    ::testing::Values(
        ReplaceCase{"NewConnectionReplaces",
                    {{3, 0, 1, 0}},
                    {InvalidNodeId, 0, 0, 0},
                    PortType::In,
                    1,
                    false,
                    {{0, 0, 1, 0}},
                    "userConnectionsReplaced [(3,0,1,0)] [(0,0,-,-)] [(0,0,1,0)]"},
        ReplaceCase{"NewConnectionWithShiftStillReplaces",
                    {{3, 0, 1, 0}},
                    {InvalidNodeId, 0, 0, 0},
                    PortType::In,
                    1,
                    true,
                    {{0, 0, 1, 0}},
                    "userConnectionsReplaced [(3,0,1,0)] [(0,0,-,-)] [(0,0,1,0)]"},
        ReplaceCase{"RelinkWithoutShiftReplaces",
                    {S, R},
                    S,
                    PortType::In,
                    2,
                    false,
                    {{0, 0, 2, 0}},
                    "userConnectionsReplaced [(3,0,2,0)] [(0,0,1,0)] [(0,0,2,0)]"},
        ReplaceCase{"RelinkWithShiftSwaps",
                    {S, R},
                    S,
                    PortType::In,
                    2,
                    true,
                    {{0, 0, 2, 0}, {3, 0, 1, 0}},
                    "userConnectionsSwapped [(0,0,1,0)] [(3,0,2,0)] [(0,0,2,0)] [(3,0,1,0)]"},
        // The drop only repeated a connection that existed: both stay, nothing is reported.
        ReplaceCase{
            "DuplicateDropRestores", {S, {3, 0, 1, 0}}, S, PortType::Out, 3, true, {S, {3, 0, 1, 0}}, ""},
        // The swapped connection would join String to Integer: a plain replacement.
        ReplaceCase{"ImpossibleSwapReplaces",
                    {S, {3, 1, 2, 0}},
                    S,
                    PortType::In,
                    2,
                    true,
                    {{0, 0, 2, 0}},
                    "userConnectionsReplaced [(3,1,2,0)] [(0,0,1,0)] [(0,0,2,0)]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasScene, SwapCarriesTheWaypointsOfTheReplacedConnection)
{
    model.addNodeAt("Source", QPointF(0, 0));
    model.addNodeAt("Sink", QPointF(300, 0));
    model.addNodeAt("Sink", QPointF(300, 200));
    model.addNodeAt("Source", QPointF(0, 300));
    model.setReplacing(true);
    model.addConnection(S);
    model.addConnection(R);
    // The two routes differ, so the checks at the end can tell which connection each one followed.
    model.setConnectionWaypoints(S, {QPointF(1, 1)});
    model.setConnectionWaypoints(R, {QPointF(2, 2)});
    BasicGraphicsScene scene(model);
    NodeGraphicsObject* target = scene.nodeGraphicsObject(2);
    const QPointF drop = target->mapToScene(target->portPosition(PortType::In, 0));
    scene.relinkConnections({{S, false}}, PortType::In, QPointF(0, 0), true);
    scene.constructionItems().first().first->moveDanglingEnd(PortType::In, drop);
    // The final true is the held shift, which makes this a swap.
    scene.finishConnectionDrag(drop, QPoint(), target, true);
    // Each route stays with its connection under the new id: (1, 1) goes along to node 2 with the
    // dragged one, and (2, 2) moves to node 1 with the one that gave way.
    EXPECT_EQ(model.connectionWaypoints({0, 0, 2, 0}), (QList<QPointF>{QPointF(1, 1)}));
    EXPECT_EQ(model.connectionWaypoints({3, 0, 1, 0}), (QList<QPointF>{QPointF(2, 2)}));
}

} // namespace
