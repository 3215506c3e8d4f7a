// Graph fragments: where copies land, what they carry, cut, duplicate, ids
// kept by undo, and fragments that are damaged or not fragments at all.
#include <gtest/gtest.h>

#include "tests/editor/graph/support/GraphTestSupport.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "editor/graph/GraphFragment.h"
#include "model/nodes/BaseNodeDataModel.h"

namespace fragmentsTest {

using namespace QtNodes;
using graphtest::addNodeAt;
using graphtest::makeModel;

namespace {

// This node type is wired from its output 0 to its inputs 0 and 1. A ConnectionId is written as
// out node, out port, in node, in port.
const QString kScale = QStringLiteral("TestScaleInteger");

QPointF positionOf(const BrindlewickGraphModel& model, NodeId id)
{
    return model.nodeData(id, NodeRole::Position).toPointF();
}

// The position of the pasted node of the given type with the smallest x.
std::map<QString, QPointF> pastedPositions(const BrindlewickGraphModel& model, const NodeIdSet& pasted)
{
    // The map has one entry per type name, and a later node of the same type replaces an earlier
    // one. Callers therefore paste nodes of different types.
    std::map<QString, QPointF> byCaption;
    for (NodeId id : pasted)
        byCaption[model.nodeModel(id)->name()] = positionOf(model, id);
    return byCaption;
}

// The stream must go through prepare() before the first write, and the reading side must do the
// same, or the two would not agree on the form of the data.
QByteArray fragmentBytes(const GraphFragment& fragment)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    GraphFragment::prepare(out);
    fragment.write(out);
    return bytes;
}

// Reads a fragment without the clipboard. With keepIds false it behaves like a paste, with true
// like an undo that wants the old ids back. The optional map receives old id to new id.
bool readBytes(BrindlewickGraphModel& model, const QByteArray& bytes, NodeIdSet& nodes,
               ConnectionIdSet& connections, bool keepIds, BrindlewickGraphModel::IdMap* map = nullptr)
{
    QDataStream in(bytes);
    GraphFragment::prepare(in);
    return model.readFragment(in, nodes, connections, QPointF(), keepIds, map);
}

// Each test gets its own object of this class and with it an empty model.
class Fragments : public ::testing::Test
{
protected:
    // The clipboard is shared by the whole process, so what an earlier test copied would otherwise
    // still be there.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    std::unique_ptr<BrindlewickGraphModel> model = makeModel();
};

TEST_F(Fragments, APasteLandsWithTheReferencePointOnThePastePosition)
{
    // Two nodes at a and b are copied and pasted at pasteAt. With anchorB the second node is
    // passed as the reference instead of leaving the choice to the copy.
    struct Case
    {
        const char* what;
        QPointF a, b;
        bool anchorB;
        QPointF pasteAt, expectA, expectB;
    };
    // The reference point is moved onto the paste position and the rest keeps its distance. Row
    // one: a (100, 50) goes to (0, 0), so b (300, 80) moves by (-100, -50) to (200, 30). Row two:
    // b goes to (10, 10), a shift of (-290, -70), which takes a to (-190, -20). Row three: at
    // equal x the smaller y wins, so b is the reference and a ends 50 below it.
    const Case cases[] = {
        {"leftmost node", {100, 50}, {300, 80}, false, {0, 0}, {0, 0}, {200, 30}},
        {"anchor", {100, 50}, {300, 80}, true, {10, 10}, {-190, -20}, {10, 10}},
        {"equal x: the upper one", {100, 90}, {100, 40}, false, {0, 0}, {0, 50}, {0, 0}},
    };
    for (const Case& k : cases) {
        // The cases share the fixture's model, so the nodes of the previous case have to go first.
        model->clear();
        const NodeId a = addNodeAt(*model, kScale, k.a);
        // The second node is of another type because pasted nodes have new ids and can only be
        // told apart by their type here.
        const NodeId b = addNodeAt(*model, QString::fromLatin1(graphtest::kFourIntegers), k.b);
        ASSERT_EQ(model->copyNodes({a, b}, k.anchorB ? b : InvalidNodeId, {}), 2) << k.what;
        NodeIdSet pasted;
        ConnectionIdSet connections;
        ASSERT_TRUE(model->pasteNodes(pasted, connections, k.pasteAt)) << k.what;
        const auto positions = pastedPositions(*model, pasted);
        EXPECT_EQ(positions.at(kScale), k.expectA) << k.what;
        EXPECT_EQ(positions.at(QString::fromLatin1(graphtest::kFourIntegers)), k.expectB) << k.what;
    }
}

TEST_F(Fragments, CommentsAloneUseTheLeftmostCommentAndAreCountedOnTheClipboard)
{
    model->addComment(CommentData{QRectF(50, 70, 100, 40), Qt::red, QStringLiteral("b"), QString()});
    model->addComment(
        CommentData{QRectF(20, 90, 80, 30), Qt::blue, QStringLiteral("a"), QStringLiteral("<i>x</i>")});
    // Id 7 does not exist and is skipped without an error, so two records come back for three ids.
    const auto records = model->copyCommentRecords({0, 1, 7});
    ASSERT_EQ(records.size(), 2);
    // The point is the corner of the leftmost comment, not of the common bounding box, which would
    // be (20, 70).
    EXPECT_EQ(BrindlewickGraphModel::commentsTopLeft(records), QPointF(20, 90));
    // The result counts nodes, so it is 0 although the comments were put on the clipboard.
    EXPECT_EQ(model->copyNodes({}, InvalidNodeId, records), 0);

    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    // The number of comments is stored as text under its own format, so it can be read without
    // parsing the fragment.
    EXPECT_EQ(mime->data(QStringLiteral("brindlewick/comments-count")), QByteArray("2"));
    // The fragment begins with its node count in four bytes, all zero when only comments were
    // copied.
    EXPECT_TRUE(mime->data(QStringLiteral("brindlewick/nodes")).startsWith(QByteArray(4, '\0')));

    NodeIdSet nodes;
    ConnectionIdSet connections;
    QList<CommentId> comments;
    ASSERT_TRUE(model->pasteNodes(nodes, connections, QPointF(0, 0), &comments));
    ASSERT_EQ(comments.size(), 2);
    // The reference (20, 90) lands on (0, 0), a shift of (-20, -90), so the comment at (50, 70)
    // moves to (30, -20). The sizes are unchanged.
    EXPECT_EQ(model->commentData(comments[0]).rect, QRectF(30, -20, 100, 40));
    EXPECT_EQ(model->commentData(comments[1]).rect, QRectF(0, 0, 80, 30));
    EXPECT_EQ(model->commentData(comments[1]).html, QStringLiteral("<i>x</i>"));
}

TEST_F(Fragments, CopyingNothingLeavesTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("keep me"));
    // An empty copy returns 0 like a copy of comments alone, so the result does not tell whether
    // the clipboard was written.
    EXPECT_EQ(model->copyNodes({}, InvalidNodeId, {}), 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("keep me"));
}

