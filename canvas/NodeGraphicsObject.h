#pragma once

#include "canvas/AbstractGraphModel.h"
#include "canvas/GraphicsItemTypes.h"
#include "canvas/LaidOutText.h"
#include "canvas/NodeItemState.h"

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtCore/QSharedPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainterPath>
#include <QtWidgets/QGraphicsObject>

#include <map>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class QGraphicsProxyWidget;
class QMouseEvent;

namespace QtNodes {

class AbstractNodeWidgetItem;
class BasicGraphicsScene;
class ConnectionGraphicsObject;
class NodeWidgetsList;
struct NodeFarOutline;

// The item of one node: shows the node (geometry and painting are computed from
// the model on every call, except the bounds Qt asks for on every frame and
// the measures the ports are placed by, which are kept) and turns mouse work
// on it into model calls.
class NodeGraphicsObject : public QGraphicsObject
{
    Q_OBJECT

public:
    NodeGraphicsObject(BasicGraphicsScene& scene, NodeId nodeId);
    ~NodeGraphicsObject() override;

    int type() const override { return NodeItemType; }
    NodeId nodeId() const { return m_nodeId; }
    AbstractGraphModel& graphModel() const { return m_graphModel; }
    BasicGraphicsScene* graphicsScene() const;
    NodeItemState& nodeState() { return m_state; }
    const NodeItemState& nodeState() const { return m_state; }

    // --- geometry (node coordinates) -------------------------------------------
    // What the node's geometry follows from, read from the model once and
    // kept until the node is laid out or measured again, its size is stored
    // or its far outline is forgotten (every change of what it follows from
    // does one of these); the port diameter is the style's at the call. The
    // getters that take it answer as their plain forms do, for painting that
    // asks several of them at once.
    struct Measures
    {
        double diameter;
        QSize size;
        bool checkable;
        bool captionVisible;
        // Both 0 when the caption is hidden.
        int captionHeight;
        int captionTextWidth;
        unsigned inPorts;
        unsigned outPorts;
    };
    Measures measures() const;
    int captionHeight() const;
    int captionTextWidth() const;
    // Side of the caption check box; its margins are CheckBoxLeftMargin on the
    // left and CheckBoxMarginsWidth in all.
    static constexpr int CheckBoxSide = 24;
    static constexpr int CheckBoxLeftMargin = 3;
    static constexpr int CheckBoxMarginsWidth = 6;
    // Height of the strip of caption buttons above the caption text.
    static constexpr int ButtonStripHeight = 14;
    static QSize checkBoxSize() { return QSize(CheckBoxSide, CheckBoxSide); }
    static QRect checkBoxMargins() { return QRect(CheckBoxLeftMargin, 0, CheckBoxMarginsWidth, 0); }
    static int buttonStripHeight() { return ButtonStripHeight; }
    QRectF checkBoxRect() const;
    QRectF checkBoxRect(const Measures& m) const;
    QPointF portPosition(PortType portType, PortIndex portIndex) const;
    // The positions of every port of one side in index order, as portPosition
    // gives them, with the node's measures read once.
    QList<QPointF> portPositions(PortType portType) const;
    QList<QPointF> portPositions(PortType portType, const Measures& m) const;
    QPointF mappedPortPosition(PortType portType, PortIndex portIndex, const QTransform& transform) const;
    QPointF portPositionOrOrigin(PortType portType, int portIndex) const;
    int portAt(PortType portType, QPointF scenePoint, const QTransform& sceneTransform) const;
    int captionButtonAt(QPointF point) const;
    QSharedPointer<AbstractNodeWidgetItem> bodyItemAt(QPointF& point, QRectF& rect) const;
    QSize nodeSize() const;
    // The grip triangle in node coordinates; painting draws the shared shape
    // (resizeGripShape) moved to resizeGripCorner instead.
    QPainterPath resizeGripPath() const;
    QPointF resizeGripCorner() const;
    static const QPainterPath& resizeGripShape();
    QRect resizableMarkRect() const;
    // Caption content rectangle R (a tab centred in the frame).
    QRect captionContentRect() const;
    QRect captionContentRect(const Measures& m) const;
    QRect captionTextRect() const;
    // The caption text as last laid out for painting.
    LaidOutText& captionLayout() { return m_captionLayout; }
    QRect captionButtonRect(int index) const;
    QRect nodeMenuButtonRect() const;
    bool nodeMenuHit(QPointF point) const;
    // Rows of the body items, left column first (painting rectangles).
    QList<QRectF> bodyItemRows(bool rightColumn) const;
    QList<QRectF> bodyItemRows(bool rightColumn, const NodeWidgetsList& list, const Measures& m) const;
    int fontHeight() const { return m_fontHeight; }
    double portDiameter() const;
    QSharedPointer<NodeWidgetsList> widgetsList() const;

