#include "model/parameters/items/ActionNodeWidgetItem.h"

#include "model/parameters/items/ItemSupport.h"

#include "model/parameters/ActionNodeParameterSettings.h"
#include "model/pickers/ActionSetList.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>

namespace {
// Longer action names are elided to this width in the node body.
constexpr int kMaximumTextWidth = 160;
} // namespace

ActionNodeWidgetItem::ActionNodeWidgetItem(int height, QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeWidgetItem(settings, QSize(10, height))
    , m_action(settingsAs<ActionNodeParameterSettings>(settings)->defaultAction)
{}

void ActionNodeWidgetItem::setAction(const ActionSelector& action)
{
    m_action = action;
}

void ActionNodeWidgetItem::resolveAction()
{
    InternalRefreshActionSetList();
    const ActionSetList* list = ActionSetList::instance();
    const int set = list->findSet(m_action.actionSetIndex, QString::fromStdString(m_action.actionSetName));
    m_found = set >= 0 && list->set(set).findAction(m_action.actionIndex,
                                                    QString::fromStdString(m_action.actionName)) >= 0;
}

QString ActionNodeWidgetItem::displayText() const
{
    return QString::fromStdString(m_action.actionName);
}

void ActionNodeWidgetItem::userSetAction(const ActionSelector& action)
{
    m_action = action;
    resolveAction();
    markDisplayTextStale();
    emit userValueChanged(this);
}

int ActionNodeWidgetItem::minimumValueWidth() const
{
    return 40;
}

int ActionNodeWidgetItem::preferredValueWidth() const
{
    if (m_textWidth < 0)
        m_textWidth = qMin(kMaximumTextWidth,
                           QFontMetrics(QGuiApplication::font()).horizontalAdvance(displayText()) + 8);
    return m_textWidth;
}

void ActionNodeWidgetItem::paintValue(QPainter* painter, QRectF rect)
{
    painter->save();
    QColor pen = m_found ? QColor(240, 240, 240) : QColor(240, 120, 120);
    if (!m_enabled)
        pen = QColor(140, 140, 140);
    painter->setPen(pen);
    const QRectF textRect = rect.adjusted(4, 0, -4, 0);
    const QString shown =
        painter->fontMetrics().elidedText(displayText(), Qt::ElideRight, static_cast<int>(textRect.width()));
    painter->drawText(textRect, Qt::AlignRight | Qt::AlignVCenter, shown);
    painter->restore();
}

int ActionNodeWidgetItem::fixedWidth() const
{
    return bodyitems::textExtent(caption()) + 5 + reservedWidth();
}

void ActionNodeWidgetItem::paint(QPainter* painter, QRectF& rect)
{
    BaseNodeWidgetItem::paint(painter, rect);
    const QRectF taken = paintCaption(painter, rect);
    paintValue(painter, rect.adjusted(taken.width() + 4, 0, 0, 0));
}
