// Connections that follow a node's ports: saved and restored by port name
// across a rebuild, and moved by index when ports are removed and put back.
#include <gtest/gtest.h>

#include "tests/editor/graph/support/GraphTestSupport.h"

#include <QBuffer>
#include <QDataStream>

#include "model/nodes/VariableParamsCountNodeModel.h"

namespace portRemappingTest {

using namespace QtNodes;
using graphtest::makeModel;

namespace {

// The type names given to this fixture are catalogue ids, so the nodes are made with the plain
// role, both when first added and when put back under an old id.
constexpr auto Plain = AbstractGraphModel::RegularNode;

// GoogleTest builds a new fixture object for each test, so each test starts with its own empty
// model. The registry behind the models is shared by the whole program.
class PortRemapping : public ::testing::Test
{
protected:
    NodeId add(const char* type)
    {
        return model->addNode(QString::fromLatin1(type), false, Plain, QString());
    }

    // Writes the node's block, removes the node and makes it again under its
    // id as newType, then reads the block.
    void rebuildAs(NodeId node, const char* newType)
    {
        // The block has to be written first, because the connections are looked up in the model
        // and go away with the node. ASSERT_TRUE returns from this helper alone, so after a
        // failure the calling test still runs on to its own checks.
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        model->saveNodeConnections(node, out);
        ASSERT_TRUE(model->forceDeleteNode(node));
        ASSERT_TRUE(model->addNodeWithId(QString::fromLatin1(newType), node, Plain, QString(), true));
        QDataStream in(bytes);
        model->restoreNodeConnections(node, in);
    }