    QRectF boundingRect() const override;
    void layoutNode();
    void recalculateSize(bool force);
    // Lays the node out anew for a painter font other than the last one; the
    // first form also gives the node's size.
    QSize adoptPainterFont(const QFont& font);
    void followPainterFont(const QFont& font);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void paintBodyItems(QPainter* painter);
    // The node as drawn from afar, made on the first far paint and kept until
    // forgetFarOutline, or until the styles it follows change.
    const NodeFarOutline& farOutline();
    // Something the far outline follows from (the node's measures, caption,
    // check state, ports and what is connected to them, its body rows)
    // changed or may have: the kept measures are dropped with it.
    void forgetFarOutline();

    // --- entry points of the view ----------------------------------------------
    bool pressCaption(QPointF point);
    bool releaseCaption();
    bool pressNodeMenu(QPointF& point);
    void clearNodeMenuPress();
    bool pressBodyItem(QMouseEvent* event, QPointF point);
    bool moveBodyItem(QMouseEvent* event, QPointF point);
    bool releaseBodyItem(QMouseEvent* event);

    // --- entry points of the scene ---------------------------------------------
    void createNodeWidget(AbstractNodeWidgetItem* item);
    void resizeTo(QSize size, bool force);
    void setChecked(int value);
    void relayout();
    void moveAllConnectionEnds();
    void moveConnectionEnds(PortType side);
    void reactToConnection(ConnectionGraphicsObject* connection);

    // --- dropping a free node onto a connection --------------------------------
    // Over the ports of the side carrying the data type: the smallest distance
    // of a port centre to the connection's path; port receives the index (-1
    // and the largest double when no port carries the type).
    double nearestPortToPath(PortType side, const QString& dataTypeId,
                             const ConnectionGraphicsObject& connection, int& port) const;
    // Whether this node fits into the connection, with the two connections that
    // would replace it and the fit's score (smaller is better).
    bool evaluateInsertion(const ConnectionGraphicsObject& connection, ConnectionId& first,
                           ConnectionId& second, double& score) const;
    void findInsertionCandidate(QGraphicsSceneMouseEvent* event);
    void clearInsertionCandidate();
    // True when the node was inserted into the candidate and reported.
    bool insertIntoCandidate(QGraphicsSceneMouseEvent* event);
    // Breadth first from the start node along out-port connections: every
    // reached node with its position and that position moved right by dx.
    void shiftDownstreamNodes(NodeId startNode, double dx, QList<NodeId>& ids, QList<QPointF>& oldPositions,
                              QList<QPointF>& newPositions) const;
    bool insertionCandidateValid() const { return m_drag && m_drag->candidateValid; }
    const ConnectionId& insertionCandidate() const;
    ConnectionGraphicsObject* insertionPreview(int index) const;

