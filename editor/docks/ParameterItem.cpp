/*
 * Keeps one ParameterData and shows it as a collapsible section whose form is created when the
 * section is first expanded. Until then the field pointers are null, so the show methods write the
 * data first and touch a field if there is one. User edits take the other way: field signals reach
 * the on... slots, which update the data or leave that to the list, and emit a signal with the old
 * and new value. The settings rows of the current type sit at the end of the form, between
 * m_firstTypeRow and m_endTypeRow (exclusive), and are replaced when the type changes.
 */
#include "editor/docks/ParameterItem.h"

#include "editor/scene/DragFormats.h"
#include "editor/widgets/CollapseWidget.h"
#include "model/context/ParameterData.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/typepickers/TypesTreeComboBox.h"
#include "model/typepickers/ValueTypeIcon.h"
#include "model/types/TypesRegistry.h"
#include "model/widgets/FocusCheckBox.h"
#include "model/widgets/FocusLineEdit.h"

#include <QFormLayout>
#include <QFrame>
#include <QLabel>

namespace {

constexpr int kTypePickerHeight = 38;

// The two wordings of one row's tool tip; buildBody() picks by inputsMode and translates the text
// at that point.
struct RowTips
{
    const char* parameter;
    const char* input;
};

const RowTips kIdentifierTip{"Parameter's name", "Input's name"};
const RowTips kLabelTip{"Parameter's caption", "Input's caption"};
const RowTips kTooltipTip{"Parameter's tooltip", "Input's tooltip"};
const RowTips kCheckableTip{"Is parameter can be checked/unchecked to exclude using this parameter",
                            "Is input can be checked/unchecked to exclude using this input parameter"};
const RowTips kCheckedTip{"Is parameter checked by default", "Is input checked by default"};
const RowTips kTypeTip{"Parameter's type", "Input's type"};

} // namespace

ParameterItem::ParameterItem(QWidget* content, bool inputs, NodeParameterType type)
    : EntrySection(content, kParametersFormat)
    , inputsMode(inputs)
    , m_data(QSharedPointer<ParameterData>::create(type))
{
    // The signal comes at each expansion; buildBody() returns at once when the form already
    // exists.
    connect(m_section, &CollapseWidget::aboutToExpand, this, &ParameterItem::buildBody);
    updateHeader();
}

ParameterItem::~ParameterItem() = default;

QString ParameterItem::identifier() const
{
    return m_data->id();
}

// Leaves the header as it is: a caller that changes the identifier of an item without a caption
// has to call updateHeader() as well.
void ParameterItem::showIdentifier(const QString& id)
{
    m_data->setId(id);
    if (m_identifierField)
        m_identifierField->setText(id);
}

void ParameterItem::writeRecord(QDataStream& out) const
{
    // The list reads this record back through ParameterData::readUndoState() when it duplicates an
    // entry, so both sides must agree on the layout.
    m_data->editor()->saveToStream(out, SettingsPart::All);
}

void ParameterItem::updateHeader()
{
    const TypesRegistry& types = *TypesRegistry::instance();
    const int valueType = types.portTypeOfParameterType(toInt(m_data->type()));
    const QString shown = m_data->caption().isEmpty() ? m_data->id() : m_data->caption();
    // An empty caption falls back to the identifier: id "value" with a port type named "X" shows
    // "value (X)". Both texts go into one arg() call, so a "%2" typed into a caption stays as
    // typed.
    setHeader(QStringLiteral("%1 (%2)").arg(shown, types.portTypeName(valueType)), valueTypeIcon(valueType));
}

void ParameterItem::showCaption(const QString& caption)
{
    m_data->setCaption(caption);
    if (m_captionField)
        m_captionField->setText(caption);
    updateHeader();
}

void ParameterItem::showTooltip(const QString& tooltip)
{
    m_data->setTooltip(tooltip);
    if (m_tooltipField) {
        // setText() would emit textChanged and run onTooltipTextChanged(), which would only store
        // the same text again.
        const QSignalBlocker quiet(m_tooltipField);
        m_tooltipField->setText(tooltip);
    }
}

void ParameterItem::showCheckable(bool checkable)
{
    m_data->setCheckable(checkable);
    // Not blocked on purpose of the form's state: toggled runs onCheckBoxCheckableToggled(), which
    // enables or greys the "checked by default" row to match.
    if (m_checkableBox)
        m_checkableBox->setChecked(checkable);
}

void ParameterItem::showChecked(bool checked)
{
    m_data->setChecked(checked);
    if (m_checkedBox)
        m_checkedBox->setChecked(checked);
}

