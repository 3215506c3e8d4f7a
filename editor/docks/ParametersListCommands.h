#pragma once

#include "editor/docks/EntryListCommands.h"
#include "model/types/NodePortType.h"

class ParameterItem;
class ParametersEditorWidget;

// The undo commands of the parameters list, worded for parameters or for a
// custom node's inputs by the list's mode.

// The base of the commands that change one value of one parameter: undo
// and redo act on the item at the index, when there is one.
class ParamUndoCommand : public EntryListCommand
{
public:
    ParamUndoCommand(ParametersEditorWidget* list, int index, const QString& text);
    void undo() override;
    void redo() override;

protected:
    virtual void undoItem(ParameterItem* item) = 0;
    virtual void redoItem(ParameterItem* item) = 0;

    ParametersEditorWidget* parameters() const;
    int m_index;
};

class ParamItemNameChangedUndoCommand : public EntryRenameCommand
{
public:
    ParamItemNameChangedUndoCommand(ParametersEditorWidget* list, int index, const QString& oldId,
                                    const QString& newId);
};

// A caption or tooltip change: the record and the field take the text; a
// caption change is also announced.
class ParamItemTextChangedUndoCommand : public ParamUndoCommand
{
public:
    using Setter = void (ParameterItem::*)(const QString&);
    ParamItemTextChangedUndoCommand(ParametersEditorWidget* list, int index, Setter setter, bool announce,
                                    const QString& oldValue, const QString& newValue, const QString& text);

protected:
    void undoItem(ParameterItem* item) override;
    void redoItem(ParameterItem* item) override;

private:
    void apply(ParameterItem* item, const QString& from, const QString& to);

    Setter m_setter;
    bool m_announce;
    QString m_new;
    QString m_old;
};

class ParamItemCaptionChangedUndoCommand : public ParamItemTextChangedUndoCommand
{
public:
    ParamItemCaptionChangedUndoCommand(ParametersEditorWidget* list, int index, const QString& oldValue,
                                       const QString& newValue);
};

class ParamItemTooltipChangedUndoCommand : public ParamItemTextChangedUndoCommand
{
public:
    ParamItemTooltipChangedUndoCommand(ParametersEditorWidget* list, int index, const QString& oldValue,
                                       const QString& newValue);
};

// "Checkable:" (checkedFlag false) or "Ch. default:" (true).
class ParamItemFlagChangedUndoCommand : public ParamUndoCommand
{
public:
    ParamItemFlagChangedUndoCommand(ParametersEditorWidget* list, int index, bool checkedFlag, bool oldValue,
                                    bool newValue, const QString& text);

protected:
    void undoItem(ParameterItem* item) override;
    void redoItem(ParameterItem* item) override;

private:
    void apply(ParameterItem* item, bool value);

    bool m_checkedFlag;
    bool m_new;
    bool m_old;
};

class ParamItemCheckableChangedUndoCommand : public ParamItemFlagChangedUndoCommand
{
public:
    ParamItemCheckableChangedUndoCommand(ParametersEditorWidget* list, int index, bool oldValue, bool newValue);
};

class ParamItemCheckedChangedUndoCommand : public ParamItemFlagChangedUndoCommand
{
public:
    ParamItemCheckedChangedUndoCommand(ParametersEditorWidget* list, int index, bool oldValue, bool newValue);
};

// A change of one of the type's settings, replayed by the settings editor
// from the values it recorded before and after.
class ParamItemTypeDataChangedUndoCommand : public ParamUndoCommand
{
public:
    ParamItemTypeDataChangedUndoCommand(ParametersEditorWidget* list, int index, int changesId);

protected:
    void undoItem(ParameterItem* item) override;
    void redoItem(ParameterItem* item) override;

private:
    int m_changesId;
    EntryRecord m_undo;
    EntryRecord m_redo;
};

// A type switch: undo brings the old type back with its own settings, which
// the switch had reset to the new type's defaults.
class ParamItemTypeChangedUndoCommand : public EntryListCommand
{
public:
    ParamItemTypeChangedUndoCommand(ParametersEditorWidget* list, int index, NodeParameterType newType,
                                    NodeParameterType oldType, const QByteArray& oldData);
    void undo() override;
    void redo() override;

private:
    ParametersEditorWidget* parameters() const;

    int m_index;
    NodeParameterType m_new;
    NodeParameterType m_old;
    QByteArray m_oldData;
    QByteArray m_receiverData;
};

class ParamItemAddUndoCommand : public EntryAddCommand
{
public:
    ParamItemAddUndoCommand(ParametersEditorWidget* list, int index);
};

class ParamItemDuplicateCommand : public EntryDuplicateCommand
{
public:
    ParamItemDuplicateCommand(ParametersEditorWidget* list, int source);
};

class ParamItemMoveUndoCommand : public EntryMoveCommand
{
public:
    ParamItemMoveUndoCommand(ParametersEditorWidget* list, int from, int to);
};

class ParamItemDeleteUndoCommand : public EntryDeleteCommand
{
public:
    ParamItemDeleteUndoCommand(ParametersEditorWidget* list, int index);
};

class ParamItemsClearUndoCommand : public EntriesClearCommand
{
public:
    explicit ParamItemsClearUndoCommand(ParametersEditorWidget* list);
};
