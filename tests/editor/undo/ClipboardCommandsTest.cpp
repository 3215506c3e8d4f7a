// The clipboard edits' commands (cut, paste, duplicate) and the command of a
// node that changed its own ports: undo and redo give back the whole graph,
// the ids and the selection.
#include <gtest/gtest.h>

#include "tests/editor/graph/support/GraphTestSupport.h"
#include "tests/editor/undo/support/UndoTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "model/nodes/VariableParamsCountNodeModel.h"

namespace clipboardCommandsTest {

using namespace QtNodes;
using undotest::checkUndoInvariant;
using undotest::EditCase;
using undotest::Editor;

namespace {

// a, b, c (ids 0, 1, 2): a -> b, a -> c (with a waypoint) and b -> c; one
// comment.
constexpr NodeId kA = 0, kB = 1, kC = 2;
// A ConnectionId lists output node, output port, input node, input port. Node c is fed twice, so
// kAC has to end on its second input, port 1, because kBC holds port 0.
const ConnectionId kAB{kA, 0, kB, 0};
const ConnectionId kAC{kA, 0, kC, 1};
const ConnectionId kBC{kB, 0, kC, 0};

// Needs a fresh Editor: the ids kA, kB and kC are not passed in but follow from the order of the
// three add() calls.
void three(Editor& e)
{
    // The clipboard is shared by the whole process, so without this a test could paste what an
    // earlier one had copied.
    QGuiApplication::clipboard()->clear();
    e.add("TestScaleInteger", QPointF(0, 0));
    e.add("TestScaleInteger", QPointF(200, 40));
    e.add("TestScaleInteger", QPointF(400, 0));
    for (const ConnectionId& c : {kAB, kAC, kBC})
        e.model->addConnection(c);
    // This connection runs from a to c, so cutting a and b removes it although c stays. Its
    // waypoint is then something the undo has to give back too.
    e.model->setConnectionWaypoints(kAC, {QPointF(300, -50)});
    // The first comment of a fresh model gets id 0, the id the cases pass to copyCommentRecords().
    // The character outside ASCII in its text shows up an undo that loses the encoding.
    e.model->addComment(CommentData{QRectF(-20, -60, 200, 40), QColor(90, 140, 90, 60),
                                    QStringLiteral("Note"), QStringLiteral("<p>\u2603</p>")});
}

// The scene fills both sets in one call; the connections are dropped here and the nodes in the
// next helper, so that a test can compare one kind at a time.
NodeIdSet selectedNodes(const Editor& e)
{
    NodeIdSet nodes;
    ConnectionIdSet connections;
    e.scene->selectedNodesAndConnections(nodes, connections);
    return nodes;
}

ConnectionIdSet selectedConnections(const Editor& e)
{
    NodeIdSet nodes;
    ConnectionIdSet connections;
    e.scene->selectedNodesAndConnections(nodes, connections);
    return connections;
}

TEST(ClipboardCommands, EveryClipboardEditUndoesAndRedoesTheWholeGraph)
{
    // A case holds its name, the setup, the edit, a step that reports the edit, and the expected
    // command text. The report is null here because these model calls put their own command on the
    // stack.
    const EditCase cases[] = {
        {"cut two nodes joined to a third, with the comment", three,
         [](Editor& e) {
             // Takes a and b away with three connections: a -> b between them, and a -> c and b ->
             // c, which lead to the node that stays.
             e.model->cutNodes({kA, kB}, InvalidNodeId, e.model->copyCommentRecords({0}));
         },
         nullptr, "cut nodes"},
        {"cut only the comment", three,
         [](Editor& e) { e.model->cutNodes({}, InvalidNodeId, e.model->copyCommentRecords({0})); }, nullptr,
         "cut nodes"},
        {"paste",
         [](Editor& e) {
             // Copying belongs to the setup, so that the edit under test is the paste alone.
             three(e);
             e.model->copyNodes({kA, kB}, InvalidNodeId, e.model->copyCommentRecords({0}));
         },
         [](Editor& e) {
             NodeIdSet nodes;
             ConnectionIdSet connections;
             // A failed ASSERT_TRUE in a lambda returns from the lambda only; the case goes on to
             // its undo checks and fails there too.
             ASSERT_TRUE(e.model->pasteNodes(nodes, connections, QPointF(0, 300)));
         },
         nullptr, "paste nodes"},
        {"duplicate", three,
         [](Editor& e) {
             e.model->duplicateNodes({kB, kC}, true, e.model->copyCommentRecords({0}));
         },
         nullptr, "duplicate nodes"},
    };
    for (const EditCase& k : cases)
        checkUndoInvariant(k);
}

TEST(ClipboardCommands, UndoingACutBringsBackIdsConnectionsAndSelection)
{
    Editor e;
    three(e);
    // Drops whatever the setup left on the stack, so that the undo below reaches the cut.
    e.stack.clear();
    // kBC is selected although its end c is not cut. It goes because b goes, and has to come back
    // selected.
    e.scene->setSelection({kA, kB}, {kAB, kBC});
    e.model->cutNodes({kA, kB}, InvalidNodeId, {});
    // With the selection emptied after the cut, the checks below can pass only if the undo sets it
    // again, not if it merely stays.
    e.scene->clearSelection();

    e.stack.undo();
    EXPECT_TRUE(e.model->nodeExists(kA) && e.model->nodeExists(kB));
    // Asked from c, the node that stayed: both of its inputs must be fed again, from the restored
    // ids 0 and 1.
    EXPECT_EQ(e.model->allConnectionIds(kC), (ConnectionIdSet{kAC, kBC}));
    EXPECT_TRUE(e.model->connectionExists(kAB));
    EXPECT_EQ(e.model->connectionWaypoints(kAC), QList<QPointF>{QPointF(300, -50)});
    EXPECT_EQ(selectedNodes(e), (NodeIdSet{kA, kB}));
    EXPECT_EQ(selectedConnections(e), (ConnectionIdSet{kAB, kBC}));

    // Redo puts the fragment on the clipboard again before deleting.
    QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
    e.stack.redo();
    // The plain text set just before has no such format, so finding it shows that the redo wrote
    // the clipboard itself.
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("brindlewick/nodes")));
    EXPECT_FALSE(e.model->nodeExists(kA));
}

