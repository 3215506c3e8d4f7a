/*
 * Holds the live value of a Decimal input as a double in m_value and shows it in a spin box in the
 * prompt row and an item in the node body. Edits from the spin box and from takeItemValue() both
 * go through storeValue(), and refreshValueWidgets() carries the value the other way.
 */
#include "model/parameters/DecimalNodeParameter.h"

#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/parameters/items/DecimalNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"
#include "model/widgets/FocusDoubleSpinBox.h"

#include <QHBoxLayout>
#include <QLabel>

#include <cmath>

namespace {
// Called once for each of the two holders, so they never share state.
DecimalNodePortData* holderWithDefault(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    auto* holder = new DecimalNodePortData();
    holder->setValue(settingsAs<DecimalNodeParameterSettings>(settings)->defaultValue);
    return holder;
}
} // namespace

DecimalNodeParameter::DecimalNodeParameter(bool creationFlag,
                                           QSharedPointer<BaseNodeParameterSettings> settings)
    : ValueNodeParameter(creationFlag, settings, holderWithDefault(settings), holderWithDefault(settings))
{}

double DecimalNodeParameter::currentValue() const
{
    double value = 0.0;
    m_value->getValue(value);
    return value;
}

void DecimalNodeParameter::storeValue(double value)
{
    m_value->setValue(value);
}

QHBoxLayout* DecimalNodeParameter::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    const auto typed = settingsAs<DecimalNodeParameterSettings>(settings());
    m_spinBox = new FocusDoubleSpinBox(nullptr);
    m_spinBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // Range and decimals come before the value, because QDoubleSpinBox clamps and rounds in
    // setValue(). With its built-in maximum of 99.99, a default of 150 would turn into 99.99.
    m_spinBox->setMinimum(typed->minimum);
    m_spinBox->setMaximum(typed->maximum);
    m_spinBox->setDecimals(6);
    m_spinBox->setValue(typed->defaultValue);
    m_spinBox->setSingleStep(typed->step);
    m_spinBox->setSuffix(typed->units);
    // Shown in place of the minimum.
    m_spinBox->setSpecialValueText(typed->specialValueText);
    m_spinBox->setStyleSheet(QStringLiteral("QDoubleSpinBox { padding-right: 0px; }"));
    // Connected last, so filling the box does not store anything. A default of 20 with a range of
    // 0..10 shows as 10 while m_value keeps 20.
    connect(m_spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &DecimalNodeParameter::storeValue);
    return assembleRow(new QLabel(), m_spinBox);
}

void DecimalNodeParameter::refreshValueWidgets()
{
    if (!m_bodyItem && !m_spinBox)
        return;
    const double value = currentValue();
    // The item is left alone when it already has this value. NaN on either side always leads to a
    // write, since NaN does not equal even itself.
    if (auto* item = static_cast<DecimalNodeWidgetItem*>(m_bodyItem.data());
        item && (item->value() != value || std::isnan(value) || std::isnan(item->value())))
        item->setValue(value);
    if (m_spinBox)
        m_spinBox->setValue(value);
}

QtNodes::NodeDataType DecimalNodeParameter::dataType() const
{
    return DecimalNodeData::nodeDataType();
}

QSharedPointer<BaseNodeWidgetItem> DecimalNodeParameter::createValueItem(int height)
{
    auto item = QSharedPointer<DecimalNodeWidgetItem>::create(height, m_settings);
    item->setValue(currentValue());
    return item;
}

void DecimalNodeParameter::takeItemValue()
{
    // Needs an existing body item made by createValueItem().
    storeValue(static_cast<DecimalNodeWidgetItem*>(m_bodyItem.data())->value());
}
