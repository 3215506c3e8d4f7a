#include "canvas/CommentEditorTextItem.h"
#include "canvas/CommentGraphicsObject.h"
#include "canvas/NavigationMinimap.h"
#include "canvas/SceneItemGrid.h"

#include "tests/canvas/ConnectionTestFixture.h"
#include "tests/canvas/support/ViewSetup.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtGui/QScreen>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdlib>

using namespace QtNodes;

namespace {

QRectF reachOf(const QGraphicsItem& item)
{
    QRectF bounds = item.sceneBoundingRect();
    if (!item.childItems().isEmpty())
        bounds |= item.mapRectToScene(item.childrenBoundingRect());
    return bounds;
}

class SceneItemGridView : public canvastest::CanvasViewFixture
{
protected:
    // What the view shows on the screen: the pixels the paints left behind.
    QImage onScreen() const
    {
        QWidget* window = view->window();
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
        const QRect area(view->viewport()->mapTo(window, QPoint()), view->viewport()->size());
        return shown.copy(area).convertToFormat(QImage::Format_RGB32);
    }

    // The same picture from a view made anew over the same place of the
    // scene, whose paint Qt looks the items up for.
    QImage freshPicture() const
    {
        // Qt keeps a node's cached picture per viewport address and never
        // forgets a destroyed viewport's; a fresh view made at the address of
        // an earlier step's would show that step's node. Emptying the pixmap
        // cache makes the fresh view draw every node anew.
        QPixmapCache::clear();
        GraphicsView fresh(scene.get());
        fresh.setFitSceneOnShow(false);
        fresh.minimap()->hide();
        fresh.setFrameShape(QFrame::NoFrame);
        fresh.setAlignment(view->alignment());
        fresh.setTransformationAnchor(QGraphicsView::NoAnchor);
        fresh.resize(view->size());
        fresh.setSceneRect(view->sceneRect());
        fresh.setTransform(view->transform());
        fresh.show();
        // Shown, the view sets the scene's rectangle; it is put back.
        scene->setSceneRect(m_sceneRect);
        canvastest::flushPosted();
        fresh.setSceneRect(view->sceneRect());
        fresh.horizontalScrollBar()->setValue(view->horizontalScrollBar()->value());
        fresh.verticalScrollBar()->setValue(view->verticalScrollBar()->value());
        EXPECT_EQ(fresh.viewportTransform(), view->viewportTransform());
        return fresh.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // The largest difference of a colour channel between two pictures.
    static int largestDifference(const QImage& a, const QImage& b)
    {
        int largest = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y);
                const QRgb q = b.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            }
        return largest;
    }

    // After each change: every top-level item is filed under the bounds it
    // has now, the grid holds no other, and the frames that followed left
    // what a fresh view paints. At a zoom whose grid lines fall between
    // pixels, lines drawn over other stretches may differ in the last level
    // of their antialiasing; a picture out of place differs by far more.
    void expectShownRight(const char* step, int tolerance = 0)
    {
        expectFiledRight(step);
        const QImage shown = onScreen();
        const QImage fresh = freshPicture();
        ASSERT_FALSE(shown.isNull()) << step;
        ASSERT_EQ(shown.size(), fresh.size()) << step;
        EXPECT_LE(largestDifference(shown, fresh), tolerance) << step;
    }

    void expectFiledRight(const char* step)
    {
        canvastest::flushPosted();
        SceneItemGrid& grid = scene->itemGrid();
        std::size_t topLevel = 0;
        for (QGraphicsItem* item : scene->items()) {
            if (item->parentItem())
                continue;
            ++topLevel;
            EXPECT_TRUE(grid.contains(item)) << step;
            // Filed as floats, rounded outwards.
            const QRectF filed = grid.filedBounds(item);
            const QRectF reach = reachOf(*item);
            EXPECT_TRUE(filed.left() <= reach.left() && filed.top() <= reach.top() &&
                        filed.right() >= reach.right() && filed.bottom() >= reach.bottom())
                << step;
            EXPECT_NEAR(filed.left(), reach.left(), 1e-3) << step;
            EXPECT_NEAR(filed.top(), reach.top(), 1e-3) << step;
            EXPECT_NEAR(filed.right(), reach.right(), 1e-3) << step;
            EXPECT_NEAR(filed.bottom(), reach.bottom(), 1e-3) << step;
        }
        EXPECT_EQ(grid.size(), topLevel) << step;
    }

    QRectF m_sceneRect;
};

