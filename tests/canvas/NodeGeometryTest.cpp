/*
 * Checks the sizes, rectangles and hit tests of a node's item against values worked out here from
 * font metrics and layout rules. show() puts a node with body items of known size into the model
 * and builds a scene on it; the tests then read the item, change its size through the scene or the
 * model, and read it again. Expected numbers are built from the measured font and the port
 * diameter in StyleSet, since both can differ between machines and styles. Coordinates are the
 * node's own unless a point is mapped to the scene.
 */
#include "canvas/BasicGraphicsScene.h"
#include "canvas/NodeDelegateModel.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

#include "canvas/NodeDelegateModelRegistry.h"

#include "tests/canvas/support/FixedWidgetItem.h"
#include "tests/canvas/support/PlaceholderNodeModel.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <QtGui/QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>

using namespace QtNodes;
using canvastest::FixedWidgetItem;
using canvastest::TestGraphModel;

namespace {

// What the node geometry must give, computed here from the font metrics of
// this machine's default font and the layout rules.
struct Expected
{
    int fh;
    int capW;
    int capH;
    double d;

    explicit Expected(const QString& caption)
    {
        // The caption is measured in bold, while the port rows use the height of the plain default
        // font.
        QFont bold;
        bold.setWeight(QFont::Bold);
        const QRect bounds = QFontMetrics(bold).boundingRect(caption);
        fh = QFontMetrics(QFont()).height();
        capW = bounds.width();
        // The caption row is at least 28 high, with 14 more above it: text 17 high gives 42, text
        // 30 high gives 44.
        capH = std::max(bounds.height(), 28) + 14;
        d = StyleSet::nodeStyle().ConnectionPointDiameter;
    }
    int captionRow(bool checkable) const
    {
        // The caption needs its text, 30 for a check box and a square as high as the row on both
        // sides. A text 28 wide with capH 42 needs 30 + 28 + 56 = 114 when checkable and 84
        // otherwise.
        return std::max(0, (checkable ? 30 : 0) + capW + 2 * (capH - 14));
    }
};

class CanvasNodeGeometry : public ::testing::Test
{
protected:
    // A node of the type with the given body items, shown in a fresh scene.
    NodeGraphicsObject* show(const QString& type, QList<QSharedPointer<FixedWidgetItem>> left = {},
                             QList<QSharedPointer<FixedWidgetItem>> right = {})
    {
        id = model.addNodeAt(type, QPointF(100, 50));
        // The items are added before the scene is built, so the node's first layout already counts
        // them.
        auto list = model.delegateModel(id)->widgetsList();
        for (const auto& item : left)
            list->appendItem(item);
        for (const auto& item : right)
            list->appendOutputItem(item);
        scene = std::make_unique<BasicGraphicsScene>(model);
        return scene->nodeGraphicsObject(id);
    }

