#pragma once

#include "canvas/Definitions.h"
#include "canvas/GraphicsItemTypes.h"

#include <QtWidgets/QGraphicsObject>

namespace QtNodes {

class AbstractGraphModel;
class BasicGraphicsScene;

// The item of one comment: a coloured, titled rectangle laid over the graph at
// the rectangle the model stores. It follows the model on updateFromModel.
class CommentGraphicsObject : public QGraphicsObject
{
    Q_OBJECT

public:
    CommentGraphicsObject(BasicGraphicsScene& scene, CommentId commentId);
    ~CommentGraphicsObject() override;

    int type() const override { return CommentItemType; }

    CommentId commentId() const { return _commentId; }

    // Reads rectangle, colour and texts again.
    void updateFromModel();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    BasicGraphicsScene& _scene;
    CommentId _commentId;
    QSizeF _size;
};

} // namespace QtNodes
