#include "model/parameters/DecimalNodeParameterEditor.h"

#include "model/parameters/DecimalNodeParameter.h"
#include "model/parameters/DecimalNodeParameterSettings.h"
#include "model/types/NodePortType.h"
#include "model/types/TypesRegistry.h"

#include <QLabel>

#include <cmath>
#include <limits>

namespace {
// A spin box rounds its bounds to its decimals, so the smallest step it can
// hold above zero is one unit of the last decimal.
constexpr double kSmallestStep = 1e-8;
} // namespace

FocusDoubleSpinBox* makeDecimalSpinBox(QWidget* parent, double value, double minimum, double maximum)
{
    auto* box = new FocusDoubleSpinBox(parent);
    box->setDecimals(8);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

DecimalNodeParameterEditor::DecimalNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(settingsAs<DecimalNodeParameterSettings>(settings))
{}

int DecimalNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::Decimal);
}

double& DecimalNodeParameterEditor::numberField(int changesId) const
{
    switch (changesId) {
    case MinimumChange:
        return m_typedSettings->minimum;
    case MaximumChange:
        return m_typedSettings->maximum;
    case StepChange:
        return m_typedSettings->step;
    default:
        return m_typedSettings->defaultValue;
    }
}

FocusDoubleSpinBox* DecimalNodeParameterEditor::numberWidget(int changesId) const
{
    switch (changesId) {
    case MinimumChange:
        return m_minSpinBox;
    case MaximumChange:
        return m_maxSpinBox;
    case StepChange:
        return m_stepSpinBox;
    default:
        return m_defaultSpinBox;
    }
}

void DecimalNodeParameterEditor::writeUndoValues(int changesId, QDataStream& before, QDataStream& after)
{
    if (changesId == UnitsChange) {
        before << m_focusUnits;
        after << m_typedSettings->units;
        return;
    }
    before << m_focusNumber;
    after << numberField(changesId);
}

void DecimalNodeParameterEditor::readUndoValue(int changesId, QDataStream& in, bool)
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
    double value = 0.0;
    in >> value;
    numberField(changesId) = value;
    m_focusNumber = value;
    if (FocusDoubleSpinBox* box = numberWidget(changesId))
        box->setValue(value);
}

bool DecimalNodeParameterEditor::hasTypeData() const
{
    return true;
}

void DecimalNodeParameterEditor::updateWidgets()
{
    for (int id : {DefaultChange, MinimumChange, MaximumChange, StepChange})
        if (FocusDoubleSpinBox* box = numberWidget(id))
            box->setValue(numberField(id));
    if (m_unitsLineEdit)
        m_unitsLineEdit->setText(m_typedSettings->units);
}

