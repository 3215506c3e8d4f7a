/*
 * Drives a data-flow graph model through adding, connecting, querying and deleting, and compares
 * its answers and signals with what is expected. Node types are picked by registered name, and ids
 * count up from 0, so many tests write ids as plain numbers and depend on the order of their
 * addNode calls. A SignalLog records from its construction on, so its place among the setup calls
 * decides which signals a test sees. The last test checks two ways of finding a node's connections
 * against each other while a larger graph changes.
 */
#include "canvas/NodeDelegateModel.h"
#include "canvas/NodeDelegateModelRegistry.h"
#include "canvas/StyleSet.h"

#include "tests/canvas/support/PlaceholderNodeModel.h"
#include "tests/canvas/support/SignalLog.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <QtCore/QJsonDocument>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

using namespace QtNodes;
using canvastest::SignalLog;
using canvastest::TestGraphModel;

namespace {

// Ids come from a counter that a deletion doesn't wind back: with 0 and 1 handed out and 0
// deleted, the next node gets 2, so an id kept by a caller can't come to mean another node.
TEST(CanvasDataFlowAddNode, IdsCountUpAndAreNotReused)
{
    TestGraphModel model;
    SignalLog log(model);
    EXPECT_EQ(model.addNode("Source"), 0U);
    EXPECT_EQ(model.addNode("Sink"), 1U);
    EXPECT_TRUE(model.deleteNode(0));
    EXPECT_EQ(model.addNode("Pass"), 2U);
    EXPECT_EQ(log.lines, (QStringList{"nodeCreated 0", "nodeCreated 1", "nodeDeleted 0", "nodeCreated 2"}));
    EXPECT_EQ(model.allNodeIds(), (NodeIdSet{1, 2}));
}

// A refused type emits nothing and uses up no id: the Source added next still gets 0.
TEST(CanvasDataFlowAddNode, UnknownTypeChangesNothing)
{
    TestGraphModel model;
    SignalLog log(model);
    EXPECT_EQ(model.addNode("NoSuchType"), InvalidNodeId);
    EXPECT_TRUE(log.lines.isEmpty());
    EXPECT_TRUE(model.allNodeIds().empty());
    EXPECT_EQ(model.addNode("Source"), 0U);
}

// A new node has its delegate model at once, but its size is still QSize(-1, -1), Qt's invalid
// size, until something sets it.
TEST(CanvasDataFlowAddNode, BuildsModelWithWidgetsAndNoGeometry)
{
    TestGraphModel model;
    const NodeId id = model.addNode("Source");
    auto* placeholder = dynamic_cast<canvastest::PlaceholderNodeModel*>(model.delegateModel(id));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->builtWithWidgets());
    EXPECT_EQ(placeholder->nodeId(), InvalidNodeId); // the application sets it
    EXPECT_EQ(model.nodeData(id, NodeRole::Size).toSize(), QSize(-1, -1));
    EXPECT_EQ(model.nodeData(id, NodeRole::Position).toPointF(), QPointF(0, 0));
}

// ConnectionId lists out node, out port, in node, in port. Asking at one end gives the other: out
// port 0 of node 0 answers {1, 0}, in port 0 of node 1 answers {0, 0}.
TEST(CanvasDataFlowConnections, StoredUnderBothEnds)
{
    TestGraphModel model;
    model.addNode("Source");
    model.addNode("Sink");
    // Made after the nodes, so their nodeCreated lines stay out of the log.
    SignalLog log(model);
    const ConnectionId c{0, 0, 1, 0};
    model.addConnection(c);
    EXPECT_EQ(log.lines, QStringList{"connectionCreated (0,0,1,0)"});
    EXPECT_EQ(model.connections(0, PortType::Out, 0), (NodePortSet{{1, 0}}));
    EXPECT_EQ(model.connections(1, PortType::In, 0), (NodePortSet{{0, 0}}));
    EXPECT_TRUE(model.connections(1, PortType::In, 1).empty());
    EXPECT_EQ(model.allConnectionIds(0), ConnectionIdSet{c});
    EXPECT_EQ(model.allConnectionIds(1), ConnectionIdSet{c});
}

