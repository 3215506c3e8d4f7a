#include "editor/docks/VariableItem.h"

#include "editor/widgets/CollapseWidget.h"
#include "model/context/VariableData.h"
#include "model/parameters/items/ItemSupport.h"
#include "model/typepickers/ValueTypeIcon.h"
#include "model/types/BaseNodePortData.h"
#include "model/portdataeditors/BaseNodePortDataEditor.h"
#include "model/types/TypesRegistry.h"
#include "model/widgets/FocusLineEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QStandardItemModel>

namespace {

constexpr int kTypeIdRole = Qt::UserRole + 1;

} // namespace

QList<int> VariableItem::modeTypes(bool outputsMode)
{
    const TypesRegistry& types = *TypesRegistry::instance();
    return outputsMode ? types.allPortTypes() : types.portTypes();
}

QStandardItemModel* VariableItem::typeModel(bool outputsMode)
{
    // One per mode, kept for the whole run and shared by every picker.
    static QStandardItemModel* models[2] = {};
    QStandardItemModel*& model = models[outputsMode ? 1 : 0];
    if (!model) {
        model = new QStandardItemModel;
        for (int type : modeTypes(outputsMode)) {
            auto* entry = new QStandardItem(valueTypeIcon(type), TypesRegistry::instance()->portTypeName(type));
            entry->setData(type, kTypeIdRole);
            model->appendRow(entry);
        }
    }
    return model;
}

VariableItem::VariableItem(QWidget* content, bool outputs, const QString& dragFormat, NodePortType type)
    : EntrySection(content, dragFormat)
    , outputsMode(outputs)
    , m_data(QSharedPointer<VariableData>::create(type))
{
    replaceEditor();
    connect(m_section, &CollapseWidget::aboutToExpand, this, &VariableItem::buildBody);
    updateHeader();
}

VariableItem::~VariableItem() = default;

void VariableItem::replaceEditor()
{
    if (m_editor)
        m_editor->destroyWidgets();
    const TypesRegistry& types = *TypesRegistry::instance();
    BaseNodePortDataEditor* editor = types.createPortDataEditor(toInt(m_data->type()));
    if (!editor)
        editor = types.createPortDataEditor(toInt(NodePortType::Boolean));
    m_editor.reset(editor);
    connect(editor, &BaseNodePortDataEditor::variableTypeDataChanged, this, &VariableItem::onVariableTypeDataChanged);
    syncValue(false);
}

QString VariableItem::identifier() const
{
    return m_data->id();
}

void VariableItem::showIdentifier(const QString& id)
{
    m_data->setId(id);
    if (m_identifierField)
        m_identifierField->setText(id);
}

void VariableItem::showCaption(const QString& caption)
{
    m_data->setCaption(caption);
    if (m_captionField)
        m_captionField->setText(caption);
    updateHeader();
}

void VariableItem::writeRecord(QDataStream& out) const
{
    m_data->writeToStream(out);
}

void VariableItem::updateHeader()
{
    const int type = toInt(m_data->type());
    const QString shown = outputsMode && !m_data->caption().isEmpty() ? m_data->caption() : m_data->id();
    setHeader(QStringLiteral("%1 (%2)").arg(shown, TypesRegistry::instance()->portTypeName(type)),
              valueTypeIcon(type));
}

void VariableItem::syncValue(bool toData)
{
    BaseNodePortData* value = m_data->value();
    if (!value || !m_editor)
        return;
    if (toData) {
        const QSharedPointer<BaseNodePortData> current = m_editor->portData();
        if (current && current->typeId() == value->typeId())
            value->copyValueFrom(*current);
    } else if (m_editor->typeId() == value->typeId()) {
        m_editor->setPortData(*value);
    }
}

void VariableItem::selectTypeInPicker(NodePortType type)
{
    if (!m_typePicker)
        return;
    const int row = static_cast<int>(modeTypes(outputsMode).indexOf(toInt(type)));
    if (row < 0)
        return;
    m_suppressTypeSwitch = true;
    m_typePicker->setCurrentIndex(row);
    m_suppressTypeSwitch = false;
}

