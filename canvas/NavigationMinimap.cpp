#include "canvas/NavigationMinimap.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/NodeStyle.h"
#include "canvas/StyleSet.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace QtNodes {

namespace {

// Thickness of the resize zones along the edges, and of the corner zones.
constexpr int EdgeZone = 6;
constexpr int CornerZone = 16;
// Margin around the graph's content in the map, in scene units.
constexpr double ContentMargin = 50;
constexpr double ThinPenWidth = 0.6;

QRectF atLeastTwo(QRectF rect)
{
    rect.setWidth(std::max(rect.width(), 2.0));
    rect.setHeight(std::max(rect.height(), 2.0));
    return rect;
}

QPoint roundedGlobal(const QMouseEvent* event)
{
    return event->globalPosition().toPoint();
}

} // namespace

NavigationMinimap::NavigationMinimap(QGraphicsView* view, QWidget* parent)
    : QWidget(parent)
    , m_view(view)
{
    setAttribute(Qt::WA_NoMousePropagation, true);
    setAttribute(Qt::WA_MouseTracking, true);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    resize(220, 160);
    m_structuralTimer.setSingleShot(true);
    m_structuralTimer.setInterval(StructuralDelayMs);
    connect(&m_structuralTimer, &QTimer::timeout, this, &NavigationMinimap::onStructuralTimer);
    if (m_view) {
        if (m_view->metaObject()->indexOfSignal("scaled(double)") >= 0)
            connect(m_view, SIGNAL(scaled(double)), this, SLOT(scheduleStructuralUpdate()));
        connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &NavigationMinimap::scheduleUpdate);
        connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &NavigationMinimap::scheduleUpdate);
    }
}

void NavigationMinimap::setScene(BasicGraphicsScene* scene)
{
    if (m_scene)
        disconnect(m_scene, nullptr, this, nullptr);
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = nullptr;
    m_scene = scene;
    if (m_scene) {
        connect(m_scene, &BasicGraphicsScene::nodeMoved, this, &NavigationMinimap::scheduleStructuralUpdate);
        connect(m_scene, &BasicGraphicsScene::modelFullReset, this,
                &NavigationMinimap::scheduleStructuralUpdate);
        connect(m_scene, &QGraphicsScene::selectionChanged, this, &NavigationMinimap::scheduleUpdate);
        AbstractGraphModel* model = &m_scene->graphModel();
        m_model = model;
        for (auto signal : {&AbstractGraphModel::nodeCreated, &AbstractGraphModel::nodeDeleted,
                            &AbstractGraphModel::nodePositionUpdated})
            connect(model, signal, this, &NavigationMinimap::scheduleStructuralUpdate);
        for (auto signal : {&AbstractGraphModel::connectionCreated, &AbstractGraphModel::connectionDeleted})
            connect(model, signal, this, &NavigationMinimap::scheduleStructuralUpdate);
        for (auto signal : {&AbstractGraphModel::commentCreated, &AbstractGraphModel::commentDeleted,
                            &AbstractGraphModel::commentUpdated})
            connect(model, signal, this, &NavigationMinimap::scheduleStructuralUpdate);
        connect(model, &AbstractGraphModel::modelFullyUpdated, this,
                &NavigationMinimap::scheduleStructuralUpdate);
    }
    invalidate();
    update();
}

void NavigationMinimap::invalidate()
{
    m_structureValid = false;
    m_mappingValid = false;
}

void NavigationMinimap::scheduleUpdate()
{
    update();
}

void NavigationMinimap::scheduleStructuralUpdate()
{
    invalidate();
    if (!m_structuralTimer.isActive())
        m_structuralTimer.start();
}

void NavigationMinimap::onStructuralTimer()
{
    update();
}

void NavigationMinimap::freezeSceneBounds()
{
    if (m_boundsFrozen)
        return;
    m_frozenBounds = sceneBounds();
    m_boundsFrozen = true;
}

void NavigationMinimap::releaseSceneBounds()
{
    if (!m_boundsFrozen)
        return;
    m_boundsFrozen = false;
    invalidate();
    update();
}

// --- geometry ------------------------------------------------------------------

QRect NavigationMinimap::titleBarRect() const
{
    return QRect(0, 0, width(), TitleBarHeight);
}

QRect NavigationMinimap::closeButtonRect() const
{
    return QRect(width() - TitleBarHeight, 0, TitleBarHeight, TitleBarHeight);
}

