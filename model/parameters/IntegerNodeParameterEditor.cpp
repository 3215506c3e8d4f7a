#include "model/parameters/IntegerNodeParameterEditor.h"

#include "model/parameters/IntegerNodeParameter.h"
#include "model/parameters/IntegerNodeParameterSettings.h"
#include "model/types/NodePortType.h"
#include "model/widgets/FocusLineEdit.h"
#include "model/widgets/FocusSpinBox.h"

#include <QLabel>
#include <limits>

namespace {
FocusSpinBox* newNumberField(QWidget* parent, std::int32_t value)
{
    auto* box = new FocusSpinBox(parent);
    box->setRange(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    box->setValue(value);
    return box;
}
} // namespace

IntegerNodeParameterEditor::IntegerNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(settingsAs<IntegerNodeParameterSettings>(settings))
{}

int IntegerNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::Integer);
}

std::int32_t& IntegerNodeParameterEditor::numberField(int changesId) const
{
    switch (changesId) {
    case MinimumChange:
        return m_typedSettings->minimum;
    case MaximumChange:
        return m_typedSettings->maximum;
    default:
        return m_typedSettings->defaultValue;
    }
}

FocusSpinBox* IntegerNodeParameterEditor::numberWidget(int changesId) const
{
    switch (changesId) {
    case MinimumChange:
        return m_minSpinBox;
    case MaximumChange:
        return m_maxSpinBox;
    default:
        return m_defaultSpinBox;
    }
}

void IntegerNodeParameterEditor::writeUndoValues(int changesId, QDataStream& before, QDataStream& after)
{
    if (changesId == UnitsChange) {
        before << m_focusUnits;
        after << m_typedSettings->units;
        return;
    }
    before << qint32(m_focusNumber);
    after << qint32(numberField(changesId));
}

void IntegerNodeParameterEditor::readUndoValue(int changesId, QDataStream& in, bool)
{
    if (changesId == UnitsChange) {
        QString units;
        in >> units;
        m_typedSettings->units = units;
        m_focusUnits = units;
        if (m_unitsLineEdit)
            m_unitsLineEdit->setText(units);
        return;
    }
    qint32 value = 0;
    in >> value;
    numberField(changesId) = value;
    m_focusNumber = value;
    // Setting the field runs its handler, which moves the opposite bound
    // along when the restored minimum or maximum crosses it.
    if (FocusSpinBox* box = numberWidget(changesId))
        box->setValue(value);
}

bool IntegerNodeParameterEditor::hasTypeData() const
{
    return true;
}

void IntegerNodeParameterEditor::updateWidgets()
{
    if (m_defaultSpinBox)
        m_defaultSpinBox->setValue(m_typedSettings->defaultValue);
    if (m_minSpinBox)
        m_minSpinBox->setValue(m_typedSettings->minimum);
    if (m_maxSpinBox)
        m_maxSpinBox->setValue(m_typedSettings->maximum);
    if (m_unitsLineEdit)
        m_unitsLineEdit->setText(m_typedSettings->units);
}

void IntegerNodeParameterEditor::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput)
{
    if (m_defaultLabel)
        return;
    const auto tip = [isInput](const char* inputText, const char* parameterText) {
        return isInput ? tr(inputText) : tr(parameterText);
    };
    const QString defaultTip = tip("Default value for integer input", "Default value for integer parameter");
    const QString minTip = tip("Minimum value for integer input", "Minimum value for integer parameter");
    const QString maxTip = tip("Maximum value for integer input", "Maximum value for integer parameter");
    const QString unitsTip = tip(
        "Suffix that indicates units for integer input. This suffix is just an information tip for user",
        "Suffix that indicates units for integer parameter. This suffix is just an information tip for user");

    m_defaultLabel = new QLabel(tr("Default:"), parent);
    m_minLabel = new QLabel(tr("Min:"), parent);
    m_maxLabel = new QLabel(tr("Max:"), parent);
    m_unitsLabel = new QLabel(tr("Units:"), parent);
    m_defaultSpinBox = newNumberField(parent, m_typedSettings->defaultValue);
    m_minSpinBox = newNumberField(parent, m_typedSettings->minimum);
    m_maxSpinBox = newNumberField(parent, m_typedSettings->maximum);
    m_unitsLineEdit = new FocusLineEdit(parent);
    m_unitsLineEdit->setText(m_typedSettings->units);

    m_defaultLabel->setToolTip(defaultTip);
    m_defaultSpinBox->setToolTip(defaultTip);
    m_minLabel->setToolTip(minTip);
    m_minSpinBox->setToolTip(minTip);
    m_maxLabel->setToolTip(maxTip);
    m_maxSpinBox->setToolTip(maxTip);
    m_unitsLabel->setToolTip(unitsTip);
    m_unitsLineEdit->setToolTip(unitsTip);

    m_rows.add(m_defaultLabel, m_defaultSpinBox);
    m_rows.add(m_minLabel, m_minSpinBox);
    m_rows.add(m_maxLabel, m_maxSpinBox);
    m_rows.add(m_unitsLabel, m_unitsLineEdit);
    insertRows(form, row);

    // Connected only after the fields were filled, so that building the
    // widgets changes no setting.
    using E = IntegerNodeParameterEditor;
    connect(m_defaultSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &E::onSpinBoxIntegerDefValueChanged);
    connect(m_defaultSpinBox, &FocusSpinBox::focusIn, this, &E::onIntegerDefFocusIn);
    connect(m_defaultSpinBox, &FocusSpinBox::focusOut, this, &E::onIntegerDefFocusOut);
    connect(m_minSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &E::onSpinBoxIntegerMinChanged);
    connect(m_minSpinBox, &FocusSpinBox::focusIn, this, &E::onIntegerMinFocusIn);
    connect(m_minSpinBox, &FocusSpinBox::focusOut, this, &E::onIntegerMinFocusOut);
    connect(m_maxSpinBox, qOverload<int>(&QSpinBox::valueChanged), this, &E::onSpinBoxIntegerMaxChanged);
    connect(m_maxSpinBox, &FocusSpinBox::focusIn, this, &E::onIntegerMaxFocusIn);
    connect(m_maxSpinBox, &FocusSpinBox::focusOut, this, &E::onIntegerMaxFocusOut);
    connect(m_unitsLineEdit, &QLineEdit::textChanged, this, &E::onLineEditIntegerUnitsChanged);
    connect(m_unitsLineEdit, &FocusLineEdit::focusIn, this, &E::onIntegerUnitsFocusIn);
    connect(m_unitsLineEdit, &FocusLineEdit::focusOut, this, &E::onIntegerUnitsFocusOut);
}

