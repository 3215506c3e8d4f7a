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
#include "model/registry/BrindlewickRegistry.h"
#include "model/types/TypesRegistry.h"
#include "tests/files/support/TestGraphNodes.h"

#include <QJsonDocument>

namespace graphLoadingTest {

using namespace QtNodes;
using graphtest::addNodeAt;
using graphtest::graphText;
using graphtest::makeModel;

namespace {

const QString kScale = QStringLiteral("TestScaleInteger");
const QString kTag = QStringLiteral("TestTagCommand");

enum class Form
{
    Json,
    Binary,
    OldBinary,
};

const char* formName(Form form)
{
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
    static const bool done = [] {
        auto registry = graphtest::testRegistry();
        registry->registerNode(new InputsModel(false), QStringLiteral("Flow"), false);
        registry->registerNode(new OutputsModel(false), QStringLiteral("Flow"), false);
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
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    model.exportGraphTables(nodes, positions, sizes, connections);
    QByteArray out;
    if (form == Form::Json) {
        JsonNodesFile file;
        file.setWaypoints(model.allConnectionWaypoints());
        file.setComments(model.allComments());
        EXPECT_TRUE(file.saveAlgorithm(out, true, true, nodes, positions, sizes, connections));
    } else if (form == Form::Binary) {
        EXPECT_TRUE(model.saveToBinary(out));
    } else {
        BinaryNodesFile file;
        EXPECT_TRUE(file.saveAlgorithm(out, true, true, nodes, positions, sizes, connections));
    }
    return out;
}

bool loadSection(BrindlewickGraphModel& model, const QByteArray& section, Form form,
                 const CustomNodesMap& customNodes = {})
{
    switch (form) {
    case Form::Json:
        return model.loadFromJson(QJsonDocument::fromJson(section).object(), customNodes);
    case Form::Binary:
        return model.loadFromBinary(section, customNodes, BinaryNodesFileNew::kCurrentVersion);
    case Form::OldBinary:
        return model.loadFromOldBinary(section, customNodes, BinaryNodesFile::kCurrentVersion);
    }
    return false;
}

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
        model.setNextNodeId(7);
        start = addNodeAt(model, QStringLiteral("StartNode"), QPointF(-50, 0));
        tag = addNodeAt(model, kTag, QPointF(100, 10));
        scale = addNodeAt(model, kScale, QPointF(0, 200));
        const NodeId gone = addNodeAt(model, kScale, QPointF(0, 400));
        scale2 = addNodeAt(model, kScale, QPointF(200, 200));
        last = addNodeAt(model, QString::fromLatin1(graphtest::kFourIntegers), QPointF(400, 200));
        ASSERT_EQ(last, 12u);
        model.forceDeleteNode(gone);
        model.setNodeData(scale, NodeRole::Size, QSize(150, 90));
        connectPorts(model, {start, 0, tag, 1}); // the check box is input 0
        connectPorts(model, {scale, 0, scale2, 0});
        connectPorts(model, {scale2, 0, last, 1});
        model.setConnectionWaypoints({scale, 0, scale2, 0}, {QPointF(120, 210), QPointF(150, 250)});
        model.addComment(CommentData{QRectF(0, 0, 100, 50), QColor(200, 10, 10, 128), QStringLiteral("first"),
                                     QStringLiteral("<b>a</b>")},
                         4);
        model.addComment(CommentData{QRectF(300, 0, 80, 40), Qt::blue, QStringLiteral("second"), QString()},
                         9);
    }

    NodeId start = InvalidNodeId, tag = InvalidNodeId, scale = InvalidNodeId, scale2 = InvalidNodeId,
           last = InvalidNodeId;
};

// The graph text with its comment ids renumbered in ascending order, as a
// load gives them back.
QString renumberedComments(BrindlewickGraphModel& model)
{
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
        const QByteArray section = sectionOf(*original, form);

        // The target held another graph with waypoints and comments.
        auto loaded = makeModel();
        const NodeId a = addNodeAt(*loaded, kScale, QPointF());
        const NodeId b = addNodeAt(*loaded, kScale, QPointF());
        loaded->addConnection({a, 0, b, 0});
        loaded->setConnectionWaypoints({a, 0, b, 0}, {QPointF(1, 1)});
        loaded->addComment(CommentData{QRectF(0, 0, 10, 10), Qt::red, QString(), QString()});
        QStringList signalsSeen;
        QObject::connect(loaded.get(), &AbstractGraphModel::connectionWaypointsChanged,
                         [&] { signalsSeen << "waypoints"; });
        QObject::connect(loaded.get(), &AbstractGraphModel::commentDeleted,
                         [&] { signalsSeen << "deleted"; });
        QObject::connect(loaded.get(), &AbstractGraphModel::commentCreated,
                         [&] { signalsSeen << "created"; });
        QObject::connect(loaded.get(), &AbstractGraphModel::nodeCreated, [&] { signalsSeen << "node"; });
        QObject::connect(loaded.get(), &AbstractGraphModel::modelFullyUpdated,
                         [&] { signalsSeen << "full"; });

        ASSERT_TRUE(loadSection(*loaded, section, form))
            << formName(form) << loaded->loadError().toStdString();
        EXPECT_TRUE(loaded->loadError().isEmpty());
        EXPECT_EQ(loaded->nextNodeId(), 13u) << formName(form);

        if (form == Form::OldBinary) {
            // The old form holds neither waypoints nor comments.
            original->clearConnectionWaypoints();
            original->clearComments();
            EXPECT_EQ(signalsSeen, (QStringList{"waypoints", "deleted", "full"}));
        } else {
            EXPECT_EQ(signalsSeen,
                      (QStringList{"waypoints", "deleted", "waypoints", "created", "created", "full"}))
                << formName(form);
            EXPECT_EQ(loaded->allCommentIds(), (QList<CommentId>{0, 1}));
        }
        EXPECT_EQ(graphText(*loaded), renumberedComments(*original)) << formName(form);
        // The models know their connections.
        EXPECT_TRUE(loaded->connectionExists({scale2, 0, last, 1}));
    }
}

