/*
 * Checks the graph block: its nodes, placements, connections, waypoints and comments, in the
 * binary form and for one test also in JSON. Small helpers encode single records, so a test can
 * put a damaged, unknown or repeated one among good ones and see what a GraphReceiver gets. The
 * load order matters throughout: nodes are reported first, and connections are then resolved
 * against the table as its receivers left it. The last tests cover the tables behind this, namely
 * the node index, the ordered set of port ends and the gathering of connections.
 */
#include <gtest/gtest.h>

#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/GraphTables.h"
#include "files/actions/JsonNodesFile.h"
#include "files/stream/BinaryWriting.h"
#include "model/registry/BrindlewickRegistry.h"
#include "tests/files/actions/GraphReceiver.h"
#include "tests/files/support/FileFixtures.h"
#include "tests/files/support/TestGraphNodes.h"

namespace graphBlockTest {

using filefixtures::hexFile;
using filefixtures::TestCustomNode;
using filefixtures::TestValueNode;
using filetest::GraphReceiver;

namespace {

class GraphBlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        filefixtures::ensureTestNodeTypes();
        auto registry = BrindlewickRegistry::instance();
        // The registry is one instance shared by the tests, so the library is added only when an
        // earlier test has not done so. The library goes in before the node that names it.
        if (!registry->libraryNode(QStringLiteral("lib"), QStringLiteral("Blur"))) {
            auto blur = QSharedPointer<CustomNodeInfo>::create();
            blur->name = QStringLiteral("Blur");
            blur->libraryId = QStringLiteral("lib");
            blur->isLibraryNode = true;
            registry->addLibrary(QStringLiteral("lib"), QStringLiteral("Library"));
            registry->addLibraryNode(QStringLiteral("lib"), blur);
        }
    }

    // Asks for positions and sizes and, by default, for no special nodes. Tests that load without
    // placements call loadAlgorithm themselves.
    bool load(BinaryNodesFileNew& file, const QByteArray& bytes, const QSet<QString>& special = {})
    {
        return file.loadAlgorithm(bytes, {}, false, true, true, special);
    }
};

// Gives -1 when the id is absent or holds a node of another type.
qint32 valueOf(const NodesMap& nodes, QtNodes::NodeId id)
{
    auto node = std::dynamic_pointer_cast<TestValueNode>(nodes.value(id));
    return node ? node->value : -1;
}

// A block with the given plain node records (already encoded) and nothing
// else; both flags set.
QByteArray blockWithPlainRecords(const QList<QByteArray>& records, quint32 version = 252)
{
    // The layout is a 4-byte mark, the version, the flags for positions and sizes, a zero field,
    // the record count and the records. Three zero counts close the block, so tests that want
    // connections cut the last 12 bytes off and write their own.
    QByteArray bytes("ALG0");
    binary::appendUInt32(bytes, version);
    binary::appendBool(bytes, true);
    binary::appendBool(bytes, true);
    binary::appendUInt32(bytes, 0);
    binary::appendUInt32(bytes, static_cast<quint32>(records.size()));
    for (const QByteArray& record : records)
        bytes += record;
    binary::appendUInt32(bytes, 0); // connections
    binary::appendUInt32(bytes, 0); // waypoints
    binary::appendUInt32(bytes, 0); // comments
    return bytes;
}

// Encodes id, type name, a false flag, the size of the node's block, the block itself and the
// placement. The block size is what lets a reader step over a type it does not know.
QByteArray plainRecord(quint32 id, const QString& type, const QByteArray& block, QPointF position = {1, 2})
{
    QByteArray bytes;
    binary::appendUInt32(bytes, id);
    binary::appendString(bytes, type);
    binary::appendBool(bytes, false);
    binary::appendUInt32(bytes, static_cast<quint32>(block.size()));
    bytes += block;
    // Position and size are written without a condition, which fits only a block whose two flags
    // are set, as blockWithPlainRecords makes it.
    binary::appendPointF(bytes, position);
    binary::appendSize(bytes, QSize(10, 20));
    return bytes;
}

QByteArray valueBlock(qint32 value)
{
    QByteArray bytes;
    binary::appendInt32(bytes, value);
    return bytes;
}

} // namespace

