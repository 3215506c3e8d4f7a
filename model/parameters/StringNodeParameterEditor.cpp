#include "model/parameters/StringNodeParameterEditor.h"

#include "model/parameters/StringNodeParameter.h"
#include "model/parameters/StringNodeParameterSettings.h"
#include "model/types/NodePortType.h"

#include <QLabel>

StringNodeParameterEditor::StringNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(settingsAs<StringNodeParameterSettings>(settings))
{}

int StringNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::String);
}

void StringNodeParameterEditor::writeUndoValues(int changesId, QDataStream& before, QDataStream& after)
{
    if (changesId == DefaultChange) {
        before << m_focusText;
        after << m_typedSettings->defaultText;
    } else if (changesId == TextTypeChange) {
        before << qint32(m_focusType);
        after << qint32(m_typedSettings->textType);
    }
}

void StringNodeParameterEditor::readUndoValue(int changesId, QDataStream& in, bool)
{
    if (changesId == DefaultChange) {
        QString text;
        in >> text;
        m_typedSettings->defaultText = text;
        m_focusText = text;
        if (m_textEdit)
            m_textEdit->setPlainText(text);
    } else if (changesId == TextTypeChange) {
        qint32 type = 0;
        in >> type;
        m_typedSettings->textType = type;
        m_focusType = type;
        if (m_typeComboBox)
            m_typeComboBox->setCurrentIndex(type);
    }
}

bool StringNodeParameterEditor::hasTypeData() const
{
    return true;
}

void StringNodeParameterEditor::updateWidgets()
{
    if (m_textEdit)
        m_textEdit->setPlainText(m_typedSettings->defaultText);
    if (m_typeComboBox)
        m_typeComboBox->setCurrentIndex(m_typedSettings->textType);
}

void StringNodeParameterEditor::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput)
{
    if (m_typeLabel)
        return;
    const QString typeTip =
        tr("Specifies the absence (simple text) or presence (for all other values) of syntax highlighting") +
        QLatin1Char('\n') +
        (isInput ? tr("in the parameter editor for multiline string input.")
                 : tr("in the parameter editor for multiline string parameter."));
    const QString textTip =
        isInput ? tr("Default value for string input") : tr("Default value for string parameter");

    m_typeLabel = new QLabel(tr("Text Type:"), parent);
    m_typeComboBox = new FocusComboBox(parent);
    m_typeComboBox->addItem(tr("Simple text"));
    m_typeComboBox->addItem(tr("JavaScript code"));
    m_typeComboBox->setCurrentIndex(m_typedSettings->textType);
    m_typeLabel->setToolTip(typeTip);
    m_typeComboBox->setToolTip(typeTip);
    m_textLabel = new QLabel(tr("Default:"), parent);
    m_textEdit = new FocusPlainTextEdit(parent);
    m_textEdit->setPlainText(m_typedSettings->defaultText);
    m_textLabel->setToolTip(textTip);
    m_textEdit->setToolTip(textTip);
    m_rows.add(m_typeLabel, m_typeComboBox);
    m_rows.add(m_textLabel, m_textEdit);
    insertRows(form, row);

    using E = StringNodeParameterEditor;
    connect(m_textEdit, &QPlainTextEdit::textChanged, this, &E::onPlainTextEditStringDefTextChanged);
    connect(m_textEdit, &FocusPlainTextEdit::focusIn, this, &E::onStringDefFocusIn);
    connect(m_textEdit, &FocusPlainTextEdit::focusOut, this, &E::onStringDefFocusOut);
    connect(m_typeComboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &E::onComboBoxDataTypeIndexChanged);
    connect(m_typeComboBox, &FocusComboBox::focusIn, this, &E::onComboBoxDataTypeFocusIn);
    connect(m_typeComboBox, &FocusComboBox::focusOut, this, &E::onComboBoxDataTypeFocusOut);
}

void StringNodeParameterEditor::destroyWidgets()
{
    m_rows.destroy();
}

void StringNodeParameterEditor::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

void StringNodeParameterEditor::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

QString StringNodeParameterEditor::undoText(int changesId, bool isInput) const
{
    const QString list = isInput ? QStringLiteral("input") : QStringLiteral("parameter");
    if (changesId == DefaultChange)
        return QStringLiteral("change string %1 default").arg(list);
    if (changesId == TextTypeChange)
        return QStringLiteral("change string %1 data type").arg(list);
    return QString();
}

BaseNodeParameter* StringNodeParameterEditor::createParameter(bool creationFlag)
{
    return new StringNodeParameter(creationFlag, m_settings);
}

void StringNodeParameterEditor::onPlainTextEditStringDefTextChanged()
{
    if (m_textEdit)
        m_typedSettings->defaultText = m_textEdit->toPlainText();
}

void StringNodeParameterEditor::onComboBoxDataTypeIndexChanged(int index)
{
    m_typedSettings->textType = index;
}

void StringNodeParameterEditor::onStringDefFocusIn()
{
    m_focusText = m_textEdit->toPlainText();
}

void StringNodeParameterEditor::onStringDefFocusOut()
{
    if (m_textEdit && m_textEdit->toPlainText() != m_focusText)
        emit parameterTypeDataChanged(this, DefaultChange);
}

void StringNodeParameterEditor::onComboBoxDataTypeFocusIn()
{
    m_focusType = m_typeComboBox->currentIndex();
}

void StringNodeParameterEditor::onComboBoxDataTypeFocusOut()
{
    if (m_typeComboBox && m_typeComboBox->currentIndex() != m_focusType)
        emit parameterTypeDataChanged(this, TextTypeChange);
}
