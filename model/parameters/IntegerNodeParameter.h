#pragma once
#include "model/parameters/ValueNodeParameter.h"

class FocusSpinBox;

// The live Integer input: a number in the node body and a spin box with the
// settings' range, step, units and special-value text in the prompt row.
// Native value type: std::int32_t. Values are read unclamped; only a spin box
// clamps what it shows.
class IntegerNodeParameter : public ValueNodeParameter
{
    Q_OBJECT
public:
    IntegerNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
    void takeItemValue() override;

private:
    std::int32_t currentValue() const;
    void storeValue(int value);

    QPointer<FocusSpinBox> m_valueSpinBox;
};
