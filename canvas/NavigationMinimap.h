#pragma once

#include "canvas/ConnectionId.h"

#include <QtCore/QHash>
#include <QtCore/QLineF>
#include <QtCore/QPointer>
#include <QtCore/QRectF>
#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class QGraphicsView;
class QRegion;

namespace QtNodes {

class AbstractGraphModel;
class BasicGraphicsScene;

// The floating "Navigator" panel inside a graphics view: the whole graph in
// miniature (comments, connections, nodes), the selected nodes and the part of
// the scene the view shows. Dragging in the map pans the view, the wheel zooms
// it one step at a time; the title bar moves the panel, its edges resize it and
// its close button hides it. The miniature is a cached pixmap; a 16 ms timer
// coalesces the changes to it into one repaint.
//
// The panel keeps what its picture shows (each node's rectangle and colour,
// each connection's line, each comment) in scene coordinates. A node,
// connection or comment that changes is redrawn alone, with what lies under
// and over it, as long as the mapping from the scene stays the same; a new
// mapping (bounds grown or shrunk, the panel resized) redraws the picture from
// what it keeps, and only a new scene or a model reset reads the whole graph
// again. A zoom step that leaves the bounds as they were keeps the picture.
// The marks also give the bounds of the mapping: the union of the node
// rectangles is kept as they come and go, and read again from the marks only
// when a node on its edge changes.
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
    // The picture shows the graph as it is: no change waits to be drawn.
    bool structureValid() const;
    const QPixmap& structure() const { return m_structure; }
    const QTimer& structuralTimer() const { return m_structuralTimer; }

signals:
    // The close button has hidden the panel.
    void closed();

public slots:
    void scheduleUpdate();
    // The whole picture drawn anew from the graph at the next repaint.
    void scheduleStructuralUpdate();
    void onStructuralTimer();
    // One node, connection or comment changed (added, removed, moved); only
    // its part of the picture is drawn again.
    void scheduleNodeUpdate(QtNodes::NodeId nodeId);
    void scheduleConnectionUpdate(QtNodes::ConnectionId connectionId);
    void scheduleCommentUpdate(QtNodes::CommentId commentId);
    // The view's zoom changed: the mapping is computed again, the picture is
    // drawn again only when the mapped bounds changed.
    void scheduleMappingUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the picture shows of one node and one comment, in scene
    // coordinates; their colours are read from the styles when they are drawn.
    enum class NodeKind : unsigned char
    {
        Plain,
        Permanent,
        Library,
        Custom,
    };
    struct NodeMark
    {
        QRectF rect;
        NodeKind kind;
    };
    struct CommentMark
    {
        QRectF rect;
        QColor color;
    };

    void invalidate();
    void startStructuralTimer();
    void updateMapping();
    void renderStructure();
    bool pictureFitsMapping() const;
    void collectMarks();
    NodeMark nodeMark(NodeId nodeId, const QRectF& rect) const;
    CommentMark commentMark(CommentId commentId) const;
    // A part of the scene a change touched: a mark's old or new rectangle
    // (drawn at least two pixels wide and high) or a line's bounds.
    struct DirtyMark
    {
        QRectF rect;
        bool leastTwo;
    };
    // Brings the marks up to date with the pending changes and answers the
    // parts of the scene they touched, old and new places alike.
    std::vector<DirtyMark> applyPendingChanges();
    QRect dirtyArea(const QRectF& mapRect) const;
    QRectF commentMapRect(const CommentMark& mark);
    // The scene bounds around a content rectangle (visible area and margin).
    QRectF boundsAround(const QRectF& content) const;
    // No change waits to be drawn into the marks.
    bool marksCurrent() const;
    // The bounds the mapping is made for: sceneBounds, read from the marks
    // while they are current.
    QRectF mappingBounds();
    void addNodeMark(NodeId nodeId, const NodeMark& mark);
    // The node's mark, or none.
    const NodeMark* findNodeMark(NodeId nodeId) const;
    // Takes the node's mark out; none when it has no mark.
    std::optional<NodeMark> removeNodeMark(NodeId nodeId);
    void addLine(const ConnectionId& connectionId, const QLineF& line);
    // Takes the connection's line out; none when it has no line.
    std::optional<QLineF> removeLine(const ConnectionId& connectionId);
    // A node mark's rectangle leaves the union of them.
    void forgetNodeContent(const QRectF& rect);
    // Paints the marks that reach limit (all of them for a null limit).
    void paintComments(QPainter& painter, const QRectF& limit);
    void paintConnections(QPainter& painter, const QRectF& limit);
    void paintNodes(QPainter& painter, const QRectF& limit);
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
    // The marks of the picture and the changes not yet drawn.
    bool m_marksValid = false;
    // The node marks in one array that a partial repaint scans whole, in
    // memory order whatever the order of the nodes' making, with the node of
    // each and each node's place.
    // The places are kept in tables that store their entries in blocks, with
    // no allocation per entry: a large graph's rebuild files every node and
    // connection at once. Nothing walks them, so their order is free.
    std::vector<NodeMark> m_nodeMarks;
    std::vector<NodeId> m_nodeMarkIds;
    QHash<NodeId, std::size_t> m_nodeMarkIndex;
    // The lines in one array that a partial repaint scans whole, with the
    // connection of each and each connection's place.
    std::vector<QLineF> m_lines;
    std::vector<ConnectionId> m_lineIds;
    QHash<ConnectionId, std::size_t> m_lineIndex;
    std::map<CommentId, CommentMark> m_commentMarks;
    std::unordered_set<NodeId, SequentialIdHash> m_pendingNodes;
    std::unordered_set<ConnectionId, ConnectionIdHash> m_pendingConnections;
    std::unordered_set<CommentId, SequentialIdHash> m_pendingComments;
    // The union of the node marks' rectangles, while valid.
    QRectF m_nodeContent;
    bool m_nodeContentValid = false;
};

} // namespace QtNodes