TEST(CanvasDataFlowConnections, ExistsComparesBothEnds)
{
    TestGraphModel model;
    model.addNode("Source");
    model.addNode("Sink");
    model.addNode("Sink");
    model.addConnection({0, 0, 1, 0});
    // A lookup comparing just the out end would answer true for {0, 0, 2, 5}; one comparing just
    // the in end would do so for {0, 1, 1, 0} and {2, 0, 1, 0}.
    const struct
    {
        ConnectionId id;
        bool exists;
    } cases[] = {
        {{0, 0, 1, 0}, true},  {{0, 0, 2, 5}, false}, // same out port, other in end
        {{0, 0, 1, 1}, false}, {{0, 1, 1, 0}, false}, {{2, 0, 1, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model.connectionExists(c.id), c.exists) << canvastest::describe(c.id).toStdString();
}

// Node 0 (a source) feeding nodes 1 and 2 (sinks) from its one output.
void connectSourceToTwoSinks(TestGraphModel& model)
{
    // The connections name ids 0, 1 and 2 outright, so the model passed in must not have handed
    // out ids before.
    model.addNode("Source");
    model.addNode("Sink");
    model.addNode("Sink");
    model.addConnection({0, 0, 1, 0});
    model.addConnection({0, 0, 2, 0});
}

// Whether a port is connected is what its set of peers tells, through
// additions and deletions, and for ports the table never had.
TEST(CanvasDataFlowConnections, PortConnectedFollowsThePeers)
{
    TestGraphModel model;
    connectSourceToTwoSinks(model);
    // Compares the two queries over 4 nodes, 2 sides and 2 port indexes, 16 combinations. Node 7
    // was never added and must simply answer as unconnected.
    const auto agrees = [&](const char* when) {
        for (NodeId n : {0u, 1u, 2u, 7u})
            for (PortType side : {PortType::In, PortType::Out})
                for (PortIndex k : {0u, 1u})
                    EXPECT_EQ(model.portConnected(n, side, k), !model.connections(n, side, k).empty())
                        << when << " " << n << " " << int(side) << " " << k;
    };
    EXPECT_TRUE(model.portConnected(0, PortType::Out, 0));
    EXPECT_TRUE(model.portConnected(1, PortType::In, 0));
    EXPECT_FALSE(model.portConnected(1, PortType::In, 1));
    EXPECT_FALSE(model.portConnected(1, PortType::Out, 0));
    agrees("connected");
    ASSERT_TRUE(model.deleteConnection({0, 0, 1, 0}));
    // The out port had two peers, {1, 0} and {2, 0}; one is left, so it still counts as connected.
    EXPECT_TRUE(model.portConnected(0, PortType::Out, 0));
    EXPECT_FALSE(model.portConnected(1, PortType::In, 0));
    agrees("after one deletion");
    ASSERT_TRUE(model.deleteNode(2));
    EXPECT_FALSE(model.portConnected(0, PortType::Out, 0));
    agrees("after the node went");
}

TEST(CanvasDataFlowConnections, DeleteUnknownConnectionIsSilent)
{
    TestGraphModel model;
    model.addNode("Source");
    model.addNode("Sink");
    SignalLog log(model);
    EXPECT_FALSE(model.deleteConnection({0, 0, 1, 0}));
    EXPECT_TRUE(log.lines.isEmpty());
}

// Deletion has to clear both ends. After the first one, node 0 keeps the peer {2, 0} while node 1
// has nothing left; after the second, node 0 has nothing either.
TEST(CanvasDataFlowConnections, DeleteRemovesEmptiedKeys)
{
    TestGraphModel model;
    connectSourceToTwoSinks(model);
    EXPECT_TRUE(model.deleteConnection({0, 0, 1, 0}));
    EXPECT_EQ(model.connections(0, PortType::Out, 0), (NodePortSet{{2, 0}}));
    EXPECT_TRUE(model.connections(1, PortType::In, 0).empty());
    EXPECT_TRUE(model.allConnectionIds(1).empty());
    EXPECT_TRUE(model.deleteConnection({0, 0, 2, 0}));
    EXPECT_TRUE(model.allConnectionIds(0).empty());
}

// deleteNode removes the node's connections first, with a connectionDeleted for each, and emits
// nodeDeleted last. Listeners to connectionDeleted can therefore still query the node that is
// going away.
TEST(CanvasDataFlowDeleteNode, ConnectionsGoFirstWhileTheNodeStillExists)
{
    TestGraphModel model;
    model.addNode("Source");
    model.addNode("Sink");
    model.addNode("Sink");
    model.addConnection({0, 0, 1, 0});
    model.addConnection({0, 1, 2, 1});
    QList<bool> nodeExistedAtConnectionDeleted;
    // The lambda runs inside the emit, so it samples nodeExists(0) at the moment of the signal and
    // not after deleteNode has returned.
    QObject::connect(&model, &AbstractGraphModel::connectionDeleted,
                     [&](ConnectionId) { nodeExistedAtConnectionDeleted.append(model.nodeExists(0)); });
    SignalLog log(model);
    EXPECT_TRUE(model.deleteNode(0));
    ASSERT_EQ(log.lines.size(), 3);
    // The order of the two connectionDeleted lines is left open, so they are sorted before
    // comparing; nodeDeleted must be the third line.
    QStringList deleted = log.lines.mid(0, 2);
    deleted.sort();
    EXPECT_EQ(deleted, (QStringList{"connectionDeleted (0,0,1,0)", "connectionDeleted (0,1,2,1)"}));
    EXPECT_EQ(log.lines.at(2), "nodeDeleted 0");
    EXPECT_EQ(nodeExistedAtConnectionDeleted, (QList<bool>{true, true}));
    EXPECT_TRUE(model.allConnectionIds(1).empty());
    EXPECT_TRUE(model.allConnectionIds(2).empty());
    EXPECT_FALSE(model.nodeExists(0));
    EXPECT_FALSE(model.nodeData(0, NodeRole::Caption).isValid());
}

// Deleting an id that was never added succeeds and still emits nodeDeleted, so the return value
// doesn't tell whether a node was there, and listeners can get an id they don't know.
TEST(CanvasDataFlowDeleteNode, AbsentNodeStillAnswersTrue)
{
    TestGraphModel model;
    SignalLog log(model);
    EXPECT_TRUE(model.deleteNode(42));
    EXPECT_EQ(log.lines, QStringList{"nodeDeleted 42"});
}

// One row of the connectionPossible table. The nodes are added in list order to an empty model, so
// the first name becomes id 0, the second id 1, and existing and candidate refer to them by those
// numbers.
struct PossibleCase
{
    const char* name;
    QStringList nodes;
    QList<ConnectionId> existing;
    ConnectionId candidate;
    bool possible;
};

// GoogleTest prints a parameter with this operator; without it the struct would appear as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const PossibleCase& c)
{
    return os << c.name;
}

class CanvasDataFlowConnectionPossible : public ::testing::TestWithParam<PossibleCase>
{
};

TEST_P(CanvasDataFlowConnectionPossible, ChecksTypesAndVacancy)
{
    TestGraphModel model;
    for (const QString& n : GetParam().nodes)
        model.addNode(n);
    for (const ConnectionId& c : GetParam().existing)
        model.addConnection(c);
    EXPECT_EQ(model.connectionPossible(GetParam().candidate), GetParam().possible);
    // The extra parameters are ignored by this model.
    QList<ConnectionId> replaced;
    // A taken port stays a plain refusal here: InPortTakesOne is still false and the old
    // connection isn't offered in replaced.
    EXPECT_EQ(model.connectionPossible(GetParam().candidate, PortType::In, true, &replaced, true),
              GetParam().possible);
    EXPECT_TRUE(replaced.isEmpty());
}

// A candidate between existing nodes needs matching types and room at both ports. Out port 0 of
// Source has policy Many and can feed node 2 besides node 1; the same port of OneSource has policy
// One and refuses. In InPortTakesOne node 2's input already holds node 0, so node 1 is refused
// though the types match. AbsentNodes gives true on an empty graph, so a true answer is no proof
// that the nodes exist.
INSTANTIATE_TEST_SUITE_P(
    Canvas, CanvasDataFlowConnectionPossible,
    ::testing::Values(
        PossibleCase{"SameTypeFreePorts", {"Source", "Sink"}, {}, {0, 0, 1, 0}, true},
        PossibleCase{"DifferentTypes", {"Source", "Sink"}, {}, {0, 0, 1, 1}, false},
        PossibleCase{"ManyOutPortTakesMore", {"Source", "Sink", "Sink"}, {{0, 0, 1, 0}}, {0, 0, 2, 0}, true},
        PossibleCase{"OneOutPortIsTaken", {"OneSource", "Sink", "Sink"}, {{0, 0, 1, 0}}, {0, 0, 2, 0}, false},
        PossibleCase{"InPortTakesOne", {"Source", "Source", "Sink"}, {{0, 0, 2, 0}}, {1, 0, 2, 0}, false},
        PossibleCase{"AbsentNodes", {}, {}, {0, 0, 1, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasDataFlowNodeData, AnswersEveryRole)
{
    TestGraphModel model;
    const NodeId pass = model.addNode("Pass");
    const NodeId source = model.addNode("Source");
    // With 2, a role that passed the value through a bool would show, as it would come back as 1.
    model.delegateModel(pass)->setCheckValue(2);
    EXPECT_EQ(model.nodeData(pass, NodeRole::Type).toString(), "Pass");
    EXPECT_EQ(model.nodeData(pass, NodeRole::Caption).toString(), "Pass");
    EXPECT_TRUE(model.nodeData(pass, NodeRole::CaptionVisible).toBool());
    // The caption check box counts as an extra first input.
    EXPECT_EQ(model.nodeData(pass, NodeRole::NumberOfInPorts).toUInt(), 2U);
    EXPECT_EQ(model.nodeData(source, NodeRole::NumberOfInPorts).toUInt(), 0U);
    EXPECT_EQ(model.nodeData(source, NodeRole::NumberOfOutPorts).toUInt(), 2U);
    EXPECT_TRUE(model.nodeData(pass, NodeRole::NodeCheckable).toBool());
    EXPECT_FALSE(model.nodeData(source, NodeRole::NodeCheckable).toBool());
    EXPECT_EQ(model.nodeData(pass, NodeRole::NodeChecked).toInt(), 2);
    EXPECT_FALSE(model.nodeData(pass, NodeRole::NodeCheckDisabled).toBool());
    // A node without a widget still gives a valid QVariant, holding a null pointer, so isValid
    // alone doesn't tell whether there is a widget.
    EXPECT_EQ(model.nodeData(pass, NodeRole::Widget).value<QWidget*>(), nullptr);
    EXPECT_TRUE(model.nodeData(pass, NodeRole::Widget).isValid());
    // The qualified name calls the base class version directly, past an override in a derived
    // model.
    for (NodeRole role : {NodeRole::SetPositionInfo, NodeRole::WidgetsList, NodeRole::Tooltip})
        EXPECT_FALSE(model.DataFlowGraphModel::nodeData(pass, role).isValid());
    EXPECT_FALSE(model.nodeData(99, NodeRole::Type).isValid());
    EXPECT_FALSE(model.nodeData(99, NodeRole::Position).isValid());
}

// The check box input comes on top of the data inputs and doesn't replace one: 2 + 1 = 3.
TEST(CanvasDataFlowNodeData, CheckableNodeWithTwoInputsHasThreeInPorts)
{
    auto registry = canvastest::makePlaceholderRegistry();
    canvastest::PlaceholderLook look{
        "TwoIn", "Two In", {canvastest::integerType(), canvastest::stringType()}, {}};
    look.checkable = true;
    // The factory copies look, so checkable has to be set before this point to reach the nodes.
    registry->registerModel(
        "TwoIn", [look](bool w) { return std::make_unique<canvastest::PlaceholderNodeModel>(look, w); });
    class Model : public DataFlowGraphModel
    {
    public:
        using DataFlowGraphModel::DataFlowGraphModel;
        void collectLinkedNodes(const QList<NodeId>&, bool) override {}
        bool isLibraryNode(NodeId) const override { return false; }
        int captionButtonCount() const override { return 0; }
        const QImage& captionButtonImage(int, QSize) override { return image; }
        void reservedUserNotification() override {}
        // A member, because captionButtonImage returns a reference that has to outlive the call.
        QImage image;
    } model(registry);
    const NodeId id = model.addNode("TwoIn");
    EXPECT_EQ(model.nodeData(id, NodeRole::NumberOfInPorts).toUInt(), 3U);
}

// The last check compares addresses: nodeStyle() hands out the shared StyleSet object itself, so a
// change made there shows in the model with no copy to refresh.
TEST(CanvasDataFlowNodeData, StyleRoleIsTheDefaultNodeStyleAsJson)
{
    TestGraphModel model;
    const NodeId id = model.addNode("Source");
    const QVariant style = model.nodeData(id, NodeRole::Style);
    EXPECT_EQ(QJsonDocument::fromVariant(style), StyleSet::nodeStyle().toJson());
    EXPECT_EQ(&model.nodeStyle(), &StyleSet::nodeStyle());
}

// Position and SetPositionInfo write the same stored position, but of the two just Position emits
// a signal. Caption and Type can't be written, and writing a check role to an unknown id is
// refused.
TEST(CanvasDataFlowSetNodeData, RolesAndSignals)
{
    TestGraphModel model;
    const NodeId id = model.addNode("Pass");
    SignalLog log(model);
    EXPECT_TRUE(model.setNodeData(id, NodeRole::Position, QPointF(5, 6)));
    EXPECT_EQ(log.lines, QStringList{"nodePositionUpdated 0"});
    EXPECT_TRUE(model.setNodeData(id, NodeRole::SetPositionInfo, QPointF(7, 8)));
    EXPECT_EQ(log.lines.size(), 1); // stored silently
    EXPECT_EQ(model.nodeData(id, NodeRole::Position).toPointF(), QPointF(7, 8));
    EXPECT_TRUE(model.setNodeData(id, NodeRole::Size, QSize(120, 80)));
    EXPECT_EQ(model.nodeData(id, NodeRole::Size).toSize(), QSize(120, 80));
    EXPECT_TRUE(model.setNodeData(id, NodeRole::NodeChecked, 1));
    EXPECT_EQ(model.delegateModel(id)->checkValue(), 1);
    EXPECT_TRUE(model.setNodeData(id, NodeRole::NodeCheckDisabled, true));
    EXPECT_TRUE(model.nodeData(id, NodeRole::NodeCheckDisabled).toBool());
    EXPECT_FALSE(model.setNodeData(id, NodeRole::Caption, QStringLiteral("x")));
    EXPECT_FALSE(model.setNodeData(id, NodeRole::Type, QStringLiteral("x")));
    EXPECT_FALSE(model.setNodeData(99, NodeRole::NodeChecked, 1));
    EXPECT_FALSE(model.setNodeData(99, NodeRole::NodeCheckDisabled, true));
    // Still the one line from the Position write: the later writes, accepted or refused, added
    // nothing.
    EXPECT_EQ(log.lines.size(), 1);
}

// An unknown node gives an invalid QVariant, while setPortData refuses a caption even for a port
// that exists.
TEST(CanvasDataFlowPortData, AnswersFromTheNodeModel)
{
    TestGraphModel model;
    const NodeId source = model.addNode("Source");
    const NodeId one = model.addNode("OneSource");
    const NodeId sink = model.addNode("Sink");
    EXPECT_EQ(model.portData(source, PortType::Out, 1, PortRole::DataType).value<NodeDataType>(),
              canvastest::stringType());
    EXPECT_EQ(
        model.portData(source, PortType::Out, 0, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>(),
        ConnectionPolicy::Many);
    EXPECT_EQ(model.portData(one, PortType::Out, 0, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>(),
              ConnectionPolicy::One);
    EXPECT_EQ(model.portData(sink, PortType::In, 0, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>(),
              ConnectionPolicy::One);
    EXPECT_TRUE(model.portData(sink, PortType::In, 1, PortRole::CaptionVisible).toBool());
    EXPECT_EQ(model.portData(sink, PortType::In, 1, PortRole::Caption).toString(), "in1");
    EXPECT_FALSE(model.portData(77, PortType::In, 0, PortRole::Caption).isValid());
    EXPECT_FALSE(model.setPortData(sink, PortType::In, 0, QVariant(1), PortRole::Caption));
}

TEST(CanvasDataFlowFlags, ResizableFollowsTheNodeModel)
{
    TestGraphModel model;
    const NodeId sizable = model.addNode("Sizable");
    const NodeId source = model.addNode("Source");
    EXPECT_EQ(model.nodeFlags(sizable), NodeFlags(Resizable));
    EXPECT_EQ(model.nodeFlags(source), NodeFlags(NoFlags));
    EXPECT_EQ(model.nodeFlags(50), NodeFlags(NoFlags));
    // Qualified calls, so the base class defaults are read and not a derived model's answers.
    EXPECT_TRUE(model.DataFlowGraphModel::nodeUserModifiable(source));
    EXPECT_FALSE(model.DataFlowGraphModel::isCustomNode(source));
}

} // namespace

// --- per-node lookups after the graph has changed ---------------------------------

namespace {

// Every connection touching the node, read from the port table one port at a
// time: the answer allConnectionIds must give.
ConnectionIdSet connectionsFromPorts(const TestGraphModel& model, NodeId id)
{
    // A set, because a node feeding itself is met twice, once from each side, and both visits give
    // the same ConnectionId.
    ConnectionIdSet found;
    for (PortType side : {PortType::In, PortType::Out}) {
        const NodeRole role = side == PortType::In ? NodeRole::NumberOfInPorts : NodeRole::NumberOfOutPorts;
        const unsigned ports = model.nodeData(id, role).toUInt();
        // Ports are read up to the count the node reports, so a connection stored at a higher
        // index would be missed.
        for (PortIndex k = 0; k < ports; ++k)
            for (const NodePort& peer : model.connections(id, side, k))
                found.insert(side == PortType::Out ? ConnectionId{id, k, peer.first, peer.second}
                                                   : ConnectionId{peer.first, peer.second, id, k});
    }
    return found;
}

} // namespace

TEST(CanvasDataFlowNodeLookups, FollowAdditionsAndDeletionsOfNodesAndConnections)
{
    TestGraphModel model;
    QList<NodeId> relays;
    for (int i = 0; i < 12; ++i)
        relays.append(model.addNodeAt("Relay", QPointF(i * 200.0, 0)));
    // A chain, a few long jumps and one node feeding itself.
    QList<ConnectionId> all;
    // Entries 0 to 10 are the chain, so all[2] runs from relay 2 to relay 3. The indexes used
    // below depend on this order of appending.
    for (int i = 1; i < 12; ++i)
        all.append({relays[i - 1], 0, relays[i], 0});
    // i takes 0, 2, 4 and 6, giving entries 11 to 14: 0 to 5, 2 to 7, 4 to 9 and 6 to 11.
    for (int i = 0; i + 5 < 12; i += 2)
        all.append({relays[i], 0, relays[i + 5], 1});
    all.append({relays[11], 0, relays[11], 1});
    for (const ConnectionId& c : all)
        model.addConnection(c);
    // all[2] and all[12] both leave relay 2, so deleting that relay later has waypoints to stash.
    model.setConnectionWaypoints(all[2], {QPointF(10, 10), QPointF(20, 30)});
    model.setConnectionWaypoints(all[12], {QPointF(5, 5)});
    model.addComment(CommentData{QRectF(0, 0, 300, 200), QColor(), "c", ""});

    // Walks the nodes still in the model; deleted ids drop out and need their own checks.
    const auto expectIndexMatchesPorts = [&](const char* step) {
        for (NodeId id : model.allNodeIds())
            EXPECT_EQ(model.allConnectionIds(id), connectionsFromPorts(model, id)) << step << " node " << id;
    };
    expectIndexMatchesPorts("built");
    EXPECT_EQ(model.allConnectionIds(relays[11]).size(), 3U); // in, long jump from 6, itself

    // A deleted connection goes from both of its ends.
    EXPECT_TRUE(model.deleteConnection(all[0]));
    EXPECT_FALSE(model.connectionExists(all[0]));
    expectIndexMatchesPorts("connection deleted");

    // A deleted node takes exactly its own connections, stashing their
    // waypoints, and answers nothing afterwards.
    const ConnectionIdSet touching = model.allConnectionIds(relays[2]);
    // Relay 1 feeds it, and it feeds relays 3 and 7. The set is taken before the deletion, because
    // afterwards the model answers with nothing.
    ASSERT_EQ(touching.size(), 3U);
    EXPECT_TRUE(model.deleteNode(relays[2]));
    EXPECT_TRUE(model.allConnectionIds(relays[2]).empty());
    for (const ConnectionId& c : touching)
        EXPECT_FALSE(model.connectionExists(c));
    EXPECT_EQ(model.stashedConnectionWaypoints(all[2]), (QList<QPointF>{QPointF(10, 10), QPointF(20, 30)}));
    // This relay carries the connection to itself, where both ends vanish with one node.
    EXPECT_TRUE(model.deleteNode(relays[11]));
    expectIndexMatchesPorts("nodes deleted");

    // A new node never inherits the connections of a deleted id, and a
    // connection added again is found from both ends once.
    const NodeId fresh = model.addNodeAt("Relay", QPointF(0, 500));
    EXPECT_TRUE(model.allConnectionIds(fresh).empty());
    model.addConnection({relays[5], 0, fresh, 0});
    model.addConnection({relays[5], 0, fresh, 0});
    EXPECT_EQ(model.allConnectionIds(fresh), (ConnectionIdSet{{relays[5], 0, fresh, 0}}));
    expectIndexMatchesPorts("re-added");
    // The comment isn't a node, and the node and connection changes leave it alone.
    EXPECT_EQ(model.allCommentIds().size(), 1);
}
