/*
 * Joins an option to its parameter's row, so that the row's redraw and remove requests leave as
 * signals of the option itself.
 */
#include "model/select/BaseOptionInfo.h"

#include "model/parameters/BaseNodeParameter.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"

#include "canvas/StyleSet.h"

BaseOptionInfo::BaseOptionInfo(QSharedPointer<BaseNodeParameter> parameter)
    : m_parameter(std::move(parameter))
{}

BaseOptionInfo::~BaseOptionInfo() = default;

void BaseOptionInfo::onDelButtonPressed(BaseNodeWidgetItem*)
{
    emit delButtonPressed(this);
}

QSharedPointer<BaseNodeWidgetItem> BaseOptionInfo::wireParameterRow()
{
    // Called twice on the same row, this would double the connections, and one press would be
    // reported twice.
    QSharedPointer<BaseNodeWidgetItem> row = m_parameter->bodyItem();
    connect(row.data(), &QtNodes::AbstractNodeWidgetItem::needUpdateNode, this,
            &BaseOptionInfo::needUpdateNode);
    row->setRemoveButtonToolTip(QStringLiteral("Remove this option."));
    connect(row.data(), &BaseNodeWidgetItem::removeButtonPressed, this, &BaseOptionInfo::onDelButtonPressed);
    return row;
}

int BaseOptionInfo::rowHeight()
{
    return QtNodes::StyleSet::nodeStyle().DefaultWidgetHeight;
}
