#pragma once

#include "editor/docks/EntryListWidget.h"
#include "model/portdataeditors/BaseNodePortDataEditor.h"
#include "model/types/NodePortType.h"

#include <QSharedPointer>

class VariableData;
class VariableItem;

// The list editor of the variables of an action or custom node
// (outputsMode false) or of a custom node's outputs (true): one section per
// entry, every user edit one undo command handed out with
// newUndoCommandAdded, and a signal by index for everything that changed.
// Sections reorder by dragging; parameters, and entries of the other kind
// of this list, dropped on it become new entries (never a Sequence variable).
class VariablesEditorWidget : public EntryListWidget
{
    Q_OBJECT
public:
    VariablesEditorWidget(QWidget* parent, bool outputsMode);
    ~VariablesEditorWidget() override;

    const bool outputsMode;

    VariableItem* addNewVariable();
    VariableItem* addVariableData(const QSharedPointer<VariableData>& data);
    void clearVariables(bool withUndo);
    VariableItem* variableAt(int index) const;
    bool removeVariableAt(int index);

    VariableItem* createVariableItem(const QString& id, int index, NodePortType type);
    VariableItem* insertVariableData(const QSharedPointer<VariableData>& data, int index);
    void removeVariableItem(int index, VariableItem* item);
    bool moveVariable(int from, int to, VariableItem* item = nullptr);
    VariableItem* duplicateVariable(int index, bool withUndo);
    VariableItem* addVariableOfType(NodePortType type, const QString& id, const QString& caption);
    void scrollToEnd() { scrollToEndSoon(); }

    bool removeEntryAt(int index) override { return removeVariableAt(index); }
    EntrySection* insertRecord(QDataStream& record, int index) override;
    EntrySection* duplicateEntry(int index, bool withUndo) override;
    void clearEntries(bool withUndo) override { clearVariables(withUndo); }
    QByteArray dragPayload(const EntrySection* entry) const override;
    bool acceptsExternal(const QMimeData& data) const override;
    void dropExternal(const QMimeData& data) override;
    void announceMoved(int from, int to) override { emit variableMoved(from, to); }
    void announceIdChanged(int index, const QString& oldId, const QString& newId) override
    {
        emit variableIdChanged(index, oldId, newId);
    }
    void announceBeforeDelete(int index, QDataStream& data) override { emit variableBeforeDelete(index, data); }
    void announceAfterUndoDelete(int index, QDataStream& data) override
    {
        emit variableAfterUndoDelete(index, data);
    }
    void announceBeforeClear(QDataStream& data) override { emit variablesBeforeClear(data); }
    void announceAfterUndoClear(QDataStream& data) override { emit variablesAfterUndoClear(data); }

    // The wording of the mode: "variable" or "output".
    QString word(const char* variableText, const char* outputText) const;

signals:
    void variableBeforeDelete(int32_t index, QDataStream& data);
    void variableAfterUndoDelete(int32_t index, QDataStream& data);
    void variablesBeforeClear(QDataStream& data);
    void variablesAfterUndoClear(QDataStream& data);
    void variableBeforeTypeChange(int32_t index, QDataStream& data);
    void variableAfterUndoTypeChange(int32_t index, QDataStream& data);
    void variableAdded(VariableItem* var, int32_t index);
    void variableRemoved(VariableItem* var, int32_t index);
    void variablesCleared();
    void variableIdChanged(int32_t index, QString old_value, QString new_value);
    void variableTypeChanged(int32_t index, NodePortType old_type, NodePortType new_type);
    void variableCaptionChanged(int32_t index, QString old_value, QString new_value);
    void variableMoved(int32_t fromIndex, int32_t toIndex);
    // Declared for the window's connections; reorders are told by
    // variableMoved alone.
    void variableMovedDown(int32_t index);
    void variableMovedUp(int32_t index);

public slots:
    void onIdChanged(VariableItem* var, QString old_value, QString new_value);
    void onCaptionChanged(VariableItem* var, QString old_value, QString new_value);
    void onTypeChanged(VariableItem* var, NodePortType old_type, NodePortType new_type);
    void onTypeDataChanged(VariableItem* var, BaseNodePortDataEditor* typeData, int32_t changes_id);
    void onDuplicateButtonClicked(VariableItem* var);
    void onDeleteButtonClicked(VariableItem* var);
    void onDragStarted(VariableItem* var, QPoint shiftPos);
    void onDraggingOver(VariableItem* var);

protected:
    SectionPlaceholderWidget* makePlaceholder() override;
    QUndoCommand* makeMoveCommand(int from, int to) override;
};
