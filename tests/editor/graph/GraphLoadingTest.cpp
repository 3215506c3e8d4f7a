// Loading the graph model from each file form and saving it back: the Start
// node rule, the Inputs and Outputs rule, node and comment ids, what a load
// replaces, and damaged sections that fail instead of passing as graphs.
#include <gtest/gtest.h>

#include "tests/editor/graph/support/GraphTestSupport.h"

#include "files/actions/BinaryNodesFile.h"
#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/JsonNodesFile.h"
#include "model/customnodes/InputsModel.h"
#include "model/customnodes/OutputsModel.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/TypesRegistry.h"
#include "tests/files/support/TestGraphNodes.h"

#include <QImage>
#include <map>
#include <set>
#include <tuple>
#include <QJsonDocument>
#include <QPainter>

namespace graphLoadingTest {

using namespace QtNodes;
using graphtest::addNodeAt;
using graphtest::graphText;
using graphtest::makeModel;

namespace {

// Judging by the ports used below, input 0 is the Integer "value", input 1 is "percent" and output
// 0 is the Integer "result". Two nodes of this type can therefore be chained 0 to 0, and one node
// can be wired into its own input 1.
const QString kScale = QStringLiteral("TestScaleInteger");
// Input 0 of this type is its check box and input 1 takes the sequence, so a Start node has to be
// connected to port 1.
const QString kTag = QStringLiteral("TestTagCommand");

// The tests loop over these to put one graph through every reader and writer. Json and Binary
// carry waypoints and comments, OldBinary carries neither, so checks on those have to leave
// OldBinary out.
enum class Form
{
    Json,
    Binary,
    OldBinary,
};

const char* formName(Form form)
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a form is added. The return after the switch covers values outside the enumeration.
    switch (form) {
    case Form::Json:
        return "json";
    case Form::Binary:
        return "binary";
    case Form::OldBinary:
        return "old binary";
    }
    return "";
}

// The registry of the graph tests with the custom-graph port nodes and a
// custom node model for definitions.
void ensurePortNodes()
{
    // A function-local static is initialised once per process, so the registrations run on the
    // first call and later calls cost nothing. This matters because the fixture calls the function
    // before each test.
    static const bool done = [] {
        auto registry = graphtest::testRegistry();
        registry->registerNode(new InputsModel(false), QStringLiteral("Flow"), false);
        registry->registerNode(new OutputsModel(false), QStringLiteral("Flow"), false);
        // The factory ignores its flag and wraps the definition it is given in a test node that
        // keeps it. Nodes built from the same definition therefore share that one object.
        registry->setCustomNodeModelFactory([](bool, QSharedPointer<CustomNodeInfo> definition) {
            return std::make_shared<filefixtures::TestCustomNode>(definition);
        });
        return true;
    }();
    (void)done;
}

// Writes the model's graph section in a form.
QByteArray sectionOf(const BrindlewickGraphModel& model, Form form)
{
    // The Json and old binary writers work from these tables. The Binary branch lets the model
    // write itself and does not use them, so that form also exercises the model's own saving.
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    model.exportGraphTables(nodes, positions, sizes, connections);
    QByteArray out;
    if (form == Form::Json) {
        JsonNodesFile file;
        // Waypoints and comments are not part of the exported tables. They have to be handed to
        // the writer before saveAlgorithm runs, or the section would be written without them.
        file.setWaypoints(model.allConnectionWaypoints());
        file.setComments(model.allComments());
        // A failed write is reported with EXPECT because the ASSERT macros return without a value
        // and cannot be used in a function that returns one.
        EXPECT_TRUE(file.saveAlgorithm(out, true, true, nodes, positions, sizes, connections));
    } else if (form == Form::Binary) {
        EXPECT_TRUE(model.saveToBinary(out));
    } else {
        BinaryNodesFile file;
        EXPECT_TRUE(file.saveAlgorithm(out, true, true, nodes, positions, sizes, connections));
    }
    return out;
}

// Reads a section with the reader that matches sectionOf and passes on the model's verdict. The
// version is given by the caller of each binary reader, here the current one of its format. An
// unknown form counts as a failed load.
bool loadSection(BrindlewickGraphModel& model, const QByteArray& section, Form form,
                 const CustomNodesMap& customNodes = {})
{
    switch (form) {
    case Form::Json:
        // QJsonDocument gives an empty object for text it cannot parse, so broken Json would
        // arrive here as an empty graph and not as an error. The test of damaged sections
        // accordingly uses the two binary forms.
        return model.loadFromJson(QJsonDocument::fromJson(section).object(), customNodes);
    case Form::Binary:
        return model.loadFromBinary(section, customNodes, BinaryNodesFileNew::kCurrentVersion);
    case Form::OldBinary:
        return model.loadFromOldBinary(section, customNodes, BinaryNodesFile::kCurrentVersion);
    }
    return false;
}

// The model is asked first, so a connection it refuses fails the test with both node ids. ASSERT
// leaves only this helper, and the calling test carries on without the connection.
void connectPorts(BrindlewickGraphModel& model, ConnectionId c)
{
    ASSERT_TRUE(model.connectionPossible(c)) << c.outNodeId << " -> " << c.inNodeId;
    model.addConnection(c);
}

class GraphLoading : public ::testing::Test
{
protected:
    void SetUp() override { ensurePortNodes(); }

