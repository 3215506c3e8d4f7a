#pragma once
#include "model/parameters/ValueNodeParameter.h"

#include "model/widgets/ColorSelectorWidget.h"

// The live Color input: a swatch in the node body and a colour selector in
// the prompt row. Native value type: QColor.
class ColorNodeParameter : public ValueNodeParameter
{
    Q_OBJECT
public:
    ColorNodeParameter(bool creationFlag, QSharedPointer<BaseNodeParameterSettings> settings);

    QHBoxLayout* createRowWidgets() override;
    void refreshValueWidgets() override;
    QtNodes::NodeDataType dataType() const override;

    ColorSelectorWidget* rowSelector() const { return m_selector; }

public slots:
    // The row's selector took a colour: stored as the value, no undo.
    void onValueChanged(QColor new_color);

protected:
    QSharedPointer<BaseNodeWidgetItem> createValueItem(int height) override;
    void takeItemValue() override;

private:
    QColor currentValue() const;

    QPointer<ColorSelectorWidget> m_selector;
};
