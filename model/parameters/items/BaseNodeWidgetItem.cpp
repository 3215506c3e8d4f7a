#include "model/parameters/items/BaseNodeWidgetItem.h"

#include "model/parameters/BaseNodeParameterSettings.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

BaseNodeWidgetItem::BaseNodeWidgetItem(QSharedPointer<BaseNodeParameterSettings> settings, QSize size)
    : m_settings(std::move(settings))
    , m_checked(m_settings->checked)
{
    m_size = size;
    m_enabled = !(m_settings->checkable && !m_settings->checked);
}

BaseNodeWidgetItem::~BaseNodeWidgetItem() = default;

void BaseNodeWidgetItem::setChecked(bool checked)
{
    m_checked = checked;
}

void BaseNodeWidgetItem::toggleCheck()
{
    m_checked = !m_checked;
    emit checkValueChanged(this);
}

QString BaseNodeWidgetItem::captionText() const
{
    return m_settings->displayCaption();
}

int BaseNodeWidgetItem::width() const
{
    return m_size.width();
}

int BaseNodeWidgetItem::height() const
{
    return m_size.height();
}

int BaseNodeWidgetItem::labelWidth() const
{
    const QFontMetrics metrics(QGuiApplication::font());
    int w = metrics.horizontalAdvance(captionText()) + 6;
    if (m_settings->checkable)
        w += kButtonWidth;
    if (m_settings->removable)
        w += kButtonWidth;
    return w;
}

int BaseNodeWidgetItem::minimumValueWidth() const
{
    return 0;
}

int BaseNodeWidgetItem::preferredValueWidth() const
{
    return 0;
}

QRectF BaseNodeWidgetItem::checkBoxRect() const
{
    if (!m_settings->checkable)
        return QRectF();
    return QRectF(0, 0, kButtonWidth, height());
}

QRectF BaseNodeWidgetItem::removeButtonRect() const
{
    if (!m_settings->removable)
        return QRectF();
    const qreal left = m_settings->checkable ? kButtonWidth : 0;
    return QRectF(left, 0, kButtonWidth, height());
}

void BaseNodeWidgetItem::paint(QPainter* painter, QRectF rect)
{
    painter->save();
    const QColor text = m_enabled ? QColor(240, 240, 240) : QColor(140, 140, 140);
    if (m_settings->checkable) {
        const QRectF box = checkBoxRect().translated(rect.topLeft()).adjusted(3, 3, -3, -3);
        painter->setPen(QColor(240, 240, 240));
        painter->setBrush(m_checked ? QColor(66, 114, 168) : Qt::NoBrush);
        painter->drawRect(box);
    }
    if (m_settings->removable) {
        const QRectF button = removeButtonRect().translated(rect.topLeft()).adjusted(4, 4, -4, -4);
        painter->setPen(QColor(240, 240, 240));
        painter->drawLine(button.topLeft(), button.bottomRight());
        painter->drawLine(button.topRight(), button.bottomLeft());
    }
    const qreal fixed = labelWidth();
    QRectF label(rect.left() + fixed - QFontMetrics(painter->font()).horizontalAdvance(captionText()) - 6,
                 rect.top(), QFontMetrics(painter->font()).horizontalAdvance(captionText()) + 6,
                 rect.height());
    painter->setPen(text);
    painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter, captionText());
    painter->restore();
    paintValue(painter, QRectF(rect.left() + fixed, rect.top(), rect.width() - fixed, rect.height()));
}

void BaseNodeWidgetItem::paintValue(QPainter*, QRectF) {}

bool BaseNodeWidgetItem::valuePressed(QPointF)
{
    return false;
}

bool BaseNodeWidgetItem::mousePress(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                    QtNodes::NodeGraphicsObject&, QMouseEvent*, QRectF, QPointF pos)
{
    // The check box works also while the value part is disabled.
    if (checkBoxRect().contains(pos)) {
        toggleCheck();
        return true;
    }
    if (removeButtonRect().contains(pos)) {
        m_removePressed = true;
        return true;
    }
    if (!m_enabled || pos.x() < labelWidth())
        return false;
    return valuePressed(QPointF(pos.x() - labelWidth(), pos.y()));
}

bool BaseNodeWidgetItem::mouseMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                   QtNodes::NodeGraphicsObject&, QMouseEvent*, QPointF)
{
    return false;
}

bool BaseNodeWidgetItem::mouseRelease(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                      QtNodes::NodeGraphicsObject&, QMouseEvent*)
{
    if (!m_removePressed)
        return false;
    m_removePressed = false;
    emit removeButtonPressed(this);
    return true;
}

bool BaseNodeWidgetItem::hoverEnter(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                    QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*, QRectF,
                                    QPointF pos, QString& toolTip)
{
    toolTip = removeButtonRect().contains(pos) ? m_removeToolTip : m_settings->tooltip;
    return false;
}

bool BaseNodeWidgetItem::hoverLeave(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                    QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*)
{
    return false;
}

bool BaseNodeWidgetItem::hoverMove(QtNodes::AbstractGraphModel&, QtNodes::NodeId,
                                   QtNodes::NodeGraphicsObject&, QGraphicsSceneHoverEvent*, QRectF,
                                   QPointF pos, QString& toolTip, bool& toolTipChanged)
{
    const QString tip = removeButtonRect().contains(pos) ? m_removeToolTip : m_settings->tooltip;
    toolTipChanged = tip != toolTip;
    toolTip = tip;
    return false;
}
