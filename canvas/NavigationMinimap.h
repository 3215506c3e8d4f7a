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
    bool userPlaced() const { return _userPlaced; }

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

    MinimapDrag dragMode() const { return _dragMode; }
    bool boundsFrozen() const { return _boundsFrozen; }
    bool structureValid() const { return _structureValid; }
    const QPixmap& structure() const { return _structure; }
    const QTimer& structuralTimer() const { return _structuralTimer; }

Q_SIGNALS:
    // The close button has hidden the panel.
    void closed();

public Q_SLOTS:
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

    QPointer<QGraphicsView> _view;
    QPointer<BasicGraphicsScene> _scene;
    QPointer<AbstractGraphModel> _model;
    MinimapDrag _dragMode = MinimapDrag::NoDrag;
    Qt::Edges _resizeEdges;
    QPoint _pressGlobalPos;
    QPoint _pressPos;
    QSize _pressSize;
    bool _userPlaced = false;
    bool _closeHovered = false;
    bool _boundsFrozen = false;
    QRectF _frozenBounds;
    QPixmap _structure;
    QRectF _structureRect;
    QSize _structureSize;
    bool _structureValid = false;
    bool _mappingValid = false;
    double _mapScale = 1.0;
    double _mapOffsetX = 0.0;
    double _mapOffsetY = 0.0;
    QRectF _mappedBounds;
    bool _mappingFrozenState = false;
    QTimer _structuralTimer;
};

} // namespace QtNodes
