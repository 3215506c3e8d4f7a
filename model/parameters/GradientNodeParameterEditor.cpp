/*
 * Edits the default gradient held in the shared settings object through one labelled selector row.
 * A change made by the user enters at onUserGradientDefChanged, which writes the new gradient to
 * the settings, keeps the old one and then emits parameterTypeDataChanged; writeUndoValues
 * serialises that pair. Undo and redo come back through readUndoValue, which updates the settings
 * and, if it exists, the selector. The settings stay the source of truth, so the editor also works
 * while no widgets have been created.
 */
#include "model/parameters/GradientNodeParameterEditor.h"

#include "model/editors/GradientSelectorWidget.h"
#include "model/parameters/GradientNodeParameter.h"
#include "model/parameters/GradientNodeParameterSettings.h"
#include "model/types/NodePortType.h"
#include "model/types/ValueForms.h"

#include <QLabel>

GradientNodeParameterEditor::GradientNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(settingsAs<GradientNodeParameterSettings>(settings))
{}

int GradientNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::Gradient);
}

void GradientNodeParameterEditor::writeUndoValues(int, QDataStream& before, QDataStream& after)
{
    // Both sides come from state that onUserGradientDefChanged has just set, so this must run
    // before another change replaces m_previousGradient.
    before << m_previousGradient;
    after << m_typedSettings->defaultGradient;
}

// The undo flag is not needed: the stream already carries the gradient to install, the old one for
// undo and the new one for redo.
void GradientNodeParameterEditor::readUndoValue(int, QDataStream& in, bool)
{
    GradientData gradient;
    in >> gradient;
    m_typedSettings->defaultGradient = gradient;
    if (m_selector)
        m_selector->setGradient(gradient);
}

bool GradientNodeParameterEditor::hasTypeData() const
{
    return true;
}

void GradientNodeParameterEditor::updateWidgets()
{
    if (m_selector)
        m_selector->setGradient(m_typedSettings->defaultGradient);
}

void GradientNodeParameterEditor::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput)
{
    // A second call while the row exists does nothing. The QPointer turns null once the label is
    // deleted, so the row can then be built again.
    if (m_label)
        return;
    const QString tip =
        isInput ? tr("Default value for gradient input") : tr("Default value for gradient parameter");
    m_label = new QLabel(tr("Default"), parent);
    m_selector = new GradientSelectorWidget(parent);
    m_selector->setGradient(m_typedSettings->defaultGradient);
    m_label->setToolTip(tip);
    m_selector->setToolTip(tip);
    m_rows.add(m_label, m_selector);
    insertRows(form, row);
    connect(m_selector, &GradientSelectorWidget::userGradientChanged, this,
            &GradientNodeParameterEditor::onUserGradientDefChanged);
}

void GradientNodeParameterEditor::destroyWidgets()
{
    m_rows.destroy();
}

void GradientNodeParameterEditor::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

void GradientNodeParameterEditor::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

QString GradientNodeParameterEditor::undoText(int, bool isInput) const
{
    return isInput ? QStringLiteral("change gradient input default")
                   : QStringLiteral("change gradient parameter default");
}

BaseNodeParameter* GradientNodeParameterEditor::createParameter(bool creationFlag)
{
    return new GradientNodeParameter(creationFlag, m_settings);
}

void GradientNodeParameterEditor::onUserGradientDefChanged(GradientData old_gradient,
                                                           GradientData new_gradient)
{
    // Settings and previous gradient are both set before the signal, because a receiver that calls
    // writeUndoValues reads them. The id is 0 since there is a single field.
    m_typedSettings->defaultGradient = new_gradient;
    m_previousGradient = old_gradient;
    emit parameterTypeDataChanged(this, 0);
}

// Stores the gradient without a signal and without touching m_previousGradient, so no undo step
// comes from here.
void GradientNodeParameterEditor::onGradientDefValueChanged(GradientData new_gradient)
{
    m_typedSettings->defaultGradient = new_gradient;
}
