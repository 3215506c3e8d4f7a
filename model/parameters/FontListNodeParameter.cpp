#include "model/parameters/FontListNodeParameter.h"

#include "model/parameters/FontListNodeParameterSettings.h"
#include "model/parameters/items/FontListNodeWidgetItem.h"
#include "model/types/NodeDataClasses.h"
#include "model/types/NodePortDataClasses.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
StringNodePortData* fontListHolderWithDefault(const QSharedPointer<BaseNodeParameterSettings>& settings)
{
    const auto typed = settingsAs<FontListNodeParameterSettings>(settings);
    auto* holder = new StringNodePortData();
    holder->setValue(typed->defaultFont);
    return holder;
}
} // namespace

FontListNodeParameter::FontListNodeParameter(bool creationFlag,
                                             QSharedPointer<BaseNodeParameterSettings> settings)
    : ValueNodeParameter(creationFlag, settings, fontListHolderWithDefault(settings), fontListHolderWithDefault(settings))
{}

QString FontListNodeParameter::currentFont() const
{
    QString font;
    m_value->getValue(font);
    return font;
}

QHBoxLayout* FontListNodeParameter::createRowWidgets()
{
    BaseNodeParameter::createRowWidgets();
    m_combo = new FontComboBox(nullptr);
    QHBoxLayout* row = assembleRow(new QLabel(), m_combo);
    m_combo->setCurrentFont(settingsAs<FontListNodeParameterSettings>(m_settings)->defaultFont);
    connect(m_combo, &FontComboBox::fontChanged, this, &FontListNodeParameter::onValueChanged);
    return row;
}

void FontListNodeParameter::refreshValueWidgets()
{
    if (!m_bodyItem && !m_combo)
        return;
    QString font;
    if (!m_value->getValue(font))
        return;
    if (auto* item = static_cast<FontListNodeWidgetItem*>(m_bodyItem.data()))
        item->setCurrentFont(font);
    if (m_combo)
        m_combo->setCurrentFont(font);
}

QtNodes::NodeDataType FontListNodeParameter::dataType() const
{
    return StringNodeData::nodeDataType();
}

void FontListNodeParameter::onValueChanged(const QString& value)
{
    m_value->setValue(value);
}

QSharedPointer<BaseNodeWidgetItem> FontListNodeParameter::createValueItem(int height)
{
    auto item = QSharedPointer<FontListNodeWidgetItem>::create(height, m_settings);
    item->setCurrentFont(currentFont());
    return item;
}

void FontListNodeParameter::takeItemValue()
{
    m_value->setValue(static_cast<FontListNodeWidgetItem*>(m_bodyItem.data())->currentFont());
}
