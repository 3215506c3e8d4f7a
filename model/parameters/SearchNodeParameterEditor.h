#pragma once
#include "model/parameters/BaseNodeParameterEditor.h"

// The Search type has no type data: its editor adds no rows and records no
// undo steps.
class SearchNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    explicit SearchNodeParameterEditor(QSharedPointer<BaseNodeParameterSettings> settings);

    int typeId() const override;
    void writeUndoValues(int changesId, QDataStream& before, QDataStream& after) override;
    void readUndoValue(int changesId, QDataStream& in, bool undo) override;
    bool hasTypeData() const override;
    void createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput) override;
    void destroyWidgets() override;
    void setWidgetsVisible(bool visible) override;
    void insertRows(QFormLayout* form, int* row) override;
    // Empty: there is nothing to undo.
    QString undoText(int changesId, bool isInput) const override;
    BaseNodeParameter* createParameter(bool creationFlag) override;
};
