/*
 * Drives the minimap panel with a test model and synthetic mouse and wheel events, and checks its
 * geometry, its mapping between scene and map, and its cached picture. The comparison tests change
 * a graph, grab the panel and hold its picture against one drawn from scratch. In the fixture, a
 * press stores the positions that later moves and releases are measured from, so it has to come
 * first. Events are delivered synchronously, while the 16 ms timer fires only when a test lets the
 * event loop run.
 */
#include "canvas/NavigationMinimap.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/GraphicsView.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeStyle.h"
#include "canvas/StyleSet.h"

#include "tests/canvas/support/PaintedArea.h"
#include "tests/canvas/support/TestGraphModel.h"
#include "tests/canvas/support/ViewSetup.h"
#include "tests/canvas/support/ZoomStepView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QMap>
#include <QtCore/QThread>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

using namespace QtNodes;
using canvastest::TestGraphModel;
using canvastest::ZoomStepView;

namespace {

using canvastest::waitUntil;

// A 400 x 300 view showing the scene rectangle (0, 0, 400, 300) at 100 %, with
// the minimap at (10, 10) in it.
class Minimap : public ::testing::Test
{
protected:
    // The view is both the parent and the view being navigated. The panel gets a fixed position
    // and keeps its starting size, which the pixel positions used in the tests rely on.
    void SetUp() override
    {
        scene = std::make_unique<BasicGraphicsScene>(model);
        view = std::make_unique<ZoomStepView>(scene.get());
        minimap = new NavigationMinimap(view.get(), view.get());
        minimap->setScene(scene.get());
        minimap->move(10, 10);
        canvastest::showPlainView(*view, ViewSize);
        minimap->show();
    }

    // Mouse events at widget positions; the global position follows the
    // widget's placement at the time of the press, as a real pointer's does.
    void send(QEvent::Type type, QPointF local, QPointF global, Qt::MouseButton button, Qt::MouseButtons held)
    {
        // The global position is passed separately because the panel itself may move under the
        // pointer during a drag. sendEvent returns after the handler has run, so results can be
        // checked right away.
        QMouseEvent event(type, local, local, global, button, held, Qt::NoModifier);
        QApplication::sendEvent(minimap, &event);
    }
    void press(QPointF local)
    {
        // Both origins stay as they are for the whole gesture, even when the panel moves, so the
        // global position keeps tracing the pointer's own path.
        pressLocal = local;
        pressGlobal = QPointF(minimap->mapToGlobal(QPoint(0, 0))) + local;
        send(QEvent::MouseButtonPress, local, pressGlobal, Qt::LeftButton, Qt::LeftButton);
    }
    void moveBy(QPointF delta)
    {
        // The offset counts from the press, not from the previous move: moveBy(10) followed by
        // moveBy(20) ends 20 pixels from the start. A move changes no button, hence NoButton with
        // the left one held.
        send(QEvent::MouseMove, pressLocal + delta, pressGlobal + delta, Qt::NoButton, Qt::LeftButton);
    }
    void releaseBy(QPointF delta)
    {
        send(QEvent::MouseButtonRelease, pressLocal + delta, pressGlobal + delta, Qt::LeftButton,
             Qt::NoButton);
    }
    void dragBy(QPointF from, QPointF delta)
    {
        press(from);
        moveBy(delta);
        releaseBy(delta);
    }
    // Centre of the view's visible scene rectangle in map coordinates.
    QPointF viewportInMap() { return minimap->sceneToMap(minimap->visibleSceneRect()).center(); }
    // Nodes around the view so that the map shows a region much larger than it.
    void surroundWithNodes()
    {
        // The nodes enclose the view's (0, 0, 400, 300) on all sides, so changes between them
        // leave the mapped bounds alone. The map then covers more than 3,300 by 2,600 scene units,
        // about 20 units to a map pixel.
        for (QPointF p :
             {QPointF(-1500, -1200), QPointF(1800, -1200), QPointF(-1500, 1400), QPointF(1800, 1400)})
            model.addNodeAt("Source", p);
    }