void VariableItem::buildBody()
{
    if (hasBody())
        return;
    ensureForm();
    if (outputsMode) {
        m_captionField = new FocusLineEdit(frame());
        m_captionField->setText(m_data->caption());
        addRow(tr("Caption:"), m_captionField, tr("Output's caption"));
    }
    m_identifierField = makeIdentifierField(m_data->id());
    addRow(tr("Identifier:"), m_identifierField, outputsMode ? tr("Output's name") : tr("Variable's name"));
    m_typePicker = new QComboBox(frame());
    // The process-wide Fusion style: a widget does not own the style it is
    // given, so a style made for each row would never be freed.
    if (QStyle* fusion = bodyitems::fusionStyle())
        m_typePicker->setStyle(fusion);
    m_typePicker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_typePicker->setModel(typeModel(outputsMode));
    selectTypeInPicker(m_data->type());
    addRow(tr("Type:"), m_typePicker, outputsMode ? tr("Output's type") : tr("Variable's type"));
    m_firstTypeRow = form()->rowCount();
    m_endTypeRow = m_firstTypeRow;
    rebuildValueEditor();

    connect(m_identifierField, &QLineEdit::editingFinished, this, &VariableItem::onIdEditFinished);
    connect(m_identifierField, &FocusLineEdit::focusOut, this, &VariableItem::onIdEditFocusOut);
    if (m_captionField)
        connect(m_captionField, &QLineEdit::editingFinished, this, &VariableItem::onCaptionEditFinished);
    connect(m_typePicker, &QComboBox::currentIndexChanged, this, &VariableItem::onComboBoxTypeIndexChanged);
}

void VariableItem::rebuildValueEditor()
{
    if (!hasBody())
        return;
    while (m_endTypeRow > m_firstTypeRow)
        form()->takeRow(--m_endTypeRow);
    updateHeader();
    if (m_editor->hasWidgets()) {
        m_editor->setupAsDefault(form(), m_endTypeRow, frame(), outputsMode);
        syncValue(false);
        m_editor->setVisible(false);
        m_editor->setVisible(true);
    }
    relayoutBody();
}

void VariableItem::setVariableType(NodePortType type)
{
    if (m_editor && m_editor->typeId() == toInt(type) && m_data->type() == type)
        return;
    if (!modeTypes(outputsMode).contains(toInt(type)))
        return;
    selectTypeInPicker(type);
    m_data->setType(type);
    replaceEditor();
    updateHeader();
    rebuildValueEditor();
}

void VariableItem::setVariableData(const QSharedPointer<VariableData>& data)
{
    if (!data)
        return;
    if (outputsMode)
        showCaption(data->caption());
    showIdentifier(data->id());
    setVariableType(data->type());
    if (data->value() && m_data->value() && data->value()->typeId() == m_data->value()->typeId())
        m_data->value()->copyValueFrom(*data->value());
    if (toInt(data->type()) == m_editor->typeId())
        syncValue(false);
    updateHeader();
}

void VariableItem::onIdEditFinished()
{
    emit identifierEditFinished(this, m_data->id(), m_identifierField->text());
}

void VariableItem::onIdEditFocusOut()
{
    if (m_identifierField->text().isEmpty())
        m_identifierField->setText(m_data->id());
}

void VariableItem::onCaptionEditFinished()
{
    emit captionEditFinished(this, m_data->caption(), m_captionField->text());
}

void VariableItem::onVariableTypeDataChanged(BaseNodePortDataEditor* typeData, int32_t changes_id)
{
    emit typeDataChanged(this, typeData, changes_id);
}

void VariableItem::onComboBoxTypeIndexChanged(int index)
{
    if (m_suppressTypeSwitch || !m_typePicker->model() || index < 0 || index >= m_typePicker->model()->rowCount())
        return;
    const QVariant id = m_typePicker->model()->index(index, 0).data(kTypeIdRole);
    if (!id.isValid())
        return;
    m_section->setIcon(m_typePicker->itemIcon(index));
    bool number = false;
    const int type = id.toInt(&number);
    const TypesRegistry& types = *TypesRegistry::instance();
    if (!number || !types.hasPortDataEditor(type) || (type == toInt(NodePortType::Sequence) && !outputsMode))
        return;
    const NodePortType old = m_data->type();
    m_valueBeforeSwitch.clear();
    if (m_data->value()) {
        QDataStream out(&m_valueBeforeSwitch, QIODevice::WriteOnly);
        m_data->value()->write(out);
    }
    m_data->setType(static_cast<NodePortType>(type));
    replaceEditor();
    rebuildValueEditor();
    if (old != m_data->type())
        emit typeChanged(this, old, m_data->type());
}