TEST_F(GraphBlockTest, GoldenBlockLoadsEveryPart)
{
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(load(file, hexFile("actions/two_values.alg0.hex"))) << file.errorString().toStdString();
    EXPECT_EQ(got.order, (QStringList{"nodes", "connections", "waypoints", "comments"}));
    ASSERT_EQ(got.nodes.size(), 2);
    EXPECT_EQ(valueOf(got.nodes, 3), 42);
    EXPECT_EQ(valueOf(got.nodes, 7), 5);
    EXPECT_EQ(got.nodes.value(7)->nodeId(), 7u);
    EXPECT_EQ(got.maxNodeId, 7u);
    // Both placements are checked by id, so values filed under the wrong node would show.
    EXPECT_EQ(got.positions, (PositionsMap{{3, QPointF(1.5, -2.0)}, {7, QPointF(200, 0)}}));
    EXPECT_EQ(got.sizes, (SizesMap{{3, QSize(80, 40)}, {7, QSize(80, 40)}}));
    EXPECT_EQ(got.outConnections, (ConnectionsMap{{PortRef(3, 0), {PortRef(7, 0)}}}));
    // The reader fills both directions from one stored connection: the incoming table is the
    // outgoing one with the ends swapped.
    EXPECT_EQ(got.inConnections, (ConnectionsMap{{PortRef(7, 0), {PortRef(3, 0)}}}));
    ASSERT_EQ(got.waypoints.size(), 1);
    EXPECT_EQ(got.waypoints[0], (WaypointsEntry{3, 0, 7, 0, {QPointF(50, 10), QPointF(60, 20)}}));
    ASSERT_EQ(got.comments.size(), 1);
    // The colour is stored with its alpha: 0x80ff0000 is red at half opacity.
    EXPECT_EQ(got.comments[0], (QtNodes::CommentData{QRectF(0, 0, 300, 100), QColor::fromRgba(0x80ff0000),
                                                     "Note", "<b>hi</b>"}));
}

TEST_F(GraphBlockTest, SaveAlgorithmWritesTheGoldenBlock)
{
    BinaryNodesFileNew reader;
    GraphReceiver got(reader);
    const QByteArray golden = hexFile("actions/two_values.alg0.hex");
    ASSERT_TRUE(load(reader, golden));

    BinaryNodesFileNew writer;
    // A separate writer gets only what the receiver was handed, so a part that the load failed to
    // report would be missing from the output.
    writer.setWaypoints(got.waypoints);
    writer.setComments(got.comments);
    QByteArray out;
    ASSERT_TRUE(
        writer.saveAlgorithm(out, true, true, got.nodes, got.positions, got.sizes, got.outConnections));
    EXPECT_EQ(out.toHex(' '), golden.toHex(' '));
}

TEST_F(GraphBlockTest, OlderBlockVersions)
{
    // Each row says what one older block holds. A false signal column means that the signal must
    // not come at all, which a receiver can tell from an empty list.
    struct Case
    {
        const char* fixture;
        int nodes;
        bool positions;
        bool sizes;
        int connections;
        bool waypointsSignal;
        bool commentsSignal;
    };
    const Case cases[] = {
        {"actions/unmarked_v100.alg0.hex", 1, true, false, 0, false, false},
        {"actions/library_v219.alg0.hex", 1, true, false, 0, false, false},
        {"actions/sizes_v240.alg0.hex", 2, false, true, 1, false, false},
        {"actions/waypoints_v251.alg0.hex", 2, false, false, 1, true, false},
    };
    for (const Case& c : cases) {
        BinaryNodesFileNew file;
        GraphReceiver got(file);
        ASSERT_TRUE(load(file, hexFile(c.fixture))) << c.fixture << ": " << file.errorString().toStdString();
        EXPECT_EQ(got.nodes.size(), c.nodes) << c.fixture;
        // A block stores placements for all of its nodes or for none, hence the node count or
        // zero. Version 240 shows that sizes can come without positions.
        EXPECT_EQ(got.positions.size(), c.positions ? c.nodes : 0) << c.fixture;
        EXPECT_EQ(got.sizes.size(), c.sizes ? c.nodes : 0) << c.fixture;
        EXPECT_EQ(got.outConnections.size(), c.connections) << c.fixture;
        EXPECT_EQ(got.order.contains("waypoints"), c.waypointsSignal) << c.fixture;
        EXPECT_EQ(got.order.contains("comments"), c.commentsSignal) << c.fixture;
    }
}