TEST_F(Fragments, EachPasteGetsNewIdsAndOnlyTheInnerConnections)
{
    const NodeId outside = addNodeAt(*model, kScale, {0, 0});
    const NodeId a = addNodeAt(*model, kScale, {100, 0});
    const NodeId b = addNodeAt(*model, kScale, {200, 0});
    // This connection has one end outside the copied set and must not be copied; the next one has
    // both ends inside.
    model->addConnection({outside, 0, a, 0});
    model->addConnection({a, 0, b, 0});
    model->setConnectionWaypoints({a, 0, b, 0}, {QPointF(150, 40)});
    model->copyNodes({a, b}, InvalidNodeId, {});

    NodeIdSet first, second;
    ConnectionIdSet firstConnections, secondConnections;
    ASSERT_TRUE(model->pasteNodes(first, firstConnections, QPointF(0, 500)));
    ASSERT_TRUE(model->pasteNodes(second, secondConnections, QPointF(0, 900)));
    EXPECT_EQ(first.size(), 2U);
    EXPECT_EQ(second.size(), 2U);
    // The new ids differ from those of the second paste and from the originals, so pasting twice
    // never replaces a node.
    for (NodeId id : first)
        EXPECT_FALSE(second.count(id) || id == a || id == b || id == outside);
    ASSERT_EQ(firstConnections.size(), 1U);
    const ConnectionId inner = *firstConnections.begin();
    EXPECT_TRUE(first.count(inner.outNodeId) && first.count(inner.inNodeId));
    // The leftmost node at (100, 0) lands on (0, 500), a shift of (-100, 500). The waypoint (150,
    // 40) moves along to (50, 540).
    EXPECT_EQ(model->connectionWaypoints(inner), QList<QPointF>{QPointF(50, 540)});
    // The outside node still has just its original connection, so neither paste was attached to
    // it.
    EXPECT_EQ(model->allConnectionIds(outside).size(), 1U);
}

