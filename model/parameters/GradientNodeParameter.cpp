#include "model/parameters/GradientNodeParameter.h"

#include "model/editors/GradientSelectorWidget.h"
#include "model/parameters/GradientNodeParameterSettings.h"
#include "model/parameters/items/GradientNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
GradientNodePortData* gradientHolderWithDefault(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    const GradientData& configured = settingsAs<GradientNodeParameterSettings>(settings)->defaultGradient;
    auto* holder = new GradientNodePortData();
    // A gradient without colour or opacity stops never reaches a value.
    const bool usable = !configured.colorPoints().empty() && !configured.opacityPoints().empty();
    holder->setValue(usable ? configured : GradientData::makeDefault());
    return holder;
}
} // namespace

GradientNodeParameter::GradientNodeParameter(bool creationFlag,
                                             QSharedPointer<BaseNodeParameterSettings> settings)
    : ValueNodeParameter(creationFlag, settings, gradientHolderWithDefault(settings), gradientHolderWithDefault(settings))
{}

GradientData GradientNodeParameter::currentValue() const
{
    GradientData value;
    m_value->getValue(value);
    return value;
}

QHBoxLayout* GradientNodeParameter::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    m_selector = new GradientSelectorWidget(nullptr);
    m_selector->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* label = new QLabel();
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    QHBoxLayout* row = assembleRow(label, m_selector);
    m_selector->setGradient(currentValue());
    // Connected only now, so that showing the stored gradient stores nothing.
    connect(m_selector, &GradientSelectorWidget::gradientChanged, this,
            &GradientNodeParameter::onValueChanged);
    return row;
}

void GradientNodeParameter::onValueChanged(GradientData new_gradient)
{
    m_value->setValue(new_gradient);
}

void GradientNodeParameter::refreshValueWidgets()
{
    if (!m_bodyItem && !m_selector)
        return;
    const GradientData value = currentValue();
    if (auto* item = static_cast<GradientNodeWidgetItem*>(m_bodyItem.data()))
        item->setGradient(value);
    if (m_selector)
        m_selector->setGradient(value);
}

QtNodes::NodeDataType GradientNodeParameter::dataType() const
{
    return GradientNodeData::nodeDataType();
}

QSharedPointer<BaseNodeWidgetItem> GradientNodeParameter::createValueItem(int height)
{
    auto item = QSharedPointer<GradientNodeWidgetItem>::create(height, m_settings);
    item->setGradient(currentValue());
    return item;
}

void GradientNodeParameter::takeItemValue()
{
    m_value->setValue(static_cast<GradientNodeWidgetItem*>(m_bodyItem.data())->gradient());
}
