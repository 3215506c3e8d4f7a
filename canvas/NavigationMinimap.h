#pragma once

#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

class QGraphicsView;

namespace QtNodes {

class AbstractGraphModel;
class BasicGraphicsScene;

// The floating "Navigator" panel inside a graphics view: the whole graph in
// miniature (comments, connections, nodes), the selected nodes and the part of
// the scene the view shows. Dragging in the map pans the view, the wheel zooms
// it one step at a time; the title bar moves the panel, its edges resize it and
// its close button hides it. The miniature is a cached pixmap rebuilt only
// after structural changes, which a 16 ms timer coalesces into one repaint.
//
// The view is any QGraphicsView; when it offers the canvas view's zoom
// protocol (signal scaled(double), slots scaleUp and scaleDown) the panel
// follows and drives its zoom.
class NavigationMinimap : public QWidget
{
    Q_OBJECT

public:
    enum class MinimapDrag
    {
        NoDrag = 0,
        MoveWidget = 1,
        ResizeWidget = 2,
        PanView = 3,
    };

    static constexpr int TitleBarHeight = 22;
    static constexpr int MinimumWidth = 120;
    static constexpr int MinimumHeight = 90;
    static constexpr int MaximumWidth = 600;
    static constexpr int MaximumHeight = 500;
    // Delay that gathers structural changes into one rebuild of the picture.
    static constexpr int StructuralDelayMs = 16;

    NavigationMinimap(QGraphicsView* view, QWidget* parent);

    void setScene(BasicGraphicsScene* scene);
    // Kept around a pan of the view so that the map keeps its scale meanwhile.
    void freezeSceneBounds();
    void releaseSceneBounds();
    bool userPlaced() const { return m_userPlaced; }

    // --- geometry and mapping ----------------------------------------------------
    QRect titleBarRect() const;
    QRect closeButtonRect() const;
    QRect mapArea() const;
    Qt::Edges edgesAt(QPoint point) const;
    static Qt::CursorShape cursorForEdges(Qt::Edges edges);
    QRectF sceneBounds() const;
    QRectF visibleSceneRect() const;
    QRectF sceneToMap(const QRectF& rect);
    QPointF mapToScenePos(QPointF point);
    double mapScale();

    MinimapDrag dragMode() const { return m_dragMode; }
    bool boundsFrozen() const { return m_boundsFrozen; }
    bool structureValid() const { return m_structureValid; }
    const QPixmap& structure() const { return m_structure; }
    const QTimer& structuralTimer() const { return m_structuralTimer; }

signals:
    // The close button has hidden the panel.
    void closed();

public slots:
    void scheduleUpdate();
    void scheduleStructuralUpdate();
    void onStructuralTimer();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void invalidate();
    void updateMapping();
    void renderStructure();
    void paintComments(QPainter& painter);
    void paintConnections(QPainter& painter);
    void paintNodes(QPainter& painter);
    void updateHover(QPoint point);
    void centerViewOn(QPointF point);
    QRect movementArea() const;
    void resizeFromPress(int dx, int dy, const QRect& area);

    QPointer<QGraphicsView> m_view;
    QPointer<BasicGraphicsScene> m_scene;
    QPointer<AbstractGraphModel> m_model;
    MinimapDrag m_dragMode = MinimapDrag::NoDrag;
    Qt::Edges m_resizeEdges;
    QPoint m_pressGlobalPos;
    QPoint m_pressPos;
    QSize m_pressSize;
    bool m_userPlaced = false;
    bool m_closeHovered = false;
    bool m_boundsFrozen = false;
    QRectF m_frozenBounds;
    QPixmap m_structure;
    QRectF m_structureRect;
    QSize m_structureSize;
    bool m_structureValid = false;
    bool m_mappingValid = false;
    double m_mapScale = 1.0;
    double m_mapOffsetX = 0.0;
    double m_mapOffsetY = 0.0;
    QRectF m_mappedBounds;
    bool m_mappingFrozenState = false;
    QTimer m_structuralTimer;
};

} // namespace QtNodes
