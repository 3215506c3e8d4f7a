#include "model/parameters/BooleanNodeParameterEditor.h"

#include "model/parameters/BooleanNodeParameter.h"
#include "model/parameters/BooleanNodeParameterSettings.h"
#include "model/types/NodePortType.h"
#include "model/widgets/FocusCheckBox.h"

#include <QLabel>

BooleanNodeParameterEditor::BooleanNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(settingsAs<BooleanNodeParameterSettings>(settings))
{}

int BooleanNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::Boolean);
}

void BooleanNodeParameterEditor::writeUndoValues(int, QDataStream& before, QDataStream& after)
{
    before << m_focusDefault;
    after << m_typedSettings->defaultValue;
}

void BooleanNodeParameterEditor::readUndoValue(int, QDataStream& in, bool)
{
    bool value = false;
    in >> value;
    m_typedSettings->defaultValue = value;
    m_focusDefault = value;
    if (m_defaultCheckBox)
        m_defaultCheckBox->setChecked(value);
}

bool BooleanNodeParameterEditor::hasTypeData() const
{
    return true;
}

void BooleanNodeParameterEditor::updateWidgets()
{
    if (m_defaultCheckBox)
        m_defaultCheckBox->setChecked(m_typedSettings->defaultValue);
}

void BooleanNodeParameterEditor::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput)
{
    if (m_defaultLabel)
        return;
    const QString tip =
        isInput ? tr("Default value for boolean input") : tr("Default value for boolean parameter");
    m_defaultLabel = new QLabel(tr("Default:"), parent);
    m_defaultLabel->setToolTip(tip);
    m_defaultCheckBox = new FocusCheckBox(parent);
    m_defaultCheckBox->setToolTip(tip);
    m_defaultCheckBox->setChecked(m_typedSettings->defaultValue);
    m_rows.add(m_defaultLabel, m_defaultCheckBox);
    insertRows(form, row);
    connect(m_defaultCheckBox, &QCheckBox::toggled, this,
            &BooleanNodeParameterEditor::onCheckBoxBooleanDefToggled);
    connect(m_defaultCheckBox, &FocusCheckBox::focusIn, this,
            &BooleanNodeParameterEditor::onBooleanDefFocusIn);
    connect(m_defaultCheckBox, &FocusCheckBox::focusOut, this,
            &BooleanNodeParameterEditor::onBooleanDefFocusOut);
}

void BooleanNodeParameterEditor::destroyWidgets()
{
    m_rows.destroy();
}

void BooleanNodeParameterEditor::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

void BooleanNodeParameterEditor::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

QString BooleanNodeParameterEditor::undoText(int, bool isInput) const
{
    return isInput ? QStringLiteral("change boolean input default")
                   : QStringLiteral("change boolean parameter default");
}

BaseNodeParameter* BooleanNodeParameterEditor::createParameter(bool creationFlag)
{
    return new BooleanNodeParameter(creationFlag, m_settings);
}

void BooleanNodeParameterEditor::onCheckBoxBooleanDefToggled(bool checked)
{
    m_typedSettings->defaultValue = checked;
}

void BooleanNodeParameterEditor::onBooleanDefFocusIn()
{
    m_focusDefault = m_typedSettings->defaultValue;
}

void BooleanNodeParameterEditor::onBooleanDefFocusOut()
{
    if (m_defaultCheckBox && m_typedSettings->defaultValue != m_focusDefault)
        emit parameterTypeDataChanged(this, 0);
}
