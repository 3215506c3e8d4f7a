/*
 * Checks that a whole action in the binary form is written and read back faithfully and that
 * damaged input is refused. Tests take golden bytes from hex fixtures, some alter them at known
 * offsets, and load them while a GraphReceiver records what the file's signals deliver and in
 * which order. The receiver has to be attached before the load, because the results arrive during
 * it. A truncated file must leave the receiver's order empty, so the reader may report nothing
 * until it has got through all the bytes.
 */
#include <gtest/gtest.h>

#include "files/actions/BinaryNodesFileNew.h"
#include "files/stream/BinaryWriting.h"
#include "model/nodes/StartModel.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/types/BaseNodePortData.h"
#include "model/types/TypesRegistry.h"
#include "tests/files/actions/GraphReceiver.h"
#include "tests/files/support/FileFixtures.h"
#include "tests/files/support/TestGraphNodes.h"

namespace binaryActionFileTest {

using filefixtures::hexFile;
using filefixtures::TestCustomNode;
using filefixtures::TestValueNode;
using filetest::GraphReceiver;

namespace {

class BinaryActionFileTest : public ::testing::Test
{
protected:
    void SetUp() override { filefixtures::ensureTestNodeTypes(); }
};

// Loads the file together with its graph and asks for the start node to be reported as a special
// node, which the first test relies on.
bool loadWhole(BinaryNodesFileNew& file, const QByteArray& bytes)
{
    return file.load(bytes, true, false, true, true, {kStartNodeName});
}

// A file header with the given parameter records (each framed) and nothing
// after the parameters but empty variable and definition lists and the
// minimal graph.
QByteArray fileWithParameterRecords(const QList<QByteArray>& records, quint32 version = 252)
{
    // The minimal file starts with 3 magic bytes, a 4-byte version and 11 bytes of name: a 4-byte
    // length and the 7 letters of Minimal. The next 20 bytes are copied as they stand, and the
    // 2-byte parameter count follows them.
    const QByteArray minimal = hexFile("actions/minimal_action.bwb.hex");
    QByteArray bytes = minimal.left(3);
    binary::appendUInt32(bytes, version);
    bytes += minimal.mid(7, 11 + 20);
    binary::appendUInt16(bytes, static_cast<quint16>(records.size()));
    for (const QByteArray& record : records) {
        // The length in front of each record is its frame: it lets the reader go on to the next
        // record whatever it made of this one.
        binary::appendUInt32(bytes, static_cast<quint32>(record.size()));
        bytes += record;
    }
    // Skips the fixture's own 2-byte parameter count, since the new count and records have taken
    // its place, and keeps everything behind it.
    bytes += minimal.mid(7 + 11 + 20 + 2);
    return bytes;
}

// Gives -1 both for an absent id and for a node of another type, so expected values in the tests
// should not be -1.
qint32 valueOf(const NodesMap& nodes, QtNodes::NodeId id)
{
    auto node = std::dynamic_pointer_cast<TestValueNode>(nodes.value(id));
    return node ? node->value : -1;
}

// Returns the bare settings bytes without a length in front; fileWithParameterRecords adds the
// frame. Tests can therefore pad or cut a record and still have a frame that fits it.
QByteArray booleanSettingsRecord(const QString& id)
{
    QSharedPointer<BaseNodeParameterSettings> settings(
        TypesRegistry::instance()->createParameterSettings(toInt(NodeParameterType::Boolean)));
    settings->id = id;
    QByteArray bytes;
    settings->saveToBinData(bytes, SettingsPart::All);
    return bytes;
}

} // namespace

TEST_F(BinaryActionFileTest, MinimalActionLoadsAndSavesToTheGoldenBytes)
{
    const QByteArray golden = hexFile("actions/minimal_action.bwb.hex");
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(loadWhole(file, golden)) << file.errorString().toStdString();
    EXPECT_EQ(file.name, QStringLiteral("Minimal"));
    EXPECT_EQ(file.version, 252u);
    // The order is part of the contract: connections refer to nodes, so the nodes have to be
    // reported first.
    EXPECT_EQ(got.order, (QStringList{"nodes", "connections", "waypoints", "comments"}));
    ASSERT_EQ(got.nodes.size(), 1);
    EXPECT_EQ(got.nodes.value(0)->name(), QStringLiteral("StartNode"));
    // The special node must be the very model in the node table, not a second one of the same
    // type.
    EXPECT_EQ(got.specialNodes.value(kStartNodeName).second, got.nodes.value(0));
    EXPECT_EQ(got.positions.value(0), QPointF(10, 20));
    EXPECT_EQ(got.sizes.value(0), QSize(100, 50));

    // A fresh writer carries nothing over from the load. Its version is left alone, so the
    // comparison also shows that saving stamps version 252 by itself.
    BinaryNodesFileNew writer;
    writer.name = QStringLiteral("Minimal");
    QByteArray out;
    ASSERT_TRUE(writer.save(out, {}, {}, {}, got.nodes, got.positions, got.sizes, {}));
    // Comparing spaced hex text makes a mismatch readable in the test output.
    EXPECT_EQ(out.toHex(' '), golden.toHex(' '));
}

TEST_F(BinaryActionFileTest, LoadWithoutGraphKeepsTheBlock)
{
    const QByteArray golden = hexFile("actions/minimal_action.bwb.hex");
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    // With the first flag off, the graph is not read: no signal comes, and its bytes are kept in
    // the algorithm member for a later loadAlgorithm.
    ASSERT_TRUE(file.load(golden, false, false, true, true, {}));
    EXPECT_TRUE(got.order.isEmpty());
    // The graph block is the last 76 bytes of the file; the kept copy leaves out the 8-byte size
    // written before it.
    EXPECT_EQ(file.algorithm, golden.right(76));
    ASSERT_TRUE(file.loadAlgorithm(file.algorithm, {}, false, true, true, {}));
    EXPECT_EQ(got.nodes.size(), 1);
}

TEST_F(BinaryActionFileTest, CustomNodesOfTheFileBuildTheGraphsCustomNodes)
{
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(loadWhole(file, hexFile("actions/custom_node_action.bwb.hex")))
        << file.errorString().toStdString();
    // Definitions have to be reported before the nodes, because the custom nodes are built from
    // them.
    EXPECT_EQ(got.order.first(), QStringLiteral("custom"));
    ASSERT_EQ(got.customNodes.size(), 1);
    const auto blur = got.customNodes.first();
    EXPECT_EQ(blur->name, QStringLiteral("Blur"));
    // Read without parsing the variables: kept as their block.
    EXPECT_FALSE(blur->variablesParsed);
    EXPECT_EQ(blur->variablesBlock.size(), 27);
    auto node = std::dynamic_pointer_cast<TestCustomNode>(got.nodes.value(2));
    ASSERT_TRUE(node);
    // Comparing addresses shows that the node shares the reported definition instead of holding an
    // equal copy.
    EXPECT_EQ(node->definition().data(), blur.data());
}

TEST_F(BinaryActionFileTest, HeaderEdgeCases)
{
    QByteArray v253 = hexFile("actions/minimal_action.bwb.hex");
    // The version is stored low byte first, right after the 3 magic bytes, so replacing 0xfc at
    // offset 3 turns 252 into 253.
    v253[3] = char(0xfd);
    QByteArray emptyGraph = hexFile("actions/minimal_action.bwb.hex");
    // Cuts off the 76-byte graph and the 8-byte size before it, then writes a size of zero. The
    // header stays whole, so the name can still be read although the load fails.
    emptyGraph.chop(76 + 8);
    binary::appendInt64(emptyGraph, 0);
    QByteArray wrongMagic = hexFile("actions/minimal_action.bwb.hex");
    wrongMagic[2] = 'C';
    struct Case
    {
        const char* what;
        QByteArray bytes;
        bool nameReadable;
    };
    const Case cases[] = {
        {"magic alone", QByteArray("BWB"), false},
        {"version 253", v253, false},
        {"other magic", wrongMagic, false},
        {"empty graph block", emptyGraph, true},
    };
    for (const Case& c : cases) {
        BinaryNodesFileNew file;
        GraphReceiver got(file);
        EXPECT_FALSE(loadWhole(file, c.bytes)) << c.what;
        EXPECT_FALSE(got.order.contains("nodes")) << c.what;
        BinaryNodesFileNew names;
        // A name set beforehand shows that a failed readName leaves the object's name as it was.
        names.name = QStringLiteral("kept");
        EXPECT_EQ(names.readName(c.bytes), c.nameReadable) << c.what;
        EXPECT_EQ(names.name, c.nameReadable ? QStringLiteral("Minimal") : QStringLiteral("kept")) << c.what;
    }
    BinaryNodesFileNew file;
    QByteArray bytes = v253;
    // Renaming a file of a version that is too new must fail without touching a byte of it.
    EXPECT_FALSE(file.writeName(bytes));
    EXPECT_EQ(bytes, v253);
    loadWhole(file, v253);
    // The version is stored even though the load fails, so a caller can tell a newer file from a
    // damaged one.
    EXPECT_EQ(file.version, 253u);
}

TEST_F(BinaryActionFileTest, ParameterCountLimit)
{
    QList<QByteArray> records;
    // Fills the list to the limit exactly: 1024 records must load, and the one appended further
    // down must make the whole file fail rather than lose the last record.
    for (int i = 0; i < 1024; ++i)
        records.append(booleanSettingsRecord(QStringLiteral("p%1").arg(i)));
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(loadWhole(file, fileWithParameterRecords(records)));
    EXPECT_EQ(got.parameters.size(), 1024);
    EXPECT_EQ(got.parameters.last()->id(), QStringLiteral("p1023"));

    records.append(booleanSettingsRecord(QStringLiteral("one more")));
    BinaryNodesFileNew tooMany;
    GraphReceiver none(tooMany);
    EXPECT_FALSE(loadWhole(tooMany, fileWithParameterRecords(records)));
    EXPECT_TRUE(none.order.isEmpty());
}

TEST_F(BinaryActionFileTest, ParameterRecordsAreReadWithinTheirFrames)
{
    QByteArray unknownType;
    // Builds a record of 13 bytes, a type number that no parameter has and nine filler bytes,
    // which can be passed over only by its frame.
    binary::appendInt32(unknownType, 77);
    unknownType += QByteArray(9, '\x01');
    // The padded record has five bytes more than the settings read, as if a later writer had added
    // fields. The cut one ends after 6 bytes, and reading it must not run on into the next record.
    const QByteArray padded = booleanSettingsRecord(QStringLiteral("padded")) + QByteArray(5, '\xee');
    const QByteArray cut = booleanSettingsRecord(QStringLiteral("cut")).left(6);
    BinaryNodesFileNew file;
    GraphReceiver got(file);
    ASSERT_TRUE(loadWhole(file, fileWithParameterRecords({unknownType, padded, cut,
                                                          booleanSettingsRecord(QStringLiteral("last"))})))
        << file.errorString().toStdString();
    // Two of the four records survive. That the last one is intact proves that the reader found
    // the right place after each of the three odd ones.
    ASSERT_EQ(got.parameters.size(), 2);
    EXPECT_EQ(got.parameters[0]->id(), QStringLiteral("padded"));
    EXPECT_EQ(got.parameters[1]->id(), QStringLiteral("last"));
}

TEST_F(BinaryActionFileTest, EveryTruncationFailsWithoutReportingAnything)
{
    for (const char* fixture : {"actions/minimal_action.bwb.hex", "actions/custom_node_action.bwb.hex"}) {
        const QByteArray golden = hexFile(fixture);
        // Stops one byte short of the full size, since the complete file is the one length that
        // must load.
        for (int length = 0; length < golden.size(); ++length) {
            BinaryNodesFileNew file;
            GraphReceiver got(file);
            EXPECT_FALSE(loadWhole(file, golden.left(length))) << fixture << " " << length;
            EXPECT_TRUE(got.order.isEmpty()) << fixture << " " << length;
            // Each failure also has to leave a message, so that a caller has something to show.
            EXPECT_FALSE(file.errorString().isEmpty()) << fixture << " " << length;
        }
    }
}

TEST_F(BinaryActionFileTest, WriteNameKeepsVersionAndTheRest)
{
    QByteArray bytes = hexFile("actions/minimal_action.bwb.hex");
    bytes[3] = char(250);
    // Everything behind the old name, taken before the call; it has to reappear unchanged although
    // the longer name moves it.
    const QByteArray rest = bytes.mid(7 + 11);
    BinaryNodesFileNew file;
    file.name = QStringLiteral("Renamed action");
    ASSERT_TRUE(file.writeName(bytes));
    // Version 250 stays as it was, since renaming must not mark the file as one of the current
    // version.
    EXPECT_EQ(bytes.left(7), QByteArray("BWB\xfa\x00\x00\x00", 7));
    // The new length is 0x0e, or 14, for the 14 letters of the new name. The rest thus moves from
    // offset 18 to 7 + 4 + 14 = 25.
    EXPECT_EQ(bytes.mid(7, 4), QByteArray("\x0e\x00\x00\x00", 4));
    EXPECT_EQ(bytes.mid(11, 14), QByteArray("Renamed action"));
    EXPECT_EQ(bytes.mid(25), rest);
    BinaryNodesFileNew reader;
    ASSERT_TRUE(reader.readName(bytes));
    EXPECT_EQ(reader.name, QStringLiteral("Renamed action"));
}

TEST_F(BinaryActionFileTest, RoundTripRestoresTheWholeAction)
{
    auto registry = TypesRegistry::instance();
    QList<QSharedPointer<ParameterData>> parameters;
    // Takes one parameter of every known type up to Search. The numbers may have gaps, which
    // isKnownType filters out, and a type added after Search needs a new upper bound here.
    for (int type = 0; type <= toInt(NodeParameterType::Search); ++type) {
        if (!ParameterData::isKnownType(type))
            continue;
        auto parameter = QSharedPointer<ParameterData>::create(static_cast<NodeParameterType>(type));
        parameter->setId(QStringLiteral("p%1").arg(type));
        parameter->setCaption(QStringLiteral("Parameter %1").arg(type));
        parameters.append(parameter);
    }
    QList<QSharedPointer<VariableData>> variables;
    for (int type : registry->allPortTypes()) {
        auto variable = QSharedPointer<VariableData>::create(static_cast<NodePortType>(type));
        variable->setId(QStringLiteral("v%1").arg(type));
        variables.append(variable);
    }
    auto definition = QSharedPointer<CustomNodeInfo>::create();
    definition->name = QStringLiteral("Inner");
    definition->caption = QStringLiteral("Inner node");
    definition->variablesParsed = true;
    definition->algorithm = hexFile("actions/two_values.alg0.hex");

    auto first = std::make_shared<TestValueNode>();
    first->value = 12;
    auto second = std::make_shared<TestValueNode>();
    second->value = -4;
    // The ids have gaps on purpose, so a reader that renumbered the nodes by position would fail
    // on the keys and on the highest id, 11.
    const NodesMap nodes{{0, std::make_shared<StartModel>(false)},
                         {4, first},
                         {9, second},
                         {11, std::make_shared<TestCustomNode>(definition)}};
    const PositionsMap positions{{0, {1, 1}}, {4, {2, 3}}, {9, {-5, 7.25}}, {11, {0, 0}}};
    const SizesMap sizes{{0, {10, 10}}, {4, {20, 30}}, {9, {40, 50}}, {11, {60, 70}}};
    // One output feeds two nodes here and a second output feeds one, so both the grouping by
    // source port and the port numbers must survive.
    const ConnectionsMap connections{{PortRef(4, 0), {PortRef(9, 0), PortRef(11, 0)}},
                                     {PortRef(4, 1), {PortRef(9, 1)}}};
    const WaypointsList waypoints{{4, 1, 9, 1, {QPointF(3, 4)}}};
    const CommentsList comments{{QRectF(1, 2, 3, 4), QColor(10, 20, 30, 40), "t", "<i>b</i>"}};

    BinaryNodesFileNew writer;
    writer.name = QStringLiteral("Name");
    writer.description = QStringLiteral("Description");
    writer.category = QStringLiteral("Cat>Sub");
    writer.author = QStringLiteral("Author");
    writer.authorContacts = QStringLiteral("mail");
    writer.tags = QStringLiteral("a, b");
    writer.setWaypoints(waypoints);
    writer.setComments(comments);
    QByteArray bytes;
    ASSERT_TRUE(writer.save(bytes, parameters, variables, {{definition->name, definition}}, nodes, positions,
                            sizes, connections));

    BinaryNodesFileNew reader;
    GraphReceiver got(reader);
    ASSERT_TRUE(loadWhole(reader, bytes)) << reader.errorString().toStdString();
    EXPECT_EQ(reader.name, writer.name);
    EXPECT_EQ(reader.description, writer.description);
    EXPECT_EQ(reader.category, writer.category);
    EXPECT_EQ(reader.author, writer.author);
    EXPECT_EQ(reader.authorContacts, writer.authorContacts);
    EXPECT_EQ(reader.tags, writer.tags);
    ASSERT_EQ(got.parameters.size(), parameters.size());
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        EXPECT_EQ(got.parameters[i]->type(), parameters[i]->type());
        // Whole editors are compared, so a setting lost on the way shows up even where id and type
        // still match.
        EXPECT_TRUE(got.parameters[i]->editor()->equals(*parameters[i]->editor())) << i;
    }
    ASSERT_EQ(got.variables.size(), variables.size());
    for (qsizetype i = 0; i < variables.size(); ++i)
        EXPECT_TRUE(got.variables[i]->equals(*variables[i])) << i;
    ASSERT_EQ(got.customNodes.size(), 1);
    // The received definition has its variables unparsed, yet compare must find no difference.
    EXPECT_EQ(int(definition->compare(got.customNodes[0])), 0);
    EXPECT_EQ(got.nodes.keys(), nodes.keys());
    EXPECT_EQ(valueOf(got.nodes, 4), 12);
    EXPECT_EQ(got.positions, positions);
    EXPECT_EQ(got.sizes, sizes);
    EXPECT_EQ(got.maxNodeId, 11u);
    EXPECT_EQ(got.outConnections, connections);
    EXPECT_EQ(got.waypoints, waypoints);
    EXPECT_EQ(got.comments, comments);
}

} // namespace binaryActionFileTest