// The grid of top-level items follows the scene through the changes a user
// makes, and the view that paints from it shows what a fresh view shows:
// nodes moved into and out of sight, resized, added and deleted, a drag of
// several selected nodes, a comment moved, a pan that brings the rest in,
// and a zoom step.
TEST_F(SceneItemGridView, PaintsFromTheGridShowWhatAFreshViewShows)
{
    QList<NodeId> ids;
    for (int i = 0; i < 40; ++i)
        ids.append(model.addNodeAt("Relay", QPointF((i % 8) * 280.0 + 20, (i / 8) * 260.0 + 20)));
    for (int i = 1; i < 40; ++i)
        model.addConnection({ids[i - 1], 0, ids[i], 0});
    const CommentId comment = model.addComment({QRectF(40, 500, 300, 160), QColor(80, 160, 80, 120), "Note", ""});
    show();
    view->minimap()->hide();
    m_sceneRect = scene->sceneRect();
    expectShownRight("shown");

    // A node from beyond the right edge into the middle, one from the middle
    // out of sight.
    model.setNodeData(ids[6], NodeRole::Position, QPointF(600, 330));
    model.setNodeData(ids[10], NodeRole::Position, QPointF(3000, 2000));
    expectShownRight("moved in and out");

    scene->setNodeSize(ids[9], QSize(420, 260), true);
    expectShownRight("resized");

    const NodeId added = model.addNodeAt("Relay", QPointF(150, 150));
    model.addConnection({ids[0], 0, added, 1});
    model.deleteNode(ids[17]);
    expectShownRight("added and deleted");

    // Four selected nodes dragged by one of them across several cells.
    for (int k : {1, 2, 3, 9})
        node(ids[k])->setSelected(true);
    driver->drag(body(ids[1]), body(ids[1]) + QPointF(330, 410));
    expectShownRight("dragged");

    model.setCommentRect(comment, QRectF(700, 100, 360, 220));
    expectShownRight("comment moved");

    // The comment's text editor, made on it, and its text grown past the
    // comment's bottom: the comment is filed with the editor's reach. (Not
    // compared with a fresh view, which shows no editor or cursor.)
    CommentGraphicsObject* note = scene->commentGraphicsObject(comment);
    note->startTextEditing();
    ASSERT_NE(note->editor(), nullptr);
    expectFiledRight("comment edited");
    note->editor()->setPlainText(QStringLiteral("line\n").repeated(30));
    ASSERT_GT(note->mapRectToScene(note->childrenBoundingRect()).bottom(), note->sceneBoundingRect().bottom());
    expectFiledRight("comment text grown");
    note->editor()->setPlainText(QString());
    note->commitEditing();
    ASSERT_EQ(note->editor(), nullptr);
    expectShownRight("comment edited and left");

    // A right-button drag brings the far columns and rows in.
    const QPointF grabbed = view->mapToScene(QPoint(1000, 850));
    driver->press(grabbed, Qt::RightButton);
    for (const QPoint& p : {QPoint(900, 800), QPoint(700, 650), QPoint(500, 500)}) {
        QMouseEvent event(QEvent::MouseMove, QPointF(p), QPointF(p), view->viewport()->mapToGlobal(QPointF(p)),
                          Qt::NoButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &event);
        canvastest::flushPosted();
    }
    driver->release(view->mapToScene(QPoint(500, 500)), Qt::RightButton);
    expectShownRight("panned");

    // The background's picture is drawn anew for another zoom; at a zoom
    // whose grid does not repeat in whole pixels it is one of the viewport,
    // which the frames after the first draw into.
    view->setZoomPercent(75);
    expectShownRight("zoomed out");
    view->setZoomPercent(61.3);
    expectShownRight("zoomed to no step", 2);
    model.setNodeData(ids[20], NodeRole::Position, QPointF(400, 420));
    expectShownRight("moved at no step", 2);
}

// Looked up directly: each item once, stacked by z and then in the order
// added, whatever cells it spans; an item wider than the grid keeps apart
// is found everywhere it reaches, and a forgotten item is not found.
TEST(SceneItemGrid, FindsEachItemOnceInStackingOrder)
{
    QGraphicsScene scene;
    SceneItemGrid grid(100);
    auto* low = scene.addRect(0, 0, 250, 50);     // three cells wide
    auto* high = scene.addRect(120, 20, 10, 10);  // one cell, above the rest
    auto* wide = scene.addRect(-5000, 0, 10000, 10); // more cells than kept per item
    auto* line = scene.addRect(40, 300, 100, 0);  // no height
    auto* later = scene.addRect(10, 10, 20, 20);  // equal z, added after low
    high->setZValue(5);
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(low), static_cast<QGraphicsItem*>(high),
                                static_cast<QGraphicsItem*>(wide), static_cast<QGraphicsItem*>(line),
                                static_cast<QGraphicsItem*>(later)})
        grid.add(item);

    const auto found = [&](std::vector<QRectF> rects) { return grid.itemsIn(rects); };
    using Items = std::vector<QGraphicsItem*>;
    EXPECT_EQ(found({QRectF(0, 0, 300, 60)}), (Items{low, wide, later, high}));
    // Two rectangles over the same items still give each once.
    EXPECT_EQ(found({QRectF(0, 0, 50, 50), QRectF(200, 0, 50, 50)}), (Items{low, wide, later}));
    EXPECT_EQ(found({QRectF(3000, 0, 10, 10)}), (Items{wide}));
    EXPECT_EQ(found({QRectF(60, 290, 10, 10)}), (Items{line}));
    EXPECT_TRUE(found({QRectF(400, 400, 100, 100)}).empty());

    // Moved far off, then reported: found where it went, no longer where it was.
    low->setPos(1000, 1000);
    grid.markChanged(low);
    EXPECT_EQ(found({QRectF(1100, 1000, 10, 10)}), (Items{low}));
    EXPECT_EQ(found({QRectF(0, 0, 300, 60)}), (Items{wide, later, high}));

    // Raised over the others of its place by z.
    later->setZValue(9);
    EXPECT_EQ(found({QRectF(0, 0, 300, 60)}), (Items{wide, high, later}));

    grid.remove(high);
    grid.markChanged(high); // reported after it was forgotten: ignored
    EXPECT_EQ(found({QRectF(0, 0, 300, 60)}), (Items{wide, later}));
    EXPECT_EQ(grid.size(), 4u);
}

} // namespace