QRect NavigationMinimap::mapArea() const
{
    return QRect(2, TitleBarHeight, std::max(width() - 4, 1), std::max(height() - TitleBarHeight - 2, 1));
}

Qt::Edges NavigationMinimap::edgesAt(QPoint point) const
{
    const int w = width();
    const int h = height();
    Qt::Edges edges;
    if (point.x() <= EdgeZone - 1)
        edges |= Qt::LeftEdge;
    else if (point.x() >= w - EdgeZone)
        edges |= Qt::RightEdge;
    if (point.y() <= EdgeZone - 1)
        edges |= Qt::TopEdge;
    else if (point.y() >= h - EdgeZone)
        edges |= Qt::BottomEdge;
    if (!edges)
        return edges;
    if (edges & (Qt::TopEdge | Qt::BottomEdge)) {
        if (point.x() <= CornerZone - 1)
            edges |= Qt::LeftEdge;
        else if (point.x() >= w - CornerZone)
            edges |= Qt::RightEdge;
    }
    if (edges & (Qt::LeftEdge | Qt::RightEdge)) {
        if (point.y() <= CornerZone - 1)
            edges |= Qt::TopEdge;
        else if (point.y() >= h - CornerZone)
            edges |= Qt::BottomEdge;
    }
    return edges;
}

Qt::CursorShape NavigationMinimap::cursorForEdges(Qt::Edges edges)
{
    const bool left = edges & Qt::LeftEdge;
    const bool right = edges & Qt::RightEdge;
    const bool top = edges & Qt::TopEdge;
    const bool bottom = edges & Qt::BottomEdge;
    if ((top && left) || (bottom && right))
        return Qt::SizeFDiagCursor;
    if ((top && right) || (bottom && left))
        return Qt::SizeBDiagCursor;
    if (left || right)
        return Qt::SizeHorCursor;
    return Qt::SizeVerCursor;
}

QRect NavigationMinimap::movementArea() const
{
    if (m_view && m_view->viewport())
        return m_view->viewport()->geometry();
    if (parentWidget())
        return parentWidget()->rect();
    return rect();
}

QRectF NavigationMinimap::visibleSceneRect() const
{
    if (!m_view || !m_view->viewport())
        return QRectF();
    return m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
}

QRectF NavigationMinimap::sceneBounds() const
{
    if (m_boundsFrozen)
        return m_frozenBounds;
    if (!m_scene)
        return QRectF(0, 0, 1, 1);
    QRectF content;
    const AbstractGraphModel& model = m_scene->graphModel();
    for (NodeGraphicsObject* node : m_scene->nodeGraphicsObjects())
        content = content.united(node->sceneBoundingRect());
    for (CommentId commentId : model.allCommentIds()) {
        const QRectF rect = model.commentData(commentId).rect;
        if (rect.isValid())
            content = content.united(rect);
    }
    const QRectF visible = visibleSceneRect();
    QRectF bounds;
    if (!content.isNull())
        bounds = visible.isEmpty() ? content : content.united(visible);
    else if (visible.isEmpty())
        return m_scene->sceneRect();
    else
        bounds = visible;
    return bounds.adjusted(-ContentMargin, -ContentMargin, ContentMargin, ContentMargin);
}

// --- mapping --------------------------------------------------------------------

void NavigationMinimap::updateMapping()
{
    if (m_mappingValid && m_mappingFrozenState == m_boundsFrozen)
        return;
    const QRectF bounds = sceneBounds();
    const QRectF a = mapArea();
    if (bounds.width() > 0 && bounds.height() > 0)
        m_mapScale = std::min(a.width() / bounds.width(), a.height() / bounds.height());
    else
        m_mapScale = 1.0;
    m_mapOffsetX = a.left() + (a.width() - bounds.width() * m_mapScale) / 2 - bounds.left() * m_mapScale;
    m_mapOffsetY = a.top() + (a.height() - bounds.height() * m_mapScale) / 2 - bounds.top() * m_mapScale;
    m_mappingFrozenState = m_boundsFrozen;
    m_mappedBounds = bounds;
    m_mappingValid = true;
}

double NavigationMinimap::mapScale()
{
    updateMapping();
    return m_mapScale;
}

QRectF NavigationMinimap::sceneToMap(const QRectF& rect)
{
    updateMapping();
    return QRectF(rect.left() * m_mapScale + m_mapOffsetX, rect.top() * m_mapScale + m_mapOffsetY,
                  rect.width() * m_mapScale, rect.height() * m_mapScale);
}