    // Start node 7, nodes up to id 12 (10 deleted again), three connections,
    // one with waypoints, and comments under the ids 4 and 9.
    void buildAction(BrindlewickGraphModel& model)
    {
        // Counting from 7 gives start 7, tag 8, scale 9, the doomed node 10, scale2 11 and last
        // 12. A loader that numbered nodes from zero would be noticed.
        model.setNextNodeId(7);
        start = addNodeAt(model, QStringLiteral("StartNode"), QPointF(-50, 0));
        tag = addNodeAt(model, kTag, QPointF(100, 10));
        scale = addNodeAt(model, kScale, QPointF(0, 200));
        const NodeId gone = addNodeAt(model, kScale, QPointF(0, 400));
        scale2 = addNodeAt(model, kScale, QPointF(200, 200));
        last = addNodeAt(model, QString::fromLatin1(graphtest::kFourIntegers), QPointF(400, 200));
        ASSERT_EQ(last, 12u);
        // Removing node 10 leaves a gap in the ids, which a load has to keep. The nodes after it
        // must stay 11 and 12, as the connections refer to them by id.
        model.forceDeleteNode(gone);
        // Only this node is given a size, so the round trip covers a node with an explicit size
        // next to nodes without one.
        model.setNodeData(scale, NodeRole::Size, QSize(150, 90));
        connectPorts(model, {start, 0, tag, 1}); // the check box is input 0
        connectPorts(model, {scale, 0, scale2, 0});
        connectPorts(model, {scale2, 0, last, 1});
        model.setConnectionWaypoints({scale, 0, scale2, 0}, {QPointF(120, 210), QPointF(150, 250)});
        // The ids 4 and 9 are neither consecutive nor start at zero. After a load the two comments
        // are numbered 0 and 1, which shows that comment ids, unlike node ids, are given out anew.
        model.addComment(CommentData{QRectF(0, 0, 100, 50), QColor(200, 10, 10, 128), QStringLiteral("first"),
                                     QStringLiteral("<b>a</b>")},
                         4);
        model.addComment(CommentData{QRectF(300, 0, 80, 40), Qt::blue, QStringLiteral("second"), QString()},
                         9);
    }

    // These are filled by buildAction and mean no node until then. Each run of buildAction on a
    // fresh model gives the same ids, so they can also be used to address a model loaded from the
    // saved section.
    NodeId start = InvalidNodeId, tag = InvalidNodeId, scale = InvalidNodeId, scale2 = InvalidNodeId,
           last = InvalidNodeId;
};

// The graph text with its comment ids renumbered in ascending order, as a
// load gives them back.
QString renumberedComments(BrindlewickGraphModel& model)
{
    // The comments are copied out before the model is cleared and then added without an id, so 4
    // and 9 become 0 and 1. The model passed in is changed for good, so a section that needs the
    // old ids must be saved beforehand.
    const CommentsList comments = model.allComments();
    model.clearComments();
    for (const CommentData& c : comments)
        model.addComment(c);
    return graphText(model);
}

} // namespace

TEST_F(GraphLoading, EveryFormLoadsTheSavedGraphBack)
{
    for (Form form : {Form::Json, Form::Binary, Form::OldBinary}) {
        auto original = makeModel();
        buildAction(*original);
        // The section is taken before the original is touched: further down its waypoints and
        // comments are cleared or renumbered to match what the form can give back.
        const QByteArray section = sectionOf(*original, form);

        // The target held another graph with waypoints and comments.
        auto loaded = makeModel();
        const NodeId a = addNodeAt(*loaded, kScale, QPointF());
        const NodeId b = addNodeAt(*loaded, kScale, QPointF());
        loaded->addConnection({a, 0, b, 0});
        loaded->setConnectionWaypoints({a, 0, b, 0}, {QPointF(1, 1)});
        loaded->addComment(CommentData{QRectF(0, 0, 10, 10), Qt::red, QString(), QString()});
        // The signals are connected after the target has been filled, so the list starts empty and
        // holds only what the load itself sends, in order.
        QStringList signalsSeen;
        QObject::connect(loaded.get(), &AbstractGraphModel::connectionWaypointsChanged,
                         [&] { signalsSeen << "waypoints"; });
        QObject::connect(loaded.get(), &AbstractGraphModel::commentDeleted,
                         [&] { signalsSeen << "deleted"; });
        QObject::connect(loaded.get(), &AbstractGraphModel::commentCreated,
                         [&] { signalsSeen << "created"; });
        // No expected list below contains "node". A load of a graph that has its Start node
        // announces all nodes together with one modelFullyUpdated, and a separate nodeCreated
        // would show up here as a difference.
        QObject::connect(loaded.get(), &AbstractGraphModel::nodeCreated, [&] { signalsSeen << "node"; });
        QObject::connect(loaded.get(), &AbstractGraphModel::modelFullyUpdated,
                         [&] { signalsSeen << "full"; });

        ASSERT_TRUE(loadSection(*loaded, section, form))
            << formName(form) << loaded->loadError().toStdString();
        EXPECT_TRUE(loaded->loadError().isEmpty());
        // The highest saved id is 12, so the counter goes on at 13. If it kept the target's own
        // count, a node added later could collide with a loaded one.
        EXPECT_EQ(loaded->nextNodeId(), 13u) << formName(form);

        if (form == Form::OldBinary) {
            // The old form holds neither waypoints nor comments.
            original->clearConnectionWaypoints();
            original->clearComments();
            // The single "waypoints" and "deleted" come from emptying the target, which held one
            // connection with waypoints and one comment. Nothing of either kind is read
            // afterwards, so "full" follows directly.
            EXPECT_EQ(signalsSeen, (QStringList{"waypoints", "deleted", "full"}));
        } else {
            // The first "waypoints" and the "deleted" clear the target, the second "waypoints" and
            // the two "created" bring in what was read, and "full" comes last, when views can take
            // over the complete graph.
            EXPECT_EQ(signalsSeen,
                      (QStringList{"waypoints", "deleted", "waypoints", "created", "created", "full"}))
                << formName(form);
            EXPECT_EQ(loaded->allCommentIds(), (QList<CommentId>{0, 1}));
        }
        // The right-hand side renumbers the original in place, so this comparison comes after
        // everything that needs it as built. In the old binary form its comments are already gone
        // and the renumbering changes nothing.
        EXPECT_EQ(graphText(*loaded), renumberedComments(*original)) << formName(form);
        // The models know their connections.
        EXPECT_TRUE(loaded->connectionExists({scale2, 0, last, 1}));
    }
}

