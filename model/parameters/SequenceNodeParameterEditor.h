#pragma once
#include "model/parameters/BaseNodeParameterEditor.h"

// The editor of the sequence input: no type data, no rows, no undo data.
class SequenceNodeParameterEditor : public BaseNodeParameterEditor
{
    Q_OBJECT
public:
    using BaseNodeParameterEditor::BaseNodeParameterEditor;

    int typeId() const override;
    void writeUndoValues(int changesId, QDataStream& before, QDataStream& after) override;
    void readUndoValue(int changesId, QDataStream& in, bool undo) override;
    void createWidgets(QFormLayout* form, int* row, QWidget* parent, bool isInput) override;
    void destroyWidgets() override;
    void setWidgetsVisible(bool visible) override;
    void insertRows(QFormLayout* form, int* row) override;
    QString undoText(int changesId, bool isInput) const override;
    BaseNodeParameter* createParameter(bool creationFlag) override;
};