TEST_F(GraphBlockTest, OlderBlockDetails)
{
    // One file and one receiver serve three loads in a row, and each group of checks looks at the
    // block loaded just before it.
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(load(file, hexFile("actions/unmarked_v100.alg0.hex")));
    EXPECT_EQ(valueOf(got.nodes, 9), 11);
    EXPECT_EQ(got.positions.value(9), QPointF(10, 20));

    ASSERT_TRUE(load(file, hexFile("actions/library_v219.alg0.hex")));
    auto library = std::dynamic_pointer_cast<TestCustomNode>(got.nodes.value(4));
    ASSERT_TRUE(library);
    EXPECT_EQ(library->definition()->libraryId, QStringLiteral("lib"));
    EXPECT_EQ(got.positions.value(4), QPointF(1.5, -2.0));

    // A waypoint entry without points is kept when it resolves; the
    // connection joins two Decimal ports.
    ASSERT_TRUE(load(file, hexFile("actions/waypoints_v251.alg0.hex")));
    EXPECT_EQ(got.outConnections, (ConnectionsMap{{PortRef(1, 1), {PortRef(2, 1)}}}));
    ASSERT_EQ(got.waypoints.size(), 1);
    EXPECT_TRUE(got.waypoints[0].points.isEmpty());
}

TEST_F(GraphBlockTest, ABlockOfALaterVersionReadsLikeTheCurrentOne)
{
    QByteArray block = hexFile("actions/two_values.alg0.hex");
    // The version follows the 4-byte mark, low byte first: 0x2c is 44, and 0x01 in the second byte
    // adds 256. A block is thus accepted at any later number tried here, while a whole file of
    // version 253 is refused.
    block[4] = char(0x2c); // version 300
    block[5] = char(0x01);
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(load(file, block));
    EXPECT_EQ(got.comments.size(), 1);
}

TEST_F(GraphBlockTest, LibraryNodeOfAMissingLibraryIsSkippedInAFramedBlockOnly)
{
    QByteArray framed = hexFile("actions/sizes_v240.alg0.hex");
    // The new library id has the same length as the old one, so nothing behind it moves and only
    // the lookup of the library fails.
    framed.replace(QByteArray("\x03\x00\x00\x00lib", 7), QByteArray("\x03\x00\x00\x00xyz", 7));
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    // A framed record tells its size, so the reader can pass over it and go on to node 5.
    ASSERT_TRUE(load(file, framed));
    EXPECT_EQ(got.nodes.keys(), (QList<QtNodes::NodeId>{5}));
    // The skipped record is named, so that a caller can refuse to save over it.
    EXPECT_EQ(file.unknownNodes(), QStringList{"Blur (xyz)"});
    EXPECT_EQ(got.maxNodeId, 5u);
    // The block's one connection touched the skipped node, so it goes too.
    EXPECT_TRUE(got.outConnections.isEmpty());

    QByteArray unframed = hexFile("actions/library_v219.alg0.hex");
    unframed.replace(QByteArray("\x03\x00\x00\x00lib", 7), QByteArray("\x03\x00\x00\x00xyz", 7));
    // The receiver goes on collecting from the earlier load, so its order is emptied to make the
    // next check meaningful.
    got.order.clear();
    // The old block gives no size for the record, so after an unknown node the reader cannot know
    // where the next record starts. It has to fail instead of guessing.
    EXPECT_FALSE(load(file, unframed));
    EXPECT_TRUE(got.order.isEmpty());
}

TEST_F(GraphBlockTest, SkippedRecordsDoNotDisturbTheOthers)
{
    // Each case lists the ids that must remain, the highest of them and the type names of the
    // skipped records. Two cases are used again by their index below the loop, so new ones belong
    // at the end.
    struct Case
    {
        const char* what;
        QList<QByteArray> records;
        QList<QtNodes::NodeId> kept;
        QtNodes::NodeId maxNodeId;
        QStringList unknown;
    };
    const Case cases[] = {
        {"duplicate id keeps the first",
         {plainRecord(1, "TestValue", valueBlock(10)), plainRecord(1, "TestValue", valueBlock(20), {9, 9}),
          plainRecord(2, "TestValue", valueBlock(30))},
         {1, 2},
         2,
         {}},
        {"unknown type is stepped over",
         {plainRecord(1, "NoSuchType", QByteArray(13, 'x')), plainRecord(8, "TestValue", valueBlock(30))},
         {8},
         8,
         {"NoSuchType"}},
        {"a block longer than the node reads is stepped over by its size",
         {plainRecord(1, "TestValue", valueBlock(10) + QByteArray(6, '\xee')),
          plainRecord(2, "TestValue", valueBlock(30))},
         {1, 2},
         2,
         {}},
        {"a refused block keeps the model without placement",
         {plainRecord(4, "TestValue", valueBlock(TestValueNode::kRefusedValue)),
          plainRecord(5, "TestValue", valueBlock(3))},
         {4, 5},
         5,
         {}},
        {"records of a type around unknown ones each make their own type",
         {plainRecord(1, "TestValue", valueBlock(10)), plainRecord(2, "NoSuchType", valueBlock(20)),
          plainRecord(3, "TestValue", valueBlock(30)), plainRecord(4, "NoSuchType", valueBlock(40)),
          plainRecord(5, "NoSuchType", valueBlock(50)), plainRecord(6, "TestValue", valueBlock(60))},
         {1, 3, 6},
         6,
         {"NoSuchType", "NoSuchType", "NoSuchType"}},
    };
    for (const Case& c : cases) {
        BinaryNodesFileNew file;
        GraphReceiver got(file);
        ASSERT_TRUE(load(file, blockWithPlainRecords(c.records))) << c.what;
        EXPECT_EQ(got.nodes.keys(), c.kept) << c.what;
        EXPECT_EQ(got.maxNodeId, c.maxNodeId) << c.what;
        // Names are listed once per skipped record, not once per type, so three records of one
        // type give three entries.
        EXPECT_EQ(file.unknownNodes(), c.unknown) << c.what;
    }

    // The table shows only which ids remain. Here the first of the two records with id 1 must have
    // won, with value 10 and position (1, 2), not 20 and (9, 9).
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(load(file, blockWithPlainRecords(cases[0].records)));
    EXPECT_EQ(valueOf(got.nodes, 1), 10);
    EXPECT_EQ(got.positions.value(1), QPointF(1, 2));
    ASSERT_TRUE(load(file, blockWithPlainRecords(cases[3].records)));
    // A node that refused its block stays in the graph but gets no position, and the node after it
    // must not lose its own.
    EXPECT_FALSE(got.positions.contains(4));
    EXPECT_TRUE(got.positions.contains(5));
}