TEST_F(GraphLoading, AGraphWithoutStartNodeGetsOne)
{
    for (Form form : {Form::Json, Form::Binary, Form::OldBinary}) {
        auto original = makeModel();
        // The one saved node gets id 3, so the Start node added by the load must take 3 + 1 = 4
        // and leave the counter at 5.
        original->setNextNodeId(3);
        addNodeAt(*original, kScale, QPointF(5, 5));
        const QByteArray withNode = sectionOf(*original, form);
        // The same model is emptied and saved again, which gives a section that is valid but holds
        // no node. Loading it has to succeed, unlike loading a damaged one.
        original->clear();
        const QByteArray empty = sectionOf(*original, form);

        auto loaded = makeModel();
        graphtest::EmissionCount created(loaded.get(), &AbstractGraphModel::nodeCreated);
        ASSERT_TRUE(loadSection(*loaded, withNode, form)) << formName(form);
        // The added Start node is announced by its own nodeCreated. The node read from the section
        // is not, so the count is one for two nodes.
        EXPECT_EQ(created.count(), 1);
        ASSERT_EQ(loaded->allNodeIds().size(), 2u);
        EXPECT_EQ(loaded->nodeModel(4)->name(), QStringLiteral("StartNode")) << formName(form);
        EXPECT_EQ(loaded->nextNodeId(), 5u);

        // The second load goes into the model that already holds two nodes. A size of one
        // afterwards shows that the load replaced the graph and did not add to it.
        ASSERT_TRUE(loadSection(*loaded, empty, form)) << formName(form);
        ASSERT_EQ(loaded->allNodeIds().size(), 1u);
        EXPECT_EQ(loaded->nodeModel(*loaded->allNodeIds().begin())->name(), QStringLiteral("StartNode"));
        EXPECT_TRUE(loaded->allComments().isEmpty());
    }
}

TEST_F(GraphLoading, DamagedSectionsFailWithTheReadersMessage)
{
    auto original = makeModel();
    buildAction(*original);
    struct Case
    {
        Form form;
        QByteArray bytes;
    };
    // One intact section of each binary form is the source of the cut ones. The Binary one is also
    // loaded whole at the end of each round to show that the model recovers.
    const QByteArray binary = sectionOf(*original, Form::Binary);
    const QByteArray old = sectionOf(*original, Form::OldBinary);
    // Each reader gets a section that begins well and ends too early, and one of only a few bytes.
    // The old form is cut by just 3 bytes, so even a loss at the very end has to be noticed.
    const Case cases[] = {
        {Form::Binary, binary.left(binary.size() / 2)},
        {Form::Binary, QByteArray("ALG0")},
        {Form::OldBinary, old.left(old.size() - 3)},
        {Form::OldBinary, QByteArray("x")},
    };
    for (const Case& k : cases) {
        auto loaded = makeModel();
        // The model starts with a node of its own. The later check for exactly one node, the Start
        // node, thus also shows that a failed load drops the earlier graph.
        addNodeAt(*loaded, kScale, QPointF());
        // Made after the node was added and read before the good load, so it counts the failed
        // load alone. Views are told once even on failure, since the graph they show has been
        // replaced.
        graphtest::EmissionCount full(loaded.get(), &AbstractGraphModel::modelFullyUpdated);
        EXPECT_FALSE(loadSection(*loaded, k.bytes, k.form)) << formName(k.form) << k.bytes.size();
        EXPECT_FALSE(loaded->loadError().isEmpty());
        // Nothing of the damaged section arrives: the Start node alone.
        ASSERT_EQ(loaded->allNodeIds().size(), 1u);
        EXPECT_EQ(loaded->nodeModel(*loaded->allNodeIds().begin())->name(), QStringLiteral("StartNode"));
        EXPECT_EQ(full.count(), 1);
        // A good load afterwards clears the message.
        EXPECT_TRUE(loadSection(*loaded, binary, Form::Binary));
        EXPECT_TRUE(loaded->loadError().isEmpty());
    }
}

TEST_F(GraphLoading, CustomAndLibraryNodesJoinTheirIdSets)
{
    auto custom = QSharedPointer<CustomNodeInfo>::create();
    custom->name = QStringLiteral("Inner");
    auto library = QSharedPointer<CustomNodeInfo>::create();
    library->name = QStringLiteral("Shared");
    library->isLibraryNode = true;
    library->libraryId = QStringLiteral("lib-1");
    // Nodes 2 and 5 share one definition, so the set looked up by the name "Inner" must hold both
    // ids and not just the last one read.
    NodesMap nodes{{2, std::make_shared<filefixtures::TestCustomNode>(custom)},
                   {5, std::make_shared<filefixtures::TestCustomNode>(custom)}};
    QByteArray section;
    JsonNodesFile writer;
    ASSERT_TRUE(writer.saveAlgorithm(section, true, true, nodes, {}, {}, {}));

    auto registry = graphtest::testRegistry();
    // The registry is shared between tests, so the library entered here is taken out again at the
    // end. Otherwise later tests would find its node type.
    registry->addLibrary(library->libraryId, QStringLiteral("Library"));
    registry->addLibraryNode(library->libraryId, library);
    // The library node is written by hand: the test model carries its marks.
    QJsonObject graph = QJsonDocument::fromJson(section).object();
    // QJsonObject::value returns a copy. The extended array therefore has to be inserted again
    // under "nodes", or the added record would be lost.
    QJsonArray array = graph.value("nodes").toArray();
    array.append(QJsonObject{{"name", "Shared"}, {"id", 9}, {"library_node", true}, {"library_id", "lib-1"}});
    graph.insert("nodes", array);

    auto loaded = makeModel();
    // The definition of "Inner" comes with the call, under its name, while the library node is
    // found through the registry by library id and name. The one load covers both ways of
    // resolving a definition.
    ASSERT_TRUE(loaded->loadFromJson(graph, {{custom->name, custom}}));
    EXPECT_EQ(loaded->customNodeIdsOfType(QStringLiteral("Inner")), (NodeIdSet{2, 5}));
    EXPECT_TRUE(loaded->isLibraryNode(9));
    EXPECT_FALSE(loaded->isLibraryNode(2));
    EXPECT_EQ(loaded->nextNodeId(), 11u); // 9 + 1, then the Start node
    registry->removeLibrary(library->libraryId);
}

