/*
 * Undoes and redoes edits of the variables list. Commands hold an entry's index rather than a
 * pointer, as an item can be deleted and made anew while the command waits; the undo stack's
 * strict order makes the index fit again when its turn comes. Commands for a value, a caption or a
 * type do their own replay here, and the others pass wording to a shared base.
 */
#include "editor/docks/VariablesListCommands.h"

#include "editor/docks/VariableItem.h"
#include "editor/docks/VariablesEditorWidget.h"
#include "model/context/VariableData.h"
#include "model/types/BaseNodePortData.h"
#include "model/portdataeditors/BaseNodePortDataEditor.h"

VarItemTypeDataChangedUndoCommand::VarItemTypeDataChangedUndoCommand(VariablesEditorWidget* list, int index,
                                                                     int changesId)
    : EntryListCommand(list, QString())
    , m_index(index)
    , m_changesId(changesId)
{
    // Both records are written in one call, the redo one first. If the index has no entry, they
    // stay empty and the command has no text.
    if (VariableItem* item = list->variableAt(index)) {
        item->valueEditor()->writeUndoData(changesId, m_redo.stream(), m_undo.stream());
        setText(item->valueEditor()->undoText(changesId, list->outputsMode));
    }
}

void VarItemTypeDataChangedUndoCommand::replay(QDataStream& in, bool undo)
{
    VariableItem* item = static_cast<VariablesEditorWidget*>(m_list)->variableAt(m_index);
    if (!item)
        return;
    // Undo and redo differ only in the record and the flag passed in. The editor is changed first,
    // then syncValue copies its value into the record.
    item->valueEditor()->applyUndoData(m_changesId, in, undo);
    item->syncValue(true);
}

void VarItemTypeDataChangedUndoCommand::undo()
{
    replay(m_undo.atStart(), true);
}

void VarItemTypeDataChangedUndoCommand::redo()
{
    // Pushing a command on a QUndoStack calls redo() at once, but the user's edit has been made by
    // then, so that first run does nothing.
    if (firstRedo())
        return;
    replay(m_redo.atStart(), false);
}

VarItemCaptionChangedUndoCommand::VarItemCaptionChangedUndoCommand(VariablesEditorWidget* list, int index,
                                                                   const QString& oldValue, const QString& newValue)
    : EntryListCommand(list, VariablesEditorWidget::tr("change output caption"))
    , m_index(index)
    , m_new(newValue)
    , m_old(oldValue)
{}

// Serves both directions. Undoing a change from "A" to "B" runs with from "B" and to "A", and the
// signal reports it that way round.
void VarItemCaptionChangedUndoCommand::apply(const QString& from, const QString& to)
{
    auto* variables = static_cast<VariablesEditorWidget*>(m_list);
    VariableItem* item = variables->variableAt(m_index);
    if (!item)
        return;
    if (item->outputsMode)
        item->showCaption(to);
    emit variables->variableCaptionChanged(m_index, from, to);
}

void VarItemCaptionChangedUndoCommand::undo()
{
    apply(m_new, m_old);
}

void VarItemCaptionChangedUndoCommand::redo()
{
    if (firstRedo())
        return;
    apply(m_old, m_new);
}

VarItemNameChangedUndoCommand::VarItemNameChangedUndoCommand(VariablesEditorWidget* list, int index,
                                                             const QString& oldId, const QString& newId)
    : EntryRenameCommand(list, index, oldId, newId, list->word("change variable name", "change output name"))
{}

// The new type comes before the old one in the parameters. oldValue holds the default value as it
// was before the switch.
VarItemTypeChangedUndoCommand::VarItemTypeChangedUndoCommand(VariablesEditorWidget* list, int index,
                                                             NodePortType newType, NodePortType oldType,
                                                             const QByteArray& oldValue)
    : EntryListCommand(list, list->word("change variable type", "change output type"))
    , m_index(index)
    , m_new(newType)
    , m_old(oldType)
    , m_oldValue(oldValue)
{}

VariablesEditorWidget* VarItemTypeChangedUndoCommand::variables() const
{
    return static_cast<VariablesEditorWidget*>(m_list);
}

void VarItemTypeChangedUndoCommand::undo()
{
    VariableItem* item = variables()->variableAt(m_index);
    if (!item)
        return;
    // The type goes back first, so that value() below is an object of the old type, which can read
    // the bytes recorded from it.
    item->setVariableType(m_old);
    // The switch started the old type at its default: the recorded value
    // comes back.
    if (BaseNodePortData* value = item->variableData()->value()) {
        QDataStream in(m_oldValue);
        // The value was read straight into the record, so this sync runs the other way, from
        // record to editor. After a failed read it is skipped.
        if (value->read(in))
            item->syncValue(false);
    }
    emit variables()->variableTypeChanged(m_index, m_new, m_old);
    // Listeners get back the stream they could write to in variableBeforeTypeChange. It comes
    // last, when type and value are restored.
    emit variables()->variableAfterUndoTypeChange(m_index, m_receiver.atStart());
}

void VarItemTypeChangedUndoCommand::redo()
{
    // Sent before the firstRedo() check, because listeners must be able to store their data on the
    // first run too; undo() hands it back to them.
    emit variables()->variableBeforeTypeChange(m_index, m_receiver.atStart());
    if (firstRedo())
        return;
    if (VariableItem* item = variables()->variableAt(m_index)) {
        item->setVariableType(m_new);
        emit variables()->variableTypeChanged(m_index, m_old, m_new);
    }
}

VarItemMoveUndoCommand::VarItemMoveUndoCommand(VariablesEditorWidget* list, int from, int to)
    : EntryMoveCommand(list, from, to, list->word("move variable", "move output"))
{}

VarItemDelUndoCommand::VarItemDelUndoCommand(VariablesEditorWidget* list, int index)
    : EntryDeleteCommand(list, index, list->word("remove variable", "remove output"))
{}

VarItemAddUndoCommand::VarItemAddUndoCommand(VariablesEditorWidget* list, int index)
    : EntryAddCommand(list, index, list->word("add variable", "add output"))
{}

// The scroll has no firstRedo() check, so it follows the push as well as later redos.
void VarItemAddUndoCommand::redo()
{
    EntryAddCommand::redo();
    static_cast<VariablesEditorWidget*>(m_list)->scrollToEnd();
}

// source is the index of the entry copied from; its copy stands at source + 1.
VarItemDuplicateUndoCommand::VarItemDuplicateUndoCommand(VariablesEditorWidget* list, int source)
    : EntryDuplicateCommand(list, source, list->word("duplicate variable", "duplicate output"))
{}

VarItemsClearUndoCommand::VarItemsClearUndoCommand(VariablesEditorWidget* list)
    : EntriesClearCommand(list, list->word("clear variables", "clear outputs"))
{}