TEST_F(GraphBlockTest, PlacementsOfRecordsInAnyOrderGoUnderTheirIds)
{
    // Ascending runs broken by lower ids and a repeated id (the first record
    // of an id keeps its placement).
    const QList<std::pair<quint32, QPointF>> records{{5, {50, 5}}, {6, {60, 6}}, {2, {20, 2}}, {9, {90, 9}},
                                                     {2, {-1, -1}}, {7, {70, 7}}, {1, {10, 1}}, {11, {110, 11}}};
    QList<QByteArray> encoded;
    // Each value equals its id, so a model filed under a wrong id would show. The two records of
    // id 2 have the same value and differ in their position alone.
    for (const auto& [id, position] : records)
        encoded.append(plainRecord(id, "TestValue", valueBlock(qint32(id)), position));
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(load(file, blockWithPlainRecords(encoded)));
    // Seven of the eight records remain, because the second one with id 2, at (-1, -1), is dropped
    // with its placement.
    const PositionsMap positions{{1, {10, 1}}, {2, {20, 2}}, {5, {50, 5}}, {6, {60, 6}},
                                 {7, {70, 7}}, {9, {90, 9}}, {11, {110, 11}}};
    EXPECT_EQ(got.positions, positions);
    EXPECT_EQ(got.sizes.keys(), positions.keys());
    EXPECT_EQ(got.sizes.value(9), QSize(10, 20));
    EXPECT_EQ(got.nodes.keys(), positions.keys());
    EXPECT_EQ(valueOf(got.nodes, 2), 2);
}

TEST_F(GraphBlockTest, SpecialNamesReportTheNodesOfThoseTypes)
{
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    // The type name itself is the special name. Both nodes of the block have that type, so this
    // also tests what happens when a name matches twice.
    ASSERT_TRUE(load(file, hexFile("actions/two_values.alg0.hex"), {QStringLiteral("TestValue")}));
    ASSERT_TRUE(got.specialNodes.contains(QStringLiteral("TestValue")));
    // A later node of the name replaces the earlier one.
    EXPECT_EQ(got.specialNodes.value(QStringLiteral("TestValue")).first, 7u);
    EXPECT_EQ(got.specialNodes.value(QStringLiteral("TestValue")).second, got.nodes.value(7));
}