void IntegerNodeParameterEditor::destroyWidgets()
{
    m_rows.destroy();
}

void IntegerNodeParameterEditor::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

void IntegerNodeParameterEditor::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

QString IntegerNodeParameterEditor::undoText(int changesId, bool isInput) const
{
    const char* field = "default";
    if (changesId == MinimumChange)
        field = "minimum";
    else if (changesId == MaximumChange)
        field = "maximum";
    else if (changesId == UnitsChange)
        field = "units";
    return QStringLiteral("change integer %1 %2")
        .arg(isInput ? QStringLiteral("input") : QStringLiteral("parameter"), QLatin1String(field));
}

BaseNodeParameter* IntegerNodeParameterEditor::createParameter(bool creationFlag)
{
    return new IntegerNodeParameter(creationFlag, m_settings);
}

void IntegerNodeParameterEditor::onSpinBoxIntegerDefValueChanged(int value)
{
    m_typedSettings->defaultValue = value;
}

void IntegerNodeParameterEditor::onSpinBoxIntegerMinChanged(int value)
{
    m_typedSettings->minimum = value;
    if (m_typedSettings->maximum < value && m_maxSpinBox)
        m_maxSpinBox->setValue(value);
}

void IntegerNodeParameterEditor::onSpinBoxIntegerMaxChanged(int value)
{
    m_typedSettings->maximum = value;
    if (value < m_typedSettings->minimum && m_minSpinBox)
        m_minSpinBox->setValue(value);
}

void IntegerNodeParameterEditor::onLineEditIntegerUnitsChanged(const QString& new_text)
{
    m_typedSettings->units = new_text;
}

// The remembered value comes from the settings, not from the field, so that
// what is recorded as the state before an edit is always the stored number.
void IntegerNodeParameterEditor::onIntegerDefFocusIn()
{
    m_focusNumber = m_typedSettings->defaultValue;
}

void IntegerNodeParameterEditor::onIntegerMinFocusIn()
{
    m_focusNumber = m_typedSettings->minimum;
}

void IntegerNodeParameterEditor::onIntegerMaxFocusIn()
{
    m_focusNumber = m_typedSettings->maximum;
}

void IntegerNodeParameterEditor::onIntegerUnitsFocusIn()
{
    m_focusUnits = m_typedSettings->units;
}

void IntegerNodeParameterEditor::reportIfChanged(int changesId)
{
    const bool changed = changesId == UnitsChange ? m_typedSettings->units != m_focusUnits
                                                  : numberField(changesId) != m_focusNumber;
    if (changed)
        emit parameterTypeDataChanged(this, changesId);
}

void IntegerNodeParameterEditor::onIntegerDefFocusOut()
{
    reportIfChanged(DefaultChange);
}

void IntegerNodeParameterEditor::onIntegerMinFocusOut()
{
    reportIfChanged(MinimumChange);
}

void IntegerNodeParameterEditor::onIntegerMaxFocusOut()
{
    reportIfChanged(MaximumChange);
}

void IntegerNodeParameterEditor::onIntegerUnitsFocusOut()
{
    reportIfChanged(UnitsChange);
}