    TestGraphModel model;
    // Declared after the model and therefore destroyed before it, since the scene is built on that
    // model.
    std::unique_ptr<BasicGraphicsScene> scene;
    NodeId id = InvalidNodeId;
};

QSharedPointer<FixedWidgetItem> item(int h, int label, int minValue, int prefValue)
{
    return QSharedPointer<FixedWidgetItem>::create(h, label, minValue, prefValue);
}

TEST_F(CanvasNodeGeometry, CheckableNodeWithBodyItems)
{
    NodeGraphicsObject* node =
        show("Pass", {item(22, 40, 5, 20), item(30, 10, 50, 60)}, {item(18, 5, 15, 25)});
    ASSERT_NE(node, nullptr);
    const Expected e("Pass");
    EXPECT_EQ(node->fontHeight(), e.fh);
    EXPECT_EQ(node->captionHeight(), e.capH);
    EXPECT_EQ(node->captionTextWidth(), e.capW);

    // Body: max(22 + 30 + 4, 18); ports: one row (in port 0 sits in the caption).
    const int height = e.capH + std::max(56, e.fh + 10);
    // A column is as wide as its widest label plus preferred value: 40 + 20 and 10 + 60 give 70 on
    // the left, 5 + 25 gives 30 on the right. With the fixed 10 that makes 110, and a wider
    // caption row wins.
    const int width = std::max(70 + 30 + 10, e.captionRow(true));
    EXPECT_EQ(node->nodeSize(), QSize(width, height));
    EXPECT_EQ(model.nodeData(id, NodeRole::Size).toSize(), QSize(width, height));
    // Width beyond what the body needs goes to the left column. If the caption row asks for 114,
    // the left column gets 74 and the right one stays at 30.
    EXPECT_EQ(model.delegateModel(id)->widgetsList()->leftColumnWidth(), width - 30 - 10);

    const double d = e.d;
    // Port centres lie d outside the node's edges. For capH 42, d 8 and a font height of 17, port
    // 0 sits at y 14 + 14 - 8 = 20 and port 1 at 42 + 13.5 = 55.5.
    EXPECT_EQ(node->portPosition(PortType::In, 0), QPointF(-d, (e.capH - 14) * 0.5 + 14 - d));
    EXPECT_EQ(node->portPosition(PortType::In, 1), QPointF(-d, e.capH + 0.5 * (e.fh + 10)));
    EXPECT_EQ(node->portPosition(PortType::Out, 0), QPointF(width + d, e.capH + 0.5 * (e.fh + 10)));
    EXPECT_EQ(node->portPosition(PortType::None, 0), QPointF(0, 0));
    EXPECT_EQ(node->portPositionOrOrigin(PortType::Out, -1), QPointF(0, 0));
    // The box is 24 wide in a slot of 30, hence the 3 on its left, and it is centred in the
    // caption row: for capH 42 and d 8 its top is 2 + 14 - 8 = 8.
    EXPECT_EQ(node->checkBoxRect(),
              QRectF((width - e.capW - 30) * 0.5 - d + 3, (e.capH - 38) * 0.5 + 14 - d, 24, 24));
    // The bounds reach 2 * d past each edge, which leaves a margin of d around the port centres.
    EXPECT_EQ(node->boundingRect(), QRectF(-2 * d, -2 * d, width + 4 * d, height + 4 * d));
    EXPECT_EQ(node->resizableMarkRect(), QRect(width - 7, height - 7, 7, 7));
    EXPECT_EQ(node->zValue(), 101);
    EXPECT_EQ(node->pos(), QPointF(100, 50));
    // The value is QGraphicsItem::UserType + 1.
    EXPECT_EQ(node->type(), 0x10001);

    const int cw = 30 + e.capW;
    // The casts cut off fractions, so each sum must be formed in full before it is cast; rounding
    // the parts separately could be a pixel off. For width 114, cw 58 and d 8 the rectangle starts
    // at (20, 6) and is 74 by 28.
    const QRect r(int((width - cw) * 0.5 - d), int(14 - d), int(cw + 2 * d), e.capH - 14);
    EXPECT_EQ(node->captionContentRect(), r);
    EXPECT_EQ(node->captionTextRect(), r.adjusted(30, 0, 0, 0));
    EXPECT_EQ(node->captionButtonRect(1), QRect(int(width + d + 1) - 28, int(2 - d), 10, 10));
    EXPECT_EQ(node->nodeMenuButtonRect(),
              QRect(int(width + d - (e.capH - 14) - 1), r.top(), e.capH - 14, e.capH - 14));
}

TEST_F(CanvasNodeGeometry, BodyRowsAndTheColumnGap)
{
    NodeGraphicsObject* node =
        show("Source", {item(22, 40, 5, 20), item(30, 10, 50, 60)}, {item(18, 5, 15, 25)});
    const Expected e("Source");
    const auto list = model.delegateModel(id)->widgetsList();
    // The left column starts at x 5 and the first row 2 below the caption; the probes are placed
    // relative to these.
    const double left = list->leftColumnWidth();
    const double top = e.capH + 2;
    struct Probe
    {
        QPointF point;
        int column; // 0 left, 1 right, -1 none
        int row;
    } probes[] = {
        {{5, top}, 0, 0},                  // the row's corner (closed rectangle)
        {{5 + left, top + 22}, 0, 0},      // the opposite corner
        {{6, top + 22 + 4}, 0, 1},         // second row after the gap of 4
        {{6, top + 22 + 2}, -1, -1},       // in the gap
        {{left + 5.5, top + 3}, 1, 0},     // the one-pixel gap belongs to the right item
        {{left + 5 + 30, top + 18}, 1, 0}, // right column: width 5 + 25
        {{left + 5 + 30.5, top + 3}, -1, -1},
        {{2, top + 3}, -1, -1},
    };
    for (const Probe& p : probes) {
        // bodyItemAt() overwrites the point it is given, so a copy is passed and the probe keeps
        // the original for the comparison.
        QPointF point = p.point;
        QRectF rect;
        const auto hit = node->bodyItemAt(point, rect);
        if (p.column < 0) {
            EXPECT_EQ(hit, nullptr) << p.point.x() << "," << p.point.y();
            continue;
        }
        const auto& column = p.column == 0 ? list->items() : list->outputItems();
        EXPECT_EQ(hit, column.at(p.row)) << p.point.x() << "," << p.point.y();
        // After a hit the point is relative to the item. In the second row, (6, top + 26) less the
        // corner (5, top + 26) gives (1, 0).
        EXPECT_EQ(point, p.point - rect.topLeft());
    }
    // Items were given their column widths.
    EXPECT_EQ(list->items().first()->size(), QSize(int(left), 22));
    EXPECT_EQ(list->outputItems().first()->size(), QSize(30, 18));
}

TEST_F(CanvasNodeGeometry, HiddenCaption)
{
    NodeGraphicsObject* node = show("Bare");
    const Expected e("Bare");
    EXPECT_EQ(node->captionHeight(), 0);
    EXPECT_EQ(node->captionTextWidth(), 0);
    EXPECT_EQ(node->portPosition(PortType::In, 0).y(), 0.5 * (e.fh + 10));
    // Width from the body alone: 0 + 0 + 10.
    EXPECT_EQ(node->nodeSize(), QSize(10, e.fh + 10));
    // Without a caption there are no caption buttons and no menu, even at places near the node's
    // top right corner.
    EXPECT_EQ(node->captionButtonAt(QPointF(node->nodeSize().width(), -5)), -1);
    QPointF menu(node->nodeSize().width() + 5, 5);
    EXPECT_FALSE(node->pressNodeMenu(menu));
}

TEST_F(CanvasNodeGeometry, PortRowsOfCheckableNodes)
{
    canvastest::PlaceholderLook look{
        "Three",
        "Three",
        {canvastest::integerType(), canvastest::integerType(), canvastest::integerType()},
        {canvastest::integerType()}};
    // Has to be set before the registration below, because the lambda copies the look at that
    // moment.
    look.checkable = true;
    model.dataModelRegistry()->registerModel(
        "Three", [look](bool w) { return std::make_unique<canvastest::PlaceholderNodeModel>(look, w); });
    canvastest::PlaceholderLook none{
        "NoIn", "NoIn", {}, {canvastest::integerType(), canvastest::integerType()}};
    none.checkable = true;
    model.dataModelRegistry()->registerModel(
        "NoIn", [none](bool w) { return std::make_unique<canvastest::PlaceholderNodeModel>(none, w); });
    NodeGraphicsObject* three = show("Three");
    // Added while the scene already exists, so the scene has to create this item itself when the
    // model gains the node.
    const NodeId noIn = model.addNodeAt("NoIn", QPointF(0, 0));
    NodeGraphicsObject* noInNode = scene->nodeGraphicsObject(noIn);
    const int fh = Expected("Three").fh;
    // Four in ports with the check box: three rows below the caption.
    EXPECT_EQ(three->nodeSize().height(), three->captionHeight() + 3 * (fh + 10));
    // One in port (the check box) and two outputs: two rows.
    EXPECT_EQ(noInNode->nodeSize().height(), noInNode->captionHeight() + 2 * (fh + 10));
}

// The positions of a whole side, read at once, are the ones asked port by
// port: for a checkable node's in ports (the first in the caption row), its
// outputs, a node without caption, and None.
TEST_F(CanvasNodeGeometry, PortPositionsOfASideAreEachPortsPosition)
{
    NodeGraphicsObject* pass = show("Pass");
    const NodeId bare = model.addNodeAt("Bare", QPointF(0, 300));
    NodeGraphicsObject* bareNode = scene->nodeGraphicsObject(bare);
    for (NodeGraphicsObject* node : {pass, bareNode}) {
        for (PortType side : {PortType::In, PortType::Out}) {
            const NodeRole role =
                side == PortType::In ? NodeRole::NumberOfInPorts : NodeRole::NumberOfOutPorts;
            // The count comes from the model and is asserted against the list's size, so indexing
            // the list in the loop stays in range.
            const unsigned count = model.nodeData(node->nodeId(), role).toUInt();
            const QList<QPointF> positions = node->portPositions(side);
            ASSERT_EQ(positions.size(), qsizetype(count));
            for (PortIndex k = 0; k < count; ++k)
                EXPECT_EQ(positions[k], node->portPosition(side, k)) << node->nodeId() << " " << k;
        }
        EXPECT_TRUE(node->portPositions(PortType::None).isEmpty());
    }
    // The first in port of the checkable node is the caption row's.
    ASSERT_GE(pass->portPositions(PortType::In).size(), 2);
    EXPECT_LT(pass->portPositions(PortType::In)[0].y(), pass->captionHeight());
    EXPECT_GT(pass->portPositions(PortType::In)[1].y(), pass->captionHeight());
}

TEST_F(CanvasNodeGeometry, PortHitToleranceIsStrict)
{
    NodeGraphicsObject* node = show("Source");
    const QPointF c = node->mapToScene(node->portPosition(PortType::Out, 1));
    const double d = StyleSet::nodeStyle().ConnectionPointDiameter;
    const QTransform t = node->sceneTransform();
    EXPECT_EQ(node->portAt(PortType::Out, c, t), 1);
    // The reach is 1.5 * d and its end does not count: for d 8, a point 11.99 away hits and one
    // exactly 12 away misses.
    EXPECT_EQ(node->portAt(PortType::Out, c + QPointF(0, 1.5 * d - 0.01), t), 1);
    EXPECT_EQ(node->portAt(PortType::Out, c + QPointF(1.5 * d, 0), t), -1);
    EXPECT_EQ(node->portAt(PortType::In, c, t), -1); // Source has no inputs
    EXPECT_EQ(node->portAt(PortType::None, c, t), -1);
    QPointF scenePos;
    EXPECT_TRUE(scene->portScenePosition(id, PortType::Out, 1, scenePos));
    EXPECT_EQ(scenePos, c);
    // A side without ports and an id the model does not know are answered with false.
    EXPECT_FALSE(scene->portScenePosition(id, PortType::None, 1, scenePos));
    EXPECT_FALSE(scene->portScenePosition(99, PortType::Out, 1, scenePos));
}

TEST_F(CanvasNodeGeometry, CaptionButtonsOnlyForModifiableNodes)
{
    NodeGraphicsObject* node = show("Source");
    const double d = StyleSet::nodeStyle().ConnectionPointDiameter;
    const double w = node->nodeSize().width();
    // The hit areas run from -d to 14 - d in height, both ends included, so they are taller than
    // the 10 pixels of captionButtonRect(). The last three points lie just left of, above and
    // below them.
    const struct
    {
        QPointF point;
        int button;
    } cases[] = {
        {{w + d - 7, -d + 5}, 0},   {{w + d - 20, -d + 0}, 1}, {{w + d - 20, -d + 14}, 1},
        {{w + d - 30, -d + 5}, -1}, {{w + d - 7, -d - 1}, -1}, {{w + d - 7, -d + 14.5}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(node->captionButtonAt(c.point), c.button) << c.point.x() << "," << c.point.y();
    model.markPermanent(id);
    // The same point hit button 0 a moment ago, so the difference comes from the mark in the
    // model, which is asked at each call. The menu point below is one that
    // NodeMenuPressMovesThePoint shows to work on an ordinary node.
    EXPECT_EQ(node->captionButtonAt(QPointF(w + d - 7, -d + 5)), -1);
    QPointF menu(w + d - 2, 14 - d + 2);
    EXPECT_FALSE(node->pressNodeMenu(menu));
}

TEST_F(CanvasNodeGeometry, NodeMenuPressMovesThePoint)
{
    NodeGraphicsObject* node = show("Source");
    const double d = StyleSet::nodeStyle().ConnectionPointDiameter;
    const double w = node->nodeSize().width();
    QPointF point(w + d - 2, 14 - d + 2);
    ASSERT_TRUE(node->pressNodeMenu(point));
    // The press replaces the point by a fixed spot at the node's right edge. For a width of 150
    // and d 8, (156, 8) becomes (159, 7) wherever the button was hit.
    EXPECT_EQ(point, QPointF(w + d + 1, 15 - d));
    EXPECT_TRUE(node->nodeState().nodeMenuPressed());
    node->clearNodeMenuPress();
    EXPECT_FALSE(node->nodeState().nodeMenuPressed());
}

TEST_F(CanvasNodeGeometry, RecalculateKeepsWidthAndFollowsContentHeight)
{
    NodeGraphicsObject* node = show("Source", {item(22, 10, 10, 10)});
    const Expected e("Source");
    // Source has two rows of outputs. With a font height of 17 they take 54, more than the body
    // item's 22, so the ports decide the height.
    const int contentHeight = e.capH + std::max(22, 2 * (e.fh + 10));
    // The height of 5 is far too small for the content; the width of 400 is more than enough and
    // has to survive.
    model.setNodeData(id, NodeRole::Size, QSize(400, 5));
    node->recalculateSize(false);
    EXPECT_EQ(node->nodeSize(), QSize(400, contentHeight));
    // Now the other way round: 900 is cut back to the content height and a width of 1 is raised to
    // the least the body or the caption row needs.
    scene->setNodeSize(id, QSize(1, 900), false);
    EXPECT_EQ(node->nodeSize().height(), contentHeight);
    EXPECT_EQ(node->nodeSize().width(), std::max(20 + 10, e.captionRow(false)));
}

TEST_F(CanvasNodeGeometry, GripPathFollowsTheSize)
{
    NodeGraphicsObject* node = show("Source");
    const double d = StyleSet::nodeStyle().ConnectionPointDiameter;
    const QSize s = node->nodeSize();
    const QPainterPath grip = node->resizeGripPath();
    // Points are given as distances from the outer corner at (width + d, height + d): 3 inwards is
    // on the grip, 11 inwards is past it.
    EXPECT_TRUE(grip.contains(QPointF(s.width() + d - 3, s.height() + d - 3)));
    EXPECT_FALSE(grip.contains(QPointF(s.width() + d - 11, s.height() + d - 11)));
    scene->setNodeSize(id, QSize(s.width() + 50, s.height()), true);
    // The same distance from the corner is tried 50 further right, which fails if the path is kept
    // from before the resize.
    EXPECT_TRUE(node->resizeGripPath().contains(QPointF(s.width() + 50 + d - 3, s.height() + d - 3)));
}

TEST_F(CanvasNodeGeometry, BoundsFollowEverySizeChangeAndThePortDiameter)
{
    NodeGraphicsObject* node = show("Sizable", {item(22, 10, 10, 10)});
    // Diameter and size are read afresh at each step, so the check does not assume which size the
    // layout settled on, for example when a height of 10 is asked for.
    const auto expectBounds = [&](const char* step) {
        const double d = StyleSet::nodeStyle().ConnectionPointDiameter;
        const QSize s = model.nodeData(id, NodeRole::Size).toSize();
        EXPECT_EQ(node->boundingRect(), QRectF(-2 * d, -2 * d, s.width() + 4 * d, s.height() + 4 * d))
            << step;
        EXPECT_EQ(node->sceneBoundingRect(), node->boundingRect().translated(node->pos())) << step;
    };
    expectBounds("shown");
    scene->setNodeSize(id, QSize(500, 10), true);
    expectBounds("set by the scene");
    model.setNodeData(id, NodeRole::Size, QSize(260, 400));
    // The size was written straight to the model, past the scene, so the bounds are compared only
    // after the item has recalculated.
    node->recalculateSize(false);
    expectBounds("written to the model, then recalculated");
    scene->updateNodeGeometry(id);
    expectBounds("laid out again");

    NodeStyle& style = StyleSet::nodeStyle();
    const float saved = style.ConnectionPointDiameter;
    // Nothing tells the node about this edit, yet its bounds must follow: 7 more in diameter adds
    // 14 on each side and 28 to the full width and height.
    style.ConnectionPointDiameter = saved + 7;
    expectBounds("style changed");
    scene->setNodeSize(id, QSize(300, 10), true);
    expectBounds("resized under the new style");
    // The reference points into the style shared with other tests, so the old diameter has to be
    // put back before the test ends.
    style.ConnectionPointDiameter = saved;
    expectBounds("style restored");
}

} // namespace