TEST_F(GraphBlockTest, ConnectionsThatDoNotResolveAreDropped)
{
    // Node 3 feeds node 7 through four targets: the good one, an unknown
    // port, an unknown node and a Decimal input from an Integer output.
    QByteArray nodes = blockWithPlainRecords(
        {plainRecord(3, "TestValue", valueBlock(1)), plainRecord(7, "TestValue", valueBlock(2))});
    // Removes the three zero counts so that the connection groups can follow the nodes directly.
    nodes.chop(12);
    QByteArray groups;
    // Two groups follow. Each has a source id, a source port name, a target count and that many
    // pairs of target id and port name.
    binary::appendUInt32(groups, 2);
    // The group comes first so that a reader which failed to consume its target would read the
    // next group from the wrong place.
    binary::appendUInt32(groups, 99); // a group from an unknown node: its targets are read and dropped
    binary::appendString(groups, std::string("out"));
    binary::appendUInt32(groups, 1);
    binary::appendUInt32(groups, 7);
    binary::appendString(groups, std::string("in"));
    binary::appendUInt32(groups, 3);
    binary::appendString(groups, std::string("out"));
    binary::appendUInt32(groups, 4);
    for (const auto& target :
         {std::pair<quint32, const char*>{7, "in"}, {7, "nowhere"}, {42, "in"}, {7, "ratio"}}) {
        binary::appendUInt32(groups, target.first);
        binary::appendString(groups, std::string(target.second));
    }
    // The counts of waypoints and comments, which the cut at the top removed along with the one
    // for connections.
    binary::appendUInt32(groups, 0);
    binary::appendUInt32(groups, 0);
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(load(file, nodes + groups));
    // Only the first of the four targets is left, and the dropped ones do not make the load fail.
    EXPECT_EQ(got.outConnections, (ConnectionsMap{{PortRef(3, 0), {PortRef(7, 0)}}}));
}

TEST_F(GraphBlockTest, WaypointsResolveByTheirOwnPortNames)
{
    // Nodes 3 and 7; node 3 feeds 7 "in" (kept) and "ratio" (dropped: a
    // Decimal input from an Integer output), and 3 "half" feeds 7 "ratio"
    // (kept). The waypoint entries name the ends in another order than the
    // connections and also name what is not there.
    QByteArray bytes = blockWithPlainRecords(
        {plainRecord(3, "TestValue", valueBlock(1)), plainRecord(7, "TestValue", valueBlock(2))});
    // Cuts away the closing zero counts; the groups and waypoint entries written below replace
    // them.
    bytes.chop(12);
    struct End
    {
        quint32 id;
        const char* port;
    };
    const auto appendEnd = [&bytes](const End& end) {
        binary::appendUInt32(bytes, end.id);
        binary::appendString(bytes, std::string(end.port));
    };
    binary::appendUInt32(bytes, 2);
    appendEnd({3, "out"});
    binary::appendUInt32(bytes, 2);
    appendEnd({7, "in"});
    appendEnd({7, "ratio"});
    appendEnd({3, "half"});
    binary::appendUInt32(bytes, 1);
    appendEnd({7, "ratio"});
    // Each comment gives the expected port numbers: out and in are port 0, half and ratio are port
    // 1. An entry needs both of its ends to exist, but not a connection between them.
    const std::pair<End, End> entries[] = {
        {{3, "out"}, {7, "in"}},      // kept: 0 -> 0
        {{3, "half"}, {7, "in"}},     // kept though not connected: 1 -> 0
        {{3, "out"}, {7, "ratio"}},   // kept though its connection was dropped: 0 -> 1
        {{3, "half"}, {7, "ratio"}},  // kept: 1 -> 1
        {{3, "out"}, {7, "nowhere"}}, // an unknown input: dropped
        {{3, "nowhere"}, {7, "in"}},  // an unknown output: dropped
        {{42, "out"}, {7, "in"}},     // an unknown node: dropped
        {{7, "out"}, {3, "ratio"}},   // kept: 0 -> 1 the other way round
    };
    binary::appendUInt32(bytes, quint32(std::size(entries)));
    for (const auto& [from, to] : entries) {
        appendEnd(from);
        appendEnd(to);
        binary::appendUInt32(bytes, 1);
        // The point is made of the two node ids, so the result shows which way an entry ran: (3,
        // 7) for most of them and (7, 3) for the reversed one.
        binary::appendPointF(bytes, QPointF(from.id, to.id));
    }
    binary::appendUInt32(bytes, 0);
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(load(file, bytes)) << file.errorString().toStdString();
    EXPECT_EQ(got.outConnections,
              (ConnectionsMap{{PortRef(3, 0), {PortRef(7, 0)}}, {PortRef(3, 1), {PortRef(7, 1)}}}));
    // Five of the eight entries remain, in the order they were written, so a dropped entry must
    // not shift the points of those after it.
    EXPECT_EQ(got.waypoints, (WaypointsList{{3, 0, 7, 0, {QPointF(3, 7)}},
                                            {3, 1, 7, 0, {QPointF(3, 7)}},
                                            {3, 0, 7, 1, {QPointF(3, 7)}},
                                            {3, 1, 7, 1, {QPointF(3, 7)}},
                                            {7, 0, 3, 1, {QPointF(7, 3)}}}));
    EXPECT_EQ(got.order, (QStringList{"nodes", "connections", "waypoints", "comments"}));
}

