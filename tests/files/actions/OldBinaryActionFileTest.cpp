/*
 * Checks the older binary action format by building byte blocks, loading them through
 * BinaryNodesFile and comparing what the load reported. Whole files go through loadWhole, while
 * bare graph blocks, some made by oldBlock, go straight to loadAlgorithm. A GraphReceiver is
 * attached to a file object before the load, because it collects results while the load runs. A
 * stored sample file serves both as the expected writer output and as raw material that tests cut
 * or patch at fixed offsets. Graphs of custom nodes take one more step: they are converted to the
 * current block form and read back with BinaryNodesFileNew.
 */
#include <gtest/gtest.h>

#include <QIODevice>

#include "files/actions/BinaryNodesFile.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "model/context/VariableData.h"
#include "model/customnodes/InputsModel.h"
#include "model/nodes/NodeForms.h"
#include "model/nodes/StartModel.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/types/TypesRegistry.h"
#include "tests/files/actions/GraphReceiver.h"
#include "tests/files/support/FileFixtures.h"
#include "tests/files/support/TestGraphNodes.h"

namespace oldBinaryActionFileTest {

using filefixtures::hexFile;
using filefixtures::TestValueNode;
using filetest::GraphReceiver;

namespace {

// Fixture shared by all tests here. It holds no state, so each test builds its own file objects
// and receivers.
class OldBinaryActionFileTest : public ::testing::Test
{
protected:
    // Runs ahead of every test body; the graphs below rely on the type name TestValue loading as a
    // TestValueNode.
    void SetUp() override { filefixtures::ensureTestNodeTypes(); }
};

// Loads a complete action file with one fixed set of options, so that tests differ only in their
// bytes. Bare graph blocks do not fit here, since they lack the header, name and graph size that
// precede the graph in a file.
bool loadWhole(BinaryNodesFile& file, const QByteArray& bytes)
{
    return file.load(bytes, true, false, true, true, {kStartNodeName});
}

// An old graph block: the given version, positions flag, optional sizes
// flag, no library nodes, the given plain nodes (TestValue, value = id) and
// one connection from the first to the second node when there are two.
QByteArray oldBlock(qint32 version, const QList<qint32>& ids, const QString& outPort = "out",
                    const QString& firstType = "TestValue")
{
    // The stream writes big-endian by default, and the tests that cut this block count on its
    // field widths: 4 bytes of mark, 4 of version, 1 per flag and 4 per count. With sizes, the
    // nodes therefore start at byte 18.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Raw writing matters: streaming the text with << would put a length in front of it and shift
    // every later field.
    out.writeRawData("ALG0", 4);
    out << version << true;
    if (version >= 240)
        out << true;
    out << qint32(0) << qint32(ids.size());
    for (qint32 id : ids) {
        out << id;
        // Only the first node takes firstType, so a test can make the source of the connection
        // unknown while its target stays a TestValue.
        writeShortLatin1String(out, id == ids.first() ? firstType : QStringLiteral("TestValue"));
        out << false;
        // The node's data is built separately because its byte count has to precede it.
        QByteArray block;
        QDataStream b(&block, QIODevice::WriteOnly);
        b << id;
        out << qint32(block.size());
        out.writeRawData(block.constData(), static_cast<int>(block.size()));
        // Position and size are derived from the id, so a mix-up between nodes shows: node 2 lies
        // at (2, -2) and, from version 240, measures 2 by 2.
        out << QPointF(id, -id);
        if (version >= 240)
            out << QSize(id, id);
    }
    out << qint32(ids.size() > 1 ? 1 : 0);
    // Ports are written by name and nodes by id. For ids {1, 2} this gives source 1, port "out",
    // one target, node 2, port "in". Further ids stay unconnected, and an empty list yields zero
    // nodes and zero connections.
    if (ids.size() > 1) {
        out << ids[0];
        writeShortLatin1String(out, outPort);
        out << qint32(1) << ids[1];
        writeShortLatin1String(out, QStringLiteral("in"));
    }
    return bytes;
}

} // namespace

TEST_F(OldBinaryActionFileTest, WriterMatchesTheLayoutAndReaderReadsIt)
{
    BinaryNodesFile writer;
    writer.name = QStringLiteral("Old");
    QByteArray bytes;
    const NodesMap nodes{{0, std::make_shared<StartModel>(false)}};
    ASSERT_TRUE(writer.save(bytes, {}, {}, {}, nodes, {{0, QPointF(10, 20)}}, {{0, QSize(100, 50)}}, {}));
    // Compared as spaced hex, so that a mismatch prints as readable bytes.
    EXPECT_EQ(bytes.toHex(' '), hexFile("actions/minimal_action.bwc.hex").toHex(' '));

    BinaryNodesFile reader;
    GraphReceiver got(reader);
    ASSERT_TRUE(loadWhole(reader, bytes)) << reader.errorString().toStdString();
    EXPECT_EQ(reader.name, QStringLiteral("Old"));
    EXPECT_EQ(got.order, (QStringList{"nodes", "connections"}));
    EXPECT_EQ(got.specialNodes.value(kStartNodeName).first, 0u);
    EXPECT_EQ(got.positions.value(0), QPointF(10, 20));
    EXPECT_EQ(got.sizes.value(0), QSize(100, 50));
}

TEST_F(OldBinaryActionFileTest, EveryTruncationFailsWithoutReportingAnything)
{
    const QByteArray golden = hexFile("actions/minimal_action.bwc.hex");
    // Stops one byte short of the full file, so each proper prefix is tried, including the empty
    // one.
    for (int length = 0; length < golden.size(); ++length) {
        BinaryNodesFile file;
        GraphReceiver got(file);
        // Cut to 66 bytes, the graph size equals the length: the form's mark
        // of an action without a graph, which loads with no graph signal.
        EXPECT_EQ(loadWhole(file, golden.left(length)), length == 66) << length;
        EXPECT_FALSE(got.order.contains("nodes")) << length;
    }
    for (int length = 0; length < 66; ++length) {
        BinaryNodesFile file;
        GraphReceiver got(file);
        // The last 66 bytes of the sample are its graph block. Loaded on its own, each proper
        // prefix of it must fail, and here not even one signal is allowed.
        EXPECT_FALSE(file.loadAlgorithm(golden.right(66).left(length), {}, false, true, true, {})) << length;
        EXPECT_TRUE(got.order.isEmpty()) << length;
    }
}

TEST_F(OldBinaryActionFileTest, MagicVersionAndGraphSize)
{
    QByteArray lower = hexFile("actions/minimal_action.bwc.hex");
    // The magic is stored as UTF-16, two bytes per letter, after a 4-byte length, hence offset 4.
    // The explicit size 6 is needed because the literal begins with a zero byte and would
    // otherwise end there.
    lower.replace(4, 6, QByteArray("\x00\x62\x00\x77\x00\x63", 6)); // "bwc"
    QByteArray v253 = hexFile("actions/minimal_action.bwc.hex");
    // Bytes 10 to 13 hold the big-endian version, so changing the last one gives 253, one above
    // the highest version these tests load.
    v253[13] = char(0xfd);
    for (const QByteArray& bytes : {lower, v253}) {
        BinaryNodesFile file;
        EXPECT_FALSE(loadWhole(file, bytes));
        EXPECT_FALSE(file.readName(bytes));
        // The rename works on a copy, so the comparison can show that a refused writeName leaves
        // the bytes as they were.
        QByteArray copy = bytes;
        EXPECT_FALSE(file.writeName(copy));
        EXPECT_EQ(copy, bytes);
    }
    // A graph size as large as the whole file: no graph, no graph signal.
    QByteArray noGraph = hexFile("actions/minimal_action.bwc.hex");
    // The graph size is a 64-bit number directly before the 66-byte graph block, so it starts 74
    // bytes from the end.
    const qsizetype sizeAt = noGraph.size() - 66 - 8;
    QByteArray total;
    QDataStream(&total, QIODevice::WriteOnly) << qint64(noGraph.size());
    noGraph.replace(sizeAt, 8, total);
    BinaryNodesFile file;
    GraphReceiver got(file);
    EXPECT_TRUE(loadWhole(file, noGraph));
    EXPECT_TRUE(file.algorithm.isEmpty());
    EXPECT_TRUE(got.order.isEmpty());
}

TEST_F(OldBinaryActionFileTest, RenameInPlaceKeepsMagicVersionAndTheRest)
{
    QByteArray bytes = hexFile("actions/minimal_action.bwc.hex");
    // Version 230 must still be accepted for renaming, and the rename must not raise it to the
    // version the writer uses.
    bytes[13] = char(230);
    // The header takes 14 bytes, and the name "Old" takes 4 bytes of length plus 6 of UTF-16, so
    // everything after the name starts at byte 24. The graph size lies in this part and stays the
    // same because this file has a graph.
    const QByteArray rest = bytes.mid(24);
    BinaryNodesFile file;
    file.name = QStringLiteral("A longer new name");
    ASSERT_TRUE(file.writeName(bytes));
    EXPECT_EQ(bytes.left(14), hexFile("actions/minimal_action.bwc.hex").left(13) + char(230));
    EXPECT_TRUE(bytes.endsWith(rest));
    BinaryNodesFile reader;
    ASSERT_TRUE(reader.readName(bytes));
    EXPECT_EQ(reader.name, file.name);
}

// A rename never changes whether a file loads: the mark of an action
// without a graph (a graph size equal to the file's length) follows the new
// length, with or without bytes after the size; a file with a graph keeps
// it; a damaged size that the new length would turn into the mark refuses
// the rename.
TEST_F(OldBinaryActionFileTest, RenameInPlaceNeverChangesWhetherTheFileLoads)
{
    const QByteArray golden = hexFile("actions/minimal_action.bwc.hex");
    const qsizetype sizeAt = golden.size() - 66 - 8;
    // Takes the array by value, so patching the size leaves the sample itself unchanged for the
    // other forms.
    const auto withGraphSize = [&](QByteArray bytes, qint64 size) {
        QByteArray field;
        QDataStream(&field, QIODevice::WriteOnly) << size;
        return bytes.replace(sizeAt, 8, field);
    };
    // This file ends right after the size field and is sizeAt + 8 bytes long; storing that same
    // number makes it the mark of no graph.
    const QByteArray cut = withGraphSize(golden.left(sizeAt + 8), sizeAt + 8);
    // Here the 66 graph bytes remain in place, but the size equals the full length, so they must
    // be ignored.
    const QByteArray trailing = withGraphSize(golden, golden.size());
    struct Form
    {
        const char* what;
        QByteArray bytes;
        bool graph;
    };
    const Form forms[] = {
        {"no graph, nothing after the size", cut, false},
        {"no graph, bytes after the size", trailing, false},
        {"a graph", golden, true},
    };
    // Covers a shorter, an equal and a longer name than "Old". The empty name shrinks the file by
    // 6 bytes and "O" by 4, so the mark has to move down as well as up.
    const QString names[] = {QString(), QStringLiteral("O"), QStringLiteral("Old"),
                             QStringLiteral("A much longer name than the old one")};
    for (const Form& form : forms) {
        for (const QString& name : names) {
            SCOPED_TRACE(std::string(form.what) + ", renamed to \"" + name.toStdString() + "\"");
            BinaryNodesFile before;
            // Establishes that the form loads before the rename; without this, a failure
            // afterwards would say nothing about writeName.
            ASSERT_TRUE(loadWhole(before, form.bytes));
            QByteArray bytes = form.bytes;
            BinaryNodesFile renamer;
            renamer.name = name;
            ASSERT_TRUE(renamer.writeName(bytes));
            BinaryNodesFile after;
            GraphReceiver got(after);
            ASSERT_TRUE(loadWhole(after, bytes)) << after.errorString().toStdString();
            EXPECT_EQ(after.name, name);
            EXPECT_EQ(got.order.contains("nodes"), form.graph);
            EXPECT_EQ(after.algorithm.isEmpty(), !form.graph);
        }
    }

    // Two bytes too large a size fails; a name two bytes longer (one more
    // UTF-16 unit) would make it the mark.
    const QByteArray damaged = withGraphSize(golden.left(sizeAt + 8), sizeAt + 10);
    BinaryNodesFile check;
    EXPECT_FALSE(loadWhole(check, damaged));
    QByteArray bytes = damaged;
    BinaryNodesFile renamer;
    // "Old!" would grow the file from sizeAt + 8 to sizeAt + 10 bytes, exactly the damaged size,
    // so a broken file would start to load as one without a graph.
    renamer.name = QStringLiteral("Old!");
    EXPECT_FALSE(renamer.writeName(bytes));
    EXPECT_EQ(bytes, damaged);
    // "Older" adds 4 bytes, giving sizeAt + 12 against a stored sizeAt + 10. The two still differ,
    // so the rename goes through and the file stays unloadable.
    renamer.name = QStringLiteral("Older");
    ASSERT_TRUE(renamer.writeName(bytes));
    EXPECT_FALSE(loadWhole(check, bytes));
}

TEST_F(OldBinaryActionFileTest, OldGraphVersions)
{
    struct Case
    {
        qint32 version;
        bool sizes;
    };
    // Version 230 lies below the limit of 240 at which node sizes appear, 240 is the limit itself,
    // and 252 is well above it. A reader that took the limit wrongly would misread every field
    // after the first position.
    for (const Case& c : {Case{230, false}, Case{240, true}, Case{252, true}}) {
        BinaryNodesFile file;
        GraphReceiver got(file);
        ASSERT_TRUE(file.loadAlgorithm(oldBlock(c.version, {1, 2}), {}, false, true, true, {})) << c.version;
        EXPECT_EQ(got.nodes.size(), 2) << c.version;
        EXPECT_EQ(got.positions.value(2), QPointF(2, -2)) << c.version;
        EXPECT_EQ(got.sizes.contains(2), c.sizes) << c.version;
        // The names "out" and "in" from the block come back as port index 0 on each side.
        EXPECT_EQ(got.outConnections, (ConnectionsMap{{PortRef(1, 0), {PortRef(2, 0)}}})) << c.version;
        EXPECT_FALSE(got.order.contains("waypoints"));
        auto node = std::dynamic_pointer_cast<TestValueNode>(got.nodes.value(2));
        ASSERT_TRUE(node);
        EXPECT_EQ(node->value, 2);
    }
    // An unknown type is stepped over; its connection goes with it.
    BinaryNodesFile file;
    GraphReceiver got(file);
    // Node 1 gets the unknown type and is the source of the only connection, so just node 2
    // remains. That node 2 is still found shows that the data, position and size of node 1 were
    // skipped at their exact lengths.
    ASSERT_TRUE(file.loadAlgorithm(oldBlock(252, {1, 2}, "out", "NoSuchType"), {}, false, true, true, {}));
    EXPECT_EQ(got.nodes.keys(), (QList<QtNodes::NodeId>{2}));
    EXPECT_TRUE(got.outConnections.isEmpty());
    EXPECT_EQ(file.unknownNodes(), QStringList{"NoSuchType"});
}

TEST_F(OldBinaryActionFileTest, OldCustomNodeGraphIsConvertedWithItsPortsInPlace)
{
    // The definition's input "count" is the Inputs node's port 0; the old
    // graph connects it to a TestValue node.
    CustomNodeInfo definition;
    definition.name = QStringLiteral("Counter");
    auto input = QSharedPointer<BaseNodeParameterSettings>(
        TypesRegistry::instance()->createParameterSettings(toInt(NodeParameterType::Integer)));
    input->id = QStringLiteral("count");
    definition.addInput(input);
    QByteArray old;
    {
        QDataStream out(&old, QIODevice::WriteOnly);
        out.writeRawData("ALG0", 4);
        out << qint32(252) << true << true << qint32(0) << qint32(2);
        out << qint32(1);
        writeShortLatin1String(out, QStringLiteral("InputsNode"));
        // The Inputs node has an empty data block, so the graph itself does not list its ports;
        // the name "count" can be matched only through the definition.
        out << false << qint32(0) << QPointF(5, 5) << QSize(10, 10);
        out << qint32(2);
        writeShortLatin1String(out, QStringLiteral("TestValue"));
        QByteArray block;
        QDataStream(&block, QIODevice::WriteOnly) << qint32(9);
        out << false << qint32(block.size());
        out.writeRawData(block.constData(), static_cast<int>(block.size()));
        out << QPointF(50, 5) << QSize(20, 20);
        out << qint32(1) << qint32(1);
        writeShortLatin1String(out, QStringLiteral("count"));
        out << qint32(1) << qint32(2);
        writeShortLatin1String(out, QStringLiteral("in"));
    }
    definition.algorithm = old;
    // Conversion replaces definition.algorithm in place. Both forms begin with ALG0, so that mark
    // alone does not tell whether a block has been converted.
    ASSERT_TRUE(convertOldAlgorithm(definition, {}));
    ASSERT_TRUE(definition.algorithm.startsWith("ALG0"));

    BinaryNodesFileNew reader;
    GraphReceiver got(reader);
    QObject::connect(&reader, &BaseNodesFile::nodesLoaded,
                     [&](NodesMap& nodes, PositionsMap&, SizesMap&, SpecialNodesMap, QtNodes::NodeId) {
                         // The ports are given to the node while nodesLoaded is being delivered,
                         // since the block does not carry them. If node 1 is absent or of another
                         // type, the cast yields null and nothing is set.
                         if (auto* inputs = dynamic_cast<InputsModel*>(nodes.value(1).get()))
                             inputs->setPorts(definition.inputPortsInfo());
                     });
    ASSERT_TRUE(reader.loadAlgorithm(definition.algorithm, {}, false, true, true, {}));
    EXPECT_EQ(got.positions.value(2), QPointF(50, 5));
    EXPECT_EQ(got.outConnections, (ConnectionsMap{{PortRef(1, 0), {PortRef(2, 0)}}}));

    CustomNodeInfo broken;
    // Twenty bytes end inside the first node's id, which starts at byte 18. The failed conversion
    // returns false and leaves the graph empty, so a caller has to look at the result, not just at
    // the bytes.
    broken.algorithm = old.left(20);
    EXPECT_FALSE(convertOldAlgorithm(broken, {}));
    EXPECT_TRUE(broken.algorithm.isEmpty());
}

TEST_F(OldBinaryActionFileTest, FileWithParametersVariablesAndACustomNode)
{
    QList<QSharedPointer<ParameterData>> parameters;
    parameters.append(QSharedPointer<ParameterData>::create(NodeParameterType::String));
    parameters[0]->setId(QStringLiteral("text"));
    QList<QSharedPointer<VariableData>> variables;
    variables.append(QSharedPointer<VariableData>::create(NodePortType::Decimal));
    variables[0]->setId(QStringLiteral("ratio"));
    auto definition = QSharedPointer<CustomNodeInfo>::create();
    definition->name = QStringLiteral("Inner");
    definition->variablesParsed = true;
    // The definition is saved with its graph still in the old form, so the conversion has to
    // happen when the file is read.
    definition->algorithm = oldBlock(252, {4, 6});
    BinaryNodesFile writer;
    QByteArray bytes;
    ASSERT_TRUE(writer.save(bytes, parameters, variables, {{definition->name, definition}},
                            {{0, std::make_shared<StartModel>(false)}}, {}, {}, {}));

    BinaryNodesFile reader;
    GraphReceiver got(reader);
    ASSERT_TRUE(loadWhole(reader, bytes)) << reader.errorString().toStdString();
    ASSERT_EQ(got.parameters.size(), 1);
    EXPECT_EQ(got.parameters[0]->id(), QStringLiteral("text"));
    ASSERT_EQ(got.variables.size(), 1);
    EXPECT_TRUE(got.variables[0]->equals(*variables[0]));
    ASSERT_EQ(got.customNodes.size(), 1);
    // The inner graph now is a current graph block.
    BinaryNodesFileNew inner;
    GraphReceiver innerGot(inner);
    ASSERT_TRUE(inner.loadAlgorithm(got.customNodes[0]->algorithm, {}, false, true, true, {}));
    // Ids 4 and 6 must survive as they are; renumbering them from zero would break whatever refers
    // to them.
    EXPECT_EQ(innerGot.nodes.keys(), (QList<QtNodes::NodeId>{4, 6}));
    EXPECT_EQ(innerGot.outConnections.size(), 1);
}

TEST_F(OldBinaryActionFileTest, ADefinitionWhoseGraphCannotBeConvertedFailsTheLoad)
{
    // Converted as empty, the definition would be saved without its graph.
    auto definition = QSharedPointer<CustomNodeInfo>::create();
    definition->name = QStringLiteral("Broken");
    definition->variablesParsed = true;
    // Twelve bytes cover the mark, the version and both flags, and end two bytes into the first
    // count.
    definition->algorithm = oldBlock(252, {4, 6}).left(12);
    auto empty = QSharedPointer<CustomNodeInfo>::create();
    empty->name = QStringLiteral("Empty");
    empty->variablesParsed = true;
    // Both rounds include the definition without a graph. In the broken round one bad definition
    // must fail the whole load, so not even the intact one is reported.
    for (const bool broken : {true, false}) {
        BinaryNodesFile writer;
        QByteArray bytes;
        CustomNodesMap definitions{{empty->name, empty}};
        if (broken)
            definitions.insert(definition->name, definition);
        ASSERT_TRUE(
            writer.save(bytes, {}, {}, definitions, {{0, std::make_shared<StartModel>(false)}}, {}, {}, {}));
        BinaryNodesFile reader;
        GraphReceiver got(reader);
        EXPECT_EQ(loadWhole(reader, bytes), !broken);
        if (broken) {
            EXPECT_EQ(reader.errorString(), QStringLiteral("The graph of custom node Broken cannot be read"));
            EXPECT_TRUE(got.customNodes.isEmpty());
        } else {
            // A definition without a graph is no damage: it stays without one.
            ASSERT_EQ(got.customNodes.size(), 1);
            EXPECT_TRUE(got.customNodes[0]->algorithm.isEmpty());
        }
    }
}

} // namespace oldBinaryActionFileTest
