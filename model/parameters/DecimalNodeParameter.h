#pragma once
#include "model/parameters/ValueNodeParameter.h"

#include "model/widgets/FocusDoubleSpinBox.h"

// The live Decimal input: a number in the node body and a spin box with the
// settings' range, step, units and special-value text in the prompt row.
// Native value type: double.
class DecimalNodeParameter : public ValueNodeParameter
{
    Q_OBJECT
public:
    DecimalNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;

    FocusDoubleSpinBox* rowSpinBox() const { return m_spinBox; }

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
    void takeItemValue() override;

private:
    double currentValue() const;
    void storeValue(double value);

    QPointer<FocusDoubleSpinBox> m_spinBox;
};