TEST_F(GraphBlockTest, ConnectionsResolveAgainstTheTableTheReceiversLeave)
{
    // Node 1 feeds node 2 through "in" and "ratio", and node 3 through "in".
    // A receiver of the nodes puts a node with an "in" but no "ratio" under
    // id 2 and takes node 3 away: only 1 -> 2 "in" is left to connect.
    const auto registry = BrindlewickRegistry::instance();
    NodesMap written;
    for (QtNodes::NodeId id : {1u, 2u, 3u})
        written.insert(id, registry->createNode(false, QStringLiteral("TestValue"), false));
    const ConnectionsMap connections{{PortRef(1, 0), {PortRef(2, 0), PortRef(3, 0)}},
                                     {PortRef(1, 1), {PortRef(2, 1)}}};
    auto replacement = QSharedPointer<CustomNodeInfo>::create();
    replacement->name = QStringLiteral("Replacement");
    JsonNodesFile json;
    BinaryNodesFileNew binary;
    // Both forms go through the base class here, since they share the rule that connections are
    // resolved only after the nodes have been reported.
    for (BaseNodesFile* file : {static_cast<BaseNodesFile*>(&json), static_cast<BaseNodesFile*>(&binary)}) {
        const char* form = file == &json ? "bwf" : "bwb";
        QByteArray bytes;
        // Neither positions nor sizes are written, so the load below does not ask for them either.
        ASSERT_TRUE(file->saveAlgorithm(bytes, false, false, written, {}, {}, connections)) << form;
        GraphReceiver got(*file);
        // The slot gets the reader's own table by reference, so its changes are visible to the
        // reader. Qt runs direct slots in the order they were connected, which puts this one after
        // the receiver's.
        const auto changeTable = QObject::connect(
            file, &BaseNodesFile::nodesLoaded,
            [&](NodesMap& nodes, PositionsMap&, SizesMap&, SpecialNodesMap, QtNodes::NodeId) {
                nodes.insert(2, std::make_shared<TestCustomNode>(replacement));
                nodes.remove(3);
            });
        ASSERT_TRUE(file->loadAlgorithm(bytes, {}, false, false, false, {})) << form;
        QObject::disconnect(changeTable);
        // The connection to node 3 goes because the node is gone, and the one to ratio because the
        // new node 2 has no such port. Nothing may still point at the replaced model.
        EXPECT_EQ(got.outConnections, (ConnectionsMap{{PortRef(1, 0), {PortRef(2, 0)}}})) << form;
        EXPECT_EQ(got.inConnections, (ConnectionsMap{{PortRef(2, 0), {PortRef(1, 0)}}})) << form;
    }
}

TEST_F(GraphBlockTest, CommentsWithoutAreaAreNeitherReadNorWritten)
{
    QByteArray block = hexFile("actions/two_values.alg0.hex");
    // The comment ends with colour (4), title (8) and body (13) bytes.
    const qsizetype widthAt = block.size() - 13 - 8 - 4 - 16;
    // Eight zero bytes are the double 0.0, which turns the area of 300 by 100 into one without
    // width.
    block.replace(widthAt, 8, QByteArray(8, '\0'));
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(load(file, block));
    // The signal still comes for a block of this version, only with an empty list.
    EXPECT_TRUE(got.order.contains("comments"));
    EXPECT_TRUE(got.comments.isEmpty());

    // The flat comment has a height but no width, which is enough to leave it out.
    file.setComments({QtNodes::CommentData{QRectF(0, 0, 0, 5), Qt::red, "flat", ""}});
    // A waypoint entry without points is not written, although one that is found in a block is
    // kept on reading.
    file.setWaypoints({WaypointsEntry{3, 0, 7, 0, {}}});
    QByteArray out;
    ASSERT_TRUE(file.saveAlgorithm(out, false, false, got.nodes, {}, {}, {}));
    // Nothing after the (empty) connection list but two zero counts.
    EXPECT_EQ(out.right(12), QByteArray(12, '\0'));
}

// Tries a missing target and then a missing source. The output is filled beforehand because a
// refused save must leave the caller's bytes as they were, without a partial block.
TEST_F(GraphBlockTest, SaveRefusesConnectionsToNodesThatAreNotThere)
{
    NodesMap nodes{{1, std::make_shared<TestValueNode>()}};
    BinaryNodesFileNew file;
    QByteArray out("unchanged");
    EXPECT_FALSE(file.saveAlgorithm(out, true, true, nodes, {}, {}, {{PortRef(1, 0), {PortRef(2, 0)}}}));
    EXPECT_EQ(out, QByteArray("unchanged"));
    EXPECT_FALSE(file.saveAlgorithm(out, true, true, nodes, {}, {}, {{PortRef(5, 0), {PortRef(1, 0)}}}));
    EXPECT_EQ(out, QByteArray("unchanged"));
}

