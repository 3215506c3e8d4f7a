#include "editor/docks/ParametersListCommands.h"

#include "editor/docks/ParameterItem.h"
#include "editor/docks/ParametersEditorWidget.h"
#include "model/context/ParameterData.h"
#include "model/parameters/BaseNodeParameterEditor.h"

ParamUndoCommand::ParamUndoCommand(ParametersEditorWidget* list, int index, const QString& text)
    : EntryListCommand(list, text)
    , m_index(index)
{}

ParametersEditorWidget* ParamUndoCommand::parameters() const
{
    return static_cast<ParametersEditorWidget*>(m_list);
}

void ParamUndoCommand::undo()
{
    if (ParameterItem* item = parameters()->parameterAt(m_index))
        undoItem(item);
}

void ParamUndoCommand::redo()
{
    if (firstRedo())
        return;
    if (ParameterItem* item = parameters()->parameterAt(m_index))
        redoItem(item);
}

ParamItemNameChangedUndoCommand::ParamItemNameChangedUndoCommand(ParametersEditorWidget* list, int index,
                                                                 const QString& oldId, const QString& newId)
    : EntryRenameCommand(list, index, oldId, newId,
                         list->word("change parameter's name", "change input's name"))
{}

ParamItemTextChangedUndoCommand::ParamItemTextChangedUndoCommand(ParametersEditorWidget* list, int index,
                                                                 Setter setter, bool announce,
                                                                 const QString& oldValue, const QString& newValue,
                                                                 const QString& text)
    : ParamUndoCommand(list, index, text)
    , m_setter(setter)
    , m_announce(announce)
    , m_new(newValue)
    , m_old(oldValue)
{}

void ParamItemTextChangedUndoCommand::apply(ParameterItem* item, const QString& from, const QString& to)
{
    (item->*m_setter)(to);
    if (m_announce)
        emit parameters()->parameterCaptionChanged(m_index, from, to);
}

void ParamItemTextChangedUndoCommand::undoItem(ParameterItem* item)
{
    apply(item, m_new, m_old);
}

void ParamItemTextChangedUndoCommand::redoItem(ParameterItem* item)
{
    apply(item, m_old, m_new);
}

ParamItemCaptionChangedUndoCommand::ParamItemCaptionChangedUndoCommand(ParametersEditorWidget* list, int index,
                                                                       const QString& oldValue,
                                                                       const QString& newValue)
    : ParamItemTextChangedUndoCommand(list, index, &ParameterItem::showCaption, true, oldValue, newValue,
                                      list->word("change parameter's caption", "change input's caption"))
{}

ParamItemTooltipChangedUndoCommand::ParamItemTooltipChangedUndoCommand(ParametersEditorWidget* list, int index,
                                                                       const QString& oldValue,
                                                                       const QString& newValue)
    : ParamItemTextChangedUndoCommand(list, index, &ParameterItem::showTooltip, false, oldValue, newValue,
                                      list->word("change parameter's tooltip", "change input's tooltip"))
{}

ParamItemFlagChangedUndoCommand::ParamItemFlagChangedUndoCommand(ParametersEditorWidget* list, int index,
                                                                 bool checkedFlag, bool oldValue, bool newValue,
                                                                 const QString& text)
    : ParamUndoCommand(list, index, text)
    , m_checkedFlag(checkedFlag)
    , m_new(newValue)
    , m_old(oldValue)
{}

void ParamItemFlagChangedUndoCommand::apply(ParameterItem* item, bool value)
{
    if (m_checkedFlag)
        item->showChecked(value);
    else
        item->showCheckable(value);
}

void ParamItemFlagChangedUndoCommand::undoItem(ParameterItem* item)
{
    apply(item, m_old);
}

void ParamItemFlagChangedUndoCommand::redoItem(ParameterItem* item)
{
    apply(item, m_new);
}

ParamItemCheckableChangedUndoCommand::ParamItemCheckableChangedUndoCommand(ParametersEditorWidget* list,
                                                                           int index, bool oldValue, bool newValue)
    : ParamItemFlagChangedUndoCommand(
          list, index, false, oldValue, newValue,
          list->word("change parameter's checkable state", "change input's checkable state"))
{}

