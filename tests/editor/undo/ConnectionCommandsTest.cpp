// The connection, waypoint and comment commands: each edit, made as the
// canvas makes it and then reported, becomes one command whose undo and redo
// give back the whole graph before and after.
#include <gtest/gtest.h>

#include "tests/editor/graph/support/GraphTestSupport.h"
#include "tests/editor/undo/support/UndoTestSupport.h"

#include "canvas/CommentGraphicsObject.h"
#include "canvas/ConnectionGraphicsObject.h"

namespace connectionCommandsTest {

using namespace QtNodes;
using undotest::checkUndoInvariant;
using undotest::EditCase;
using undotest::Editor;

namespace {

// Scale Integer nodes a, b, c, d (ids 0 to 3); a -> b and c -> d on the
// value ports, a -> b with two waypoints.
constexpr NodeId kA = 0, kB = 1, kC = 2, kD = 3;
// The first two connections are the ones four() makes. kAD and kCB cross their ends over and are
// what the relink, replace and swap cases end up with.
const ConnectionId kAB{kA, 0, kB, 0};
const ConnectionId kCD{kC, 0, kD, 0};
const ConnectionId kAD{kA, 0, kD, 0};
const ConnectionId kCB{kC, 0, kB, 0};
const QList<QPointF> kABPoints{QPointF(50, 10), QPointF(150, 20)};
// Carries a title, a half transparent colour and text outside ASCII, so that a field lost on the
// way through undo shows up in a comparison.
const CommentData kNote{QRectF(10, 20, 300, 200), QColor(95, 110, 150, 60), QStringLiteral("Comment"),
                        QStringLiteral("<p>caf\u00e9 \u2192</p>")};

// Puts a at (0, 0), b at (200, 100), c at (400, 0) and d at (600, 100). The insertion test reports
// b's old position as a literal and so depends on these numbers.
void four(Editor& e)
{
    for (int i = 0; i < 4; ++i)
        e.add("TestScaleInteger", QPointF(i * 200.0, (i % 2) * 100.0));
    e.model->addConnection(kAB);
    e.model->addConnection(kCD);
    e.model->setConnectionWaypoints(kAB, kABPoints);
}

// The two comments get ids 0 and 1, which the cases below use as they stand. The second has an
// empty body.
void withComments(Editor& e)
{
    four(e);
    e.model->addComment(kNote);
    e.model->addComment(CommentData{QRectF(400, 0, 100, 50), Qt::red, QStringLiteral("Two"), QString()});
}

// A connection with its input end open, as a drag from an output port starts. The invalid node and
// port mark the missing end.
ConnectionId free(NodeId node, PortIndex port)
{
    return {node, port, InvalidNodeId, InvalidPortIndex};
}

TEST(ConnectionCommands, EveryConnectionEditUndoesAndRedoesTheWholeGraph)
{
    // The edit changes the model first and the report then hands over what was done, so a command
    // starts out with its change already made. The flag beside a connection tells whether it was
    // selected, and undo selects it again accordingly.
    const EditCase cases[] = {
        {"pull one connection off", four, [](Editor& e) { e.model->deleteConnection(kAB); },
         [](Editor& e) {
             e.model->notifyUserConnectionDeleted({kAB, true});
         },
         "delete connection"},
        {"pull two connections off", four,
         [](Editor& e) {
             e.model->deleteConnection(kAB);
             e.model->deleteConnection(kCD);
         },
         [](Editor& e) {
             // The command text follows the number of connections reported: one gives "delete
             // connection", these two give "delete connections".
             e.model->notifyUserConnectionsDeleted({{kAB, false}, {kCD, true}});
         },
         "delete connections"},
        {"create one connection", four, [](Editor& e) { e.model->addConnection(kAD); },
         [](Editor& e) {
             // The first list holds what the drag began with, the second what it made. A drag from
             // a free port begins with an open connection, which is no edge of the graph for the
             // undo to bring back.
             e.model->notifyUserConnectionsCreated({{free(kA, 0), false}}, {{kAD, false}});
         },
         "create connection"},
        {"create two connections", four,
         [](Editor& e) {
             e.model->addConnection({kB, 0, kC, 0});
             // Uses d's port 1, because c -> d already feeds its port 0.
             e.model->addConnection({kB, 0, kD, 1});
         },
         [](Editor& e) {
             e.model->notifyUserConnectionsCreated({}, {{{kB, 0, kC, 0}, false}, {{kB, 0, kD, 1}, true}});
         },
         "create connections"},
        {"relink one connection, its waypoints along", four,
         [](Editor& e) {
             e.model->deleteConnection(kAB);
             e.model->addConnection(kAD);
             // Waypoints are kept under a connection's id, so the new connection has to be given
             // the points of the old one explicitly.
             e.model->setConnectionWaypoints(kAD, kABPoints);
         },
         [](Editor& e) {
             e.model->notifyUserConnectionsCreated({{kAB, true}}, {{kAD, true}});
         },
         "relink connection"},
        {"replace from a free port", four,
         [](Editor& e) {
             // b's input 0 is taken by a -> b, which therefore goes before c -> b is added to the
             // same port. c -> d stays, since one output may feed several inputs.
             e.model->deleteConnection(kAB);
             e.model->addConnection(kCB);
         },
         [](Editor& e) {
             // Three lists: the connection that was displaced, the one the drag began with, and
             // the one made. Here the drag began at c's free end, so just kAB has to come back on
             // undo.
             e.model->notifyUserConnectionsReplaced({{kAB, false}}, {{free(kC, 0), false}}, {{kCB, true}});
         },
         "replace connection"},
        {"replace with a dragged connection", four,
         [](Editor& e) {
             // c -> d's input end dragged onto b's input, where a -> b was.
             e.model->deleteConnection(kCD);
             e.model->deleteConnection(kAB);
             e.model->addConnection(kCB);
         },
         [](Editor& e) {
             // Unlike the case above, the dragged connection was a real one. Undo has to bring
             // back both kCD and kAB.
             e.model->notifyUserConnectionsReplaced({{kAB, true}}, {{kCD, false}}, {{kCB, false}});
         },
         "replace connection"},
        {"swap", four,
         [](Editor& e) {
             // a -> b's input end dropped on d's input; c -> d moves to b.
             e.model->deleteConnection(kAB);
             // Both old connections go before either new one is added, because each new one ends
             // on an input that an old one holds.
             e.model->deleteConnection(kCD);
             e.model->addConnection(kAD);
             e.model->addConnection(kCB);
             // The points follow the dragged connection from a. c -> b gets none, as c -> d had
             // none.
             e.model->setConnectionWaypoints(kAD, kABPoints);
         },
         [](Editor& e) {
             // Four lists: the dragged connection and the one it met, before the swap, then the
             // same two after it.
             e.model->notifyUserConnectionsSwapped({{kAB, true}}, {{kCD, false}}, {{kAD, true}},
                                                   {{kCB, false}});
         },
         "swap connections"},
    };
    for (const EditCase& k : cases)
        checkUndoInvariant(k);
}

// The inserted node was added by its own command before; this one only
// splits the connection and moves the nodes that made room.

TEST(ConnectionCommands, InsertingANodeUndoesTheSplitAndTheMoves)
{
    Editor e;
    four(e);
    const NodeId n = e.add("TestScaleInteger", QPointF(100, 0));
    // Forgets the command of the added node; the count below has to be that of the insertion
    // alone.
    e.stack.clear();
    const QString before = graphtest::graphText(*e.model);
    // Moves b from (200, 100) to (400, 0). The report below names the same two points, and undo
    // and redo can only be right if they match what was done here.
    e.model->setNodeData(kB, NodeRole::Position, QPointF(400, 0));
    e.model->deleteConnection(kAB);
    e.model->addConnection({kA, 0, n, 0});
    e.model->addConnection({n, 0, kB, 0});
    // Taken before the report, so that the redo is compared with the graph as the edit itself left
    // it.
    const QString after = graphtest::graphText(*e.model);
    // The last three lists run in parallel: the moved nodes, their old positions and their new
    // ones.
    e.model->notifyUserNodeInsertedIntoConnection(n, {kAB, true},
                                                  {{{kA, 0, n, 0}, false}, {{n, 0, kB, 0}, false}}, {kB},
                                                  {QPointF(200, 100)}, {QPointF(400, 0)});
    ASSERT_EQ(e.stack.count(), 1);
    EXPECT_EQ(e.stack.text(0), QStringLiteral("insert node into connection"));
    e.stack.undo();
    EXPECT_EQ(graphtest::graphText(*e.model), before);
    // The graphics object is looked up after the undo, since the connection was deleted in
    // between, and tested for null before use. It has to be selected because kAB was reported with
    // true.
    EXPECT_TRUE(e.scene->connectionGraphicsObject(kAB) &&
                e.scene->connectionGraphicsObject(kAB)->isSelected());
    e.stack.redo();
    EXPECT_EQ(graphtest::graphText(*e.model), after);
}

TEST(ConnectionCommands, UndoReselectsTheConnectionsThatWereSelectedAndKeepsTheRest)
{
    Editor e;
    four(e);
    // Node c takes no part in the edit; its selection must outlast the undo, which may add to the
    // selection but not replace it.
    e.scene->setSelection({kC}, {});
    e.model->deleteConnection(kAB);
    e.model->deleteConnection(kCD);
    // One flag is true and one false, so selecting both connections or neither on undo would fail.
    e.model->notifyUserConnectionsDeleted({{kAB, true}, {kCD, false}});
    e.stack.undo();
    NodeIdSet nodes;
    ConnectionIdSet connections;
    e.scene->selectedNodesAndConnections(nodes, connections);
    EXPECT_EQ(nodes, (NodeIdSet{kC}));
    EXPECT_EQ(connections, (ConnectionIdSet{kAB}));
}

TEST(WaypointCommands, EveryWaypointEditUndoesAndRedoes)
{
    // The connection starts with (50, 10) and (150, 20). Inserting at index 1 puts the new point
    // between them, while the move and the removal act on index 0, whose old place the report has
    // to name.
    const EditCase cases[] = {
        {"add a reroute point", four,
         [](Editor& e) { e.model->insertConnectionWaypoint(kAB, 1, QPointF(99, 15)); },
         [](Editor& e) { e.model->notifyUserConnectionWaypointAdded(kAB, 1, QPointF(99, 15)); },
         "add reroute point"},
        {"move a reroute point", four,
         [](Editor& e) { e.model->moveConnectionWaypoint(kAB, 0, QPointF(60, 60)); },
         [](Editor& e) {
             e.model->notifyUserConnectionWaypointMoved(kAB, 0, QPointF(50, 10), QPointF(60, 60));
         },
         "move reroute point"},
        {"delete one reroute point", four, [](Editor& e) { e.model->removeConnectionWaypoint(kAB, 0); },
         [](Editor& e) {
             e.model->notifyUserConnectionWaypointsRemoved({{kAB, 0, QPointF(50, 10)}});
         },
         "delete reroute point"},
    };
    for (const EditCase& k : cases)
        checkUndoInvariant(k);
}

TEST(WaypointCommands, PointsRemovedAtFourTwoAndOneComeBackAtOneTwoAndFour)
{
    Editor e;
    four(e);
    // Each point's coordinates equal its index, so a list that comes back in the wrong order or
    // with a gap can be read off directly.
    const QList<QPointF> points{QPointF(0, 0), QPointF(1, 1), QPointF(2, 2), QPointF(3, 3), QPointF(4, 4)};
    e.model->setConnectionWaypoints(kCD, points);
    e.stack.clear();
    // The scene removes the selected handles highest index first.
    QList<ConnectionWaypointRemoval> removed;
    // Going downwards, a removal shifts only points already dealt with, so each index still means
    // the same place in the full list.
    for (int index : {4, 2, 1}) {
        removed.append({kCD, index, points.at(index)});
        e.model->removeConnectionWaypoint(kCD, index);
    }
    // Undo has to insert in the opposite order: from points 0 and 3, putting back 1, then 2, then
    // 4 fits at each step. Index 4 first would lie past the end of a list of two.
    e.model->notifyUserConnectionWaypointsRemoved(removed);
    ASSERT_EQ(e.stack.count(), 1);
    EXPECT_EQ(e.stack.text(0), QStringLiteral("delete reroute points"));
    EXPECT_EQ(e.model->connectionWaypoints(kCD), (QList<QPointF>{QPointF(0, 0), QPointF(3, 3)}));
    e.stack.undo();
    EXPECT_EQ(e.model->connectionWaypoints(kCD), points);
    e.stack.redo();
    EXPECT_EQ(e.model->connectionWaypoints(kCD), (QList<QPointF>{QPointF(0, 0), QPointF(3, 3)}));
}

TEST(CommentCommands, EveryCommentEditUndoesAndRedoes)
{
    // The move changes just the corner and keeps 300 by 200; the resize keeps the corner (10, 20)
    // and changes just the size. Both set the same rectangle on the model, and the report decides
    // which command text results.
    const EditCase cases[] = {
        {"add a comment", four, [](Editor& e) { e.model->addComment(kNote); },
         [](Editor& e) { e.model->notifyUserCommentAdded(0); }, "add comment"},
        {"delete one comment", withComments,
         [](Editor& e) {
             // deleteSelection() works on what is selected, so selecting is how the comment is
             // chosen. It records its own command, hence no report step.
             e.scene->commentGraphicsObject(0)->setSelected(true);
             e.scene->deleteSelection(false);
         },
         nullptr, "delete comment"},
        {"delete two comments", withComments,
         [](Editor& e) {
             e.scene->commentGraphicsObject(0)->setSelected(true);
             e.scene->commentGraphicsObject(1)->setSelected(true);
             e.scene->deleteSelection(false);
         },
         nullptr, "delete comments"},
        {"move a comment", withComments,
         [](Editor& e) { e.model->setCommentRect(0, QRectF(50, 60, 300, 200)); },
         [](Editor& e) { e.model->notifyUserCommentMoved(0, kNote.rect, QRectF(50, 60, 300, 200)); },
         "move comment"},
        {"resize a comment", withComments,
         [](Editor& e) { e.model->setCommentRect(0, QRectF(10, 20, 320, 260)); },
         [](Editor& e) { e.model->notifyUserCommentResized(0, kNote.rect, QRectF(10, 20, 320, 260)); },
         "resize comment"},
        {"colour a comment", withComments,
         [](Editor& e) { e.model->setCommentColor(0, QColor(90, 140, 90, 60)); },
         [](Editor& e) { e.model->notifyUserCommentColorChanged(0, kNote.color, QColor(90, 140, 90, 60)); },
         "change comment color"},
        {"edit a comment's text", withComments,
         [](Editor& e) {
             e.model->setCommentText(0, QStringLiteral("Title"), QStringLiteral("<b>body</b>"));
         },
         [](Editor& e) {
             // Old title and body come first, then the new pair, in the same words as the edit
             // used.
             e.model->notifyUserCommentTextChanged(0, kNote.title, kNote.html, QStringLiteral("Title"),
                                                   QStringLiteral("<b>body</b>"));
         },
         "edit comment text"},
    };
    for (const EditCase& k : cases)
        checkUndoInvariant(k);
}

TEST(CommentCommands, ADeletedCommentComesBackUnderItsIdWithAllItsFields)
{
    Editor e;
    withComments(e);
    e.scene->commentGraphicsObject(0)->setSelected(true);
    e.scene->deleteSelection(false);
    // Stops the test if nothing was deleted, as the checks after the undo would then prove
    // nothing.
    ASSERT_FALSE(e.model->commentExists(0));
    e.stack.undo();
    ASSERT_TRUE(e.model->commentExists(0));
    // Compares the whole record at once, rectangle, colour, title and body, under the id it had
    // before.
    EXPECT_EQ(e.model->commentData(0), kNote);
}

} // namespace

} // namespace connectionCommandsTest