TEST_F(Fragments, DuplicatesLieTwentyRightAndTwentyUp)
{
    const NodeId a = addNodeAt(*model, kScale, {100, 100});
    const NodeId b = addNodeAt(*model, kScale, {300, 100});
    model->addConnection({a, 0, b, 0});
    model->setConnectionWaypoints({a, 0, b, 0}, {QPointF(200, 150)});
    model->addComment(CommentData{QRectF(90, 60, 300, 100), Qt::gray, QStringLiteral("c"), QString()});

    NodeIdSet made;
    ConnectionIdSet madeConnections;
    QList<CommentId> madeComments;
    bool selectAsked = false;
    // The new ids are taken from the signal, and the handler copies them into locals because its
    // arguments end with the call.
    QObject::connect(model.get(), &BrindlewickGraphModel::nodesDuplicated,
                     [&](NodeIdSet n, ConnectionIdSet c, bool select, QList<CommentId> comments) {
                         made = n;
                         madeConnections = c;
                         selectAsked = select;
                         madeComments = comments;
                     });
    model->duplicateNodes({a, b}, true, model->copyCommentRecords({0}));

    ASSERT_EQ(made.size(), 2U);
    EXPECT_TRUE(selectAsked);
    // Pairs are used because QPointF has no ordering for a set, and a set because the order of the
    // new ids does not matter. The shift is (20, -20), upwards being the smaller y: (100, 100)
    // gives (120, 80) and (300, 100) gives (320, 80).
    std::set<std::pair<qreal, qreal>> positions;
    for (NodeId id : made)
        positions.insert({positionOf(*model, id).x(), positionOf(*model, id).y()});
    EXPECT_EQ(positions, (std::set<std::pair<qreal, qreal>>{{120, 80}, {320, 80}}));
    ASSERT_EQ(madeConnections.size(), 1U);
    EXPECT_EQ(model->connectionWaypoints(*madeConnections.begin()), QList<QPointF>{QPointF(220, 130)});
    ASSERT_EQ(madeComments.size(), 1);
    // Only the position of the comment is shifted, from (90, 60) to (110, 40); width and height
    // stay.
    EXPECT_EQ(model->commentData(madeComments[0]).rect, QRectF(110, 40, 300, 100));
}

TEST_F(Fragments, CutReportsTheOutsideConnectionsThenDeletesEverything)
{
    const NodeId outside = addNodeAt(*model, kScale, {0, 0});
    const NodeId a = addNodeAt(*model, kScale, {100, 0});
    const NodeId b = addNodeAt(*model, kScale, {200, 0});
    // The three connections form a ring, outside to a to b and back to outside, so the cut set has
    // one inner connection and an outer one in each direction.
    const ConnectionId in{outside, 0, a, 0};
    const ConnectionId inner{a, 0, b, 0};
    const ConnectionId out{b, 0, outside, 1};
    for (const ConnectionId& c : {in, inner, out})
        model->addConnection(c);
    bool reportedWhileAlive = false;
    ConnectionIdSet reportedInner, reportedOuter;
    QObject::connect(model.get(), &BrindlewickGraphModel::nodesCutted,
                     [&](NodeIdSet nodes, ConnectionIdSet connections, ConnectionIdSet ext,
                         BrindlewickGraphModel::CommentRecords) {
                         // The handler runs inside the signal, so it sees the model as it is at
                         // that moment. Receivers that save the nodes for undo need them to be
                         // still there.
                         reportedWhileAlive =
                             model->nodeExists(a) && model->connectionExists(in) && nodes.size() == 2;
                         reportedInner = connections;
                         reportedOuter = ext;
                     });
    EXPECT_EQ(model->cutNodes({a, b}, InvalidNodeId, {}), 2);
    EXPECT_TRUE(reportedWhileAlive);
    EXPECT_EQ(reportedInner, ConnectionIdSet{inner});
    // The outer connections are reported apart from the inner ones, because they join a node that
    // is not part of the cut.
    EXPECT_EQ(reportedOuter, (ConnectionIdSet{in, out}));
    EXPECT_FALSE(model->nodeExists(a));
    // Deleting the nodes takes the outer connections with them, leaving none that points to a
    // missing node.
    EXPECT_TRUE(model->allConnectionIds(outside).empty());
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("brindlewick/nodes")));
}

