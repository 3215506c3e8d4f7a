/*
 * Drives mouse drags of a node over a connection and checks what the canvas shows, changes and
 * reports. build() lays out a small graph, dragOver() presses the free node and moves it until its
 * centre lies on the middle of c, and the test then releases, moves away or changes the model in
 * mid-drag. The outcome is read from the model, from the scene's items and from the logged user
 * lines, which have to agree. Two tests use no mouse and call the node's port search and
 * downstream shift directly.
 */
#include "tests/canvas/ConnectionTestFixture.h"

#include "tests/canvas/support/PlaceholderNodeModel.h"

#include <QtCore/QPointer>

#include <limits>
#include <set>

using namespace QtNodes;
using canvastest::describe;

namespace {

// Points are written as x:y with blanks between them, so (100, 200) and (400, 200) give "[100:200
// 400:200]" and an empty list gives "[]". The result is compared as part of whole log lines, so it
// has to match their format to the character.
QString pointList(const QList<QPointF>& list)
{
    QStringList parts;
    for (const QPointF& p : list)
        parts.append(QStringLiteral("%1:%2").arg(p.x()).arg(p.y()));
    return "[" + parts.join(' ') + "]";
}

QString idList(const QList<NodeId>& list)
{
    QStringList parts;
    for (NodeId id : list)
        parts.append(QString::number(id));
    return "[" + parts.join(' ') + "]";
}

// A chain Source -> Pass (p1) -> Pass (p2) with the gap between Source and p1
// chosen by the test, and a free Pass node below, dragged onto the first
// connection.
class CanvasNodeConnectionDrop : public canvastest::CanvasViewFixture
{
protected:
    // Can be called again within a test once the scene is dropped and the model emptied; the ids
    // and c are then overwritten with those of the new graph.
    void build(double gap)
    {
        model.setReplacing(true);
        src = model.addNodeAt("Source", QPointF(100, 200));
        show();
        // The width is read from the node's item, so show() has to come before this. The gap runs
        // from Source's right edge: a width of 120 and a gap of 400 put p1 at x 620 and p2 at x
        // 920.
        const double srcWidth = node(src)->nodeSize().width();
        p1 = model.addNodeAt("Pass", QPointF(100 + srcWidth + gap, 200));
        p2 = model.addNodeAt("Pass", QPointF(100 + srcWidth + gap + 300, 200));
        other = model.addNodeAt("Sink", QPointF(100, 800));
        free = model.addNodeAt("Pass", QPointF(300, 550));
        c = ConnectionId{src, 0, p1, 0};
        model.addConnection(c);
        model.addConnection(ConnectionId{p1, 0, p2, 0});
        // Cleared last, so that nothing logged while the graph was set up can show in the lines a
        // test compares.
        log->clear();
    }
    // Grab point of the free node and where it goes so that the node's centre
    // lies on the middle of the connection.
    QPointF grab() const { return body(free); }
    QPointF target() const
    {
        const QPointF mid = item(c)->connectionPath().pointAtPercent(0.5);
        const QSize s = node(free)->nodeSize();
        // The grab point is moved by what the node's corner still has to travel. A node of 100 by
        // 60 at (300, 550) and a path middle at (500, 240) need the corner at (450, 210), a shift
        // of (150, -340). Once the node has arrived the shift is zero and the grab point itself
        // comes back, so tests can release at target() after a drag.
        return grab() + (mid - QPointF(s.width() / 2.0, s.height() / 2.0)) - node(free)->pos();
    }
    void dragOver()
    {
        driver->press(grab());
        // Both ends are read before the first move, because target() depends on where the node is
        // now and would change from step to step.
        const QPointF from = grab();
        const QPointF to = target();
        // The steps end at a quarter, a half, three quarters and the whole way. Dividing by 4.0
        // keeps the fraction; an integer division would give 0 until the last step.
        for (int step = 1; step <= 4; ++step)
            driver->move(from + (to - from) * (step / 4.0));
    }