    std::unique_ptr<BrindlewickGraphModel> model = makeModel();
};

TEST_F(PortRemapping, ARebuildKeepsTheConnectionsWhosePortNameAndTypeStillFit)
{
    struct Case
    {
        const char* newType;
        // Where "a", "c" and "sum" are on the new type, -1 when lost.
        int a, c, sum;
    };
    // On the old type "a" is input 0, "c" is input 2 and "sum" is output 0. A row gives the index
    // of the same name on the new type: kReordered declares "c" before "a", so "a" goes from 0 to
    // 1 and "c" from 2 to 0.
    const Case cases[] = {
        {graphtest::kFourIntegers, 0, 2, 0},
        // Renumbered inputs follow their names.
        {graphtest::kReordered, 1, 0, 0},
        // Same names, Decimal instead of Integer: everything is lost.
        {graphtest::kRetyped, -1, -1, -1},
        // No port of those names at all.
        {"TestScaleInteger", -1, -1, -1},
    };
    for (const Case& k : cases) {
        // All cases share one model, so it is emptied first; otherwise the nodes of the previous
        // case would stay in the graph.
        model->clear();
        const NodeId p = add("TestScaleInteger");
        const NodeId q = add("TestScaleInteger");
        const NodeId r = add("TestScaleInteger");
        const NodeId x = add(graphtest::kFourIntegers);
        // Two inputs and one output are connected, so both directions of the block are exercised.
        // Inputs 1 and 3 stay free.
        model->addConnection({p, 0, x, 0});
        model->addConnection({q, 0, x, 2});
        model->addConnection({x, 0, r, 0});

        rebuildAs(x, k.newType);

        // A lost port adds nothing, which also keeps -1 from being cast to a PortIndex. For
        // kReordered the set is p to input 1, q to input 0 and output 0 to r; for kRetyped it is
        // empty.
        ConnectionIdSet expected;
        if (k.a >= 0)
            expected.insert({p, 0, x, PortIndex(k.a)});
        if (k.c >= 0)
            expected.insert({q, 0, x, PortIndex(k.c)});
        if (k.sum >= 0)
            expected.insert({x, PortIndex(k.sum), r, 0});
        EXPECT_EQ(model->allConnectionIds(x), expected) << k.newType;
        // The set above was asked of the rebuilt node. This asks from the output end of each
        // connection, so a table updated on one side only would fail here.
        for (const ConnectionId& c : expected)
            EXPECT_TRUE(model->connections(c.outNodeId, PortType::Out, c.outPortIndex)
                            .count({c.inNodeId, c.inPortIndex}))
                << k.newType;
    }
}

TEST_F(PortRemapping, ABlockWithoutConnectionsIsTwoZeroCounts)
{
    const NodeId lonely = add(graphtest::kFourIntegers);
    // Id 77 was never added to this model, so saving and restoring are tried for a node that does
    // not exist as well as for one that has no connections.
    for (NodeId id : {lonely, NodeId(77)}) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        model->saveNodeConnections(id, out);
        EXPECT_EQ(bytes, QByteArray(8, '\0')) << id;
        // The counter is made anew in each pass and only after saving, so it starts at zero and
        // sees just what the restore emits.
        graphtest::EmissionCount created(model.get(), &AbstractGraphModel::connectionCreated);
        QDataStream in(bytes);
        model->restoreNodeConnections(id, in);
        EXPECT_EQ(created.count(), 0);
        // Both counts must be consumed even for the absent node, or a block that followed in the
        // same stream would be read from the wrong place.
        EXPECT_TRUE(in.atEnd());
    }
}

TEST_F(PortRemapping, BlocksAreReadInOrderAndAMissingNodeSkipsOnlyItsOwn)
{
    const NodeId source = add("TestScaleInteger");
    const NodeId x = add(graphtest::kFourIntegers);
    const NodeId y = add(graphtest::kFourIntegers);
    const NodeId z = add(graphtest::kFourIntegers);
    // One output feeds a different input on each of the three nodes, and only the last connection
    // gets waypoints, so a block applied to the wrong node or read out of step shows in the
    // result.
    const ConnectionId toX{source, 0, x, 1};
    const ConnectionId toY{source, 0, y, 3};
    const ConnectionId toZ{source, 0, z, 0};
    for (const ConnectionId& c : {toX, toY, toZ})
        model->addConnection(c);
    model->setConnectionWaypoints(toZ, {QPointF(5, 6), QPointF(7, 8)});

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The three blocks lie back to back in one stream, with nothing written between them by this
    // loop. The restore loop below has to ask for the ids in this same order.
    for (NodeId id : {x, y, z})
        model->saveNodeConnections(id, out);
    for (NodeId id : {x, y, z})
        model->forceDeleteNode(id);
    // y does not come back.
    for (NodeId id : {x, z})
        ASSERT_TRUE(
            model->addNodeWithId(QString::fromLatin1(graphtest::kFourIntegers), id, Plain, QString(), true));

    QDataStream in(bytes);
    // The call for y finds no node, yet it must read past y's block so that z starts at its own.
    // The lost connection is therefore toY alone, and toZ still gets its two points.
    for (NodeId id : {x, y, z})
        model->restoreNodeConnections(id, in);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(model->allConnectionIds(source), (ConnectionIdSet{toX, toZ}));
    EXPECT_EQ(model->connectionWaypoints(toZ), (QList<QPointF>{QPointF(5, 6), QPointF(7, 8)}));
    EXPECT_TRUE(model->connectionWaypoints(toX).isEmpty());
}

TEST_F(PortRemapping, NamesThatLatin1CannotHoldSurviveTheStream)
{
    const NodeId a = add(graphtest::kUnicode);
    const NodeId b = add(graphtest::kUnicode);
    const ConnectionId ab{a, 0, b, 0};
    model->addConnection(ab);
    const auto node = model->nodeModel(b);
    // This checks the premise first: if the name had already been damaged on its way through the
    // registry, a matching damaged name could let the test pass without proving anything.
    ASSERT_EQ(node->inPortName(0), QString::fromUtf8(graphtest::kUnicodeInput));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    model->saveNodeConnections(b, out);
    model->forceDeleteNode(b);
    ASSERT_TRUE(model->addNodeWithId(QString::fromLatin1(graphtest::kUnicode), b, Plain, QString(), true));
    QDataStream in(bytes);
    model->restoreNodeConnections(b, in);
    EXPECT_TRUE(model->connectionExists(ab));
}

TEST_F(PortRemapping, ADamagedBlockStopsReadingWithoutHarm)
{
    const NodeId x = add(graphtest::kFourIntegers);
    // The blocks are four, four, eight and zero bytes long. The same node takes them in turn
    // without a clear between, so a connection made from one block would also fail the checks
    // after it.
    for (const QByteArray& bytes : {QByteArray::fromHex("00000001"), QByteArray::fromHex("7fffffff"),
                                    QByteArray::fromHex("0000000100016100"), QByteArray()}) {
        QDataStream in(bytes);
        model->restoreNodeConnections(x, in);
        EXPECT_TRUE(model->allConnectionIds(x).empty()) << bytes.toHex().constData();
    }
}

// A "TestSumIntegers" node with five operands op1..op5 (ports 0..4), each fed
// by its own source node.
class OperandPorts : public PortRemapping
{
protected:
    // A failed assertion here makes GoogleTest skip the test body, so the tests can use operands
    // without checking it. The pointer does not own the node and may be used only while sum stays
    // in the graph.
    void SetUp() override
    {
        sum = add("TestSumIntegers");
        operands = dynamic_cast<VariableParamsCountNodeModel*>(model->nodeModel(sum).get());
        ASSERT_TRUE(operands);
        operands->setOperandCount(5);
        // The operand count is raised before this loop, because a connection needs its port to
        // exist. Source i feeds port i, which makes the starting connections feed(0, 0) to feed(4,
        // 4).
        for (PortIndex i = 0; i < 5; ++i) {
            sources.push_back(add("TestScaleInteger"));
            model->addConnection({sources[i], 0, sum, i});
        }
    }

    // The first argument is a position in sources, not a node id. After a move the two numbers
    // differ: feed(3, 2) is the fourth source on the third port.
    ConnectionId feed(int source, PortIndex port) const { return {sources[source], 0, sum, port}; }