TEST_F(Fragments, KeepingIdsFollowsReusedIdsAndResolvesOutsideNodes)
{
    const NodeId outside = addNodeAt(*model, kScale, {0, 0});
    const NodeId a = addNodeAt(*model, kScale, {100, 0});
    const NodeId b = addNodeAt(*model, kScale, {200, 0});
    // One connection comes from a node that stays in the graph, the other lies between the two
    // nodes that will be deleted.
    const ConnectionIdSet all{{outside, 0, a, 0}, {a, 0, b, 0}};
    for (const ConnectionId& c : all)
        model->addConnection(c);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        GraphFragment::prepare(out);
        // A connection to a node id that is nowhere is written too.
        ConnectionIdSet written = all;
        written.insert({77, 0, b, 1});
        model->writeFragment(out, {a, b}, written, a, {});
    }
    // Frees both ids. The id of b stays free, while that of a is taken again below, so the two
    // nodes come back in different ways.
    model->deleteNodes({a, b}, {});
    // Meanwhile a's id went to another node.
    ASSERT_TRUE(model->addNodeWithId(kScale, a, AbstractGraphModel::RegularNode, QString(), true));

    NodeIdSet nodes;
    ConnectionIdSet connections;
    BrindlewickGraphModel::IdMap map;
    ASSERT_TRUE(readBytes(*model, bytes, nodes, connections, true, &map));
    ASSERT_EQ(map.size(), 2U);
    // A free id is kept, and a taken one is replaced by a new id that the map reports. Whoever
    // holds old ids must go through this map.
    EXPECT_EQ(map.at(b), b);
    const NodeId newA = map.at(a);
    EXPECT_NE(newA, a);
    // The ends are translated through the map: a becomes newA, b stays, and outside is found in
    // the graph under its own id. The connection from 77 is dropped, as no such node exists.
    EXPECT_EQ(connections, (ConnectionIdSet{{outside, 0, newA, 0}, {newA, 0, b, 0}}));
    // The node that now has a's old id must not inherit the connections of the deleted one.
    EXPECT_TRUE(model->allConnectionIds(a).empty());
}

TEST_F(Fragments, APasteNeverWiresToNodesOutsideTheFragment)
{
    const NodeId outside = addNodeAt(*model, kScale, {0, 0});
    // The fragment is built by hand, because it needs a connection to a node that has no record in
    // it.
    GraphFragment fragment;
    fragment.nodes.append({5, QPointF(), QSize(-1, -1), kScale, 0, QString(), {}});
    // Node 0 is "outside" in this graph, but not in the fragment.
    fragment.connections.append({ConnectionId{0, 0, 5, 0}, {}});
    NodeIdSet nodes;
    ConnectionIdSet connections;
    // With keepIds false an end without a node record is not looked up in the graph, so the
    // connection is dropped and the node itself still arrives.
    ASSERT_TRUE(readBytes(*model, fragmentBytes(fragment), nodes, connections, false));
    EXPECT_EQ(nodes.size(), 1U);
    EXPECT_TRUE(connections.empty());
    EXPECT_TRUE(model->allConnectionIds(outside).empty());
}

