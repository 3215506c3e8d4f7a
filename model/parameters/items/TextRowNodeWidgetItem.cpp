#include "model/parameters/items/TextRowNodeWidgetItem.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

#include <algorithm>

TextRowNodeWidgetItem::TextRowNodeWidgetItem(QSize sizeHint, const QString& toolTip)
    : m_sizeHint(sizeHint)
    , m_toolTip(toolTip)
{}

QString TextRowNodeWidgetItem::leftText() const
{
    return QString();
}

QString TextRowNodeWidgetItem::rightText() const
{
    return QString();
}

int TextRowNodeWidgetItem::width() const
{
    return std::max(m_sizeHint.width(), fixedWidth() + preferredValueWidth());
}

int TextRowNodeWidgetItem::height() const
{
    return m_sizeHint.height();
}

int TextRowNodeWidgetItem::fixedWidth() const
{
    return leadingWidth() + textWidth(leftText());
}

int TextRowNodeWidgetItem::minimumValueWidth() const
{
    return preferredValueWidth();
}

int TextRowNodeWidgetItem::preferredValueWidth() const
{
    const QString right = rightText();
    return right.isEmpty() ? kTextGap : textWidth(right) + kTextGap;
}

int TextRowNodeWidgetItem::leadingWidth() const
{
    return 0;
}

void TextRowNodeWidgetItem::paintLeading(QPainter*, QRectF) {}

void TextRowNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    painter->save();
    painter->setPen(m_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    const int leading = leadingWidth();
    if (leading > 0) {
        paintLeading(painter, QRectF(rect.left(), rect.top(), leading, rect.height()));
    }
    painter->drawText(rect.adjusted(leading, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, leftText());
    painter->drawText(rect, Qt::AlignRight | Qt::AlignVCenter, rightText());
    painter->restore();
}

bool TextRowNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                       QtNodes::NodeGraphicsObject&, QMouseEvent*, QRectF, QPointF)
{
    return false;
}

bool TextRowNodeWidgetItem::mouseMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                      QtNodes::NodeGraphicsObject&, QMouseEvent*, QPointF)
{
    return false;
}

bool TextRowNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                         QtNodes::NodeGraphicsObject&, QMouseEvent*)
{
    return false;
}

bool TextRowNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                       QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*, QRectF,
                                       QPointF, QString& toolTip)
{
    toolTip = m_toolTip;
    return false;
}

bool TextRowNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                       QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*)
{
    return false;
}

bool TextRowNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                      QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*, QRectF,
                                      QPointF, QString& toolTip, bool& toolTipChanged)
{
    toolTipChanged = toolTip != m_toolTip;
    toolTip = m_toolTip;
    return false;
}

int TextRowNodeWidgetItem::textWidth(const QString& text)
{
    return QFontMetrics(QGuiApplication::font()).boundingRect(text).width();
}