    static constexpr QSize ViewSize{400, 300};
    // Destroyed in reverse order: the view goes first and takes the panel with it, then the scene,
    // then the model.
    TestGraphModel model;
    std::unique_ptr<BasicGraphicsScene> scene;
    std::unique_ptr<ZoomStepView> view;
    NavigationMinimap* minimap = nullptr;
    QPointF pressLocal;
    QPointF pressGlobal;
};

// --- geometry ------------------------------------------------------------------

TEST_F(Minimap, StartsAt220By160WithItsAreas)
{
    // The map area is what the title bar and a 2-pixel border at the sides and the bottom leave:
    // 220 - 2 * 2 = 216 wide and 160 - 22 - 2 = 136 high. The close button is the square at the
    // right end of the title bar, from 220 - 22 = 198.
    EXPECT_EQ(minimap->size(), QSize(220, 160));
    EXPECT_EQ(minimap->titleBarRect(), QRect(0, 0, 220, 22));
    EXPECT_EQ(minimap->closeButtonRect(), QRect(198, 0, 22, 22));
    EXPECT_EQ(minimap->mapArea(), QRect(2, 22, 216, 136));
    EXPECT_TRUE(minimap->testAttribute(Qt::WA_NoMousePropagation));
    EXPECT_EQ(minimap->structuralTimer().interval(), 16);
    EXPECT_TRUE(minimap->structuralTimer().isSingleShot());
}

TEST_F(Minimap, EdgesWidenIntoCornerZones)
{
    // An edge band is 6 pixels deep: x = 5 is on the left edge, x = 6 is not, and the right band
    // starts at 220 - 6 = 214. Within a band, the 16 pixels next to a corner count for both edges,
    // so (15, 2) is top left and (16, 2) only top.
    const struct
    {
        QPoint point;
        Qt::Edges edges;
        Qt::CursorShape cursor;
    } cases[] = {
        {{5, 80}, Qt::LeftEdge, Qt::SizeHorCursor},
        {{6, 80}, {}, Qt::ArrowCursor},
        {{214, 80}, Qt::RightEdge, Qt::SizeHorCursor},
        {{213, 80}, {}, Qt::ArrowCursor},
        {{110, 5}, Qt::TopEdge, Qt::SizeVerCursor},
        {{110, 154}, Qt::BottomEdge, Qt::SizeVerCursor},
        {{15, 2}, Qt::TopEdge | Qt::LeftEdge, Qt::SizeFDiagCursor},
        {{16, 2}, Qt::TopEdge, Qt::SizeVerCursor},
        {{204, 158}, Qt::BottomEdge | Qt::RightEdge, Qt::SizeFDiagCursor},
        {{2, 15}, Qt::LeftEdge | Qt::TopEdge, Qt::SizeFDiagCursor},
        {{218, 150}, Qt::RightEdge | Qt::BottomEdge, Qt::SizeFDiagCursor},
        {{218, 3}, Qt::RightEdge | Qt::TopEdge, Qt::SizeBDiagCursor},
        {{3, 150}, Qt::LeftEdge | Qt::BottomEdge, Qt::SizeBDiagCursor},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(minimap->edgesAt(c.point), c.edges) << c.point.x() << "," << c.point.y();
        if (c.edges) {
            EXPECT_EQ(NavigationMinimap::cursorForEdges(c.edges), c.cursor)
                << c.point.x() << "," << c.point.y();
        }
    }
}

// --- bounds and mapping -----------------------------------------------------------

TEST_F(Minimap, EmptyGraphShowsTheVisibleRectangleGrownBy50)
{
    // With no content the visible rectangle alone gives the bounds: 400 x 300 at the origin
    // becomes 500 x 400 at (-50, -50).
    const QRectF visible = minimap->visibleSceneRect();
    ASSERT_FALSE(visible.isEmpty());
    EXPECT_EQ(minimap->sceneBounds(), visible.adjusted(-50, -50, 50, 50));
}

TEST_F(Minimap, EmptyGraphWithoutViewportShowsTheSceneRectangleUnpadded)
{
    // Without a view there is no visible rectangle to use, and without a scene either, a unit
    // rectangle stands in, which still has an extent to divide by.
    NavigationMinimap detached(nullptr, nullptr);
    EXPECT_EQ(detached.sceneBounds(), QRectF(0, 0, 1, 1)); // no scene yet
    scene->setSceneRect(10, 20, 30, 40);
    detached.setScene(scene.get());
    EXPECT_EQ(detached.sceneBounds(), QRectF(10, 20, 30, 40));
}

TEST_F(Minimap, BoundsHoldNodesCommentsAndTheViewport)
{
    const NodeId node = model.addNodeAt("Source", QPointF(900, 700));
    model.addComment(CommentData{QRectF(-300, -200, 100, 80), QColor(), "c", QString()});
    model.addComment(CommentData{QRectF(), QColor(), "invalid rectangle is skipped", QString()});
    // The comment sets the left and top sides, -300 and -200, and the node the right and bottom
    // ones. The padding of 50 is applied once, to the union, not to each part.
    const QRectF content =
        scene->nodeGraphicsObject(node)->sceneBoundingRect().united(QRectF(-300, -200, 100, 80));
    EXPECT_EQ(minimap->sceneBounds(), content.united(minimap->visibleSceneRect()).adjusted(-50, -50, 50, 50));
}

TEST_F(Minimap, MappingCentresTheBoundsInTheMapArea)
{
    surroundWithNodes();
    minimap->scheduleStructuralUpdate();
    const QRectF bounds = minimap->sceneBounds();
    const QRectF area = minimap->mapArea();
    const QRectF mapped = minimap->sceneToMap(bounds);
    // The smaller ratio makes the whole bounds fit. The axis it comes from fills the map area and
    // the other is centred with room to spare, which is why the size check below accepts either
    // axis.
    const double scale = std::min(area.width() / bounds.width(), area.height() / bounds.height());
    EXPECT_DOUBLE_EQ(minimap->mapScale(), scale);
    EXPECT_NEAR(mapped.center().x(), area.center().x(), 1e-9);
    EXPECT_NEAR(mapped.center().y(), area.center().y(), 1e-9);
    EXPECT_TRUE(std::abs(mapped.width() - area.width()) < 1e-9 ||
                std::abs(mapped.height() - area.height()) < 1e-9);
    const QPointF scenePoint(123, -456);
    // A rectangle of zero size carries the point through sceneToMap; mapping its corner back must
    // return the same point, so the two functions are inverse to each other.
    const QPointF back = minimap->mapToScenePos(minimap->sceneToMap(QRectF(scenePoint, QSizeF())).topLeft());
    EXPECT_NEAR(back.x(), scenePoint.x(), 1e-9);
    EXPECT_NEAR(back.y(), scenePoint.y(), 1e-9);
}

// --- picture ---------------------------------------------------------------------------

TEST_F(Minimap, StructuralChangesAreCoalescedIntoOneRebuild)
{
    const NodeId a = model.addNodeAt("Source", QPointF(50, 50));
    // Lets the repaint triggered by the new node run out, so that an active timer later on can
    // only come from the step under test.
    ASSERT_TRUE(waitUntil([&] { return !minimap->structuralTimer().isActive(); }));
    minimap->grab();
    ASSERT_TRUE(minimap->structureValid());
    // A pixmap's cache key changes when its contents are altered, so comparing keys detects a
    // redraw even if the pixels come out the same.
    const qint64 first = minimap->structure().cacheKey();

    // Selection and scrolling only repaint over the cached picture.
    scene->nodeGraphicsObject(a)->setSelected(true);
    minimap->scheduleUpdate();
    EXPECT_TRUE(minimap->structureValid());
    EXPECT_FALSE(minimap->structuralTimer().isActive());
    minimap->grab();
    EXPECT_EQ(minimap->structure().cacheKey(), first);

    // Structural signals invalidate at once and repaint once, 16 ms later.
    model.addNodeAt("Source", QPointF(200, 50));
    EXPECT_FALSE(minimap->structureValid());
    ASSERT_TRUE(minimap->structuralTimer().isActive());
    // Measures how much of the 16 ms is gone. With 8 ms elapsed at most 16 - 8 + 1 = 9 may remain,
    // while a restarted timer would show about 16. After a slow 20 ms the formula gives -3, but an
    // overdue timer reports 0, hence the max().
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    QThread::msleep(8); // a later signal of the same burst
    model.addComment(CommentData{QRectF(0, 0, 100, 100), QColor(), "c", QString()});
    model.setCommentRect(0, QRectF(10, 10, 100, 100));
    // Not restarted: the repaint stays due 16 ms after the first signal.
    EXPECT_LE(minimap->structuralTimer().remainingTime(), std::max(0, 16 - int(sinceFirst.elapsed()) + 1));
    // There is no grab here: the timer itself has to bring about the repaint that makes the
    // picture valid again.
    EXPECT_TRUE(waitUntil([&] { return minimap->structureValid(); }));
    EXPECT_NE(minimap->structure().cacheKey(), first);
}

TEST_F(Minimap, ZoomAndModelResetAreStructural)
{
    // In an empty graph the bounds come from the visible rectangle, so a zoom step changes them.
    // The other two signals are emitted by hand with no change behind them, and NodeId(0) names no
    // node here, so the handler has to cope with an unknown id.
    const struct
    {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"zoom", [&] { view->scaleUp(); }},
        {"reset", [&] { emit model.modelFullyUpdated(); }},
        {"node moved", [&] { emit scene->nodeMoved(NodeId(0), QPointF()); }},
    };
    for (const auto& c : cases) {
        minimap->grab();
        ASSERT_TRUE(minimap->structureValid()) << c.name;
        c.change();
        EXPECT_FALSE(minimap->structureValid()) << c.name;
        EXPECT_TRUE(minimap->structuralTimer().isActive()) << c.name;
        EXPECT_TRUE(waitUntil([&] { return !minimap->structuralTimer().isActive(); })) << c.name;
    }
}