TEST(ClipboardCommands, PasteUndoRedoKeepsTheIdsAndSelectsThePastedNodes)
{
    Editor e;
    three(e);
    e.model->copyNodes({kA, kB}, InvalidNodeId, {});
    e.stack.clear();
    // Selects a node that is not copied, so that the selection before the paste and the one after
    // it cannot be mistaken for each other.
    e.scene->setSelection({kC}, {});
    NodeIdSet pasted;
    ConnectionIdSet pastedConnections;
    // Fills both sets with what the paste made. The checks below use these same ids after undo and
    // redo, so a redo that handed out new ids would fail.
    ASSERT_TRUE(e.model->pasteNodes(pasted, pastedConnections, QPointF(0, 300)));

    e.stack.undo();
    for (NodeId id : pasted)
        EXPECT_FALSE(e.model->nodeExists(id));
    EXPECT_EQ(selectedNodes(e), NodeIdSet{kC});
    e.stack.redo();
    for (NodeId id : pasted)
        EXPECT_TRUE(e.model->nodeExists(id));
    EXPECT_EQ(selectedNodes(e), pasted);
    EXPECT_EQ(selectedConnections(e), pastedConnections);
}

TEST(ClipboardCommands, ADuplicateNotToBeSelectedLeavesTheSelectionAlone)
{
    Editor e;
    three(e);
    e.stack.clear();
    e.scene->setSelection({kA}, {kAB});
    // The second argument says whether the copies become selected. With false the old selection
    // has to hold after the edit, the undo and the redo.
    e.model->duplicateNodes({kC}, false, {});
    EXPECT_EQ(selectedNodes(e), NodeIdSet{kA});
    e.stack.undo();
    EXPECT_EQ(selectedNodes(e), NodeIdSet{kA});
    e.stack.redo();
    EXPECT_EQ(selectedNodes(e), NodeIdSet{kA});
    EXPECT_EQ(selectedConnections(e), ConnectionIdSet{kAB});
}

