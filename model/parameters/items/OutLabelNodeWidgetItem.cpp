#include "model/parameters/items/OutLabelNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"
#include "model/types/BaseOutPortSettings.h"

#include <QPainter>

OutLabelNodeWidgetItem::OutLabelNodeWidgetItem(int height, QSharedPointer<BaseOutPortSettings> settings)
    : BaseNodeWidgetItem(nullptr)
    , m_outputSettings(std::move(settings))
{
    m_size = QSize(10, height);
}

QString OutLabelNodeWidgetItem::outputCaption() const
{
    return m_outputSettings ? m_outputSettings->caption() : QString();
}

bool OutLabelNodeWidgetItem::hasCheckBox() const
{
    return false;
}

int OutLabelNodeWidgetItem::fixedWidth() const
{
    if (m_captionWidthDirty) {
        m_captionWidth = bodyitems::textExtent(outputCaption()) + 11;
        m_captionWidthDirty = false;
    }
    return m_captionWidth;
}

int OutLabelNodeWidgetItem::minimumValueWidth() const
{
    return 0;
}

int OutLabelNodeWidgetItem::preferredValueWidth() const
{
    return 0;
}

void OutLabelNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    painter->drawText(rect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, outputCaption());
}

bool OutLabelNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                        QtNodes::NodeGraphicsObject&, QMouseEvent*, QRectF, QPointF)
{
    return false;
}

bool OutLabelNodeWidgetItem::mouseMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                       QtNodes::NodeGraphicsObject&, QMouseEvent*, QPointF)
{
    return false;
}

bool OutLabelNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                          QtNodes::NodeGraphicsObject&, QMouseEvent*)
{
    return false;
}

bool OutLabelNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                        QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*, QRectF, QPointF,
                                        QString&)
{
    return false;
}

bool OutLabelNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                        QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*)
{
    return false;
}

bool OutLabelNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                       QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*, QRectF, QPointF,
                                       QString&, bool&)
{
    return false;
}
