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

#include <algorithm>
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

QRectF GraphicsView::shownSceneRect() const
{
    return QRectF(mapToScene(QPoint(0, 0)), mapToScene(QPoint(width(), height())));
}

NodeGraphicsObject* GraphicsView::nodeItemAt(QPointF scenePos) const
{
    QGraphicsItem* item = m_scene ? m_scene->itemAt(scenePos, QTransform()) : nullptr;
    return item && item->type() == NodeItemType ? static_cast<NodeGraphicsObject*>(item) : nullptr;
}

void GraphicsView::mousePressEvent(QMouseEvent* event)
{
    hideRevealedComment();
    m_revealTimer.stop();
    m_captionPress = false;
    m_bodyItemPress = false;
    m_pressedNode = nullptr;
    const QPointF p = mapToScene(event->position().toPoint());

    if (event->button() == Qt::LeftButton && m_scene) {
        if (m_longConnectionActive) {
            m_scene->finishConnectionDragAt(p, event->globalPosition().toPoint(), transform(),
                                            event->modifiers().testFlag(Qt::ShiftModifier));
            m_longConnectionActive = false;
            return;
        }
        if (NodeGraphicsObject* node = nodeItemAt(p)) {
            QPointF q = node->mapFromScene(p);
            if (node->pressCaption(q)) {
                m_pressedNode = node;
                m_captionPress = true;
                return;
            }
            if (node->pressNodeMenu(q)) {
                const QPoint anchor = viewport()->mapToGlobal(mapFromScene(node->mapToScene(q)));
                bool shown = false;
                m_scene->showNodeContextMenu(node->nodeId(), anchor, shown);
                if (shown)
                    node->clearNodeMenuPress();
                return;
            }
            if (node->pressBodyItem(event, node->mapFromScene(p))) {
                m_bodyItemPress = true;
                m_pressedNode = node;
                return;
            }
        }
    } else if (NodeGraphicsObject* node = nodeItemAt(p)) {
        if (node->pressBodyItem(event, node->mapFromScene(p))) {
            m_bodyItemPress = true;
            m_pressedNode = node;
            return;
        }
    }

    if (event->button() == Qt::RightButton) {
        // With Ctrl the default press keeps the current selection.
        event->setModifiers(event->modifiers() | Qt::ControlModifier);
    }
    QGraphicsView::mousePressEvent(event);
    m_contextMenuAllowed = true;
    m_cursorChanged = false;
    m_rightMoveCount = 0;
    if (m_scene && m_scene->mouseGrabberItem())
        return;
    if (event->button() == Qt::LeftButton) {
        setDragMode(QGraphicsView::RubberBandDrag);
    } else if (event->button() == Qt::RightButton) {
        setDragMode(QGraphicsView::NoDrag);
        m_panStart = p;
        if (m_minimap)
            m_minimap->freezeSceneBounds();
    } else {
        setDragMode(QGraphicsView::NoDrag);
    }
}

void GraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    hideRevealedComment();
    if (event->buttons() == Qt::NoButton && !m_longConnectionActive)
        m_revealTimer.start(StyleSet::commentStyle().HoverRevealDelayMs);
    else
        m_revealTimer.stop();

    if (m_bodyItemPress && m_pressedNode) {
        m_pressedNode->moveBodyItem(event,
                                    m_pressedNode->mapFromScene(mapToScene(event->position().toPoint())));
        return;
    }
    if (m_captionPress)
        return;

    QGraphicsView::mouseMoveEvent(event);
    const QPointF p = mapToScene(event->position().toPoint());
    if (event->buttons() == Qt::NoButton) {
        if (m_longConnectionActive && m_scene)
            m_scene->trackConstructionItems(p, transform());
    } else if (event->buttons() == Qt::RightButton) {
        if (m_scene && m_scene->mouseGrabberItem())
            return;
        ++m_rightMoveCount;
        if (m_rightMoveCount > PanMoveCount && !m_cursorChanged) {
            m_savedCursor = viewport()->cursor();
            viewport()->setCursor(Qt::SizeAllCursor);
            m_cursorChanged = true;
        }
        // Keep the scene point grabbed at the press under the mouse. That
        // holds only while the scene rectangle is about what the view shows:
        // a larger one (the scene's own, which a view fitted on show keeps)
        // would take the move up in its scroll range, and the view would not
        // move. So it becomes what the viewport shows first, a pixel wider
        // and higher: with no room at all Qt would align it anew and repaint
        // the whole view at every move instead of moving its pixels, and a
        // pixel of room is the most the pointer can lag behind.
        const double pixel = 1 / std::max(std::abs(transform().m11()), 1e-9);
        const QRectF shown = mapToScene(viewport()->rect()).boundingRect().adjusted(0, 0, pixel, pixel);
        const double halfPixel = pixel / 2;
        if (std::abs(sceneRect().width() - shown.width()) > halfPixel ||
            std::abs(sceneRect().height() - shown.height()) > halfPixel)
            setSceneRect(shown);
        setSceneRect(sceneRect().translated(m_panStart - p));
        repaintMinimap();
    }
}

void GraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressedNode) {
        NodeGraphicsObject* node = m_pressedNode;
        m_pressedNode = nullptr;
        if (m_bodyItemPress) {
            node->releaseBodyItem(event);
            m_bodyItemPress = m_captionPress = false;
            return;
        }
        if (m_captionPress) {
            m_bodyItemPress = m_captionPress = false;
            node->releaseCaption();
            return;
        }
    }
    QGraphicsView::mouseReleaseEvent(event);
    if (m_rightMoveCount > PanMoveCount)
        m_contextMenuAllowed = false;
    setDragMode(QGraphicsView::RubberBandDrag);
    if (m_cursorChanged)
        viewport()->setCursor(m_savedCursor);
    if (event->button() == Qt::RightButton && m_minimap)
        m_minimap->releaseSceneBounds();
    if (m_contextMenuAllowed && event->button() == Qt::RightButton && m_longConnectionActive) {
        m_contextMenuAllowed = false;
        if (m_scene)
            m_scene->cancelConstruction();
        m_longConnectionActive = false;
    }
}

void GraphicsView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_captionPress || m_bodyItemPress)
        return;
    QGraphicsView::mouseDoubleClickEvent(event);
}

void GraphicsView::wheelEvent(QWheelEvent* event)
{
    hideRevealedComment();
    m_revealTimer.stop();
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
    setSceneRect(shownSceneRect());
    repaintMinimap();
}

void GraphicsView::contextMenuEvent(QContextMenuEvent* event)
{
    if (itemAt(event->pos())) {
        QGraphicsView::contextMenuEvent(event);
        return;
    }
    if (m_contextMenuAllowed && m_scene)
        m_scene->showSceneContextMenu(mapToScene(event->pos()), event->globalPos());
}

void GraphicsView::onClearSelectionShortcut()
{
    if (!m_scene)
        return;
    if (CommentGraphicsObject* comment = m_scene->activeComment()) {
        comment->cancelInteraction();
        return;
    }
    QGraphicsItem* grabber = m_scene->mouseGrabberItem();
    if (grabber && grabber->type() == WaypointHandleType) {
        static_cast<ConnectionWaypointGraphicsObject*>(grabber)->cancelDrag();
        return;
    }
    if (grabber && grabber->type() == ConnectionItemType &&
        static_cast<ConnectionGraphicsObject*>(grabber)->cancelWaypointDrag())
        return;
    m_scene->clearSelection();
}

void GraphicsView::onCommentRevealTimeout()
{
    if (!m_scene)
        return;
    const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
    if (!viewport()->rect().contains(at) || QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    for (QGraphicsItem* item = itemAt(at); item; item = item->parentItem())
        if (item->type() == NodeItemType)
            return;
    CommentGraphicsObject* comment = m_scene->commentGraphicsObject(m_scene->commentAt(mapToScene(at)));
    if (!comment || comment->interaction() != CommentGraphicsObject::CommentInteraction::Idle)
        return;
    comment->setRevealed(true);
    m_revealedComment = comment;
}

} // namespace QtNodes