TEST(ClipboardCommands, ADuplicateToBeSelectedIsSelectedAndUndoGivesTheOldSelection)
{
    Editor e;
    three(e);
    e.stack.clear();
    e.scene->setSelection({kA}, {});
    // Read before the duplicate, since the two copies are expected to take this id and the one
    // after it.
    const NodeId next = e.model->nextNodeId();
    e.model->duplicateNodes({kB, kC}, true, {});
    EXPECT_EQ(selectedNodes(e), (NodeIdSet{next, next + 1}));
    e.stack.undo();
    EXPECT_EQ(selectedNodes(e), NodeIdSet{kA});
}

// A five-operand "TestSumIntegers" fed from a node on each operand; the
// operand deleted is op2 (port 1), whose connection has waypoints.
TEST(PortCommands, DeletingAnOperandUndoesWithItsConnectionAndWaypoints)
{
    Editor e;
    // Being the first node, the sum takes id 0, and the sources added in the loop take 1 to 5.
    // Operand port i is therefore fed by node i + 1.
    const NodeId sum = e.add("TestSumIntegers", QPointF(500, 0));
    auto* node = dynamic_cast<VariableParamsCountNodeModel*>(e.model->nodeModel(sum).get());
    ASSERT_TRUE(node);
    // Comes before the wiring, because the loop connects ports 0 to 4 and they have to exist by
    // then.
    node->setOperandCount(5);
    for (PortIndex i = 0; i < 5; ++i) {
        const NodeId source = e.add("TestScaleInteger", QPointF(0, i * 100.0));
        e.model->addConnection({source, 0, sum, i});
    }
    // Port 1 is fed by the source added at i = 1, which has id 2.
    const ConnectionId lost{2, 0, sum, 1};
    e.model->setConnectionWaypoints(lost, {QPointF(250, 100), QPointF(300, 60)});
    // Selecting the doomed connection lets the test see below that the undo restores the selection
    // along with the connection.
    e.scene->setSelection({}, {lost});
    e.stack.clear();
    const QString before = graphtest::graphText(*e.model);

    // The node records the change itself: one call, with no report from the test, must leave
    // exactly one command on the stack.
    node->onDeleteOption(node->operand(1));
    ASSERT_EQ(e.stack.count(), 1);
    EXPECT_EQ(e.stack.text(0), QStringLiteral("modify node"));
    const QString after = graphtest::graphText(*e.model);
    // Guards the checks that follow: had the deletion changed nothing, before and after would be
    // equal and undo and redo would pass without doing anything.
    EXPECT_NE(before, after);
    EXPECT_FALSE(e.model->connectionExists(lost));
    // The later operands' connections moved down by one.
    EXPECT_TRUE(e.model->connectionExists({5, 0, sum, 3}));

    e.stack.undo();
    EXPECT_EQ(graphtest::graphText(*e.model), before);
    EXPECT_EQ(e.model->connectionWaypoints(lost), (QList<QPointF>{QPointF(250, 100), QPointF(300, 60)}));
    EXPECT_EQ(selectedConnections(e), ConnectionIdSet{lost});
    e.stack.redo();
    EXPECT_EQ(graphtest::graphText(*e.model), after);
    // A second undo after the redo shows that the command can be run again and does not use up
    // what it saved the first time.
    e.stack.undo();
    EXPECT_EQ(graphtest::graphText(*e.model), before);
}

TEST(PortCommands, AddingAnOperandUndoesAndRedoes)
{
    Editor e;
    const NodeId sum = e.add("TestSumIntegers");
    auto* node = dynamic_cast<VariableParamsCountNodeModel*>(e.model->nodeModel(sum).get());
    ASSERT_TRUE(node);
    const NodeId source = e.add("TestScaleInteger");
    // A connection on the second operand, there to show that adding an operand and taking it back
    // leaves existing wiring as it was.
    e.model->addConnection({source, 0, sum, 1});
    e.stack.clear();
    const QString before = graphtest::graphText(*e.model);
    node->onAddOption();
    ASSERT_EQ(e.stack.count(), 1);
    const QString after = graphtest::graphText(*e.model);
    EXPECT_NE(before, after);
    e.stack.undo();
    EXPECT_EQ(graphtest::graphText(*e.model), before);
    e.stack.redo();
    EXPECT_EQ(graphtest::graphText(*e.model), after);
}

} // namespace

} // namespace clipboardCommandsTest
