/*
 * Edits the default colour in the shared settings and reports each pick as one change. A pick
 * saves the old colour in m_colorBefore and the new one in the settings before it emits
 * parameterTypeDataChanged, so that writeUndoValues() finds both sides in place. readUndoValue()
 * puts either side back and updates the selector if there is one.
 */
#include "model/parameters/ColorNodeParameterEditor.h"

#include "model/parameters/ColorNodeParameter.h"
#include "model/parameters/ColorNodeParameterSettings.h"
#include "model/types/NodePortType.h"
#include "model/widgets/ColorSelectorWidget.h"

#include <QLabel>

ColorNodeParameterEditor::ColorNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(settingsAs<ColorNodeParameterSettings>(settings))
{}

int ColorNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::Color);
}

void ColorNodeParameterEditor::writeUndoValues(int, QDataStream& before, QDataStream& after)
{
    // m_colorBefore holds the latest pick only, so this pair has to be written before another pick
    // replaces it.
    before << m_colorBefore;
    after << m_typedSettings->defaultColor;
}

void ColorNodeParameterEditor::readUndoValue(int, QDataStream& in, bool)
{
    // Undo and redo are handled alike, because each stream holds just the one colour to restore.
    QColor color;
    in >> color;
    m_typedSettings->defaultColor = color;
    if (m_selector)
        m_selector->setColor(color);
}

bool ColorNodeParameterEditor::hasTypeData() const
{
    return true;
}

void ColorNodeParameterEditor::updateWidgets()
{
    if (m_selector)
        m_selector->setColor(m_typedSettings->defaultColor);
}

void ColorNodeParameterEditor::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput)
{
    // The label marks that the widgets exist. It is a QPointer and becomes null when the label is
    // deleted, after which a new call builds the widgets again.
    if (m_label)
        return;
    const QString tip =
        isInput ? tr("Default value for color input") : tr("Default value for color parameter");
    m_label = new QLabel(tr("Default:"), parent);
    m_selector = new ColorSelectorWidget(parent);
    m_selector->setColor(m_typedSettings->defaultColor);
    m_label->setToolTip(tip);
    m_selector->setToolTip(tip);
    m_rows.add(m_label, m_selector);
    insertRows(form, row);
    connect(m_selector, &ColorSelectorWidget::userColorChanged, this,
            &ColorNodeParameterEditor::onUserColorDefChanged);
}

void ColorNodeParameterEditor::destroyWidgets()
{
    m_rows.destroy();
}

void ColorNodeParameterEditor::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

void ColorNodeParameterEditor::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

QString ColorNodeParameterEditor::undoText(int, bool isInput) const
{
    return isInput ? QStringLiteral("change color input default")
                   : QStringLiteral("change color parameter default");
}

BaseNodeParameter* ColorNodeParameterEditor::createParameter(bool creationFlag)
{
    // The parameter gets the editor's own settings pointer, not a clone.
    return new ColorNodeParameter(creationFlag, m_settings);
}

void ColorNodeParameterEditor::onColorDefValueChanged(QColor new_color)
{
    m_typedSettings->defaultColor = new_color;
}

void ColorNodeParameterEditor::onUserColorDefChanged(QColor old_color, QColor new_color)
{
    m_colorBefore = old_color;
    m_typedSettings->defaultColor = new_color;
    emit parameterTypeDataChanged(this, 0);
}