void DecimalNodeParameterEditor::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput)
{
    if (m_defaultLabel)
        return;
    const auto tip = [isInput](const char* inputText, const char* parameterText) {
        return isInput ? tr(inputText) : tr(parameterText);
    };
    const QString defaultTip = tip("Default value for decimal input", "Default value for decimal parameter");
    const QString minTip = tip("Minimum value for decimal input", "Minimum value for decimal parameter");
    const QString maxTip = tip("Maximum value for decimal input", "Maximum value for decimal parameter");
    const QString stepTip =
        tip("Incremental step for decimal input", "Incremental step for decimal parameter");
    const QString unitsTip = tip(
        "Suffix that indicates units for input parameter. This suffix is just an information tip for user",
        "Suffix that indicates units for decimal parameter. This suffix is just an information tip for user");

    const double lowest = std::numeric_limits<double>::lowest();
    const double highest = std::numeric_limits<double>::max();
    m_defaultLabel = new QLabel(tr("Default:"), parent);
    m_minLabel = new QLabel(tr("Min:"), parent);
    m_maxLabel = new QLabel(tr("Max:"), parent);
    m_stepLabel = new QLabel(tr("Step:"), parent);
    m_unitsLabel = new QLabel(tr("Units:"), parent);
    m_defaultSpinBox = makeDecimalSpinBox(parent, 0.0, lowest, highest);
    m_minSpinBox = makeDecimalSpinBox(parent, 0.0, lowest, highest);
    m_maxSpinBox = makeDecimalSpinBox(parent, 0.0, lowest, highest);
    m_stepSpinBox = makeDecimalSpinBox(parent, 0.0, lowest, highest);
    m_stepSpinBox->setMinimum(std::max(std::numeric_limits<double>::min(), kSmallestStep));
    m_stepSpinBox->setSingleStep(0.01);
    m_defaultSpinBox->setValue(m_typedSettings->defaultValue);
    m_minSpinBox->setValue(m_typedSettings->minimum);
    m_maxSpinBox->setValue(m_typedSettings->maximum);
    m_stepSpinBox->setValue(m_typedSettings->step);
    m_unitsLineEdit = new FocusLineEdit(parent);
    m_unitsLineEdit->setText(m_typedSettings->units);

    const std::pair<QWidget*, QString> tips[] = {{m_defaultLabel, defaultTip}, {m_defaultSpinBox, defaultTip},
                                                 {m_minLabel, minTip},         {m_minSpinBox, minTip},
                                                 {m_maxLabel, maxTip},         {m_maxSpinBox, maxTip},
                                                 {m_stepLabel, stepTip},       {m_stepSpinBox, stepTip},
                                                 {m_unitsLabel, unitsTip},     {m_unitsLineEdit, unitsTip}};
    for (const auto& [widget, text] : tips)
        widget->setToolTip(text);

    m_rows.add(m_defaultLabel, m_defaultSpinBox);
    m_rows.add(m_minLabel, m_minSpinBox);
    m_rows.add(m_maxLabel, m_maxSpinBox);
    m_rows.add(m_stepLabel, m_stepSpinBox);
    m_rows.add(m_unitsLabel, m_unitsLineEdit);
    insertRows(form, row);

    // Connected only after the fields were filled, so that building the
    // widgets changes no setting.
    using E = DecimalNodeParameterEditor;
    const auto valueChanged = qOverload<double>(&QDoubleSpinBox::valueChanged);
    connect(m_defaultSpinBox, valueChanged, this, &E::onSpinBoxDecimalDefValueChanged);
    connect(m_defaultSpinBox, &FocusDoubleSpinBox::focusIn, this, &E::onDecimalDefFocusIn);
    connect(m_defaultSpinBox, &FocusDoubleSpinBox::focusOut, this, &E::onDecimalDefFocusOut);
    connect(m_minSpinBox, valueChanged, this, &E::onSpinBoxDecimalMinChanged);
    connect(m_minSpinBox, &FocusDoubleSpinBox::focusIn, this, &E::onDecimalMinFocusIn);
    connect(m_minSpinBox, &FocusDoubleSpinBox::focusOut, this, &E::onDecimalMinFocusOut);
    connect(m_maxSpinBox, valueChanged, this, &E::onSpinBoxDecimalMaxChanged);
    connect(m_maxSpinBox, &FocusDoubleSpinBox::focusIn, this, &E::onDecimalMaxFocusIn);
    connect(m_maxSpinBox, &FocusDoubleSpinBox::focusOut, this, &E::onDecimalMaxFocusOut);
    connect(m_stepSpinBox, valueChanged, this, &E::onSpinBoxDecimalIncrementChanged);
    connect(m_stepSpinBox, &FocusDoubleSpinBox::focusIn, this, &E::onDecimalIncFocusIn);
    connect(m_stepSpinBox, &FocusDoubleSpinBox::focusOut, this, &E::onDecimalIncFocusOut);
    connect(m_unitsLineEdit, &QLineEdit::textChanged, this, &E::onLineEditDecimalUnitsChanged);
    connect(m_unitsLineEdit, &FocusLineEdit::focusIn, this, &E::onDecimalUnitsFocusIn);
    connect(m_unitsLineEdit, &FocusLineEdit::focusOut, this, &E::onDecimalUnitsFocusOut);
}