TEST_F(GraphBlockTest, MissingPlacementsAreWrittenAsDefaults)
{
    NodesMap nodes{{1, std::make_shared<TestValueNode>()}};
    BinaryNodesFileNew file;
    QByteArray out;
    // The flags ask for positions and sizes while both tables are empty, so the save has to fill
    // the fields of node 1 itself instead of failing.
    ASSERT_TRUE(file.saveAlgorithm(out, true, true, nodes, {}, {}, {}));
    GraphReceiver got(file);
    ASSERT_TRUE(load(file, out));
    EXPECT_EQ(got.positions.value(1), QPointF(0, 0));
    // A missing size is written as -1 by -1, the invalid QSize, and not as an empty area.
    EXPECT_EQ(got.sizes.value(1), QSize(-1, -1));
}

// Damaged blocks must fail with a message and without a single signal, so a receiver never ends up
// with half a graph.
TEST_F(GraphBlockTest, LimitsAndTruncationFailWithoutReportingAnything)
{
    QByteArray manyNodes("ALG0");
    binary::appendUInt32(manyNodes, 252);
    manyNodes += QByteArray(2, '\x01');
    binary::appendUInt32(manyNodes, 0);
    binary::appendUInt32(manyNodes, 1u << 20); // one too many
    QByteArray hugeBlock = blockWithPlainRecords({plainRecord(1, "TestValue", valueBlock(1))});
    // The offset passes the header of 18 bytes, the id (4), the type name (4 + 9) and the flag
    // (1), which makes 36, where the block size stands. The number written is one more than 100
    // MiB, far beyond the bytes that follow.
    hugeBlock.replace(4 + 4 + 2 + 4 + 4 + 4 + 13 + 1, 4, QByteArray("\x01\x00\x40\x06", 4)); // 104857601

    const QByteArray golden = hexFile("actions/two_values.alg0.hex");
    QList<QByteArray> damaged = {manyNodes, hugeBlock};
    // Adds each proper beginning of the golden block, from no bytes at all to one byte short.
    for (int length = 0; length < golden.size(); ++length)
        damaged.append(golden.left(length));
    for (const QByteArray& bytes : damaged) {
        BinaryNodesFileNew file;
        GraphReceiver got(file);
        EXPECT_FALSE(load(file, bytes)) << bytes.size();
        EXPECT_TRUE(got.order.isEmpty()) << bytes.size();
        EXPECT_FALSE(file.errorString().isEmpty()) << bytes.size();
    }
}

// The node index answers every id of its table and nothing else, whether the
// ids run without gaps from the first or not, and whether it was made from a
// table or grown while filing.
TEST(GraphNodeIndex, FindsTheNodesOfTablesWithAndWithoutGaps)
{
    // The lists cover ids from 0 without gaps, a start above 0 with a gap, a single id, and a jump
    // from 2 to 40.
    const QList<QList<QtNodes::NodeId>> idLists{{0, 1, 2, 3}, {3, 4, 5, 9, 10}, {7}, {1, 2, 40, 41, 42}};
    for (const QList<QtNodes::NodeId>& ids : idLists) {
        NodesMap nodes;
        NodesMap grownNodes;
        GraphNodeIndex grown;
        for (QtNodes::NodeId id : ids) {
            const auto model = std::make_shared<TestValueNode>();
            nodes.insert(id, model);
            // Puts the model into the table and into the index in one step; filing must keep the
            // two in agreement as both grow.
            grown.fileNode(grownNodes, id, model);
        }
        ASSERT_TRUE(grown.indexes(grownNodes)) << ids.first();
        const GraphNodeIndex made(nodes);
        // Runs past 42, the highest id of the lists, so that ids below the first, inside the gaps
        // and after the last are asked for too. For those the table's value is a null pointer,
        // which the index must answer as well.
        for (QtNodes::NodeId id = 0; id <= 45; ++id) {
            EXPECT_EQ(made.node(id), nodes.value(id).get()) << ids.first() << " " << id;
            EXPECT_EQ(grown.node(id), grownNodes.value(id).get()) << ids.first() << " " << id;
        }
        EXPECT_EQ(made.node(QtNodes::InvalidNodeId), nullptr);
    }
    // An index that was never given a table answers null instead of reading from one.
    EXPECT_EQ(GraphNodeIndex().node(0), nullptr);
}