void ParameterItem::buildBody()
{
    if (hasBody())
        return;
    ensureForm();
    const auto tip = [this](const RowTips& tips) { return tr(inputsMode ? tips.input : tips.parameter); };
    m_identifierField = makeIdentifierField(m_data->id());
    addRow(tr("Identifier:"), m_identifierField, tip(kIdentifierTip));
    m_captionField = new FocusLineEdit(frame());
    m_captionField->setText(m_data->caption());
    addRow(tr("Label:"), m_captionField, tip(kLabelTip));
    m_tooltipField = new FocusLineEdit(frame());
    m_tooltipField->setText(m_data->tooltip());
    addRow(tr("Tooltip:"), m_tooltipField, tip(kTooltipTip));
    m_checkableBox = new FocusCheckBox(frame());
    m_checkableBox->setChecked(m_data->isCheckable());
    addRow(tr("Checkable:"), m_checkableBox, tip(kCheckableTip));
    m_checkedBox = new FocusCheckBox(frame());
    m_checkedBox->setChecked(m_data->isChecked());
    // addRow() hands back the label it made, which is kept so that label and box can be enabled
    // and disabled together.
    QWidget* checkedLabel = nullptr;
    addRow(tr("Ch. default:"), m_checkedBox, tip(kCheckedTip), &checkedLabel);
    m_checkedLabel = static_cast<QLabel*>(checkedLabel);
    m_checkedLabel->setEnabled(m_data->isCheckable());
    m_checkedBox->setEnabled(m_data->isCheckable());
    m_typePicker = new TypesTreeComboBox(frame());
    m_typePicker->fill(false, inputsMode);
    m_typePicker->setCurrentType(m_data->type());
    m_typePicker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_typePicker->setMinimumHeight(kTypePickerHeight);
    m_typePicker->setMaximumHeight(kTypePickerHeight);
    addRow(tr("Type:"), m_typePicker, tip(kTypeTip));
    // The fixed rows are all in place now, so the type's settings start at the next free row. The
    // range is empty until rebuildSettingsEditor() fills it; a fixed row added below this point
    // would shift it.
    m_firstTypeRow = form()->rowCount();
    m_endTypeRow = m_firstTypeRow;
    rebuildSettingsEditor();

    // Connected after the fields were filled, so loading the stored values is not taken for a user
    // edit.
    connect(m_identifierField, &QLineEdit::editingFinished, this, &ParameterItem::onIdEditFinished);
    connect(m_captionField, &QLineEdit::editingFinished, this, &ParameterItem::onCaptionEditFinished);
    connect(m_tooltipField, &QLineEdit::textChanged, this, &ParameterItem::onTooltipTextChanged);
    connect(m_tooltipField, &FocusLineEdit::focusIn, this, &ParameterItem::onTooltipFocusIn);
    connect(m_tooltipField, &FocusLineEdit::focusOut, this, &ParameterItem::onTooltipFocusOut);
    connect(m_checkableBox, &QCheckBox::toggled, this, &ParameterItem::onCheckBoxCheckableToggled);
    connect(m_checkableBox, &FocusCheckBox::focusIn, this, &ParameterItem::onCheckableFocusIn);
    connect(m_checkableBox, &FocusCheckBox::focusOut, this, &ParameterItem::onCheckableFocusOut);
    connect(m_checkedBox, &QCheckBox::toggled, this, &ParameterItem::onCheckBoxCheckedToggled);
    connect(m_checkedBox, &FocusCheckBox::focusIn, this, &ParameterItem::onCheckedFocusIn);
    connect(m_checkedBox, &FocusCheckBox::focusOut, this, &ParameterItem::onCheckedFocusOut);
    connect(m_typePicker, &TypesTreeComboBox::userTypeChanged, this, &ParameterItem::onComboBoxTypeChanged);
}

// Runs at each rebuild, possibly for an editor that is already connected. Qt::UniqueConnection
// stops a second connection, which would report one change twice; it needs member function slots,
// as it does not work with lambdas.
void ParameterItem::connectEditor()
{
    BaseNodeParameterEditor* editor = m_data->editor().data();
    connect(editor, &BaseNodeParameterEditor::parameterTypeDataChanged, this,
            &ParameterItem::onParameterTypeDataChanged, Qt::UniqueConnection);
    connect(editor, &BaseNodeParameterEditor::editorSizeChanged, this, &ParameterItem::updateSizes,
            Qt::UniqueConnection);
}

// Swaps the settings rows for those of the current editor. Rows leave from the bottom up so that
// the remaining numbers stay valid: with first 6 and end 9, rows 8, 7 and 6 are taken and end is
// back at 6, where createWidgets() starts. Does nothing before the body exists, since buildBody()
// calls it later.
void ParameterItem::rebuildSettingsEditor()
{
    if (!hasBody())
        return;
    connectEditor();
    // The rows belong to the editor that made them: taken out, not deleted.
    while (m_endTypeRow > m_firstTypeRow)
        form()->takeRow(--m_endTypeRow);
    updateHeader();
    BaseNodeParameterEditor* editor = m_data->editor().data();
    if (editor->hasTypeData()) {
        editor->createWidgets(form(), &m_endTypeRow, frame(), inputsMode);
        editor->setWidgetsVisible(false);
        editor->setWidgetsVisible(true);
    }
    relayoutBody();
}

