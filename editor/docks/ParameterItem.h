#pragma once

#include "editor/docks/EntrySection.h"
#include "model/parameters/BaseNodeParameterEditor.h"
#include "model/types/NodePortType.h"

#include <QByteArray>
#include <QSharedPointer>

class FocusCheckBox;
class FocusLineEdit;
class ParameterData;
class QLabel;
class TypesTreeComboBox;

// One section of the parameters list: an action's parameter or a custom
// node's input. It owns its ParameterData (data handed to it are copied);
// its form (identifier, label, tooltip, checkable, checked by default, type,
// then the type's settings rows) is built at the first expansion.
class ParameterItem : public EntrySection
{
    Q_OBJECT
public:
    ParameterItem(QWidget* content, bool inputsMode, NodeParameterType type);
    ~ParameterItem() override;

    const bool inputsMode;

    QSharedPointer<ParameterData> parameterData() const { return m_data; }
    QString identifier() const override;
    void showIdentifier(const QString& id) override;
    // The whole state (mode 0: common fields and the type's settings).
    void writeRecord(QDataStream& out) const override;
    void updateHeader() override;
    // Copies identifier, caption, tooltip, both flags, the type and its
    // settings from the other record.
    void setParameterData(const QSharedPointer<ParameterData>& data);
    // Switches the type as the item's own doing: no signal.
    void setParameterType(NodeParameterType type);

    // The fields shown (the value of the record before the body exists).
    void showCaption(const QString& caption);
    void showTooltip(const QString& tooltip);
    void showCheckable(bool checkable);
    void showChecked(bool checked);

    FocusLineEdit* captionField() const { return m_captionField; }
    FocusLineEdit* tooltipField() const { return m_tooltipField; }
    FocusCheckBox* checkableBox() const { return m_checkableBox; }
    FocusCheckBox* checkedBox() const { return m_checkedBox; }
    QLabel* checkedLabel() const { return m_checkedLabel; }
    TypesTreeComboBox* typePicker() const { return m_typePicker; }

signals:
    void nameChanged(ParameterItem* param, QString old_value, QString new_value);
    void captionChanged(ParameterItem* param, QString old_value, QString new_value);
    void tooltipChanged(ParameterItem* param, QString old_value, QString new_value);
    void checkableChanged(ParameterItem* param, bool old_value, bool new_value);
    void checkedChanged(ParameterItem* param, bool old_value, bool new_value);
    void typeChanged(ParameterItem* param, NodeParameterType old_type, NodeParameterType new_type,
                     QByteArray old_data);
    void typeDataChanged(ParameterItem* param, BaseNodeParameterEditor* typeData, int32_t changes_id);

public slots:
    void buildBody();
    void onIdEditFinished();
    void onCaptionEditFinished();
    void onTooltipTextChanged(const QString& new_text);
    void onTooltipFocusIn();
    void onTooltipFocusOut();
    void onCheckBoxCheckableToggled(bool checked);
    void onCheckableFocusIn();
    void onCheckableFocusOut();
    void onCheckBoxCheckedToggled(bool checked);
    void onCheckedFocusIn();
    void onCheckedFocusOut();
    void onParameterTypeDataChanged(BaseNodeParameterEditor* typeData, int32_t changes_id);
    void onComboBoxTypeChanged(NodeParameterType newParamType, NodePortType newPortType,
                               NodeParameterType oldParamType, NodePortType oldPortType);
    void updateSizes(BaseNodeParameterEditor* typeData);

private:
    void rebuildSettingsEditor();
    void connectEditor();

    QSharedPointer<ParameterData> m_data;
    FocusLineEdit* m_captionField = nullptr;
    FocusLineEdit* m_tooltipField = nullptr;
    FocusCheckBox* m_checkableBox = nullptr;
    FocusCheckBox* m_checkedBox = nullptr;
    QLabel* m_checkedLabel = nullptr;
    TypesTreeComboBox* m_typePicker = nullptr;
    QString m_savedTooltip;
    bool m_savedCheck = false;
    bool m_suppressTypeSwitch = false;
};
