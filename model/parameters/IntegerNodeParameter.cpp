/*
 * Keeps an integer value in a holder and mirrors it in two optional views, the item in the node
 * body and the spin box in the prompt row. Edits in the spin box reach the holder through
 * storeValue, and takeItemValue brings in the body item's number by the same function. In the
 * other direction refreshValueWidgets pushes the held number out to whichever views exist. Range,
 * step, units and default come from the integer settings.
 */
#include "model/parameters/IntegerNodeParameter.h"

#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/parameters/items/IntegerNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"
#include "model/widgets/FocusSpinBox.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// The constructor calls this twice, so its two holders are separate objects that both start at the
// default and can then differ.
IntegerNodePortData* holderWithDefault(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    const std::int32_t value = settingsAs<IntegerNodeParameterSettings>(settings)->defaultValue;
    auto* holder = new IntegerNodePortData();
    holder->setValue(value);
    return holder;
}
} // namespace

IntegerNodeParameter::IntegerNodeParameter(bool creationFlag,
                                           QSharedPointer<BaseNodeParameterSettings> settings)
    : ValueNodeParameter(creationFlag, settings, holderWithDefault(settings), holderWithDefault(settings))
{}

std::int32_t IntegerNodeParameter::currentValue() const
{
    // Zero is the answer if getValue leaves the variable unwritten.
    std::int32_t value = 0;
    m_value->getValue(value);
    return value;
}

void IntegerNodeParameter::storeValue(int value)
{
    const std::int32_t number = value;
    m_value->setValue(number);
}

QHBoxLayout* IntegerNodeParameter::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    const auto typed = settingsAs<IntegerNodeParameterSettings>(settings());
    m_valueSpinBox = new FocusSpinBox(nullptr);
    m_valueSpinBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The range goes in before the value, because a QSpinBox starts with the range 0 to 99: a
    // default of 500 set first would be cut to 99.
    m_valueSpinBox->setMinimum(typed->minimum);
    m_valueSpinBox->setMaximum(typed->maximum);
    m_valueSpinBox->setValue(typed->defaultValue);
    m_valueSpinBox->setSingleStep(typed->step);
    m_valueSpinBox->setSuffix(typed->units);
    // Shown in place of the minimum ("Current Layer" for -1).
    m_valueSpinBox->setSpecialValueText(typed->specialValueText);
    m_valueSpinBox->setStyleSheet(QStringLiteral("QSpinBox { padding-right: 0px; }"));
    // Connected only after the set-up above, so that setting the range and the default does not
    // overwrite the held value through storeValue.
    connect(m_valueSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &IntegerNodeParameter::storeValue);
    return assembleRow(new QLabel(), m_valueSpinBox);
}

void IntegerNodeParameter::refreshValueWidgets()
{
    if (!m_bodyItem && !m_valueSpinBox)
        return;
    const std::int32_t value = currentValue();
    // The cast of a null body item stays null and is skipped. An item that already shows the
    // number is left alone.
    if (auto* item = static_cast<IntegerNodeWidgetItem*>(m_bodyItem.data()); item && item->value() != value)
        item->setValue(value);
    // The spin box clamps a number outside the range and reports the clamped
    // number back, which then becomes the value.
    if (m_valueSpinBox)
        m_valueSpinBox->setValue(value);
}

QtNodes::NodeDataType IntegerNodeParameter::dataType() const
{
    return IntegerNodeData::nodeDataType();
}

QSharedPointer<BaseNodeWidgetItem> IntegerNodeParameter::createValueItem(int height)
{
    auto item = QSharedPointer<IntegerNodeWidgetItem>::create(height, m_settings);
    item->setValue(currentValue());
    return item;
}

void IntegerNodeParameter::takeItemValue()
{
    storeValue(static_cast<IntegerNodeWidgetItem*>(m_bodyItem.data())->value());
}
