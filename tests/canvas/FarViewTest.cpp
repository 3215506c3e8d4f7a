// Seen from afar the view paints its items itself, with no record kept of
// where each one was drawn, and each node from the outline kept on its item:
// what it leaves on screen after each kind of edit must be what a whole
// repaint with every outline made anew draws, and what it draws must be what
// Qt's own painting of the same items draws.
#include "canvas/ConnectionStyle.h"
#include "canvas/GraphicsViewStyle.h"
#include "canvas/NavigationMinimap.h"
#include "canvas/NodeDelegateModel.h"
#include "canvas/NodeWidgetsList.h"
#include "canvas/StyleSet.h"

#include "tests/canvas/ConnectionTestFixture.h"
#include "tests/canvas/support/FixedWidgetItem.h"
#include "tests/canvas/support/ViewSetup.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QScreen>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <functional>
#include <string>

using namespace QtNodes;

namespace {

class CanvasFarView : public canvastest::CanvasViewFixture
{
protected:
    // Rows of connected nodes over a scene much larger than the view, two of
    // them overlapping (the later one on top), a library node, a sizable one
    // with a body row, a checkable one and a comment under a row.
    void buildGraph()
    {
        for (int i = 0; i < 40; ++i) {
            ids.append(model.addNodeAt("Relay", QPointF((i % 8) * 1400.0 + 300, (i / 8) * 1500.0 + 400)));
            if (i > 0)
                model.addConnection({ids[i - 1], 0, ids[i], 0});
        }
        model.addNodeAt("Relay", QPointF(300 + 90, 400 + 50));
        sizable = model.addNodeAt("Sizable", QPointF(5000, 7000));
        model.delegateModel(sizable)->widgetsList()->appendItem(
            QSharedPointer<canvastest::FixedWidgetItem>::create(40, 60, 60, 80));
        model.delegateModel(sizable)->widgetsList()->setBackgroundColor(QColor(20, 90, 160));
        checkable = model.addNodeAt("Pass", QPointF(7000, 5500));
        model.markLibrary(ids[9]);
        comment = model.addComment(CommentData{QRectF(200, 1800, 4000, 700), QColor(), "Notes", QString()});
    }

    // The view over the graph from afar: at a zoom step, or the whole graph
    // fitted in.
    void showFromAfar(bool fitted)
    {
        show();
        view->minimap()->hide();
        view->setSceneRect(-4000, -4000, 24000, 16000);
        if (fitted) {
            view->fitInView(scene->itemsBoundingRect(), Qt::KeepAspectRatio);
        } else {
            view->setZoomPercent(10);
            view->centerOn(5000, 3500);
        }
        canvastest::flushPosted();
        ASSERT_LT(view->transform().m11(), 0.19);
    }

    QImage shown() const
    {
        QWidget* window = view->window();
        return window->screen()->grabWindow(window->winId()).toImage();
    }

    // The view repainted whole, every node's far outline made anew.
    QImage repainted()
    {
        for (NodeGraphicsObject* item : scene->nodeGraphicsObjects())
            item->forgetFarOutline();
        view->viewport()->repaint();
        return shown();
    }

