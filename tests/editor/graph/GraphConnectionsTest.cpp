// Connections of the editor's graph model: the cycle and type refusals in both
// search modes, the ports that give way, exact-pair existence and deletion,
// and the check-status port.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/editor/graph/support/GraphTestSupport.h"

namespace graphConnectionsTest {

using namespace QtNodes;
using graphtest::makeModel;

namespace {

constexpr auto Plain = AbstractGraphModel::RegularNode;

// A chain a -> b -> c of "TestScaleInteger" (Integer "result" out 0 into
// Integer "value" in 0), a spare Decimal node and a Branch (sequence ports).
class GraphConnections : public ::testing::Test
{
public:
    void SetUp() override
    {
        for (NodeId* id : {&a, &b, &c, &free})
            *id = add("TestScaleInteger");
        decimal = add(graphtest::kDecimal);
        branch = add("Branch");
        model->addConnection({a, 0, b, 0});
        model->addConnection({b, 0, c, 0});
    }

    NodeId add(const char* type)
    {
        return model->addNode(QString::fromLatin1(type), false, Plain, QString());
    }

    std::unique_ptr<BrindlewickGraphModel> model = makeModel();
    // Read by the case table's functions.
    NodeId a = 0, b = 0, c = 0, free = 0, decimal = 0, branch = 0;
};

TEST_F(GraphConnections, CyclesAndTypeMismatchesAreRefusedInBothSearchModes)
{
    struct Case
    {
        const char* what;
        ConnectionId (*make)(const GraphConnections&);
        bool possible;
    };
    // Integer out 0 into Integer in 0 unless said otherwise.
    const Case cases[] = {
        {"self",
         [](const GraphConnections& t) {
             return ConnectionId{t.free, 0, t.free, 0};
         },
         false},
        {"back edge c->a",
         [](const GraphConnections& t) {
             return ConnectionId{t.c, 0, t.a, 0};
         },
         false},
        {"back edge b->a",
         [](const GraphConnections& t) {
             return ConnectionId{t.b, 0, t.a, 0};
         },
         false},
        {"forward a->c",
         [](const GraphConnections& t) {
             return ConnectionId{t.a, 0, t.c, 0};
         },
         true},
        {"free->a",
         [](const GraphConnections& t) {
             return ConnectionId{t.free, 0, t.a, 0};
         },
         true},
        {"Integer into Decimal",
         [](const GraphConnections& t) {
             return ConnectionId{t.free, 0, t.decimal, 0};
         },
         false},
        {"Decimal into Integer",
         [](const GraphConnections& t) {
             return ConnectionId{t.decimal, 0, t.free, 0};
         },
         false},
        {"Decimal's Integer out into Integer",
         [](const GraphConnections& t) {
             return ConnectionId{t.decimal, 1, t.free, 0};
         },
         true},
        {"Sequence into Boolean",
         [](const GraphConnections& t) {
             return ConnectionId{t.branch, 0, t.free, 2};
         },
         false},
        {"String into Integer",
         [](const GraphConnections& t) {
             return ConnectionId{t.free, 1, t.a, 0};
         },
         false},
    };
    for (const Case& k : cases) {
        const ConnectionId id = k.make(*this);
        for (PortType side : {PortType::In, PortType::Out}) {
            // The full walk.
            EXPECT_EQ(model->connectionPossible(id, side, false, nullptr, true), k.possible)
                << k.what << " full, side " << int(side);
            // The quick test after the drag's preparation: the fixed end is
            // the node of the side not attached, and the walk follows the
            // kind of the missing end (an input missing: upstream).
            const NodeId fixed = side == PortType::In ? id.outNodeId : id.inNodeId;
            model->collectLinkedNodes({fixed}, side == PortType::Out);
            EXPECT_EQ(model->connectionPossible(id, side, false, nullptr, false), k.possible)
                << k.what << " quick, side " << int(side);
        }
    }
}

TEST_F(GraphConnections, CollectLinkedNodesFollowsThePortKindAndLeavesTheStartsOut)
{
    // Upstream of b is a; from b with port kind In (fixed end at b's input).
    model->collectLinkedNodes({b}, false);
    EXPECT_FALSE(model->connectionPossible({b, 0, a, 0}, PortType::Out, false, nullptr, false));
    EXPECT_TRUE(model->connectionPossible({b, 0, free, 0}, PortType::Out, false, nullptr, false));
    // Downstream of a: b and c.
    model->collectLinkedNodes({a}, true);
    EXPECT_FALSE(model->connectionPossible({c, 0, a, 0}, PortType::Out, false, nullptr, false));
    EXPECT_FALSE(model->connectionPossible({b, 0, free, 0}, PortType::Out, false, nullptr, false));
    EXPECT_TRUE(model->connectionPossible({free, 0, a, 0}, PortType::Out, false, nullptr, false));
}

TEST_F(GraphConnections, APortOfPolicyOneListsItsConnectionForReplacement)
{
    // b's input holds a -> b; attaching free's output to it replaces that.
    QList<ConnectionId> replaced{ConnectionId{9, 9, 9, 9}};
    EXPECT_TRUE(model->connectionPossible({free, 0, b, 0}, PortType::In, false, &replaced, true));
    EXPECT_EQ(replaced, (QList<ConnectionId>{ConnectionId{a, 0, b, 0}}));

    // An output of policy Many keeps the list untouched unless listAll.
    replaced = {ConnectionId{9, 9, 9, 9}};
    EXPECT_TRUE(model->connectionPossible({a, 0, free, 0}, PortType::Out, false, &replaced, true));
    EXPECT_EQ(replaced, (QList<ConnectionId>{ConnectionId{9, 9, 9, 9}}));
    EXPECT_TRUE(model->connectionPossible({a, 0, free, 0}, PortType::Out, true, &replaced, true));
    EXPECT_EQ(replaced, (QList<ConnectionId>{ConnectionId{a, 0, b, 0}}));
}

TEST_F(GraphConnections, ExistenceAndDeletionCompareBothEnds)
{
    // a's output holds a peer, and c's input holds one, but not each other.
    const ConnectionId notStored{a, 0, c, 0};
    EXPECT_FALSE(model->connectionExists(notStored));
    graphtest::EmissionCount deleted(model.get(), &AbstractGraphModel::connectionDeleted);
    EXPECT_FALSE(model->deleteConnection(notStored));
    EXPECT_FALSE(model->deleteConnection({free, 0, decimal, 0}));
    EXPECT_EQ(deleted.count(), 0);
    EXPECT_TRUE(model->connectionExists({a, 0, b, 0}));
    EXPECT_TRUE(model->connectionExists({b, 0, c, 0}));

    EXPECT_TRUE(model->deleteConnection({a, 0, b, 0}));
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_FALSE(model->connectionExists({a, 0, b, 0}));
    // The emptied port keys are gone.
    EXPECT_TRUE(model->connections(a, PortType::Out, 0).empty());
    EXPECT_TRUE(model->connections(b, PortType::In, 0).empty());
}

// Whether a port is connected is what its peers tell, as connections are
// added and deleted.
TEST_F(GraphConnections, OutConnectionsAreVisitedInTheOrderConnectionsListsThem)
{
    // a's output feeds several inputs; one connection made, removed and made
    // again leaves its set grown and shrunk.
    model->addConnection({a, 0, c, 0});
    model->addConnection({a, 0, free, 0});
    ASSERT_TRUE(model->deleteConnection({a, 0, c, 0}));
    model->addConnection({a, 0, c, 0});
    for (const NodeId node : {a, b, c, free, decimal, branch}) {
        QList<std::pair<PortIndex, NodePort>> listed;
        const unsigned outs = model->nodeData(node, NodeRole::NumberOfOutPorts).toUInt();
        for (PortIndex i = 0; i < outs; ++i)
            for (const NodePort& peer : model->connections(node, PortType::Out, i))
                listed.append({i, peer});
        QList<std::pair<PortIndex, NodePort>> visited;
        model->visitOutConnections(node, [&](PortIndex i, const NodePort& peer) { visited.append({i, peer}); });
        EXPECT_EQ(visited, listed) << node;
        // The interface's own answer, through nodeData and connections().
        QList<std::pair<PortIndex, NodePort>> asked;
        model->AbstractGraphModel::visitOutConnections(
            node, [&](PortIndex i, const NodePort& peer) { asked.append({i, peer}); });
        EXPECT_EQ(asked, listed) << node;
    }
    QList<NodePort> fromA;
    model->visitOutConnections(a, [&](PortIndex, const NodePort& peer) { fromA.append(peer); });
    std::sort(fromA.begin(), fromA.end());
    EXPECT_EQ(fromA, (QList<NodePort>{{b, 0}, {c, 0}, {free, 0}}));
}

TEST_F(GraphConnections, PortConnectedFollowsThePeers)
{
    const auto agrees = [&](const char* when) {
        for (NodeId n : {a, b, c, free})
            for (PortType side : {PortType::In, PortType::Out})
                EXPECT_EQ(model->portConnected(n, side, 0), !model->connections(n, side, 0).empty())
                    << when << " " << n << " " << int(side);
    };
    EXPECT_TRUE(model->portConnected(a, PortType::Out, 0));
    EXPECT_TRUE(model->portConnected(b, PortType::In, 0));
    EXPECT_FALSE(model->portConnected(free, PortType::In, 0));
    agrees("connected");
    EXPECT_TRUE(model->deleteConnection({a, 0, b, 0}));
    EXPECT_FALSE(model->portConnected(a, PortType::Out, 0));
    EXPECT_FALSE(model->portConnected(b, PortType::In, 0));
    agrees("after the deletion");
    model->addConnection({free, 0, a, 0});
    EXPECT_TRUE(model->portConnected(a, PortType::In, 0));
    agrees("after an addition");
}

TEST_F(GraphConnections, EraseConnectionEndTellsWhetherThePortHadAnEntry)
{
    const ConnectionId ab{a, 0, b, 0};
    graphtest::EmissionCount deleted(model.get(), &AbstractGraphModel::connectionDeleted);
    EXPECT_FALSE(model->eraseConnectionEnd(ab, PortType::None));
    EXPECT_TRUE(model->eraseConnectionEnd(ab, PortType::Out));
    EXPECT_FALSE(model->eraseConnectionEnd(ab, PortType::Out));
    EXPECT_TRUE(model->connections(b, PortType::In, 0).count({a, 0}));
    EXPECT_TRUE(model->eraseConnectionEnd(ab, PortType::In));
    EXPECT_EQ(deleted.count(), 0);
}

TEST_F(GraphConnections, DeletedConnectionsWaypointsGoToTheStash)
{
    const ConnectionId ab{a, 0, b, 0};
    model->setConnectionWaypoints(ab, {QPointF(1, 2), QPointF(3, 4)});
    model->deleteConnection(ab);
    EXPECT_TRUE(model->connectionWaypoints(ab).isEmpty());
    EXPECT_EQ(model->takeStashedConnectionWaypoints(ab), (QList<QPointF>{QPointF(1, 2), QPointF(3, 4)}));
}

TEST_F(GraphConnections, TheCheckStatusPortCountsAsAnInput)
{
    const NodeId tag = add("TestTagCommand");
    const unsigned ins = model->nodeData(tag, NodeRole::NumberOfInPorts).toUInt();
    ASSERT_GE(ins, 2U);
    // The check-status input is Integer, port 0 of a checkable node.
    const ConnectionId intoCheck{free, 0, tag, 0};
    ASSERT_TRUE(model->connectionPossible(intoCheck, PortType::In, false, nullptr, true));
    model->addConnection(intoCheck);
    EXPECT_EQ(model->allConnectionIds(tag), (ConnectionIdSet{intoCheck}));
    EXPECT_TRUE(model->allConnectionIds(free).count(intoCheck));
}

TEST_F(GraphConnections, DeleteConnectionsLeavesTheNodeModelsUntold)
{
    graphtest::eventLog().clear();
    const NodeId x = add(graphtest::kRecording);
    const NodeId y = add(graphtest::kRecording);
    const ConnectionId xy{x, 0, y, 0};
    model->addConnection(xy);
    graphtest::eventLog().clear();
    graphtest::EmissionCount deleted(model.get(), &AbstractGraphModel::connectionDeleted);

    model->deleteConnections({xy, ConnectionId{x, 0, free, 0}});
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_TRUE(graphtest::eventLog().isEmpty());
    EXPECT_FALSE(model->connectionExists(xy));
}

} // namespace

} // namespace graphConnectionsTest
