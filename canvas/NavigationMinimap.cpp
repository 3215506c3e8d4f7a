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
    , _view(view)
{
    setAttribute(Qt::WA_NoMousePropagation, true);
    setAttribute(Qt::WA_MouseTracking, true);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    resize(220, 160);
    _structuralTimer.setSingleShot(true);
    _structuralTimer.setInterval(StructuralDelayMs);
    connect(&_structuralTimer, &QTimer::timeout, this, &NavigationMinimap::onStructuralTimer);
    if (_view) {
        if (_view->metaObject()->indexOfSignal("scaled(double)") >= 0)
            connect(_view, SIGNAL(scaled(double)), this, SLOT(scheduleStructuralUpdate()));
        connect(_view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                &NavigationMinimap::scheduleUpdate);
        connect(_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &NavigationMinimap::scheduleUpdate);
    }
}

void NavigationMinimap::setScene(BasicGraphicsScene* scene)
{
    if (_scene)
        disconnect(_scene, nullptr, this, nullptr);
    if (_model)
        disconnect(_model, nullptr, this, nullptr);
    _model = nullptr;
    _scene = scene;
    if (_scene) {
        connect(_scene, &BasicGraphicsScene::nodeMoved, this, &NavigationMinimap::scheduleStructuralUpdate);
        connect(_scene, &BasicGraphicsScene::modelFullReset, this,
                &NavigationMinimap::scheduleStructuralUpdate);
        connect(_scene, &QGraphicsScene::selectionChanged, this, &NavigationMinimap::scheduleUpdate);
        AbstractGraphModel* model = &_scene->graphModel();
        _model = model;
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
    _structureValid = false;
    _mappingValid = false;
}

void NavigationMinimap::scheduleUpdate()
{
    update();
}

void NavigationMinimap::scheduleStructuralUpdate()
{
    invalidate();
    if (!_structuralTimer.isActive())
        _structuralTimer.start();
}

void NavigationMinimap::onStructuralTimer()
{
    update();
}

void NavigationMinimap::freezeSceneBounds()
{
    if (_boundsFrozen)
        return;
    _frozenBounds = sceneBounds();
    _boundsFrozen = true;
}

void NavigationMinimap::releaseSceneBounds()
{
    if (!_boundsFrozen)
        return;
    _boundsFrozen = false;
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
    if (_view && _view->viewport())
        return _view->viewport()->geometry();
    if (parentWidget())
        return parentWidget()->rect();
    return rect();
}

QRectF NavigationMinimap::visibleSceneRect() const
{
    if (!_view || !_view->viewport())
        return QRectF();
    return _view->mapToScene(_view->viewport()->rect()).boundingRect();
}

QRectF NavigationMinimap::sceneBounds() const
{
    if (_boundsFrozen)
        return _frozenBounds;
    if (!_scene)
        return QRectF(0, 0, 1, 1);
    QRectF content;
    const AbstractGraphModel& model = _scene->graphModel();
    for (NodeId nodeId : model.allNodeIds())
        if (NodeGraphicsObject* node = _scene->nodeGraphicsObject(nodeId))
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
        return _scene->sceneRect();
    else
        bounds = visible;
    return bounds.adjusted(-ContentMargin, -ContentMargin, ContentMargin, ContentMargin);
}

// --- mapping --------------------------------------------------------------------

void NavigationMinimap::updateMapping()
{
    if (_mappingValid && _mappingFrozenState == _boundsFrozen)
        return;
    const QRectF bounds = sceneBounds();
    const QRectF a = mapArea();
    if (bounds.width() > 0 && bounds.height() > 0)
        _mapScale = std::min(a.width() / bounds.width(), a.height() / bounds.height());
    else
        _mapScale = 1.0;
    _mapOffsetX = a.left() + (a.width() - bounds.width() * _mapScale) / 2 - bounds.left() * _mapScale;
    _mapOffsetY = a.top() + (a.height() - bounds.height() * _mapScale) / 2 - bounds.top() * _mapScale;
    _mappingFrozenState = _boundsFrozen;
    _mappedBounds = bounds;
    _mappingValid = true;
}

double NavigationMinimap::mapScale()
{
    updateMapping();
    return _mapScale;
}

QRectF NavigationMinimap::sceneToMap(const QRectF& rect)
{
    updateMapping();
    return QRectF(rect.left() * _mapScale + _mapOffsetX, rect.top() * _mapScale + _mapOffsetY,
                  rect.width() * _mapScale, rect.height() * _mapScale);
}

QPointF NavigationMinimap::mapToScenePos(QPointF point)
{
    updateMapping();
    if (_mapScale <= 0)
        return QPointF(0, 0);
    return QPointF((point.x() - _mapOffsetX) / _mapScale, (point.y() - _mapOffsetY) / _mapScale);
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
    if (_closeHovered) {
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
    if (!_structure.isNull())
        painter.drawPixmap(0, 0, _structure);

    if (_scene) {
        painter.setClipRect(mapArea(), Qt::IntersectClip);
        painter.setPen(Qt::NoPen);
        painter.setBrush(style.SelectedNodeColor);
        for (NodeId nodeId : _scene->graphModel().allNodeIds()) {
            NodeGraphicsObject* node = _scene->nodeGraphicsObject(nodeId);
            if (node && node->isSelected())
                painter.drawRect(atLeastTwo(sceneToMap(node->sceneBoundingRect())));
        }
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
    const bool sameBounds = qFuzzyCompare(_mappedBounds.left() + 1, _structureRect.left() + 1) &&
                            qFuzzyCompare(_mappedBounds.top() + 1, _structureRect.top() + 1) &&
                            qFuzzyCompare(_mappedBounds.width() + 1, _structureRect.width() + 1) &&
                            qFuzzyCompare(_mappedBounds.height() + 1, _structureRect.height() + 1);
    if (_structureValid && size() == _structureSize && sameBounds && !_structure.isNull())
        return;
    if (size().isEmpty()) {
        _structure = QPixmap();
        _structureValid = false;
        return;
    }
    const double ratio = devicePixelRatioF();
    const QSize pixels(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    if (_structure.size() != pixels || !qFuzzyCompare(_structure.devicePixelRatio(), ratio)) {
        _structure = QPixmap(pixels);
        _structure.setDevicePixelRatio(ratio);
    }
    _structure.fill(Qt::transparent);
    if (_scene) {
        QPainter painter(&_structure);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setClipRect(mapArea());
        paintComments(painter);
        paintConnections(painter);
        paintNodes(painter);
    }
    _structureSize = size();
    _structureRect = _mappedBounds;
    _structureValid = true;
}

void NavigationMinimap::paintComments(QPainter& painter)
{
    const CommentStyle& style = StyleSet::commentStyle();
    const AbstractGraphModel& model = _scene->graphModel();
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
            QRectF(r.left(), r.top(), r.width(), std::min(style.HeaderHeight * _mapScale, r.height())), band);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r);
    }
}

void NavigationMinimap::paintConnections(QPainter& painter)
{
    const AbstractGraphModel& model = _scene->graphModel();
    QPen pen(StyleSet::minimapStyle().ConnectionColor, ThinPenWidth);
    pen.setCosmetic(true);
    painter.setPen(pen);
    for (NodeId nodeId : model.allNodeIds()) {
        NodeGraphicsObject* outNode = _scene->nodeGraphicsObject(nodeId);
        if (!outNode)
            continue;
        for (const ConnectionId& c : model.allConnectionIds(nodeId)) {
            // Drawn once, from the out end.
            if (c.outNodeId != nodeId)
                continue;
            NodeGraphicsObject* inNode = _scene->nodeGraphicsObject(c.inNodeId);
            if (!inNode)
                continue;
            const QPointF from =
                sceneToMap(QRectF(outNode->sceneBoundingRect().center(), QSizeF())).topLeft();
            const QPointF to = sceneToMap(QRectF(inNode->sceneBoundingRect().center(), QSizeF())).topLeft();
            painter.drawLine(from, to);
        }
    }
}

void NavigationMinimap::paintNodes(QPainter& painter)
{
    const AbstractGraphModel& model = _scene->graphModel();
    const NodeStyle& nodeStyle = model.nodeStyle();
    painter.setPen(Qt::NoPen);
    for (NodeId nodeId : model.allNodeIds()) {
        NodeGraphicsObject* node = _scene->nodeGraphicsObject(nodeId);
        if (!node)
            continue;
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
    if (overClose != _closeHovered) {
        _closeHovered = overClose;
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
        Q_EMIT closed();
        event->accept();
        return;
    }
    _pressGlobalPos = roundedGlobal(event);
    _pressPos = this->pos();
    _pressSize = size();
    if (edges) {
        _dragMode = MinimapDrag::ResizeWidget;
        _resizeEdges = edges;
        setCursor(cursorForEdges(edges));
    } else if (titleBarRect().contains(pos)) {
        _dragMode = MinimapDrag::MoveWidget;
        setCursor(Qt::SizeAllCursor);
    } else if (sceneToMap(visibleSceneRect()).contains(pos)) {
        // Grabbing the viewport rectangle moves nothing until the pointer moves.
        freezeSceneBounds();
        _dragMode = MinimapDrag::PanView;
        setCursor(Qt::ClosedHandCursor);
    } else if (mapArea().contains(pos)) {
        freezeSceneBounds();
        centerViewOn(event->position());
        _dragMode = MinimapDrag::PanView;
        setCursor(Qt::ClosedHandCursor);
    }
    event->accept();
}

void NavigationMinimap::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint delta = roundedGlobal(event) - _pressGlobalPos;
    const QRect area = movementArea();
    switch (_dragMode) {
    case MinimapDrag::NoDrag:
        updateHover(event->position().toPoint());
        QWidget::mouseMoveEvent(event);
        return;
    case MinimapDrag::MoveWidget: {
        const int x = std::clamp(_pressPos.x() + delta.x(), area.left() + 1,
                                 std::max(area.left() + 1, area.left() + area.width() - width() - 1));
        const int y = std::clamp(_pressPos.y() + delta.y(), area.top() + 1,
                                 std::max(area.top() + 1, area.top() + area.height() - height() - 1));
        move(x, y);
        _userPlaced = true;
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
    QRect r(_pressPos, _pressSize);
    int left = r.left();
    int right = r.right();
    int top = r.top();
    int bottom = r.bottom();
    // The limits are applied last, so the minimum size wins over the area.
    if (_resizeEdges & Qt::LeftEdge) {
        left = std::max({_pressPos.x() + dx, area.left() + 1, right - (MaximumWidth - 1)});
        left = std::min(left, right - (MinimumWidth - 1));
    } else if (_resizeEdges & Qt::RightEdge) {
        right = std::min({right + dx, area.right() - 1, left + (MaximumWidth - 1)});
        right = std::max(right, left + (MinimumWidth - 1));
    }
    if (_resizeEdges & Qt::TopEdge) {
        top = std::max({_pressPos.y() + dy, area.top() + 1, bottom - (MaximumHeight - 1)});
        top = std::min(top, bottom - (MinimumHeight - 1));
    } else if (_resizeEdges & Qt::BottomEdge) {
        bottom = std::min({bottom + dy, area.bottom() - 1, top + (MaximumHeight - 1)});
        bottom = std::max(bottom, top + (MinimumHeight - 1));
    }
    setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
}

void NavigationMinimap::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || _dragMode == MinimapDrag::NoDrag) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    _dragMode = MinimapDrag::NoDrag;
    releaseSceneBounds();
    updateHover(event->position().toPoint());
    event->accept();
}

void NavigationMinimap::leaveEvent(QEvent* event)
{
    if (_dragMode == MinimapDrag::NoDrag)
        setCursor(Qt::ArrowCursor);
    if (_closeHovered) {
        _closeHovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void NavigationMinimap::wheelEvent(QWheelEvent* event)
{
    if (!_view) {
        QWidget::wheelEvent(event);
        return;
    }
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    // One zoom step whatever the size of the delta.
    QMetaObject::invokeMethod(_view, delta > 0 ? "scaleUp" : "scaleDown");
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
    if (!_view)
        return;
    const QPointF target = mapToScenePos(point);
    if (_view->sceneRect().isEmpty()) {
        _view->centerOn(target);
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
    const double m = _view->transform().m11();
    if (std::abs(m * dx) < 1)
        dx = 0;
    if (std::abs(m * dy) < 1)
        dy = 0;
    if (dx == 0 && dy == 0)
        return;
    _view->setSceneRect(_view->sceneRect().translated(dx, dy));
    update();
}

} // namespace QtNodes
