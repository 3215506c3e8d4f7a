#pragma once

#include "editor/docks/EntryListWidget.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/types/NodePortType.h"

#include <QByteArray>
#include <QSharedPointer>

class ParameterData;
class ParameterItem;

// The list editor of an action's parameters (inputsMode false) or of a
// custom node's inputs (true): one section per entry, every user edit one
// undo command handed out with newUndoCommandAdded, and a signal by index
// for everything that changed, so that the window keeps its graph in step.
// Sections reorder by dragging; variables and outputs dropped on the list
// become new parameters.
class ParametersEditorWidget : public EntryListWidget
{
    Q_OBJECT
public:
    ParametersEditorWidget(QWidget* parent, bool inputsMode);
    ~ParametersEditorWidget() override;

    // The format version the list and its undo commands read back the
    // settings records they wrote themselves with: this build's own.
    static constexpr qint32 kRecordVersion = 252;

    const bool inputsMode;

    ParameterItem* addNewParameter(bool withUndo);
    ParameterItem* addParameterData(const QSharedPointer<ParameterData>& data);
    void clearParameters(bool withUndo);
    ParameterItem* parameterAt(int index) const;
    bool removeParameterAt(int index);

    ParameterItem* createParameterItem(const QString& baseId, int index, NodeParameterType type);
    ParameterItem* insertParameterData(const QSharedPointer<ParameterData>& data, int index);
    void removeParameterItem(int index, ParameterItem* item);
    bool moveParameter(int from, int to, ParameterItem* item = nullptr);
    ParameterItem* duplicateParameter(int index, bool withUndo);
    ParameterItem* addParameterOfType(NodeParameterType type, const QString& id, const QString& caption);

    // The shared operations of the commands.
    bool removeEntryAt(int index) override { return removeParameterAt(index); }
    EntrySection* insertRecord(QDataStream& record, int index) override;
    EntrySection* duplicateEntry(int index, bool withUndo) override;
    void clearEntries(bool withUndo) override { clearParameters(withUndo); }
    QByteArray dragPayload(const EntrySection* entry) const override;
    bool acceptsExternal(const QMimeData& data) const override;
    void dropExternal(const QMimeData& data) override;
    void announceMoved(int from, int to) override { emit parameterMoved(from, to); }
    void announceIdChanged(int index, const QString& oldId, const QString& newId) override;
    void announceBeforeDelete(int index, QDataStream& data) override { emit parameterBeforeDelete(index, data); }
    void announceAfterUndoDelete(int index, QDataStream& data) override
    {
        emit parameterAfterUndoDelete(index, data);
    }
    void announceBeforeClear(QDataStream& data) override { emit parametersBeforeClear(data); }
    void announceAfterUndoClear(QDataStream& data) override { emit parametersAfterUndoClear(data); }

    // The wording of the mode: "parameter" or "input".
    QString word(const char* parameterText, const char* inputText) const;

signals:
    void parameterBeforeDelete(int32_t index, QDataStream& data);
    void parameterAfterUndoDelete(int32_t index, QDataStream& data);
    void parametersBeforeClear(QDataStream& data);
    void parametersAfterUndoClear(QDataStream& data);
    void parameterBeforeTypeChange(int32_t index, QDataStream& data);
    void parameterAfterUndoTypeChange(int32_t index, QDataStream& data);
    void parameterAdded(ParameterItem* param, int32_t index);
    void parameterRemoved(ParameterItem* param, int32_t index);
    void parametersCleared();
    void parameterIdChanged(int32_t index, QString old_value, QString new_value);
    void parameterTypeChanged(int32_t index, NodeParameterType old_type, NodeParameterType new_type);
    void parameterCaptionChanged(int32_t index, QString old_value, QString new_value);
    void parameterMoved(int32_t fromIndex, int32_t toIndex);
    // Declared for the window's connections; reorders are told by
    // parameterMoved alone.
    void parameterMovedDown(int32_t index);
    void parameterMovedUp(int32_t index);

public slots:
    void onIdChanged(ParameterItem* param, QString old_value, QString new_value);
    void onTypeChanged(ParameterItem* param, NodeParameterType old_type, NodeParameterType new_type,
                       QByteArray old_data);
    void onCaptionChanged(ParameterItem* param, QString old_value, QString new_value);
    void onTooltipChanged(ParameterItem* param, QString old_value, QString new_value);
    void onCheckableChanged(ParameterItem* param, bool old_value, bool new_value);
    void onCheckedChanged(ParameterItem* param, bool old_value, bool new_value);
    void onTypeDataChanged(ParameterItem* param, BaseNodeParameterEditor* typeData, int32_t changes_id);
    void onDuplicateButtonClicked(ParameterItem* param);
    void onDeleteButtonClicked(ParameterItem* param);
    void onDragStarted(ParameterItem* item, QPoint shiftPos);
    void onDraggingOver(ParameterItem* item);

protected:
    SectionPlaceholderWidget* makePlaceholder() override;
    QUndoCommand* makeMoveCommand(int from, int to) override;
};
