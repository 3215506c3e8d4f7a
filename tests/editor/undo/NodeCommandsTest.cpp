// The node commands: each user edit of nodes, made as the canvas makes it and
// reported through the model's notifiers, becomes one command whose undo and
// redo give back the whole graph before and after.
#include <gtest/gtest.h>

#include "tests/editor/graph/support/GraphTestSupport.h"
#include "tests/editor/undo/support/UndoTestSupport.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>

#include "editor/undo/EditDescriptionCommand.h"
#include "editor/undo/EditInfoCommand.h"
#include "editor/undo/NodesAndConnsCreateCommand.h"
#include "model/nodes/BaseNodeDataModel.h"

namespace nodeCommandsTest {

using namespace QtNodes;
using undotest::checkUndoInvariant;
using undotest::EditCase;
using undotest::Editor;

namespace {

constexpr auto Plain = AbstractGraphModel::RegularNode;

// Start 0; Scale Integer nodes 1, 2, 3 in a row; 1 -> 2 -> 3 on value ports,
// 1 -> 3 on the percent port with two waypoints.
constexpr NodeId kStart = 0, kA = 1, kB = 2, kC = 3;
// A ConnectionId lists the output node and port, then the input node and port: kAC runs from port
// 0 of node 1 to port 1 of node 3.
const ConnectionId kAB{kA, 0, kB, 0};
const ConnectionId kBC{kB, 0, kC, 0};
const ConnectionId kAC{kA, 0, kC, 1};

// Adding order matters: the constants above assume the model numbers nodes from 0 as they are
// added, and the cases below count on the next one getting 4.
void chain(Editor& e)
{
    e.add("StartNode", QPointF(-200, 0));
    e.add("TestScaleInteger", QPointF(0, 0));
    e.add("TestScaleInteger", QPointF(200, 0));
    e.add("TestScaleInteger", QPointF(400, 50));
    for (const ConnectionId& c : {kAB, kBC, kAC})
        e.model->addConnection(c);
    // kAC is the one connection with waypoints, so tests can tell a fully restored connection from
    // one merely made again.
    e.model->setConnectionWaypoints(kAC, {QPointF(100, 80), QPointF(300, 90)});
}

// A user edit of the first parameter ("value") of node a, as its body row
// makes it: the old value kept for undo, the new one set, then reported.
void editValue(Editor& e, int value)
{
    const auto node = e.model->nodeModel(kA);
    const auto parameter = node->parameter(0);
    {
        // The blocker covers just the inner scope, so setting the new value below signals as
        // usual. With the two steps swapped, the new value would be kept as the old one.
        const QSignalBlocker quiet(parameter.data());
        parameter->notifyPropertyChanged(0);
    }
    parameter->setValueFromVariant(value);
}

TEST(NodeCommands, EveryNodeEditUndoesAndRedoesTheWholeGraph)
{
    const EditCase cases[] = {
        {"move two nodes, one connection's waypoints along", chain,
         [](Editor& e) {
             e.model->setNodeData(kA, NodeRole::Position, QPointF(10, 10));
             e.model->setNodeData(kC, NodeRole::Position, QPointF(410, 60));
             e.model->setConnectionWaypoints(kAC, {QPointF(110, 90), QPointF(310, 100)});
         },
         [](Editor& e) {
             // The argument orders differ: node positions come old then new, but each waypoint
             // entry gives the new points, then the old ones, then the connection. For kAC, (110,
             // 90) is where the first point went and (100, 80) is where chain put it.
             e.model->notifyUserNodesMoved(
                 {kA, kC}, {QPointF(0, 0), QPointF(400, 50)}, {QPointF(10, 10), QPointF(410, 60)},
                 {{{QPointF(110, 90), QPointF(310, 100)}, {QPointF(100, 80), QPointF(300, 90)}, kAC}});
         },
         "move node"},
        {"move gives a connection waypoints it did not have", chain,
         [](Editor& e) {
             e.model->setNodeData(kB, NodeRole::Position, QPointF(200, 100));
             e.model->setConnectionWaypoints(kAB, {QPointF(50, 50)});
         },
         [](Editor& e) {
             // The old waypoint list is empty, so undo has to take the point at (50, 50) away
             // altogether, not just move it.
             e.model->notifyUserNodesMoved({kB}, {QPointF(200, 0)}, {QPointF(200, 100)},
                                           {{{QPointF(50, 50)}, {}, kAB}});
         },
         "move node"},
        {"resize",
         [](Editor& e) {
             chain(e);
             e.scene->setNodeSize(kB, QSize(220, 140), true);
         },
         [](Editor& e) { e.scene->setNodeSize(kB, QSize(260, 180), true); },
         [](Editor& e) { e.model->notifyUserNodeResized(kB, QSize(220, 140), QSize(260, 180)); },
         "resize node"},
        {"change a parameter", chain, [](Editor& e) { editValue(e, 42); },
         [](Editor& e) {
             // This edit is reported by the node's own signal for parameter 0, not by a model
             // notifier; editValue has already kept the old value that undo needs.
             const auto node = e.model->nodeModel(kA);
             emit node->propertyChanged(node.get(), 0);
         },
         "change node"},
        {"add a node", chain, [](Editor& e) { e.add("TestFourIntegers", QPointF(30, 300)); },
         [](Editor& e) { e.model->notifyUserNodeAdded(4, Plain, QString()); }, "add node"},
        {"add a node at the end of a dragged connection", chain,
         [](Editor& e) {
             // The drag took b -> c off c's input; the new node sits between.
             e.model->deleteConnection(kBC);
             e.add("TestScaleInteger", QPointF(300, 200));
             // Id 4 follows chain's 0 to 3. The new node takes b's output and feeds c's value
             // port, where kBC used to end.
             e.model->addConnection({kB, 0, 4, 0});
             e.model->addConnection({4, 0, kC, 0});
         },
         [](Editor& e) {
             // The first list names the removed kBC, the second the connections made, so undo has
             // to delete node 4 with both its wires and bring kBC back.
             e.model->notifyUserConnectedNodeAdded(4, Plain, QString(), {{kBC, true}},
                                                   {{{kB, 0, 4, 0}, false}, {{4, 0, kC, 0}, true}});
         },
         "add node"},
        {"add a node from a free port's drag", chain,
         [](Editor& e) {
             e.add("TestScaleInteger", QPointF(300, 200));
             e.model->addConnection({kC, 0, 4, 0});
         },
         [](Editor& e) {
             // No connection was removed here: the entry has a real output end, port 0 of c, and
             // invalid ids for its input end, so undo has none to restore.
             e.model->notifyUserConnectedNodeAdded(4, Plain, QString(),
                                                   {{{kC, 0, InvalidNodeId, InvalidPortIndex}, false}},
                                                   {{{kC, 0, 4, 0}, false}});
         },
         "add node"},
        {"delete the selection, Start included",
         [](Editor& e) {
             chain(e);
             // Node b takes kAB and kBC with it, and kAC goes because it is selected itself, so
             // all three connections must come back.
             e.scene->selectItems({kStart, kB}, {kAC});
         },
         [](Editor& e) { e.scene->deleteSelection(false); }, nullptr, "delete connections and nodes"},
        {"delete one node by itself", chain, [](Editor& e) { e.scene->deleteNodeByUser(kC); }, nullptr,
         "delete node"},
    };
    for (const EditCase& k : cases)
        checkUndoInvariant(k);
}

TEST(NodeCommands, UndoOfADeletedSelectionRestoresTheSelectionExactly)
{
    Editor e;
    chain(e);
    e.scene->selectItems({kStart, kB}, {kAC});
    e.scene->deleteSelection(false);
    // Start stays: only b and the connections are gone.
    EXPECT_TRUE(e.model->nodeExists(kStart));
    EXPECT_FALSE(e.model->nodeExists(kB));
    // Another selection is made before the undo, so the checks below can't pass on a selection
    // that was simply left alone. The expected nodes leave out kA: this undo replaces the current
    // selection.
    e.scene->setSelection({kA}, {});

    e.stack.undo();
    NodeIdSet nodes;
    ConnectionIdSet connections;
    e.scene->selectedNodesAndConnections(nodes, connections);
    EXPECT_EQ(nodes, (NodeIdSet{kStart, kB}));
    EXPECT_EQ(connections, (ConnectionIdSet{kAC}));
    // Start was selected but not removed; an undo that recreated every selected node would leave
    // two of them.
    EXPECT_EQ(e.model->nodeModelsOfType("StartNode").size(), 1U);
}

TEST(NodeCommands, UndoOfADeletedNodeReselectsItsSelectedConnectionsOnly)
{
    Editor e;
    chain(e);
    e.scene->selectItems({}, {kBC});
    // Deleting c removes kBC and kAC, but just kBC was selected, so undo must select that one and
    // bring kAC back unselected.
    e.scene->deleteNodeByUser(kC);
    e.scene->setSelection({kA}, {});

    e.stack.undo();
    NodeIdSet nodes;
    ConnectionIdSet connections;
    e.scene->selectedNodesAndConnections(nodes, connections);
    // Added to what was selected, not in its place.
    EXPECT_EQ(nodes, (NodeIdSet{kA}));
    EXPECT_EQ(connections, (ConnectionIdSet{kBC}));
    EXPECT_EQ(e.model->connectionWaypoints(kAC), (QList<QPointF>{QPointF(100, 80), QPointF(300, 90)}));
}

TEST(NodeCommands, CaptionChecksGoBackToEachNodesOwnValue)
{
    Editor e;
    const NodeId x = e.add("TestTagCommand");
    const NodeId y = e.add("TestTagCommand");
    e.scene->setNodeChecked(y, 1);
    // Drops anything the set-up pushed, so that the count of one below belongs to the toggle
    // alone.
    e.stack.clear();
    for (NodeId id : {x, y})
        e.scene->setNodeChecked(id, 1);
    // One old value per node, in the order of the ids, and a single new value for all: undo gives
    // x its 0 and y its 1.
    e.model->notifyUserNodesCaptionChecked({x, y}, {0, 1}, 1);
    ASSERT_EQ(e.stack.count(), 1);
    EXPECT_EQ(e.stack.text(0), QStringLiteral("toggle nodes dialog on/off"));

    e.stack.undo();
    EXPECT_EQ(e.model->nodeData(x, NodeRole::NodeChecked).toInt(), 0);
    EXPECT_EQ(e.model->nodeData(y, NodeRole::NodeChecked).toInt(), 1);
    e.stack.redo();
    EXPECT_EQ(e.model->nodeData(x, NodeRole::NodeChecked).toInt(), 1);
}

TEST(NodeCommands, ReplacingNodesByACustomNodeUndoesWithTheirConnections)
{
    Editor e;
    chain(e);
    const QString before = graphtest::graphText(*e.model);
    // b is replaced by a new Four Integers node wired where b was.
    const QByteArray removed = NodesAndConnsCreateCommand::writeRemovedState(*e.model, {kB});
    // The state of b and its connections was written just before; once the node is deleted they
    // can no longer be read from the model.
    e.model->deleteNode(kB);
    const NodeId made = e.add("TestFourIntegers", QPointF(200, 0));
    const QList<ConnectionId> wires{{kA, 0, made, 0}, {made, 0, kC, 0}};
    for (const ConnectionId& c : wires)
        e.model->addConnection(c);
    const QString after = graphtest::graphText(*e.model);
    // QUndoStack calls redo as part of push, while the graph already holds the edit, so the
    // command's first redo must change nothing. The text compared after the push shows this.
    e.stack.push(new NodesAndConnsCreateCommand(e.model.get(), removed, {made}, wires));
    EXPECT_EQ(e.stack.text(0), QStringLiteral("replace with a custom node"));
    EXPECT_EQ(graphtest::graphText(*e.model), after);

    e.stack.undo();
    EXPECT_EQ(graphtest::graphText(*e.model), before);
    e.stack.redo();
    EXPECT_EQ(graphtest::graphText(*e.model), after);
}

TEST(NodeCommands, InfoEditsSetTheWidgetsText)
{
    // Widgets need a QApplication, so it has to exist before the line edit and the text edit are
    // constructed.
    ensureApplication();
    QUndoStack stack;
    QLineEdit line;
    QTextEdit description;
    line.setText(QStringLiteral("new"));
    description.setPlainText(QStringLiteral("second"));
    stack.push(new EditInfoCommand(&line, QStringLiteral("old"), QStringLiteral("new")));
    stack.push(new EditDescriptionCommand(&description, QStringLiteral("first"), QStringLiteral("second")));
    EXPECT_EQ(stack.text(0), QStringLiteral("edit info"));
    EXPECT_EQ(stack.text(1), QStringLiteral("edit info"));
    EXPECT_EQ(line.text(), QStringLiteral("new"));

    // Undo takes the latest first, so the description goes back before the line; redo then runs
    // the other way.
    stack.undo();
    stack.undo();
    EXPECT_EQ(line.text(), QStringLiteral("old"));
    EXPECT_EQ(description.toPlainText(), QStringLiteral("first"));
    stack.redo();
    stack.redo();
    EXPECT_EQ(line.text(), QStringLiteral("new"));
    EXPECT_EQ(description.toPlainText(), QStringLiteral("second"));
}

} // namespace

} // namespace nodeCommandsTest
