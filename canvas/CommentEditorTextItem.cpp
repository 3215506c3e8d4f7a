#include "canvas/CommentEditorTextItem.h"

#include "canvas/BasicGraphicsScene.h"

#include <QtGui/QPainterPath>

#include <algorithm>

namespace QtNodes {

CommentEditorTextItem::CommentEditorTextItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{}

void CommentEditorTextItem::setMinimumHeight(double height)
{
    prepareGeometryChange();
    BasicGraphicsScene::noteBoundsChanged(this);
    m_minimumHeight = height;
}

QRectF CommentEditorTextItem::boundingRect() const
{
    QRectF rect = QGraphicsTextItem::boundingRect();
    rect.setHeight(std::max(rect.height(), m_minimumHeight));
    return rect;
}

QPainterPath CommentEditorTextItem::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

} // namespace QtNodes