TEST_F(GraphLoading, ACustomNodesGraphRoundTripsThroughSaveToBinary)
{
    auto definition = QSharedPointer<CustomNodeInfo>::create();
    definition->name = QStringLiteral("Doubler");
    // The factory's result goes straight into a shared pointer, which the definition then shares.
    // The id set on it is what the Inputs node later shows as the name of its output port.
    auto input = QSharedPointer<BaseNodeParameterSettings>(
        TypesRegistry::instance()->createParameterSettings(toInt(NodeParameterType::Integer)));
    input->id = QStringLiteral("amount");
    definition->addInput(input);

    // An empty definition gets both port nodes where the caller says.
    auto inner = makeModel();
    ASSERT_TRUE(inner->loadCustomNodeGraph(definition, QPointF(10, 20), QPointF(210, 20)));
    // The Inputs node is made first and the Outputs node second, so they take ids 0 and 1 and the
    // counter stands at 2. The literal node ids further down rely on this.
    ASSERT_EQ(inner->allNodeIds(), (NodeIdSet{0, 1}));
    EXPECT_EQ(inner->nodeModel(0)->name(), InputsModel::kIdentifier);
    EXPECT_EQ(inner->nodeModel(1)->name(), OutputsModel::kIdentifier);
    EXPECT_EQ(inner->nodeData(0, NodeRole::Position).toPointF(), QPointF(10, 20));
    EXPECT_EQ(inner->nodeData(1, NodeRole::Position).toPointF(), QPointF(210, 20));
    // An input of the definition is an output of the Inputs node: seen from inside the graph,
    // "amount" is a source of values.
    EXPECT_EQ(inner->nodeModel(0)->outPortName(0), QStringLiteral("amount"));
    EXPECT_EQ(inner->nextNodeId(), 2u);

    // The inner graph is edited, saved into the definition and read back.
    const NodeId scale = addNodeAt(*inner, kScale, QPointF(100, 100));
    inner->setNodeData(scale, NodeRole::Size, QSize(120, 70));
    // Node 0 is the Inputs node and its output 0 is the Integer "amount", which fits the Integer
    // input 0 of the scale node. The new node has id 2.
    const ConnectionId fromInput{0, 0, scale, 0};
    connectPorts(*inner, fromInput);
    inner->setConnectionWaypoints(fromInput, {QPointF(50, 60)});
    // The comment with the higher id is added first. After the reload "early" must be comment 0,
    // which shows that the order follows the saved ids 2 and 6 and not the order of adding.
    inner->addComment(CommentData{QRectF(0, 0, 40, 40), Qt::green, QStringLiteral("late"), QString()}, 6);
    inner->addComment(CommentData{QRectF(5, 5, 40, 40), Qt::gray, QStringLiteral("early"), QString()}, 2);
    // The graph is written into the definition itself, and loadCustomNodeGraph reads it from
    // there. Each change to the inner graph has to be saved this way before a reload can see it.
    ASSERT_TRUE(inner->saveToBinary(definition->algorithm));

    auto reloaded = makeModel();
    // The two positions apply only to port nodes the load has to create. This graph has both, so a
    // node at (999, 999) would make the text comparison fail.
    ASSERT_TRUE(reloaded->loadCustomNodeGraph(definition, QPointF(999, 999), QPointF(999, 999)));
    EXPECT_EQ(graphText(*reloaded), renumberedComments(*inner));
    EXPECT_EQ(reloaded->commentData(0).title, QStringLiteral("early"));

    // A graph that lost its Outputs node gets one under the next id.
    inner->forceDeleteNode(1);
    ASSERT_TRUE(inner->saveToBinary(definition->algorithm));
    ASSERT_TRUE(reloaded->loadCustomNodeGraph(definition, QPointF(), QPointF(300, 0)));
    EXPECT_EQ(reloaded->nodeModel(3)->name(), OutputsModel::kIdentifier);
    EXPECT_EQ(reloaded->nodeData(3, NodeRole::Position).toPointF(), QPointF(300, 0));

    // A damaged graph fails; the port nodes are still there to edit.
    definition->algorithm = definition->algorithm.left(definition->algorithm.size() - 5);
    EXPECT_FALSE(reloaded->loadCustomNodeGraph(definition, QPointF(), QPointF()));
    EXPECT_FALSE(reloaded->loadError().isEmpty());
    EXPECT_EQ(reloaded->allNodeIds().size(), 2u);
}