TEST_F(Minimap, ScrollingKeepsThePicture)
{
    // The larger scene rectangle gives the scroll bar a range; with a scene no wider than the
    // viewport, setValue(200) would be clamped to 0. Processing events puts the new layout in
    // place before the picture is taken.
    view->setSceneRect(0, 0, 4000, 3000);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QCoreApplication::processEvents();
    minimap->grab();
    ASSERT_TRUE(minimap->structureValid());
    view->horizontalScrollBar()->setValue(200);
    EXPECT_TRUE(minimap->structureValid());
    EXPECT_FALSE(minimap->structuralTimer().isActive());
}

// The panel paints all of its pixels: repainting it (a change of the graph,
// a selection, the viewport rectangle moving) leaves the view beneath alone,
// however large the graph the view would have to repaint.
TEST_F(Minimap, RepaintingThePanelLeavesTheViewBeneathAlone)
{
    model.addNodeAt("Relay", QPointF(40, 60));
    // Paints the first node before counting starts, so the counters see only what the second node
    // and the panel cause.
    canvastest::flushPosted();
    EXPECT_TRUE(minimap->testAttribute(Qt::WA_OpaquePaintEvent));
    canvastest::PaintedArea viewport(view->viewport());
    canvastest::PaintedArea panel(minimap);
    model.addNodeAt("Relay", QPointF(200, 160));
    // Runs the timer's handler directly instead of waiting 16 ms.
    minimap->onStructuralTimer();
    canvastest::flushPosted();
    minimap->update();
    canvastest::flushPosted();
    // Guards against passing merely because nothing was painted.
    EXPECT_GT(panel.pixels, 0);
    // Only the new node's place in the view, which lies beside the panel.
    const QRect nodeArea = view->mapFromScene(scene->nodeGraphicsObjects().back()->sceneBoundingRect())
                               .boundingRect()
                               .adjusted(-4, -4, 4, 4);
    EXPECT_LE(viewport.pixels, double(nodeArea.width()) * nodeArea.height());
}

TEST_F(Minimap, PictureColoursNodesByKindAndOverlaysTheSelection)
{
    // The nodes lie in four separate quadrants, so that each centre on the map shows the colour of
    // a single node.
    const NodeId plain = model.addNodeAt("Source", QPointF(1000, -600));
    const NodeId library = model.addNodeAt("Source", QPointF(1000, 600));
    const NodeId custom = model.addNodeAt("Source", QPointF(-900, 600));
    const NodeId permanent = model.addNodeAt("Source", QPointF(-900, -600));
    model.markLibrary(library);
    model.markCustom(custom);
    model.markPermanent(permanent);
    model.markLibrary(permanent); // not user-modifiable wins
    const NodeStyle& nodeStyle = model.nodeStyle();
    const struct
    {
        NodeId node;
        QColor color;
    } cases[] = {
        {plain, StyleSet::minimapStyle().NodeColor},
        {library, nodeStyle.LibraryNodeBackgroundColor},
        {custom, nodeStyle.CustomNodeBackgroundColor},
        {permanent, nodeStyle.PermanentNodeBackgroundColor},
    };
    minimap->grab();
    const QImage picture = minimap->structure().toImage();
    for (const auto& c : cases) {
        const QPoint centre =
            minimap->sceneToMap(scene->nodeGraphicsObject(c.node)->sceneBoundingRect()).center().toPoint();
        const QColor pixel = picture.pixelColor(centre);
        EXPECT_NEAR(pixel.red(), c.color.red(), 2) << c.node;
        EXPECT_NEAR(pixel.green(), c.color.green(), 2) << c.node;
        EXPECT_NEAR(pixel.blue(), c.color.blue(), 2) << c.node;
    }

    scene->nodeGraphicsObject(plain)->setSelected(true);
    // The overlay exists in the grabbed panel only: the same pixel has the selection colour there
    // and keeps the node's own colour in the structure.
    const QImage shown = minimap->grab().toImage();
    const QPoint centre =
        minimap->sceneToMap(scene->nodeGraphicsObject(plain)->sceneBoundingRect()).center().toPoint();
    EXPECT_EQ(shown.pixelColor(centre).rgb(), StyleSet::minimapStyle().SelectedNodeColor.rgb());
    EXPECT_EQ(minimap->structure().toImage().pixelColor(centre), picture.pixelColor(centre)); // picture kept
}

TEST_F(Minimap, PictureDrawsCommentsWithTheirHeaderBand)
{
    const QRectF rect(600, 400, 400, 300);
    model.addComment(CommentData{rect, QColor(255, 0, 0, 100), "c", QString()});
    model.addComment(CommentData{QRectF(-600, -400, 400, 300), QColor(), "default", QString()});
    minimap->grab();
    const QImage picture = minimap->structure().toImage();
    const QRectF mapped = minimap->sceneToMap(rect);
    const QColor body = picture.pixelColor(mapped.center().toPoint());
    EXPECT_EQ(body.red(), 255);
    EXPECT_NEAR(body.alpha(), 100, 2);
    // The header height is in scene units, so on the map it shrinks with the scale. The probe sits
    // in the middle of the band, half a pixel lower to stay within it after rounding.
    const double band = StyleSet::commentStyle().HeaderHeight * minimap->mapScale();
    const QColor header =
        picture.pixelColor(QPointF(mapped.center().x(), mapped.top() + band / 2 + 0.5).toPoint());
    // The band, alpha 100 raised by the header boost of 120, lies over the fill.
    const double bandAlpha = 220 / 255.0;
    // The band hides all but 35 / 255 of the fill, which adds 100 * 35 / 255 = 13.7 to the band's
    // own 220, about 233.7 in all. A band drawn without the fill would stay at 220 and miss the
    // tolerance.
    EXPECT_NEAR(header.alpha(), 255 * (bandAlpha + 100 / 255.0 * (1 - bandAlpha)), 2);
    // The second comment has an invalid QColor, which selects the style's default colour.
    const QColor fallback =
        picture.pixelColor(minimap->sceneToMap(QRectF(-600, -400, 400, 300)).center().toPoint());
    EXPECT_NEAR(fallback.alpha(), StyleSet::commentStyle().DefaultColor.alpha(), 2);
}

// --- changes drawn in place ------------------------------------------------------------

