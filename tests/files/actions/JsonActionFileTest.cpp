/*
 * Checks that action files keep their content as JSON: binary fixtures are turned into JSON and
 * back, saved bytes are compared with the text Qt lays out, and hand-written documents probe what
 * the reader keeps, leaves out or refuses. The common path is a reader, a GraphReceiver connected
 * to it, a load that fills the receiver through signals, and a writer fed from the receiver. The
 * receiver has to be connected before the load, since the signals are sent during it. Waypoints
 * and comments are set on a writer before the save, while nodes, places, sizes and connections go
 * in as arguments.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include "files/actions/ActionFiles.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/JsonNodesFile.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/TypesRegistry.h"
#include "tests/files/actions/GraphReceiver.h"
#include "tests/files/support/FileFixtures.h"
#include "tests/files/support/TestGraphNodes.h"

using filefixtures::hexFile;
using filefixtures::TestValueNode;
using filetest::GraphReceiver;

namespace {

class JsonActionFileTest : public ::testing::Test
{
protected:
    void SetUp() override { filefixtures::ensureTestNodeTypes(); }
};

// Takes the text up to its first NUL, so a document that holds a NUL byte has to be built with an
// explicit length instead.
QByteArray json(const char* text)
{
    return QByteArray(text);
}

// Bytes that do not parse, or whose root is an array, give an empty object and no error. Two such
// results compare equal, so the save that made the bytes is checked first.
QJsonObject object(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// A ".bwb" fixture loaded and saved as JSON.
QByteArray jsonOf(const QByteArray& binary, const WaypointsList& extraWaypoints = {})
{
    BinaryNodesFileNew reader;
    GraphReceiver got(reader);
    // An ASSERT macro returns without a value and so cannot stand in a function with a result.
    // After a failed load the helper goes on and writes whatever reached the receiver.
    EXPECT_TRUE(reader.load(binary, true, false, true, true, {}));
    JsonNodesFile writer;
    writer.name = reader.name;
    writer.setWaypoints(got.waypoints + extraWaypoints);
    writer.setComments(got.comments);
    CustomNodesMap definitions;
    for (const auto& d : got.customNodes)
        definitions.insert(d->name, d);
    QByteArray out;
    EXPECT_TRUE(writer.save(out, got.parameters, got.variables, definitions, got.nodes, got.positions,
                            got.sizes, got.outConnections));
    return out;
}

// Turns a bare binary graph block into the JSON graph object, without info texts, parameters or
// variables. A difference in the result can come from the binary reading as well as from the JSON
// writing.
QJsonObject graphOf(const QByteArray& block)
{
    BinaryNodesFileNew reader;
    GraphReceiver got(reader);
    EXPECT_TRUE(reader.loadAlgorithm(block, {}, false, true, true, {}));
    JsonNodesFile writer;
    writer.setWaypoints(got.waypoints);
    writer.setComments(got.comments);
    QJsonObject graph;
    writer.writeAlgorithm(graph, true, true, got.nodes, got.positions, got.sizes, got.outConnections);
    return graph;
}

// One document's graph read twice: from the parse itself, and from the
// parse's conversion into Qt's tree (the graph object a load without the
// graph keeps, read as custom nodes' graphs are).
struct BothParses
{
    // The files are declared before their receivers because members are initialised in that order
    // and a receiver connects to its file in its constructor.
    JsonNodesFile strictFile;
    GraphReceiver read{strictFile};
    JsonNodesFile qtFile;
    GraphReceiver qtRead{qtFile};

    // Fatal failures here return from load alone, not from the test that called it. The caller has
    // to check HasFatalFailure or wrap the call in ASSERT_NO_FATAL_FAILURE before it uses the
    // receivers.
    void load(const QByteArray& document)
    {
        ASSERT_TRUE(strictFile.load(document, true, false, true, true, {}))
            << strictFile.errorString().toStdString();
        // The second argument false leaves the graph unread and keeps it in algorithm. The nodes
        // and connections of qtRead come from the readAlgorithm call below, which must follow this
        // load.
        ASSERT_TRUE(qtFile.load(document, false, false, true, true, {})) << qtFile.errorString().toStdString();
        ASSERT_TRUE(qtFile.readAlgorithm(qtFile.algorithm, {}, false, true, true, {}))
            << qtFile.errorString().toStdString();
    }
};

} // namespace

TEST_F(JsonActionFileTest, GraphObjectKeyForKey)
{
    const QJsonObject graph = graphOf(hexFile("actions/two_values.alg0.hex"));
    // Compared as parsed objects, so the order of members does not matter, while that of nodes,
    // end points and waypoints does, as they stand in arrays. The colour is alpha first: #80ff0000
    // is red with alpha 128.
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "version": 2.52,
        "nodes": [
            {"name": "TestValue", "value": 42, "id": 3, "position": {"X": 1.5, "Y": -2}, "size": {"W": 80, "H": 40}},
            {"name": "TestValue", "value": 5, "id": 7, "position": {"X": 200, "Y": 0}, "size": {"W": 80, "H": 40}}],
        "connections": [
            {"begin_point": {"id": 3, "port": "out"},
             "end_points": [{"id": 7, "port": "in", "waypoints": [[50, 10], [60, 20]]}]}],
        "comments": [{"rect": [0, 0, 300, 100], "color": "#80ff0000", "title": "Note", "html": "<b>hi</b>"}]
    })")
                                     .object();
    EXPECT_EQ(graph, expected) << QJsonDocument(graph).toJson().toStdString();
}

// Goes from block to graph object, through the reader to a block again, and once more to a graph.
// Equal bytes show that nothing in this block is lost on the way through JSON.
TEST_F(JsonActionFileTest, JsonToBinaryToJsonGivesTheSameDocument)
{
    const QJsonObject graph = graphOf(hexFile("actions/two_values.alg0.hex"));
    JsonNodesFile reader;
    GraphReceiver got(reader);
    ASSERT_TRUE(reader.readAlgorithm(graph, {}, false, true, true, {}));
    BinaryNodesFileNew binary;
    binary.setWaypoints(got.waypoints);
    binary.setComments(got.comments);
    QByteArray block;
    ASSERT_TRUE(
        binary.saveAlgorithm(block, true, true, got.nodes, got.positions, got.sizes, got.outConnections));
    EXPECT_EQ(block.toHex(' '), hexFile("actions/two_values.alg0.hex").toHex(' '));
    EXPECT_EQ(graphOf(block), graph);
}

TEST_F(JsonActionFileTest, FixtureActionsRoundTripThroughJson)
{
    for (const char* fixture : {"actions/minimal_action.bwb.hex", "actions/custom_node_action.bwb.hex"}) {
        // The first JSON comes from the binary fixture, the second from reading that JSON and
        // saving it again. Of the info texts the name alone is carried over, here as in jsonOf, so
        // the others are at their defaults in both documents.
        const QByteArray first = jsonOf(hexFile(fixture));
        JsonNodesFile reader;
        GraphReceiver got(reader);
        ASSERT_TRUE(reader.load(first, true, false, true, true, {}))
            << fixture << reader.errorString().toStdString();
        JsonNodesFile writer;
        writer.name = reader.name;
        writer.setWaypoints(got.waypoints);
        writer.setComments(got.comments);
        CustomNodesMap definitions;
        for (const auto& d : got.customNodes)
            definitions.insert(d->name, d);
        QByteArray second;
        ASSERT_TRUE(writer.save(second, got.parameters, got.variables, definitions, got.nodes, got.positions,
                                got.sizes, got.outConnections));
        EXPECT_EQ(object(second), object(first)) << fixture;
    }
}

// The writer writes the text Qt wrote of the same document: the document
// built as Qt's tree (the graph object through writeAlgorithm) and laid out
// by QJsonDocument::toJson gives the same bytes, members merged into the
// node records (id, place, size) included.
TEST_F(JsonActionFileTest, SaveWritesTheTextQtWritesOfTheDocument)
{
    const auto qtText = [](const QJsonObject& document) {
        QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
        text.replace(QByteArrayLiteral("\xEF\xBB\xBF"), QByteArrayLiteral("\\ufeff"));
        return text;
    };
    for (const char* fixture : {"actions/minimal_action.bwb.hex", "actions/custom_node_action.bwb.hex"}) {
        const QByteArray saved = jsonOf(hexFile(fixture));
        JsonNodesFile reader;
        GraphReceiver got(reader);
        ASSERT_TRUE(reader.load(saved, true, false, true, true, {})) << fixture;
        JsonNodesFile writer;
        writer.setWaypoints(got.waypoints);
        writer.setComments(got.comments);
        QJsonObject graph;
        writer.writeAlgorithm(graph, true, true, got.nodes, got.positions, got.sizes, got.outConnections);
        // Takes the rest of the document from the saved bytes and swaps in the graph built as a Qt
        // tree. Qt keeps an object's members sorted by key, so the byte comparison also fixes the
        // member order and the indentation of the saved text.
        QJsonObject document = object(saved);
        document.insert(QStringLiteral("algorithm"), graph);
        EXPECT_EQ(saved, qtText(document)) << fixture;
    }

    BinaryNodesFileNew reader;
    GraphReceiver got(reader);
    ASSERT_TRUE(reader.loadAlgorithm(hexFile("actions/two_values.alg0.hex"), {}, false, true, true, {}));
    JsonNodesFile writer;
    writer.setWaypoints(got.waypoints);
    writer.setComments(got.comments);
    // A node without its size, another without its place.
    got.sizes.remove(3);
    got.positions.remove(7);
    QByteArray saved;
    // The same graph goes out twice, as text through saveAlgorithm and as a tree through
    // writeAlgorithm. Node 3 now has a place and no size, node 7 a size and no place, and both
    // ways have to treat the gap alike.
    ASSERT_TRUE(writer.saveAlgorithm(saved, true, true, got.nodes, got.positions, got.sizes, got.outConnections));
    QJsonObject graph;
    writer.writeAlgorithm(graph, true, true, got.nodes, got.positions, got.sizes, got.outConnections);
    EXPECT_EQ(saved, qtText(graph));
    EXPECT_TRUE(graph.value(QStringLiteral("comments")).isArray());

    // Places and waypoints of whole values (Qt writes -1000000, not
    // -1e+06), fractions, negatives and large values, -0 and values about
    // 2^53 and beyond it.
    const double values[] = {-1000000.0, 0.0, 250.0, 1e7, -0.0, 1.5, -0.25, 2.52, -2.5e-7, 1000000.5, 1e15,
                             -1e15, 9007199254740992.0, -9007199254740992.0, 9007199254740994.0, 1e16,
                             1e21, -1e300, 123456789.125, 4294967296.0};
    ASSERT_FALSE(got.waypoints.isEmpty());
    const int count = int(std::size(values));
    // The start shifts by one per round, so over the 20 rounds each value is once the X and once
    // the Y of the place. The first round puts node 3 at (-1000000, 2.52), values 0 and 7; round
    // 15 wraps, as 15 + 7 = 22 gives value 2, which is 250.
    for (int first = 0; first < count; ++first) {
        got.positions.insert(3, QPointF(values[first], values[(first + 7) % count]));
        QList<QPointF> points;
        // X runs through the whole table from the round's start. Y moves in steps of two and so
        // meets one half of the table twice; the next round's start brings the other half.
        for (int i = 0; i < count; ++i)
            points.append(QPointF(values[(first + i) % count], values[(first + 2 * i + 1) % count]));
        got.waypoints.first().points = points;
        writer.setWaypoints(got.waypoints);
        QByteArray placed;
        ASSERT_TRUE(
            writer.saveAlgorithm(placed, true, true, got.nodes, got.positions, got.sizes, got.outConnections));
        QJsonObject tree;
        writer.writeAlgorithm(tree, true, true, got.nodes, got.positions, got.sizes, got.outConnections);
        EXPECT_EQ(placed, qtText(tree)) << "from " << values[first];
    }
    // After the last round the points still hold the whole table as their X values, so -1000000
    // must stand in the text in full.
    ASSERT_TRUE(writer.saveAlgorithm(saved, true, true, got.nodes, got.positions, got.sizes, got.outConnections));
    EXPECT_TRUE(saved.contains("-1000000")) << saved.constData();
    EXPECT_FALSE(saved.contains("e+06")) << saved.constData();
}

// The same for a node of every type the registry makes (the nodes that
// write their own records as text, and those written from save()'s
// object), at its defaults and, for operand nodes, with operands added
// and values set by a load, with and without their places and sizes.
TEST_F(JsonActionFileTest, EveryNodeTypeWritesTheTextQtWritesOfItsRecord)
{
    const auto registry = BrindlewickRegistry::instance();
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    QtNodes::NodeId id = 0;
    for (const QString& type : registry->nodeCategories().keys()) {
        // A type for which createNode gives null is skipped without using up an id, so the ids run
        // from 1 without gaps.
        const std::shared_ptr<BaseNodeDataModel> node = registry->createNode(false, type, false);
        if (!node)
            continue;
        ++id;
        node->setNodeId(id);
        nodes.insert(id, node);
        // The remainder of the id picks the mix: node 1 gets a size alone, node 2 a place alone,
        // node 3 both, then the pattern repeats.
        if (id % 3 != 1)
            positions.insert(id, QPointF(id * 1.5, -id));
        if (id % 3 != 2)
            sizes.insert(id, QSize(int(id), 7));
    }
    // Keeps the test from passing on a registry that makes few or no nodes.
    ASSERT_GT(nodes.size(), 100);
    JsonNodesFile reader;
    GraphReceiver got(reader);
    // The operands come out of order, as text where a number belongs, past 32 bits (4294967297 is
    // 2^32 + 1), and with gaps: op1 and op4 alone under a count of 4.
    ASSERT_TRUE(reader.load(R"({"info": {"name": "Adds"}, "algorithm": {"nodes": [
            {"id": 1, "name": "AddIntegers", "dyn_parameters": {"op2": {"value": -2}, "op1": {"value": 6},
                                "op3": {"value": 4294967297}}, "dyn_count": 3},
            {"id": 2, "name": "AddDecimals", "dyn_parameters": {"op1": {"value": 1.25}, "op2": {"value": "x"}},
             "dyn_count": 2, "position": {"X": 0.1, "Y": 1e300}},
            {"id": 3, "name": "SubtractDecimals", "dyn_parameters": {"op1": {"value": 3}, "op4": {"value": -0.5}},
             "dyn_count": 4}]}})",
                            true, false, true, true, {}));
    ASSERT_EQ(got.nodes.size(), 3);
    // The loaded nodes move behind the registry's: id still holds the last one given, so with id
    // at 150 they become 151 to 153. Sizes are not copied, since none of the three records has
    // one.
    for (auto it = got.nodes.cbegin(); it != got.nodes.cend(); ++it) {
        nodes.insert(id + it.key(), *it);
        if (got.positions.contains(it.key()))
            positions.insert(id + it.key(), got.positions.value(it.key()));
    }
    JsonNodesFile writer;
    QByteArray saved;
    ASSERT_TRUE(writer.saveAlgorithm(saved, true, true, nodes, positions, sizes, {}));
    QJsonObject graph;
    writer.writeAlgorithm(graph, true, true, nodes, positions, sizes, {});
    EXPECT_EQ(saved, QJsonDocument(graph).toJson(QJsonDocument::Indented));
}

TEST_F(JsonActionFileTest, WholeActionRoundTrip)
{
    QList<QSharedPointer<ParameterData>> parameters;
    // The numbers up to Search may have gaps, so one that is no known type is passed over before
    // the cast.
    for (int type = 0; type <= toInt(NodeParameterType::Search); ++type) {
        if (!ParameterData::isKnownType(type))
            continue;
        auto parameter = QSharedPointer<ParameterData>::create(static_cast<NodeParameterType>(type));
        parameter->setId(QStringLiteral("p%1").arg(type));
        parameters.append(parameter);
    }
    QList<QSharedPointer<VariableData>> variables;
    for (int type : TypesRegistry::instance()->allPortTypes()) {
        auto variable = QSharedPointer<VariableData>::create(static_cast<NodePortType>(type));
        variable->setId(QStringLiteral("v%1").arg(type));
        variables.append(variable);
    }
    JsonNodesFile writer;
    writer.name = "N";
    writer.description = "D";
    writer.category = "C";
    writer.author = "A";
    writer.authorContacts = "AC";
    writer.tags = "T";
    QByteArray bytes;
    ASSERT_TRUE(
        writer.save(bytes, parameters, variables, {}, {{2, std::make_shared<TestValueNode>()}}, {}, {}, {}));
    EXPECT_EQ(object(bytes).value("info").toObject().value("version"), QJsonValue(2.52));

    JsonNodesFile reader;
    GraphReceiver got(reader);
    ASSERT_TRUE(reader.load(bytes, true, false, true, true, {}));
    EXPECT_EQ(reader.authorContacts, QStringLiteral("AC"));
    EXPECT_EQ(reader.tags, QStringLiteral("T"));
    ASSERT_EQ(got.parameters.size(), parameters.size());
    for (qsizetype i = 0; i < parameters.size(); ++i)
        EXPECT_TRUE(got.parameters[i]->editor()->equals(*parameters[i]->editor())) << i;
    ASSERT_EQ(got.variables.size(), variables.size());
    for (qsizetype i = 0; i < variables.size(); ++i)
        EXPECT_TRUE(got.variables[i]->equals(*variables[i])) << i;
    EXPECT_EQ(got.nodes.keys(), (QList<QtNodes::NodeId>{2}));
    // The graph is reported after the parameters and variables. The document has no waypoints or
    // comments, and no signal comes for them, while connections are reported though there are
    // none.
    QStringList expectedOrder;
    for (qsizetype i = 0; i < parameters.size(); ++i)
        expectedOrder << "parameter";
    for (qsizetype i = 0; i < variables.size(); ++i)
        expectedOrder << "variable";
    expectedOrder << "nodes"
                  << "connections";
    EXPECT_EQ(got.order, expectedOrder);
}

TEST_F(JsonActionFileTest, CustomNodeGraphsAreConvertedWithTheirPortNodes)
{
    // Bare has ports but neither port node, HalfDone an InputsNode but no OutputsNode. Loading the
    // action has to turn both graphs into binary blocks and add the port nodes they lack.
    const char* document = R"({"info": {"name": "A"}, "algorithm": {"nodes": []},
        "custom_nodes": [
          {"info": {"name": "Bare"}, "inputs": [{"type": 2, "id": "count", "int_def": 1}],
           "outputs": [{"type": 1, "id": "total"}],
           "algorithm": {"nodes": [{"id": 4, "name": "TestValue"}]}},
          {"info": {"name": "HalfDone"},
           "algorithm": {"nodes": [{"id": 2, "name": "InputsNode"}, {"id": 5, "name": "TestValue"}]}}]})";
    JsonNodesFile reader;
    GraphReceiver got(reader);
    ASSERT_TRUE(reader.load(json(document), true, false, true, true, {}));
    ASSERT_EQ(got.customNodes.size(), 2);

    const auto bare = got.customNodes[0];
    BinaryNodesFileNew inner;
    GraphReceiver graph(inner);
    ASSERT_TRUE(inner.loadAlgorithm(bare->algorithm, {}, false, true, true, {"InputsNode", "OutputsNode"}));
    // Added nodes take the ids after the largest in the graph: 4 is there, so the InputsNode
    // becomes 5 and the OutputsNode 6.
    EXPECT_EQ(graph.nodes.keys(), (QList<QtNodes::NodeId>{4, 5, 6}));
    EXPECT_EQ(graph.nodes.value(5)->name(), QStringLiteral("InputsNode"));
    EXPECT_EQ(graph.positions.value(5), QPointF(0, 0));
    EXPECT_EQ(graph.nodes.value(6)->name(), QStringLiteral("OutputsNode"));
    EXPECT_EQ(graph.positions.value(6), QPointF(100, 0));
    EXPECT_EQ(graph.sizes.value(6), QSize(10, 10));

    const auto half = got.customNodes[1];
    // The same reader and receiver serve again: the receiver replaces its nodes, so the keys are
    // those of this graph alone. The InputsNode keeps its id 2, and just the missing OutputsNode
    // is added, as 5 + 1 = 6.
    ASSERT_TRUE(inner.loadAlgorithm(half->algorithm, {}, false, true, true, {}));
    EXPECT_EQ(graph.nodes.keys(), (QList<QtNodes::NodeId>{2, 5, 6}));
    EXPECT_EQ(graph.nodes.value(6)->name(), QStringLiteral("OutputsNode"));
}

TEST_F(JsonActionFileTest, ConnectionsToPortNodesResolveThroughTheDefinitionsPorts)
{
    // The Inputs node has no ports of its own in the file: the conversion
    // gives it the definition's before the connection is resolved.
    const char* document = R"({"info": {"name": "A"}, "algorithm": {},
        "custom_nodes": [{"info": {"name": "C"}, "inputs": [{"type": 2, "id": "count", "int_def": 1}],
           "algorithm": {"nodes": [{"id": 1, "name": "InputsNode"}, {"id": 2, "name": "TestValue"}],
                         "connections": [{"begin_point": {"id": 1, "port": "count"},
                                          "end_points": [{"id": 2, "port": "in"}]}]}}]})";
    JsonNodesFile reader;
    GraphReceiver got(reader);
    // The second argument is false, so the action's own graph is not read; the custom nodes are
    // reported all the same.
    ASSERT_TRUE(reader.load(json(document), false, false, true, true, {}));
    BinaryNodesFileNew inner;
    GraphReceiver graph(inner);
    // Gives node 1 the definition's ports while nodesLoaded is being sent, thus before the
    // connections are reported. If node 1 is missing or of another class, the cast gives null and
    // nothing is set.
    QObject::connect(&inner, &BaseNodesFile::nodesLoaded,
                     [&](NodesMap& nodes, PositionsMap&, SizesMap&, SpecialNodesMap, QtNodes::NodeId) {
                         if (auto* inputs = dynamic_cast<InputsModel*>(nodes.value(1).get()))
                             inputs->setPorts(got.customNodes[0]->inputPortsInfo());
                     });
    ASSERT_TRUE(inner.loadAlgorithm(got.customNodes[0]->algorithm, {}, false, true, true, {}));
    EXPECT_EQ(graph.outConnections, (ConnectionsMap{{PortRef(1, 0), {PortRef(2, 0)}}}));
}

TEST_F(JsonActionFileTest, ANodeRecordWithoutParametersLoadsWithItsDefaults)
{
    // Start -> Branch -> Branch as the writer writes it, then the first
    // Branch's record without its "parameters".
    const auto registry = BrindlewickRegistry::instance();
    NodesMap nodes;
    nodes.insert(1, registry->createNode(false, QStringLiteral("StartNode"), false));
    nodes.insert(2, registry->createNode(false, QStringLiteral("Branch"), false));
    nodes.insert(3, registry->createNode(false, QStringLiteral("Branch"), false));
    ASSERT_TRUE(nodes.value(1) && nodes.value(2) && nodes.value(3));
    const ConnectionsMap connections{{PortRef(1, 0), {PortRef(2, 0)}}, {PortRef(2, 0), {PortRef(3, 0)}}};
    JsonNodesFile writer;
    QJsonObject graph;
    writer.writeAlgorithm(graph, false, false, nodes, {}, {}, connections);
    QJsonArray records = graph.value(QStringLiteral("nodes")).toArray();
    // Values taken from a QJsonArray or QJsonObject are copies, so the changed record is put back
    // into the array and, after the loop, the array into the graph. Without both steps the reader
    // would get the full record.
    for (int i = 0; i < records.size(); ++i) {
        QJsonObject record = records[i].toObject();
        if (record.value(QStringLiteral("id")).toInt() == 2) {
            // If the writer left the parameters out by itself, removing them would test nothing.
            ASSERT_TRUE(record.contains(QStringLiteral("parameters")));
            record.remove(QStringLiteral("parameters"));
            records[i] = record;
        }
    }
    graph.insert(QStringLiteral("nodes"), records);

    JsonNodesFile reader;
    GraphReceiver got(reader);
    ASSERT_TRUE(reader.loadAlgorithm(QJsonDocument(graph).toJson(), {}, false, false, false, {}));
    ASSERT_EQ(got.nodes.keys(), (QList<QtNodes::NodeId>{1, 2, 3}));
    EXPECT_TRUE(reader.unknownNodes().isEmpty()) << reader.unknownNodes().join(", ").toStdString();
    // The reference is the Branch made above and never changed, so a record without parameters has
    // to load as a freshly made node. The check after it shows that its connections survive too.
    EXPECT_EQ(got.nodes.value(2)->save(), nodes.value(2)->save());
    EXPECT_EQ(got.outConnections, connections);
}

TEST_F(JsonActionFileTest, ARecordItsNodeRefusesIsNamedNotDroppedSilently)
{
    struct Case
    {
        const char* what;
        const char* record;
        QString named;
    };
    // Both records have a known type but content the node does not take. The load still succeeds,
    // keeps node 1 and lists the type name in unknownNodes.
    const Case cases[] = {
        {"parameters not an object", R"({"id": 2, "name": "Branch", "parameters": 5})", "Branch"},
        {"Get Value without its type", R"({"id": 2, "name": "GetValue", "parameters": {}})", "GetValue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray graph =
            QByteArray(R"({"version": 2.52, "nodes": [{"id": 1, "name": "TestValue", "value": 1}, )") +
            c.record + "]}";
        JsonNodesFile reader;
        GraphReceiver got(reader);
        ASSERT_TRUE(reader.loadAlgorithm(graph, {}, false, false, false, {}));
        EXPECT_EQ(got.nodes.keys(), (QList<QtNodes::NodeId>{1}));
        EXPECT_EQ(reader.unknownNodes(), QStringList{c.named});
    }
}

TEST_F(JsonActionFileTest, GraphReadingRules)
{
    const char* graph = R"({"version": 2.52, "nodes": [
            {"id": 3, "name": "TestValue"},
            {"id": 3, "name": "TestValue", "position": {"X": 9, "Y": 9}},
            {"name": "TestValue"},
            {"id": 40, "name": "NoSuchType"},
            {"id": 5, "name": "TestValue", "position": {"X": "1", "Y": 2}, "size": {"W": 3.5, "H": 4}},
            {"id": 6, "name": "Gone", "library_node": true, "library_id": "nolib"},
            "not an object"],
        "connections": [
            {"begin_point": {"id": 3, "port": "nowhere"}, "end_points": [{"id": 5, "port": "in"}]},
            {"begin_point": {"id": 3, "port": "out"},
             "end_points": [{"id": 5, "port": "ratio"}, {"id": 5, "port": "in",
                             "waypoints": [[1, 2], [3], "x", [5, 6]]}]}],
        "comments": [{"rect": [0, 0, 0, 5], "title": "flat"}, {"rect": [1, 1, 2, 2], "color": "#ff00ff00"}]})";
    JsonNodesFile reader;
    GraphReceiver got(reader);
    ASSERT_TRUE(reader.loadAlgorithm(json(graph), {}, false, true, true, {}));
    // The record without an id and the entry that is no object leave no node, and the list of
    // unknown nodes does not name them either.
    EXPECT_EQ(got.nodes.keys(), (QList<QtNodes::NodeId>{3, 5}));
    // The records that could not be made are named.
    EXPECT_EQ(reader.unknownNodes(), (QStringList{"NoSuchType", "Gone (nolib)"}));
    // The largest id also counts records whose node could not be made: 40 belongs to NoSuchType.
    // An id handed out after it therefore does not repeat one in the file.
    EXPECT_EQ(got.maxNodeId, 40u);
    // The first record with id 3 wins, and the place given by the second is not taken over for it.
    EXPECT_FALSE(got.positions.contains(3));
    // One coordinate of the wrong type drops the place as a whole: X is a text, so the number in Y
    // is not used.
    EXPECT_FALSE(got.positions.contains(5));
    // A size is read side by side: 3.5 is no whole number and gives 0, while the height 4 is kept.
    EXPECT_EQ(got.sizes.value(5), QSize(0, 4));
    // Of the three end points one is left: the port nowhere does not exist, and out is not joined
    // to ratio.
    EXPECT_EQ(got.outConnections, (ConnectionsMap{{PortRef(3, 0), {PortRef(5, 0)}}}));
    ASSERT_EQ(got.waypoints.size(), 1);
    // Points that are not a pair of numbers are skipped and the rest keep their order, so four
    // entries give two points.
    EXPECT_EQ(got.waypoints[0].points, (QList<QPointF>{{1, 2}, {5, 6}}));
    // The comment with a width of 0 is dropped. The other's colour is alpha first, so #ff00ff00 is
    // opaque green.
    ASSERT_EQ(got.comments.size(), 1);
    EXPECT_EQ(got.comments[0].color, QColor(0, 255, 0));
}

TEST_F(JsonActionFileTest, AGraphWithoutNodesStillReports)
{
    JsonNodesFile reader;
    GraphReceiver got(reader);
    // An empty object is a valid graph: nodes and connections are reported empty, so a listener
    // still learns of the load, and no waypoints or comments signal comes.
    ASSERT_TRUE(reader.loadAlgorithm(json("{}"), {}, false, true, true, {}));
    EXPECT_EQ(got.order, (QStringList{"nodes", "connections"}));
    EXPECT_EQ(got.maxNodeId, 0u);
}

TEST_F(JsonActionFileTest, MalformedDocumentsFailCleanly)
{
    // A parser that went one call deeper for each bracket could use up its stack on 100000 of
    // them; this has to end as an ordinary refusal.
    QByteArray deep;
    for (int i = 0; i < 100000; ++i)
        deep += '[';
    // Holds 200001 numbers in a list that stands at the root. The document has no algorithm
    // member, like the case without a graph.
    QByteArray hugeArray = "{\"nodes\": [";
    for (int i = 0; i < 200000; ++i)
        hugeArray += "1,";
    hugeArray += "1]}";
    struct Case
    {
        const char* what;
        QByteArray bytes;
        bool loads;
    };
    // Members of the wrong type do not stop a load while the root and algorithm are objects. A
    // root that is an array, or one without algorithm, does.
    const Case cases[] = {
        {"empty", QByteArray(), false},
        {"broken", json("{\"info\": "), false},
        {"an array", json("[1, 2]"), false},
        {"deep nesting", deep, false},
        {"wrong types everywhere",
         json(
             R"({"info": [], "parameters": {}, "variables": 5, "custom_nodes": "x", "algorithm": {"nodes": {}}})"),
         true},
        {"no graph", json(R"({"info": {"name": "x"}})"), false},
        {"huge array of non-nodes", hugeArray, false},
    };
    for (const Case& c : cases) {
        JsonNodesFile file;
        GraphReceiver got(file);
        EXPECT_EQ(file.load(c.bytes, true, false, true, true, {}), c.loads) << c.what;
        // A refused document must not be reported in part: nothing read before the failure may
        // reach the receiver.
        if (!c.loads) {
            EXPECT_TRUE(got.order.isEmpty()) << c.what;
        }
        JsonNodesFile names;
        names.name = "kept";
        QByteArray bytes = c.bytes;
        // Where the root is no object, the name can be neither read nor written, and a failed
        // writeName has to leave the bytes as they were.
        if (!QJsonDocument::fromJson(c.bytes).isObject()) {
            EXPECT_FALSE(names.readName(c.bytes)) << c.what;
            EXPECT_FALSE(names.writeName(bytes)) << c.what;
            EXPECT_EQ(bytes, c.bytes) << c.what;
            EXPECT_FALSE(file.errorString().isEmpty()) << c.what;
        }
    }
}

TEST_F(JsonActionFileTest, InfoTextsAndNames)
{
    JsonNodesFile file;
    file.description = "before";
    // The document has no description, so the text set before the load stays. Its tags are an
    // array where a text belongs and come out empty.
    ASSERT_TRUE(file.load(json(R"({"info": {"name": "N", "tags": ["a"]}, "algorithm": {}})"), false, false,
                          false, false, {}));
    EXPECT_EQ(file.name, QStringLiteral("N"));
    EXPECT_EQ(file.tags, QString());
    EXPECT_EQ(file.description, QStringLiteral("before"));

    // Writing the name that is already there must not touch the bytes. The stored text is compact,
    // so a new indented layout would show as a difference.
    const QByteArray stored = json(R"({"info": {"name": "Same"}, "algorithm": {}})");
    QByteArray bytes = stored;
    file.name = "Same";
    EXPECT_TRUE(file.writeName(bytes));
    EXPECT_EQ(bytes, stored);
    file.name = "Other";
    EXPECT_TRUE(file.writeName(bytes));
    JsonNodesFile reader;
    ASSERT_TRUE(reader.readName(bytes));
    EXPECT_EQ(reader.name, QStringLiteral("Other"));
    // Without an info object one is made, and it holds the name and nothing else.
    QByteArray noInfo = json(R"({"algorithm": {}})");
    EXPECT_TRUE(file.writeName(noInfo));
    EXPECT_EQ(object(noInfo).value("info").toObject(), (QJsonObject{{"name", "Other"}}));
}

// A name that begins with a raw U+FEFF reads as the plug-in reads it, by
// the load and by the name reader alike, and a rename keeps the other texts'
// leading U+FEFF; a document only Qt's parse reads that holds such a string
// is refused, since Qt's parse would read another text.
TEST_F(JsonActionFileTest, TextsBeginningWithARawU_FEFFReadAsThePluginReadsThem)
{
    const QString bom(QChar(0xFEFF));
    const QByteArray raw("\xEF\xBB\xBF");
    const QByteArray stored = "{\"info\": {\"name\": \"" + raw + "N\", \"author\": \"" + raw +
                              "\"}, \"algorithm\": {}}";
    JsonNodesFile file;
    ASSERT_TRUE(file.load(stored, false, false, false, false, {}));
    EXPECT_EQ(file.name, bom + QStringLiteral("N"));
    EXPECT_EQ(file.author, bom);
    JsonNodesFile names;
    ASSERT_TRUE(names.readName(stored));
    EXPECT_EQ(names.name, bom + QStringLiteral("N"));

    QByteArray renamed = stored;
    // The rename replaces the name alone. The author is just U+FEFF, so if the rewrite dropped a
    // leading one, the reread text would be empty.
    names.name = QStringLiteral("M");
    ASSERT_TRUE(names.writeName(renamed));
    JsonNodesFile reread;
    ASSERT_TRUE(reread.load(renamed, false, false, false, false, {}));
    EXPECT_EQ(reread.name, QStringLiteral("M"));
    EXPECT_EQ(reread.author, bom);

    const QByteArray onlyQt = "{\"info\": {\"name\": \"" + raw + "N\", \"author\": \"\\ud800\"}, \"algorithm\": {}}";
    JsonNodesFile refused;
    EXPECT_FALSE(refused.load(onlyQt, false, false, false, false, {}));
    EXPECT_FALSE(refused.readName(onlyQt));
}

TEST_F(JsonActionFileTest, SaveRefusesToLoseACustomNodesGraph)
{
    auto damaged = QSharedPointer<CustomNodeInfo>::create();
    damaged->name = "Damaged";
    // The length is given because the text contains NUL bytes; without it the array would end
    // after five bytes.
    damaged->algorithm = QByteArray("ALG0\xfc\x00\x00\x00", 8); // cut short after the version
    auto unnamed = QSharedPointer<CustomNodeInfo>::create();
    JsonNodesFile writer;
    QByteArray out("unchanged");
    // One graph that cannot be converted fails the whole save, and the caller's bytes keep what
    // they held.
    EXPECT_FALSE(writer.save(out, {}, {}, {{"Damaged", damaged}}, {}, {}, {}, {}));
    EXPECT_EQ(out, QByteArray("unchanged"));
    // This definition was given neither name nor graph. The save succeeds and leaves it out of the
    // custom_nodes list.
    ASSERT_TRUE(writer.save(out, {}, {}, {{"", unnamed}}, {}, {}, {}, {}));
    EXPECT_TRUE(object(out).value("custom_nodes").toArray().isEmpty());
}

TEST(ActionFiles, TheSuffixChoosesTheClass)
{
    struct Case
    {
        const char* path;
        const char* reader;
        const char* saver;
        bool text;
    };
    // The case of the suffix does not matter, and a path without one is taken as JSON. A .bwc file
    // is read by one class and saved by another, so saving turns it into JSON. The text flag is
    // checked for reading, hence false for .bwc in spite of its JSON saver.
    const Case cases[] = {
        {"a/b.bwb", "BinaryNodesFileNew", "BinaryNodesFileNew", false},
        {"a/b.BWB", "BinaryNodesFileNew", "BinaryNodesFileNew", false},
        {"a/b.bwc", "BinaryNodesFile", "JsonNodesFile", false},
        {"a/b.BwC", "BinaryNodesFile", "JsonNodesFile", false},
        {"a/b.bwf", "JsonNodesFile", "JsonNodesFile", true},
        {"a/noSuffix", "JsonNodesFile", "JsonNodesFile", true},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(actionFileForReading(c.path)->metaObject()->className(), c.reader) << c.path;
        EXPECT_STREQ(actionFileForSaving(c.path)->metaObject()->className(), c.saver) << c.path;
        EXPECT_EQ(bool(actionFileOpenMode(c.path, QIODevice::ReadOnly) & QIODevice::Text), c.text) << c.path;
    }
}

// A file's graph read from the parse and from Qt's tree gives the same
// action: the two trees are read alike, down to numbers of every form, text
// beyond ASCII and ids out of order.
TEST_F(JsonActionFileTest, BothParsesReadTheSameAction)
{
    // The numbers take several forms: 2.0 is a whole id and 1e2 a whole coordinate, while the id
    // 2.5 and the width 150.5 are not whole, and the width 4294967296 and the value 2147483648 do
    // not fit a signed 32-bit integer.
    const QByteArray graph = R"("algorithm": {"version": 2.52, "nodes": [
            {"id": 7, "name": "TestValue", "value": 9,
             "position": {"Y": 1e2, "X": 2.5}, "size": {"W": 150.5, "H": 90}},
            {"id": 2.0, "name": "TestValue", "value": 3.0, "size": {"W": 4294967296, "H": -7}},
            {"id": 5, "name": "TestValue", "value": 2147483648},
            {"id": 2.5, "name": "TestValue"},
            {"id": 11, "name": "TestValue", "value": 4, "position": {"X": 1, "Y": 1}},
            {"id": 12, "name": "TestValue", "value": 5, "position": {"X": 1, "Y": 1}},
            {"id": 13, "name": "TestValue", "value": 4, "position": {"X": 2, "Y": 2}},
            {"id": 18446744073709551615, "name": "TestValue", "value": -2147483648,
             "position": {"X": 123456789012345678901234567890, "Y": 0.1}}],
        "connections": [
            {"begin_point": {"id": 7, "port": "out"},
             "end_points": [{"id": 5, "port": "in", "waypoints": [[1, 2.25], [-0.0, 1e-3]]}, {"id": 2, "port": "in"}]},
            {"begin_point": {"id": 2, "port": "out"}, "end_points": [{"id": 7, "port": "in"}, {"id": 5, "port": "in"}]},
            {"begin_point": {"id": 2, "port": "half"}, "end_points": [{"id": 5, "port": "ratio"}]}],
        "comments": [{"rect": [1, 2, 30.5, 40], "color": "#80ff0000",
                      "html": "<p>\ud83d\ude00 \u00fcber</p>", "title": "Gr\u00fc\u00dfe"}]}})";
    // The document starts with a UTF-8 byte order mark and the name holds an escaped letter. The
    // last brace in graph closes the root opened here.
    const QByteArray strict = "\xEF\xBB\xBF{\"info\": {\"name\": \"N\\u00e4me\", \"tags\": \"t\"}, " + graph;

    BothParses both;
    both.load(strict);
    if (HasFatalFailure())
        return;
    const JsonNodesFile& strictFile = both.strictFile;
    const JsonNodesFile& qtFile = both.qtFile;
    const GraphReceiver& read = both.read;
    const GraphReceiver& qtRead = both.qtRead;

    EXPECT_EQ(strictFile.name, QStringLiteral("N\u00e4me"));
    EXPECT_EQ(qtFile.name, strictFile.name);
    // The id 2.5 is not whole and is read as 0, so that record becomes node 0. The keys come in
    // ascending order though the file begins with 7.
    EXPECT_EQ(read.nodes.keys(), (QList<QtNodes::NodeId>{0, 2, 5, 7, 11, 12, 13}));
    EXPECT_EQ(read.nodes.keys(), qtRead.nodes.keys());
    for (const QtNodes::NodeId id : read.nodes.keys()) {
        ASSERT_TRUE(qtRead.nodes.value(id));
        EXPECT_EQ(read.nodes.value(id)->save(), qtRead.nodes.value(id)->save()) << id;
    }
    EXPECT_EQ(static_cast<TestValueNode&>(*read.nodes.value(7)).value, 9);
    EXPECT_EQ(static_cast<TestValueNode&>(*read.nodes.value(2)).value, 3);
    // 2147483648 is one more than the largest signed 32-bit integer and is read as 0 instead of
    // being cut to fit.
    EXPECT_EQ(static_cast<TestValueNode&>(*read.nodes.value(5)).value, 0);
    // Records alike but for their ids and places, and one that differs.
    EXPECT_EQ(static_cast<TestValueNode&>(*read.nodes.value(11)).value, 4);
    EXPECT_EQ(static_cast<TestValueNode&>(*read.nodes.value(12)).value, 5);
    EXPECT_EQ(static_cast<TestValueNode&>(*read.nodes.value(13)).value, 4);
    EXPECT_EQ(read.positions.value(13), QPointF(2, 2));
    EXPECT_EQ(read.maxNodeId, qtRead.maxNodeId);
    EXPECT_EQ(read.positions, qtRead.positions);
    EXPECT_EQ(read.positions.value(7), QPointF(2.5, 100));
    EXPECT_EQ(read.sizes, qtRead.sizes);
    // Sides are taken one by one: 150.5 here and 4294967296 below give 0, and the negative height
    // -7 stays as it is.
    EXPECT_EQ(read.sizes.value(7), QSize(0, 90));
    EXPECT_EQ(read.sizes.value(2), QSize(0, -7));
    EXPECT_EQ(read.outConnections, qtRead.outConnections);
    EXPECT_EQ(read.inConnections, qtRead.inConnections);
    // 7 feeds 2 first in the file; 2 feeding 7 would close a cycle and is
    // left out, by both parses alike.
    EXPECT_EQ(read.outConnections, (ConnectionsMap{{PortRef(2, 0), {PortRef(5, 0)}},
                                                   {PortRef(2, 1), {PortRef(5, 1)}},
                                                   {PortRef(7, 0), {PortRef(2, 0), PortRef(5, 0)}}}));
    // The same links seen from their ends: port 0 of node 5 gathers both 2 and 7, which the
    // outgoing map lists under two keys.
    EXPECT_EQ(read.inConnections, (ConnectionsMap{{PortRef(2, 0), {PortRef(7, 0)}},
                                                  {PortRef(5, 0), {PortRef(2, 0), PortRef(7, 0)}},
                                                  {PortRef(5, 1), {PortRef(2, 1)}}}));
    // The last record's id is past the largest (beyond the 64-bit integers,
    // held as the nearest double): it is left out as such, not cut to an id.
    EXPECT_EQ(
        strictFile.loadWarnings(),
        (QStringList{QStringLiteral("Left out a node TestValue: its id 18446744073709551616 is past the "
                                    "largest id, 4294967294"),
                     QStringLiteral("Left out the connection from \"out\" of TestValue (node 2) to \"in\" of "
                                    "TestValue (node 7): it would close a cycle")}));
    EXPECT_EQ(strictFile.loadWarnings(), qtFile.loadWarnings());
    EXPECT_EQ(read.waypoints, qtRead.waypoints);
    ASSERT_EQ(read.comments.size(), 1);
    ASSERT_EQ(qtRead.comments.size(), 1);
    EXPECT_EQ(read.comments[0].title, QStringLiteral("Gr\u00fc\u00dfe"));
    EXPECT_EQ(read.comments[0].html, qtRead.comments[0].html);
    EXPECT_EQ(read.comments[0].html, QString::fromUtf8("<p>\xF0\x9F\x98\x80 \xC3\xBC"
                                                       "ber</p>"));
    EXPECT_EQ(read.comments[0].color, qtRead.comments[0].color);
    EXPECT_EQ(read.comments[0].rect, qtRead.comments[0].rect);
    EXPECT_EQ(strictFile.unknownNodes(), qtFile.unknownNodes());
}

// Nodes that read their records from the parse itself (operand nodes of
// numbers) come out as those read from Qt's conversion, beside the graph's
// own members in the same records.
TEST_F(JsonActionFileTest, NodesReadingTheParseMatchQtsTree)
{
    // The graph's members position and size stand among the node's own, before and after them. In
    // the third record dyn_count is 0 although op1 is given, and both ways of reading have to
    // settle that alike.
    const QByteArray graph = R"("algorithm": {"nodes": [
            {"id": 1, "name": "AddIntegers", "position": {"X": 1, "Y": 2}, "parameters": {},
             "dyn_parameters": {"op2": {"value": 2.5}, "op1": {"value": 6},
                                "op3": {"value": 4294967297}}, "dyn_count": 3, "size": {"W": 5, "H": 6}},
            {"id": 2, "name": "AddDecimals", "dyn_parameters": {"op1": {"value": 1}, "op2": {"value": "x"}},
             "dyn_count": 2},
            {"id": 3, "name": "AddIntegers", "dyn_parameters": {"op1": {"value": 1}}, "dyn_count": 0}],
        "connections": [{"begin_point": {"id": 3, "port": "result"}, "end_points": [{"id": 1, "port": "op3"}]}]}})";
    const QByteArray strict = "{\"info\": {\"name\": \"Adds\"}, " + graph;
    BothParses both;
    ASSERT_NO_FATAL_FAILURE(both.load(strict));
    const GraphReceiver& read = both.read;
    const GraphReceiver& qtRead = both.qtRead;
    ASSERT_EQ(read.nodes.keys(), (QList<QtNodes::NodeId>{1, 2, 3}));
    for (const QtNodes::NodeId id : read.nodes.keys()) {
        ASSERT_TRUE(qtRead.nodes.value(id)) << id;
        EXPECT_EQ(read.nodes.value(id)->save(), qtRead.nodes.value(id)->save()) << id;
    }
    const QJsonObject operands =
        read.nodes.value(1)->save().value(QStringLiteral("dyn_parameters")).toObject();
    EXPECT_EQ(operands.value(QStringLiteral("op1")).toObject().value(QStringLiteral("value")).toInt(), 6);
    // 4294967297 is 2^32 + 1 and comes out as 1, its low 32 bits. A TestValue's value past the
    // range is read as 0 instead.
    EXPECT_EQ(operands.value(QStringLiteral("op3")).toObject().value(QStringLiteral("value")).toInt(), 1);
    EXPECT_EQ(read.positions.value(1), QPointF(1, 2));
    EXPECT_EQ(read.sizes.value(1), QSize(5, 6));
    EXPECT_EQ(read.outConnections, qtRead.outConnections);
    // Two empty maps would also be equal, so the count shows that the connection to op3 was made.
    EXPECT_EQ(read.outConnections.size(), 1);
}

// What neither parse reads is told in the plug-in's words, counted as it
// counts (bytes from 0), so that one file reads the same in both programs.
TEST_F(JsonActionFileTest, RefusedDocumentsAreToldInThePluginsWords)
{
    // The texts are matched in full, offsets included. In {"a": 1} x the object takes bytes 0 to 7
    // and the blank is 8, so the x is told at 9. Text that stops too early is told at its end,
    // offset 8 for the unclosed string of 8 bytes, and a number too big at its first digit, 6 for
    // 1e400.
    const std::pair<QByteArray, const char*> cases[] = {
        {QByteArray(""), "the file is empty"},
        {QByteArray("{\"info\": "), "not a JSON document at offset 9 (bytes counted from 0): Invalid value."},
        {QByteArray("{\"a\": 1} x"), "not a JSON document at offset 9 (bytes counted from 0): The document root "
                                   "must not be followed by other values."},
        {QByteArray("[1]"), "the JSON document is not an object"},
        {QByteArray("{\"a\": 1e400}"),
         "not a JSON document at offset 6 (bytes counted from 0): Number too big to be stored in double."},
        // A control character raw in a string is named as what it is, the
        // TAB as every other; an escape that is none stays an invalid escape.
        {QByteArray("{\"x\": \"a\tb\"}"), "not a JSON document at offset 8 (bytes counted from 0): A string holds a "
                                           "control character (a TAB, a line break or another below U+0020), which "
                                           "JSON holds only as an escape such as \\t."},
        {QByteArray("{\"x\ny\": 1}"), "not a JSON document at offset 3 (bytes counted from 0): A string holds a "
                                      "control character (a TAB, a line break or another below U+0020), which JSON "
                                      "holds only as an escape such as \\t."},
        {QByteArray("{\"x\": \"a\0b\"}", 12),
         "not a JSON document at offset 8 (bytes counted from 0): A string holds a control character (a TAB, a line "
         "break or another below U+0020), which JSON holds only as an escape such as \\t."},
        {QByteArray("{\"x\": \"a\\qb\"}"),
         "not a JSON document at offset 8 (bytes counted from 0): Invalid escape character in string."},
        {QByteArray("{\"x\": \"a"), "not a JSON document at offset 8 (bytes counted from 0): Missing a closing "
                                     "quotation mark in string."},
    };
    // Each document goes to a new file object, so the error text can come only from this load.
    for (const auto& [bytes, expected] : cases) {
        JsonNodesFile file;
        EXPECT_FALSE(file.load(bytes, true, false, true, true, {})) << bytes.constData();
        EXPECT_EQ(file.errorString(), QString::fromUtf8(expected)) << bytes.constData() << ": " << file.errorString().toStdString();
    }
}
