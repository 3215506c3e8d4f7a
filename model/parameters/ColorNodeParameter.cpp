/*
 * Holds the live colour of a Color input in m_value and mirrors it in up to two widgets, the
 * swatch in the node body and the selector in the prompt row. A colour taken in either widget is
 * written to m_value, and refreshValueWidgets() carries the value back out to whichever of them
 * exist.
 */
#include "model/parameters/ColorNodeParameter.h"

#include "model/parameters/ColorNodeParameterSettings.h"
#include "model/parameters/items/ColorNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"
#include "model/widgets/ColorSelectorWidget.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
// The constructor calls this twice, so the base receives two separate holders that both start at
// the default colour. The settings must be Color settings, as the cast result is used directly.
ColorNodePortData* colorHolderWithDefault(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    const auto typed = settingsAs<ColorNodeParameterSettings>(settings);
    auto* holder = new ColorNodePortData();
    holder->setValue(typed->defaultColor);
    return holder;
}
} // namespace

ColorNodeParameter::ColorNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings)
    : ValueNodeParameter(creationFlag, settings, colorHolderWithDefault(settings), colorHolderWithDefault(settings))
{}

QColor ColorNodeParameter::currentValue() const
{
    QColor value;
    m_value->getValue(value);
    return value;
}

QHBoxLayout* ColorNodeParameter::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    m_selector = new ColorSelectorWidget(nullptr);
    m_selector->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // The row starts from the default colour, not from m_value. It is filled before the signal is
    // connected, so this first colour is not taken as a change.
    m_selector->setColor(settingsAs<ColorNodeParameterSettings>(settings())->defaultColor);
    connect(m_selector, &ColorSelectorWidget::colorChanged, this, &ColorNodeParameter::onValueChanged);
    return assembleRow(new QLabel(), m_selector);
}

void ColorNodeParameter::onValueChanged(QColor new_color)
{
    m_value->setValue(new_color);
}

void ColorNodeParameter::refreshValueWidgets()
{
    if (!m_bodyItem && !m_selector)
        return;
    const QColor value = currentValue();
    if (auto* item = static_cast<ColorNodeWidgetItem*>(m_bodyItem.data()))
        item->setColor(value);
    if (m_selector)
        m_selector->setColor(value);
}

QtNodes::NodeDataType ColorNodeParameter::dataType() const
{
    return ColorNodeData::nodeDataType();
}

QSharedPointer<BaseNodeWidgetItem> ColorNodeParameter::createValueItem(int height)
{
    auto item = QSharedPointer<ColorNodeWidgetItem>::create(height, m_settings);
    item->setColor(currentValue());
    return item;
}

void ColorNodeParameter::takeItemValue()
{
    // Needs an existing body item made by createValueItem(), since the cast relies on that type.
    m_value->setValue(static_cast<ColorNodeWidgetItem*>(m_bodyItem.data())->color());
}
