#include "canvas/CommentEditorTextItem.h"

#include "canvas/BasicGraphicsScene.h"

#include <QtGui/QAbstractTextDocumentLayout>
#include <QtGui/QPainterPath>
#include <QtGui/QTextDocument>

#include <algorithm>

namespace QtNodes {

CommentEditorTextItem::CommentEditorTextItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
    // The editor may reach past its comment as its text grows: the scene's
    // grid of items measures the comment again.
    BasicGraphicsScene::noteBoundsChanged(this);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            [this] { BasicGraphicsScene::noteBoundsChanged(this); });
}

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
