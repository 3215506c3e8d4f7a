#pragma once
#include "model/parameters/ValueNodeParameter.h"

class FocusCheckBox;

// The live Boolean input: a check box in the node body and in the prompt
// row. Native value type: bool.
class BooleanNodeParameter : public ValueNodeParameter
{
    Q_OBJECT
public:
    BooleanNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;
    // Read as loadFromJson reads them: the base's reading of a Boolean.
    bool readsParsedJson() const override { return m_value->readsParsedJson(); }

public slots:
    // The prompt row's box changed: the value follows, with no undo.
    void onValueChanged(int new_state);

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
    void takeItemValue() override;

private:
    bool currentValue() const;

    QPointer<FocusCheckBox> m_valueCheckBox;
};