void DecimalNodeParameterEditor::destroyWidgets()
{
    m_rows.destroy();
}

void DecimalNodeParameterEditor::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

void DecimalNodeParameterEditor::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

QString DecimalNodeParameterEditor::undoText(int changesId, bool isInput) const
{
    const char* field = "default";
    if (changesId == MinimumChange)
        field = "minimum";
    else if (changesId == MaximumChange)
        field = "maximum";
    else if (changesId == StepChange)
        field = "increment";
    else if (changesId == UnitsChange)
        field = "units";
    return QStringLiteral("change decimal %1 %2")
        .arg(isInput ? QStringLiteral("input") : QStringLiteral("parameter"), QLatin1String(field));
}

BaseNodeParameter* DecimalNodeParameterEditor::createParameter(bool creationFlag)
{
    return new DecimalNodeParameter(creationFlag, m_settings);
}

void DecimalNodeParameterEditor::onSpinBoxDecimalDefValueChanged(double value)
{
    m_typedSettings->defaultValue = value;
}

void DecimalNodeParameterEditor::onSpinBoxDecimalMinChanged(double value)
{
    m_typedSettings->minimum = value;
    if (value > m_typedSettings->maximum && m_maxSpinBox)
        m_maxSpinBox->setValue(value);
}

void DecimalNodeParameterEditor::onSpinBoxDecimalMaxChanged(double value)
{
    m_typedSettings->maximum = value;
    if (value < m_typedSettings->minimum && m_minSpinBox)
        m_minSpinBox->setValue(value);
}

void DecimalNodeParameterEditor::onSpinBoxDecimalIncrementChanged(double value)
{
    m_typedSettings->step = value;
}

void DecimalNodeParameterEditor::onLineEditDecimalUnitsChanged(const QString& new_text)
{
    m_typedSettings->units = new_text;
}

void DecimalNodeParameterEditor::onDecimalDefFocusIn()
{
    m_focusNumber = m_typedSettings->defaultValue;
}

void DecimalNodeParameterEditor::onDecimalMinFocusIn()
{
    m_focusNumber = m_typedSettings->minimum;
}

void DecimalNodeParameterEditor::onDecimalMaxFocusIn()
{
    m_focusNumber = m_typedSettings->maximum;
}

void DecimalNodeParameterEditor::onDecimalIncFocusIn()
{
    m_focusNumber = m_typedSettings->step;
}

void DecimalNodeParameterEditor::onDecimalUnitsFocusIn()
{
    m_focusUnits = m_typedSettings->units;
}

// Numbers count as changed when unequal or unordered (NaN).
void DecimalNodeParameterEditor::reportIfChanged(int changesId)
{
    const bool changed = changesId == UnitsChange ? m_typedSettings->units != m_focusUnits
                                                  : !(numberField(changesId) == m_focusNumber);
    if (changed)
        emit parameterTypeDataChanged(this, changesId);
}

void DecimalNodeParameterEditor::onDecimalDefFocusOut()
{
    reportIfChanged(DefaultChange);
}

void DecimalNodeParameterEditor::onDecimalMinFocusOut()
{
    reportIfChanged(MinimumChange);
}

void DecimalNodeParameterEditor::onDecimalMaxFocusOut()
{
    reportIfChanged(MaximumChange);
}

void DecimalNodeParameterEditor::onDecimalIncFocusOut()
{
    reportIfChanged(StepChange);
}

void DecimalNodeParameterEditor::onDecimalUnitsFocusOut()
{
    reportIfChanged(UnitsChange);
}

void registerDecimalParameterFactories(TypesRegistry& registry)
{
    registry.setParameterFactories(NodeParameterType::Decimal,
                                   ParameterFactories::of<DecimalNodeParameterEditor, DecimalNodeParameter,
                                                          DecimalNodeParameterSettings>());
}