namespace {

// What one load left in a model: the graph, what each node saves and shows
// on its ports, and the signals the model sent, in order.
struct OpenedGraph
{
    // Holds the file's verdict when reading the document fails, and otherwise the model's. The
    // error text follows the same rule, so a failure at either stage can be compared.
    bool loaded = false;
    QString error;
    QStringList unknown;
    NodeId nextId = InvalidNodeId;
    QString graph;
    QStringList nodes;
    QStringList signalsSeen;
    // The file still held a parse of its graph after the model read it.
    bool parseKept = false;
};

// Builds one line of text per port and per parameter row, so that two models can be compared as
// strings. The caption is taken both from the node and through the model, as the two paths could
// differ.
QString portsText(const BrindlewickGraphModel& model, NodeId id)
{
    const auto node = model.nodeModel(id);
    QStringList ports;
    for (PortType type : {PortType::In, PortType::Out}) {
        for (unsigned i = 0; i < node->nPorts(type); ++i)
            ports << QStringLiteral("%1 %2 %3 %4")
                         .arg(type == PortType::In ? "in" : "out")
                         .arg(node->dataType(type, PortIndex(i)).id)
                         .arg(node->portCaption(type, PortIndex(i)))
                         .arg(model.portData(id, type, PortIndex(i), PortRole::Caption).toString());
    }
    // What each parameter's row in the node body paints, and whether it was
    // made with its widgets.
    for (int i = 0; i < node->parameterCount(); ++i) {
        const QSharedPointer<BaseNodeParameter> parameter = node->parameter(i);
        const QSharedPointer<BaseNodeWidgetItem> item = parameter ? parameter->bodyItem() : nullptr;
        QImage image(240, 24, QImage::Format_ARGB32);
        // A new QImage has uninitialised pixels. Without the fill the hash would differ from run
        // to run, and a row without an item would not hash as plain white.
        image.fill(Qt::white);
        if (item) {
            // The painter lives in the inner block so that it has finished with the image before
            // the pixels are hashed.
            QPainter painter(&image);
            QRectF rect(0, 0, 240, 24);
            item->paint(&painter, rect);
        }
        // The picture is reduced to a hash of its 240 x 24 x 4 = 23040 bytes. The value is only
        // compared with one made in the same process, so it needs no fixed reference.
        ports << QStringLiteral("row %1 widgets %2 checked %3 paints %4")
                     .arg(i)
                     .arg(parameter && parameter->creationFlag())
                     .arg(item && item->isChecked())
                     .arg(qHashBits(image.constBits(), std::size_t(image.sizeInBytes())));
    }
    return ports.join(QLatin1Char(';'));
}

// Opens a document as the editor window does, the graph read either from
// Qt's tree of the document or from its strict parse.
OpenedGraph openDocument(const QByteArray& bytes, bool fromParse)
{
    OpenedGraph opened;
    JsonNodesFile file;
    file.setRegistry(graphtest::testRegistry());
    // This has to be set before load, which is where the document is parsed. With false, no parse
    // is asked for and the model reads Qt's tree.
    file.setKeepsParsedGraph(fromParse);
    opened.loaded = file.load(bytes, false, true, true, true, {});
    opened.error = file.errorString();
    // The remaining fields keep their defaults, so two documents that both fail to load differ at
    // most in their error text.
    if (!opened.loaded)
        return opened;
    auto model = makeModel();
    // The slots write directly into the result through this reference. The result is declared
    // before the model, so it outlives the connections.
    QStringList& seen = opened.signalsSeen;
    QObject::connect(model.get(), &AbstractGraphModel::nodeCreated,
                     [&](NodeId id) { seen << QStringLiteral("node %1").arg(id); });
    QObject::connect(model.get(), &AbstractGraphModel::connectionCreated, [&](ConnectionId c) {
        seen << QStringLiteral("connection %1:%2 %3:%4")
                    .arg(c.outNodeId)
                    .arg(c.outPortIndex)
                    .arg(c.inNodeId)
                    .arg(c.inPortIndex);
    });
    QObject::connect(model.get(), &AbstractGraphModel::connectionWaypointsChanged,
                     [&] { seen << QStringLiteral("waypoints"); });
    QObject::connect(model.get(), &AbstractGraphModel::commentCreated,
                     [&](CommentId id) { seen << QStringLiteral("comment %1").arg(id); });
    QObject::connect(model.get(), &AbstractGraphModel::modelFullyUpdated,
                     [&] { seen << QStringLiteral("full"); });
    // Looked up before the model reads the file, because reading may drop the parse. Both looks
    // are needed: parseKept is true only if a parse was there before and is still there
    // afterwards.
    const bool parsed = file.parsedAlgorithm() != nullptr;
    opened.loaded = model->loadFromActionFile(file, {});
    opened.parseKept = parsed && file.parsedAlgorithm() != nullptr;
    opened.error = model->loadError();
    opened.unknown = model->unknownNodes();
    opened.nextId = model->nextNodeId();
    opened.graph = graphText(*model);
    for (NodeId id : model->allNodeIds())
        opened.nodes << QStringLiteral("%1 %2 %3")
                            .arg(id)
                            .arg(QString::fromUtf8(
                                QJsonDocument(model->nodeModel(id)->save()).toJson(QJsonDocument::Compact)))
                            .arg(portsText(*model, id));
    // The order in which the id set is walked is no part of the result, so the node texts are
    // sorted before two openings are compared.
    opened.nodes.sort();
    return opened;
}

} // namespace