// The connection tables' target sets: each end once, walked in ascending
// order whatever order the ends came in, also past the two held inline.
TEST(PortRefSet, KeepsEachEndOnceInAscendingOrder)
{
    PortRefSet ends{PortRef(9, 1), PortRef(2, 0), PortRef(9, 0)};
    // This end is in the set already, so five ends given in total leave a size of 4.
    ends.insert(PortRef(2, 0));
    ends.insert(PortRef(5, 3));
    EXPECT_EQ(ends.size(), 4);
    // The order goes by node first and then by port: (9, 0) stands before (9, 1), though it was
    // given after it.
    EXPECT_EQ(QList<PortRef>(ends.begin(), ends.end()),
              (QList<PortRef>{PortRef(2, 0), PortRef(5, 3), PortRef(9, 0), PortRef(9, 1)}));
    EXPECT_TRUE(ends.contains(PortRef(5, 3)));
    // An end matches only with both its numbers; the right node with another port is not enough.
    EXPECT_FALSE(ends.contains(PortRef(5, 0)));

    EXPECT_TRUE(ends.remove(PortRef(5, 3)));
    // The second removal finds nothing and says so through its result.
    EXPECT_FALSE(ends.remove(PortRef(5, 3)));
    // Sets compare by content: the same three ends given in another order are equal, also after a
    // removal.
    EXPECT_EQ(ends, (PortRefSet{PortRef(9, 0), PortRef(2, 0), PortRef(9, 1)}));
    EXPECT_NE(ends, (PortRefSet{PortRef(9, 0), PortRef(2, 0)}));
}

// The gathered connections go into both tables as one insertion of each
// connection would put them: in any order they came, with several
// connections of one port, a connection gathered twice, and into tables that
// hold ports already (before, among and after the gathered ones).
TEST(GraphConnections, FileEachConnectionUnderBothOfItsPorts)
{
    using Pairs = QList<QPair<PortRef, PortRef>>;
    const struct
    {
        // In each case the held connections are in the tables from the start, while the gathered
        // ones are added by the class under test.
        const char* name;
        Pairs held;
        Pairs gathered;
    } cases[] = {
        {"nothing", {}, {}},
        {"in order",
         {},
         {{PortRef(1, 0), PortRef(2, 1)}, {PortRef(2, 0), PortRef(3, 1)}, {PortRef(3, 0), PortRef(4, 1)}}},
        {"out of order, one port feeding several",
         {},
         {{PortRef(5, 0), PortRef(6, 2)}, {PortRef(1, 1), PortRef(6, 1)}, {PortRef(5, 0), PortRef(2, 0)},
          {PortRef(1, 0), PortRef(6, 2)}, {PortRef(5, 0), PortRef(4, 3)}}},
        {"one connection twice", {}, {{PortRef(1, 0), PortRef(2, 1)}, {PortRef(1, 0), PortRef(2, 1)}}},
        {"into tables that hold ports",
         {{PortRef(3, 0), PortRef(9, 0)}, {PortRef(1, 0), PortRef(7, 0)}, {PortRef(8, 0), PortRef(2, 1)}},
         {{PortRef(1, 0), PortRef(2, 1)}, {PortRef(2, 0), PortRef(9, 0)}, {PortRef(9, 0), PortRef(1, 1)},
          {PortRef(3, 0), PortRef(9, 0)}, {PortRef(0, 0), PortRef(7, 0)}}},
    };
    for (const auto& c : cases) {
        ConnectionsMap expectedOut, expectedIn, out, in;
        for (const auto& [from, to] : c.held) {
            // The held connections go into the expected and the tested tables alike, so any later
            // difference comes from filing.
            for (ConnectionsMap* table : {&expectedOut, &out})
                (*table)[from].insert(to);
            for (ConnectionsMap* table : {&expectedIn, &in})
                (*table)[to].insert(from);
        }
        GraphConnections connections;
        for (const auto& [from, to] : c.gathered) {
            // Single insertions give the expected result: the outgoing table is keyed by the
            // source, the incoming one by the target.
            expectedOut[from].insert(to);
            expectedIn[to].insert(from);
            connections.connect(from, to);
        }
        // Connecting only gathers; the tables change here, in one step for both directions.
        connections.file(out, in);
        EXPECT_EQ(out, expectedOut) << c.name;
        EXPECT_EQ(in, expectedIn) << c.name;
        // Filed once: nothing is gathered any more.
        connections.file(out, in);
        EXPECT_EQ(out, expectedOut) << c.name;
    }
}

} // namespace graphBlockTest
