/*
 * Runs a GraphicsView over a recording scene through synthetic mouse, wheel and menu events, and
 * checks its zoom, panning, selection, comment handling, minimap and painting. The model holds
 * nodes, connections and comments, the scene turns them into items, and the view shows them; the
 * tests act at one end and read the result at another. They share the fixture's model, scene,
 * view, driver and log. The view has to be shown before positions are mapped or pixels are
 * compared. Tests about fitting build their own scene and view once the nodes exist, and the
 * painting tests compare images pixel by pixel.
 */
#include "canvas/CommentGraphicsObject.h"
#include "canvas/NavigationMinimap.h"
#include "canvas/StyleSet.h"

#include "tests/canvas/ConnectionTestFixture.h"
#include "tests/canvas/support/PaintedArea.h"
#include "tests/canvas/support/ViewSetup.h"

#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtGui/QWheelEvent>

#include <cmath>

using namespace QtNodes;

namespace {

// A scene that records its empty-space menu hook.
class MenuScene : public BasicGraphicsScene
{
public:
    using BasicGraphicsScene::BasicGraphicsScene;
    // The base hook is not called, so a menu request leaves only its scene position behind and the
    // test can count the requests.
    void showSceneContextMenu(QPointF scenePos, QPoint) override { menus.append(scenePos); }
    QList<QPointF> menus;
};

class CanvasGraphicsView : public canvastest::CanvasViewFixture
{
protected:
    std::unique_ptr<BasicGraphicsScene> makeScene() override { return std::make_unique<MenuScene>(model); }
    // The cast holds only while the fixture's scene is a MenuScene, so a test that replaces the
    // scene has to get the new one from makeScene().
    QList<QPointF>& menus() const { return static_cast<MenuScene*>(scene.get())->menus; }
    // Sends only the menu request, without a press or release, so a test decides what mouse
    // history comes before it.
    void contextMenuAt(QPointF scenePos)
    {
        // Mapping rounds to a whole pixel, so the scene point a handler maps back is exact only
        // where scene points fall on whole pixels, as at 100 % with whole coordinates.
        const QPoint local = view->mapFromScene(scenePos);
        QContextMenuEvent event(QContextMenuEvent::Mouse, local, view->viewport()->mapToGlobal(local));
        QApplication::sendEvent(view->viewport(), &event);
    }
    // A right-button drag from the view pixel through the pixels, each of
    // which must then lie over the scene point first pressed.
    void panKeepsTheGrabbedPoint(QPoint pressPixel, const QList<QPoint>& pixels)
    {
        // Taken before the press, as every later move is compared with this one scene point. The
        // pixel list must not be empty, since its last entry places the release.
        const QPointF grabbed = view->mapToScene(pressPixel);
        driver->press(grabbed, Qt::RightButton);
        QWidget* viewport = view->viewport();
        for (const QPoint& p : pixels) {
            // The move is built from pixels instead of going through the driver, because a pan
            // changes the mapping from scene to pixels while it runs. A move carries no button of
            // its own; the held right button goes into the buttons state.
            QMouseEvent event(QEvent::MouseMove, QPointF(p), QPointF(p), viewport->mapToGlobal(QPointF(p)),
                              Qt::NoButton, Qt::RightButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
            const QPointF under = view->mapToScene(p);
            // One scene unit is one pixel at 100 %, so this allows the rounding of a scroll
            // position to whole pixels and no drift that adds up over the moves.
            EXPECT_NEAR(under.x(), grabbed.x(), 1.0) << p.x();
            EXPECT_NEAR(under.y(), grabbed.y(), 1.0) << p.y();
        }
        // The driver takes scene positions, so the last pixel is mapped back through the view as
        // it now stands after the pan.
        driver->release(view->mapToScene(pixels.back()), Qt::RightButton);
    }
    void wheel(QPointF scenePos, int delta)
    {
        const QPointF local = view->mapFromScene(scenePos);
        // The pixel delta stays empty and the angle delta carries the turn, as with a plain mouse
        // wheel, where 120 is one notch.
        QWheelEvent event(local, view->viewport()->mapToGlobal(local), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    }
};

struct ZoomCase
{
    double start;
    bool up;
    QList<double> sequence; // the zoom after each step
};

TEST_F(CanvasGraphicsView, ZoomStepSequences)
{
    show();
    const ZoomCase cases[] = {
        {100, true, {125, 150, 175, 200, 200, 200}},
        {100, false, {75, 67, 50, 33, 25, 20, 15, 10, 5, 5, 5}},
        {33, true, {50, 67}},
        {33, false, {25}},
        {80, true, {100}},
        {80, false, {75}},
        // A zoom equal to a step up to rounding counts as that step.
        {99.9999999, true, {125}},
        {75.0000001, false, {67}},
        {3, true, {5}},
        {250, false, {200}},
    };
    for (const ZoomCase& k : cases) {
        // Set before the recorder is connected, so the signal for the starting zoom does not land
        // in the list.
        view->setZoomPercent(k.start);
        QList<double> emitted;
        // The lambda refers to a list that lives for one pass of the loop, so the connection must
        // be cut before the pass ends; otherwise the next case would write into a destroyed list.
        const QMetaObject::Connection recorder =
            QObject::connect(view.get(), &GraphicsView::scaled, [&](double v) { emitted.append(v); });
        for (double expected : k.sequence) {
            if (k.up)
                view->scaleUp();
            else
                view->scaleDown();
            EXPECT_NEAR(view->zoomPercent(), expected, 1e-9) << k.start << (k.up ? " up" : " down");
            EXPECT_DOUBLE_EQ(view->transform().m22(), view->transform().m11());
        }
        QObject::disconnect(recorder);
        // A step at the end of the table does nothing and emits nothing.
        QList<double> distinct;
        // Equal neighbours are folded into one: 125, 150, 175, 200, 200, 200 becomes 125, 150,
        // 175, 200, so six calls are expected to emit four times.
        for (double v : k.sequence)
            if (distinct.isEmpty() || distinct.last() != v)
                distinct.append(v);
        // A first value equal to the start means the first step changed nothing. A case starting
        // at 200 and going up would therefore expect no signal at all.
        if (!distinct.isEmpty() && distinct.first() == k.start)
            distinct.removeFirst();
        // This comparison is exact, unlike the tolerance on zoomPercent() above: the signal has to
        // carry the table's own value, even when the start was 99.9999999.
        EXPECT_EQ(emitted, distinct) << k.start;
    }
    EXPECT_EQ(GraphicsView::zoomSteps(),
              (QList<double>{5, 10, 15, 20, 25, 33, 50, 67, 75, 100, 125, 150, 175, 200}));
}

TEST_F(CanvasGraphicsView, SetZoomPercentKeepsTheRestOfTheTransform)
{
    show();
    // The arguments run row by row, so m11 is 0.5, m12 is 0.1, m21 is 0.2 and m22 is 0.7. Setting
    // 150 % must replace both diagonal values with 1.5, although they differed, and leave the
    // shear alone.
    view->setTransform(QTransform(0.5, 0.1, 0, 0.2, 0.7, 0, 0, 0, 1));
    QList<double> emitted;
    QObject::connect(view.get(), &GraphicsView::scaled, [&](double v) { emitted.append(v); });
    view->setZoomPercent(150);
    const QTransform t = view->transform();
    EXPECT_DOUBLE_EQ(t.m11(), 1.5);
    EXPECT_DOUBLE_EQ(t.m22(), 1.5);
    EXPECT_DOUBLE_EQ(t.m12(), 0.1);
    EXPECT_DOUBLE_EQ(t.m21(), 0.2);
    EXPECT_EQ(emitted, QList<double>{150});
}

TEST_F(CanvasGraphicsView, WheelZoomsOneStep)
{
    show();
    struct Case
    {
        int delta;
        double zoom;
    };
    // Only the sign of the delta counts: 1 zooms in as far as 120 does, and 0 leaves the zoom as
    // it is. The zoom is reset for each case, so the steps do not build on each other.
    for (const Case k : {Case{120, 125}, Case{-120, 75}, Case{0, 100}, Case{1, 125}, Case{-1, 75}}) {
        view->setZoomPercent(100);
        wheel(QPointF(400, 300), k.delta);
        EXPECT_NEAR(view->zoomPercent(), k.zoom, 1e-9) << k.delta;
    }
}

TEST_F(CanvasGraphicsView, RightDragPansAndSuppressesTheMenu)
{
    show();
    const QPointF start(400, 300);
    driver->press(start, Qt::RightButton);
    // Read after the press, so the loop also shows that neither the press nor the first three
    // moves change the cursor.
    const Qt::CursorShape before = view->viewport()->cursor().shape();
    for (int i = 1; i <= 5; ++i) {
        const QPointF at = start + QPointF(-10 * i, -6 * i);
        driver->move(at);
        // From the fourth move on the pan cursor shows.
        EXPECT_EQ(view->viewport()->cursor().shape(), i > 3 ? Qt::SizeAllCursor : before) << i;
    }
    driver->release(start + QPointF(-50, -30), Qt::RightButton);
    EXPECT_EQ(view->viewport()->cursor().shape(), before);
    // The menu request comes after the release, when no button is held any more, so the view has
    // to remember that this press turned into a pan.
    contextMenuAt(start + QPointF(-50, -30));
    EXPECT_TRUE(menus().isEmpty());
}

TEST_F(CanvasGraphicsView, PanKeepsThePressedScenePointUnderTheMouse)
{
    show();
    // Moves are given in scene coordinates of the unpanned view: pixels.
    panKeepsTheGrabbedPoint(QPoint(400, 300), {{390, 290}, {350, 280}, {300, 200}, {420, 330}});
}

// A view fitted on show keeps the scene's own rectangle, far larger than
// what it shows once zoomed in: a right drag still moves the view with the
// pointer.
TEST_F(CanvasGraphicsView, PanMovesAViewWhoseSceneRectangleIsLargerThanItShows)
{
    // Ten columns and four rows put the last node at (3600, 900), far wider than the 800 pixel
    // view.
    for (int i = 0; i < 40; ++i)
        model.addNodeAt("Relay", QPointF((i % 10) * 400.0, (i / 10) * 300.0));
    scene = makeScene();
    view = std::make_unique<GraphicsView>(scene.get());
    view->resize(800, 600);
    view->show();
    canvastest::flushPosted();
    // Showing the view may have fitted the scene, so the zoom is set afterwards. At 100 % a pixel
    // is one scene unit, which the tolerance of the pan check relies on.
    view->setZoomPercent(100);
    view->centerOn(QPointF(1800, 600));
    // Without this the test could pass on a small scene rectangle and say nothing about the large
    // one.
    ASSERT_GT(view->sceneRect().width(), 2 * view->viewport()->width());
    // The driver is bound to one view, so the new view needs a driver of its own.
    driver = std::make_unique<canvastest::ViewDriver>(*view);

    panKeepsTheGrabbedPoint(QPoint(300, 250), {{250, 240}, {100, 200}, {500, 400}});
}

TEST_F(CanvasGraphicsView, RightClickWithoutPanOpensTheEmptySpaceMenu)
{
    show();
    const QPointF at(200, 150);
    driver->press(at, Qt::RightButton);
    // Three moves on the spot stay below the fourth, the one at which a right drag shows the pan
    // cursor, so the press still counts as a click.
    for (int i = 1; i <= 3; ++i)
        driver->move(at);
    driver->release(at, Qt::RightButton);
    contextMenuAt(at);
    ASSERT_EQ(menus().size(), 1);
    EXPECT_EQ(menus().first(), at);
    // Over an item the item's own menu is used.
    const NodeId n = model.addNodeAt("Source", QPointF(400, 300));
    const QPointF onNode = scene->nodeGraphicsObject(n)->sceneBoundingRect().center();
    driver->click(onNode, Qt::RightButton);
    contextMenuAt(onNode);
    // The count stays at one from the click on empty space: the request over the node must not
    // reach the scene's hook.
    EXPECT_EQ(menus().size(), 1);
}

TEST_F(CanvasGraphicsView, RightPressKeepsTheSelection)
{
    const NodeId n = model.addNodeAt("Source", QPointF(100, 100));
    show();
    scene->nodeGraphicsObject(n)->setSelected(true);
    driver->click(QPointF(600, 500), Qt::RightButton);
    EXPECT_TRUE(scene->nodeGraphicsObject(n)->isSelected());
    // The same spot clicked with the driver's default button does clear the selection, which shows
    // that the right button made the difference and not the place.
    driver->click(QPointF(600, 500));
    EXPECT_FALSE(scene->nodeGraphicsObject(n)->isSelected());
}

TEST_F(CanvasGraphicsView, GridLinesFollowTheZoom)
{
    show();
    struct Case
    {
        double zoom;
        double step;
    };
    // The grid is drawn in scene units: its pixel spacing scales with the zoom.
    for (const Case k : {Case{150, 15}, Case{100, 15}, Case{200, 15}, Case{50, 150}}) {
        view->setZoomPercent(k.zoom);
        view->setSceneRect(0, 0, 1200, 900);
        QImage image(view->viewport()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setTransform(view->viewportTransform());
        // A pen of width 0 is cosmetic, one pixel wide at any zoom, and without antialiasing its
        // pixels are pure black, which the exact colour test below needs.
        painter.setPen(QPen(Qt::black, 0));
        // Called directly on an image, so no background, node or minimap can add black pixels.
        view->drawGrid(&painter, k.step);
        painter.end();
        const QPointF origin = view->mapFromScene(QPointF(0, 0));
        const double spacing = k.step * k.zoom / 100;
        auto black = [&](int x, int y) {
            return x >= 0 && x < image.width() && image.pixel(x, y) == qRgb(0, 0, 0);
        };
        // A row half-way between two horizontal lines.
        const int y = static_cast<int>(std::floor(origin.y() + 2.5 * spacing));
        int lines = 0;
        // The loop stops while the next line still fits into the image. This keeps the midpoint
        // inside as well; outside, the lookup returns false and the check between the lines would
        // prove nothing.
        for (int i = 1; origin.x() + (i + 1) * spacing < image.width(); ++i) {
            const double x = origin.x() + i * spacing;
            // A spacing such as 22.5 puts lines on fractions of a pixel, so the line may be drawn
            // in a neighbouring column.
            EXPECT_TRUE(black(int(std::floor(x)), y) || black(int(std::floor(x)) + 1, y) ||
                        black(int(std::floor(x)) - 1, y))
                << k.zoom << " line " << i;
            EXPECT_FALSE(black(int(std::floor(x + spacing / 2)), y)) << k.zoom << " between " << i;
            ++lines;
        }
        // Guards against a loop that ran too few times to show a regular spacing.
        EXPECT_GT(lines, 2) << k.zoom;
    }
}

TEST_F(CanvasGraphicsView, EscapeClearsTheSelectionWithoutADrag)
{
    const NodeId n = model.addNodeAt("Source", QPointF(100, 100));
    show();
    EXPECT_EQ(view->clearSelectionAction()->text(), "Clear Selection");
    EXPECT_EQ(view->clearSelectionAction()->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(view->actions().contains(view->clearSelectionAction()));
    scene->nodeGraphicsObject(n)->setSelected(true);
    view->clearSelectionAction()->trigger();
    EXPECT_TRUE(scene->selectedItems().isEmpty());
}

TEST_F(CanvasGraphicsView, EscapeGoesToTheActiveCommentFirst)
{
    const NodeId n = model.addNodeAt("Source", QPointF(100, 100));
    const CommentId k =
        model.addComment(CommentData{QRectF(500, 400, 200, 150), QColor(Qt::yellow), "t", ""});
    show();
    CommentGraphicsObject* comment = scene->commentGraphicsObject(k);
    ASSERT_NE(comment, nullptr);
    node(n)->setSelected(true);
    scene->setActiveComment(comment, false);
    // The first trigger is taken by the active comment and leaves the node selected. Only once the
    // comment is released does the same action reach the selection.
    view->clearSelectionAction()->trigger();
    EXPECT_TRUE(node(n)->isSelected());
    scene->releaseActiveComment(comment);
    view->clearSelectionAction()->trigger();
    EXPECT_FALSE(node(n)->isSelected());
}

TEST_F(CanvasGraphicsView, RestingPointerRevealsTheCommentUnderIt)
{
    const NodeId n = model.addNodeAt("Source", QPointF(100, 100));
    const CommentId k =
        model.addComment(CommentData{QRectF(500, 400, 200, 150), QColor(Qt::yellow), "t", ""});
    show();
    CommentGraphicsObject* comment = scene->commentGraphicsObject(k);
    // Puts the real cursor at a scene point and calls the timeout handler directly, so no test
    // time goes into waiting. It returns false without revealing anything if the cursor did not
    // arrive on that pixel.
    auto restAt = [&](QPointF scenePos) {
        QCursor::setPos(view->viewport()->mapToGlobal(view->mapFromScene(scenePos)));
        if (view->viewport()->mapFromGlobal(QCursor::pos()) != view->mapFromScene(scenePos))
            return false;
        view->onCommentRevealTimeout();
        return true;
    };
    if (!restAt(QPointF(600, 470)))
        GTEST_SKIP() << "the platform does not place the cursor";
    EXPECT_TRUE(comment->isRevealed());
    EXPECT_EQ(view->revealedComment(), comment);
    // The next move hides it again.
    driver->move(QPointF(610, 470));
    EXPECT_FALSE(comment->isRevealed());
    EXPECT_EQ(view->revealedComment(), nullptr);
    // Over a node nothing is revealed, even inside a comment.
    model.setNodeData(n, NodeRole::Position, QPointF(550, 420));
    ASSERT_TRUE(restAt(node(n)->sceneBoundingRect().center()));
    EXPECT_FALSE(comment->isRevealed());
}

TEST_F(CanvasGraphicsView, DeleteSelectionDeletesUnlessACommentIsEdited)
{
    const NodeId n = model.addNodeAt("Source", QPointF(100, 100));
    show();
    QAction* action = view->deleteSelectionAction();
    EXPECT_EQ(action->text(), "Delete Selection");
    EXPECT_EQ(action->shortcut(), QKeySequence(QKeySequence::Delete));
    // With this context the shortcut fires only while the view itself has the focus, so Delete
    // typed into another widget is not taken.
    EXPECT_EQ(action->shortcutContext(), Qt::WidgetShortcut);
    scene->nodeGraphicsObject(n)->setSelected(true);

    // No comment is passed, yet the flag alone must disable the action. The direct call below has
    // to be held back too, since it does not go through the action.
    scene->setActiveComment(nullptr, true);
    EXPECT_FALSE(action->isEnabled());
    view->deleteSelectedObjects();
    EXPECT_TRUE(model.nodeExists(n));
    scene->setActiveComment(nullptr, false);
    EXPECT_TRUE(action->isEnabled());

    // Emptied here so that the single expected line can come only from the deletion.
    log->clear();
    action->trigger();
    EXPECT_FALSE(model.nodeExists(n));
    ASSERT_EQ(userLines().size(), 1);
    EXPECT_TRUE(userLines().first().startsWith("userSelectedObjectsDeleted"))
        << userLines().first().toStdString();
}

TEST_F(CanvasGraphicsView, LongConnectionStateFollowsTheScene)
{
    show();
    EXPECT_FALSE(view->longConnectionActive());
    scene->reportStartedLongConnection(1, PortType::Out, 0);
    EXPECT_TRUE(view->longConnectionActive());
    // A full model update must end the long connection, even though nothing reported its end to
    // the scene.
    emit model.modelFullyUpdated();
    EXPECT_FALSE(view->longConnectionActive());
}

TEST_F(CanvasGraphicsView, CaptionCheckBoxPressKeepsSelectionAndReportsOnce)
{
    const NodeId pass = model.addNodeAt("Pass", QPointF(100, 100));
    const NodeId other = model.addNodeAt("Source", QPointF(400, 300));
    show();
    NodeGraphicsObject* passItem = node(pass);
    scene->nodeGraphicsObject(other)->setSelected(true);
    const QPointF box = passItem->mapToScene(passItem->checkBoxRect().center());
    const int before = model.nodeData(pass, NodeRole::NodeChecked).toInt();
    driver->press(box);
    // The pointer leaves the check box with the button held. That must start no rubber band and
    // move no node, and the check state still has to change, with one report for the whole
    // gesture.
    driver->move(box + QPointF(60, 40));
    EXPECT_FALSE(view->rubberBandRect().isValid());
    driver->release(box + QPointF(60, 40));
    EXPECT_TRUE(scene->nodeGraphicsObject(other)->isSelected());
    EXPECT_FALSE(passItem->isSelected());
    EXPECT_EQ(passItem->pos(), QPointF(100, 100));
    EXPECT_NE(model.nodeData(pass, NodeRole::NodeChecked).toInt(), before);
    ASSERT_EQ(userLines().size(), 1);
    EXPECT_TRUE(userLines().first().startsWith(QStringLiteral("userNodesCaptionChecked [%1]").arg(pass)))
        << userLines().first().toStdString();
}

TEST_F(CanvasGraphicsView, RevealTimerRunsOnlyWhileThePointerRests)
{
    show();
    // Held by reference, so each check below reads the timer's current state.
    const QTimer& timer = view->commentRevealTimer();
    EXPECT_TRUE(timer.isSingleShot());
    driver->move(QPointF(300, 300));
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), StyleSet::commentStyle().HoverRevealDelayMs);
    // A held button, a press or the wheel stop it.
    driver->press(QPointF(300, 300));
    EXPECT_FALSE(timer.isActive());
    driver->move(QPointF(320, 300));
    EXPECT_FALSE(timer.isActive());
    driver->release(QPointF(320, 300));
    driver->move(QPointF(330, 300));
    EXPECT_TRUE(timer.isActive());
    wheel(QPointF(330, 300), 120);
    EXPECT_FALSE(timer.isActive());
    // Never while a long connection runs.
    scene->reportStartedLongConnection(1, PortType::Out, 0);
    driver->move(QPointF(340, 300));
    EXPECT_FALSE(timer.isActive());
}

TEST_F(CanvasGraphicsView, MinimapSitsInTheBottomRightCorner)
{
    show();
    NavigationMinimap* minimap = view->minimap();
    ASSERT_NE(minimap, nullptr);
    EXPECT_EQ(minimap->parentWidget(), view.get());
    const QRect r = view->viewport()->geometry();
    // The minimap is a child of the view, not of the viewport, so the viewport's offset is part of
    // the position. It keeps 10 pixels from the right and bottom: with left 1, width 798 and a
    // minimap 200 wide, x is 1 + 798 - 200 - 10 = 589. The lower bound keeps it one pixel inside
    // the left and top edges when the view is too small.
    EXPECT_EQ(minimap->pos(), QPoint(std::max(r.left() + 1, r.left() + r.width() - minimap->width() - 10),
                                     std::max(r.top() + 1, r.top() + r.height() - minimap->height() - 10)));
    view->resize(500, 400);
    QCoreApplication::processEvents();
    const QRect r2 = view->viewport()->geometry();
    EXPECT_EQ(minimap->pos(),
              QPoint(std::max(r2.left() + 1, r2.left() + r2.width() - minimap->width() - 10),
                     std::max(r2.top() + 1, r2.top() + r2.height() - minimap->height() - 10)));
}

TEST_F(CanvasGraphicsView, ShowFitsALargeSceneAndCentresIt)
{
    model.addNodeAt("Source", QPointF(0, 0));
    model.addNodeAt("Sink", QPointF(3000, 2000));
    scene = makeScene();
    view = std::make_unique<GraphicsView>(scene.get());
    view->resize(800, 600);
    view->show();
    // Checked right after show(), with no events processed in between, so the fit has to happen
    // while the view is being shown. Nodes 3000 by 2000 units apart cannot fit into 800 by 600
    // pixels at 100 %.
    EXPECT_LT(view->zoomPercent(), 100);
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    const QPointF expected = scene->sceneRect().center();
    // Below 100 % a pixel covers more than one scene unit, four at 25 %, so rounding to pixels
    // needs this wider tolerance.
    EXPECT_NEAR(centre.x(), expected.x(), 10);
    EXPECT_NEAR(centre.y(), expected.y(), 10);
}

TEST_F(CanvasGraphicsView, PanUnderTheMinimapMovesPixelsAndLeavesNoTrace)
{
    for (int i = 0; i < 24; ++i) {
        // Six columns and four rows. Each node is linked to the id before its own, so the chain
        // relies on the model handing out consecutive ids.
        const NodeId a = model.addNodeAt("Relay", QPointF((i % 6) * 220.0, (i / 6) * 200.0 + 20));
        if (i > 0)
            model.addConnection({a - 1, 0, a, 0});
    }
    show();
    // A scene rectangle a little larger than the viewport, as a framed view
    // gets when shown: its pans scroll (a rectangle that fits the viewport
    // exactly is re-aligned and repainted whole by Qt).
    view->setSceneRect(0, 0, 1202, 902);
    auto* minimap = view->findChild<NavigationMinimap*>();
    ASSERT_TRUE(minimap && minimap->isVisible());
    canvastest::flushPosted();
    QWidget* window = view->window();
    const QRect viewport = view->viewport()->rect();
    for (int dx : {-300, 300, -120, 45}) {
        canvastest::PaintedArea painted(view->viewport());
        // The rectangle is barely larger than the viewport, so moving it by dx leaves the view no
        // choice but to scroll along.
        view->setSceneRect(view->sceneRect().translated(dx, 0));
        canvastest::flushPosted();
        // Only the uncovered strip and the minimap's old and new places.
        const double expected =
            double(std::abs(dx)) * viewport.height() + 2.0 * minimap->width() * minimap->height();
        EXPECT_LE(painted.pixels, expected) << dx;
        // Taken from the screen, because grabbing the widget would paint it afresh and hide any
        // stale pixels the scroll left behind.
        const QImage afterPan = window->screen()->grabWindow(window->winId()).toImage();
        view->viewport()->repaint();
        minimap->repaint();
        const QImage repainted = window->screen()->grabWindow(window->winId()).toImage();
        // Two null images compare equal, so a failed grab would otherwise pass the comparison
        // below.
        ASSERT_FALSE(afterPan.isNull());
        EXPECT_EQ(afterPan, repainted) << dx;
    }
    EXPECT_TRUE(minimap->isVisible());
}

// The view draws only what a paint reaches, looked up by bounds: a paint of
// several separate rectangles leaves the same pixels as a whole repaint, and
// a paint that shows the whole scene stacks the nodes over the connections
// made after them.
TEST_F(CanvasGraphicsView, PartialPaintsMatchAWholeRepaintAndKeepTheStacking)
{
    QList<NodeId> ids;
    for (int i = 0; i < 12; ++i)
        ids.append(model.addNodeAt("Relay", QPointF((i % 4) * 280.0 + 20, (i / 4) * 260.0 + 20)));
    for (int i = 1; i < 12; ++i)
        model.addConnection({ids[i - 1], 0, ids[i], 0});
    show();
    view->findChild<NavigationMinimap*>()->hide();
    canvastest::flushPosted();
    QWidget* window = view->window();
    const auto shown = [&] { return window->screen()->grabWindow(window->winId()).toImage(); };

    // Connected in ports show the node's filled mark, not the connection's end.
    const QImage first = shown();
    const QPoint inPort = view->mapFromScene(port(ids[5], PortType::In, 0));
    EXPECT_EQ(first.pixelColor(inPort).rgb(), StyleSet::nodeStyle().FilledConnectionPointColor.rgb());

    // A node moved far along its row and another one selected across the
    // view: one frame repaints their old and new places, apart from each
    // other, and leaves what a whole repaint does.
    model.setNodeData(ids[1], NodeRole::Position, QPointF(1000, 600));
    node(ids[10])->setSelected(true);
    canvastest::flushPosted();
    const QImage afterFrame = shown();
    view->viewport()->repaint();
    const QImage repainted = shown();
    ASSERT_FALSE(afterFrame.isNull());
    EXPECT_EQ(afterFrame, repainted);
    // Shows that the frame really changed; two equal but outdated pictures would satisfy the check
    // above.
    EXPECT_NE(afterFrame, first);
}

// The background grid, filled as rectangles, covers the pixels its lines
// would have: stroked with the same pen over the same picture they change
// nothing visible, at the zooms the view steps through.
TEST_F(CanvasGraphicsView, GridFillsThePixelsItsLinesWouldStroke)
{
    show();
    for (double zoom : {200.0, 100.0, 67.0, 33.0, 10.0}) {
        view->setZoomPercent(zoom);
        // Divided by the zoom so that the rectangle stays 1200 by 900 pixels: at 33 % it is about
        // 3636 by 2727 units.
        view->setSceneRect(0, 0, 1200 * 100 / zoom, 900 * 100 / zoom);
        const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
        QImage filled(view->viewport()->size(), QImage::Format_RGB32);
        filled.fill(Qt::black);
        QImage stroked = filled;
        // The width is in scene units and scales with the view: a line is two pixels wide at 200 %
        // and a tenth of a pixel at 10 %, where lines lie only 1.5 pixels apart and antialiasing
        // blends them into grey.
        const QPen pen(QBrush(Qt::white), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        {
            QPainter painter(&filled);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setTransform(view->viewportTransform());
            painter.setPen(pen);
            view->drawGrid(&painter, 15, shown);
        }
        {
            QPainter painter(&stroked);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.setTransform(view->viewportTransform());
            painter.setPen(pen);
            // Rounding down finds the grid line at or before the edge, also for negative values:
            // -7 gives -15. The lines run 30 units past the shown area, which keeps their square
            // caps out of the picture.
            for (double x = std::floor(shown.left() / 15) * 15; x <= shown.right() + 15; x += 15)
                painter.drawLine(QLineF(x, shown.top() - 30, x, shown.bottom() + 30));
            for (double y = std::floor(shown.top() / 15) * 15; y <= shown.bottom() + 15; y += 15)
                painter.drawLine(QLineF(shown.left() - 30, y, shown.right() + 30, y));
        }
        double difference = 0;
        int largest = 0;
        for (int y = 0; y < filled.height(); ++y)
            for (int x = 0; x < filled.width(); ++x) {
                const int d = std::abs(qGray(filled.pixel(x, y)) - qGray(stroked.pixel(x, y)));
                difference += d;
                largest = std::max(largest, d);
            }
        // Two limits work together: the mean catches a slight shift of the whole grid, and the
        // largest difference catches a single wrong line that the mean would swallow.
        EXPECT_LT(difference / (filled.width() * filled.height()), 1.0) << zoom;
        EXPECT_LE(largest, 32) << zoom;
    }
}

} // namespace

namespace {

// Seen from below 20 % the nodes are drawn straight into the view, without a
// cached picture each, however the zoom was set; nearer they keep their
// pictures again, and a node made meanwhile follows.
TEST_F(CanvasGraphicsView, NodesSeenFromAfarKeepNoCachedPicture)
{
    const NodeId first = model.addNodeAt("Relay", QPointF(100, 100));
    show();
    const auto cacheOf = [&](NodeId id) { return node(id)->cacheMode(); };
    // Forces a paint, so that the view has drawn at the current zoom before the cache mode is
    // read.
    view->viewport()->grab();
    EXPECT_EQ(cacheOf(first), QGraphicsItem::DeviceCoordinateCache);

    view->setZoomPercent(15);
    view->viewport()->grab();
    EXPECT_EQ(cacheOf(first), QGraphicsItem::NoCache);
    const NodeId later = model.addNodeAt("Relay", QPointF(400, 100));
    // Checked without another paint: a node made while the view is far out has to start without a
    // cache.
    EXPECT_EQ(cacheOf(later), QGraphicsItem::NoCache);

    // A transform set from outside the zoom steps counts as well.
    view->setTransform(QTransform::fromScale(0.2, 0.2));
    view->viewport()->grab();
    // A scale of 0.2 is exactly 20 %, so the limit itself already counts as near.
    EXPECT_EQ(cacheOf(first), QGraphicsItem::DeviceCoordinateCache);
    EXPECT_EQ(cacheOf(later), QGraphicsItem::DeviceCoordinateCache);
}

} // namespace
