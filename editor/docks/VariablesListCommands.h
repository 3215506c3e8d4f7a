#pragma once

#include "editor/docks/EntryListCommands.h"
#include "model/types/NodePortType.h"

class VariablesEditorWidget;

// The undo commands of the variables list, worded for variables or for a
// custom node's outputs by the list's mode.

// A change of the default value: the value editor's records of the value
// before and after, replayed into the editor and copied into the record.
class VarItemTypeDataChangedUndoCommand : public EntryListCommand
{
public:
    VarItemTypeDataChangedUndoCommand(VariablesEditorWidget* list, int index, int changesId);
    void undo() override;
    void redo() override;

private:
    void replay(QDataStream& in, bool undo);

    int m_index;
    int m_changesId;
    EntryRecord m_undo;
    EntryRecord m_redo;
};

class VarItemCaptionChangedUndoCommand : public EntryListCommand
{
public:
    VarItemCaptionChangedUndoCommand(VariablesEditorWidget* list, int index, const QString& oldValue,
                                     const QString& newValue);
    void undo() override;
    void redo() override;

private:
    void apply(const QString& from, const QString& to);

    int m_index;
    QString m_new;
    QString m_old;
};

class VarItemNameChangedUndoCommand : public EntryRenameCommand
{
public:
    VarItemNameChangedUndoCommand(VariablesEditorWidget* list, int index, const QString& oldId,
                                  const QString& newId);
};

// A type switch. The old default value is recorded with it (the switch
// resets it to the new type's default), so that undo brings the entry back
// as it was.
class VarItemTypeChangedUndoCommand : public EntryListCommand
{
public:
    VarItemTypeChangedUndoCommand(VariablesEditorWidget* list, int index, NodePortType newType,
                                  NodePortType oldType, const QByteArray& oldValue);
    void undo() override;
    void redo() override;

private:
    VariablesEditorWidget* variables() const;

    int m_index;
    NodePortType m_new;
    NodePortType m_old;
    QByteArray m_oldValue;
    EntryRecord m_receiver;
};

class VarItemMoveUndoCommand : public EntryMoveCommand
{
public:
    VarItemMoveUndoCommand(VariablesEditorWidget* list, int from, int to);
};

class VarItemDelUndoCommand : public EntryDeleteCommand
{
public:
    VarItemDelUndoCommand(VariablesEditorWidget* list, int index);
};

class VarItemAddUndoCommand : public EntryAddCommand
{
public:
    VarItemAddUndoCommand(VariablesEditorWidget* list, int index);
    void redo() override;
};

class VarItemDuplicateUndoCommand : public EntryDuplicateCommand
{
public:
    VarItemDuplicateUndoCommand(VariablesEditorWidget* list, int source);
};

class VarItemsClearUndoCommand : public EntriesClearCommand
{
public:
    explicit VarItemsClearUndoCommand(VariablesEditorWidget* list);
};