// Lays the same widgets out again after the editor's size changed: the rows are taken out and put
// back with insertRows(), not created anew. The widgets are hidden while they belong to no row.
void ParameterItem::updateSizes(BaseNodeParameterEditor*)
{
    if (!hasBody())
        return;
    BaseNodeParameterEditor* editor = m_data->editor().data();
    editor->setWidgetsVisible(false);
    while (m_endTypeRow > m_firstTypeRow)
        form()->takeRow(--m_endTypeRow);
    editor->setWidgetsVisible(true);
    editor->insertRows(form(), &m_endTypeRow);
    relayoutBody();
}

void ParameterItem::setParameterData(const QSharedPointer<ParameterData>& data)
{
    if (!data)
        return;
    showIdentifier(data->id());
    showCaption(data->caption());
    showTooltip(data->tooltip());
    showCheckable(data->isCheckable());
    showChecked(data->isChecked());
    // The type goes first, so that the settings are copied into the editor that belongs to the new
    // type.
    setParameterType(data->type());
    m_data->editor()->copyFrom(*data->editor());
    updateHeader();
}

void ParameterItem::setParameterType(NodeParameterType type)
{
    // setCurrentType() may come back through the picker's signal; the flag makes
    // onComboBoxTypeChanged() ignore it, so no typeChanged is emitted. It must be cleared on each
    // way out of this method.
    m_suppressTypeSwitch = true;
    if (m_typePicker)
        m_typePicker->setCurrentType(type);
    if (m_data->changeType(type))
        rebuildSettingsEditor();
    updateHeader();
    m_suppressTypeSwitch = false;
}

void ParameterItem::onIdEditFinished()
{
    // The data keeps the old identifier here: the list decides whether the new one is accepted and
    // then applies it or restores the field. Unchanged text is sent too and dropped there.
    emit nameChanged(this, m_data->id(), m_identifierField->text());
}

void ParameterItem::onCaptionEditFinished()
{
    const QString text = m_captionField->text();
    const QString old = m_data->caption();
    // editingFinished can come twice for one edit, on Return and on losing focus; the second time
    // the data already holds the text. The header follows when the list answers with
    // showCaption().
    if (text == old)
        return;
    m_data->setCaption(text);
    emit captionChanged(this, old, text);
}

// The data follow each keystroke, while the change is reported once on leaving the field: typing
// "abc" into an empty field stores three texts and emits one tooltipChanged from "" to "abc".
void ParameterItem::onTooltipTextChanged(const QString& new_text)
{
    m_data->setTooltip(new_text);
}

void ParameterItem::onTooltipFocusIn()
{
    m_savedTooltip = m_tooltipField->text();
}

void ParameterItem::onTooltipFocusOut()
{
    if (m_tooltipField->text() != m_savedTooltip)
        emit tooltipChanged(this, m_savedTooltip, m_tooltipField->text());
    // The reported text becomes the new starting point, so another focus loss without an edit
    // reports nothing.
    m_savedTooltip = m_tooltipField->text();
}

void ParameterItem::onCheckBoxCheckableToggled(bool checked)
{
    m_data->setCheckable(checked);
    m_checkedLabel->setEnabled(checked);
    m_checkedBox->setEnabled(checked);
}

void ParameterItem::onCheckableFocusIn()
{
    // Both check boxes share m_savedCheck. That works because one widget has the focus at a time
    // and the box being left reports before the other one saves its state.
    m_savedCheck = m_checkableBox->isChecked();
}

void ParameterItem::onCheckableFocusOut()
{
    // Compares the end states: a box ticked and unticked again during one visit emits nothing.
    if (m_checkableBox->isChecked() != m_savedCheck)
        emit checkableChanged(this, m_savedCheck, m_checkableBox->isChecked());
    m_savedCheck = m_checkableBox->isChecked();
}

void ParameterItem::onCheckBoxCheckedToggled(bool checked)
{
    m_data->setChecked(checked);
}

void ParameterItem::onCheckedFocusIn()
{
    m_savedCheck = m_checkedBox->isChecked();
}

void ParameterItem::onCheckedFocusOut()
{
    if (m_checkedBox->isChecked() != m_savedCheck)
        emit checkedChanged(this, m_savedCheck, m_checkedBox->isChecked());
    m_savedCheck = m_checkedBox->isChecked();
}

void ParameterItem::onParameterTypeDataChanged(BaseNodeParameterEditor* typeData, int32_t changes_id)
{
    emit typeDataChanged(this, typeData, changes_id);
}

void ParameterItem::onComboBoxTypeChanged(NodeParameterType newParamType, NodePortType,
                                          NodeParameterType, NodePortType)
{
    if (m_suppressTypeSwitch || !TypesRegistry::instance()->hasParameterEditor(toInt(newParamType)))
        return;
    const NodeParameterType old = m_data->type();
    QByteArray oldData;
    {
        // Taken before changeType(), while the editor still holds the old settings: the old type
        // as qint32, then its type data. The list passes these bytes on to the undo command.
        QDataStream out(&oldData, QIODevice::WriteOnly);
        out << qint32(toInt(old));
        m_data->editor()->saveToStream(out, SettingsPart::TypeData);
    }
    if (m_data->changeType(newParamType))
        rebuildSettingsEditor();
    m_section->setIcon(m_typePicker->currentIcon());
    emit typeChanged(this, old, newParamType, oldData);
}