    QList<NodeId> ids;
    NodeId sizable = InvalidNodeId;
    NodeId checkable = InvalidNodeId;
    CommentId comment = InvalidCommentId;
};

struct Edit
{
    const char* name;
    std::function<void()> apply;
};

// Each edit's frame (only what Qt repaints for it) leaves the picture a whole
// repaint draws: nothing moved, resized or removed leaves its old picture
// behind, nothing changed keeps its old look.
class CanvasFarViewEdits : public CanvasFarView, public ::testing::WithParamInterface<bool>
{
};

TEST_P(CanvasFarViewEdits, LeaveWhatAWholeRepaintDraws)
{
    const bool fitted = GetParam();
    const NodeStyle savedStyle = StyleSet::nodeStyle();
    const auto restoreStyle = qScopeGuard([&] { StyleSet::nodeStyle() = savedStyle; });
    {
        buildGraph();
        showFromAfar(fitted);
        const ConnectionId middle{ids[11], 0, ids[12], 0};
        const Edit edits[] = {
            {"node moved", [&] { model.setNodeData(ids[10], NodeRole::Position, QPointF(9000, 5200)); }},
            {"node moved back", [&] { model.setNodeData(ids[10], NodeRole::Position, QPointF(3100, 1900)); }},
            {"node dragged", [&] { driver->drag(body(ids[20]), body(ids[20]) + QPointF(900, 700)); }},
            {"node resized", [&] { scene->setNodeSize(sizable, node(sizable)->nodeSize() * 3, true); }},
            {"node checked", [&] { scene->setNodeChecked(checkable, 1); }},
            {"check box clicked",
             [&] {
                 ASSERT_TRUE(node(checkable)->pressCaption(node(checkable)->checkBoxRect().center()));
                 ASSERT_TRUE(node(checkable)->releaseCaption());
             }},
            {"body rows changed",
             [&] {
                 model.delegateModel(sizable)->widgetsList()->setBackgroundColor(QColor(200, 60, 20));
                 emit model.nodeUpdated(sizable);
             }},
            {"connection moved to another port",
             [&] { model.moveConnection({ids[15], 0, ids[16], 0}, {ids[15], 0, ids[16], 1}); }},
            {"view font changed",
             [&] {
                 QFont font = view->font();
                 font.setLetterSpacing(QFont::AbsoluteSpacing, 4);
                 view->setFont(font);
             }},
            {"comment moved and resized",
             [&] { model.setCommentRect(comment, QRectF(3000, 5000, 2500, 1200)); }},
            {"waypoints added to a connection",
             [&] { model.setConnectionWaypoints({ids[1], 0, ids[2], 0}, {QPointF(2000, 100), QPointF(2600, 900)}); }},
            {"comment deleted", [&] { model.deleteComment(comment); }},
            {"node selected", [&] { node(ids[5])->setSelected(true); }},
            {"connection selected", [&] { item(middle)->setSelected(true); }},
            {"selection cleared", [&] { scene->clearSelection(); }},
            {"a row and its connections selected",
             [&] {
                 for (int i = 16; i < 20; ++i) {
                     node(ids[i])->setSelected(true);
                     if (i > 16)
                         item({ids[i - 1], 0, ids[i], 0})->setSelected(true);
                 }
             }},
            {"selected nodes dragged together",
             [&] { driver->drag(body(ids[17]), body(ids[17]) + QPointF(600, 500)); }},
            {"waypoints added to a selected connection",
             [&] { model.setConnectionWaypoints({ids[17], 0, ids[18], 0}, {QPointF(4000, 5200)}); }},
            {"everything selected",
             [&] {
                 for (QGraphicsItem* each : scene->items())
                     if (each->flags() & QGraphicsItem::ItemIsSelectable)
                         each->setSelected(true);
             }},
            {"selection cleared again", [&] { scene->clearSelection(); }},
            {"connection deleted", [&] { model.deleteConnection(middle); }},
            {"node deleted with its connections", [&] { model.deleteNode(ids[30]); }},
            {"node added with a connection",
             [&] {
                 const NodeId added = model.addNodeAt("Relay", QPointF(6000, 300));
                 model.addConnection({ids[3], 0, added, 0});
             }},
            {"node and connection restored",
             [&] {
                 model.addConnection(middle);
                 model.setNodeData(ids[20], NodeRole::Position, QPointF(300 + 4 * 1400.0, 2 * 1500.0 + 400));
             }},
            {"connection dragged from a port",
             [&] {
                 const ConnectionSelectionList start{{ConnectionId{ids[7], 0, InvalidNodeId, InvalidPortIndex}, false}};
                 scene->startConstructionItems(start, port(ids[7], PortType::Out, 0));
                 scene->moveConstructionEnds(PortType::In, QPointF(2000, 6000));
             }},
            {"dragged connection moved", [&] { scene->moveConstructionEnds(PortType::In, QPointF(9000, 600)); }},
            {"dragged connection dropped on nothing", [&] { scene->cancelConstruction(); }},
            {"view panned by the scroll bars",
             [&] {
                 view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + 37);
                 view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() - 23);
             }},
            // Close up again the scene reports to the view straight, which
            // repaints a moved node's old place from where it last drew it.
            {"zoomed in",
             [&] {
                 view->setZoomPercent(100);
                 view->centerOn(node(ids[12])->sceneBoundingRect().center());
             }},
            {"node moved close up",
             [&] { model.setNodeData(ids[12], NodeRole::Position, node(ids[12])->pos() + QPointF(150, 80)); }},
            {"node deleted close up", [&] { model.deleteNode(ids[13]); }},
            {"zoomed out again", [&] { view->setZoomPercent(10); }},
            {"node moved from afar again",
             [&] { model.setNodeData(ids[12], NodeRole::Position, QPointF(7000, 8000)); }},
            {"node style changed",
             [&] {
                 StyleSet::nodeStyle().NormalNodeBackgroundColor = QColor(150, 30, 30);
                 scene->update();
             }},
        };
        for (const Edit& edit : edits) {
            // At a fitted zoom's arbitrary scale a pixel filled without
            // antialiasing may round the other way once moved by whole pixels
            // (as in Qt's own painting); a pan is compared at the step only.
            if (fitted && std::string(edit.name) == "view panned by the scroll bars")
                continue;
            const QImage before = shown();
            edit.apply();
            canvastest::flushPosted();
            const QImage after = shown();
            ASSERT_FALSE(after.isNull());
            EXPECT_NE(after, before) << edit.name << (fitted ? " (fitted)" : " (10 %)");
            EXPECT_EQ(after, repainted()) << edit.name << (fitted ? " (fitted)" : " (10 %)");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtATenthAndFitted, CanvasFarViewEdits, ::testing::Bool());

// Pixels of exactly the colour in the rectangle of the picture.
int pixelsOf(const QImage& picture, const QRect& rect, const QColor& color)
{
    int count = 0;
    const QRect inside = rect.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += picture.pixelColor(x, y).rgb() == color.rgb();
    return count;
}

// From afar a selected node is framed in the selection colour and a selected
// connection lies on its halo, as close up, in both connection colourings;
// the nodes and connections left unselected show neither colour.
TEST_F(CanvasFarView, ASelectionShowsInItsColoursFromAfar)
{
    ConnectionStyle& connections = StyleSet::connectionStyle();
    const ConnectionStyle savedConnections = connections;
    const auto restore = qScopeGuard([&] { connections = savedConnections; });
    buildGraph();
    const QColor frameColor = StyleSet::nodeStyle().SelectedNodeBoundaryColor;
    const QColor haloColor = connections.selectedHaloColor();
    // Two neighbours in the middle row, one of each selected, and a
    // connection with waypoints.
    const NodeId selectedNode = ids[18];
    const NodeId plainNode = ids[21];
    const ConnectionId selectedLink{ids[17], 0, ids[18], 0};
    const ConnectionId plainLink{ids[20], 0, ids[21], 0};
    const ConnectionId bentLink{ids[22], 0, ids[23], 0};
    model.setConnectionWaypoints(bentLink, {QPointF(9400, 2800)});
    for (bool dataColors : {false, true}) {
        connections.UseDataDefinedColors = dataColors;
        for (bool fitted : {false, true}) {
            const std::string label = std::string(fitted ? "fitted" : "10 %") + (dataColors ? ", type colours" : "");
            showFromAfar(fitted);
            node(selectedNode)->setSelected(true);
            item(selectedLink)->setSelected(true);
            item(bentLink)->setSelected(true);
            canvastest::flushPosted();
            const QImage picture = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const auto inView = [&](const QGraphicsItem* each) {
                return view->mapFromScene(each->sceneBoundingRect()).boundingRect();
            };
            // A frame of two pixels around the node.
            const QRect frame = inView(node(selectedNode));
            EXPECT_GE(pixelsOf(picture, frame, frameColor), 2 * (frame.width() + frame.height())) << label;
            EXPECT_EQ(pixelsOf(picture, inView(node(plainNode)), frameColor), 0) << label;
            // A halo along each selected connection (a pixel of it at least
            // for each pixel of its length), none along the others.
            for (const ConnectionId& link : {selectedLink, bentLink}) {
                const QRect along = inView(item(link));
                EXPECT_GE(pixelsOf(picture, along, haloColor), std::max(along.width(), along.height())) << label;
            }
            EXPECT_EQ(pixelsOf(picture, inView(item(plainLink)), haloColor), 0) << label;
            scene->clearSelection();
            view.reset();
            scene.reset();
        }
    }
}

// The items drawn from afar are the pixels Qt's own painting of them gives
// (a plain view of the same scene under the same transform), stacked alike:
// the overlapping node over the one it was added after, selected connections
// with and without waypoints (with its marks), the comment under its row, and a node with an item
// on it (drawn by the scene) among nodes drawn straight.
TEST_F(CanvasFarView, DrawsTheItemsAsQtsOwnPaintingDoes)
{
    GraphicsViewStyle& style = StyleSet::graphicsViewStyle();
    const GraphicsViewStyle saved = style;
    // Without the grid both views show the same background.
    style.FineGridColor = style.BackgroundColor;
    style.CoarseGridColor = style.BackgroundColor;
    buildGraph();
    const ConnectionId bent{ids[1], 0, ids[2], 0};
    for (bool fitted : {false, true}) {
        showFromAfar(fitted);
        view->applyStyle();
        node(ids[3])->setSelected(true);
        model.setConnectionWaypoints(bent, {QPointF(2000, 100), QPointF(2600, 900)});
        item(bent)->setSelected(true);
        ASSERT_FALSE(item(bent)->childItems().isEmpty());
        // A straight selected one and its neighbour, drawn here as lines.
        item({ids[5], 0, ids[6], 0})->setSelected(true);
        auto* mark = new QGraphicsRectItem(QRectF(10, 10, 60, 40), node(ids[20]));
        mark->setBrush(QColor(240, 200, 0));
        canvastest::flushPosted();

        QGraphicsView plain(scene.get());
        plain.setFrameShape(QFrame::NoFrame);
        plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain.setAlignment(view->alignment());
        plain.setRenderHints(view->renderHints());
        plain.setBackgroundBrush(style.BackgroundColor);
        plain.resize(view->size());
        plain.setSceneRect(view->sceneRect());
        plain.setTransform(view->transform());
        plain.show();
        canvastest::flushPosted();
        plain.horizontalScrollBar()->setValue(view->horizontalScrollBar()->value());
        plain.verticalScrollBar()->setValue(view->verticalScrollBar()->value());
        canvastest::flushPosted();
        ASSERT_EQ(plain.viewportTransform(), view->viewportTransform());

        const QImage ours = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage qts = plain.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(ours, qts) << (fitted ? "fitted" : "10 %");
        scene->clearSelection();
        view.reset();
        scene.reset();
    }
    style = saved;
}

} // namespace