TEST_F(GraphLoading, AGraphWithoutStartNodeGetsOne)
{
    for (Form form : {Form::Json, Form::Binary, Form::OldBinary}) {
        auto original = makeModel();
        original->setNextNodeId(3);
        addNodeAt(*original, kScale, QPointF(5, 5));
        const QByteArray withNode = sectionOf(*original, form);
        original->clear();
        const QByteArray empty = sectionOf(*original, form);

        auto loaded = makeModel();
        graphtest::EmissionCount created(loaded.get(), &AbstractGraphModel::nodeCreated);
        ASSERT_TRUE(loadSection(*loaded, withNode, form)) << formName(form);
        EXPECT_EQ(created.count(), 1);
        ASSERT_EQ(loaded->allNodeIds().size(), 2u);
        EXPECT_EQ(loaded->nodeModel(4)->name(), QStringLiteral("StartNode")) << formName(form);
        EXPECT_EQ(loaded->nextNodeId(), 5u);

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
    const QByteArray binary = sectionOf(*original, Form::Binary);
    const QByteArray old = sectionOf(*original, Form::OldBinary);
    const Case cases[] = {
        {Form::Binary, binary.left(binary.size() / 2)},
        {Form::Binary, QByteArray("ALG0")},
        {Form::OldBinary, old.left(old.size() - 3)},
        {Form::OldBinary, QByteArray("x")},
    };
    for (const Case& k : cases) {
        auto loaded = makeModel();
        addNodeAt(*loaded, kScale, QPointF());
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
    NodesMap nodes{{2, std::make_shared<filefixtures::TestCustomNode>(custom)},
                   {5, std::make_shared<filefixtures::TestCustomNode>(custom)}};
    QByteArray section;
    JsonNodesFile writer;
    ASSERT_TRUE(writer.saveAlgorithm(section, true, true, nodes, {}, {}, {}));

    auto registry = graphtest::testRegistry();
    registry->addLibrary(library->libraryId, QStringLiteral("Library"));
    registry->addLibraryNode(library->libraryId, library);
    // The library node is written by hand: the test model carries its marks.
    QJsonObject graph = QJsonDocument::fromJson(section).object();
    QJsonArray array = graph.value("nodes").toArray();
    array.append(QJsonObject{{"name", "Shared"}, {"id", 9}, {"library_node", true}, {"library_id", "lib-1"}});
    graph.insert("nodes", array);

    auto loaded = makeModel();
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
    auto input = QSharedPointer<BaseNodeParameterSettings>(
        TypesRegistry::instance()->createParameterSettings(toInt(NodeParameterType::Integer)));
    input->id = QStringLiteral("amount");
    definition->addInput(input);

    // An empty definition gets both port nodes where the caller says.
    auto inner = makeModel();
    ASSERT_TRUE(inner->loadCustomNodeGraph(definition, QPointF(10, 20), QPointF(210, 20)));
    ASSERT_EQ(inner->allNodeIds(), (NodeIdSet{0, 1}));
    EXPECT_EQ(inner->nodeModel(0)->name(), InputsModel::kIdentifier);
    EXPECT_EQ(inner->nodeModel(1)->name(), OutputsModel::kIdentifier);
    EXPECT_EQ(inner->nodeData(0, NodeRole::Position).toPointF(), QPointF(10, 20));
    EXPECT_EQ(inner->nodeData(1, NodeRole::Position).toPointF(), QPointF(210, 20));
    EXPECT_EQ(inner->nodeModel(0)->outPortName(0), QStringLiteral("amount"));
    EXPECT_EQ(inner->nextNodeId(), 2u);

    // The inner graph is edited, saved into the definition and read back.
    const NodeId scale = addNodeAt(*inner, kScale, QPointF(100, 100));
    inner->setNodeData(scale, NodeRole::Size, QSize(120, 70));
    const ConnectionId fromInput{0, 0, scale, 0};
    connectPorts(*inner, fromInput);
    inner->setConnectionWaypoints(fromInput, {QPointF(50, 60)});
    inner->addComment(CommentData{QRectF(0, 0, 40, 40), Qt::green, QStringLiteral("late"), QString()}, 6);
    inner->addComment(CommentData{QRectF(5, 5, 40, 40), Qt::gray, QStringLiteral("early"), QString()}, 2);
    ASSERT_TRUE(inner->saveToBinary(definition->algorithm));

    auto reloaded = makeModel();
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

} // namespace graphLoadingTest
