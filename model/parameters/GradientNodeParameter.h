#pragma once
#include "base/values/GradientData.h"
#include "model/parameters/ValueNodeParameter.h"

#include "model/editors/GradientSelectorWidget.h"

// The live Gradient input: a preview in the node body and a gradient
// selector in the prompt row. Native value type: GradientData. Settings whose
// gradient lacks colour or opacity stops start the input at the default
// gradient.
class GradientNodeParameter : public ValueNodeParameter
{
    Q_OBJECT
public:
    GradientNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;

    GradientSelectorWidget* rowSelector() const { return m_selector; }

public slots:
    // The row's selector shows a gradient: stored as the value, no undo.
    void onValueChanged(GradientData new_gradient);

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
    void takeItemValue() override;

private:
    GradientData currentValue() const;

    QPointer<GradientSelectorWidget> m_selector;
};
