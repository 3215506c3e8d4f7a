/*
 * Base for simple text rows: a subclass overrides leftText() or rightText(), and sizes and
 * painting follow from these. The texts are asked for on each call and not cached, so a changed
 * text shows at the next layout or paint. Mouse events are refused by default, and hover events
 * only supply the tooltip.
 */
#include "model/select/rows/PlainRowItem.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

PlainRowItem::PlainRowItem(QSize size, const QString& toolTip)
    : m_baseSize(size)
    , m_toolTip(toolTip)
{}

int PlainRowItem::width() const
{
    // The base width is a lower bound: with a base of 10, a left text of 40 and a right one of 30,
    // the row is 40 + 36 = 76 wide.
    return std::max(m_baseSize.width(), labelWidth() + preferredValueWidth());
}

int PlainRowItem::height() const
{
    return m_baseSize.height();
}

int PlainRowItem::labelWidth() const
{
    return textWidth(leftText());
}

int PlainRowItem::minimumValueWidth() const
{
    // The texts are never shortened, so the row cannot do with less than it prefers.
    return preferredValueWidth();
}

int PlainRowItem::preferredValueWidth() const
{
    // Two texts on one line keep 6 pixels between them.
    const QString right = rightText();
    return right.isEmpty() ? 6 : textWidth(right) + 6;
}

void PlainRowItem::paint(QPainter* painter, QRectF rect)
{
    painter->save();
    // A disabled row is drawn in a darker grey; save() and restore() keep this pen from the rows
    // painted next.
    painter->setPen(_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140));
    painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, leftText());
    painter->drawText(rect, Qt::AlignRight | Qt::AlignVCenter, rightText());
    painter->restore();
}

bool PlainRowItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                              QMouseEvent*, QRectF, QPointF)
{
    return false;
}

bool PlainRowItem::mouseMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                             QMouseEvent*, QPointF)
{
    return false;
}

bool PlainRowItem::mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                                QMouseEvent*)
{
    return false;
}

bool PlainRowItem::hoverEnter(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                              QGraphicsSceneHoverEvent*, QRectF, QPointF, QString& toolTip)
{
    // The tooltip is handed over through the reference, while false says that the row itself needs
    // nothing more.
    toolTip = m_toolTip;
    return false;
}

bool PlainRowItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                              QGraphicsSceneHoverEvent*)
{
    return false;
}

bool PlainRowItem::hoverMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId, QtNodes::NodeGraphicsObject&,
                             QGraphicsSceneHoverEvent*, QRectF, QPointF, QString& toolTip,
                             bool& toolTipChanged)
{
    // Compared before the assignment below, which would make the two equal and hide the change.
    toolTipChanged = toolTip != m_toolTip;
    toolTip = m_toolTip;
    return false;
}

QString PlainRowItem::leftText() const
{
    // Empty by default, so a subclass with text at one end overrides just that one.
    return QString();
}

QString PlainRowItem::rightText() const
{
    return QString();
}

int PlainRowItem::textWidth(const QString& text)
{
    // Uses the application font and no painter, so rows can be measured before they are first
    // painted.
    return QFontMetrics(QGuiApplication::font()).boundingRect(text).width();
}
