#pragma once

#include "canvas/Definitions.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtGui/QCursor>
#include <QtGui/QPixmap>
#include <QtGui/QRegion>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <memory>
#include <vector>

class QAction;

namespace QtNodes {

class BasicGraphicsScene;
class CommentGraphicsObject;
class FarViewPainter;
class NavigationMinimap;
class NodeGraphicsObject;

// The widget that shows a scene: background grid, zoom in fixed steps, panning
// with the right button, rubber-band selection, presses on node captions and
// body items handed to the node item first, long connections finished and
// cancelled, comments revealed after the pointer rests over them, the
// navigation minimap in its corner, and the Clear Selection (Escape) and
// Delete Selection (Delete) actions.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    GraphicsView(BasicGraphicsScene* scene, QWidget* parent = nullptr);
    ~GraphicsView() override;

    void setScene(BasicGraphicsScene* scene);
    BasicGraphicsScene* graphicsScene() const { return m_scene; }

    // The zoom table in percent, ascending.
    static const QList<double>& zoomSteps();
    // Horizontal and vertical scale := percent / 100, the rest of the
    // transform kept; emits scaled (percent).
    void setZoomPercent(double percent);
    double zoomPercent() const { return transform().m11() * 100.0; }

    void setFitSceneOnShow(bool on) { m_fitSceneOnShow = on; }
    void applyStyle();

    bool longConnectionActive() const { return m_longConnectionActive; }
    NavigationMinimap* minimap() const { return m_minimap; }
    QAction* clearSelectionAction() const { return m_clearSelectionAction; }
    QAction* deleteSelectionAction() const { return m_deleteSelectionAction; }
    const QTimer& commentRevealTimer() const { return m_revealTimer; }
    CommentGraphicsObject* revealedComment() const;

    void hideRevealedComment();
    void placeMinimap();
    // Grid lines every step scene units over the visible part of the scene;
    // with an exposed scene rectangle, only those that reach it.
    void drawGrid(QPainter* painter, double step, const QRectF& exposed = QRectF());

signals:
    // The new zoom in percent (125 for 125 %).
    void scaled(double scale);

public slots:
    void scaleUp();
    void scaleDown();
    void deleteSelectedObjects();
    void onClearSelectionShortcut();
    void onCommentRevealTimeout();
    void onModelFullReset();
    void onStartedLongConnection(QtNodes::NodeId fromNodeId, QtNodes::PortType fromPortType,
                                 QtNodes::PortIndex fromPortIndex);

protected:
    // Seen from afar, the view paints itself (FarViewPainter) with these.
    friend class FarViewPainter;

    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void paintEvent(QPaintEvent* event) override;
    void drawItems(QPainter* painter, int numItems, QGraphicsItem* items[],
                   const QStyleOptionGraphicsItem options[]) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void repaintMinimap();
    // The background fill and its grid over the scene rectangle.
    void paintBackground(QPainter* painter, const QRectF& rect);
    // Paints the region with the items the scene's grid finds for it; false
    // where Qt's own paint must run instead.
    bool paintFromGrid(const QRegion& region);
    // Qt's paint of the event, which also sets the region that Qt's drawing
    // of items culls them by.
    void paintThroughQt(QPaintEvent* event);
    // The scene rectangle under the view widget (its frame included), which
    // the view's own zoom and pan keep as its scene rectangle.
    QRectF shownSceneRect() const;
    NodeGraphicsObject* nodeItemAt(QPointF scenePos) const;

    BasicGraphicsScene* m_scene = nullptr;
    bool m_longConnectionActive = false;
    NavigationMinimap* m_minimap = nullptr;
    QColor m_fineGridColor;
    QColor m_coarseGridColor;
    bool m_captionPress = false;
    bool m_bodyItemPress = false;
    NodeGraphicsObject* m_pressedNode = nullptr;
    int m_rightMoveCount = 0;
    bool m_contextMenuAllowed = true;
    bool m_cursorChanged = false;
    QCursor m_savedCursor;
    QAction* m_clearSelectionAction = nullptr;
    QAction* m_deleteSelectionAction = nullptr;
    QPointF m_panStart;
    bool m_fitSceneOnShow = true;
    QTimer m_revealTimer;
    // While a paint of several rectangles runs: those rectangles, which the
    // items found over their bounding rectangle must reach to be drawn.
    QRegion m_paintedRegion;
    // The region of Qt's last own paint: Qt's drawing of items culls them by
    // it, so the paints that draw the items found in the grid stay inside it.
    QRegion m_cullingRegion;
    // Where the background repeats in whole pixels: one tile of it, as drawn
    // under m_tileTransform (its translation reduced to the tile's size).
    QPixmap m_backgroundTile;
    QTransform m_tileTransform;
    // Elsewhere: the background as the viewport showed it under
    // m_backgroundTransform, valid where m_backgroundDrawn says.
    QPixmap m_background;
    QTransform m_backgroundTransform;
    QRegion m_backgroundDrawn;
    // The region of the paint that runs.
    QRegion m_backgroundNeeded;
    // Passed along with the items drawn (the scene's drawing reads none).
    std::vector<QStyleOptionGraphicsItem> m_itemOptions;
    QPointer<CommentGraphicsObject> m_revealedComment;
    std::unique_ptr<FarViewPainter> m_farPainter;
};

} // namespace QtNodes