    // What the editor does when operands are gone: the connections of the
    // removed ports leave the table untold, then the others move down.
    ConnectionIdSet removeOperands(const QList<PortIndex>& ports)
    {
        // The ports must be given in ascending order. Removal runs from the back so that the
        // smaller indexes still hold: for {1, 2} it takes 2, then 1, while 1 followed by 2 would
        // take the operands that began at 1 and 3.
        ConnectionIdSet lost;
        for (auto it = ports.rbegin(); it != ports.rend(); ++it)
            operands->removeOperand(static_cast<int>(*it));
        // The connection table still uses the old indexes here, since the remap comes last. The
        // connections are gathered before any is deleted, so the container being walked does not
        // change under the loop.
        for (PortIndex port : ports)
            for (const NodePort& peer : model->connections(sum, PortType::In, port))
                lost.insert({peer.first, peer.second, sum, port});
        for (const ConnectionId& c : lost)
            model->deleteConnectionEx(c, false);
        // The removed ports must be free of connections by now, because later ones move onto their
        // indexes: with {1} removed, the connection on port 2 lands on port 1.
        model->remapPortConnections(sum, ports, {});
        return lost;
    }

    NodeId sum = 0;
    VariableParamsCountNodeModel* operands = nullptr;
    std::vector<NodeId> sources;
};

TEST_F(OperandPorts, RemovingPortOneOfFourMovesTheLaterPortsDownOnceEach)
{
    // Setup made five operands. The fifth and its connection are dropped before the signal is
    // watched, so updates holds only what the removal causes.
    operands->setOperandCount(4);
    model->deleteConnection(feed(4, 4));
    QList<std::pair<ConnectionId, ConnectionId>> updates;
    QObject::connect(model.get(), &AbstractGraphModel::connectionUpdated,
                     [&](ConnectionId from, ConnectionId to) {
                         updates.append({from, to});
                     });

    removeOperands({1});

    // Port 0 lies before the gap and stays, 2 becomes 1 and 3 becomes 2. That is two updates, each
    // a single step from old to final index.
    EXPECT_EQ(updates.size(), 2);
    EXPECT_TRUE(updates.contains(std::pair{feed(2, 2), feed(2, 1)}));
    EXPECT_TRUE(updates.contains(std::pair{feed(3, 3), feed(3, 2)}));
    EXPECT_EQ(model->allConnectionIds(sum), (ConnectionIdSet{feed(0, 0), feed(2, 1), feed(3, 2)}));
    EXPECT_TRUE(model->connections(sources[3], PortType::Out, 0).count({sum, 2}));
}

TEST_F(OperandPorts, PuttingRemovedPortsBackRestoresEveryConnection)
{
    const ConnectionIdSet before = model->allConnectionIds(sum);
    // This connection is not removed itself. It moves from port 4 to 2 and back to 4, so its
    // waypoints have to follow it both ways.
    model->setConnectionWaypoints(feed(4, 4), {QPointF(1, 1)});

    const ConnectionIdSet lost = removeOperands({1, 2});
    EXPECT_EQ(lost, (ConnectionIdSet{feed(1, 1), feed(2, 2)}));
    EXPECT_EQ(model->allConnectionIds(sum), (ConnectionIdSet{feed(0, 0), feed(3, 1), feed(4, 2)}));
    // The waypoints went with the moved connection.
    EXPECT_EQ(model->connectionWaypoints(feed(4, 2)), QList<QPointF>{QPointF(1, 1)});

    // The operands return in ascending order, so each index is already its final one. Only then
    // can the connections follow: those on ports 1 and 2 move up to 3 and 4, and the lost ones go
    // back to 1 and 2.
    operands->addOperand(1, false);
    operands->addOperand(2, false);
    model->reinsertPortConnections(sum, lost, {1, 2}, {});

    EXPECT_EQ(model->allConnectionIds(sum), before);
    EXPECT_EQ(model->connectionWaypoints(feed(4, 4)), QList<QPointF>{QPointF(1, 1)});
    for (const ConnectionId& c : before)
        EXPECT_TRUE(model->connections(c.outNodeId, PortType::Out, 0).count({sum, c.inPortIndex}));
}

TEST_F(OperandPorts, ReinsertSkipsConnectionsThatNoLongerFit)
{
    const ConnectionIdSet lost = removeOperands({4});
    // A connection beyond the ports, one from a node gone, one of another type.
    const NodeId decimal = add(graphtest::kDecimal);
    // With its node deleted, feed(4, 4) names a source that no longer exists, although port 4
    // itself is put back on the next line.
    model->forceDeleteNode(sources[4]);
    operands->addOperand(4, false);
    model->reinsertPortConnections(
        sum, {feed(4, 4), ConnectionId{sources[0], 0, sum, 9}, ConnectionId{decimal, 0, sum, 4}}, {4}, {});
    // The four left are feed(0, 0) to feed(3, 3), which were never touched. None of the three
    // offered connections was added.
    EXPECT_EQ(model->allConnectionIds(sum).size(), 4U);
    EXPECT_FALSE(model->connectionExists(ConnectionId{decimal, 0, sum, 4}));
    EXPECT_EQ(lost.size(), 1U);
}

} // namespace

} // namespace portRemappingTest