// The window's open reads the graph from the document's strict parse; what
// it opens is what Qt's tree of the same document gives, node for node.
TEST_F(GraphLoading, AnActionOpenedFromItsParseIsTheOneQtsTreeGives)
{
    struct Case
    {
        const char* what;
        QByteArray graph;
    };
    // Each document strains a different part of the reading. The test names no expected values,
    // only that both ways agree: the id 4294967303, for instance, is 2^32 + 7 and does not fit 32
    // bits, and whatever becomes of it must be the same in both.
    const Case cases[] = {
        {"a plain action",
         R"({"version": 2.52, "nodes": [
             {"name": "StartNode", "id": 7, "parameters": {}, "position": {"X": -50, "Y": 0}},
             {"name": "TestScaleInteger", "id": 9, "parameters": {"value": {"value": 12},
              "percent": {"value": 150}, "round": {"value": false}}, "position": {"X": 0, "Y": 200},
              "size": {"W": 150, "H": 90}},
             {"name": "TestSumIntegers", "id": 11, "parameters": {}, "dyn_parameters": {"op1": {"value": 4},
              "op2": {"value": -3}, "op3": {"value": 8}}, "dyn_count": 3, "position": {"X": 400, "Y": 200}},
             {"name": "TestTagCommand", "id": 12, "parameters": {"mode": {"value": 2},
              "label": {"value": "x", "checked": true}}}],
            "connections": [
             {"begin_point": {"id": 9, "port": "result"}, "end_points": [
               {"id": 11, "port": "op2", "waypoints": [[120, 210], [150.5, 250]]},
               {"id": 11, "port": "op3"}]},
             {"begin_point": {"id": 7, "port": "out"}, "end_points": [{"id": 12, "port": "in"}]}],
            "comments": [{"rect": [0, 0, 100, 50], "color": "#80c80a0a", "title": "first", "html": "<b>a</b>"},
                         {"rect": [300, 0, 80, 40], "title": "no colour"}]})"},
        {"numbers of every form and values of the wrong kind",
         R"({"nodes": [
             {"name": "TestSumIntegers", "id": 1e1, "dyn_parameters": {"op1": {"value": 1e2},
              "op2": {"value": 2.5}, "op3": {"value": "7"}, "op4": {"value": null},
              "op5": {"value": 18446744073709551615}, "op6": {"value": -2147483649}}, "dyn_count": 6.9},
             {"name": "TestSumIntegers", "id": 2.5, "dyn_parameters": {"op1": {"value": 3}}, "dyn_count": "3"},
             {"name": "TestSumIntegers", "id": 4, "dyn_parameters": [], "dyn_count": 0},
             {"name": "TestSumIntegers", "id": 5, "dyn_parameters": {"op1": {"value": 1}}, "dyn_count": 1e300},
             {"name": "TestScaleInteger", "id": 6, "parameters": {"value": {"value": 1e3}, "round": {"value": 1}},
              "position": {"X": "1", "Y": 2}, "size": {"W": 10.7, "H": -3}},
             {"name": "TestDecimal", "id": 4294967303, "parameters": {"x": {"value": -0.0}},
              "position": {"X": 1e-320, "Y": -0}}],
            "connections": [{"begin_point": {"id": 6.0, "port": "result"}, "end_points": [{"id": 1, "port": "op2"}]}]})"},
        {"records a node refuses or cannot be made, and odd records",
         R"({"nodes": [
             {"name": "NoSuchType", "id": 1},
             {"name": "Shared", "id": 2, "library_node": true, "library_id": "lib-none"},
             {"name": "TestSumIntegers", "id": 4},
             {"name": 5, "id": 6}, {"id": 7}, {"name": "TestScaleInteger"}, 8, [], "x",
             {"name": "TestScaleInteger", "id": 9, "parameters": []},
             {"name": "TestScaleInteger", "id": 9, "parameters": {"value": {"value": 99}}},
             {"name": "StartNode", "id": 10}],
            "connections": [{"begin_point": {"id": 4, "port": "result"}, "end_points": [{"id": 9, "port": "value"}]}]})"},
        {"connections that do not fit, waypoints and comments of odd shapes",
         R"({"nodes": [
             {"name": "TestScaleInteger", "id": 1}, {"name": "TestScaleInteger", "id": 2},
             {"name": "TestDecimal", "id": 3}, {"name": "TestSumIntegers", "id": 4, "dyn_parameters": {},
              "dyn_count": 2}],
            "connections": [
             {"begin_point": {"id": 1, "port": "result"}, "end_points": [
               {"id": 2, "port": "value", "waypoints": [[1, 2], [3], "x", [4, "5"], [6, 7, 8], [9, 10]]},
               {"id": 2, "port": "value"}, {"id": 3, "port": "x"}, {"id": 2, "port": "nothing"},
               {"id": 99, "port": "value"}, {"id": "2", "port": "percent"}, {"id": 4, "port": "operand1"},
               {"id": 4, "port": "op2", "waypoints": []}, 5]},
             {"begin_point": {"id": 1, "port": "text"}, "end_points": {"id": 2, "port": "value"}},
             {"begin_point": {"id": 3, "port": "y"}, "end_points": [{"id": 1, "port": "value"}]},
             {"end_points": []}, 3],
            "comments": [{"rect": [0, 0, 0, 5], "title": "flat"}, {"rect": [1, 2, 3]},
                         {"rect": ["1", 2, 3, 4], "color": "not a colour", "title": 5, "html": null},
                         {"rect": [1, 2, 3, 4], "color": "#0000ff", "title": "\u00e9t\u00e9 \ud83d\ude00"},
                         "comment"]})"},
        {"escaped keys and texts beyond Latin-1",
         R"({"n\u006fdes": [
             {"n\u0061me": "TestUnicode", "\u0069d": 1, "parameters": {"\u540d\u524d\u2192": {"value": 3}}},
             {"name": "TestUnicode", "id": 2}],
            "connections": [{"begin_point": {"id": 1, "port": "\u7d50\u679c"}, "end_points": [
               {"id": 2, "port": "\u540d\u524d\u2192"}]}]})"},
        {"a graph of the wrong shape",
         R"({"nodes": {"name": "TestScaleInteger", "id": 1}, "connections": 3})"},
        {"an empty graph", R"({})"},
    };
    for (const Case& c : cases) {
        // The graph is placed under "algorithm" in a whole document, since the opening goes
        // through the file's load and not through the reader of a bare section.
        const QByteArray document = R"({"info": {"name": "Opened"}, "algorithm": )" + c.graph + "}";
        const OpenedGraph fromTree = openDocument(document, false);
        const OpenedGraph fromParse = openDocument(document, true);
        EXPECT_EQ(fromParse.loaded, fromTree.loaded) << c.what;
        EXPECT_EQ(fromParse.error, fromTree.error) << c.what;
        // The lists of unknown nodes are compared too, so a record that cannot be made must be
        // reported alike and not merely be missing from both graphs.
        EXPECT_EQ(fromParse.unknown, fromTree.unknown) << c.what;
        EXPECT_EQ(fromParse.nextId, fromTree.nextId) << c.what;
        EXPECT_EQ(fromParse.graph, fromTree.graph) << c.what;
        EXPECT_EQ(fromParse.nodes, fromTree.nodes) << c.what;
        EXPECT_EQ(fromParse.signalsSeen, fromTree.signalsSeen) << c.what;
        // Two empty results would also be equal. Even the graphs without a usable record get a
        // Start node, so an empty list would mean that nothing was opened.
        EXPECT_FALSE(fromParse.nodes.isEmpty()) << c.what;
        // The parse goes once the graph is read: the scene's items take its memory.
        EXPECT_FALSE(fromParse.parseKept) << c.what;
    }
}