    NodeId src = InvalidNodeId, p1 = InvalidNodeId, p2 = InvalidNodeId, other = InvalidNodeId,
           free = InvalidNodeId;
    // The connection target() aims at, so a test that does not call build() has to set it before
    // dragging.
    ConnectionId c;
};

TEST_F(CanvasNodeConnectionDrop, DragShowsTheCandidateAndItsPreviews)
{
    build(400);
    dragOver();
    NodeGraphicsObject* n = node(free);
    ASSERT_TRUE(n->insertionCandidateValid());
    EXPECT_EQ(n->insertionCandidate(), c);
    EXPECT_TRUE(item(c)->itemState().highlighted());
    // Preview 0 leads into the dragged node and preview 1 out of it, in the order of the two
    // connections that a release would create.
    const ConnectionId first{src, 0, free, 0};
    const ConnectionId second{free, 0, p1, 0};
    for (int i = 0; i < 2; ++i) {
        ConnectionGraphicsObject* preview = n->insertionPreview(i);
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isConstruction());
        EXPECT_EQ(preview->zValue(), 3);
        EXPECT_EQ(preview->scene(), scene.get());
        EXPECT_EQ(preview->connectionId(), i == 0 ? first : second);
    }
    // The preview's ends sit on the ports it joins.
    EXPECT_EQ(n->insertionPreview(1)->mapToScene(n->insertionPreview(1)->endPoint(PortType::In)),
              port(p1, PortType::In, 0));
    // Moving away clears everything.
    driver->move(QPointF(600, 800));
    // The button is still down here, so the candidate, both previews and the highlight have to go
    // on the move itself and not wait for the release.
    EXPECT_FALSE(n->insertionCandidateValid());
    EXPECT_EQ(n->insertionPreview(0), nullptr);
    EXPECT_EQ(n->insertionPreview(1), nullptr);
    EXPECT_FALSE(item(c)->itemState().highlighted());
    driver->release(QPointF(600, 800));
}

TEST_F(CanvasNodeConnectionDrop, ReleaseInsertsAndShiftsDownstream)
{
    struct Case
    {
        double gap;
    };
    // The narrow gap forces the downstream nodes to make room, the wide one leaves them where they
    // are.
    for (const Case k : {Case{100}, Case{1000}}) {
        // Scene and view go before the nodes are deleted, so the model is emptied with no old
        // scene following it and build() starts afresh.
        scene.reset();
        view.reset();
        for (NodeId n : model.allNodeIds())
            model.deleteNode(n);
        build(k.gap);
        const QPointF p1Start = model.nodeData(p1, NodeRole::Position).toPointF();
        const QPointF p2Start = model.nodeData(p2, NodeRole::Position).toPointF();
        const QPointF otherStart = model.nodeData(other, NodeRole::Position).toPointF();
        const QPointF freeStart = node(free)->pos();
        dragOver();
        ASSERT_TRUE(node(free)->insertionCandidateValid());
        driver->release(target());
        const QPointF freeEnd = node(free)->pos();
        const ConnectionId first{src, 0, free, 0};
        const ConnectionId second{free, 0, p1, 0};
        EXPECT_FALSE(model.connectionExists(c));
        EXPECT_TRUE(model.connectionExists(first));
        EXPECT_TRUE(model.connectionExists(second));
        EXPECT_NE(item(first), nullptr);
        EXPECT_NE(item(second), nullptr);
        EXPECT_EQ(node(free)->insertionPreview(0), nullptr);

        // The inserted node wants its own width plus 80 between the two ends. For a width of 150,
        // a gap of 100 gives 130, the distance p1 and p2 are moved to the right; a gap of 1000
        // gives -770 and nothing moves.
        const double needed = node(free)->nodeSize().width() + 80 - k.gap;
        QList<NodeId> ids{free};
        QList<QPointF> starts{freeStart}, ends{freeEnd};
        if (needed > 0) {
            ids << p1 << p2;
            starts << p1Start << p2Start;
            ends << p1Start + QPointF(needed, 0) << p2Start + QPointF(needed, 0);
        }
        // The node's width depends on the font, so this makes sure that the two gaps really fall
        // on different sides of the rule.
        EXPECT_EQ(needed > 0, k.gap < 200) << needed;
        // One shifted node is read from the model and the other from its item, so a shift that
        // reached just one of the two would show.
        EXPECT_EQ(model.nodeData(p1, NodeRole::Position).toPointF(), needed > 0 ? ends[1] : p1Start);
        EXPECT_EQ(node(p2)->pos(), needed > 0 ? ends[2] : p2Start);
        EXPECT_EQ(model.nodeData(other, NodeRole::Position).toPointF(), otherStart);
        // The line names the inserted node, the connection removed, the two added, and then ids,
        // starts and ends in parallel, with the inserted node first. Comparing the whole list also
        // proves that no separate move was reported.
        const QString expected = QStringLiteral("userNodeInsertedIntoConnection %1 %2 %3 %4 %5 %6")
                                     .arg(free)
                                     .arg(describe(ConnectionSelectionList{{c, false}}),
                                          describe(ConnectionSelectionList{{first, false}, {second, false}}),
                                          idList(ids), pointList(starts), pointList(ends));
        EXPECT_EQ(userLines(), QStringList{expected}) << k.gap;
    }
}