    // Open embedded editors (editor widget -> its proxy).
    const std::map<QWidget*, QGraphicsProxyWidget*>& editorProxies() const { return m_editorProxies; }

protected:
    // Qt's announcement of a change of bounds, passed on to the scene's grid
    // of items as well.
    void prepareGeometryChange();
    // A move of the item, by the model or with others of a selection dragged
    // along, is told to the scene's listeners (nodeMoved).
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    struct DefaultFontMetrics;
    NodeGraphicsObject(BasicGraphicsScene& scene, NodeId nodeId, const DefaultFontMetrics& font);
    // The default font's set, made again when the default font is no longer
    // the one it was made from.
    static const DefaultFontMetrics& defaultFontMetrics();
    static QFontMetrics boldMetrics(const QFont& font);

    // Where one side's ports sit: their x, and what their y follows from.
    struct PortColumn
    {
        double x;
        double diameter;
        double captionHeight;
        double row;
        // The first in port of a checkable node sits in the caption row.
        bool sharesCaptionRow;

        QPointF at(PortIndex portIndex) const;
    };
    PortColumn portColumn(PortType portType) const;
    PortColumn portColumn(PortType portType, const Measures& m) const;

    struct SizeNeeds
    {
        int height;
        int captionRowWidth;
    };
    // What the body rows of the list (none without one), the ports and the
    // caption need.
    SizeNeeds sizeNeeds(const NodeWidgetsList* list, const Measures& m) const;
    Measures measuresOf(const NodeLayoutData& data) const;
    void storeSize(QSize size, const NodeWidgetsList* list);
    void storeSizeOnly(QSize size, const NodeWidgetsList* list);
    void measureCaption(const QString& text) const;
    bool insideFrame(QPointF point) const;
    QRectF computedBounds() const;
    // Stores the bounds for the current size and port diameter, telling the
    // scene first when they change.
    void refreshBounds();
    // Emits the scene's nodeMoved for this node at its position.
    void reportPlacement();
    int portAtAnySide(QPointF scenePoint, PortType& side) const;
    void pressPort(PortType side, int port, QGraphicsSceneMouseEvent* event);
    void prepareDrag(QGraphicsSceneMouseEvent* event);
    void deleteConnectionsAtPressedPort();
    void setToolTipForPosition(QPointF pos);
    void closeEditor(QWidget* editor);

    NodeId m_nodeId;
    AbstractGraphModel& m_graphModel;
    NodeItemState m_state;
    // What a press, drag or drop onto a connection on the node keeps, made
    // by the first of them (drag): most nodes of a large graph never have
    // one, and each would hold its room.
    struct DragState
    {
        bool rightPressOnPort = false;
        QPointF rightPressPos;
        QPointF pressPos;
        QList<QPointF> startPositions;
        std::unordered_set<ConnectionGraphicsObject*> connectionsToRefresh;
        std::vector<ConnectionGraphicsObject*> waypointConnections;
        std::vector<QList<QPointF>> startWaypoints;
        bool mayInsert = false;
        ConnectionId candidate;
        ConnectionId firstNew;
        ConnectionId secondNew;
        bool candidateValid = false;
        // Dashed previews of the two new connections, owned by this item.
        QPointer<ConnectionGraphicsObject> previews[2];
    };
    DragState& drag() const;
    mutable std::unique_ptr<DragState> m_drag;
    QSharedPointer<AbstractNodeWidgetItem> m_pressedItem;
    QSharedPointer<AbstractNodeWidgetItem> m_hoveredItem;
    std::map<QWidget*, QGraphicsProxyWidget*> m_editorProxies;
    int m_hoveredCaptionButton = -1;

    // Geometry caches.
    int m_fontHeight;
    QFontMetrics m_normalMetrics;
    QFontMetrics m_boldMetrics;
    mutable bool m_captionMeasured = false;
    mutable QString m_captionText;
    mutable int m_captionWidth = 0;
    mutable int m_captionHeight = 0;
    LaidOutText m_captionLayout;
    // Bounds for the size last stored through this item, and the port
    // diameter they were computed with (negative until the first layout).
    QRectF m_bounds;
    double m_boundsDiameter = -1;
    std::unique_ptr<NodeFarOutline> m_farOutline;
    // The measures last read from the model (see measures).
    mutable std::optional<Measures> m_keptMeasures;
};

} // namespace QtNodes