// A document the parse refuses opens neither way, with one reason: also one
// that Qt's own parse would read (a lone surrogate, a number beyond the
// doubles, a member named twice), which the plug-in could not play.
TEST_F(GraphLoading, AnActionTheParseRefusesOpensNeitherWay)
{
    // The graph is well formed in itself. Where it is used below, the refusal comes from the
    // document around it, so a fault far from the graph still keeps it from opening.
    const QByteArray graph = R"({"nodes": [{"name": "TestSumIntegers", "id": 3, "dyn_parameters":
        {"op1": {"value": 2}}, "dyn_count": 2}]})";
    // In order: a lone surrogate in a name, a number above the largest double (about 1.8e308), a
    // document cut off, an array at the top level, and a name given twice in one object.
    const QByteArray cases[] = {
        R"({"info": {"name": "\ud800"}, "algorithm": )" + graph + "}",
        R"({"info": {"name": "big"}, "algorithm": )" + graph + R"(, "x": 1e400})",
        R"({"info": )",
        R"([1])",
        R"({"info": {"name": "a", "name": "b"}, "algorithm": )" + graph + "}",
    };
    for (const QByteArray& bytes : cases) {
        // A separate file object is used to look at the parse itself, which must be null after a
        // refusal even though it was asked for. The result of this load is left to the two
        // openings below.
        JsonNodesFile file;
        file.setKeepsParsedGraph(true);
        file.load(bytes, false, true, true, true, {});
        EXPECT_EQ(file.parsedAlgorithm(), nullptr) << bytes.constData();
        const OpenedGraph fromTree = openDocument(bytes, false);
        const OpenedGraph fromParse = openDocument(bytes, true);
        EXPECT_FALSE(fromParse.loaded) << bytes.constData();
        EXPECT_FALSE(fromTree.loaded) << bytes.constData();
        // The tree route must give the same message as the parse route, so the user reads one
        // reason whichever way the graph would have been read.
        EXPECT_EQ(fromParse.error, fromTree.error) << bytes.constData();
    }
}

} // namespace graphLoadingTest

