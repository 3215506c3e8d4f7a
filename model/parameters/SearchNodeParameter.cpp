#include "model/parameters/SearchNodeParameter.h"

#include "model/parameters/BaseNodeParameterSettings.h"
#include "model/parameters/items/BaseNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"
#include "model/widgets/FocusCheckBox.h"

#include <QHBoxLayout>

SearchNodeParameter::SearchNodeParameter(bool creationFlag,
                                         QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameter(creationFlag, std::move(settings))
{
    m_value.reset(new SearchNodePortData());
}

QHBoxLayout* SearchNodeParameter::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    const bool checkable = m_settings->checkable;
    m_rowLabel = new QLabel(m_settings->displayCaption());
    m_rowLabel->setToolTip(m_settings->tooltip);
    m_rowLabel->setMinimumHeight(22);
    m_rowLabel->setMaximumHeight(22);

    auto* row = new QHBoxLayout();
    if (checkable && m_useValueCheckBox)
        row->addWidget(m_useValueCheckBox);
    row->addWidget(m_rowLabel);
    if (checkable)
        row->addStretch();
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    policy.setHorizontalStretch(1);
    m_rowLabel->setSizePolicy(policy);
    m_rowLayout = row;

    if (checkable) {
        const bool enabled = m_settings->checked && !isLinked();
        if (m_bodyItem)
            m_bodyItem->setEnabled(enabled);
        m_rowLabel->setEnabled(enabled);
    }
    return row;
}

void SearchNodeParameter::refreshValueWidgets() {}

QtNodes::NodeDataType SearchNodeParameter::dataType() const
{
    return SearchNodeData::nodeDataType();
}

void SearchNodeParameter::setValueEnabled(bool on)
{
    const bool enabled = on && !isLinked();
    if (m_bodyItem)
        m_bodyItem->setEnabled(enabled);
    if (m_rowLabel)
        m_rowLabel->setEnabled(enabled);
}
