#pragma once

#include "editor/docks/EntrySection.h"
#include "model/portdataeditors/BaseNodePortDataEditor.h"
#include "model/types/NodePortType.h"

#include <QByteArray>
#include <QSharedPointer>

class FocusLineEdit;
class QComboBox;
class QStandardItemModel;
class VariableData;

// One section of the variables list: a variable of an action or custom
// node, or an output of a custom node. It owns its VariableData (data handed
// to it are copied) and the value editor of the default value; its form
// (caption for outputs, identifier, type, then the default value's rows) is
// built at the first expansion.
class VariableItem : public EntrySection
{
    Q_OBJECT
public:
    VariableItem(QWidget* content, bool outputsMode, const QString& dragFormat, NodePortType type);
    ~VariableItem() override;

    const bool outputsMode;

    QSharedPointer<VariableData> variableData() const { return m_data; }
    QSharedPointer<BaseNodePortDataEditor> valueEditor() const { return m_editor; }
    QString identifier() const override;
    void showIdentifier(const QString& id) override;
    // The stream form of the record.
    void writeRecord(QDataStream& out) const override;
    void updateHeader() override;
    void showCaption(const QString& caption);
    // Copies caption (outputs), identifier, type and default value.
    void setVariableData(const QSharedPointer<VariableData>& data);
    // Switches the type as the item's own doing: no signal; a type the mode
    // does not offer changes nothing.
    void setVariableType(NodePortType type);
    // false: the record's value into the editor; true: the editor's value
    // into the record.
    void syncValue(bool toData);

    // The default value's stream form as it was before the last type switch
    // the user made (the type command records it).
    const QByteArray& lastTypeSwitchValue() const { return m_valueBeforeSwitch; }

    FocusLineEdit* captionField() const { return m_captionField; }
    QComboBox* typePicker() const { return m_typePicker; }

    // The types of a mode, in registration order (Sequence for outputs only).
    static QList<int> modeTypes(bool outputsMode);
    // The picker model of a mode, shared for the whole run.
    static QStandardItemModel* typeModel(bool outputsMode);

signals:
    void identifierEditFinished(VariableItem* var, QString old_value, QString new_value);
    void captionEditFinished(VariableItem* var, QString old_value, QString new_value);
    void typeChanged(VariableItem* var, NodePortType old_type, NodePortType new_type);
    void typeDataChanged(VariableItem* param, BaseNodePortDataEditor* typeData, int32_t changes_id);

public slots:
    void buildBody();
    void onIdEditFinished();
    void onIdEditFocusOut();
    void onCaptionEditFinished();
    void onVariableTypeDataChanged(BaseNodePortDataEditor* typeData, int32_t changes_id);
    void onComboBoxTypeIndexChanged(int index);

private:
    void replaceEditor();
    void rebuildValueEditor();
    void selectTypeInPicker(NodePortType type);

    QSharedPointer<VariableData> m_data;
    QSharedPointer<BaseNodePortDataEditor> m_editor;
    FocusLineEdit* m_captionField = nullptr;
    QComboBox* m_typePicker = nullptr;
    bool m_suppressTypeSwitch = false;
    QByteArray m_valueBeforeSwitch;
};
