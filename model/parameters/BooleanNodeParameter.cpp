#include "model/parameters/BooleanNodeParameter.h"

#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/parameters/items/BooleanNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"
#include "model/widgets/FocusCheckBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>

namespace {
BooleanNodePortData* booleanHolderWithDefault(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    const bool value = settingsAs<BooleanNodeParameterSettings>(settings)->defaultValue;
    auto* holder = new BooleanNodePortData();
    holder->setValue(value);
    return holder;
}
} // namespace

BooleanNodeParameter::BooleanNodeParameter(bool creationFlag,
                                           QSharedPointer<BaseNodeParameterSettings> settings)
    : ValueNodeParameter(creationFlag, settings, booleanHolderWithDefault(settings), booleanHolderWithDefault(settings))
{}

bool BooleanNodeParameter::currentValue() const
{
    bool value = false;
    m_value->getValue(value);
    return value;
}

QHBoxLayout* BooleanNodeParameter::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    auto* label = new QLabel();
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_valueCheckBox = new FocusCheckBox(nullptr);
    m_valueCheckBox->setFocusPolicy(Qt::StrongFocus);
    m_valueCheckBox->setMinimumWidth(16);
    m_valueCheckBox->setMaximumWidth(m_valueCheckBox->sizeHint().width());
    m_valueCheckBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_valueCheckBox->setChecked(settingsAs<BooleanNodeParameterSettings>(settings())->defaultValue);
    connect(m_valueCheckBox, &QCheckBox::stateChanged, this, &BooleanNodeParameter::onValueChanged);
    return assembleRow(label, m_valueCheckBox);
}

void BooleanNodeParameter::onValueChanged(int new_state)
{
    const bool value = new_state == Qt::Checked;
    m_value->setValue(value);
}

void BooleanNodeParameter::refreshValueWidgets()
{
    if (!m_bodyItem && !m_valueCheckBox)
        return;
    const bool value = currentValue();
    if (auto* item = static_cast<BooleanNodeWidgetItem*>(m_bodyItem.data()); item && item->value() != value)
        item->setValue(value);
    if (m_valueCheckBox)
        m_valueCheckBox->setChecked(value);
}

QtNodes::NodeDataType BooleanNodeParameter::dataType() const
{
    return BooleanNodeData::nodeDataType();
}

QSharedPointer<BaseNodeWidgetItem> BooleanNodeParameter::createValueItem(int height)
{
    auto item = QSharedPointer<BooleanNodeWidgetItem>::create(height, m_settings);
    item->setValue(currentValue());
    return item;
}

void BooleanNodeParameter::takeItemValue()
{
    const bool value = static_cast<BooleanNodeWidgetItem*>(m_bodyItem.data())->value();
    m_value->setValue(value);
}
