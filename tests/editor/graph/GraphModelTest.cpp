// Nodes of the editor's graph model: creation under the model's ids, the
// permanent nodes, the roles the canvas draws, the lookup cache, clearing and
// the caption buttons.
#include <gtest/gtest.h>

#include "tests/canvas/support/SignalLog.h"
#include "tests/editor/graph/support/GraphTestSupport.h"

#include <QImage>

#include "canvas/NodeDataType.h"
#include "model/nodes/BaseNodeDataModel.h"

namespace graphModelTest {

using namespace QtNodes;
using graphtest::addNodeAt;
using graphtest::makeModel;

namespace {

// The creation kind used by nearly every test. CustomNode and LibraryNode appear only where a
// refusal is expected.
constexpr auto Plain = AbstractGraphModel::RegularNode;

// GoogleTest builds a new fixture object for each TEST_F, so every test starts with its own empty
// model and the first id handed out is 0. Several tests rely on that, either by comparing ids with
// literal numbers or by reusing an id after clear().
class GraphModel : public ::testing::Test
{
protected:
    std::unique_ptr<BrindlewickGraphModel> model = makeModel();

    // Goes through addNode, so the model picks the id and the creation signals go out. The result
    // is not checked here: an unknown type comes back as InvalidNodeId, and a caller that needs
    // the node has to test for it.
    NodeId add(const char* type)
    {
        return model->addNode(QString::fromLatin1(type), false, Plain, QString());
    }
};

TEST_F(GraphModel, AddNodeAnnouncesCreatedThenDataModelAndHandsOutTheCounter)
{
    // Both lambdas append to this one list. Sender and slots run in the same thread, so the
    // entries are written while addNode is still running and their order is the order of emission.
    QStringList order;
    QObject::connect(model.get(), &AbstractGraphModel::nodeCreated,
                     [&](NodeId id) { order << QStringLiteral("nodeCreated %1").arg(id); });
    QObject::connect(model.get(), &BrindlewickGraphModel::nodeDataModelCreated,
                     [&](NodeId id, std::shared_ptr<BaseNodeDataModel> m) {
                         order << QStringLiteral("nodeDataModelCreated %1 %2").arg(id).arg(m->name());
                         // By the time the second signal goes out, the node model already carries
                         // its id, so a listener may rely on m->nodeId().
                         EXPECT_EQ(m->nodeId(), id);
                     });

    EXPECT_EQ(add("Branch"), 0U);
    // An unknown type makes nothing and leaves the counter alone.
    EXPECT_EQ(add("NoSuchNode"), InvalidNodeId);
    // A known type name is not enough: the same "Branch" that was just accepted is refused under
    // the kinds CustomNode and LibraryNode. Neither refusal uses up an id, which is why the
    // WhileLoop below gets 1.
    EXPECT_EQ(model->addNode(QStringLiteral("Branch"), false, AbstractGraphModel::CustomNode, QString()),
              InvalidNodeId);
    EXPECT_EQ(
        model->addNode(QStringLiteral("Branch"), false, AbstractGraphModel::LibraryNode, QStringLiteral("L")),
        InvalidNodeId);
    EXPECT_EQ(add("WhileLoop"), 1U);

    // Five calls, two nodes, four entries: the three refused calls emit neither signal. Each
    // node's pair is complete before the next node's begins.
    EXPECT_EQ(order, (QStringList{"nodeCreated 0", "nodeDataModelCreated 0 Branch", "nodeCreated 1",
                                  "nodeDataModelCreated 1 WhileLoop"}));
    EXPECT_EQ(model->allNodeIds(), (NodeIdSet{0, 1}));
}

TEST_F(GraphModel, AddNodeWithIdRefusesTakenAndInvalidIdsAndKeepsTheCounter)
{
    const NodeId first = add("Branch");
    // Counting starts after the first node exists, so its own nodeCreated is not included in the
    // totals below.
    graphtest::EmissionCount created(model.get(), &AbstractGraphModel::nodeCreated);

    EXPECT_FALSE(model->addNodeWithId(QStringLiteral("Branch"), first, Plain, QString(), true));
    EXPECT_FALSE(model->addNodeWithId(QStringLiteral("Branch"), InvalidNodeId, Plain, QString(), true));
    EXPECT_FALSE(model->addNodeWithId(QStringLiteral("NoSuchNode"), 7, Plain, QString(), true));
    // The last argument decides whether nodeCreated is emitted. The three refusals above passed
    // true and this success passes false, so the count is still 0 afterwards. The node is stored
    // and knows its id all the same.
    EXPECT_TRUE(model->addNodeWithId(QStringLiteral("ForLoop"), 7, Plain, QString(), false));
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(model->nodeModel(7)->nodeId(), 7U);
    // An id below one already in use is accepted, so ids put back may arrive in any order.
    EXPECT_TRUE(model->addNodeWithId(QStringLiteral("ForLoop"), 5, Plain, QString(), true));
    EXPECT_EQ(created.count(), 1);

    // The counter was not moved by either id put back.
    EXPECT_EQ(add("Branch"), first + 1);
}

TEST_F(GraphModel, PermanentNodesResistDeleteNodeButNotForceDeleteNode)
{
    const NodeId start = add("StartNode");
    const NodeId branch = add("Branch");
    // The connection is there to show that a refused deletion has no partial effect. If deleteNode
    // removed connections before checking for permanence, the Branch would lose this one although
    // the StartNode stayed.
    model->addConnection(ConnectionId{start, 0, branch, 0});
    graphtest::EmissionCount deleted(model.get(), &AbstractGraphModel::nodeDeleted);

    EXPECT_FALSE(model->nodeUserModifiable(start));
    EXPECT_FALSE(model->deleteNode(start));
    EXPECT_TRUE(model->nodeExists(start));
    EXPECT_EQ(model->allConnectionIds(branch).size(), 1U);
    EXPECT_EQ(deleted.count(), 0);

    // The forced path takes the connection along with the node, so no connection is left pointing
    // at an id that no longer exists, and nodeDeleted is emitted once.
    EXPECT_TRUE(model->forceDeleteNode(start));
    EXPECT_FALSE(model->nodeExists(start));
    EXPECT_TRUE(model->allConnectionIds(branch).empty());
    EXPECT_EQ(deleted.count(), 1);
    // With the node gone both calls answer false, so a repeated deletion is harmless to the caller
    // but is reported as having done nothing.
    EXPECT_FALSE(model->deleteNode(start));
    EXPECT_FALSE(model->forceDeleteNode(start));
}

TEST_F(GraphModel, QueriesOnAbsentIdsAnswerEmpty)
{
    const NodeId absent = 42;
    // Unlike the other queries here, this one answers true for an id without a node. It cannot
    // serve as an existence check; use nodeExists for that.
    EXPECT_TRUE(model->nodeUserModifiable(absent));
    EXPECT_TRUE(model->nodeUserModifiable(InvalidNodeId));
    EXPECT_FALSE(model->isCustomNode(absent));
    EXPECT_FALSE(model->isLibraryNode(absent));
    EXPECT_FALSE(model->nodeData(absent, NodeRole::Type).isValid());
    EXPECT_FALSE(model->nodeData(InvalidNodeId, NodeRole::Caption).isValid());
    EXPECT_FALSE(model->portData(absent, PortType::In, 0, PortRole::DataType).isValid());
    EXPECT_EQ(model->nodeModel(absent), nullptr);
    EXPECT_EQ(model->nodeFlags(absent), NodeFlags(NoFlags));
    EXPECT_TRUE(model->allConnectionIds(absent).empty());
    // Roles that belong to the node model need a node to write to. The geometry roles differ: they
    // are stored for an id even before its node exists.
    EXPECT_FALSE(model->setNodeData(absent, NodeRole::NodeChecked, true));
    EXPECT_FALSE(model->setNodeData(absent, NodeRole::Caption, QStringLiteral("x")));
}

TEST_F(GraphModel, NodeRolesComeFromTheNodeModel)
{
    const NodeId tag = add("TestTagCommand");
    const auto node = model->nodeModel(tag);
    ASSERT_TRUE(node);

    EXPECT_EQ(model->nodeData(tag, NodeRole::Type).toString(), QStringLiteral("TestTagCommand"));
    EXPECT_EQ(model->nodeData(tag, NodeRole::Caption).toString(), node->caption());
    EXPECT_EQ(model->nodeData(tag, NodeRole::CaptionVisible).toBool(), node->captionVisible());
    // The check-status input is counted on top of the model's inputs.
    EXPECT_TRUE(model->nodeData(tag, NodeRole::NodeCheckable).toBool());
    EXPECT_EQ(model->nodeData(tag, NodeRole::NumberOfInPorts).toUInt(), node->nPorts(PortType::In) + 1);
    EXPECT_EQ(model->nodeData(tag, NodeRole::NumberOfOutPorts).toUInt(), node->nPorts(PortType::Out));
    // The node's help, then the words a run's output lines name it by.
    const QString toolTip = model->nodeData(tag, NodeRole::Tooltip).toString();
    EXPECT_FALSE(node->helpText().isEmpty());
    EXPECT_TRUE(toolTip.startsWith(node->helpText())) << toolTip.toStdString();
    // The tool tip is HTML, so the caption is expected in escaped form. A caption containing "<"
    // or "&" would otherwise be read as markup.
    EXPECT_TRUE(toolTip.endsWith(QStringLiteral("The Output Window names it &quot;%1&quot; (node %2).</font>")
                                     .arg(node->caption().toHtmlEscaped())
                                     .arg(tag)))
        << toolTip.toStdString();
    EXPECT_TRUE(model->nodeData(tag, NodeRole::Style).isValid());
    // SetPositionInfo is a role for writing only. What is written through it is read back under
    // Position.
    EXPECT_FALSE(model->nodeData(tag, NodeRole::SetPositionInfo).isValid());
    // QSize(-1, -1) is Qt's invalid size and stands for "no size stored", as opposed to a real
    // size of zero.
    EXPECT_EQ(model->nodeData(tag, NodeRole::Size).toSize(), QSize(-1, -1));

    EXPECT_TRUE(model->setNodeData(tag, NodeRole::NodeChecked, true));
    EXPECT_EQ(model->nodeData(tag, NodeRole::NodeChecked).toInt(), 1);
    EXPECT_TRUE(model->setNodeData(tag, NodeRole::NodeCheckDisabled, true));
    EXPECT_TRUE(model->nodeData(tag, NodeRole::NodeCheckDisabled).toBool());

    // The same port index is used on both sides: the graph model and the node model must agree on
    // what input 1 is, even though the graph model counts one more input than the node does.
    const auto dataType = model->portData(tag, PortType::In, 1, PortRole::DataType).value<NodeDataType>();
    EXPECT_EQ(dataType.id, node->dataType(PortType::In, 1).id);
    EXPECT_EQ(model->portData(tag, PortType::In, 1, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>(),
              node->inPortConnectionPolicy(1));
    EXPECT_EQ(
        model->portData(tag, PortType::Out, 0, PortRole::ConnectionPolicyRole).value<ConnectionPolicy>(),
        node->outPortConnectionPolicy(0));
}

TEST_F(GraphModel, ANodesUpdateRequestIsReportedOnceUnderTheIdItWasEnteredWith)
{
    const NodeId id = add("Branch");
    const std::shared_ptr<BaseNodeDataModel> node = model->nodeModel(id);
    ASSERT_TRUE(node);
    QList<NodeId> updated;
    QObject::connect(model.get(), &AbstractGraphModel::nodeUpdated, [&](NodeId n) { updated.append(n); });
    // The id carried by the node's signal is deliberately a wrong one. The graph model must report
    // the id it stored the node under and ignore the argument.
    emit node->needUpdateNode(InvalidNodeId);
    EXPECT_EQ(updated, (QList<NodeId>{id}));
    // Entered again under another id, the model is relayed once, under that id.
    const NodeId other = id + 40;
    // The same node object now goes in under a second id, here 40 after 0. The relay set up for
    // the first entry has to be replaced: if both stayed connected, one request would be reported
    // twice, as 0 and as 40.
    model->storeNode(other, node);
    updated.clear();
    // The old id is passed on purpose, to show that it does not find its way into the report.
    emit node->needUpdateNode(id);
    EXPECT_EQ(updated, (QList<NodeId>{other}));
}

TEST_F(GraphModel, LoadedPlacesAndSizesAreStoredSideBySideWithoutPositionSignals)
{
    graphtest::EmissionCount moved(model.get(), &AbstractGraphModel::nodePositionUpdated);
    // Ids in one table only, in both, below and above all of the other's.
    model->placeNodes(PositionsMap{{1, QPointF(1, 2)}, {3, QPointF(5, 6)}, {7, QPointF(8, 9)}},
                      SizesMap{{0, QSize(4, 5)}, {3, QSize(10, 20)}, {5, QSize(30, 40)}});
    EXPECT_EQ(moved.count(), 0);
    // One row for each id in either table. A missing position reads as (0, 0) and a missing size
    // as (-1, -1): id 5 has only a size, so it expects (0, 0) with 30 by 40, while id 7 has only a
    // position.
    struct Expected
    {
        NodeId id;
        QPointF position;
        QSize size;
    };
    const Expected cases[] = {{0, QPointF(0, 0), QSize(4, 5)},
                              {1, QPointF(1, 2), QSize(-1, -1)},
                              {3, QPointF(5, 6), QSize(10, 20)},
                              {5, QPointF(0, 0), QSize(30, 40)},
                              {7, QPointF(8, 9), QSize(-1, -1)}};
    // The nodes are made after the geometry was placed, so each has to pick up what is already
    // stored under its id. Creating a node must not reset its position or size.
    for (const Expected& e : cases) {
        ASSERT_TRUE(model->addNodeWithId(QStringLiteral("Branch"), e.id, Plain, QString(), false));
        EXPECT_EQ(model->nodeData(e.id, NodeRole::Position).toPointF(), e.position) << e.id;
        EXPECT_EQ(model->nodeData(e.id, NodeRole::Size).toSize(), e.size) << e.id;
    }
}

TEST_F(GraphModel, LoadedNodesFindWhatWasAddedInOrderWithOrWithoutGaps)
{
    // The entries are never filled. Only their addresses matter, since find() hands back the
    // pointer that was given to add(); the array therefore has to outlive the lookups.
    const BrindlewickGraphModel::NodeModelPtr entries[5];
    BrindlewickGraphModel::LoadedNodes loaded;
    // 3, 4, 5 without gaps, then 9 after a gap; 7 comes out of order and a
    // refused store (null) is not noted.
    loaded.add(3, &entries[0]);
    loaded.add(4, &entries[1]);
    loaded.add(5, &entries[2]);
    loaded.add(9, &entries[3]);
    loaded.add(7, &entries[4]);
    loaded.add(11, nullptr);
    // The misses cover each way a lookup can fail: 0 lies below the first id, 6 in the gap between
    // 5 and 9, 10 above the last noted id, and InvalidNodeId is no id at all. The late 7 and the
    // null 11 give the same answer, so a caller cannot tell "not noted" from "never added".
    const std::pair<NodeId, const BrindlewickGraphModel::NodeModelPtr*> cases[] = {
        {3, &entries[0]}, {4, &entries[1]}, {5, &entries[2]}, {9, &entries[3]},
        {7, nullptr},     {11, nullptr},    {0, nullptr},     {6, nullptr},
        {10, nullptr},    {InvalidNodeId, nullptr}};
    for (const auto& [id, entry] : cases)
        EXPECT_EQ(loaded.find(id), entry) << id;
    // A lookup with nothing added must answer null without reading a first or last element.
    EXPECT_EQ(BrindlewickGraphModel::LoadedNodes().find(0), nullptr);
}

TEST_F(GraphModel, GeometryRolesStoreWithoutANodeAndOnlyPositionSignals)
{
    graphtest::EmissionCount moved(model.get(), &AbstractGraphModel::nodePositionUpdated);
    // No node 9 exists yet. The position is stored and signalled all the same.
    EXPECT_TRUE(model->setNodeData(9, NodeRole::Position, QPointF(3, 4)));
    EXPECT_EQ(moved.count(), 1);
    // Writes the same stored position as the Position role but without the signal, so the count
    // stays at 1 and (5, 6) replaces (3, 4).
    EXPECT_TRUE(model->setNodeData(9, NodeRole::SetPositionInfo, QPointF(5, 6)));
    EXPECT_TRUE(model->setNodeData(9, NodeRole::Size, QSize(10, 20)));
    EXPECT_EQ(moved.count(), 1);

    // A node made under that id later finds the stored geometry.
    ASSERT_TRUE(model->addNodeWithId(QStringLiteral("Branch"), 9, Plain, QString(), false));
    EXPECT_EQ(model->nodeData(9, NodeRole::Position).toPointF(), QPointF(5, 6));
    EXPECT_EQ(model->nodeData(9, NodeRole::Size).toSize(), QSize(10, 20));
    // A value that is no point stores (0, 0).
    model->setNodeData(9, NodeRole::Position, QStringLiteral("nowhere"));
    EXPECT_EQ(model->nodeData(9, NodeRole::Position).toPointF(), QPointF(0, 0));
}

TEST_F(GraphModel, LookupCacheNeverAnswersForARemovedOrReplacedNode)
{
    const NodeId id = add("Branch");
    // This read is what fills the lookup cache. Without it the checks after the deletion would
    // pass even if the cache were never invalidated.
    EXPECT_EQ(model->nodeData(id, NodeRole::Type).toString(), QStringLiteral("Branch"));
    ASSERT_TRUE(model->deleteNode(id));
    EXPECT_FALSE(model->nodeData(id, NodeRole::Type).isValid());

    // The id comes back with another type: the cache must not hold the old one.
    ASSERT_TRUE(model->addNodeWithId(QStringLiteral("WhileLoop"), id, Plain, QString(), false));
    EXPECT_EQ(model->nodeData(id, NodeRole::Type).toString(), QStringLiteral("WhileLoop"));
    // The read just above has cached the node again, so clear() is tested against a filled cache
    // as well.
    model->clear();
    EXPECT_FALSE(model->nodeData(id, NodeRole::Type).isValid());
}

TEST_F(GraphModel, NodeModelsOfTypeFindsEveryNodeOfTheType)
{
    const NodeId start = add("StartNode");
    add("Branch");
    add("Branch");
    EXPECT_EQ(model->nodeModelsOfType("Branch").size(), 2U);
    const auto starts = model->nodeModelsOfType("StartNode");
    // An assertion rather than an expectation, because the next line dereferences begin(), which
    // is not allowed on an empty result.
    ASSERT_EQ(starts.size(), 1U);
    EXPECT_EQ(*starts.begin(), model->nodeModel(start));
    EXPECT_TRUE(model->nodeModelsOfType("InputsNode").empty());
}

TEST_F(GraphModel, ClearEmitsOneFullUpdateAndRestartsTheCounter)
{
    const NodeId a = add("TestScaleInteger");
    const NodeId b = add("TestScaleInteger");
    const ConnectionId c{a, 0, b, 0};
    model->addConnection(c);
    model->setConnectionWaypoints(c, {QPointF(1, 1)});
    model->addComment(CommentData{QRectF(0, 0, 10, 10), Qt::red, QStringLiteral("t"), QString()});
    // The log is attached after the setup, so it holds only what clear() emits.
    canvastest::SignalLog log(*model);

    model->clear();

    // Clearing is announced as a whole: no nodeDeleted or connectionDeleted is sent for the single
    // items. A listener that keeps state per node has to drop it on modelFullyUpdated, which comes
    // last.
    EXPECT_EQ(log.named(QStringLiteral("modelFullyUpdated")).size(), 1);
    EXPECT_TRUE(log.named(QStringLiteral("nodeDeleted")).isEmpty());
    EXPECT_TRUE(log.named(QStringLiteral("connectionDeleted")).isEmpty());
    EXPECT_EQ(log.lines.last(), QStringLiteral("modelFullyUpdated"));
    EXPECT_TRUE(model->allNodeIds().empty());
    EXPECT_TRUE(model->allCommentIds().isEmpty());
    EXPECT_TRUE(model->connectionWaypoints(c).isEmpty());
    // The new node gets id 0, the id the first TestScaleInteger had. Since ids are reused after
    // clear(), any leftover kept by id would attach itself to the new node; the check below looks
    // at the very output the old connection started from.
    EXPECT_EQ(add("Branch"), 0U);
    EXPECT_TRUE(model->connections(0, PortType::Out, 0).empty());
}

TEST_F(GraphModel, CaptionButtonsHaveImagesAndTexts)
{
    EXPECT_EQ(model->captionButtonCount(), 2);
    for (int index : {0, 1}) {
        // The reference is used only before the 24 by 24 image is requested, so the test does not
        // depend on it staying valid once another size is stored.
        const QImage& image = model->captionButtonImage(index, QSize(16, 16));
        EXPECT_FALSE(image.isNull()) << index;
        EXPECT_EQ(image.size(), QSize(16, 16)) << index;
        // The same size again hands back the stored image.
        EXPECT_EQ(model->captionButtonImage(index, QSize(16, 16)).cacheKey(), image.cacheKey());
        EXPECT_EQ(model->captionButtonImage(index, QSize(24, 24)).size(), QSize(24, 24));
    }
    // Valid indexes are 0 and 1. One past the end and a negative index both give a null image.
    EXPECT_TRUE(model->captionButtonImage(2, QSize(16, 16)).isNull());
    EXPECT_TRUE(model->captionButtonImage(-1, QSize(16, 16)).isNull());

    const struct
    {
        int index;
        bool selected;
        const char* text;
    } tips[] = {
        {0, true, "Delete selected node(s)"},
        {0, false, "Delete node"},
        {1, true, "Duplicate selected node(s)"},
        {1, false, "Duplicate node"},
        {2, true, ""},
    };
    // The model holds no nodes here, so the texts depend only on the button index and the selected
    // flag. Index 2 gives an empty text.
    for (const auto& t : tips)
        EXPECT_EQ(model->captionButtonToolTip(0, t.index, t.selected), QString::fromLatin1(t.text))
            << t.index;
}

TEST_F(GraphModel, DeleteNodeRemovesConnectionsFirstThenTheNode)
{
    // The log lives outside the fixture and is written to by the recording nodes, so entries from
    // earlier work must not stand in front of the ones compared below.
    graphtest::eventLog().clear();
    const NodeId a = add(graphtest::kRecording);
    const NodeId b = add(graphtest::kRecording);
    const ConnectionId c{a, 0, b, 0};
    QObject::connect(model.get(), &AbstractGraphModel::connectionCreated,
                     [](ConnectionId) { graphtest::eventLog() << QStringLiteral("connectionCreated"); });
    QObject::connect(model.get(), &AbstractGraphModel::connectionDeleted,
                     [](ConnectionId) { graphtest::eventLog() << QStringLiteral("connectionDeleted"); });
    QObject::connect(model.get(), &AbstractGraphModel::nodeDeleted,
                     [](NodeId id) { graphtest::eventLog() << QStringLiteral("nodeDeleted %1").arg(id); });

    model->addConnection(c);
    model->deleteNode(b);

    // With a = 0 and b = 1, connecting gives connectionCreated, "inputConnected 1 0",
    // "outputConnected 0 0". Removal follows the same pattern: the signal first, then the
    // receiving node, then the sending node. "nodeDeleted 1" comes last, so b is still told about
    // its lost input before it goes.
    EXPECT_EQ(graphtest::eventLog(),
              (QStringList{"connectionCreated", QStringLiteral("inputConnected %1 0").arg(b),
                           QStringLiteral("outputConnected %1 0").arg(a), "connectionDeleted",
                           QStringLiteral("inputDisconnected %1 0").arg(b),
                           QStringLiteral("outputDisconnected %1 0").arg(a),
                           QStringLiteral("nodeDeleted %1").arg(b)}));
}

TEST_F(GraphModel, DeleteNodesTakesTheirConnectionsAndThenTheRestGiven)
{
    const NodeId a = add("TestScaleInteger");
    const NodeId b = add("TestScaleInteger");
    const NodeId c = add("TestScaleInteger");
    const NodeId d = add("TestScaleInteger");
    const ConnectionId ab{a, 0, b, 0};
    const ConnectionId cd{c, 0, d, 0};

    model->addConnection(ab);
    model->addConnection(cd);
    // An empty node set deletes nothing, not even the connections given.
    model->deleteNodes({}, {cd});
    EXPECT_TRUE(model->connectionExists(cd));

    // ab is named twice over, once in the list and once through its end a, and that must do no
    // harm. cd touches no deleted node and goes only because it is listed; its node c stays.
    model->deleteNodes({a}, {ab, cd});
    EXPECT_FALSE(model->nodeExists(a));
    EXPECT_FALSE(model->connectionExists(ab));
    EXPECT_FALSE(model->connectionExists(cd));
    EXPECT_TRUE(model->nodeExists(c));
}

// A graph of the wave-1 node types, built, connected along its sequence and
// value ports, and cleared.
TEST_F(GraphModel, WaveOneGraphIsBuiltConnectedAndCleared)
{
    // The order matters, because neighbours in this list are connected to each other further down.
    const char* types[] = {"StartNode",     "Branch",   "WhileLoop",  "ForLoop",
                           "IntegerSwitch", "GetValue", "SetVariable"};
    std::map<QString, NodeId> ids;
    for (const char* type : types) {
        // ids.size() is the number of nodes made so far, so they stand in a row at x = 0, 200, 400
        // and so on up to 1200. The map is keyed by type, which works because each type occurs
        // once.
        const NodeId id = addNodeAt(*model, QString::fromLatin1(type), QPointF(ids.size() * 200.0, 0));
        ASSERT_NE(id, InvalidNodeId) << type;
        ids[QString::fromLatin1(type)] = id;
    }
    // Chain the sequence ports: every node's first sequence output into the
    // next node's first sequence input.
    const QString sequence = QStringLiteral("SequenceNodeData");
    // Asks the graph model rather than the node, so the port numbers are the ones a ConnectionId
    // uses. Answers InvalidPortIndex when the side has no sequence port.
    auto firstPortOf = [&](NodeId id, PortType side) -> PortIndex {
        const unsigned count =
            model->nodeData(id, side == PortType::In ? NodeRole::NumberOfInPorts : NodeRole::NumberOfOutPorts)
                .toUInt();
        for (PortIndex i = 0; i < count; ++i)
            if (model->portData(id, side, i, PortRole::DataType).value<NodeDataType>().id == sequence)
                return i;
        return InvalidPortIndex;
    };
    int made = 0;
    NodeId lastReached = InvalidNodeId;
    for (std::size_t i = 0; i + 1 < std::size(types); ++i) {
        const NodeId from = ids[QString::fromLatin1(types[i])];
        const NodeId to = ids[QString::fromLatin1(types[i + 1])];
        const PortIndex out = firstPortOf(from, PortType::Out);
        const PortIndex in = firstPortOf(to, PortType::In);
        // A pair is skipped when either node lacks the sequence port it needs. lastReached then
        // keeps the last node a connection really led to, which need not be the last type in the
        // list.
        if (out == InvalidPortIndex || in == InvalidPortIndex)
            continue;
        const ConnectionId c{from, out, to, in};
        QList<ConnectionId> replaced;
        // The connection is checked before it is added, against the graph as built so far, so each
        // step also shows that a chain running forward is not taken for a cycle.
        ASSERT_TRUE(model->connectionPossible(c, PortType::In, false, &replaced, true)) << types[i];
        model->addConnection(c);
        ++made;
        lastReached = to;
    }
    // Seven types make six pairs. One node without sequence ports in the middle of the list costs
    // two of them, which leaves four.
    EXPECT_GE(made, 4);
    // Closing the chain back to the Branch is a cycle.
    const NodeId last = lastReached;
    // Guards the port lookups below, which would otherwise ask about a node that does not exist.
    ASSERT_NE(last, InvalidNodeId);
    const NodeId branch = ids[QStringLiteral("Branch")];
    EXPECT_FALSE(model->connectionPossible(
        ConnectionId{last, firstPortOf(last, PortType::Out), branch, firstPortOf(branch, PortType::In)},
        PortType::In, false, nullptr, true));

    model->clear();
    EXPECT_TRUE(model->allNodeIds().empty());
    // The ids are no longer in the model, but asking for their connections must still give an
    // empty answer, with nothing left over from the chain.
    for (const auto& [type, id] : ids)
        EXPECT_TRUE(model->allConnectionIds(id).empty()) << type.toStdString();
}

} // namespace

} // namespace graphModelTest