TEST_F(Fragments, ARecordOfAnUnknownTypeOrWithSurplusDataDoesNotDisturbTheOthers)
{
    GraphFragment fragment;
    // A record whose type cannot be created is skipped, and its data has to be skipped with it so
    // that the next record starts at the right byte.
    fragment.nodes.append({1, QPointF(), QSize(-1, -1), QStringLiteral("GoneType"), 0, QString(), "abc"});
    // A valid state followed by bytes its model does not read.
    QByteArray state;
    {
        // The probe node exists only to obtain real state bytes. Clearing the model afterwards
        // removes it and starts the ids again from 0, which the last check depends on.
        const NodeId probe = addNodeAt(*model, kScale, {});
        QDataStream out(&state, QIODevice::WriteOnly);
        GraphFragment::prepare(out);
        model->nodeModel(probe)->write(out);
        model->clear();
    }
    // Nine extra bytes follow the valid state. Each record stores the size of its data, so they
    // stay inside this record and do not shift the one after it.
    fragment.nodes.append(
        {2, QPointF(5, 5), QSize(-1, -1), kScale, 0, QString(), state + QByteArray(9, '\x7f')});
    fragment.nodes.append({3, QPointF(9, 9), QSize(-1, -1), kScale, 0, QString(), {}});
    // Joins two nodes that are created, so it survives; the next one starts at the unknown node
    // and is lost with it.
    fragment.connections.append({ConnectionId{2, 0, 3, 0}, {}});
    fragment.connections.append({ConnectionId{1, 0, 3, 1}, {}});
    // A comment with width 0 is left out, though its record is otherwise readable.
    fragment.comments.append(
        {4, QPointF(1, 1), QSizeF(0, 10), 0xff000000u, QStringLiteral("flat"), QString()});

    NodeIdSet nodes;
    ConnectionIdSet connections;
    ASSERT_TRUE(readBytes(*model, fragmentBytes(fragment), nodes, connections, false));
    EXPECT_EQ(nodes.size(), 2U);
    EXPECT_EQ(connections.size(), 1U);
    EXPECT_TRUE(model->allCommentIds().isEmpty());
    // The unknown record still used an id.
    EXPECT_EQ(model->nextNodeId(), 3U);
}

TEST_F(Fragments, DamagedOrForeignClipboardContentPastesNothing)
{
    GraphFragment good;
    good.nodes.append({0, QPointF(), QSize(-1, -1), kScale, 0, QString(), {}});
    good.connections.append({ConnectionId{0, 0, 0, 1}, {QPointF(1, 2)}});
    good.comments.append(
        {0, QPointF(), QSizeF(10, 10), 0xff00ff00u, QStringLiteral("t"), QStringLiteral("b")});
    // The damaged cases below are cut or altered copies of this one valid fragment, so each
    // differs from it in a single respect.
    const QByteArray whole = fragmentBytes(good);

    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    QByteArray hugeNodes = whole;
    // The count is stored with its highest byte first, so this turns 1 into 0x7f000001. Reading
    // must fail without trying to reserve room for that many records.
    hugeNodes[0] = '\x7f';
    QByteArray negativeSize = whole;
    // The data size of the node record is the last field before its data.
    const int sizeAt = 4 + 4 + 16 + 8 + 2 + kScale.size() + 4 + 2;
    // The terms are the node count, id, position, size, the type name with its length, kind and
    // the empty library id. With the 16 characters of the name that makes byte 56. Setting the top
    // byte there makes the signed size negative.
    negativeSize[sizeAt] = '\xff';
    // The cut at 20 bytes ends within the position of the node. The cut at 56 + 4 + 10 = 70 bytes
    // leaves the node record whole and ends within the ids of the first connection, so a readable
    // node alone is not enough.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"cut inside the node record", whole.left(20)},
        {"cut inside the connections", whole.left(sizeAt + 4 + 10)},
        {"node count far beyond the bytes", hugeNodes},
        {"negative node data size", negativeSize},
        {"plain text", QByteArray("hello, world")},
        {"all ones", QByteArray(64, '\xff')},
    };
    for (const Case& k : cases) {
        model->clear();
        // Not deleted here, because setMimeData() passes ownership to the clipboard.
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("brindlewick/nodes"), k.bytes);
        QGuiApplication::clipboard()->setMimeData(mime);
        NodeIdSet nodes;
        ConnectionIdSet connections;
        bool pastedSignal = false;
        const auto c =
            QObject::connect(model.get(), &BrindlewickGraphModel::nodesPasted, [&] { pastedSignal = true; });
        EXPECT_FALSE(model->pasteNodes(nodes, connections, QPointF())) << k.what;
        // The lambda refers to a variable of this loop pass, so the connection must end before
        // that variable does.
        QObject::disconnect(c);
        EXPECT_FALSE(pastedSignal) << k.what;
        // A failed paste leaves nothing behind, not even the records that could be read before the
        // damage.
        EXPECT_TRUE(model->allNodeIds().empty()) << k.what;
        EXPECT_TRUE(model->allCommentIds().isEmpty()) << k.what;
    }

    // Here the fragment's format is absent from the clipboard altogether, as after copying text in
    // another program.
    QGuiApplication::clipboard()->setText(QStringLiteral("not a fragment"));
    NodeIdSet nodes;
    ConnectionIdSet connections;
    EXPECT_FALSE(model->pasteNodes(nodes, connections, QPointF()));
    EXPECT_TRUE(model->allNodeIds().empty());
}