namespace graphLoadingTest {

namespace {

// A graph section written from tables laid out by hand, as a damaged or
// hand-made file holds them (the writers check no cycle and no id).
QByteArray sectionOfTables(Form form, const std::map<NodeId, QString>& types, const ConnectionsMap& connections,
                           const WaypointsList& waypoints = {})
{
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    for (const auto& [id, type] : types) {
        // The nodes are made by the registry and belong to no model, so no check on ids or
        // connections stands between the tables and the file.
        nodes.insert(id, graphtest::testRegistry()->createNode(false, type, false));
        positions.insert(id, QPointF(10, 20));
        // This is the invalid size that a default-made QSize holds, so the section is written
        // without a real size for any node.
        sizes.insert(id, QSize(-1, -1));
    }
    QByteArray out;
    std::unique_ptr<BaseNodesFile> file;
    if (form == Form::Json)
        file = std::make_unique<JsonNodesFile>();
    else if (form == Form::Binary)
        file = std::make_unique<BinaryNodesFileNew>();
    else
        file = std::make_unique<BinaryNodesFile>();
    // The waypoints are given to each writer alike, also to the old binary one, whose form has no
    // room for them. Callers must not expect them back from that form.
    file->setWaypoints(waypoints);
    EXPECT_TRUE(file->saveAlgorithm(out, true, true, nodes, positions, sizes, connections)) << formName(form);
    return out;
}

// Each connection of the graph once, as (out node, out port, in node, in port).
std::set<std::tuple<NodeId, PortIndex, NodeId, PortIndex>> connectionsOf(const BrindlewickGraphModel& model)
{
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    model.exportGraphTables(nodes, positions, sizes, connections);
    std::set<std::tuple<NodeId, PortIndex, NodeId, PortIndex>> all;
    // The table maps an output port to the inputs it feeds, so each pair of key and entry is one
    // connection. The set sorts them, which makes the comparison independent of the table's order.
    for (auto it = connections.cbegin(); it != connections.cend(); ++it)
        for (const PortRef& in : *it)
            all.insert({it.key().first, it.key().second, in.first, in.second});
    return all;
}

// Returns all matches and not just the first, so that a second Start node, added by mistake when a
// graph is opened again, can be counted.
std::vector<NodeId> startNodesOf(const BrindlewickGraphModel& model)
{
    std::vector<NodeId> starts;
    for (const NodeId id : model.allNodeIds())
        if (model.nodeModel(id)->name() == kStartNodeName)
            starts.push_back(id);
    return starts;
}

} // namespace

// A connection the editor's connecting refuses (a node to itself, one that
// closes a cycle with those before it) is left out with a warning, in every
// form, with its waypoints; no node holds itself through its inputs, so every
// node is freed with the graph.
TEST_F(GraphLoading, ConnectionsClosingACycleAreLeftOutWithAWarning)
{
    for (Form form : {Form::Json, Form::Binary, Form::OldBinary}) {
        SCOPED_TRACE(formName(form));
        // 1 -> 2 -> 3, then 2 into its own "percent" and 3 back into 1.
        const ConnectionsMap connections = {{{1, 0}, {{2, 0}}}, {{2, 0}, {{2, 1}, {3, 0}}}, {{3, 0}, {{1, 0}}}};
        // One entry belongs to the dropped connection 3 -> 1 and one to the kept 1 -> 2. Only the
        // second may come back, as the first would be left without a connection.
        const WaypointsList waypoints = {{3, 0, 1, 0, {QPointF(1, 2)}}, {1, 0, 2, 0, {QPointF(3, 4)}}};
        const QByteArray section =
            sectionOfTables(form, {{0, kStartNodeName}, {1, kScale}, {2, kScale}, {3, kScale}}, connections, waypoints);
        // Weak pointers watch the nodes without keeping them alive. The list is declared outside
        // the block because it has to be read after the model in the block is gone.
        std::vector<std::weak_ptr<BaseNodeDataModel>> made;
        {
            auto loaded = makeModel();
            ASSERT_TRUE(loadSection(*loaded, section, form)) << loaded->loadError().toStdString();
            EXPECT_EQ(connectionsOf(*loaded),
                      (std::set<std::tuple<NodeId, PortIndex, NodeId, PortIndex>>{{1, 0, 2, 0}, {2, 0, 3, 0}}));
            // The count is asserted, not just expected, because the lines after it index the list.
            ASSERT_EQ(loaded->loadWarnings().size(), 2);
            EXPECT_EQ(loaded->loadWarnings().at(0),
                      QStringLiteral("Left out the connection from \"result\" of TestScaleInteger (node 2) to "
                                     "\"percent\" of TestScaleInteger (node 2): it would close a cycle"));
            EXPECT_TRUE(loaded->loadWarnings().at(1).contains(QStringLiteral("(node 3) to \"value\"")));
            if (form != Form::OldBinary) {
                const WaypointsList kept = loaded->allConnectionWaypoints();
                ASSERT_EQ(kept.size(), 1);
                EXPECT_EQ(kept.at(0).outNodeId, 1u);
            }
            // This runs while the model is still alive. The shared pointer that nodeModel hands
            // out is stored only as a weak one, so the test adds no owner of its own.
            for (const NodeId id : loaded->allNodeIds())
                made.push_back(loaded->nodeModel(id));
        }
        // The model has been destroyed at the end of the block. Had a cycle been let in, its nodes
        // would own each other through their inputs and their pointers would not expire.
        for (const auto& node : made)
            EXPECT_TRUE(node.expired()) << "a node outlived its graph";
    }
}

// Ids at the top of the range: the Start node the loader adds never takes
// the id that means no node, nor the id of a node read; a record under that
// id is left out with a warning (the next id does not wrap onto node 0), and
// the graph saves and opens again with one Start node and its connections.
TEST_F(GraphLoading, NodeIdsAtTheTopOfTheRangeKeepTheStartNodeAndTheConnections)
{
    struct Case
    {
        const char* name;
        std::map<NodeId, QString> nodes;
        ConnectionsMap connections;
        // The ids of the scale nodes expected after the load. The Start node is not among them,
        // which is why the checks count one node more.
        std::set<NodeId> kept;
        int warnings;
    };
    // In the first case the highest id plus one would be the id of no node, so the Start node must
    // go elsewhere. In the second the record under that id is dropped together with its connection
    // into node 0, for one warning.
    const Case cases[] = {
        {"the last id", {{0, kScale}, {4294967294u, kScale}}, {{{0, 0}, {{4294967294u, 0}}}}, {0, 4294967294u}, 0},
        {"the id of no node", {{0, kScale}, {1, kScale}, {InvalidNodeId, kScale}},
         {{{0, 0}, {{1, 0}}}, {{InvalidNodeId, 0}, {{0, 1}}}}, {0, 1}, 1},
    };
    for (const Case& c : cases) {
        for (Form form : {Form::Json, Form::Binary, Form::OldBinary}) {
            SCOPED_TRACE(std::string(c.name) + ", " + formName(form));
            auto loaded = makeModel();
            ASSERT_TRUE(loadSection(*loaded, sectionOfTables(form, c.nodes, c.connections), form));
            EXPECT_EQ(loaded->loadWarnings().size(), c.warnings);
            // The first pass checks the graph as first loaded and the second checks it after a
            // save and a reload. Each pass ends by saving and opening again, so faults that build
            // up over reopenings show.
            for (int reopened = 0; reopened < 2; ++reopened) {
                const std::vector<NodeId> starts = startNodesOf(*loaded);
                ASSERT_EQ(starts.size(), 1u) << "reopened " << reopened;
                EXPECT_NE(starts[0], InvalidNodeId);
                EXPECT_EQ(c.kept.count(starts[0]), 0u);
                for (const NodeId id : c.kept)
                    EXPECT_EQ(loaded->nodeModel(id)->name(), kScale) << id;
                EXPECT_EQ(loaded->allNodeIds().size(), c.kept.size() + 1);
                // The set is sorted, so the element after the first is the other scale node:
                // 4294967294 in the first case and 1 in the second. The connection from node 0 to
                // it is the only one left.
                EXPECT_EQ(connectionsOf(*loaded), (std::set<std::tuple<NodeId, PortIndex, NodeId, PortIndex>>{
                                                      {0, 0, *std::next(c.kept.begin()), 0}}));
                // Saved and opened again.
                const QByteArray saved = sectionOf(*loaded, form);
                loaded = makeModel();
                ASSERT_TRUE(loadSection(*loaded, saved, form));
                // What was dropped in the first load was not saved again, so no later opening may
                // warn.
                EXPECT_TRUE(loaded->loadWarnings().isEmpty());
            }
        }
    }
}

// The counter goes on from the lowest free id when it reaches the top of the
// range, past ids in use.
TEST_F(GraphLoading, NewNodesNeverTakeTheIdOfNoNode)
{
    auto model = makeModel();
    // This is the highest id a node may have. Using it first leaves the counter at the edge of the
    // range.
    model->setNextNodeId(InvalidNodeId - 1);
    EXPECT_EQ(addNodeAt(*model, kScale, QPointF()), InvalidNodeId - 1);
    model->setNextNodeId(0);
    EXPECT_EQ(addNodeAt(*model, kScale, QPointF()), 0u);
    // With the counter on the id of no node, the search restarts at the bottom. Id 0 is in use, so
    // the next nodes get 1 and then 2.
    model->setNextNodeId(InvalidNodeId);
    EXPECT_EQ(addNodeAt(*model, kScale, QPointF()), 1u);
    EXPECT_EQ(addNodeAt(*model, kScale, QPointF()), 2u);
    // The four nodes are the one at the top of the range and 0, 1 and 2. A reused id would have
    // replaced a node and made the set smaller.
    EXPECT_EQ(model->allNodeIds().size(), 4u);
}

} // namespace graphLoadingTest
