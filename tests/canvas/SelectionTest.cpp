/*
 * Exercises how a graphics scene selects, raises and deletes nodes, connections, waypoint handles
 * and comments. The fixture gives each test a fresh graph of three nodes, two connections and one
 * comment. A test changes the selection through the scene or its items, then reads it back or
 * deletes it. Deletions are checked in the model and in a signal log, whose line order shows that
 * the user-level report precedes the matching deletions.
 */
#include "canvas/BasicGraphicsScene.h"
#include "canvas/CommentGraphicsObject.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/ConnectionWaypointGraphicsObject.h"
#include "canvas/NodeGraphicsObject.h"

#include "tests/canvas/support/SignalLog.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <gtest/gtest.h>

using namespace QtNodes;
using canvastest::SignalLog;
using canvastest::TestGraphModel;

namespace {

class CanvasSelection : public ::testing::Test
{
protected:
    // The order matters. Nodes receive ids 0, 1 and 2 as they are added, and a and b already name
    // those numbers. The scene is built over the filled model, and the log comes last so that
    // set-up signals stay out of it.
    void SetUp() override
    {
        source = model.addNodeAt("Source", QPointF(0, 0));
        sink = model.addNodeAt("Sink", QPointF(300, 0));
        other = model.addNodeAt("Sink", QPointF(300, 300));
        model.addConnection(a);
        model.addConnection(b);
        comment = model.addComment(CommentData{QRectF(-100, -100, 50, 50), Qt::blue, "note", ""});
        scene = std::make_unique<BasicGraphicsScene>(model);
        log = std::make_unique<SignalLog>(model);
    }
    NodeId source{}, sink{}, other{};
    ConnectionId a{0, 0, 1, 0};
    ConnectionId b{0, 1, 2, 1};
    CommentId comment{};
    // Declared before scene and log, so it is destroyed after both objects that were built on it.
    TestGraphModel model;
    std::unique_ptr<BasicGraphicsScene> scene;
    std::unique_ptr<SignalLog> log;
};

TEST_F(CanvasSelection, SelectByIdsAndReadBack)
{
    scene->setSelection({sink}, {a});
    EXPECT_TRUE(scene->isNodeSelected(sink));
    EXPECT_FALSE(scene->isNodeSelected(source));
    EXPECT_FALSE(scene->isNodeSelected(42));
    EXPECT_EQ(scene->connectionGraphicsObject(a)->zValue(), 2);
    EXPECT_EQ(scene->selectedConnectionIds(), ConnectionIdSet{a});
    // selectItems adds to the selection where setSelection replaces it, so sink and a stay
    // selected.
    scene->selectItems({source}, {});
    NodeIdSet nodes{other};
    ConnectionIdSet connections;
    scene->selectedNodesAndConnections(nodes, connections);
    EXPECT_EQ(nodes, (NodeIdSet{source, sink, other})); // the set is not cleared first
    EXPECT_EQ(connections, ConnectionIdSet{a});
    model.markPermanent(sink);
    EXPECT_EQ(scene->selectedModifiableNodeIds(), NodeIdSet{source});
    // Ids unknown to the scene are skipped, but the previous selection is still dropped.
    scene->setSelection({77}, {{9, 9, 9, 9}});
    EXPECT_TRUE(scene->selectedItems().isEmpty());
}

TEST_F(CanvasSelection, NodesWithTheirConnections)
{
    scene->commentGraphicsObject(comment)->setSelected(true);
    // A connection is picked up from either end: a enters sink, while a and b both leave source.
    // The selection is replaced, which is why the comment drops out.
    scene->selectNodesWithConnections({sink});
    EXPECT_EQ(scene->selectedConnectionIds(), ConnectionIdSet{a}); // also to the unlisted source
    EXPECT_TRUE(scene->selectedCommentIds().isEmpty());
    scene->selectNodesWithConnections({source});
    EXPECT_EQ(scene->selectedConnectionIds(), (ConnectionIdSet{a, b}));
}

TEST_F(CanvasSelection, RaiseNodes)
{
    // The unknown id 99 is skipped without disturbing the raise of sink.
    scene->raiseNodes({sink, 99});
    EXPECT_EQ(scene->nodeGraphicsObject(sink)->zValue(), 103);
    EXPECT_EQ(scene->nodeGraphicsObject(source)->zValue(), 101);
}

TEST_F(CanvasSelection, CommentsGoFirstThenNodesWithConnections)
{
    scene->commentGraphicsObject(comment)->setSelected(true);
    scene->nodeGraphicsObject(sink)->setSelected(true);
    QStringList trace;
    // Both handlers query the model while the signal is being delivered, which proves that the
    // objects still exist at the time of the report.
    QObject::connect(&model, &DataFlowGraphModel::userCommentsDeleted, [&](const QList<DeletedComment>&) {
        trace.append(QStringLiteral("report comments, exists %1")
                         .arg(model.commentExists(comment) ? "true" : "false"));
    });
    QObject::connect(&model, &DataFlowGraphModel::userSelectedObjectsDeleted,
                     [&](const ConnectionIdSet&, const NodeIdSet&) {
                         trace.append(QStringLiteral("report objects, node exists %1")
                                          .arg(model.nodeExists(sink) ? "true" : "false"));
                     });
    scene->deleteSelection(false);
    EXPECT_EQ(trace, (QStringList{"report comments, exists true", "report objects, node exists true"}));
    // The report lists no connections because only the node was selected; a is removed along with
    // sink, before the node itself.
    EXPECT_EQ(log->lines, (QStringList{"userCommentsDeleted 0:note", "commentDeleted 0",
                                       "userSelectedObjectsDeleted [] [1]", "connectionDeleted (0,0,1,0)",
                                       "nodeDeleted 1"}));
    EXPECT_FALSE(model.nodeExists(sink));
    EXPECT_EQ(scene->nodeGraphicsObject(sink), nullptr);
}

TEST_F(CanvasSelection, PermanentNodeIsReportedButKept)
{
    model.markPermanent(source);
    scene->setSelection({source}, {a});
    scene->deleteSelection(false);
    // The report names node 0 although it stays. Only the selected a is deleted, and b survives
    // because its source node does.
    EXPECT_EQ(log->lines,
              (QStringList{"userSelectedObjectsDeleted [(0,0,1,0)] [0]", "connectionDeleted (0,0,1,0)"}));
    EXPECT_TRUE(model.nodeExists(source));
    EXPECT_TRUE(model.connectionExists(b));
}

TEST_F(CanvasSelection, NodesOnlyIgnoresPermanentNodesConnectionsAndWaypoints)
{
    model.setConnectionWaypoints(a, {QPointF(100, 100)});
    model.markPermanent(source);
    log->clear();
    ConnectionGraphicsObject* item = scene->connectionGraphicsObject(a);
    ASSERT_EQ(item->waypointHandles().size(), 1);
    item->waypointHandles().first()->setSelected(true);
    scene->setSelection({source}, {a});
    // setSelection replaced the earlier selection, so the handle has to be selected again.
    item->waypointHandles().first()->setSelected(true);
    scene->deleteSelection(true);
    EXPECT_TRUE(log->lines.isEmpty());
    EXPECT_TRUE(model.hasConnectionWaypoints(a));
}

TEST_F(CanvasSelection, WaypointHandlesGoHighestIndexFirst)
{
    model.setConnectionWaypoints(a, {QPointF(50, 10), QPointF(100, 20), QPointF(150, 30)});
    model.setConnectionWaypoints(b, {QPointF(60, 200), QPointF(120, 250)});
    log->clear();
    auto handles = scene->connectionGraphicsObject(a)->waypointHandles();
    // Stops the test before the fixed indices below could run past the list.
    ASSERT_EQ(handles.size(), 3);
    handles[0]->setSelected(true);
    handles[2]->setSelected(true);
    scene->connectionGraphicsObject(b)->waypointHandles()[1]->setSelected(true);
    scene->deleteSelection(false);
    ASSERT_FALSE(log->lines.isEmpty());
    const QString report = log->lines.first();
    EXPECT_TRUE(report.startsWith("userConnectionWaypointsRemoved "));
    // Within a connection the higher index comes first.
    EXPECT_LT(report.indexOf("(0,0,1,0)#2[150:30]"), report.indexOf("(0,0,1,0)#0[50:10]"));
    EXPECT_TRUE(report.contains("(0,1,2,1)#1[120:250]"));
    // Going from the top keeps the remaining indices valid: removing 2 and then 0 leaves the
    // middle point. Removing 0 first would shift the old index 2 down to 1.
    EXPECT_EQ(model.connectionWaypoints(a), (QList<QPointF>{QPointF(100, 20)}));
    EXPECT_EQ(model.connectionWaypoints(b), (QList<QPointF>{QPointF(60, 200)}));
    // One report covers the handles of both connections.
    EXPECT_EQ(log->named("userConnectionWaypointsRemoved").size(), 1);
}

TEST_F(CanvasSelection, NothingSelectedDoesNothing)
{
    scene->deleteSelection(false);
    scene->deleteSelection(true);
    EXPECT_TRUE(log->lines.isEmpty());
}

TEST_F(CanvasSelection, DeleteNodeByUserReportsFirst)
{
    scene->deleteNodeByUser(other);
    // The third entry leaves room for b, the one connection attached to other, between the report
    // and the node's deletion.
    ASSERT_EQ(log->lines.size(), 3);
    EXPECT_EQ(log->lines.first(), "userSingleNodeDeleted 2");
    EXPECT_EQ(log->lines.last(), "nodeDeleted 2");
}

} // namespace