TEST_F(CanvasNodeConnectionDrop, AltAtTheReleaseIsAPlainMove)
{
    build(400);
    const QPointF start = node(free)->pos();
    dragOver();
    ASSERT_TRUE(node(free)->insertionCandidateValid());
    // The candidate was valid up to this point, so the modifier held at the release alone has to
    // turn the insertion into a move and still clear the highlight and previews.
    driver->release(target(), Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(model.connectionExists(c));
    EXPECT_FALSE(item(c)->itemState().highlighted());
    EXPECT_EQ(node(free)->insertionPreview(0), nullptr);
    EXPECT_EQ(userLines(), QStringList{QStringLiteral("userNodesMoved [%1] %2 %3 {}")
                                           .arg(free)
                                           .arg(pointList({start}), pointList({node(free)->pos()}))});
}

TEST_F(CanvasNodeConnectionDrop, AltDuringTheDragShowsNoCandidate)
{
    build(400);
    driver->press(grab(), Qt::LeftButton);
    driver->move(target(), Qt::AltModifier);
    EXPECT_FALSE(node(free)->insertionCandidateValid());
    EXPECT_EQ(node(free)->insertionPreview(0), nullptr);
    driver->release(target(), Qt::LeftButton, Qt::AltModifier);
    EXPECT_TRUE(model.connectionExists(c));
}

TEST_F(CanvasNodeConnectionDrop, ConnectedNodesAreNeverInserted)
{
    build(400);
    // One connection, even on the output side, is enough to rule the node out; its input is still
    // free.
    model.addConnection(ConnectionId{free, 0, other, 0});
    dragOver();
    EXPECT_FALSE(node(free)->insertionCandidateValid());
    EXPECT_EQ(node(free)->insertionPreview(0), nullptr);
    driver->release(target());
    EXPECT_TRUE(model.connectionExists(c));
    ASSERT_EQ(userLines().size(), 1);
    EXPECT_TRUE(userLines().first().startsWith("userNodesMoved"));
}

TEST_F(CanvasNodeConnectionDrop, PreviewsGoWithTheNodeItem)
{
    // Deleting the dragged node, or a full reset of the scene, during the drag
    // leaves no preview behind in the scene.
    for (bool reset : {false, true}) {
        scene.reset();
        view.reset();
        for (NodeId n : model.allNodeIds())
            model.deleteNode(n);
        build(400);
        dragOver();
        ASSERT_TRUE(node(free)->insertionCandidateValid());
        // QPointer turns null when its object is destroyed, so the checks after the deletion never
        // touch a dangling pointer.
        QPointer<ConnectionGraphicsObject> first = node(free)->insertionPreview(0);
        QPointer<ConnectionGraphicsObject> second = node(free)->insertionPreview(1);
        ASSERT_TRUE(first && second);
        if (reset)
            emit model.modelFullyUpdated();
        else
            model.deleteNode(free);
        EXPECT_TRUE(first.isNull()) << reset;
        EXPECT_TRUE(second.isNull()) << reset;
        int constructionItems = 0;
        // The whole scene is searched, which also finds a preview no node refers to any more. The
        // type is tested before the cast because items() returns items of other kinds too.
        for (QGraphicsItem* i : scene->items())
            if (i->type() == ConnectionItemType &&
                static_cast<ConnectionGraphicsObject*>(i)->isConstruction())
                ++constructionItems;
        EXPECT_EQ(constructionItems, 0) << reset;
        ASSERT_NE(item(c), nullptr);
        EXPECT_FALSE(item(c)->itemState().highlighted()) << reset;
        // The button is still down although the pressed node was deleted or the scene reset, so
        // the release must cope with that as well.
        driver->release(QPointF(600, 800));
    }
}

TEST_F(CanvasNodeConnectionDrop, EqualScoresChooseTheItemOnTop)
{
    model.setReplacing(true);
    src = model.addNodeAt("Source", QPointF(100, 200));
    // Both sinks stand on the same spot, so the two paths coincide and their scores are equal; the
    // z value set in the loop is all that tells the connections apart.
    const NodeId sinkA = model.addNodeAt("Sink", QPointF(800, 200));
    const NodeId sinkB = model.addNodeAt("Sink", QPointF(800, 200));
    free = model.addNodeAt("Pass", QPointF(300, 550));
    const ConnectionId toA{src, 0, sinkA, 0};
    const ConnectionId toB{src, 0, sinkB, 0};
    model.addConnection(toA);
    model.addConnection(toB);
    show();
    for (const ConnectionId& top : {toA, toB}) {
        item(toA)->setZValue(top == toA ? 5 : 2);
        item(toB)->setZValue(top == toB ? 5 : 2);
        c = toA;
        const QPointF from = node(free)->pos();
        dragOver();
        ASSERT_TRUE(node(free)->insertionCandidateValid());
        EXPECT_EQ(node(free)->insertionCandidate(), top);
        EXPECT_TRUE(item(top)->itemState().highlighted());
        EXPECT_FALSE(item(top == toA ? toB : toA)->itemState().highlighted());
        // Back to where it came from: released without a candidate.
        const QPointF back = grab() + (from - node(free)->pos());
        driver->move(back);
        EXPECT_FALSE(node(free)->insertionCandidateValid());
        driver->release(back);
        EXPECT_TRUE(model.connectionExists(toA));
        EXPECT_TRUE(model.connectionExists(toB));
    }
}

TEST_F(CanvasNodeConnectionDrop, NearestPortHonoursTheDataType)
{
    build(400);
    const NodeId sink = model.addNodeAt("Sink", QPointF(400, 400));
    NodeGraphicsObject* n = node(sink);
    // Starts at a value that is no valid answer here, so the 0 expected below must have been
    // written by the call.
    int port = 7;
    const QString integer = canvastest::integerType().id;
    const double dInt = n->nearestPortToPath(PortType::In, integer, *item(c), port);
    EXPECT_EQ(port, 0);
    const double dString = n->nearestPortToPath(PortType::In, canvastest::stringType().id, *item(c), port);
    EXPECT_EQ(port, 1);
    EXPECT_LT(dInt, std::numeric_limits<double>::max());
    EXPECT_GT(dString, dInt); // port 1 lies below port 0, farther from the path above
    // With no port that fits, the distance is the largest double and the port is -1, so a caller
    // comparing distances never prefers it.
    EXPECT_EQ(n->nearestPortToPath(PortType::Out, integer, *item(c), port),
              std::numeric_limits<double>::max());
    EXPECT_EQ(port, -1);
}

TEST_F(CanvasNodeConnectionDrop, DownstreamShiftVisitsEachNodeOnce)
{
    build(400);
    // p1 -> p2, p1 -> p3, p2 -> p4, p3 -> p4: p4 is reached twice, listed once.
    const NodeId p3 = model.addNodeAt("Pass", QPointF(900, 400));
    const NodeId p4 = model.addNodeAt("Pass", QPointF(1100, 300));
    model.addConnection(ConnectionId{p1, 0, p3, 0});
    model.addConnection(ConnectionId{p2, 0, p4, 0});
    model.addConnection(ConnectionId{p3, 0, p4, 0});
    QList<NodeId> ids;
    QList<QPointF> starts, ends;
    node(free)->shiftDownstreamNodes(p1, 25, ids, starts, ends);
    ASSERT_EQ(ids.size(), 4);
    EXPECT_EQ(ids.first(), p1);
    EXPECT_EQ(ids.last(), p4);
    // p2 and p3 are equally far from p1, so their order is left open and the ids are compared as a
    // set. The extra parentheses keep the macro from splitting its arguments at the commas.
    EXPECT_EQ((std::set<NodeId>(ids.begin(), ids.end())), (std::set<NodeId>{p1, p2, p3, p4}));
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // The starts still equal the model's positions after the call, so it fills the lists and
        // leaves moving the nodes to its caller.
        EXPECT_EQ(starts[i], model.nodeData(ids[i], NodeRole::Position).toPointF());
        EXPECT_EQ(ends[i], starts[i] + QPointF(25, 0));
    }
}

} // namespace