// The largest difference of one colour channel (or alpha) between two pictures
// of the same size.
int largestDifference(const QImage& a, const QImage& b)
{
    // Both images are read over the size of the first. Pixels (10, 20, 30) and (10, 23, 29) of
    // equal alpha give 3; 0 means that the pictures are equal.
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

// A change inside the mapped bounds is drawn into the kept picture, and the
// picture then looks as if it had been drawn whole from the changed graph.
TEST_F(Minimap, ChangesInsideTheBoundsAreDrawnInPlace)
{
    // The outer nodes hold the bounds. A step that moved the bounds would change the mapping and
    // redraw everything, and so would not exercise drawing in place.
    surroundWithNodes();
    const NodeId a = model.addNodeAt("Relay", QPointF(-600, -300));
    const NodeId b = model.addNodeAt("Relay", QPointF(400, -300));
    const NodeId c = model.addNodeAt("Relay", QPointF(400, 500));
    model.addConnection({a, 0, b, 0});
    model.addConnection({b, 0, c, 1});
    const CommentId note = model.addComment(CommentData{QRectF(-800, 200, 600, 400), QColor(), "n", ""});
    NodeId added = InvalidNodeId;
    const auto centre = [&](NodeId n) {
        return minimap->sceneToMap(scene->nodeGraphicsObject(n)->sceneBoundingRect()).center().toPoint();
    };
    // Alpha must be exactly 255, which tells an opaque node from a translucent comment or the
    // empty background.
    const auto near = [](QColor pixel, QColor expected) {
        return std::abs(pixel.red() - expected.red()) <= 2 &&
               std::abs(pixel.green() - expected.green()) <= 2 &&
               std::abs(pixel.blue() - expected.blue()) <= 2 && pixel.alpha() == 255;
    };
    const QColor nodeColor = StyleSet::minimapStyle().NodeColor;
    // Where a node stood before it moved or went. It is recorded inside the change, before the
    // model call, because afterwards its item is elsewhere or gone.
    QPoint goneAt;
    // The steps build on one another and must keep this order: the node added first is moved
    // second, b goes while it is connected to a and c, and the connection from a to c is added and
    // then deleted. Steps with a null check rely on the comparison with a full redraw alone. An
    // ASSERT inside a change leaves only that lambda; the loop goes on to its own checks.
    const struct
    {
        const char* name;
        std::function<void()> change;
        std::function<void(const QImage&)> shows;
    } cases[] = {
        {"connected node added",
         [&] {
             added = model.addNodeAt("Relay", QPointF(900, 100));
             model.addConnection({c, 0, added, 0});
         },
         [&](const QImage& picture) { EXPECT_TRUE(near(picture.pixelColor(centre(added)), nodeColor)); }},
        {"node moved",
         [&] {
             goneAt = centre(added);
             model.setNodeData(added, NodeRole::Position, QPointF(-200, 800));
         },
         [&](const QImage& picture) {
             EXPECT_TRUE(near(picture.pixelColor(centre(added)), nodeColor));
             EXPECT_FALSE(near(picture.pixelColor(goneAt), nodeColor));
         }},
        {"node deleted with its connections",
         [&] {
             goneAt = centre(b);
             ASSERT_TRUE(model.deleteNode(b));
         },
         [&](const QImage& picture) { EXPECT_EQ(picture.pixelColor(goneAt).alpha(), 0); }},
        {"connection added",
         [&] {
             model.addConnection({a, 0, c, 0});
         },
         nullptr},
        {"connection deleted",
         [&] {
             ASSERT_TRUE(model.deleteConnection({a, 0, c, 0}));
         },
         nullptr},
        {"comment recoloured", [&] { model.setCommentColor(note, QColor(200, 40, 40, 90)); },
         [&](const QImage& picture) {
             const QColor pixel =
                 picture.pixelColor(minimap->sceneToMap(QRectF(-800, 200, 600, 400)).center().toPoint());
             EXPECT_NEAR(pixel.red(), 200, 2);
         }},
        {"comment deleted", [&] { ASSERT_TRUE(model.deleteComment(note)); }, nullptr},
    };
    for (const auto& step : cases) {
        minimap->grab();
        ASSERT_TRUE(minimap->structureValid()) << step.name;
        const QRectF bounds = minimap->sceneBounds();
        step.change();
        ASSERT_EQ(minimap->sceneBounds(), bounds) << step.name; // the mapping stays
        EXPECT_FALSE(minimap->structureValid()) << step.name;
        EXPECT_TRUE(minimap->structuralTimer().isActive()) << step.name;
        // Takes up the change at once; the timer it started need not fire.
        minimap->grab();
        EXPECT_TRUE(minimap->structureValid()) << step.name;
        const QImage inPlace = minimap->structure().toImage();
        if (step.shows)
            step.shows(inPlace);
        // Asks for the whole picture to be drawn again, which gives the reference for the same
        // graph. A difference of one step per channel is tolerated.
        minimap->scheduleStructuralUpdate();
        minimap->grab();
        EXPECT_LE(largestDifference(inPlace, minimap->structure().toImage()), 1) << step.name;
    }
}

// A zoom step that leaves the mapped bounds as they were keeps the picture;
// one that makes the view reach past the graph draws it again.
TEST_F(Minimap, ZoomRedrawsThePictureOnlyWhenTheBoundsChange)
{
    surroundWithNodes();
    minimap->grab();
    ASSERT_TRUE(minimap->structureValid());
    const qint64 kept = minimap->structure().cacheKey();
    // One step smaller, the view still lies well within the ring of nodes, so the mapping does not
    // change.
    view->scaleDown();
    EXPECT_TRUE(minimap->structureValid());
    EXPECT_TRUE(minimap->structuralTimer().isActive()); // the viewport rectangle is drawn anew
    minimap->grab();
    EXPECT_EQ(minimap->structure().cacheKey(), kept);

    // At 5 % the 400 x 300 view shows 8000 x 6000 scene units, more than the nodes span. The
    // transform is set directly, so the signal for the new zoom is emitted by hand.
    view->setTransform(QTransform::fromScale(0.05, 0.05));
    emit view->scaled(5);
    EXPECT_FALSE(minimap->structureValid());
    minimap->grab();
    EXPECT_TRUE(minimap->structureValid());
    EXPECT_NE(minimap->structure().cacheKey(), kept);
    EXPECT_TRUE(minimap->sceneBounds().contains(minimap->visibleSceneRect()));
}

TEST_F(Minimap, FrozenBoundsIgnoreNewContentUntilReleased)
{
    minimap->freezeSceneBounds();
    const QRectF frozen = minimap->sceneBounds();
    const NodeId far = model.addNodeAt("Source", QPointF(3000, 2000));
    EXPECT_EQ(minimap->sceneBounds(), frozen);
    // The new node lies off the frozen map, yet the picture counts as valid, since it matches the
    // frozen bounds. Releasing them must invalidate it, because it was drawn for the smaller
    // region.
    minimap->grab();
    EXPECT_TRUE(minimap->structureValid());
    minimap->releaseSceneBounds();
    EXPECT_FALSE(minimap->boundsFrozen());
    EXPECT_FALSE(minimap->structureValid());
    EXPECT_TRUE(minimap->sceneBounds().contains(scene->nodeGraphicsObject(far)->sceneBoundingRect()));
}

TEST_F(Minimap, NewSceneForgetsTheOldOne)
{
    // These locals are destroyed before the fixture's panel, which is still set to the second
    // scene by then, so the panel has to survive the end of its scene.
    TestGraphModel otherModel;
    BasicGraphicsScene other(otherModel);
    minimap->setScene(&other);
    ASSERT_TRUE(waitUntil([&] { return !minimap->structuralTimer().isActive(); }));
    minimap->grab();
    ASSERT_TRUE(minimap->structureValid());
    // A change in the first model must no longer reach the panel, while the same change in the
    // second one does.
    model.addNodeAt("Source", QPointF(10, 10));
    EXPECT_TRUE(minimap->structureValid());
    EXPECT_FALSE(minimap->structuralTimer().isActive());
    otherModel.addNodeAt("Source", QPointF(10, 10));
    EXPECT_FALSE(minimap->structureValid());
}

TEST_F(Minimap, HoverCursorFollowsTheRegion)
{
    // In the empty graph the scale is min(216 / 500, 136 / 400) = 0.34, so the viewport rectangle
    // is 136 x 102 pixels around the map's centre (110, 90), with its corner at (42, 39). The last
    // row, (41, 38), is therefore still on the map but outside the rectangle.
    const QRectF viewportRect = minimap->sceneToMap(minimap->visibleSceneRect());
    const struct
    {
        QPointF point;
        Qt::CursorShape cursor;
    } cases[] = {
        {{2, 80}, Qt::SizeHorCursor},
        {{218, 158}, Qt::SizeFDiagCursor},
        {{209, 11}, Qt::PointingHandCursor},
        {{100, 11}, Qt::SizeAllCursor},
        {viewportRect.center(), Qt::OpenHandCursor},
        {{viewportRect.left() - 1, viewportRect.top() - 1}, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        const QPointF global = QPointF(minimap->mapToGlobal(QPoint(0, 0))) + c.point;
        // No button is held, so the move counts as hovering and not as a drag.
        send(QEvent::MouseMove, c.point, global, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(minimap->cursor().shape(), c.cursor) << c.point.x() << "," << c.point.y();
    }
}

// --- panning -------------------------------------------------------------------------------

TEST_F(Minimap, ClickOutsideTheViewportCentresThereAtOnce)
{
    surroundWithNodes();
    // Lies right of and below the visible (0, 0, 400, 300), so the press misses the viewport
    // rectangle.
    const QPointF target(600, 500);
    const QPointF mapPoint = minimap->sceneToMap(QRectF(target, QSizeF())).topLeft();
    press(mapPoint);
    EXPECT_EQ(minimap->dragMode(), NavigationMinimap::MinimapDrag::PanView);
    EXPECT_TRUE(minimap->boundsFrozen());
    const QPointF centre = minimap->visibleSceneRect().center();
    EXPECT_NEAR(centre.x(), target.x(), 1.0);
    EXPECT_NEAR(centre.y(), target.y(), 1.0);
    releaseBy(QPointF());
    EXPECT_FALSE(minimap->boundsFrozen());
    EXPECT_EQ(minimap->dragMode(), NavigationMinimap::MinimapDrag::NoDrag);
}

TEST_F(Minimap, PressOnTheViewportRectangleMovesNothingUntilThePointerMoves)
{
    surroundWithNodes();
    const QRectF sceneRect = view->sceneRect();
    // Pressed off the centre on purpose: the press leaves the view in place, and the move brings
    // the view's centre to the pointer. Three map pixels are about 60 scene units, so a centre
    // that kept its offset would miss the tolerance of 1.0.
    const QPointF grab = viewportInMap() + QPointF(3, 2);
    press(grab);
    EXPECT_EQ(view->sceneRect(), sceneRect);
    EXPECT_TRUE(minimap->boundsFrozen());
    const double scale = minimap->mapScale();
    moveBy(QPointF(10, 0));
    const QPointF centre = minimap->visibleSceneRect().center();
    EXPECT_NEAR(centre.x(), minimap->mapToScenePos(grab + QPointF(10, 0)).x(), 1.0);
    EXPECT_NEAR(centre.y(), minimap->mapToScenePos(grab).y(), 1.0);
    EXPECT_DOUBLE_EQ(minimap->mapScale(), scale); // frozen bounds keep the scale
    releaseBy(QPointF(10, 0));
}

TEST_F(Minimap, PanningStopsAtTheMappedArea)
{
    surroundWithNodes();
    const QRectF area = minimap->mapArea();
    press(viewportInMap());
    // Taken after the press, when the mapping is frozen. On the axis that does not decide the
    // scale the map area shows more than the bounds, and the panning limit is that whole area.
    const QRectF f =
        QRectF(minimap->mapToScenePos(area.topLeft()), minimap->mapToScenePos(area.bottomRight()));
    moveBy(QPointF(-2000, -2000));
    QRectF v = minimap->visibleSceneRect();
    EXPECT_NEAR(v.left(), f.left(), 1.0);
    EXPECT_NEAR(v.top(), f.top(), 1.0);
    // Offsets count from the press, so this jumps from beyond the top left corner to beyond the
    // bottom right one.
    moveBy(QPointF(2000, 2000));
    v = minimap->visibleSceneRect();
    EXPECT_NEAR(v.right(), f.right(), 1.0);
    EXPECT_NEAR(v.bottom(), f.bottom(), 1.0);
    releaseBy(QPointF(2000, 2000));
}

TEST_F(Minimap, ViewportLargerThanTheAreaCentresOnIt)
{
    // The bounds are frozen at the press; zooming out meanwhile makes the
    // visible rectangle larger than the mapped area on both axes.
    press(viewportInMap());
    const QRectF area = minimap->mapArea();
    const QRectF f =
        QRectF(minimap->mapToScenePos(area.topLeft()), minimap->mapToScenePos(area.bottomRight()))
            .normalized();
    // The empty graph maps 216 / 0.34 = 635 by 136 / 0.34 = 400 scene units, while the view now
    // shows 1600 x 1200. No position keeps both opposite edges inside, so the pan centres and
    // ignores the pointer.
    view->setTransform(QTransform::fromScale(0.25, 0.25));
    ASSERT_GT(minimap->visibleSceneRect().width(), f.width());
    ASSERT_GT(minimap->visibleSceneRect().height(), f.height());
    moveBy(QPointF(-30, 20));
    const QPointF centre = minimap->visibleSceneRect().center();
    EXPECT_NEAR(centre.x(), f.center().x(), 4.0); // within one view pixel at 25 %
    EXPECT_NEAR(centre.y(), f.center().y(), 4.0);
    releaseBy(QPointF(-30, 20));
}

TEST_F(Minimap, MovesBelowOneViewPixelAreDroppedPerAxis)
{
    surroundWithNodes();
    const QRectF start = view->sceneRect();
    const QPointF grab = viewportInMap();
    press(grab);
    // At about 20 scene units to a map pixel, the fraction below is 0.5 / 20 = 0.025 map pixels.
    // That is half a scene unit, and so half a view pixel at 100 %.
    const double scenePerMapPixel = 1 / minimap->mapScale();
    // A fraction of a map pixel that is below one pixel of the view (at 100 %).
    const double fraction = 0.5 / scenePerMapPixel;
    moveBy(QPointF(fraction, 0));
    EXPECT_EQ(view->sceneRect(), start);
    moveBy(QPointF(fraction, 4));
    // Four map pixels are about 80 scene units, so y moves, while the half pixel on x is still
    // dropped. The exact comparison of left shows that each axis is judged on its own.
    const QRectF after = view->sceneRect();
    EXPECT_EQ(after.left(), start.left());
    EXPECT_NE(after.top(), start.top());
    releaseBy(QPointF(fraction, 4));
}

// --- moving, resizing, closing ----------------------------------------------------------

TEST_F(Minimap, TitleBarMovesThePanelInsideTheViewport)
{
    // From (10, 10) a small delta simply adds up to (40, 30). Large ones stop 1 pixel inside the
    // viewport, at the right for example at 400 - 220 - 1 = 179.
    const struct
    {
        QPointF delta;
        QPoint expected;
    } cases[] = {
        {{30, 20}, {40, 30}},
        {{-5000, -5000}, {1, 1}},
        {{5000, 5000}, {400 - 220 - 1, 300 - 160 - 1}},
    };
    // The fixture's own move() does not count as a placement by the user; the drags below do.
    EXPECT_FALSE(minimap->userPlaced());
    for (const auto& c : cases) {
        minimap->move(10, 10);
        dragBy(QPointF(100, 11), c.delta);
        EXPECT_EQ(minimap->pos(), c.expected) << c.delta.x();
    }
    EXPECT_TRUE(minimap->userPlaced());
}

TEST_F(Minimap, ResizingKeepsTheOppositeEdgeAndTheLimits)
{
    view->resize(1000, 800);
    // The start is (100, 100, 220, 160), with the right edge at 320 and the bottom at 260. Widths
    // stay within 120 to 600 and heights within 90 to 500. Dragging the left or top edge keeps the
    // opposite one, so a clamped size shifts the position: 320 - 120 = 200 and 260 - 90 = 170.
    // Pulled far left, the panel stops at x = 1, which leaves 320 - 1 = 319 pixels.
    const struct
    {
        const char* name;
        QPointF grab;
        QPointF delta;
        QRect expected;
    } cases[] = {
        {"right wider", {217, 80}, {1000, 0}, {100, 100, 600, 160}},
        {"right narrower", {217, 80}, {-1000, 0}, {100, 100, 120, 160}},
        {"left narrower", {2, 80}, {1000, 0}, {200, 100, 120, 160}},
        {"left wider stops at the area", {2, 80}, {-1000, 0}, {1, 100, 319, 160}},
        {"left by 40", {2, 80}, {-40, 0}, {60, 100, 260, 160}},
        {"top lower", {110, 2}, {0, 1000}, {100, 170, 220, 90}},
        {"top higher", {110, 2}, {0, -30}, {100, 70, 220, 190}},
        {"bottom taller", {110, 157}, {0, 1000}, {100, 100, 220, 500}},
        {"bottom shorter", {110, 157}, {0, -1000}, {100, 100, 220, 90}},
        {"corner", {217, 157}, {50, 60}, {100, 100, 270, 220}},
        // The close button's outer 6 pixels resize instead of closing.
        {"close button corner", {217, 2}, {30, 0}, {100, 100, 250, 160}},
    };
    for (const auto& c : cases) {
        minimap->setGeometry(100, 100, 220, 160);
        bool closed = false;
        auto connection = QObject::connect(minimap, &NavigationMinimap::closed, [&] { closed = true; });
        dragBy(c.grab, c.delta);
        // The lambda refers to this round's flag, so it is disconnected before the flag goes out
        // of scope.
        QObject::disconnect(connection);
        EXPECT_EQ(minimap->geometry(), c.expected) << c.name;
        EXPECT_FALSE(closed) << c.name;
        EXPECT_TRUE(minimap->isVisible()) << c.name;
    }
}

TEST_F(Minimap, CloseButtonHidesAndSignals)
{
    int closed = 0;
    QObject::connect(minimap, &NavigationMinimap::closed, [&] { ++closed; });
    // The press alone closes the panel; no release follows, so no drag may be left pending.
    press(QPointF(minimap->closeButtonRect().center()));
    EXPECT_FALSE(minimap->isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(minimap->dragMode(), NavigationMinimap::MinimapDrag::NoDrag);
}

TEST_F(Minimap, WheelZoomsExactlyOneStep)
{
    // Only the sign of the vertical delta counts: 1 and 2400 both give one step up, -120 and -9600
    // one step down, and 0 gives none.
    const struct
    {
        int delta;
        bool accepted;
        int up;
        int down;
    } cases[] = {
        {0, false, 0, 0}, {120, true, 1, 0},  {-120, true, 0, 1},
        {1, true, 1, 0},  {2400, true, 1, 0}, {-9600, true, 0, 1},
    };
    for (const auto& c : cases) {
        view->upSteps = view->downSteps = 0;
        const QPointF at(110, 90);
        QWheelEvent wheel(at, minimap->mapToGlobal(at), QPoint(), QPoint(0, c.delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Events start out accepted, so the flag is cleared first; otherwise the check below would
        // prove nothing.
        wheel.setAccepted(false);
        QApplication::sendEvent(minimap, &wheel);
        EXPECT_EQ(view->upSteps, c.up) << c.delta;
        EXPECT_EQ(view->downSteps, c.down) << c.delta;
        if (c.accepted) {
            EXPECT_TRUE(wheel.isAccepted()) << c.delta;
        }
    }
}

TEST_F(Minimap, WheelWithoutVerticalDeltaIsLeftUnaccepted)
{
    const QPointF at(110, 90);
    // The whole delta is on x, as from a sideways scroll, so there is no direction to zoom in.
    QWheelEvent wheel(at, minimap->mapToGlobal(at), QPoint(), QPoint(120, 0), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    bool reachedView = false;
    // An unaccepted wheel event propagates to the parent view, which zooms nothing here.
    QObject::connect(view.get(), &ZoomStepView::scaled, [&] { reachedView = true; });
    QApplication::sendEvent(minimap, &wheel);
    EXPECT_FALSE(wheel.isAccepted());
    EXPECT_FALSE(reachedView);
    EXPECT_EQ(view->upSteps + view->downSteps, 0);
}

} // namespace

namespace {

// The panel inside the canvas view: the view's zoom steps through the wheel,
// and the zoom signal invalidating the picture.
TEST(MinimapInCanvasView, WheelStepsTheViewsZoomTable)
{
    TestGraphModel model;
    BasicGraphicsScene scene(model);
    GraphicsView view(&scene);
    view.resize(800, 600);
    view.show();
    // The panel comes from the view itself, so this covers the wiring that the fixture does by
    // hand.
    NavigationMinimap* minimap = view.minimap();
    ASSERT_NE(minimap, nullptr);
    minimap->grab();
    ASSERT_TRUE(minimap->structureValid());

    // The zoom carries over from row to row: 100 goes to 125 and 150, back to 125 and 100, and a
    // zero delta stays there. Each nonzero delta moves one entry, whatever its size.
    const struct
    {
        int delta;
        double percent;
    } steps[] = {{120, 125}, {2400, 150}, {-1, 125}, {-9600, 100}, {0, 100}};
    for (const auto& s : steps) {
        const QPointF at(110, 90);
        QWheelEvent wheel(at, minimap->mapToGlobal(at), QPoint(), QPoint(0, s.delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(minimap, &wheel);
        EXPECT_DOUBLE_EQ(view.zoomPercent(), s.percent) << s.delta;
    }
    // Back at 100 %: the same bounds keep the picture.
    EXPECT_TRUE(minimap->structureValid());
}

// --- the miniature after the graph changed ------------------------------------------

// What the same graph looks like when it is built directly: a second view
// and minimap placed as the fixture's.
struct DirectlyBuilt
{
    // Repeats the steps of the fixture's set-up. The size must be that of the view it is compared
    // with, because the visible rectangle enters the bounds and the pictures are compared pixel by
    // pixel.
    explicit DirectlyBuilt(QSize size)
    {
        scene = std::make_unique<BasicGraphicsScene>(model);
        view = std::make_unique<ZoomStepView>(scene.get());
        minimap = new NavigationMinimap(view.get(), view.get());
        minimap->setScene(scene.get());
        minimap->move(10, 10);
        canvastest::showPlainView(*view, size);
        minimap->show();
    }
    TestGraphModel model;
    std::unique_ptr<BasicGraphicsScene> scene;
    std::unique_ptr<ZoomStepView> view;
    NavigationMinimap* minimap = nullptr;
};

TEST_F(Minimap, PictureAfterDeletionsEqualsTheGraphBuiltDirectly)
{
    // Two rows of relays, each taking the previous one's output, every second
    // one also the output of the node above; waypoints on some connections
    // and two comments. Then the first node of the bottom row and two of the
    // top row go, with their connections, and one more connection.
    const auto at = [](int i) { return QPointF((i % 6) * 300.0 - 800, (i / 6) * 500.0 - 300); };
    // Both graphs come from this one function, so what they share is added in the same order. The
    // returned map leads from grid position to node id, since ids need not agree between the
    // models.
    const auto build = [&](TestGraphModel& m, const QList<int>& keep,
                           const QList<std::pair<int, int>>& skip) {
        QMap<int, NodeId> ids;
        for (int i : keep)
            ids[i] = m.addNodeAt("Relay", at(i));
        for (int i = 1; i < 12; ++i) {
            // Position 8 takes 7 on port 0 and, being even, 2 on port 1; position 7 takes only 6.
            // Positions 1 to 5 have no node above, and position 6 takes 5, which joins the two
            // rows.
            const QList<std::pair<int, PortIndex>> inputs = {{i - 1, 0}, {i - 6, 1}};
            for (const auto& [from, port] : inputs) {
                if (from < 0 || (port == 1 && i % 2) || !ids.contains(from) || !ids.contains(i) ||
                    skip.contains({from, i}))
                    continue;
                const ConnectionId c{ids[from], 0, ids[i], port};
                m.addConnection(c);
                // Gives waypoints to 1-2, 4-5, 7-8, 10-11 and 0-6. The offset (150, 250) is half a
                // column and half a row.
                if ((from + i) % 3 == 0)
                    m.setConnectionWaypoints(c, {at(from) + QPointF(150, 250)});
            }
        }
        m.addComment(CommentData{QRectF(-900, -400, 700, 300), QColor(), "a", ""});
        m.addComment(CommentData{QRectF(200, 100, 500, 400), QColor(90, 140, 90, 60), "b", ""});
        return ids;
    };
    QList<int> everyNode;
    for (int i = 0; i < 12; ++i)
        everyNode.append(i);
    const QMap<int, NodeId> ids = build(model, everyNode, {});
    // The links 0-6, 5-6, 6-7, 1-2, 2-3, 2-8 and 3-4 have to go with these nodes, since the direct
    // build never makes them.
    for (int gone : {6, 2, 3})
        ASSERT_TRUE(model.deleteNode(ids[gone]));
    ASSERT_TRUE(model.deleteConnection({ids[9], 0, ids[10], 0}));
    minimap->grab();

    DirectlyBuilt direct(ViewSize);
    // Lists the nine positions left. The skipped pair matches the connection deleted between two
    // nodes that both stay.
    const QMap<int, NodeId> twins = build(direct.model, {0, 1, 4, 5, 7, 8, 9, 10, 11}, {{9, 10}});
    direct.minimap->grab();

    EXPECT_EQ(minimap->sceneBounds(), direct.minimap->sceneBounds());
    EXPECT_EQ(minimap->structure().toImage(), direct.minimap->structure().toImage());

    // The selection overlay too, over the kept picture.
    for (int i : {1, 8, 11}) {
        scene->nodeGraphicsObject(ids[i])->setSelected(true);
        direct.scene->nodeGraphicsObject(twins[i])->setSelected(true);
    }
    const QImage shown = minimap->grab().toImage();
    EXPECT_EQ(shown, direct.minimap->grab().toImage());
    const QPoint selected =
        minimap->sceneToMap(scene->nodeGraphicsObject(ids[8])->sceneBoundingRect()).center().toPoint();
    EXPECT_EQ(shown.pixelColor(selected).rgb(), StyleSet::minimapStyle().SelectedNodeColor.rgb());
}

} // namespace

namespace {

// Node items moved without the model hearing of it (the nodes of a selection
// dragged along with the one under the pointer) and a node given another
// size: the picture shows them where and as large as they are, as the same
// graph drawn from the start does.
TEST_F(Minimap, PictureFollowsNodeItemsMovedAlongOrResized)
{
    const auto build = [](TestGraphModel& m, QPointF movedTo) {
        const NodeId a = m.addNodeAt("Relay", QPointF(-600, -300));
        const NodeId b = m.addNodeAt("Relay", movedTo);
        const NodeId c = m.addNodeAt("Sizable", QPointF(300, 400));
        m.addNodeAt("Relay", QPointF(900, 700));
        m.addConnection({a, 0, b, 0});
        m.addConnection({b, 0, c, 0});
        return std::make_tuple(a, b, c);
    };
    const QPointF movedTo(100, -500);
    const QSize wide(420, 60);
    const auto [a, b, c] = build(model, QPointF(-100, -250));
    minimap->grab();
    const QImage before = minimap->structure().toImage();

    // Placing the item directly goes past the model, so no model signal announces the move. Going
    // from y = -250 to -500 also raises the top of the bounds, which was at the node at -300, so
    // the mapping changes too.
    scene->nodeGraphicsObject(b)->setPos(movedTo);
    scene->setNodeSize(c, wide, true);
    minimap->grab();

    DirectlyBuilt direct(ViewSize);
    const auto [da, db, dc] = build(direct.model, movedTo);
    direct.scene->setNodeSize(dc, wide, true);
    direct.minimap->grab();
    // A precondition for the pictures: they can agree only if both resized items cover the same
    // rectangle.
    ASSERT_EQ(scene->nodeGraphicsObject(c)->sceneBoundingRect(),
              direct.scene->nodeGraphicsObject(dc)->sceneBoundingRect());
    EXPECT_EQ(minimap->sceneBounds(), direct.minimap->sceneBounds());
    // Shows that the changes are visible at all, so that the equality below is not that of a stale
    // picture.
    EXPECT_NE(minimap->structure().toImage(), before);
    EXPECT_EQ(minimap->structure().toImage(), direct.minimap->structure().toImage());
}

} // namespace

namespace {

// The mapping follows the bounds as nodes on their edge come, go and move
// (the bounds kept with the marks), as a map drawn from the start shows it.
TEST(MinimapBounds, FollowNodesOnTheEdgeAsTheGraphDrawnFromTheStart)
{
    const QSize size(400, 300);
    const QPointF farAway(2500, 1800);
    const QPointF movedIn(500, 200);
    const QPointF beyond(-2500, -1500);
    // The graph: A and B near the view, F far off; A -> B -> F.
    const auto build = [&](TestGraphModel& m, bool withFar, QPointF farAt) {
        const NodeId a = m.addNodeAt("Relay", QPointF(-600, -300));
        const NodeId b = m.addNodeAt("Relay", QPointF(400, -300));
        m.addConnection({a, 0, b, 0});
        NodeId f = InvalidNodeId;
        if (withFar) {
            f = m.addNodeAt("Relay", farAt);
            m.addConnection({b, 0, f, 0});
        }
        return f;
    };
    // Each case pairs a change to an existing graph with a build that has the outcome from the
    // start. Deleting F or moving it in pulls the right and bottom sides closer and enlarges the
    // scale; the node at (-2500, -1500) pushes the left and top sides out and reduces it.
    const struct
    {
        const char* name;
        std::function<void(TestGraphModel&, NodeId far)> change;
        std::function<void(TestGraphModel&)> result;
    } cases[] = {
        {"far node deleted", [](TestGraphModel& m, NodeId f) { m.deleteNode(f); },
         [&](TestGraphModel& m) { build(m, false, farAway); }},
        {"far node moved in",
         [&](TestGraphModel& m, NodeId f) { m.setNodeData(f, NodeRole::Position, movedIn); },
         [&](TestGraphModel& m) { build(m, true, movedIn); }},
        {"node added beyond", [&](TestGraphModel& m, NodeId) { m.addNodeAt("Relay", beyond); },
         [&](TestGraphModel& m) {
             build(m, true, farAway);
             m.addNodeAt("Relay", beyond);
         }},
    };
    for (const auto& c : cases) {
        DirectlyBuilt ours(size);
        const NodeId far = build(ours.model, true, farAway);
        // Draws the picture with F on the edge, so the change meets an existing picture and
        // mapping.
        ours.minimap->grab();
        const double scaleBefore = ours.minimap->mapScale();
        c.change(ours.model, far);
        ours.minimap->grab();
        DirectlyBuilt direct(size);
        c.result(direct.model);
        direct.minimap->grab();
        // Makes sure that the case really moved the bounds; equal pictures alone would not show
        // it.
        EXPECT_NE(ours.minimap->mapScale(), scaleBefore) << c.name;
        EXPECT_EQ(ours.minimap->sceneToMap(QRectF(0, 0, 100, 100)),
                  direct.minimap->sceneToMap(QRectF(0, 0, 100, 100)))
            << c.name;
        EXPECT_EQ(ours.minimap->sceneBounds(), direct.minimap->sceneBounds()) << c.name;
        EXPECT_EQ(ours.minimap->structure().toImage(), direct.minimap->structure().toImage()) << c.name;
    }
}

} // namespace

namespace {

// Many nodes deleted at once inside the bounds (more pieces than a partial
// repaint draws one by one): the picture is the graph drawn from the start.
TEST(MinimapManyChanges, ScatteredDeletionsEqualTheGraphBuiltDirectly)
{
    const QSize size(400, 300);
    constexpr int Columns = 12;
    constexpr int Count = 120;
    // Twelve columns and ten rows: node 13 is in column 1, row 1, at (-1220, -640).
    const auto at = [](int i) { return QPointF((i % Columns) * 280.0 - 1500, (i / Columns) * 160.0 - 800); };
    // Every node but the corners goes when it is a multiple of three.
    const auto goes = [](int i) { return i % 3 == 0 && i != 0 && i != Columns - 1 && i < Count - Columns; };
    // The filter picks 3, 6 and so on up to 105, 35 nodes in all. As twelve divides by three, they
    // sit in columns 0, 3, 6 and 9. Node 0, the last column and the whole bottom row stay and hold
    // the bounds.
    const auto build = [&](TestGraphModel& m, bool withGone) {
        QMap<int, NodeId> ids;
        for (int i = 0; i < Count; ++i)
            if (withGone || !goes(i))
                ids[i] = m.addNodeAt("Relay", at(i));
        // Links neighbours in order, across row ends too, but only where both exist, so the
        // smaller graph gets just the connections that survive the deletions.
        for (int i = 1; i < Count; ++i)
            if (ids.contains(i - 1) && ids.contains(i))
                m.addConnection({ids[i - 1], 0, ids[i], 0});
        return ids;
    };
    DirectlyBuilt ours(size);
    const QMap<int, NodeId> ids = build(ours.model, true);
    ours.minimap->grab();
    const double scale = ours.minimap->mapScale();
    // All deletions come before the next grab, so the picture has to take them up together.
    for (int i = 0; i < Count; ++i) {
        if (goes(i)) {
            ASSERT_TRUE(ours.model.deleteNode(ids[i]));
        }
    }
    ours.minimap->grab();
    DirectlyBuilt direct(size);
    build(direct.model, false);
    direct.minimap->grab();
    EXPECT_EQ(ours.minimap->mapScale(), scale); // drawn in place, not anew
    EXPECT_EQ(ours.minimap->structure().toImage(), direct.minimap->structure().toImage());
}

} // namespace
