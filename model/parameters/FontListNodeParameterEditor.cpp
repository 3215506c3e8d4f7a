#include "model/parameters/FontListNodeParameterEditor.h"

#include "model/parameters/FontListNodeParameter.h"
#include "model/parameters/FontListNodeParameterSettings.h"
#include "model/types/NodePortType.h"

FontListNodeParameterEditor::FontListNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings)
    : BaseNodeParameterEditor(settings)
    , m_typedSettings(settingsAs<FontListNodeParameterSettings>(settings))
{}

FontListNodeParameterEditor::~FontListNodeParameterEditor() = default;

int FontListNodeParameterEditor::typeId() const
{
    return toInt(NodeParameterType::FontList);
}

void FontListNodeParameterEditor::writeUndoValues(int, QDataStream& before, QDataStream& after)
{
    before << m_oldText;
    after << m_typedSettings->defaultFont;
}

void FontListNodeParameterEditor::readUndoValue(int, QDataStream& in, bool)
{
    QString font;
    in >> font;
    m_typedSettings->defaultFont = font;
    m_oldText = font;
    if (m_combo)
        m_combo->setCurrentFont(font);
}

bool FontListNodeParameterEditor::hasTypeData() const
{
    return true;
}

void FontListNodeParameterEditor::updateWidgets()
{
    if (m_combo)
        m_combo->setCurrentFont(m_typedSettings->defaultFont);
}

void FontListNodeParameterEditor::createWidgets(QFormLayout* form, int* row, QWidget* parent, bool)
{
    if (m_label)
        return;
    m_label = new QLabel(tr("Default:"), parent);
    m_combo = new FontComboBox(parent);
    m_combo->setCurrentFont(m_typedSettings->defaultFont);
    const QString tip = tr("Default font");
    m_label->setToolTip(tip);
    m_combo->setToolTip(tip);
    m_rows.add(m_label, m_combo);
    insertRows(form, row);

    using E = FontListNodeParameterEditor;
    connect(m_combo, &FontComboBox::fontChanged, this, &E::onFontChanged);
    connect(m_combo, &FontComboBox::focusIn, this, &E::onFontNameDefFocusIn);
    connect(m_combo, &FontComboBox::focusOut, this, &E::onFontNameDefFocusOut);
}

void FontListNodeParameterEditor::destroyWidgets()
{
    m_rows.destroy();
}

void FontListNodeParameterEditor::setWidgetsVisible(bool visible)
{
    m_rows.setVisible(visible);
}

void FontListNodeParameterEditor::insertRows(QFormLayout* form, int* row)
{
    m_rows.insertRows(form, row);
}

QString FontListNodeParameterEditor::undoText(int, bool isInput) const
{
    return isInput ? QStringLiteral("change font list input default")
                   : QStringLiteral("change font list parameter default");
}

BaseNodeParameter* FontListNodeParameterEditor::createParameter(bool creationFlag)
{
    return new FontListNodeParameter(creationFlag, m_settings);
}

void FontListNodeParameterEditor::onFontChanged(const QString& value)
{
    m_typedSettings->defaultFont = value;
}

void FontListNodeParameterEditor::onFontNameDefFocusIn()
{
    m_oldText = m_combo->currentFont();
}

void FontListNodeParameterEditor::onFontNameDefFocusOut()
{
    if (m_combo && m_oldText != m_combo->currentFont())
        emit parameterTypeDataChanged(this, 0);
}
