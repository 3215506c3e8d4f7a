#include "canvas/CommentGraphicsObject.h"

#include "canvas/AbstractGraphModel.h"
#include "canvas/BasicGraphicsScene.h"
#include "canvas/StyleSet.h"

#include <QtGui/QPainter>

namespace QtNodes {

CommentGraphicsObject::CommentGraphicsObject(BasicGraphicsScene& scene, CommentId commentId)
    : _scene(scene)
    , _commentId(commentId)
{
    scene.addItem(this);
    setFlag(ItemIsSelectable, true);
    setZValue(CommentZ);
    updateFromModel();
}

CommentGraphicsObject::~CommentGraphicsObject()
{
    _scene.releaseActiveComment(this);
}

void CommentGraphicsObject::updateFromModel()
{
    const CommentData data = _scene.graphModel().commentData(_commentId);
    prepareGeometryChange();
    setPos(data.rect.topLeft());
    _size = data.rect.size();
    update();
}

QRectF CommentGraphicsObject::boundingRect() const
{
    return QRectF(QPointF(0, 0), _size);
}

void CommentGraphicsObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const CommentStyle& style = StyleSet::commentStyle();
    const CommentData data = _scene.graphModel().commentData(_commentId);
    painter->setPen(isSelected() ? style.SelectedBorderColor : style.BorderColor);
    painter->setBrush(data.color.isValid() ? data.color : style.DefaultColor);
    painter->drawRoundedRect(boundingRect(), style.CornerRadius, style.CornerRadius);
    painter->setPen(style.TitleColor);
    painter->drawText(QRectF(0, 0, _size.width(), style.HeaderHeight), Qt::AlignCenter, data.title);
}

} // namespace QtNodes