ParamItemCheckedChangedUndoCommand::ParamItemCheckedChangedUndoCommand(ParametersEditorWidget* list, int index,
                                                                       bool oldValue, bool newValue)
    : ParamItemFlagChangedUndoCommand(list, index, true, oldValue, newValue,
                                      list->word("change parameter's checked state", "change input's checked state"))
{}

ParamItemTypeDataChangedUndoCommand::ParamItemTypeDataChangedUndoCommand(ParametersEditorWidget* list, int index,
                                                                         int changesId)
    : ParamUndoCommand(list, index, QString())
    , m_changesId(changesId)
{
    if (ParameterItem* item = list->parameterAt(index)) {
        BaseNodeParameterEditor* editor = item->parameterData()->editor().data();
        editor->writeUndoValues(changesId, m_undo.stream(), m_redo.stream());
        setText(editor->undoText(changesId, list->inputsMode));
    }
}

void ParamItemTypeDataChangedUndoCommand::undoItem(ParameterItem* item)
{
    item->parameterData()->editor()->readUndoValue(m_changesId, m_undo.atStart(), true);
}

void ParamItemTypeDataChangedUndoCommand::redoItem(ParameterItem* item)
{
    item->parameterData()->editor()->readUndoValue(m_changesId, m_redo.atStart(), false);
}

ParamItemTypeChangedUndoCommand::ParamItemTypeChangedUndoCommand(ParametersEditorWidget* list, int index,
                                                                 NodeParameterType newType,
                                                                 NodeParameterType oldType,
                                                                 const QByteArray& oldData)
    : EntryListCommand(list, list->word("change parameter's type", "change input's type"))
    , m_index(index)
    , m_new(newType)
    , m_old(oldType)
    , m_oldData(oldData)
{}

ParametersEditorWidget* ParamItemTypeChangedUndoCommand::parameters() const
{
    return static_cast<ParametersEditorWidget*>(m_list);
}

void ParamItemTypeChangedUndoCommand::undo()
{
    ParameterItem* item = parameters()->parameterAt(m_index);
    if (!item)
        return;
    item->setParameterType(m_old);
    emit parameters()->parameterTypeChanged(m_index, m_new, m_old);
    QDataStream in(m_oldData);
    in.startTransaction();
    qint32 type = 0;
    in >> type;
    in.rollbackTransaction();
    in.resetStatus();
    const QSharedPointer<ParameterData> data = item->parameterData();
    data->changeType(static_cast<NodeParameterType>(type));
    int typeRead = 0;
    data->editor()->loadFromStream(in, SettingsPart::TypeData, typeRead, true,
                                   ParametersEditorWidget::kRecordVersion);
    QDataStream receiver(m_receiverData);
    emit parameters()->parameterAfterUndoTypeChange(m_index, receiver);
}

void ParamItemTypeChangedUndoCommand::redo()
{
    {
        m_receiverData.clear();
        QDataStream receiver(&m_receiverData, QIODevice::WriteOnly);
        emit parameters()->parameterBeforeTypeChange(m_index, receiver);
    }
    if (firstRedo())
        return;
    if (ParameterItem* item = parameters()->parameterAt(m_index)) {
        item->setParameterType(m_new);
        emit parameters()->parameterTypeChanged(m_index, m_old, m_new);
    }
}

ParamItemAddUndoCommand::ParamItemAddUndoCommand(ParametersEditorWidget* list, int index)
    : EntryAddCommand(list, index, list->word("add parameter", "add input"))
{}

ParamItemDuplicateCommand::ParamItemDuplicateCommand(ParametersEditorWidget* list, int source)
    : EntryDuplicateCommand(list, source, list->word("duplicate parameter", "duplicate input"))
{}

ParamItemMoveUndoCommand::ParamItemMoveUndoCommand(ParametersEditorWidget* list, int from, int to)
    : EntryMoveCommand(list, from, to, list->word("move parameter", "move input"))
{}

ParamItemDeleteUndoCommand::ParamItemDeleteUndoCommand(ParametersEditorWidget* list, int index)
    : EntryDeleteCommand(list, index, list->word("remove parameter", "remove input"))
{}

ParamItemsClearUndoCommand::ParamItemsClearUndoCommand(ParametersEditorWidget* list)
    : EntriesClearCommand(list, list->word("clear parameters", "clear inputs"))
{}
