// Mouse, wheel, context-menu and shortcut handling of the graphics view
// (members of GraphicsView).
#include "canvas/GraphicsView.h"

#include "canvas/BasicGraphicsScene.h"
#include "canvas/CommentGraphicsObject.h"
#include "canvas/ConnectionGraphicsObject.h"
#include "canvas/ConnectionWaypointGraphicsObject.h"
#include "canvas/NavigationMinimap.h"
#include "canvas/NodeGraphicsObject.h"
#include "canvas/StyleSet.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>

#include <cmath>

namespace QtNodes {

namespace {

// Moves with only the right button held after which a right drag counts as a
// pan: the pan cursor shows and no context menu follows.
constexpr int PanMoveCount = 3;
// A zoom out first grows the scene rectangle by this share of its size on
// every side, so that the view can show more than it did.
constexpr double ZoomOutGrowth = 0.2;

} // namespace

NodeGraphicsObject* GraphicsView::nodeItemAt(QPointF scenePos) const
{
    QGraphicsItem* item = _scene ? _scene->itemAt(scenePos, QTransform()) : nullptr;
    return item && item->type() == NodeItemType ? static_cast<NodeGraphicsObject*>(item) : nullptr;
}

void GraphicsView::mousePressEvent(QMouseEvent* event)
{
    hideRevealedComment();
    _revealTimer.stop();
    _captionPress = false;
    _bodyItemPress = false;
    _pressedNode = nullptr;
    const QPointF p = mapToScene(event->position().toPoint());

    if (event->button() == Qt::LeftButton && _scene) {
        if (_longConnectionActive) {
            _scene->finishConnectionDragAt(p, event->globalPosition().toPoint(), transform(),
                                           event->modifiers().testFlag(Qt::ShiftModifier));
            _longConnectionActive = false;
            return;
        }
        if (NodeGraphicsObject* node = nodeItemAt(p)) {
            QPointF q = node->mapFromScene(p);
            if (node->pressCaption(q)) {
                _pressedNode = node;
                _captionPress = true;
                return;
            }
            if (node->pressNodeMenu(q)) {
                const QPoint anchor = viewport()->mapToGlobal(mapFromScene(node->mapToScene(q)));
                bool shown = false;
                _scene->showNodeContextMenu(node->nodeId(), anchor, shown);
                if (shown)
                    node->clearNodeMenuPress();
                return;
            }
            if (node->pressBodyItem(event, node->mapFromScene(p))) {
                _bodyItemPress = true;
                _pressedNode = node;
                return;
            }
        }
    } else if (NodeGraphicsObject* node = nodeItemAt(p)) {
        if (node->pressBodyItem(event, node->mapFromScene(p))) {
            _bodyItemPress = true;
            _pressedNode = node;
            return;
        }
    }

    if (event->button() == Qt::RightButton) {
        // With Ctrl the default press keeps the current selection.
        event->setModifiers(event->modifiers() | Qt::ControlModifier);
    }
    QGraphicsView::mousePressEvent(event);
    _contextMenuAllowed = true;
    _cursorChanged = false;
    _rightMoveCount = 0;
    if (_scene && _scene->mouseGrabberItem())
        return;
    if (event->button() == Qt::LeftButton) {
        setDragMode(QGraphicsView::RubberBandDrag);
    } else if (event->button() == Qt::RightButton) {
        setDragMode(QGraphicsView::NoDrag);
        _panStart = p;
        if (_minimap)
            _minimap->freezeSceneBounds();
    } else {
        setDragMode(QGraphicsView::NoDrag);
    }
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    hideRevealedComment();
    if (event->buttons() == Qt::NoButton && !_longConnectionActive)
        _revealTimer.start(StyleSet::commentStyle().HoverRevealDelayMs);
    else
        _revealTimer.stop();

    if (_bodyItemPress && _pressedNode) {
        _pressedNode->moveBodyItem(event,
                                   _pressedNode->mapFromScene(mapToScene(event->position().toPoint())));
        return;
    }
    if (_captionPress)
        return;

    QGraphicsView::mouseMoveEvent(event);
    const QPointF p = mapToScene(event->position().toPoint());
    if (event->buttons() == Qt::NoButton) {
        if (_longConnectionActive && _scene)
            _scene->trackConstructionItems(p, transform());
    } else if (event->buttons() == Qt::RightButton) {
        if (_scene && _scene->mouseGrabberItem())
            return;
        ++_rightMoveCount;
        if (_rightMoveCount > PanMoveCount && !_cursorChanged) {
            _savedCursor = viewport()->cursor();
            viewport()->setCursor(Qt::SizeAllCursor);
            _cursorChanged = true;
        }
        // Keep the scene point grabbed at the press under the mouse.
        setSceneRect(sceneRect().translated(_panStart - p));
        repaintMinimap();
    }
}

void GraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (_pressedNode) {
        NodeGraphicsObject* node = _pressedNode;
        _pressedNode = nullptr;
        if (_bodyItemPress) {
            node->releaseBodyItem(event);
            _bodyItemPress = _captionPress = false;
            return;
        }
        if (_captionPress) {
            _bodyItemPress = _captionPress = false;
            node->releaseCaption();
            return;
        }
    }
    QGraphicsView::mouseReleaseEvent(event);
    if (_rightMoveCount > PanMoveCount)
        _contextMenuAllowed = false;
    setDragMode(QGraphicsView::RubberBandDrag);
    if (_cursorChanged)
        viewport()->setCursor(_savedCursor);
    if (event->button() == Qt::RightButton && _minimap)
        _minimap->releaseSceneBounds();
    if (_contextMenuAllowed && event->button() == Qt::RightButton && _longConnectionActive) {
        _contextMenuAllowed = false;
        if (_scene)
            _scene->cancelConstruction();
        _longConnectionActive = false;
    }
}

void GraphicsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (_captionPress || _bodyItemPress)
        return;
    QGraphicsView::mouseDoubleClickEvent(event);
}

void GraphicsView::wheelEvent(QWheelEvent* event)
{
    hideRevealedComment();
    _revealTimer.stop();
    QGraphicsView::wheelEvent(event);
    if (QGraphicsItem* item = itemAt(event->position().toPoint()); item && item->isWidget()) {
        // An embedded editor widget keeps the wheel.
        event->ignore();
        return;
    }
    event->accept();
    const int delta = event->angleDelta().y();
    if (delta == 0) {
        event->ignore();
        return;
    }
    if (delta < 0) {
        const QRectF r = sceneRect();
        const double dx = r.width() * ZoomOutGrowth;
        const double dy = r.height() * ZoomOutGrowth;
        setSceneRect(r.adjusted(-dx, -dy, dx, dy));
        scaleDown();
    } else {
        scaleUp();
    }
    setSceneRect(QRectF(mapToScene(QPoint(0, 0)), mapToScene(QPoint(width(), height()))));
    repaintMinimap();
}

void GraphicsView::contextMenuEvent(QContextMenuEvent* event)
{
    if (itemAt(event->pos())) {
        QGraphicsView::contextMenuEvent(event);
        return;
    }
    if (_contextMenuAllowed && _scene)
        _scene->showSceneContextMenu(mapToScene(event->pos()), event->globalPos());
}

void GraphicsView::onClearSelectionShortcut()
{
    if (!_scene)
        return;
    if (CommentGraphicsObject* comment = _scene->activeComment()) {
        comment->cancelInteraction();
        return;
    }
    QGraphicsItem* grabber = _scene->mouseGrabberItem();
    if (grabber && grabber->type() == WaypointHandleType) {
        static_cast<ConnectionWaypointGraphicsObject*>(grabber)->cancelDrag();
        return;
    }
    if (grabber && grabber->type() == ConnectionItemType &&
        static_cast<ConnectionGraphicsObject*>(grabber)->cancelWaypointDrag())
        return;
    _scene->clearSelection();
}

void GraphicsView::onCommentRevealTimeout()
{
    if (!_scene)
        return;
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    if (!viewport()->rect().contains(at) || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    for (QGraphicsItem* item = itemAt(at); item; item = item->parentItem())
        if (item->type() == NodeItemType)
            return;
    CommentGraphicsObject* comment = _scene->commentGraphicsObject(_scene->commentAt(mapToScene(at)));
    if (!comment || comment->interaction() != CommentGraphicsObject::CommentInteraction::Idle)
        return;
    comment->setRevealed(true);
    _revealedComment = comment;
}

} // namespace QtNodes