QPointF NavigationMinimap::mapToScenePos(QPointF point)
{
    updateMapping();
    if (m_mapScale <= 0)
        return QPointF(0, 0);
    return QPointF((point.x() - m_mapOffsetX) / m_mapScale, (point.y() - m_mapOffsetY) / m_mapScale);
}

// --- painting --------------------------------------------------------------------

void NavigationMinimap::paintEvent(QPaintEvent*)
{
    const MinimapStyle& style = StyleSet::minimapStyle();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), 4, 4);
    painter.setClipPath(frame);
    painter.fillRect(rect(), style.BackgroundColor);
    painter.fillRect(titleBarRect(), style.TitleBarColor);

    QFont font = painter.font();
    font.setWeight(QFont::Bold);
    painter.setFont(font);
    painter.setPen(style.TitleTextColor);
    painter.drawText(titleBarRect(), Qt::AlignCenter, QStringLiteral("Navigator"));

    const QRectF close = closeButtonRect();
    if (m_closeHovered) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.TitleBarColor.lighter(170));
        painter.drawRoundedRect(close.adjusted(3, 3, -3, -3), 4, 4);
    }
    const QRectF cross = close.adjusted(7, 7, -7, -7);
    QPen crossPen(style.TitleTextColor, 1.4);
    crossPen.setCapStyle(Qt::RoundCap);
    painter.setPen(crossPen);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());

    renderStructure();
    if (!m_structure.isNull())
        painter.drawPixmap(0, 0, m_structure);

    if (m_scene) {
        painter.setClipRect(mapArea(), Qt::IntersectClip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.SelectedNodeColor);
        // The scene keeps its selection, so a repaint costs the selected items
        // rather than the whole graph.
        for (QGraphicsItem* item : m_scene->selectedItems())
            if (item->type() == NodeItemType)
                painter.drawRect(atLeastTwo(sceneToMap(item->sceneBoundingRect())));
        const QRectF v = sceneToMap(visibleSceneRect()).intersected(QRectF(mapArea()));
        painter.fillRect(v, style.ViewportFillColor);
        QPen viewportPen(style.ViewportBorderColor, 1.2);
        viewportPen.setCosmetic(true);
        painter.setPen(viewportPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(v);
    }

    painter.setClipping(false);
    painter.setPen(QPen(style.WidgetBorderColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
}

void NavigationMinimap::renderStructure()
{
    updateMapping();
    const bool sameBounds = qFuzzyCompare(m_mappedBounds.left() + 1, m_structureRect.left() + 1) &&
                            qFuzzyCompare(m_mappedBounds.top() + 1, m_structureRect.top() + 1) &&
                            qFuzzyCompare(m_mappedBounds.width() + 1, m_structureRect.width() + 1) &&
                            qFuzzyCompare(m_mappedBounds.height() + 1, m_structureRect.height() + 1);
    if (m_structureValid && size() == m_structureSize && sameBounds && !m_structure.isNull())
        return;
    if (size().isEmpty()) {
        m_structure = QPixmap();
        m_structureValid = false;
        return;
    }
    const double ratio = devicePixelRatioF();
    const QSize pixels(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    if (m_structure.size() != pixels || !qFuzzyCompare(m_structure.devicePixelRatio(), ratio)) {
        m_structure = QPixmap(pixels);
        m_structure.setDevicePixelRatio(ratio);
    }
    m_structure.fill(Qt::transparent);
    if (m_scene) {
        QPainter painter(&m_structure);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setClipRect(mapArea());
        paintComments(painter);
        paintConnections(painter);
        paintNodes(painter);
    }
    m_structureSize = size();
    m_structureRect = m_mappedBounds;
    m_structureValid = true;
}

void NavigationMinimap::paintComments(QPainter& painter)
{
    const CommentStyle& style = StyleSet::commentStyle();
    const AbstractGraphModel& model = m_scene->graphModel();
    QPen pen(style.BorderColor, ThinPenWidth);
    pen.setCosmetic(true);
    QList<CommentId> ids = model.allCommentIds();
    std::sort(ids.begin(), ids.end());
    for (CommentId id : ids) {
        const CommentData data = model.commentData(id);
        const QRectF r = atLeastTwo(sceneToMap(data.rect));
        const QColor fill = data.color.isValid() ? data.color : style.DefaultColor;
        painter.fillRect(r, fill);
        QColor band = fill;
        band.setAlpha(std::min(fill.alpha() + style.HeaderAlphaBoost, 255));
        painter.fillRect(
            QRectF(r.left(), r.top(), r.width(), std::min(style.HeaderHeight * m_mapScale, r.height())),
            band);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
}

void NavigationMinimap::paintConnections(QPainter& painter)
{
    const AbstractGraphModel& model = m_scene->graphModel();
    QPen pen(StyleSet::minimapStyle().ConnectionColor, ThinPenWidth);
    pen.setCosmetic(true);
    painter.setPen(pen);
    // Every node's centre in the map once, then one line per connection from
    // its out end, all drawn in one call: linear in nodes and connections.
    const std::vector<NodeGraphicsObject*> nodes = m_scene->nodeGraphicsObjects();
    std::unordered_map<NodeId, QPointF, SequentialIdHash> centres;
    centres.reserve(nodes.size());
    for (NodeGraphicsObject* node : nodes)
        centres.emplace(node->nodeId(),
                        sceneToMap(QRectF(node->sceneBoundingRect().center(), QSizeF())).topLeft());
    QList<QLineF> lines;
    for (NodeGraphicsObject* node : nodes) {
        const QPointF from = centres[node->nodeId()];
        for (const ConnectionId& c : model.allConnectionIds(node->nodeId())) {
            if (c.outNodeId != node->nodeId())
                continue;
            auto to = centres.find(c.inNodeId);
            if (to != centres.end())
                lines.append(QLineF(from, to->second));
        }
    }
    painter.drawLines(lines);
}

void NavigationMinimap::paintNodes(QPainter& painter)
{
    const AbstractGraphModel& model = m_scene->graphModel();
    const NodeStyle& nodeStyle = model.nodeStyle();
    painter.setPen(Qt::NoPen);
    for (NodeGraphicsObject* node : m_scene->nodeGraphicsObjects()) {
        const NodeId nodeId = node->nodeId();
        QColor color = StyleSet::minimapStyle().NodeColor;
        if (!model.nodeUserModifiable(nodeId))
            color = nodeStyle.PermanentNodeBackgroundColor;
        else if (model.isLibraryNode(nodeId))
            color = nodeStyle.LibraryNodeBackgroundColor;
        else if (model.isCustomNode(nodeId))
            color = nodeStyle.CustomNodeBackgroundColor;
        painter.fillRect(atLeastTwo(sceneToMap(node->sceneBoundingRect())), color);
    }
}

// --- pointer -------------------------------------------------------------------------

void NavigationMinimap::updateHover(QPoint point)
{
    const Qt::Edges edges = edgesAt(point);
    const bool overClose = !edges && closeButtonRect().contains(point);
    if (overClose != m_closeHovered) {
        m_closeHovered = overClose;
        update();
    }
    if (edges)
        setCursor(cursorForEdges(edges));
    else if (overClose)
        setCursor(Qt::PointingHandCursor);
    else if (titleBarRect().contains(point))
        setCursor(Qt::SizeAllCursor);
    else if (sceneToMap(visibleSceneRect()).contains(point))
        setCursor(Qt::OpenHandCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void NavigationMinimap::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->position().toPoint();
    const Qt::Edges edges = edgesAt(pos);
    if (!edges && closeButtonRect().contains(pos)) {
        hide();
        emit closed();
        event->accept();
        return;
    }
    m_pressGlobalPos = roundedGlobal(event);
    m_pressPos = this->pos();
    m_pressSize = size();
    if (edges) {
        m_dragMode = MinimapDrag::ResizeWidget;
        m_resizeEdges = edges;
        setCursor(cursorForEdges(edges));
    } else if (titleBarRect().contains(pos)) {
        m_dragMode = MinimapDrag::MoveWidget;
        setCursor(Qt::SizeAllCursor);
    } else if (sceneToMap(visibleSceneRect()).contains(pos)) {
        // Grabbing the viewport rectangle moves nothing until the pointer moves.
        freezeSceneBounds();
        m_dragMode = MinimapDrag::PanView;
        setCursor(Qt::ClosedHandCursor);
    } else if (mapArea().contains(pos)) {
        freezeSceneBounds();
        centerViewOn(event->position());
        m_dragMode = MinimapDrag::PanView;
        setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void NavigationMinimap::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint delta = roundedGlobal(event) - m_pressGlobalPos;
    const QRect area = movementArea();
    switch (m_dragMode) {
    case MinimapDrag::NoDrag:
        updateHover(event->position().toPoint());
        QWidget::mouseMoveEvent(event);
        return;
    case MinimapDrag::MoveWidget: {
        const int x = std::clamp(m_pressPos.x() + delta.x(), area.left() + 1,
                                 std::max(area.left() + 1, area.left() + area.width() - width() - 1));
        const int y = std::clamp(m_pressPos.y() + delta.y(), area.top() + 1,
                                 std::max(area.top() + 1, area.top() + area.height() - height() - 1));
        move(x, y);
        m_userPlaced = true;
        break;
    }
    case MinimapDrag::ResizeWidget:
        resizeFromPress(delta.x(), delta.y(), area);
        break;
    case MinimapDrag::PanView:
        centerViewOn(event->position());
        break;
    }
    event->accept();
}

void NavigationMinimap::resizeFromPress(int dx, int dy, const QRect& area)
{
    QRect r(m_pressPos, m_pressSize);
    int left = r.left();
    int right = r.right();
    int top = r.top();
    int bottom = r.bottom();
    // The limits are applied last, so the minimum size wins over the area.
    if (m_resizeEdges & Qt::LeftEdge) {
        left = std::max({m_pressPos.x() + dx, area.left() + 1, right - (MaximumWidth - 1)});
        left = std::min(left, right - (MinimumWidth - 1));
    } else if (m_resizeEdges & Qt::RightEdge) {
        right = std::min({right + dx, area.right() - 1, left + (MaximumWidth - 1)});
        right = std::max(right, left + (MinimumWidth - 1));
    }
    if (m_resizeEdges & Qt::TopEdge) {
        top = std::max({m_pressPos.y() + dy, area.top() + 1, bottom - (MaximumHeight - 1)});
        top = std::min(top, bottom - (MinimumHeight - 1));
    } else if (m_resizeEdges & Qt::BottomEdge) {
        bottom = std::min({bottom + dy, area.bottom() - 1, top + (MaximumHeight - 1)});
        bottom = std::max(bottom, top + (MinimumHeight - 1));
    }
    setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void NavigationMinimap::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_dragMode == MinimapDrag::NoDrag) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragMode = MinimapDrag::NoDrag;
    releaseSceneBounds();
    updateHover(event->position().toPoint());
    event->accept();
}

void NavigationMinimap::leaveEvent(QEvent* event)
{
    if (m_dragMode == MinimapDrag::NoDrag)
        setCursor(Qt::ArrowCursor);
    if (m_closeHovered) {
        m_closeHovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void NavigationMinimap::wheelEvent(QWheelEvent* event)
{
    if (!m_view) {
        QWidget::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    // One zoom step whatever the size of the delta.
    QMetaObject::invokeMethod(m_view, delta > 0 ? "scaleUp" : "scaleDown");
    event->accept();
}

void NavigationMinimap::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    invalidate();
    update();
}

// --- panning ------------------------------------------------------------------------

void NavigationMinimap::centerViewOn(QPointF point)
{
    if (!m_view)
        return;
    const QPointF target = mapToScenePos(point);
    if (m_view->sceneRect().isEmpty()) {
        m_view->centerOn(target);
        update();
        return;
    }
    const QRectF a = mapArea();
    const QRectF f = QRectF(mapToScenePos(a.topLeft()), mapToScenePos(a.bottomRight())).normalized();
    const QRectF v = visibleSceneRect();
    const auto bounded = [](double value, double low, double high, double centre) {
        return low <= high ? std::clamp(value, low, high) : centre;
    };
    const double cx =
        bounded(target.x(), f.left() + v.width() / 2, f.right() - v.width() / 2, f.center().x());
    const double cy =
        bounded(target.y(), f.top() + v.height() / 2, f.bottom() - v.height() / 2, f.center().y());
    double dx = cx - v.center().x();
    double dy = cy - v.center().y();
    // Moves below one device pixel of the view are dropped per axis.
    const double m = m_view->transform().m11();
    if (std::abs(m * dx) < 1)
        dx = 0;
    if (std::abs(m * dy) < 1)
        dy = 0;
    if (dx == 0 && dy == 0)
        return;
    m_view->setSceneRect(m_view->sceneRect().translated(dx, dy));
    update();
}

} // namespace QtNodes