// Works on the fragment alone, so it needs neither a model nor the clipboard and uses no fixture.
TEST(GraphFragmentForm, BytesFollowTheLayoutAndKeepEveryCharacter)
{
    GraphFragment fragment;
    // The library id has a character outside Latin-1 and the type name has none, so both ways of
    // writing a short string are covered.
    fragment.nodes.append({7, QPointF(1.5, -2), QSize(30, 40), QStringLiteral("Ab"), 2,
                           QStringLiteral("\u5e93"), QByteArray("\x01\x02", 2)});
    fragment.connections.append({ConnectionId{7, 1, 8, 2}, {QPointF(0.5, 0)}});
    fragment.comments.append({3, QPointF(0, 1), QSizeF(2, 3), 0x80112233u, QStringLiteral("T"), QString()});
    // The bytes are spelled out, so a change made to writing and reading alike would still be
    // noticed. Numbers have their highest byte first. "Ab" takes a two-byte length and one byte
    // per character; the other string has the marker ffff, then a four-byte length of 2 and
    // UTF-16. The null comment body is the length ffffffff with nothing after it.
    const QByteArray expected = QByteArray::fromHex("00000001"                         // node count
                                                    "00000007"                         // id
                                                    "3ff8000000000000c000000000000000" // position (1.5, -2)
                                                    "0000001e00000028"                 // size 30 x 40
                                                    "00024162"                         // "Ab"
                                                    "00000002"                         // kind: library
                                                    "ffff000000025e93" // library id: marker, QString
                                                    "000000020102"     // data
                                                    "00000001"         // connection count
                                                    "00000007000000010000000800000002" // ids
                                                    "00000001"                         // one waypoint
                                                    "3fe00000000000000000000000000000" // (0.5, 0)
                                                    "00000001"                         // comment count
                                                    "00000003"                         // id
                                                    "00000000000000003ff0000000000000" // top-left (0, 1)
                                                    "40000000000000004008000000000000" // size 2 x 3
                                                    "80112233"                         // rgba
                                                    "000000020054"                     // "T"
                                                    "ffffffff");                       // null body
    // Compared as hex, so that a failure prints readable text.
    EXPECT_EQ(fragmentBytes(fragment).toHex(), expected.toHex());

    GraphFragment back;
    // Reads the spelled-out bytes and not the writer's output, which checks the reader on its own.
    QDataStream in(expected);
    GraphFragment::prepare(in);
    ASSERT_TRUE(back.read(in));
    EXPECT_EQ(back.nodes.at(0).libraryId, QStringLiteral("\u5e93"));
    EXPECT_EQ(back.nodes.at(0).data, QByteArray("\x01\x02", 2));
    EXPECT_EQ(back.connections.at(0).waypoints, QList<QPointF>{QPointF(0.5, 0)});
}

} // namespace

} // namespace fragmentsTest
